// The "System" page of the reactor control dialog: one "On" box per system monitor and its
// detail boxes. OK of the main dialog switches the monitors to the page's state.
#pragma once

#include "CPxUiTabChildDialog.h"

class KedvoUiTdcSysReactors : public CPxUiTabChildDialog {
public:
    KedvoUiTdcSysReactors();
    void OnMainDialogOK() override;

    // The page's boxes, one integer per check box (0 or 1).
    struct Boxes {
        int eventOn = 0;
        int eventDetails = 0;
        int editorOn = 0;
        int editorDetails = 0;
        int databaseOn = 0;
        int databaseDetails = 0;
        int documentOn = 0;
        int documentDetails = 0;
        int longTransactionOn = 0;
        int longTransactionDetails = 0;
        int dynamicLinkerOn = 0;
        int transactionOn = 0;
        int graphicsSystemOn = 0;
        int layoutManagerOn = 0;
        int editorInputOn = 0;
        int editorInputDetails = 0;
        int suppressWhileDragging = 1;
    };
    // The boxes as the current monitors set them.
    static Boxes currentBoxes();
    // Switches every monitor to the boxes, in the dialog's order.
    static void apply(const Boxes& boxes);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    Boxes m_boxes;
};
