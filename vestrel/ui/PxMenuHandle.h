// The state of a menu: its items, each a command, a separator or a sub-menu. Internal.
#pragma once

#include "PxWinDefs.h"

#include <memory>
#include <string>
#include <vector>

class CMenu;

struct VstlMenuEntry {
    std::string text;
    UINT id = 0;
    UINT flags = 0; // MF_SEPARATOR, MF_POPUP, MF_GRAYED, MF_DISABLED, MF_CHECKED
    std::unique_ptr<PxMenuHandle> popup;
};

struct PxMenuHandle {
    std::vector<VstlMenuEntry> entries;
    CMenu* wrapper = nullptr;
    std::unique_ptr<CMenu> defaultWrapper;
    ~PxMenuHandle();
};
