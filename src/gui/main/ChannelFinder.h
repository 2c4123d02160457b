#pragma once
// Edit > Find's memory between uses: the text last looked for, its matches
// (core's FindChannels over the live document) and the match shown last, so
// that F3 and Shift+F3 step on from there without the list.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/exchange/ChannelFind.h"

namespace mv::gui {

class ChannelFinder {
public:
    // show brings group (0..5) with channel (1..60) current into view.
    using ShowChannel = std::function<void(int group, int channel)>;
    ChannelFinder(const Document& doc, ShowChannel show) : doc_(doc), show_(std::move(show)) {}

    // Looks for text in the document as it is now.
    const std::vector<ChannelMatch>& Search(const std::string& text);
    const std::string& Text() const { return text_; }
    const std::vector<ChannelMatch>& Matches() const { return matches_; }
    // Shows Matches()[index] and steps on from it next time.
    void Show(std::size_t index);
    // The match after (before) the one shown last, round the end, in the
    // document as it is now; false when nothing matches (or nothing was looked for).
    bool Next() { return Step(true); }
    bool Previous() { return Step(false); }

private:
    bool Step(bool forward);

    const Document& doc_;
    ShowChannel show_;
    std::string text_;
    std::vector<ChannelMatch> matches_;
    int shownGroup_ = -1;  // none shown yet: Next starts at the first match
    int shownChannel_ = 0;
};

}  // namespace mv::gui
