/*
 * Edits and searches the items of a list window and adjusts currentSelection when an insertion or
 * removal shifts the indexes. Each function checks the handle before touching the list, and those
 * that return a number report failure as -1.
 */
#include "ui/VstlListItems.h"

namespace vstl_list {

bool valid(HWND list, int index) {
    return vstlIsWindow(list) && index >= 0 && index < static_cast<int>(list->items.size());
}

int insert(HWND list, int index, LPCTSTR text, bool sorted) {
    if (!vstlIsWindow(list))
        return -1;
    auto& items = list->items;
    CString newText(text);
    size_t at = items.size();
    if (sorted) {
        at = 0;
        // Equal texts are stepped over, so a duplicate lands behind those already there: "bee"
        // added to "ant", "Bee" goes to 2. The index argument plays no part here.
        while (at < items.size() && CString(items[at].text.c_str()).CompareNoCase(newText) <= 0)
            ++at;
    } else if (index >= 0 && index <= static_cast<int>(items.size())) {
        at = static_cast<size_t>(index);
    } else if (index >= 0) {
        return -1;
    }
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), VstlListBoxItem{newText.str()});
    // Without a selection the value is -1, which is below any position, so it stays -1.
    if (list->currentSelection >= static_cast<int>(at))
        ++list->currentSelection;
    return static_cast<int>(at);
}

int remove(HWND list, UINT index) {
    if (!valid(list, static_cast<int>(index)))
        return -1;
    list->items.erase(list->items.begin() + index);
    int removed = static_cast<int>(index);
    if (list->currentSelection == removed)
        list->currentSelection = -1;
    else if (list->currentSelection > removed)
        --list->currentSelection;
    return static_cast<int>(list->items.size());
}

void clear(HWND list) {
    if (!vstlIsWindow(list))
        return;
    list->items.clear();
    list->currentSelection = -1;
    list->caret = 0;
    list->topIndex = 0;
}

int find(HWND list, int startAfter, LPCTSTR text, bool exact) {
    if (!vstlIsWindow(list) || list->items.empty())
        return -1;
    CString wanted(text);
    int count = static_cast<int>(list->items.size());
    // With three items and startAfter 1 the order is 2, 0, 1, so the starting item is tried last.
    // A startAfter outside the list begins at 0.
    int start = startAfter < 0 || startAfter >= count ? 0 : startAfter + 1;
    for (int step = 0; step < count; ++step) {
        int index = (start + step) % count;
        CString itemText(list->items[static_cast<size_t>(index)].text.c_str());
        CString compared = exact ? itemText : itemText.Left(wanted.GetLength());
        if (compared.CompareNoCase(wanted) == 0)
            return index;
    }
    return -1;
}

int setCurrent(HWND list, int index) {
    if (!vstlIsWindow(list))
        return -1;
    // Asking for -1 clears the selection and succeeds with 0. Another invalid index clears it too,
    // but returns -1.
    if (!valid(list, index)) {
        list->currentSelection = -1;
        return index == -1 ? 0 : -1;
    }
    list->currentSelection = index;
    list->caret = index;
    return index;
}

} // namespace vstl_list
