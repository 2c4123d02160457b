#pragma once
// The user's theme: the platform's own look, or the program's light or dark
// one. Kept per user as a word, so a value from a later version or a hand
// edit that is not one of them falls back to the platform's look.

#include <string_view>

namespace mv {

enum class ThemeChoice { System, Light, Dark };

// The per-user store's key.
inline constexpr const char* KeyTheme = "Theme";

// "System", "Light" or "Dark".
std::string_view ThemeSettingText(ThemeChoice theme);
// The text as written by ThemeSettingText; anything else is System.
ThemeChoice ThemeFromSetting(std::string_view text);

}  // namespace mv
