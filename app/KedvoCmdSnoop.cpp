/*
 * Provides commands that open browsers on the drawing and on the host. Each handler first obtains
 * its subject where it needs one, from a selection, from picks, from the working database or from
 * a typed handle, and then shows a dialog over the drawing view; without a subject it ends
 * quietly. snoop puts six of the handlers behind a keyword menu, and the remaining one,
 * snoopHandle, is reached only by its own command.
 */
#include "app/KedvoCmdSnoop.h"

#include "CWnd.h"
#include "PxApDocManager.h"
#include "PxApDocument.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbMain.h"
#include "PxEdInput.h"
#include "PxEdSelectionSet.h"
#include "PxResBuf.h"
#include "PxUtPrintf.h"
#include "app/KedvoApp.h"
#include "inspect/KedvoGoToHandle.h"
#include "inspect/KedvoUiDlgServiceDict.h"
#include "inspect/KedvoUiDlgSysRegistry.h"
#include "inspect/KedvoUiTdmDatabase.h"
#include "inspect/KedvoUiTdmEditor.h"
#include "inspect/KedvoUiTdmEntities.h"
#include "util/KedvoKeywordArray.h"
#include "util/KedvoModuleInstance.h"
#include "util/KedvoSelSet.h"
#include "util/KedvoTools.h"
#include "util/KedvoUiPrKeyWord.h"

#include <array>
#include <iterator>

