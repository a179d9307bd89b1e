#pragma once
// The informative line under a compile message: what in the text most likely caused the result
// code, found by looking at the text again (the compiler reports only the code).
#include <string>
#include <string_view>

#include "expr/MathParser.h"

namespace orvelta {

// For a failed code, one Russian sentence (or two) naming the culprit: the unknown name and its
// right spelling where only the case differs, the position of a bad character (and the Latin
// letter a Cyrillic one imitates), the signed-exponent trap, the one-call-per-formula rule, the
// count of parentheses. Empty when nothing specific is found or code is prOk.
std::string FormulaHint(std::string_view text, ParseResult code);

}  // namespace orvelta
