#include "view/NumberText.h"

#include <QLocale>
#include <QRegularExpression>
#include <charconv>

#include "experiment/ResultFormat.h"

namespace orvelta {

char LocaleSeparator() {
  const QString point = QLocale().decimalPoint();
  const char c = point.size() == 1 ? point.at(0).toLatin1() : '\0';
  return c ? c : '.';
}

QString ShownNumber(double value) {
  return QString::fromStdString(FormatResult(value, LocaleSeparator()));
}

QString CopiedNumber(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString RichText(const QString& plain) {
  // After a Latin or Greek letter or a prime (J′_ν); the subscript is a name, a number or ν.
  static const QRegularExpression kSubscript(
      QStringLiteral("(?<=[A-Za-zα-ωΑ-Ω′])_([A-Za-z0-9ν]+)"));
  return plain.toHtmlEscaped().replace(kSubscript, QStringLiteral("<sub>\\1</sub>"));
}

}  // namespace orvelta
