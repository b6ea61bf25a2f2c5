#include "instruments/KedvoUiDlgWorldDraw.h"

#include "CDataExchange.h"
#include "instruments/KedvoGiWorldDraw.h"
#include "res/resource.h"
#include "util/KedvoModuleInstance.h"

#include <iterator>

namespace {

// By regen radio button, from "Standard" down.
constexpr PxGiRegenType kRegenTypes[] = {kPxGiStandardDisplay, kPxGiHideOrShadeCommand,
                                         kPxGiRenderCommand, kPxGiSaveWorldDrawForLegacy,
                                         kPxGiSaveWorldDrawForProxy};

// Index 2 gives kPxGiRenderCommand; -1, which DDX_Radio stores when no button is checked, gives
// the standard display.
PxGiRegenType regenTypeOf(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kRegenTypes)))
        return kPxGiStandardDisplay;
    return kRegenTypes[index];
}

} // namespace

KedvoUiDlgWorldDraw::KedvoUiDlgWorldDraw(KedvoGiWorldDraw* worldDraw, CWnd* parent)
    : CPxUiDialog(IDD_KEDVO_WORLD_DRAW, parent, kedvoInstance()), m_worldDraw(worldDraw),
      m_showWorldDrawCalls(KedvoGiWorldDraw::showWorldDrawCalls),
      m_showWorldGeometryCalls(KedvoGiWorldDraw::showWorldGeometryCalls),
      m_showSubEntityTraitsCalls(KedvoGiWorldDraw::showSubEntityTraitsCalls),
      m_showParameterValues(KedvoGiWorldDraw::showParameterValues) {}

void KedvoUiDlgWorldDraw::DoDataExchange(CDataExchange* pDX) {
    CPxUiDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_KEDVO_WD_IS_DRAGGING, m_isDragging);
    DDX_Text(pDX, IDC_KEDVO_WD_DEVIATION, m_deviation);
    // A range check has to follow the exchange of its own field, as MFC returns the focus to the
    // control exchanged last. A deviation of 0.05 is refused; 0.1 and 10.0 pass.
    DDV_MinMaxDouble(pDX, m_deviation, 0.1, 10.0);
    DDX_Text(pDX, IDC_KEDVO_WD_ISOLINES, m_isolines);
    DDV_MinMaxInt(pDX, m_isolines, 1, 50);
    DDX_Radio(pDX, IDC_KEDVO_WD_REGEN_STANDARD, m_regenIndex);
    DDX_Check(pDX, IDC_KEDVO_WD_GEOMETRY_CALLS, m_showWorldGeometryCalls);
    DDX_Check(pDX, IDC_KEDVO_WD_PARAMETER_VALUES, m_showParameterValues);
    DDX_Check(pDX, IDC_KEDVO_WD_TRAITS_CALLS, m_showSubEntityTraitsCalls);
    DDX_Check(pDX, IDC_KEDVO_WD_WORLD_DRAW_CALLS, m_showWorldDrawCalls);
}

void KedvoUiDlgWorldDraw::OnOK() {
    // A value the validation refuses keeps the dialog open and changes nothing.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
    // EndDialog only marks the modal loop to end, so the members are still valid here and the
    // settings are in place before DoModal returns.
    applySettings();
}

void KedvoUiDlgWorldDraw::applySettings() const {
    // Without a recorder the static switches below are still set.
    if (m_worldDraw != nullptr) {
        m_worldDraw->setIsDragging(m_isDragging != 0);
        m_worldDraw->setDeviation(m_deviation);
        m_worldDraw->setNumberOfIsolines(m_isolines);
        m_worldDraw->setRegenType(regenTypeOf(m_regenIndex));
    }
    KedvoGiWorldDraw::showWorldDrawCalls = m_showWorldDrawCalls != 0;
    KedvoGiWorldDraw::showWorldGeometryCalls = m_showWorldGeometryCalls != 0;
    KedvoGiWorldDraw::showSubEntityTraitsCalls = m_showSubEntityTraitsCalls != 0;
    KedvoGiWorldDraw::showParameterValues = m_showParameterValues != 0;
}
