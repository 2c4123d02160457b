#pragma once
// A message's second line: what it concerns (a file, a port) and why it failed,
// so the user can act on it. The first line stays the message's own text.

#include <string>

#include "core/text/TextTable.h"

namespace mv::texts {

// For a data file that reads but holds values outside their tables.
inline constexpr TextTable ReasonDamagedFile{"The contents are damaged", "文件内容已损坏"};
// For a data file of another length than the record's: %1 the record's bytes, %2 the file's.
inline constexpr TextTable ReasonWrongLength{"%1 bytes expected, %2 found", "应为 %1 字节，实际为 %2 字节"};

// "first\r\nsubject: reason"; either part of the second line may be missing
// (no port chosen, a reason the system did not give), and with both missing
// the message is its first line alone.
inline std::string WithReasonLine(const std::string& first, const std::string& subject, const std::string& reason)
{
    if (subject.empty() && reason.empty()) return first;
    std::string text = first + "\r\n" + subject;
    if (!subject.empty() && !reason.empty()) text += ": ";
    return text + reason;
}

}  // namespace mv::texts
