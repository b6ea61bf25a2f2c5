// The default context menus of the modules, and the CONTEXTMENU command that shows them as
// a right click in an empty part of the drawing area does.
#include "PxEdUIContext.h"

#include "CMenu.h"

#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "ed/VstlHostCommands.h"
#include "ui/PxMenuHandle.h"
#include "ui/VstlDefaultContextMenus.h"
#include "ui/VstlDialogSystem.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

PXRX_NO_CONS_DEFINE_MEMBERS(PxEdUIContext, PxRxObject)

namespace {

// context is borrowed: whoever adds it must remove it before the object goes away, since
// showContextMenu calls through this pointer.
struct DefaultMenu {
    PxEdUIContext* context;
    const void* appId;
    std::string appName;
};

std::vector<DefaultMenu>& defaultMenus() {
    static std::vector<DefaultMenu> menus;
    return menus;
}

// Entries own their sub-menus, so a menu cannot be copied by assignment; this rebuilds it level by
// level. The wrappers are left out.
std::unique_ptr<PxMenuHandle> copyOf(const PxMenuHandle& menu) {
    auto copy = std::make_unique<PxMenuHandle>();
    for (const VstlMenuEntry& entry : menu.entries) {
        VstlMenuEntry item;
        item.text = entry.text;
        item.id = entry.id;
        item.flags = entry.flags;
        if (entry.popup)
            item.popup = copyOf(*entry.popup);
        copy->entries.push_back(std::move(item));
    }
    return copy;
}

// Searches sub-menus at any depth. Separators and the entry that opens a sub-menu never match by
// their own id.
bool holdsItem(const PxMenuHandle& menu, UINT id) {
    return std::any_of(menu.entries.begin(), menu.entries.end(), [id](const VstlMenuEntry& entry) {
        return entry.popup ? holdsItem(*entry.popup, id)
                           : (entry.flags & MF_SEPARATOR) == 0 && entry.id == id;
    });
}

// Shows every module's menu, each under the module's name, and passes the choice to the
// module whose menu holds it.
void showContextMenu() {
    // Holds copies, because its entries are freed on return while the modules keep their own
    // menus.
    PxMenuHandle combined;
    std::vector<std::pair<PxEdUIContext*, HMENU>> shown;
    for (const DefaultMenu& menu : defaultMenus()) {
        // Called before the menu is fetched, so that changes a module makes here appear in the
        // copy.
        menu.context->OnUpdateMenu();
        HMENU handle = menu.context->getMenuContext(nullptr, PxArray<PxDbObjectId>());
        if (handle == nullptr)
            continue;
        VstlMenuEntry entry;
        entry.text = menu.appName;
        entry.flags = MF_POPUP;
        entry.popup = copyOf(*handle);
        combined.entries.push_back(std::move(entry));
        shown.emplace_back(menu.context, handle);
    }
    if (shown.empty()) {
        pxutPrintf("\nNo module offers a context menu.");
        return;
    }
    // The result is an item id, or 0 when nothing was chosen.
    UINT chosen = vstlTrackPopupMenu(&combined);
    if (chosen == 0)
        return;
    // The modules' own menus are searched in the order they were added, and the first that holds
    // the id gets the command. Ids should therefore differ between modules.
    for (const auto& [context, handle] : shown) {
        if (holdsItem(*handle, chosen)) {
            context->onCommand(chosen);
            return;
        }
    }
}

const VstlHostCommandEntry kContextMenuCommands[] = {
    {"CONTEXTMENU", PxRx::kCmdModal, showContextMenu},
};

} // namespace

bool pxedAddDefaultContextMenu(PxEdUIContext* context, const void* appId, const char* appName) {
    if (context == nullptr)
        return false;
    auto& menus = defaultMenus();
    // A context can be listed once only; adding it again returns false and keeps the first name.
    if (std::any_of(menus.begin(), menus.end(),
                    [context](const DefaultMenu& menu) { return menu.context == context; }))
        return false;
    menus.push_back({context, appId, appName == nullptr ? "" : appName});
    return true;
}

// Returns false when the context was not listed.
bool pxedRemoveDefaultContextMenu(PxEdUIContext* context) {
    return std::erase_if(defaultMenus(), [context](const DefaultMenu& menu) {
               return menu.context == context;
           }) > 0;
}

void vstlRegisterContextMenuCommand() {
    vstlAddHostCommands(kVstlHostCommandGroup, kContextMenuCommands,
                        std::size(kContextMenuCommands));
}
