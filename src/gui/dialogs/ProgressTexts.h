/*
 * Window and label captions for the progress window, each holding an English and a Chinese text.
 */
#pragma once
// The progress window's texts.

#include "core/text/TextTable.h"

namespace mv::texts {

inline constexpr TextTable ProgressCaptionRead{"Read data from radio", "从对讲机读取数据"};
inline constexpr TextTable ProgressCaptionWrite{"Write data to radio", "向对讲机写入数据"};
inline constexpr TextTable ProgressCaptionLabel{"Completion percentage:", "完成进度:"};

}  // namespace mv::texts
