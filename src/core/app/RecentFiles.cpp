/*
 * Keeps the recent-files list as a vector, newest first; both functions build and return a new
 * list and leave the one passed in unchanged.
 */
#include "core/app/RecentFiles.h"

namespace mv {

std::vector<std::string> AddRecentFile(const std::vector<std::string>& list, const std::string& path)
{
    std::vector<std::string> out;
    if (!path.empty()) out.push_back(path);
    // Skipping entries equal to path keeps each path once.
    for (const std::string& p : list)
        if (!p.empty() && p != path && out.size() < RecentFilesMax) out.push_back(p);
    return out;
}

std::vector<std::string> RemoveRecentFile(const std::vector<std::string>& list, const std::string& path)
{
    std::vector<std::string> out;
    for (const std::string& p : list)
        if (!p.empty() && p != path) out.push_back(p);
    return out;
}

}  // namespace mv
