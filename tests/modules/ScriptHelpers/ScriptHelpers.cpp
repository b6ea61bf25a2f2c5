// A module built only for the tests: TYPEFILE prints a text file a script had written, line by
// line, so that its transcript shows what was written; UNERASE brings an erased object of the
// current drawing back by its handle, a change a script can make while a dialog is open.
#include "PxDbDatabase.h"
#include "PxDbHandle.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbMain.h"
#include "PxEdCommandStack.h"
#include "PxEdInput.h"
#include "PxRxApp.h"
#include "PxUtPrintf.h"

#include <fstream>
#include <string>

namespace {

constexpr const char* kGroup = "SCRIPT_HELPERS";

void typeFile() {
    char path[512] = "";
    if (pxedGetString(1, "\nFile to type: ", path, sizeof path) != PxEd::kNormal)
        return;
    std::ifstream file(path);
    if (!file) {
        pxutPrintf("\nCannot read \"%s\".", path);
        return;
    }
    std::string line;
    while (std::getline(file, line))
        pxutPrintf("\n| %s", line.c_str());
}

void unerase() {
    char text[64] = "";
    if (pxedGetString(0, "\nHandle to un-erase: ", text, sizeof text) != PxEd::kNormal)
        return;
    PxDbDatabase* database = pxdbHostApplicationServices()->workingDatabase();
    PxDbObjectId id;
    if (database == nullptr ||
        database->getPxDbObjectId(id, false, PxDbHandle(text)) != Vstl::eOk) {
        pxutPrintf("\nNo object has handle %s.", text);
        return;
    }
    PxDbObject* object = nullptr;
    if (Vstl::ErrorStatus es = pxdbOpenObject(object, id, PxDb::kForWrite, true); es != Vstl::eOk) {
        pxutPrintf("\n%s", vstlErrorStatusText(es));
        return;
    }
    if (Vstl::ErrorStatus es = object->erase(false); es != Vstl::eOk)
        pxutPrintf("\n%s", vstlErrorStatusText(es));
    object->close();
}

} // namespace

PXRX_EXPORT int pxrxGetApiVersion() {
    return PXRX_API_VERSION;
}

PXRX_EXPORT PxRx::AppRetCode pxrxEntryPoint(PxRx::AppMsgCode msg, void* pkt) {
    switch (msg) {
    case PxRx::kInitAppMsg:
        pxrxUnlockApplication(pkt);
        pxedRegCmds()->addCommand(kGroup, "TYPEFILE", "TYPEFILE", PxRx::kCmdModal, typeFile);
        pxedRegCmds()->addCommand(kGroup, "UNERASE", "UNERASE", PxRx::kCmdModal, unerase);
        return PxRx::kRetOK;
    case PxRx::kUnloadAppMsg:
        pxedRegCmds()->removeGroup(kGroup);
        return PxRx::kRetOK;
    default:
        return PxRx::kRetOK;
    }
}
