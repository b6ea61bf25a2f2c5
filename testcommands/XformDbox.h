// The transformation test dialog: rotation about a chosen axis, translation, scaling,
// mirroring and alignment to the world origin of a picked entity or of a copy of it. A button
// ends the dialog with its id; the caller runs the test and shows the dialog again.
#pragma once

#include "CDialog.h"

class XformDbox : public CDialog {
public:
    explicit XformDbox(CWnd* parent);

    // 0 UCS X, 1 UCS Y, 2 UCS Z, 3 the entity's ECS Z axis.
    int rotationAxis = 2;
    // 0 from a base point to a point, 1 a UCS displacement.
    int translationKind = 0;
    int transformCopy = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnTestButton();

private:
    int m_lastCommandId = 0;

    DECLARE_MESSAGE_MAP()
};

// The command "KedvoTestXform".
void kedvoTestXform();
