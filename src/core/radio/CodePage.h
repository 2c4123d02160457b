#pragma once
// Conversion between display text (UTF-8) and the system's single- or
// multi-byte code page. Core passes bytes; the platform converts.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

class CodePage {
public:
    virtual ~CodePage() = default;
    // Bytes in the code page -> UTF-8 text.
    virtual std::string ToUtf8(std::string_view bytes) const = 0;
    // UTF-8 text -> bytes in the code page; a character that has no single-byte
    // form becomes '?' when singleByte is set.
    virtual std::string FromUtf8(std::string_view text, bool singleByte) const = 0;
};

// Latin-1 stand-in used by tests and where no platform conversion is given:
// each byte is one character U+0000..U+00FF.
class Latin1CodePage : public CodePage {
public:
    std::string ToUtf8(std::string_view bytes) const override;
    std::string FromUtf8(std::string_view text, bool singleByte) const override;
};

// UTF-8 helpers for the display side of fixed-width fields.
// The code points of text; a malformed sequence yields U+FFFD per bad byte.
std::vector<char32_t> Utf8CodePoints(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);
// text cut to width code points, or padded with spaces to width code points.
std::string Utf8FitWidth(std::string_view text, std::size_t width);

}  // namespace mv
