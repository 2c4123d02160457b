#pragma once
// Texts of File > New from Channel Plan...

#include <array>
#include <string_view>
#include <utility>

#include "core/text/TextTable.h"

namespace mv::texts {

// "P" belongs to Print in the File menu: the plan item takes "L".
inline constexpr std::array<std::pair<std::string_view, TextTable>, 1> PlanMenuCaptions{{
    {"mnuFileNewFromPlan", {"New from Channel P&lan...", "从信道方案新建(&L)..."}},
}};

inline constexpr TextTable CapPlanTitle{"New from Channel Plan", "从信道方案新建"};
inline constexpr TextTable CapPlanLabel{"Start a new document from the channel plan:", "从此信道方案新建文档："};
inline constexpr TextTable MsgNoPlans{"No channel plan was found.", "未找到信道方案。"};

}  // namespace mv::texts
