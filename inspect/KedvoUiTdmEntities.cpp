/*
 * Wraps a single entities page in the tabbed frame; the page is built on the caller's id array
 * when the dialog is constructed.
 */
#include "inspect/KedvoUiTdmEntities.h"

#include "inspect/KedvoUiTdcEntities.h"
#include "res/resource.h"

KedvoUiTdmEntities::KedvoUiTdmEntities(const PxDbObjectIdArray& entityIds, CWnd* parent,
                                       const char* title)
    : KedvoUiTdmBase(IDD_KEDVO_TDM_ENTITIES, parent, "Kedvo-Entities", title) {
    addPage("Entities", IDD_KEDVO_TDC_ENTITIES, std::make_unique<KedvoUiTdcEntities>(entityIds));
}
