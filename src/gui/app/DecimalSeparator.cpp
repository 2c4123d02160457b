/*
 * Makes numbers read and written as text use "." by switching the process's numeric locale to C
 * when the user's separator differs. One function-local record keeps the separator and the
 * previous locale name, so RestoreDecimalSeparator and SavedDecimalSeparator read what
 * ForceDecimalPoint stored.
 */
#include "app/DecimalSeparator.h"

#include <clocale>
#include <string>

namespace mv::gui {

namespace {

struct SavedNumeric {
    std::string LocaleName;  // empty: nothing to give back
    char Separator = '.';
};

SavedNumeric& Saved()
{
    static SavedNumeric saved;
    return saved;
}

}  // namespace

void ForceDecimalPoint()
{
    const std::lconv* conv = std::localeconv();
    // A null lconv or a null or empty decimal_point counts as ".".
    const char separator = conv && conv->decimal_point && *conv->decimal_point ? *conv->decimal_point : '.';
    Saved().Separator = separator;
    if (separator == '.') return;
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    Saved().LocaleName = current ? current : "";
    std::setlocale(LC_NUMERIC, "C");
}

void RestoreDecimalSeparator()
{
    // Nothing is restored when no switch happened or the old locale name was unknown.
    if (Saved().Separator == '.' || Saved().LocaleName.empty()) return;
    std::setlocale(LC_NUMERIC, Saved().LocaleName.c_str());
}

char SavedDecimalSeparator()
{
    return Saved().Separator;
}

}  // namespace mv::gui
