#pragma once
// A sectioned initialisation file that keeps its layout when a value changes.
//
// Only the value of the key written changes; comments, blank lines, the order of
// keys and sections, the case of names, spaces around "=", the line ending
// (CR LF or LF) and a leading byte-order mark all stay as they were. Names are
// matched without regard to ASCII case, as the usual INI readers do.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/FileIo.h"

namespace mv {

class IniText {
public:
    IniText() = default;
    explicit IniText(std::string_view text);

    // The value of the first such key in the first such section, without surrounding
    // spaces and without one pair of surrounding double quotes; nullopt when absent.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    // Sets the value (line breaks in it become spaces); adds the key at the end of
    // its section, or the section at the end of the file, when missing.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    std::string Text() const;

private:
    // Index of the line holding the key within the section, or -1; sectionEnd is
    // the index after the section's last non-blank line (-1 when no section).
    struct Location {
        long keyLine = -1;
        long sectionEnd = -1;
    };
    Location Find(std::string_view section, std::string_view key) const;
    // One pass over the lines gives every lookup: (section, key) in lower case
    // to the key's line and the section's end, built on the first lookup after
    // a change, so reading thousands of keys costs one scan, not one per key.
    void BuildIndex() const;

    mutable std::map<std::pair<std::string, std::string>, long> keyIndex_;
    mutable std::map<std::string, long> sectionEnd_;
    mutable bool indexed_ = false;

    std::vector<std::string> lines_;
    std::string bom_;
    std::string eol_ = "\n";
    bool finalEol_ = true;
};

// Far more than any settings file holds; a larger file is not one of ours.
inline constexpr std::size_t MaxIniBytes = 16u << 20;

// How a read went. Anything but Ok leaves an empty text: Missing when there is
// no such file (one may be created), Failed when it is there but cannot be read
// whole (no permission, not a regular file, larger than MaxIniBytes), in which
// case it must not be written back. Reason says why, in the system's words.
struct IniReadResult {
    ReadStatus Status = ReadStatus::Ok;
    std::string Reason;
    explicit operator bool() const { return Status == ReadStatus::Ok; }
};

// Reads the whole file.
IniReadResult ReadIniFile(const std::string& path, IniText& ini);
// Replaces the file atomically; false when it cannot be written.
bool WriteIniFile(const std::string& path, const IniText& ini);

}  // namespace mv
