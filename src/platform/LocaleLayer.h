#pragma once
// The locale as the program sees it: its name (which picks the first-start
// language) and its decimal separator.
//
// Other desktops keep a per-user decimal separator that a program may switch to
// "." while it runs. Linux has none to change: the separator comes from the
// locale of the process. So the program only records it and makes its own
// process use "." for the C library (LC_NUMERIC "C"); core formats and parses
// every number with "." anyway, whatever the locale.

#include <QString>
#include <string>

namespace mv::platform {

// The system locale's name as used for the language choice ("zh_CN", "de_DE").
std::string SystemLocaleName();

// The character encoding of the process's locale as the C library names it
// ("UTF-8", "ANSI_X3.4-1968", "GB2312"); empty when it cannot tell.
std::string SystemEncodingName();

// The decimal separator of the default QLocale (what the user's locale uses).
QString LocaleDecimalSeparator();
// The decimal separator the C library uses at the moment (printf, strtod).
char CLibraryDecimalSeparator();

struct SavedDecimalSeparator {
    QString Separator;          // the locale's separator when the program started
    std::string NumericLocale;  // the LC_NUMERIC setting it replaced
};

// Records the separator and switches the process's C library to "." (call it
// after the QApplication exists: QApplication sets the C locale from the
// environment).
SavedDecimalSeparator ForceDotDecimalSeparator();
// Puts the recorded LC_NUMERIC back (when the main window unloads).
void RestoreDecimalSeparator(const SavedDecimalSeparator& saved);

}  // namespace mv::platform
