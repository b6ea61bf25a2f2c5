// A module's context menu: the host asks it for its menu when the user right-clicks in the
// drawing area and hands it the id of the item the user chose.
#pragma once

#include "PxArray.h"
#include "PxDbObjectId.h"
#include "PxRxObject.h"
#include "PxTypes.h"

class PxEdUIContext : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxEdUIContext)

    // The menu to show (for the default menu, nothing is selected: selectedClass is null);
    // null shows nothing.
    virtual HMENU getMenuContext(const PxRxClass* selectedClass,
                                 const PxArray<PxDbObjectId>& selected) = 0;
    virtual void onCommand(UINT commandId) = 0;
    // Called before the menu is shown, so the context can enable and check its items.
    virtual void OnUpdateMenu() {}
};

// The module's default context menu (shown when nothing is selected), under its name; false
// when the context is null or already added.
bool pxedAddDefaultContextMenu(PxEdUIContext* context, const void* appId, const char* appName);
bool pxedRemoveDefaultContextMenu(PxEdUIContext* context);
