/*
 * Loads the module's context menu once, lends its first popup to the host, and turns a chosen item
 * into a command. The constructor owns the loading, getMenuContext hands out a handle into that
 * menu, and onCommand maps the item's id to a command name and sends it to the current document as
 * text. The command therefore runs through the document's input and not as a direct function call.
 */
#include "app/KedvoEdUiContextApp.h"

#include "CMenu.h"
#include "CString.h"
#include "PxApDocManager.h"
#include "afxdll.h"
#include "app/KedvoApp.h"
#include "res/resource.h"
#include "util/KedvoModuleInstance.h"

namespace {

struct MenuCommand {
    UINT id;
    const char* globalName;
};

// Links menu ids to global command names. An item whose id has no row here does nothing when
// chosen, and a name must match a registered command for its text to run.
const MenuCommand kMenuCommands[] = {
    {ID_KEDVO_DATABASE_INFO, "KedvoSnoopDb"},
    {ID_KEDVO_EDITOR_INFO, "KedvoSnoopEd"},
    {ID_KEDVO_ENTITY_INFO, "KedvoSnoopEnts"},
    {ID_KEDVO_NESTED_ENTITY_INFO, "KedvoSnoopNents"},
    {ID_KEDVO_REACTORS, "KedvoReactors"},
    {ID_KEDVO_RX_SERVICES, "KedvoSnoopServices"},
    {ID_KEDVO_RX_SYSTEM_REGISTRY, "KedvoSnoopSysRegistry"},
    {ID_KEDVO_OBJECT_STATE_TEST, "KedvoTestState"},
    {ID_KEDVO_TRANS_DB_CLONE_TEST, "KedvoTestTransDbClones"},
    {ID_KEDVO_DWG_FILER_TEST, "KedvoTestDwgFiler"},
    {ID_KEDVO_WORLD_DRAW_TEST, "KedvoTestWorldDraw"},
    {ID_KEDVO_CURVE_TEST, "KedvoTestCurve"},
    {ID_KEDVO_SELECTION_SET_TEST, "KedvoTestSelSet"},
    {ID_KEDVO_XDATA_TEST, "KedvoTestXdata"},
    {ID_KEDVO_TEST_EXTENTS, "KedvoTestExtents"},
    {ID_KEDVO_TEST_INTERSECT, "KedvoTestIntersect"},
    {ID_KEDVO_TEST_GRIP_POINTS, "KedvoTestGetGripPoints"},
    {ID_KEDVO_TEST_STRETCH_POINTS, "KedvoTestGetStretchPoints"},
    {ID_KEDVO_TEST_OSNAP, "KedvoTestGetOsnapPoints"},
    {ID_KEDVO_TEST_EXT_DICT_ADD, "KedvoTestExtDictAdd"},
    {ID_KEDVO_TEST_EXT_DICT_REMOVE, "KedvoTestExtDictRemove"},
    {ID_KEDVO_TEST_COLOR, "KedvoTestColor"},
    {ID_KEDVO_TEST_PURGE, "KedvoTestPruge"},
    {ID_KEDVO_TEST_COUNT_REFERENCES, "KedvoTestCountHardRefs"},
    {ID_KEDVO_TEST_MAKE_ENTITIES, "KedvoTestEntMake"},
    {ID_KEDVO_TEST_MAKE_SYMBOL_TABLES, "KedvoTestTblMake"},
    {ID_KEDVO_TEST_TRANSFORM, "KedvoTestXform"},
    {ID_KEDVO_LOGO_ADD, "KedvoVemtaLogoAdd"},
    {ID_KEDVO_LOGO_MODIFY, "KedvoVemtaLogoModify"},
    {ID_KEDVO_LOGO_STYLE_ADD, "KedvoVemtaLogoStyleAdd"},
    {ID_KEDVO_LOGO_STYLE_MODIFY, "KedvoVemtaLogoStyleModify"},
    {ID_KEDVO_LOGO_HARDWIRE_1, "KedvoVemtaLogoHardwire1"},
    {ID_KEDVO_LOGO_HARDWIRE_2, "KedvoVemtaLogoHardwire2"},
    {ID_KEDVO_ABOUT, "KedvoAbout"},
};

} // namespace

KedvoEdUiContextApp::KedvoEdUiContextApp() : m_menu(new CMenu) {
    // LoadMenu looks the menu up in the current resources, so the module's own must be current for
    // the call.
    CPxModuleResourceOverride resources(kedvoInstance());
    // A failed load leaves m_menu null, which getMenuContext checks before it uses the menu.
    if (!m_menu->LoadMenu(IDR_KEDVO_APP_MENU)) {
        delete m_menu;
        m_menu = nullptr;
    }
}

KedvoEdUiContextApp::~KedvoEdUiContextApp() {
    delete m_menu;
}

// Class and selection are ignored, so the same popup is offered everywhere. The handle still
// belongs to m_menu and is valid only while this object lives; the caller must not destroy it.
HMENU KedvoEdUiContextApp::getMenuContext(const PxRxClass*, const PxArray<PxDbObjectId>&) {
    if (m_menu == nullptr)
        return nullptr;
    CMenu* popup = m_menu->GetSubMenu(0);
    return popup == nullptr ? nullptr : popup->GetSafeHmenu();
}

void KedvoEdUiContextApp::onCommand(UINT commandId) {
    for (const MenuCommand& command : kMenuCommands) {
        if (command.id != commandId)
            continue;
        CString text;
        // The newline ends the input like RETURN: ID_KEDVO_ABOUT sends "KedvoAbout\n".
        text.Format("%s\n", command.globalName);
        PxApDocManager* manager = pxDocManagerPtr();
        manager->sendStringToExecute(manager->curDocument(), text, false, false, true);
        return;
    }
}
