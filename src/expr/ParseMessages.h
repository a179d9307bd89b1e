#pragma once
// The messages shown for the compile result codes.
#include "expr/MathParser.h"

namespace orvelta {

// The Russian text for a failed compilation; empty for prOk.
inline const char* ParseMessage(ParseResult code) {
  switch (code) {
    case prOk:
      return "";
    case prUnknownName:
      return "Встречена неизвестная функция или оператор";
    case prBrackets:
      return "В выражении содержится неравное количество открывающих и закрывающих скобок";
    case prBadChar:
      return "Обнаружен недопустимый символ";
    case prBadNumber:
      return "Вероятно, пропущен оператор";
  }
  return "Встречена неизвестная функция или оператор";
}

}  // namespace orvelta
