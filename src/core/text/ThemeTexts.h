#pragma once
// Texts of View > Theme: the submenu and its three choices. Letters unique in
// the View menu (V T S are its others) and within the submenu.

#include <array>

#include "core/text/MainTexts.h"

namespace mv::texts {

inline constexpr std::array<MenuCaption, 4> ThemeMenuCaptions{{
    {"mnuViewTheme", {"T&heme", "主题(&H)"}},
    {"mnuViewThemeSystem", {"&System", "跟随系统(&S)"}},
    {"mnuViewThemeLight", {"&Light", "浅色(&L)"}},
    {"mnuViewThemeDark", {"&Dark", "深色(&D)"}},
}};

}  // namespace mv::texts
