/*
 * Builds a caption from the step, the procedure and the object's text, then shows the id mapping
 * in a modal dialog, returning once it is closed.
 */
#include "dbclasses/KedvoCloneDetails.h"

#include "CString.h"
#include "CWnd.h"
#include "inspect/KedvoUiTdmIdMap.h"
#include "util/KedvoText.h"

void kedvoShowCloneDetails(const char* what, const char* procedure, const PxDbObject* object,
                           PxDbIdMapping& idMap) {
    CString objectStr;
    CString caption;
    caption.Format("%s -- %s: %s", what, procedure, KedvoText::objectText(object, objectStr));
    KedvoUiTdmIdMap viewer(idMap, pxedGetVstlDwgView(), caption.GetString());
    viewer.DoModal();
}
