/*
 * Puts one references page into the tabbed frame, with the dialog and page templates of the entity
 * browser. The four arrays share one type, so the compiler cannot catch a swapped order; it must
 * match the page's constructor.
 */
#include "inspect/KedvoUiTdmReferences.h"

#include "inspect/KedvoUiTdcReferences.h"
#include "res/resource.h"

KedvoUiTdmReferences::KedvoUiTdmReferences(const PxDbObjectIdArray& hardPointers,
                                           const PxDbObjectIdArray& softPointers,
                                           const PxDbObjectIdArray& hardOwnership,
                                           const PxDbObjectIdArray& softOwnership, CWnd* parent)
    : KedvoUiTdmBase(IDD_KEDVO_TDM_ENTITIES, parent, "Kedvo-References", nullptr) {
    addPage("References", IDD_KEDVO_TDC_ENTITIES,
            std::make_unique<KedvoUiTdcReferences>(hardPointers, softPointers, hardOwnership,
                                                   softOwnership));
}
