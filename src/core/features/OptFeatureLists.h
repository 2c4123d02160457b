#pragma once
// The lists of the optional-features window: their items, their labels and
// the conversion between a list index and the stored element value.

#include <string>
#include <vector>

#include "core/features/OptFeatureTable.h"

namespace mv {

// The items of list `list` (0..27) in the language; empty for no list.
std::vector<std::string> OptListItems(int list, int languageIndex);

// The label of list `list`: caption followed by its unit.
std::string OptListLabel(int list, int languageIndex);

// The item at index; the first item when index is outside the list; empty
// for an empty list.
std::string ComboTextAt(const std::vector<std::string>& items, int index);

// The list index a stored value stands for (stored minus the list's offset).
// For list 1 only, a stored value outside 30..300 gives index 0. The index
// may lie outside the list; the list then shows its first item.
int OptListIndexFromStored(int list, int stored);

// The index the list actually shows: OptListIndexFromStored, or 0 when that
// lies outside the list. -1 for no list.
int OptShownListIndex(int list, int stored);

// The stored value of list index `index` (index plus the list's offset).
int OptStoredFromListIndex(int list, int index);

// The state (0/1) a check box shows for a stored value: the value itself when
// it is 0 or 1, otherwise the box's default. -1 for no box.
int OptCheckShownValue(int box, int stored);

}  // namespace mv
