#pragma once
// Whole sentences of the text tables with named places ("Page {page} of
// {count}"), so no sentence is assembled from fragments.

#include <string>
#include <utility>
#include <vector>

namespace mv {

// text with every occurrence of each key replaced by its value.
std::string FillTemplate(std::string text, const std::vector<std::pair<std::string, std::string>>& values);

}  // namespace mv
