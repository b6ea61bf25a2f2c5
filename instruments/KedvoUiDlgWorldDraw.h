// The settings of the world draw test: what the recording world draw answers an entity
// (regen type, dragging, deviation, isolines) and which of its lines are printed.
#pragma once

#include "CPxUiDialog.h"

class KedvoGiWorldDraw;

class KedvoUiDlgWorldDraw : public CPxUiDialog {
public:
    KedvoUiDlgWorldDraw(KedvoGiWorldDraw* worldDraw, CWnd* parent);

    void OnOK() override;

    KedvoGiWorldDraw* m_worldDraw;
    int m_isDragging = 0;
    double m_deviation = 0.5;
    int m_isolines = 16;
    // The checked regen type radio button, 0 for "Standard".
    int m_regenIndex = 0;
    int m_showWorldDrawCalls;
    int m_showWorldGeometryCalls;
    int m_showSubEntityTraitsCalls;
    int m_showParameterValues;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void applySettings() const;
};
