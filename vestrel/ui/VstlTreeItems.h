// Tree view operations shared by CTreeCtrl and the dialog actions. Internal to the host.
#pragma once

#include "CString.h"
#include "ui/PxWindowHandle.h"

namespace vstl_tree {

// TVI_ROOT and null name the invisible root.
PxTreeItem* resolve(HWND tree, HTREEITEM item);
// Selects item (null: nothing) with the selection notifications; false when the parent
// refused the change.
bool select(HWND tree, PxTreeItem* item, UINT action);
// Expands (TVE_EXPAND) or collapses (TVE_COLLAPSE) item as a click on its button does:
// TVN_ITEMEXPANDING (the parent may refuse), then TVN_ITEMEXPANDED; false when refused.
bool expand(HWND tree, PxTreeItem* item, UINT code);
// Starts editing item's label: the edit box holds its text; false when the parent refused.
bool beginEdit(HWND tree, PxTreeItem* item);
// Ends the edit; the label takes the edit box's text when not cancelled and the parent
// accepts it.
bool endEdit(HWND tree, bool cancel);
// The item at a path "A/B/C", each step named as vstlFindItemName says ("#0/#2" by indexes);
// "=HANDLE" alone is the one item anywhere in the tree that shows that object.
PxTreeItem* findPath(HWND tree, const std::string& path);
int countItems(const PxTreeItem& item);

} // namespace vstl_tree
