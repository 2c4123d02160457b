#pragma once
// What the commands that read whole files share: an input file read through
// core's capped reader with the command line's messages, the radio image, the
// code page and hexadecimal bytes.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/radio/CodePage.h"
#include "core/radio/RadioImage.h"

namespace mv::cli {

// The whole file when it is at most maxBytes long; otherwise nothing and error
// ("PATH: No such file or directory", "PATH: longer than N bytes").
std::optional<std::string> ReadInputFile(const std::string& path, std::size_t maxBytes, std::string& error);
// The 8192-byte radio image in the file at path; otherwise nothing and error.
std::optional<RadioImage> ReadRadioImageFile(const std::string& path, std::string& error);
// The bytes of a radio image, as a file holds them.
std::string ImageBytes(const RadioImage& image);

// The named code page, or the one that suits this machine when name is empty.
std::unique_ptr<CodePage> ChooseCodePage(const std::optional<std::string>& name, std::string& error);

// count bytes from hexadecimal digits; spaces, ":" and "-" between them are allowed.
std::optional<std::string> ParseHexBytes(std::string_view hex, std::size_t count);

}  // namespace mv::cli
