// The curve test dialog: one button per query or edit of the curve interface. A button's test
// runs on the command line while the dialog steps aside.
#pragma once

#include "CPxUiDialog.h"

class KedvoUiDlgTestCurve : public CPxUiDialog {
public:
    explicit KedvoUiDlgTestCurve(CWnd* parent);

protected:
    afx_msg void OnIsClosed();
    afx_msg void OnGetPlane();
    afx_msg void OnStartEndParam();
    afx_msg void OnStartEndPoint();
    afx_msg void OnPointAtParam();
    afx_msg void OnParamAtPoint();
    afx_msg void OnDistAtParam();
    afx_msg void OnParamAtDist();
    afx_msg void OnDistAtPoint();
    afx_msg void OnPointAtDist();
    afx_msg void OnDerivsAtParam();
    afx_msg void OnDerivsAtPoint();
    afx_msg void OnClosestPoint();
    afx_msg void OnClosestPointProjected();
    afx_msg void OnOrthoProjectedCurve();
    afx_msg void OnProjectedCurve();
    afx_msg void OnOffsetCurves();
    afx_msg void OnGetSpline();
    afx_msg void OnSplitAtParams();
    afx_msg void OnSplitAtPoints();
    afx_msg void OnExtendToParam();
    afx_msg void OnExtendToPoint();
    afx_msg void OnGetArea();

private:
    // Steps aside, prints the test's header lines, runs it and comes back.
    void runTest(const char* header, void (*test)());

    DECLARE_MESSAGE_MAP()
};

// The command "KedvoTestCurve": the dialog, modal, with the drawing view as parent.
void kedvoTestCurve();
