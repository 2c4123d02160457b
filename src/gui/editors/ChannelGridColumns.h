#pragma once
// The channel grid's per-channel option columns, as the optional-features window switches them.

namespace mv::gui {

class ChannelGridColumns {
public:
    virtual ~ChannelGridColumns() = default;
    virtual void SetOptionColumnsVisible(bool visible) = 0;
};

}  // namespace mv::gui
