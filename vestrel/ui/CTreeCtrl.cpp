/*
 * Keeps a tree of items in the window handle and lets callers walk, change, sort and edit it. An
 * HTREEITEM is the address of a PxTreeItem that its parent owns through a unique_ptr, so a handle
 * survives insertions and sorting and dies with its item. The top-level items hang under a root
 * item inside the window, which is not handed out as a parent. The selected and edited items are
 * raw pointers, so deletion has a fixed order: end the edit, notify the parent, clear the
 * selection, then free the items.
 */
#include "CTreeCtrl.h"

#include "CEdit.h"
#include "ui/VstlTreeItems.h"

#include <algorithm>

namespace {

// The order used by both sorted insertion and SortChildren; it ignores case.
int compareTexts(const std::string& a, const std::string& b) {
    return CString(a.c_str()).CompareNoCase(b.c_str());
}

// Walks up from item, so an item contains itself, and a null item is contained in nothing.
bool contains(const PxTreeItem* ancestor, const PxTreeItem* item) {
    for (; item != nullptr; item = item->parent) {
        if (item == ancestor)
            return true;
    }
    return false;
}

// Tells the parent of every item about to go, children first.
void notifyDeleted(HWND tree, PxTreeItem& item) {
    for (auto& child : item.children)
        notifyDeleted(tree, *child);
    NMTREEVIEW deleted;
    // The handle and data are sent while the item still exists, so a handler can release what the
    // data refers to.
    deleted.itemOld.mask = TVIF_HANDLE | TVIF_PARAM;
    deleted.itemOld.hItem = &item;
    deleted.itemOld.lParam = static_cast<LPARAM>(item.data);
    vstlNotify(tree, deleted.hdr, TVN_DELETEITEM);
}

// Needs an item with a parent; the root has none, so callers must rule it out first.
std::vector<std::unique_ptr<PxTreeItem>>::iterator positionOf(PxTreeItem* item) {
    auto& siblings = item->parent->children;
    return std::find_if(siblings.begin(), siblings.end(),
                        [&](const auto& sibling) { return sibling.get() == item; });
}

} // namespace

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateChild("SysTreeView32", "", style, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM insertAfter) {
    return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, insertAfter);
}

