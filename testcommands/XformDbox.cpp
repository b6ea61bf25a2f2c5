/*
 * Transforms a picked entity, or a copy of it, by a matrix built from prompts at the command line.
 * The dialog gathers settings and closes with the pressed button's id; testFor maps that id to a
 * matrix function, and runTest picks the entity, calls the function and applies its matrix. The
 * matrix functions share one signature and return false when a prompt is cancelled, which leaves
 * the entity untouched. Points are prompted in the UCS and converted at once, so the matrices work
 * in world coordinates.
 */
#include "testcommands/XformDbox.h"

#include "CDataExchange.h"
#include "CWnd.h"
#include "PxDbEntity.h"
#include "PxDbHostApplicationServices.h"
#include "PxGeLine3d.h"
#include "PxGeMatrix3d.h"
#include "PxUtPrintf.h"
#include "afxwin.h"
#include "util/KedvoModuleInstance.h"
#include "res/resource.h"
#include "testcommands/KedvoTestPause.h"
#include "util/KedvoText.h"
#include "util/KedvoTools.h"
#include "util/KedvoUiPrAngle.h"
#include "util/KedvoUiPrDist.h"
#include "util/KedvoUiPrPoint.h"

namespace {

// Default rotation angle in radians, equal to 45 degrees.
constexpr double kQuarterPi = 0.7853981633974483;

// The order must match the radio buttons, since DDX_Radio stores the zero-based position of the
// selected one in rotationAxis.
enum Axis { kUcsX, kUcsY, kUcsZ, kEcsZ };

PxDbDatabase* workingDatabase() {
    return pxdbHostApplicationServices()->workingDatabase();
}

// A point asked in the UCS, in world coordinates.
bool askWorldPoint(const char* message, PxGePoint3d& point) {
    KedvoUiPrPoint prompt(message);
    if (prompt.execute() != KedvoUiPrBase::kOk)
        return false;
    KedvoTools::ucsToWcsPoint(point, prompt.value());
    return true;
}

// The base is converted back to the UCS for the prompt, as the prompt works in UCS coordinates
// while callers hold world points.
bool askWorldPointFrom(const char* message, const PxGePoint3d& worldBase, PxGePoint3d& point) {
    PxGePoint3d base;
    KedvoTools::wcsToUcsPoint(base, worldBase);
    KedvoUiPrPoint prompt(message, base);
    if (prompt.execute() != KedvoUiPrBase::kOk)
        return false;
    KedvoTools::ucsToWcsPoint(point, prompt.value());
    return true;
}

PxGeVector3d ecsZAxis(const PxDbEntity* entity) {
    PxGeMatrix3d ecs;
    entity->getEcs(ecs);
    PxGePoint3d origin;
    PxGeVector3d x, y, z;
    ecs.getCoordSystem(origin, x, y, z);
    AfxMessageBox("Doesn't work correctly yet...\nWaiting on PxDbEntity::ecs()",
                  MB_OK | MB_ICONSTOP);
    CString text;
    pxutPrintf("\nECS X-AXIS: %s", KedvoText::point3dText(x, text));
    pxutPrintf("\nECS Y-AXIS: %s", KedvoText::point3dText(y, text));
    pxutPrintf("\nECS Z-AXIS: %s", KedvoText::point3dText(z, text));
    return z;
}

PxGeVector3d rotationAxisFor(int axis, const PxDbEntity* entity) {
    PxGeVector3d vector;
    switch (axis) {
    case kUcsX:
        KedvoTools::ucsXAxis(vector, workingDatabase());
        return vector;
    case kUcsY:
        KedvoTools::ucsYAxis(vector, workingDatabase());
        return vector;
    case kEcsZ:
        return ecsZAxis(entity);
    // Covers kUcsZ and also -1, which DDX_Radio stores when no button of the group is selected.
    default:
        KedvoTools::ucsZAxis(vector, workingDatabase());
        return vector;
    }
}

bool rotation(const XformDbox& dialog, const PxDbEntity* entity, PxGeMatrix3d& matrix) {
    const PxGeVector3d axis = rotationAxisFor(dialog.rotationAxis, entity);
    PxGePoint3d base;
    if (!askWorldPoint("Base point", base))
        return false;
    KedvoUiPrAngleDef angle("Rotation angle ", kQuarterPi);
    if (angle.execute() != KedvoUiPrBase::kOk)
        return false;
    matrix.setToRotation(angle.value(), axis, base);
    return true;
}

bool translation(const XformDbox& dialog, const PxDbEntity*, PxGeMatrix3d& matrix) {
    if (dialog.translationKind == 1) {
        KedvoUiPrPoint displacement("Displacement");
        if (displacement.execute() != KedvoUiPrBase::kOk)
            return false;
        PxGeVector3d vector;
        // Converted as a vector, so the UCS axes count but its origin does not. With a UCS origin
        // at (10,0,0) and axes parallel to the world's, an answer of (1,2,0) moves by (1,2,0), not
        // (11,2,0).
        KedvoTools::ucsToWcsVector(vector, displacement.value().asVector());
        matrix.setToTranslation(vector);
        return true;
    }
    PxGePoint3d base, to;
    if (!askWorldPoint("Base point", base) || !askWorldPointFrom("To point", base, to))
        return false;
    // Both points are in world coordinates, so their difference needs no conversion: from (1,1,0)
    // to (4,5,0) gives (3,4,0).
    matrix.setToTranslation(to - base);
    return true;
}

bool scaling(const XformDbox&, const PxDbEntity*, PxGeMatrix3d& matrix) {
    PxGePoint3d base;
    if (!askWorldPoint("Base point", base))
        return false;
    // Zero is refused because it would collapse the entity into the base point, negative factors
    // because they would turn it through that point.
    KedvoUiPrDist factor("Scale multiplier", KedvoUiPrDist::kNoNegNoZero);
    if (factor.execute() != KedvoUiPrBase::kOk)
        return false;
    // The base point stays fixed. With base (10,0,0) and factor 2, a point at (12,0,0) goes to
    // (14,0,0).
    matrix.setToScaling(factor.value(), base);
    return true;
}

bool mirroring(const XformDbox&, const PxDbEntity*, PxGeMatrix3d& matrix) {
    PxGePoint3d first, second;
    if (!askWorldPoint("First point on mirror line", first) ||
        !askWorldPointFrom("Second point on mirror line", first, second))
        return false;
    // The mirror is a line in space rather than a plane, and both points defining it are in world
    // coordinates.
    matrix.setToMirroring(PxGeLine3d(first, second));
    return true;
}

bool toWorldOrigin(const XformDbox&, const PxDbEntity*, PxGeMatrix3d& matrix) {
    PxGePoint3d base;
    if (!askWorldPoint("Base point", base))
        return false;
    KedvoTools::ucsAlignMatrix(matrix, base.asVector(), workingDatabase());
    return true;
}

using MatrixTest = bool (*)(const XformDbox&, const PxDbEntity*, PxGeMatrix3d&);

struct XformTest {
    int buttonId;
    MatrixTest matrixOf;
};

// Each id here also needs an ON_COMMAND entry in the message map, or its button would not close
// the dialog.
const XformTest kTests[] = {
    {IDC_KEDVO_XFORM_ROTATE, rotation},      {IDC_KEDVO_XFORM_MOVE, translation},
    {IDC_KEDVO_XFORM_SCALE, scaling},        {IDC_KEDVO_XFORM_MIRROR, mirroring},
    {IDC_KEDVO_XFORM_TO_WCS, toWorldOrigin},
};

MatrixTest testFor(INT_PTR result) {
    for (const XformTest& entry : kTests) {
        if (entry.buttonId == result)
            return entry.matrixOf;
    }
    return nullptr;
}

// With copy set, the transformed clone goes into the block that owns the original, and the
// original itself is not changed. Otherwise the entity is modified in place.
void apply(PxDbEntity* entity, const PxGeMatrix3d& matrix, bool copy) {
    if (copy) {
        if (KedvoTools::cloneAndTransform(workingDatabase(), entity->objectId(), entity->blockId(),
                                          matrix) != Vstl::eOk)
            AfxMessageBox("ERROR: Couldn't clone entity!", MB_OK | MB_ICONSTOP);
        return;
    }
    // transformBy needs the entity open for write. If the upgrade fails, the transform is skipped
    // and the upgrade's status is the one reported.
    Vstl::ErrorStatus status = entity->upgradeOpen();
    if (status == Vstl::eOk)
        status = entity->transformBy(matrix);
    if (status != Vstl::eOk)
        KedvoTools::alertErrorStatus(status);
}

// The entity stays open while the prompts run, because the matrix function may read it, and is
// closed here whether or not a matrix came back.
void runTest(const XformDbox& dialog, MatrixTest matrixOf) {
    PxDbEntity* entity = KedvoTools::selectEntity(nullptr);
    if (entity == nullptr)
        return;
    PxGeMatrix3d matrix;
    if (matrixOf(dialog, entity, matrix))
        apply(entity, matrix, dialog.transformCopy != 0);
    entity->close();
}

} // namespace

