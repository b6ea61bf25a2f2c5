/*
 * Ties two commands to the reactors dialog and the monitor log and adds them to the group it is
 * given.
 */
#include "app/KedvoCmdReactors.h"

#include "CWnd.h"
#include "reactors/KedvoUiDlgMonitorLog.h"
#include "reactors/KedvoUiTdmReactors.h"

#include <array>

namespace {

void reactors() {
    // The dialog is modal, so the command ends when the user closes it.
    KedvoUiTdmReactors dialog(pxedGetVstlDwgView());
    dialog.DoModal();
}

// Registration order.
constexpr std::array<KedvoCommandEntry, 2> kCommands{{
    {"KedvoReactors", "Reactors", 0, reactors},
    {"KedvoMonitorLog", "MonitorLog", 0, kedvoShowMonitorLog},
}};

} // namespace

void KedvoCmdReactors::registerCommands(PxEdCommandStack* commandStack, const char* groupName) {
    kedvoAddCommands(commandStack, groupName, kCommands);
}