HTREEITEM CTreeCtrl::InsertItem(UINT mask, LPCTSTR text, int, int, UINT state, UINT stateMask,
                                LPARAM data, HTREEITEM parent, HTREEITEM insertAfter) {
    PxTreeItem* parentItem = vstl_tree::resolve(m_hWnd, parent);
    if (parentItem == nullptr)
        return nullptr;
    auto item = std::make_unique<PxTreeItem>();
    item->text = (mask & TVIF_TEXT) && text != nullptr ? text : "";
    item->data = (mask & TVIF_PARAM) ? static_cast<DWORD_PTR>(data) : 0;
    item->parent = parentItem;
    // The expanded state is taken only if stateMask names it; the other state bits are not stored.
    if ((mask & TVIF_STATE) && (stateMask & TVIS_EXPANDED))
        item->expanded = (state & TVIS_EXPANDED) != 0;
    auto& siblings = parentItem->children;
    auto at = siblings.end();
    if (insertAfter == TVI_FIRST) {
        at = siblings.begin();
    } else if (insertAfter == TVI_SORT) {
        // Finds the first sibling with a greater text, so equal texts keep their order of
        // insertion: "b" goes between "A" and "C". This assumes that the siblings are already
        // sorted.
        at = std::find_if(siblings.begin(), siblings.end(), [&](const auto& sibling) {
            return compareTexts(sibling->text, item->text) > 0;
        });
    } else if (insertAfter != TVI_LAST && insertAfter != nullptr) {
        // If insertAfter is not a child of this parent, the position stays at the end.
        auto after = std::find_if(siblings.begin(), siblings.end(), [&](const auto& sibling) {
            return sibling.get() == insertAfter;
        });
        if (after != siblings.end())
            at = after + 1;
    }
    // The address is taken before the move empties the pointer; the item itself does not move.
    HTREEITEM handle = item.get();
    siblings.insert(at, std::move(item));
    return handle;
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
    PxTreeItem* target = vstl_tree::resolve(m_hWnd, item);
    if (target == nullptr)
        return FALSE;
    // The root item belongs to the window and cannot be erased, so deleting it means emptying the
    // tree.
    if (target == &m_hWnd->root)
        return DeleteAllItems();
    // An edit on the target or anywhere below it is cancelled while its item still exists.
    if (contains(target, m_hWnd->editedItem))
        vstl_tree::endEdit(m_hWnd, true);
    notifyDeleted(m_hWnd, *target);
    // The parent's handlers have just run and may have destroyed the tree, so the window is
    // checked again before its items are used.
    if (!vstlIsWindow(m_hWnd))
        return FALSE;
    // Also covers a selection deeper in the branch, which would otherwise point to a freed item.
    // No neighbour is selected in its place.
    if (contains(target, m_hWnd->selectedItem))
        m_hWnd->selectedItem = nullptr;
    // Erasing the owning pointer frees the item and its whole branch.
    target->parent->children.erase(positionOf(target));
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems() {
    if (!vstlIsWindow(m_hWnd))
        return FALSE;
    if (m_hWnd->editedItem != nullptr)
        vstl_tree::endEdit(m_hWnd, true);
    for (auto& child : m_hWnd->root.children)
        notifyDeleted(m_hWnd, *child);
    // The same check as in DeleteItem, since the handlers have run here too.
    if (!vstlIsWindow(m_hWnd))
        return FALSE;
    m_hWnd->root.children.clear();
    m_hWnd->selectedItem = nullptr;
    return TRUE;
}

UINT CTreeCtrl::GetCount() const {
    return vstlIsWindow(m_hWnd) ? static_cast<UINT>(vstl_tree::countItems(m_hWnd->root)) : 0;
}

// A handle is used directly as a pointer and only null is turned away, so it must belong to an
// item that still exists. The same holds for the other item getters and setters.
CString CTreeCtrl::GetItemText(HTREEITEM item) const {
    return item != nullptr && vstlIsWindow(m_hWnd) ? CString(item->text) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text) {
    if (item == nullptr || !vstlIsWindow(m_hWnd))
        return FALSE;
    item->text = text != nullptr ? text : "";
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
    return item != nullptr && vstlIsWindow(m_hWnd) ? item->data : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
    if (item == nullptr || !vstlIsWindow(m_hWnd))
        return FALSE;
    item->data = data;
    return TRUE;
}

// Fills just the fields that the mask asks for, and hItem must be set by the caller. The text goes
// into the caller's buffer.
BOOL CTreeCtrl::GetItem(TVITEM* item) const {
    if (item == nullptr || item->hItem == nullptr || !vstlIsWindow(m_hWnd))
        return FALSE;
    PxTreeItem* source = item->hItem;
    if (item->mask & TVIF_PARAM)
        item->lParam = static_cast<LPARAM>(source->data);
    if (item->mask & TVIF_STATE)
        item->state = GetItemState(source, item->stateMask);
    if (item->mask & TVIF_CHILDREN)
        item->cChildren = source->children.empty() ? 0 : 1;
    if ((item->mask & TVIF_TEXT) && item->pszText != nullptr && item->cchTextMax > 0) {
        // Leaves room for the terminator: with cchTextMax 4, "Walls" is returned as "Wal".
        size_t count = std::min(source->text.size(), static_cast<size_t>(item->cchTextMax - 1));
        source->text.copy(item->pszText, count);
        item->pszText[count] = '\0';
    }
    return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
    if (item == nullptr || !vstlIsWindow(m_hWnd))
        return 0;
    // Selection is not stored in the item but derived from the window's selectedItem, so at most
    // one item reports TVIS_SELECTED.
    UINT state =
        (item->expanded ? TVIS_EXPANDED : 0) | (m_hWnd->selectedItem == item ? TVIS_SELECTED : 0);
    return state & mask;
}

HTREEITEM CTreeCtrl::GetRootItem() const {
    return GetChildItem(TVI_ROOT);
}

// Top-level items report no parent, which keeps the root item hidden from callers.
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
    if (item == nullptr || !vstlIsWindow(m_hWnd) || item->parent == &m_hWnd->root)
        return nullptr;
    return item->parent;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
    PxTreeItem* parent = vstl_tree::resolve(m_hWnd, item);
    return parent == nullptr || parent->children.empty() ? nullptr : parent->children.front().get();
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
    if (item == nullptr || !vstlIsWindow(m_hWnd) || item->parent == nullptr)
        return nullptr;
    // Siblings have no links to each other, so each step searches the parent's list from its
    // start.
    auto at = positionOf(item);
    return at + 1 == item->parent->children.end() ? nullptr : (at + 1)->get();
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const {
    if (item == nullptr || !vstlIsWindow(m_hWnd) || item->parent == nullptr)
        return nullptr;
    auto at = positionOf(item);
    return at == item->parent->children.begin() ? nullptr : (at - 1)->get();
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
    switch (code) {
    case TVGN_ROOT:
        return GetRootItem();
    case TVGN_NEXT:
        return GetNextSiblingItem(item);
    case TVGN_PREVIOUS:
        return GetPrevSiblingItem(item);
    case TVGN_PARENT:
        return GetParentItem(item);
    case TVGN_CHILD:
        return GetChildItem(item);
    case TVGN_CARET:
        return GetSelectedItem();
    // Codes that are not handled give null, just like the end of a walk.
    default:
        return nullptr;
    }
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
    return GetChildItem(item) != nullptr ? TRUE : FALSE;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
    return vstlIsWindow(m_hWnd) ? m_hWnd->selectedItem : nullptr;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
    if (!vstlIsWindow(m_hWnd))
        return FALSE;
    return vstl_tree::select(m_hWnd, item, TVC_UNKNOWN) ? TRUE : FALSE;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
    if (item == nullptr || item == TVI_ROOT || !vstlIsWindow(m_hWnd))
        return FALSE;
    // The mask keeps the two low bits, where TVE_TOGGLE is collapse and expand combined;
    // additional flags in code are ignored.
    switch (code & TVE_TOGGLE) {
    case TVE_EXPAND:
        item->expanded = true;
        break;
    case TVE_COLLAPSE:
        item->expanded = false;
        break;
    case TVE_TOGGLE:
        item->expanded = !item->expanded;
        break;
    default:
        return FALSE;
    }
    return TRUE;
}

// Expands every ancestor below the root and leaves the item's own state alone.
BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
    if (item == nullptr || !vstlIsWindow(m_hWnd))
        return FALSE;
    for (PxTreeItem* parent = item->parent; parent != nullptr && parent != &m_hWnd->root;
         parent = parent->parent)
        parent->expanded = true;
    return TRUE;
}

