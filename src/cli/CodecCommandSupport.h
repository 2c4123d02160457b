#pragma once
// What the encode, decode and decode-info commands share: their options, whole
// binary files in and out, and the code page.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/radio/CodePage.h"

#include "core/radio/RadioImage.h"

namespace mv::cli {

// Exit codes of the commands.
constexpr int ExitOk = 0;
constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

struct CodecOptions {
    std::vector<std::string> Positional;
    std::optional<std::string> Output;    // -o PATH
    std::optional<std::string> Ident;     // --ident HEX
    std::optional<std::string> CodePage;  // --codepage NAME
    bool Json = false;                    // --json
    bool Help = false;                    // -h, --help
};

// Parses args (the words after the command name), accepting only the options
// named in allowed ("-o", "--ident", "--codepage", "--json"; help always).
// On a mistake returns nothing and sets error.
std::optional<CodecOptions> ParseCodecOptions(const std::vector<std::string>& args,
                                              const std::vector<std::string_view>& allowed, std::string& error);

// The whole file when it is at most maxBytes long; otherwise nothing and error.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& error);
// The 8192-byte radio image in the file at path; otherwise nothing and error.
std::optional<RadioImage> ReadRadioImageFile(const std::string& path, std::string& error);
// Writes bytes beside path, then replaces path, so a failed write leaves the old file.
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error);

// The named code page, or the one that suits this machine when name is empty.
std::unique_ptr<CodePage> ChooseCodePage(const std::optional<std::string>& name, std::string& error);

// 14 bytes from hexadecimal digits; spaces, ":" and "-" between them are allowed.
std::optional<std::string> ParseHexBytes(std::string_view hex, std::size_t count);

}  // namespace mv::cli
