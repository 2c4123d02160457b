/*
 * Reads input files whole under a size cap and turns failures into "PATH: reason" messages, builds
 * a radio image from a file of the exact image size, picks a code page, and turns hexadecimal text
 * into bytes.
 */
#include "cli/CodecCommandSupport.h"

#include <algorithm>

#include "core/base/FileIo.h"
#include "core/base/NumberText.h"
#include "platform/CodePageQt.h"

namespace mv::cli {

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::string> ReadInputFile(const std::string& path, std::size_t maxBytes, std::string& error)
{
    std::string bytes, reason;
    // One byte past what is acceptable tells a file that is too long.
    if (ReadFileCapped(path, maxBytes + 1, bytes, &reason) != ReadStatus::Ok) {
        error = path + ": " + reason;
        return std::nullopt;
    }
    if (bytes.size() > maxBytes) {
        error = path + ": longer than " + FormatInteger(static_cast<long long>(maxBytes)) + " bytes";
        return std::nullopt;
    }
    return bytes;
}

std::optional<RadioImage> ReadRadioImageFile(const std::string& path, std::string& error)
{
    const auto file = ReadInputFile(path, RadioImageSize, error);
    if (!file) return std::nullopt;
    // ReadInputFile has already refused longer files; this refuses shorter ones, such as a file of
    // 8000 bytes.
    if (file->size() != RadioImageSize) {
        error = path + ": not a radio image of 8192 bytes";
        return std::nullopt;
    }
    RadioImage image{};
    std::copy(file->begin(), file->end(), image.begin());
    return image;
}

std::string ImageBytes(const RadioImage& image) { return std::string(image.begin(), image.end()); }

std::unique_ptr<CodePage> ChooseCodePage(const std::optional<std::string>& name, std::string& error)
{
    // With no name given, the machine's own code page is used.
    const std::string chosen = name ? *name : SystemCodePageName();
    auto codePage = MakeCodePage(chosen);
    // On an unknown name the returned pointer is null and error says why.
    if (!codePage) error = "unknown code page " + chosen;
    return codePage;
}

std::optional<std::string> ParseHexBytes(std::string_view hex, std::size_t count)
{
    std::string out;
    int high = -1;
    for (char c : hex) {
        // Separators are skipped anywhere, even between the two digits of one byte: "a:b" gives
        // the single byte 0xAB.
        if (c == ' ' || c == ':' || c == '-') continue;
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        if (high < 0) {
            high = d;
        } else {
            // The first digit is the high nibble: "7f" gives 7 * 16 + 15 = 127.
            out.push_back(static_cast<char>(high * 16 + d));
            high = -1;
        }
    }
    // A leftover single digit ("0a 1") or a byte count other than count gives nothing.
    if (high >= 0 || out.size() != count) return std::nullopt;
    return out;
}

}  // namespace mv::cli
