#pragma once
// The character column (1-based, UTF-8 continuation bytes not counted) of a
// position on the current line. A reader asks for positions that only move
// forward, so the count goes on from the last position asked: one pass over
// the line, however many columns are asked on it.

#include <cstddef>
#include <string_view>

namespace mv {

class TextColumn {
public:
    explicit TextColumn(std::string_view text) : text_(text) {}

    // The line now starts at lineStart.
    void NewLine(std::size_t lineStart)
    {
        lineStart_ = lineStart;
        pos_ = lineStart;
        column_ = 1;
    }

    int At(std::size_t pos)
    {
        if (pos < pos_) NewLine(lineStart_);  // backwards: count the line again
        for (; pos_ < pos && pos_ < text_.size(); ++pos_)
            if ((static_cast<unsigned char>(text_[pos_]) & 0xC0) != 0x80) ++column_;
        return column_;
    }

private:
    std::string_view text_;
    std::size_t lineStart_ = 0;
    std::size_t pos_ = 0;
    int column_ = 1;
};

}  // namespace mv
