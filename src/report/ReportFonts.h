#pragma once
// The report's fonts. Every text, English included, is set in a CJK family so
// Chinese captions and message lines never fall back to missing glyphs, and
// both languages look alike on paper.

#include <QColor>
#include <QFont>

namespace mv::report {

// A font of size units of the drawing's coordinates (points in the report,
// pixels on screen).
QFont ReportFont(double size, bool bold = false);

// The colour of group 0..5 in the band picture and the report.
QColor GroupColour(int group);

}  // namespace mv::report
