// The entity browser over a set of entity ids.
#pragma once

#include "PxDbObjectId.h"
#include "inspect/KedvoUiTdmBase.h"

class KedvoUiTdmEntities : public KedvoUiTdmBase {
public:
    // The ids stay the caller's and must outlive the dialog.
    KedvoUiTdmEntities(const PxDbObjectIdArray& entityIds, CWnd* parent,
                       const char* title = nullptr);
};
