/*
 * Returns the OptFeatureArray a new document starts with, used as the baseline in the feature
 * tests: the listed element/value pairs, elements 12 to 17 set to 1, and every other element 0.
 */
#pragma once
// The feature values a new document starts with (45, 46, 47 and 50 are left 0).

#include <utility>

#include "core/features/OptFeatureTable.h"

namespace mv::test {

inline OptFeatureArray NewDocumentFeatures()
{
    OptFeatureArray v{};
    const std::pair<int, int> set[] = {
        {0, 2},  {1, 105}, {2, 2},  {3, 105}, {4, 3},   {5, 1},   {6, 0},  {7, 4},  {8, 0},
        {9, 60}, {10, 110}, {11, 160}, {21, 9}, {22, 9}, {23, 9}, {30, 31}, {31, 15}, {38, 1},
        {39, 1}, {40, 100}, {41, 0}, {42, 0}, {43, 31}, {44, 31}, {48, 1}, {49, 0},
    };
    for (const auto& [element, value] : set) v[static_cast<std::size_t>(element)] = static_cast<std::int16_t>(value);
    for (int e = 12; e <= 17; ++e) v[static_cast<std::size_t>(e)] = 1;
    return v;
}

}  // namespace mv::test
