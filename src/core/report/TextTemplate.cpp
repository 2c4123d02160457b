/*
 * Substitutes keys in list order, so a later key can match text that an earlier value inserted.
 */
#include "core/report/TextTemplate.h"

namespace mv {

std::string FillTemplate(std::string text, const std::vector<std::pair<std::string, std::string>>& values)
{
    for (const auto& [key, value] : values) {
        if (key.empty()) continue;
        // Searching on past the inserted value keeps a value containing its own key from being
        // replaced again.
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    }
    return text;
}

}  // namespace mv
