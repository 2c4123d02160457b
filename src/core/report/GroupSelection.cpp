/*
 * Parses group names and comma lists into group indexes 0..GroupCount-1 and combines lists.
 * GroupsFromList calls GroupFromText for each item and leaves sorting and duplicate removal to
 * MergeGroups.
 */
#include "core/report/GroupSelection.h"

#include <algorithm>

#include "core/base/Trim.h"
#include "core/document/DataFileRecord.h"

namespace mv {

std::optional<int> GroupFromText(std::string_view text)
{
    text = Trim(text);
    if (text.size() != 1) return std::nullopt;
    const char c = text.front();
    // Upper-case letters, lower-case letters and digits map to the same indexes, so "C", "c" and
    // "3" all give 2.
    if (c >= 'A' && c < 'A' + GroupCount) return c - 'A';
    if (c >= 'a' && c < 'a' + GroupCount) return c - 'a';
    if (c >= '1' && c < '1' + GroupCount) return c - '1';
    return std::nullopt;
}

std::optional<std::vector<int>> GroupsFromList(std::string_view list)
{
    std::vector<int> groups;
    while (true) {
        const std::size_t comma = list.find(',');
        // An empty item, as in "A,,B", a trailing comma or an empty list, trims to nothing and
        // fails the whole list.
        const auto group = GroupFromText(list.substr(0, comma));
        if (!group) return std::nullopt;
        groups.push_back(*group);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return MergeGroups(groups, {});
}

std::vector<int> GroupRange(int from, int to)
{
    if (from > to) std::swap(from, to);
    std::vector<int> groups;
    // Ends outside the valid groups are clamped, so GroupRange(-2, 1) gives 0 and 1, and a range
    // wholly outside gives an empty list.
    for (int g = std::max(from, 0); g <= std::min(to, GroupCount - 1); ++g) groups.push_back(g);
    return groups;
}

std::vector<int> MergeGroups(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    a.erase(std::unique(a.begin(), a.end()), a.end());
    return a;
}

}  // namespace mv
