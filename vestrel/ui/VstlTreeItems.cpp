/*
 * Carries out selection, expansion, label editing and path lookup on the items of a tree window.
 * Selecting and expanding share one pattern: a first notification that a nonzero answer refuses,
 * then the change, then a second notification that it is done. A handler may destroy the tree
 * during the first, so the window is checked again before it is touched. Label editing spans two
 * calls, beginEdit and endEdit, which share the tree's editedItem and its edit child window.
 */
#include "ui/VstlTreeItems.h"

#include "ui/VstlItemNames.h"

#include "CEdit.h"

namespace vstl_tree {

namespace {

// The text pointer aims into the item's own string, so a description holds only while the item
// lives and its text stays unchanged. A null item gives a default description, as when nothing was
// selected before.
TVITEM describe(PxTreeItem* item) {
    TVITEM description;
    if (item == nullptr)
        return description;
    description.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_TEXT;
    description.hItem = item;
    description.lParam = static_cast<LPARAM>(item->data);
    description.pszText = item->text.data();
    return description;
}

HWND editBox(HWND tree) {
    for (const auto& child : tree->children) {
        if (child->kind == VstlWindowKind::kEdit)
            return child.get();
    }
    return nullptr;
}

} // namespace

PxTreeItem* resolve(HWND tree, HTREEITEM item) {
    if (!vstlIsWindow(tree))
        return nullptr;
    if (item == nullptr || item == TVI_ROOT)
        return &tree->root;
    return item;
}

// The root counts as nothing, so selecting it clears the selection. Selecting the current item
// again succeeds without a notification.
bool select(HWND tree, PxTreeItem* item, UINT action) {
    if (!vstlIsWindow(tree) || item == &tree->root)
        item = nullptr;
    PxTreeItem* old = tree->selectedItem;
    if (old == item)
        return true;
    NMTREEVIEW change;
    change.action = action;
    change.itemOld = describe(old);
    change.itemNew = describe(item);
    if (vstlNotify(tree, change.hdr, TVN_SELCHANGING) != 0 || !vstlIsWindow(tree))
        return false;
    tree->selectedItem = item;
    // The new selection is shown: its ancestors expand.
    for (PxTreeItem* parent = item != nullptr ? item->parent : nullptr;
         parent != nullptr && parent != &tree->root; parent = parent->parent)
        parent->expanded = true;
    vstlNotify(tree, change.hdr, TVN_SELCHANGED);
    return true;
}

bool expand(HWND tree, PxTreeItem* item, UINT code) {
    if (!vstlIsWindow(tree) || item == nullptr || item == &tree->root)
        return false;
    // A code other than TVE_EXPAND collapses. An item already in the wanted state returns true and
    // nobody is notified.
    const bool expanding = code == TVE_EXPAND;
    if (item->expanded == expanding)
        return true;
    NMTREEVIEW change;
    change.action = code;
    change.itemNew = describe(item);
    // The first notification carries the state before the change, the second the state after it.
    change.itemNew.state = item->expanded ? TVIS_EXPANDED : 0;
    if (vstlNotify(tree, change.hdr, TVN_ITEMEXPANDING) != 0 || !vstlIsWindow(tree))
        return false;
    item->expanded = expanding;
    change.itemNew.state = expanding ? TVIS_EXPANDED : 0;
    vstlNotify(tree, change.hdr, TVN_ITEMEXPANDED);
    return true;
}

bool beginEdit(HWND tree, PxTreeItem* item) {
    if (!vstlIsWindow(tree) || item == nullptr || item == &tree->root || !tree->has(TVS_EDITLABELS))
        return false;
    // An edit still open is cancelled first, so that editBox, which takes the first edit child,
    // finds the right one.
    if (tree->editedItem != nullptr)
        endEdit(tree, true);
    HWND edit = vstlCreateWindow(VstlWindowKind::kEdit, tree, 1, item->text,
                                 WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect());
    tree->editedItem = item;
    NMTVDISPINFO info;
    info.item = describe(item);
    if (vstlNotify(tree, info.hdr, TVN_BEGINLABELEDIT) != 0) {
        if (vstlIsWindow(tree)) {
            tree->editedItem = nullptr;
            vstlDestroyWindow(edit);
        }
        return false;
    }
    return vstlIsWindow(tree);
}

bool endEdit(HWND tree, bool cancel) {
    if (!vstlIsWindow(tree) || tree->editedItem == nullptr)
        return false;
    PxTreeItem* item = tree->editedItem;
    HWND edit = editBox(tree);
    // Copied, because the edit box is destroyed before the label takes the text.
    std::string text = edit != nullptr ? edit->text : item->text;
    NMTVDISPINFO info;
    info.item = describe(item);
    info.item.pszText = cancel ? nullptr : text.data();
    // The answer reads the other way round here: nonzero accepts the text, zero leaves the label
    // as it was.
    LRESULT accepted = vstlNotify(tree, info.hdr, TVN_ENDLABELEDIT);
    if (!vstlIsWindow(tree))
        return false;
    tree->editedItem = nullptr;
    if (edit != nullptr)
        vstlDestroyWindow(edit);
    if (cancel || accepted == 0)
        return false;
    item->text = text;
    return true;
}

namespace {

// Every item under the item, depth first, whose text names the object with the handle.
void collectByHandle(PxTreeItem& item, const std::string& name, std::vector<PxTreeItem*>& found) {
    for (const auto& child : item.children) {
        if (vstlFindItemName({child->text}, name) == 0)
            found.push_back(child.get());
        // The search goes on below a match too, so a second one deeper down makes the handle
        // ambiguous for findPath.
        collectByHandle(*child, name, found);
    }
}

} // namespace

PxTreeItem* findPath(HWND tree, const std::string& path) {
    PxTreeItem* item = resolve(tree, TVI_ROOT);
    if (item == nullptr)
        return nullptr;
    // "=HANDLE" alone finds the object's item at any depth, when only one shows it.
    if (path.size() > 1 && path[0] == '=' && path.find('/') == std::string::npos) {
        std::vector<PxTreeItem*> found;
        collectByHandle(*item, path, found);
        return found.size() == 1 ? found.front() : nullptr;
    }
    size_t start = 0;
    // For "A/B" the first pass takes "A" and sets start to 2, the second finds no slash and
    // returns the child "B". An empty path, or one ending in a slash, still looks up an empty last
    // step.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? end : end - start);
        std::vector<std::string> texts;
        for (const auto& child : item->children)
            texts.push_back(child->text);
        const int index = vstlFindItemName(texts, part);
        PxTreeItem* next = index < 0 ? nullptr : item->children[size_t(index)].get();
        if (next == nullptr)
            return nullptr;
        item = next;
        if (end == std::string::npos)
            return item;
        start = end + 1;
    }
    return nullptr;
}

// The item itself is not counted: a root with A and B, where A holds C, gives 3.
int countItems(const PxTreeItem& item) {
    int count = 0;
    for (const auto& child : item.children)
        count += 1 + countItems(*child);
    return count;
}

} // namespace vstl_tree
