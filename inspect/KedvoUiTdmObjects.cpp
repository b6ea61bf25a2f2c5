#include "inspect/KedvoUiTdmObjects.h"

#include "inspect/KedvoUiTdcObjects.h"
#include "res/resource.h"

KedvoUiTdmObjects::KedvoUiTdmObjects(const PxDbObjectIdArray& objectIds, CWnd* parent,
                                     const char* title, const CStringArray* notes)
    : KedvoUiTdmBase(IDD_KEDVO_TDM_ENTITIES, parent, "Kedvo-Objects", title) {
    addPage("Objects", IDD_KEDVO_TDC_OBJECTS, std::make_unique<KedvoUiTdcObjects>(objectIds, notes));
}
