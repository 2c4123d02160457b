/*
 * Maps theme choices to the words stored per user through one table, so both directions stay in
 * step.
 */
#include "core/app/Theme.h"

#include <array>
#include <utility>

namespace mv {

namespace {

constexpr std::array<std::pair<ThemeChoice, std::string_view>, 3> ThemeTexts{{
    {ThemeChoice::System, "System"},
    {ThemeChoice::Light, "Light"},
    {ThemeChoice::Dark, "Dark"},
}};

}  // namespace

std::string_view ThemeSettingText(ThemeChoice theme)
{
    for (const auto& [choice, text] : ThemeTexts)
        if (choice == theme) return text;
    // An enum value missing from the table is written as "System", the table's first entry.
    return ThemeTexts.front().second;
}

ThemeChoice ThemeFromSetting(std::string_view text)
{
    for (const auto& [choice, known] : ThemeTexts)
        if (known == text) return choice;
    return ThemeChoice::System;
}

}  // namespace mv
