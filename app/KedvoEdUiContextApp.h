// The module's default context menu in the drawing area: its items send the module's
// commands to the current document.
#pragma once

#include "PxEdUIContext.h"

class CMenu;

class KedvoEdUiContextApp : public PxEdUIContext {
public:
    KedvoEdUiContextApp();
    ~KedvoEdUiContextApp() override;
    KedvoEdUiContextApp(const KedvoEdUiContextApp&) = delete;
    KedvoEdUiContextApp& operator=(const KedvoEdUiContextApp&) = delete;

    // The first popup of the loaded menu.
    HMENU getMenuContext(const PxRxClass* selectedClass,
                         const PxArray<PxDbObjectId>& selected) override;
    void onCommand(UINT commandId) override;

    // Null when the menu resource did not load.
    CMenu* menu() const { return m_menu; }

private:
    CMenu* m_menu;
};
