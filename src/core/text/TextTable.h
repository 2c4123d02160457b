#pragma once
// Two-language text tables. Entry 1 is English, entry 2 Chinese; any other
// language index (0 in particular) yields the empty text.

#include <array>
#include <string>
#include <string_view>

namespace mv {

struct TextTable {
    std::string_view En;
    std::string_view Zh;

    std::string_view operator[](int languageIndex) const
    {
        if (languageIndex == 1) return En;
        if (languageIndex == 2) return Zh;
        return {};
    }
    std::string In(int languageIndex) const { return std::string((*this)[languageIndex]); }
};

// Several related texts chosen by a value (item 1, 2, ...), each in two languages.
template <std::size_t N>
struct ItemTable {
    std::array<TextTable, N> Items;
    std::string In(std::size_t item, int languageIndex) const
    {
        if (item >= 1 && item <= N) return Items[item - 1].In(languageIndex);
        return {};
    }
};

}  // namespace mv
