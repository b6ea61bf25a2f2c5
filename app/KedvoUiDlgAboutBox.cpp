/*
 * Runs the about box from its dialog template; the resource override is declared first, so it
 * outlasts the dialog and its modal loop.
 */
#include "app/KedvoUiDlgAboutBox.h"

#include "CWnd.h"
#include "afxdll.h"
#include "app/KedvoApp.h"
#include "res/resource.h"
#include "util/KedvoModuleInstance.h"

KedvoUiDlgAboutBox::KedvoUiDlgAboutBox(CWnd* parent)
    : CPxUiDialog(IDD_KEDVO_ABOUT, parent, kedvoInstance()) {}

void kedvoShowAboutBox() {
    CPxModuleResourceOverride resources(kedvoInstance());
    KedvoUiDlgAboutBox dialog(pxedGetVstlDwgView());
    dialog.DoModal();
}
