#pragma once
// Texts of Help > User Guide and of its window. The letter is unique in the
// Help menu (C D A are its others).

#include <array>

#include "core/text/MainTexts.h"

namespace mv::texts {

inline constexpr std::array<MenuCaption, 1> GuideMenuCaptions{{
    {"mnuHelpUserGuide", {"&User Guide", "用户指南(&U)"}},
}};

inline constexpr TextTable CapUserGuide{"MV-8273 User Guide", "MV-8273 用户指南"};
// %1: the files looked for, one a line.
inline constexpr TextTable MsgUserGuideMissing{"The user guide is not installed. Looked for:\r\n%1",
                                               "未安装用户指南。已查找：\r\n%1"};

}  // namespace mv::texts
