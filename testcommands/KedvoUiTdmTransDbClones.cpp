/*
 * Builds the tabbed dialog for cloning between drawings and runs it modally, with each page
 * created here and handed over to the base class.
 */
#include "testcommands/KedvoUiTdmTransDbClones.h"

#include "res/resource.h"
#include "testcommands/KedvoUiTdcCloneSet.h"
#include "testcommands/KedvoUiTdcInsert.h"
#include "testcommands/KedvoUiTdcWblockClone.h"
#include "util/KedvoAppServices.h"

KedvoUiTdmTransDbClones::KedvoUiTdmTransDbClones(CWnd* parent)
    : KedvoUiTdmBase(IDD_KEDVO_TDM_TRANS_DB_CLONES, parent, "Kedvo-TransDbClones", nullptr) {
    addPage("Clone Set", IDD_KEDVO_TDC_CLONE_SET, std::make_unique<KedvoUiTdcCloneSet>());
    addPage("Wblock Clone", IDD_KEDVO_TDC_WBLOCK_CLONE, std::make_unique<KedvoUiTdcWblockClone>());
    addPage("Insert", IDD_KEDVO_TDC_INSERT, std::make_unique<KedvoUiTdcInsert>());
}

void kedvoTestTransDbClones() {
    // The pages work on the clone sets of the module's editor reactor.
    if (kedvoAppServices() == nullptr)
        return;
    // Constructed after the null check because the Wblock Clone page's constructor already
    // dereferences the services to bind its clone set.
    KedvoUiTdmTransDbClones dialog(pxedGetVstlDwgView());
    dialog.DoModal();
}
