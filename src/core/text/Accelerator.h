#pragma once
// Captions without their keyboard-accelerator marks, for places that show a menu
// caption but have no accelerator of their own (tree nodes, tooltips).

#include <string>
#include <string_view>

namespace mv {

// "&Open" -> "Open", "打开(&O)" -> "打开", "Save && Quit" -> "Save & Quit".
std::string StripAccelerator(std::string_view caption);

// A caption that names its letter in brackets without marking it ("编辑(E)")
// gets the mark there ("编辑(&E)"), so Alt and that letter open it as they do
// every other menu; the text shown stays the same. Any other caption is
// returned as it is.
std::string WithAcceleratorMark(std::string_view caption);

}  // namespace mv
