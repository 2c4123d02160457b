#include "report/ReportFonts.h"

#include <array>

#include <QStringList>

namespace mv::report {

QFont ReportFont(double size, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK TC"),
                      QStringLiteral("Noto Sans CJK JP"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(qMax(1, qRound(size)));
    font.setBold(bold);
    // Metrics in the drawing's own units, the same on screen and on paper.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Shaping picks the CJK font's alternate digit glyphs in laid-out text, and
    // a PDF names no characters for those: the digits would vanish from its
    // text (search, copy, pdftotext). Latin and Chinese need no shaping.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QColor GroupColour(int group)
{
    // Told apart in colour and in grey print alike.
    static const std::array<QColor, 6> colours{QColor(0x1f, 0x5f, 0xbf), QColor(0xd0, 0x50, 0x10),
                                               QColor(0x20, 0x90, 0x30), QColor(0x90, 0x20, 0xa0),
                                               QColor(0xb0, 0x10, 0x30), QColor(0x10, 0x80, 0x90)};
    if (group < 0 || group >= static_cast<int>(colours.size())) return Qt::black;
    return colours[static_cast<std::size_t>(group)];
}

}  // namespace mv::report
