#pragma once
// Qt's SVG writer places every run of glyphs of one script as its own absolutely positioned
// <text>; a title that mixes Cyrillic and Latin falls apart into pieces that another renderer,
// with other font metrics, spaces wrongly. JoinSvgTextRuns merges such neighbours back into one
// <text>, so the viewer lays out the whole line itself.
#include <QByteArray>

namespace orvelta {

QByteArray JoinSvgTextRuns(const QByteArray& svg);

}  // namespace orvelta
