#pragma once
// File > Recent Files: the last files opened or saved, newest first, each once.

#include <cstddef>
#include <string>
#include <vector>

namespace mv {

inline constexpr std::size_t RecentFilesMax = 8;

// The list with path at its head (moved there when it was in the list already),
// cut to RecentFilesMax entries. Empty paths and empty entries are dropped.
std::vector<std::string> AddRecentFile(const std::vector<std::string>& list, const std::string& path);
// The list without path.
std::vector<std::string> RemoveRecentFile(const std::vector<std::string>& list, const std::string& path);

}  // namespace mv
