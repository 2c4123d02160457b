#pragma once
// Which channel groups a report prints, as the print dialog's range boxes and
// the command line's --groups name them: a letter A..F (either case) or a
// number 1..6.

#include <optional>
#include <string_view>
#include <vector>

namespace mv {

// The group (0..5) a text names; nothing for anything else.
std::optional<int> GroupFromText(std::string_view text);

// "A,B,D" (spaces around the names allowed): the groups in ascending order,
// each once; nothing when a name is not a group or the list is empty.
std::optional<std::vector<int>> GroupsFromList(std::string_view list);

// The groups from..to, in ascending order whichever end is named first.
std::vector<int> GroupRange(int from, int to);

// The union of two group lists, ascending, each group once.
std::vector<int> MergeGroups(std::vector<int> a, const std::vector<int>& b);

}  // namespace mv
