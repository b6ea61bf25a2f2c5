#include "inspect/KedvoUiTdmIdMap.h"

#include "inspect/KedvoUiTdcIdMap.h"
#include "res/resource.h"

KedvoUiTdmIdMap::KedvoUiTdmIdMap(PxDbIdMapping& idMap, CWnd* parent, const char* title)
    : KedvoUiTdmBase(IDD_KEDVO_TDM_ID_MAP, parent, "Kedvo-IdMap", title) {
    addPage("Id Mapping", IDD_KEDVO_TDC_ID_MAP, std::make_unique<KedvoUiTdcIdMap>(idMap));
}
