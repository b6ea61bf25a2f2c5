#include "reactors/KedvoUiTdmReactors.h"

#include "reactors/KedvoUiTdcObjReactors.h"
#include "reactors/KedvoUiTdcSysReactors.h"
#include "res/resource.h"

KedvoUiTdmReactors::KedvoUiTdmReactors(CWnd* parent)
    : KedvoUiTdmBase(IDD_KEDVO_TDM_REACTORS, parent, "Kedvo-Reactors", nullptr) {
    addPage("System", IDD_KEDVO_TDC_SYS_REACTORS, std::make_unique<KedvoUiTdcSysReactors>());
    addPage("Transient Obj/Ent", IDD_KEDVO_TDC_TRANSIENT_REACTORS,
            std::make_unique<KedvoUiTdcObjReactors>(kKedvoTransientMonitorOps));
    addPage("Persistent Obj/Ent", IDD_KEDVO_TDC_PERSISTENT_REACTORS,
            std::make_unique<KedvoUiTdcObjReactors>(kKedvoPersistentMonitorOps));
}
