#include "view/SvgText.h"

#include <QRegularExpression>
#include <QString>

namespace orvelta {

namespace {

// One <text> element as Qt writes it: its attributes (with x="…" among them), then the text.
const QRegularExpression kText(
    QString::fromLatin1(R"re(<text([^>]*?) x="([^"]*)"([^>]*)>([^<]*)</text>)re"));

}  // namespace

QByteArray JoinSvgTextRuns(const QByteArray& svg) {
  const QString text = QString::fromUtf8(svg);
  QString out;
  out.reserve(text.size());
  qsizetype copied = 0;
  QRegularExpressionMatchIterator it = kText.globalMatch(text);
  while (it.hasNext()) {
    QRegularExpressionMatch first = it.next();
    QString content = first.captured(4);
    qsizetype end = first.capturedEnd();
    // Take the following runs while only whitespace separates them and every attribute but x
    // (the fill, the baseline y, the font) is the same.
    while (it.hasNext()) {
      const QRegularExpressionMatch next = it.peekNext();
      if (next.captured(1) != first.captured(1) || next.captured(3) != first.captured(3)) break;
      if (!QStringView(text).sliced(end, next.capturedStart() - end).trimmed().isEmpty()) break;
      content += next.captured(4);
      end = next.capturedEnd();
      it.next();
    }
    out += QStringView(text).sliced(copied, first.capturedStart() - copied);
    out += QStringLiteral("<text%1 x=\"%2\"%3>%4</text>")
               .arg(first.captured(1), first.captured(2), first.captured(3), content);
    copied = end;
  }
  out += QStringView(text).sliced(copied);
  return out.toUtf8();
}

}  // namespace orvelta
