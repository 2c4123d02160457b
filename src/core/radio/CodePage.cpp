/*
 * Converts between UTF-8 text and code points, and provides a Latin-1 code page in which each byte
 * is the code point of the same value. Utf8CodePoints decodes, replacing each bad byte with U+FFFD
 * and moving on by one byte, so decoding always advances. AppendUtf8 encodes, replacing values
 * past U+10FFFF and surrogates. Utf8FitWidth and both Latin1CodePage conversions are built on
 * these two.
 */
#include "core/radio/CodePage.h"

namespace mv {

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::vector<char32_t> Utf8CodePoints(std::string_view text)
{
    std::vector<char32_t> out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t len = 0;
        char32_t cp = 0;
        char32_t min = 0;
        // The lead byte fixes the sequence length and the smallest value that length may carry; a
        // stray continuation byte or a byte 0xF8..0xFF leaves len at 0.
        if (c < 0x80) { len = 1; cp = c; }
        else if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; min = 0x80; }
        else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; min = 0x800; }
        else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; min = 0x10000; }
        // A sequence cut off by the end of the text is malformed.
        bool ok = len != 0 && i + len <= text.size();
        for (std::size_t k = 1; ok && k < len; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            ok = IsContinuation(cc);
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed too.
        if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (ok) {
            out.push_back(cp);
            i += len;
        } else {
            out.push_back(Replacement);
            ++i;
        }
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = Replacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        // cp is at most 0x10FFFF here, so cp >> 18 fits into the three low bits of the lead byte.
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf8FitWidth(std::string_view text, std::size_t width)
{
    const std::vector<char32_t> cps = Utf8CodePoints(text);
    std::string out;
    // Width counts code points, not bytes: "né" at width 4 becomes "né" plus two spaces, five
    // bytes in all.
    for (std::size_t i = 0; i < cps.size() && i < width; ++i) AppendUtf8(out, cps[i]);
    if (cps.size() < width) out.append(width - cps.size(), ' ');
    return out;
}

std::string Latin1CodePage::ToUtf8(std::string_view bytes) const
{
    std::string out;
    out.reserve(bytes.size() * 2);
    // Bytes 0x80..0xFF take two UTF-8 bytes each, so the output can be up to twice the input size.
    for (char b : bytes) AppendUtf8(out, static_cast<unsigned char>(b));
    return out;
}

std::string Latin1CodePage::FromUtf8(std::string_view text, bool /*singleByte*/) const
{
    std::string out;
    // singleByte is ignored: any code point above U+00FF becomes '?'.
    for (char32_t cp : Utf8CodePoints(text))
        out.push_back(cp <= 0xFF ? static_cast<char>(static_cast<unsigned char>(cp)) : '?');
    return out;
}

}  // namespace mv
