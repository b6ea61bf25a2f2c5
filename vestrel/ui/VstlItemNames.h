// How a dialog action names an item of a tree level, list, list box or combo box.
#pragma once

#include <string>
#include <vector>

// The index of the item the name picks among the texts, or -1:
// - "#N": the item at index N, counted from 0;
// - "=HANDLE": the item of the object with that handle (the last word of its text, between
//   the angle brackets an object's row has: "<PxDbLine   1F  >" is "=1F");
// - its text exactly (a list box item also by its text before a tab);
// - its text without case and blanks, when that fits one item only.
int vstlFindItemName(const std::vector<std::string>& texts, const std::string& name);
