/*
 * Reads the locale's name, encoding and decimal separators from Qt and the C library.
 * ForceDotDecimalSeparator switches the process's LC_NUMERIC to "C" only when the C library's
 * separator is not a dot, and keeps the previous setting so that RestoreDecimalSeparator can put
 * it back.
 */
#include "platform/LocaleLayer.h"

#include <QLocale>
#include <clocale>
#include <langinfo.h>

namespace mv::platform {

std::string SystemLocaleName() { return QLocale::system().name().toStdString(); }

std::string SystemEncodingName()
{
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr ? std::string(codeset) : std::string();
}

QString LocaleDecimalSeparator() { return QLocale().decimalPoint(); }

char CLibraryDecimalSeparator()
{
    const std::lconv* conv = std::localeconv();
    // A null lconv, a null string or an empty string falls back to '.', so callers never get a NUL
    // separator.
    return conv != nullptr && conv->decimal_point != nullptr && conv->decimal_point[0] != '\0'
               ? conv->decimal_point[0]
               : '.';
}

SavedDecimalSeparator ForceDotDecimalSeparator()
{
    SavedDecimalSeparator saved;
    saved.Separator = LocaleDecimalSeparator();
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    // A null query result is stored as "C", so NumericLocale is never empty here and
    // RestoreDecimalSeparator always sets a locale back.
    saved.NumericLocale = current != nullptr ? current : "C";
    // Under a locale that already uses '.', LC_NUMERIC is left as it was.
    if (CLibraryDecimalSeparator() != '.') std::setlocale(LC_NUMERIC, "C");
    return saved;
}

void RestoreDecimalSeparator(const SavedDecimalSeparator& saved)
{
    if (!saved.NumericLocale.empty()) std::setlocale(LC_NUMERIC, saved.NumericLocale.c_str());
}

}  // namespace mv::platform
