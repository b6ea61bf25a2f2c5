/*
 * Lets the user choose a filer type once, then files each picked object through one recording
 * filer until the selection ends. filerTypeOf maps the dialog's list index to a filer type, and
 * fileOut opens, files and closes one object per pass. The filer is shared by all passes, so its
 * status is reset after every object.
 */
#include "instruments/KedvoTestDwgFiler.h"

#include "CWnd.h"
#include "PxDbMain.h"
#include "PxDbObject.h"
#include "PxStatus.h"
#include "PxUtPrintf.h"
#include "afxwin.h"
#include "instruments/KedvoDwgFiler.h"
#include "instruments/KedvoUiDlgFilerTest.h"
#include "util/KedvoPromptTools.h"
#include "util/KedvoText.h"

#include <array>

namespace {

// The filer types by item of the dialog's list; a file filer is not offered, index 8 (no
// item) is the purge filer.
constexpr std::array<PxDb::FilerType, 9> kFilerTypes = {
    PxDb::kCopyFiler,      PxDb::kCopyFiler,        PxDb::kUndoFiler,
    PxDb::kIdFiler,        PxDb::kIdXlateFiler,     PxDb::kPageFiler,
    PxDb::kDeepCloneFiler, PxDb::kWblockCloneFiler, PxDb::kPurgeFiler};

// Index 4 gives kIdXlateFiler. Index 0, a negative one such as -1 for no selection, and 9 or more
// show the warning and fall back to the copy filer.
PxDb::FilerType filerTypeOf(int index) {
    if (index <= 0 || index >= static_cast<int>(kFilerTypes.size())) {
        // Reading back what a file filer needs is not something a recording filer can give.
        AfxMessageBox("ERROR: FileFiler currently crashes Vestrel due to blind casting... "
                      "Setting to CopyFiler instead.",
                      MB_ICONWARNING);
        return PxDb::kCopyFiler;
    }
    return kFilerTypes[static_cast<std::size_t>(index)];
}

constexpr const char* kSeparator = "\n\n*******************************************************\n";

void fileOut(PxDbObjectId id, KedvoDwgFiler& filer) {
    PxDbObject* object = nullptr;
    if (pxdbOpenObject(object, id, PxDb::kForRead) != Vstl::eOk)
        return;
    CString text;
    pxutPrintf("\nFiler for:  %s\n", KedvoText::objectText(object, text));
    // A failed dwgOut is reported without an early return, because the object is open by now and
    // has to reach close below.
    if (Vstl::ErrorStatus es = object->dwgOut(&filer); es != Vstl::eOk) {
        text.Format("ZEV ERROR: %s", vstlErrorStatusText(es));
        AfxMessageBox(text, MB_ICONWARNING);
    }
    object->close();
}

} // namespace

void kedvoTestDwgFiler() {
    KedvoUiDlgFilerTest dialog(pxedGetVstlDwgView());
    // Preselects "Copy"; 0 would preselect "File", which filerTypeOf answers with a warning.
    dialog.m_filerTypeIndex = 1;
    if (dialog.DoModal() != IDOK)
        return;
    KedvoDwgFiler filer(filerTypeOf(dialog.m_filerTypeIndex));
    PxDbObjectId id;
    while (KedvoTools::selectEntityOrHandle(id)) {
        pxutPrintf("%s", kSeparator);
        fileOut(id, filer);
        filer.resetFilerStatus();
        pxutPrintf("%s", kSeparator);
    }
}
