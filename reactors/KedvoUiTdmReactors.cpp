/*
 * Builds the reactor control dialog on its page-holding base and passes it the "System" page
 * through a unique_ptr.
 */
#include "reactors/KedvoUiTdmReactors.h"

#include "reactors/KedvoUiTdcSysReactors.h"
#include "res/resource.h"

KedvoUiTdmReactors::KedvoUiTdmReactors(CWnd* parent)
    : KedvoUiTdmBase(IDD_KEDVO_TDM_REACTORS, parent, "Kedvo-Reactors", nullptr) {
    addPage("System", IDD_KEDVO_TDC_SYS_REACTORS, std::make_unique<KedvoUiTdcSysReactors>());
}
