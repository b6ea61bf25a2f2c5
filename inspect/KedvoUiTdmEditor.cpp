/*
 * Chooses the pages of the editor browser: without a document argument it adds four, with one it
 * adds a documents page alone, built for that document. Both constructors pass a null title, so
 * the caption of the template stays.
 */
#include "inspect/KedvoUiTdmEditor.h"

#include "inspect/KedvoUiTdcClasses.h"
#include "inspect/KedvoUiTdcCmds.h"
#include "inspect/KedvoUiTdcDocs.h"
#include "inspect/KedvoUiTdcHostAppSrv.h"
#include "res/resource.h"

KedvoUiTdmEditor::KedvoUiTdmEditor(CWnd* parent)
    : KedvoUiTdmBase(IDD_KEDVO_TDM_EDITOR, parent, "Kedvo-Editor", nullptr) {
    addPage("Documents", IDD_KEDVO_TDC_DOCS, std::make_unique<KedvoUiTdcDocs>());
    addPage("Classes", IDD_KEDVO_TDC_CLASSES, std::make_unique<KedvoUiTdcClasses>());
    addPage("Commands", IDD_KEDVO_TDC_CMDS, std::make_unique<KedvoUiTdcCmds>());
    addPage("Host App Services", IDD_KEDVO_TDC_HOST_APP_SRV,
            std::make_unique<KedvoUiTdcHostAppSrv>());
}

KedvoUiTdmEditor::KedvoUiTdmEditor(CWnd* parent, PxApDocument* document)
    : KedvoUiTdmBase(IDD_KEDVO_TDM_EDITOR, parent, "Kedvo-Editor", nullptr) {
    addPage("Documents", IDD_KEDVO_TDC_DOCS, std::make_unique<KedvoUiTdcDocs>(document));
}
