#pragma once
// Captions without their keyboard-accelerator marks, for places that show a menu
// caption but have no accelerator of their own (tree nodes, tooltips).

#include <string>
#include <string_view>

namespace mv {

// "&Open" -> "Open", "打开(&O)" -> "打开", "Save && Quit" -> "Save & Quit".
std::string StripAccelerator(std::string_view caption);

}  // namespace mv
