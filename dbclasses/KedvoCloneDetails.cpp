#include "dbclasses/KedvoCloneDetails.h"

#include "CString.h"
#include "PxUtPrintf.h"
#include "util/KedvoText.h"

void kedvoShowCloneDetails(const char* what, const char* procedure, const PxDbObject* object,
                           PxDbIdMapping&) {
    CString objectStr;
    CString caption;
    caption.Format("%s -- %s: %s", what, procedure, KedvoText::objectText(object, objectStr));
    pxutPrintf("\n%s", caption.GetString());
}
