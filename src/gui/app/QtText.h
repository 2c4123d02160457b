#pragma once
// Core keeps its texts as UTF-8; the windows show QStrings. The conversion
// happens here and nowhere else.

#include <QString>

#include <string>
#include <string_view>

#include "core/text/TextTable.h"

namespace mv::gui {

inline QString Q(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QString Q(const TextTable& table, int languageIndex) { return Q(table[languageIndex]); }

inline std::string U(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace mv::gui