// Sorts one level only, not the grandchildren. The sort is stable, so items whose texts differ
// only in case keep their order.
BOOL CTreeCtrl::SortChildren(HTREEITEM item) {
    PxTreeItem* parent = vstl_tree::resolve(m_hWnd, item);
    if (parent == nullptr)
        return FALSE;
    std::stable_sort(
        parent->children.begin(), parent->children.end(),
        [](const auto& a, const auto& b) { return compareTexts(a->text, b->text) < 0; });
    return TRUE;
}

CEdit* CTreeCtrl::EditLabel(HTREEITEM item) {
    if (!vstl_tree::beginEdit(m_hWnd, item))
        return nullptr;
    return GetEditControl();
}

// The edit control is found as the first edit child of the tree window, and only while an item is
// being edited. The cast is unchecked, so the object belonging to that child has to be a CEdit.
CEdit* CTreeCtrl::GetEditControl() const {
    if (!vstlIsWindow(m_hWnd) || m_hWnd->editedItem == nullptr)
        return nullptr;
    for (const auto& child : m_hWnd->children) {
        if (child->kind == VstlWindowKind::kEdit)
            return static_cast<CEdit*>(vstlWindowObject(child.get()));
    }
    return nullptr;
}

BOOL CTreeCtrl::EndEditLabelNow(BOOL cancel) {
    return vstl_tree::endEdit(m_hWnd, cancel != FALSE) ? TRUE : FALSE;
}
