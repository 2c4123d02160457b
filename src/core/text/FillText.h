#pragma once
// Moved to core/base/FillText.h. This name stays only until the channel
// clipboard (core/channels/ChannelClipboard.cpp) includes the new one; then it goes.

#include "core/base/FillText.h"
