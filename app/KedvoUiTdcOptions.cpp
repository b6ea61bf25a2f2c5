/*
 * Edits a private copy of four module options: the constructor copies them in, DoDataExchange
 * moves them between the members and the check boxes, and OnMainDialogOK writes them back. Until
 * then kedvoOptions() is unchanged, so cancelling needs no undo.
 */
#include "app/KedvoUiTdcOptions.h"

#include "res/resource.h"
#include "util/KedvoOptions.h"

KedvoUiTdcOptions::KedvoUiTdcOptions()
    : showDwgFilerMessages(kedvoOptions().showDwgFilerMessages),
      showDeepCloneDetails(kedvoOptions().showDeepCloneDetails),
      showWblockCloneDetails(kedvoOptions().showWblockCloneDetails),
      insertDictEntriesByHand(kedvoOptions().insertDictEntriesByHand) {}

void KedvoUiTdcOptions::DoDataExchange(CDataExchange* pDX) {
    CPxUiTabChildDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_KEDVO_DWG_FILER_MESSAGES, showDwgFilerMessages);
    DDX_Check(pDX, IDC_KEDVO_DEEP_CLONE_DETAILS, showDeepCloneDetails);
    DDX_Check(pDX, IDC_KEDVO_WBLOCK_CLONE_DETAILS, showWblockCloneDetails);
    DDX_Check(pDX, IDC_KEDVO_INSERT_DICT_ENTRIES, insertDictEntriesByHand);
}

void KedvoUiTdcOptions::OnMainDialogOK() {
    CPxUiTabChildDialog::OnMainDialogOK();
    KedvoOptions& options = kedvoOptions();
    // DDX_Check works on ints, so each state is turned back into a truth value; anything but 0
    // counts as on.
    options.showDwgFilerMessages = showDwgFilerMessages != 0;
    options.showDeepCloneDetails = showDeepCloneDetails != 0;
    options.showWblockCloneDetails = showWblockCloneDetails != 0;
    options.insertDictEntriesByHand = insertDictEntriesByHand != 0;
}
