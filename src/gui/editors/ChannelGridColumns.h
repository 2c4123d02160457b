#pragma once
// What the optional-features window asks of the open channel grid.
namespace mv::gui { class ChannelGridColumns { public: virtual ~ChannelGridColumns() = default; virtual void SetOptionColumnsVisible(bool visible) = 0; }; }