BEGIN_MESSAGE_MAP(XformDbox, CDialog)
ON_COMMAND(IDC_KEDVO_XFORM_ROTATE, &XformDbox::OnTestButton)
ON_COMMAND(IDC_KEDVO_XFORM_MOVE, &XformDbox::OnTestButton)
ON_COMMAND(IDC_KEDVO_XFORM_SCALE, &XformDbox::OnTestButton)
ON_COMMAND(IDC_KEDVO_XFORM_MIRROR, &XformDbox::OnTestButton)
ON_COMMAND(IDC_KEDVO_XFORM_TO_WCS, &XformDbox::OnTestButton)
END_MESSAGE_MAP()

XformDbox::XformDbox(CWnd* parent) : CDialog("KEDVO_DLG_XFORM", parent) {
    SetResourceInstance(kedvoInstance());
}

void XformDbox::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_KEDVO_XFORM_AXIS, rotationAxis);
    DDX_Radio(pDX, IDC_KEDVO_XFORM_TRANSLATION, translationKind);
    DDX_Check(pDX, IDC_KEDVO_XFORM_COPY, transformCopy);
}

BOOL XformDbox::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Saved before dispatch, because OnTestButton serves all five buttons and receives no id.
    m_lastCommandId = LOWORD(wParam);
    return CDialog::OnCommand(wParam, lParam);
}

void XformDbox::OnTestButton() {
    // Must come before EndDialog: the settings are read from the controls, and EndDialog by itself
    // does not transfer them.
    UpdateData(TRUE);
    EndDialog(m_lastCommandId);
}

// The dialog keeps its settings from one test to the next.
void kedvoTestXform() {
    // Kept outside the loop because each pass builds a new dialog, whose members would otherwise
    // start from their defaults.
    int rotationAxis = 2, translationKind = 0, transformCopy = 0;
    for (;;) {
        XformDbox dialog(pxedGetVstlDwgView());
        dialog.rotationAxis = rotationAxis;
        dialog.translationKind = translationKind;
        dialog.transformCopy = transformCopy;
        MatrixTest test = testFor(dialog.DoModal());
        // Cancel matches no table entry and ends the command.
        if (test == nullptr)
            return;
        // Copied back before the test runs, so a cancelled prompt or an empty pick does not lose
        // the settings.
        rotationAxis = dialog.rotationAxis;
        translationKind = dialog.translationKind;
        transformCopy = dialog.transformCopy;
        runTest(dialog, test);
        kedvoTestPause();
    }
}
