/*
 * Runs symbol table tests in a loop: the dialog closes with the id of the pressed button, that id
 * selects a function, and the dialog is built anew after the test.
 */
#include "testcommands/TblMakeDbox.h"

#include "CWnd.h"
#include "util/KedvoModuleInstance.h"
#include "res/resource.h"
#include "testcommands/KedvoTblMakeTests.h"
#include "testcommands/KedvoTestPause.h"

using namespace KedvoTblMake;

namespace {

struct TableTest {
    int buttonId;
    void (*test)();
};

// The ids must equal those the buttons send, as EndDialog passes them on unchanged. A result of
// 1137, for example, runs makeLayer.
const TableTest kTests[] = {
    {1134, makeNamedBlock}, {1135, makeAnonymousBlock}, {1136, makeDimStyle}, {1137, makeLayer},
    {1138, makeLinetype},   {1139, makeTextStyle},      {1140, makeRegApp},   {1141, makeUcs},
    {1142, makeView},       {1128, makeViewport},
};

// The test of a button, null for any other way the dialog ended.
void (*testFor(INT_PTR result))() {
    for (const TableTest& entry : kTests) {
        if (entry.buttonId == result)
            return entry.test;
    }
    return nullptr;
}

} // namespace

BEGIN_MESSAGE_MAP(TblMakeDbox, CDialog)
ON_COMMAND(IDC_KEDVO_TBL_VIEWPORT, &TblMakeDbox::OnTableButton)
ON_COMMAND_RANGE(IDC_KEDVO_TBL_FIRST, IDC_KEDVO_TBL_LAST, &TblMakeDbox::OnTableButtonInRange)
END_MESSAGE_MAP()

TblMakeDbox::TblMakeDbox(CWnd* parent) : CDialog("KEDVO_DLG_TBLMAKE", parent) {
    SetResourceInstance(kedvoInstance());
}

BOOL TblMakeDbox::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Saved before the base class dispatches the command, because OnTableButton takes no id.
    m_lastCommandId = LOWORD(wParam);
    return CDialog::OnCommand(wParam, lParam);
}

void TblMakeDbox::OnTableButton() {
    EndDialog(m_lastCommandId);
}

void TblMakeDbox::OnTableButtonInRange(UINT) {
    OnTableButton();
}

void kedvoTestTblMake() {
    for (;;) {
        TblMakeDbox dialog(pxedGetVstlDwgView());
        void (*test)() = testFor(dialog.DoModal());
        // Cancel returns an id that is not in the table, which ends the loop.
        if (test == nullptr)
            return;
        test();
        kedvoTestPause();
    }
}