namespace {

// The entity browser over the entities the user selects.
void snoopEnts() {
    KedvoSelSet selection;
    if (selection.userSelect() != KedvoSelSet::kSelected)
        return;
    PxDbObjectIdArray ids;
    selection.asArray(ids);
    // A selection that yields no object ids opens no browser.
    if (ids.length() == 0)
        return;
    KedvoUiTdmEntities dialog(ids, pxedGetVstlDwgView(), "Selected Entities");
    dialog.DoModal();
}

// The entity browser over entities picked one by one inside blocks, until "Done".
void snoopNents() {
    PxDbObjectIdArray ids;
    int reply = PxEd::kNormal;
    for (;;) {
        // The keyword is set again on each pass, ahead of the prompt that accepts it.
        pxedInitGet(0, "Done");
        PxName entity = {0, 0};
        PxPoint pickPoint = {0.0, 0.0, 0.0};
        double transform[4][4] = {};
        PxResBuf* containers = nullptr;
        reply = pxedNEntSelP("\nSelect nested entities or [Done]: ", entity, pickPoint, 0,
                             transform, &containers);
        // Released before the reply is tested, so leaving the loop does not leak the list of
        // containers.
        pxutRelRb(containers);
        if (reply != PxEd::kNormal)
            break;
        PxDbObjectId id;
        // A pick that has no object id is reported and the prompt comes back; earlier picks are
        // kept.
        if (Vstl::ErrorStatus es = pxdbGetObjectId(id, entity); es != Vstl::eOk) {
            KedvoTools::printErrorStatus(es);
            continue;
        }
        // Picking the same entity twice lists it once.
        if (!ids.contains(id))
            ids.append(id);
    }
    // Only the keyword counts as a proper end. Two picks followed by Done open the browser on two
    // entities, while two picks followed by a cancel discard both.
    if (reply != PxEd::kKeyword || ids.length() == 0)
        return;
    KedvoUiTdmEntities dialog(ids, pxedGetVstlDwgView(), "Selected Entities (Nested)");
    dialog.DoModal();
}

// The database browser on the working database, titled with the current document's title.
void snoopDb() {
    PxDbDatabase* database = pxdbHostApplicationServices()->workingDatabase();
    if (database == nullptr)
        return;
    // Either the document manager or the current document may be missing; the dialog then receives
    // a null title.
    const PxApDocument* document =
        pxDocManagerPtr() != nullptr ? pxDocManagerPtr()->curDocument() : nullptr;
    KedvoUiTdmDatabase dialog(database, pxedGetVstlDwgView(),
                              document != nullptr ? document->docTitle() : nullptr);
    dialog.DoModal();
}

// The editor browser: documents, classes, commands and host application services.
void snoopEd() {
    KedvoUiTdmEditor dialog(pxedGetVstlDwgView());
    dialog.DoModal();
}

// The registered services.
void snoopServices() {
    KedvoUiDlgServiceDict dialog(pxedGetVstlDwgView());
    dialog.DoModal();
}

// The host's system registry.
void snoopSysRegistry() {
    KedvoUiDlgSysRegistry dialog(pxedGetVstlDwgView());
    dialog.DoModal();
}

// The objects browser on the object of a typed handle, erased or not.
void snoopHandle() {
    PxDbDatabase* database = pxdbHostApplicationServices()->workingDatabase();
    if (database == nullptr)
        return;
    for (;;) {
        // Room for 63 characters and the terminator, emptied again on each pass.
        char text[64] = "";
        // A cancelled prompt or an empty entry is the way out; a handle that fails below is
        // explained and asked for again.
        if (pxedGetString(0, "\nEnter handle: ", text, sizeof text) != PxEd::kNormal ||
            *text == '\0')
            return;
        PxDbObjectId id;
        const Vstl::ErrorStatus es = kedvoObjectIdOfHandle(database, text, id);
        if (es == Vstl::eOk) {
            kedvoBrowseObject(id, pxedGetVstlDwgView());
            return;
        }
        // Separates text that cannot be read as a handle from a well-formed handle that no object
        // has.
        if (es == Vstl::eInvalidInput)
            pxutPrintf("\n\"%s\" is not a handle.", text);
        else
            pxutPrintf("\nNo object has the handle %s.", text);
    }
}

// The snoop commands by keyword, in the order of the keyword menu.
void (*const kSnoopHandlers[])() = {snoopEnts, snoopNents,    snoopEd,
                                    snoopDb,   snoopServices, snoopSysRegistry};

// A keyword menu over the other snoop commands.
void snoop() {
    // The keywords must be added in the order of kSnoopHandlers, because the index of the picked
    // one selects the handler. Registry is the sixth keyword, so it gives index 5 and runs
    // snoopSysRegistry.
    KedvoKeywordArray keywords(kedvoInstance());
    keywords.addKeyword("ENtities", "ENtities");
    keywords.addKeyword("Nested", "Nested", "Nested entities");
    keywords.addKeyword("EDitor", "EDitor");
    keywords.addKeyword("Database", "Database");
    keywords.addKeyword("Services", "Services");
    keywords.addKeyword("Registry", "Registry", "system Registry");
    CString options, list, message;
    message.Format("Snoop options %s", keywords.optionsDisplay(options));
    KedvoUiPrKeyWord prompt(message, keywords.keywordList(list));
    if (prompt.execute() != KedvoUiPrBase::kOk)
        return;
    int index = -1;
    if (!keywords.findKeyword(prompt.keyWordPicked(), index))
        return;
    // Guards the table against an index outside 0 to 5, as would arise if a keyword were added
    // without a handler.
    if (index >= 0 && index < static_cast<int>(std::size(kSnoopHandlers)) &&
        kSnoopHandlers[index] != nullptr)
        kSnoopHandlers[index]();
}

// Registration order.
constexpr std::array<KedvoCommandEntry, 8> kCommands{{
    {"KedvoSnoop", "Snoop", 0, snoop},
    {"KedvoSnoopEnts", "SnoopEnts", 0, snoopEnts},
    {"KedvoSnoopNents", "SnoopNents", 0, snoopNents},
    {"KedvoSnoopEd", "SnoopEd", 0, snoopEd},
    {"KedvoSnoopDb", "SnoopDb", 0, snoopDb},
    {"KedvoSnoopServices", "SnoopServices", 0, snoopServices},
    {"KedvoSnoopSysRegistry", "SnoopSysRegistry", 0, snoopSysRegistry},
    {"KedvoSnoopHandle", "SnoopHandle", 0, snoopHandle},
}};

} // namespace

// The group name comes from the application object, which later removes these commands by that
// same name.
void KedvoCmdSnoop::registerCommands(PxEdCommandStack* commandStack, const char* groupName) {
    kedvoAddCommands(commandStack, groupName, kCommands);
}
