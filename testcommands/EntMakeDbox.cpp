#include "testcommands/EntMakeDbox.h"

#include "CWnd.h"
#include "util/KedvoModuleInstance.h"
#include "res/resource.h"
#include "testcommands/KedvoEntMakeTests.h"
#include "testcommands/KedvoTestPause.h"

using namespace KedvoEntMake;

namespace {

struct MakeTest {
    int buttonId;
    void (*test)();
};

const MakeTest kTests[] = {
    {1003, makeLwPolyline},
    {1101, make2dPolyline},
    {1102, make3dPolyline},
    {1103, makeArc},
    {1104, makeCircle},
    {1105, makeEllipse},
    {1106, makeLeader},
    {1107, makeLine},
    {1108, makeRay},
    {1109, makeSpline},
    {1110, makeXline},
    {1111, makePolyFaceMesh},
    {1112, makePolygonMesh},
    {1113, make2LineAngularDimension},
    {1114, make3PointAngularDimension},
    {1115, makeAlignedDimension},
    {1116, makeDiametricDimension},
    {1117, makeOrdinateDimension},
    {1118, makeRadialDimension},
    {1119, makeRotatedDimension},
    {1120, makeBlockReference},
    {1121, makeMInsertBlock},
    {1005, makeHatch},
    {1122, makeFace},
    {1123, makeFcf},
    {1124, makeMline},
    {1125, makePoint},
    {1126, makeSolid},
    {1127, makeTrace},
    {1128, makeViewport},
    {1129, make3dSolid},
    {1130, makeRegion},
    {1131, makeText},
    {1132, makeMText},
    {1133, makeAttributeDefinition},
};

} // namespace

BEGIN_MESSAGE_MAP(EntMakeDbox, CPxUiDialog)
ON_COMMAND(IDC_KEDVO_MAKE_LWPOLYLINE, &EntMakeDbox::OnMake)
ON_COMMAND(IDC_KEDVO_MAKE_HATCH, &EntMakeDbox::OnMake)
ON_COMMAND_RANGE(IDC_KEDVO_MAKE_FIRST, IDC_KEDVO_MAKE_LAST, &EntMakeDbox::OnMakeInRange)
END_MESSAGE_MAP()

EntMakeDbox::EntMakeDbox(CWnd* parent) : CPxUiDialog(IDD_KEDVO_ENT_MAKE, parent, kedvoInstance()) {}

BOOL EntMakeDbox::OnCommand(WPARAM wParam, LPARAM lParam) {
    m_lastCommandId = LOWORD(wParam);
    return CPxUiDialog::OnCommand(wParam, lParam);
}

void EntMakeDbox::OnMakeInRange(UINT) {
    OnMake();
}

void EntMakeDbox::OnMake() {
    BeginEditorCommand();
    for (const MakeTest& entry : kTests) {
        if (entry.buttonId == m_lastCommandId)
            entry.test();
    }
    kedvoTestPause();
    CompleteEditorCommand(TRUE);
}

void kedvoTestEntMake() {
    EntMakeDbox dialog(pxedGetVstlDwgView());
    dialog.SetPersistency(FALSE);
    dialog.DoModal();
}
