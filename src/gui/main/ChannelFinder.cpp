#include "gui/main/ChannelFinder.h"

#include <utility>

namespace mv::gui {

const std::vector<ChannelMatch>& ChannelFinder::Search(const std::string& text)
{
    text_ = text;
    matches_ = FindChannels(doc_, text_);
    return matches_;
}

void ChannelFinder::Show(std::size_t index)
{
    if (index >= matches_.size()) return;
    shownGroup_ = matches_[index].Group;
    shownChannel_ = matches_[index].Channel;
    show_(shownGroup_, shownChannel_);
}

bool ChannelFinder::Step(bool forward)
{
    // The channels may have changed since the list was made.
    Search(text_);
    if (matches_.empty()) return false;
    const std::pair<int, int> shown{shownGroup_, shownChannel_};
    // Matches come in (group, channel) order: the first beyond the shown one,
    // or round the end to the first (last) of all.
    std::size_t index = forward ? 0 : matches_.size() - 1;
    if (forward) {
        for (std::size_t i = 0; i < matches_.size(); ++i)
            if (std::pair{matches_[i].Group, matches_[i].Channel} > shown) {
                index = i;
                break;
            }
    } else {
        for (std::size_t i = matches_.size(); i-- > 0;)
            if (std::pair{matches_[i].Group, matches_[i].Channel} < shown) {
                index = i;
                break;
            }
    }
    Show(index);
    return true;
}

}  // namespace mv::gui
