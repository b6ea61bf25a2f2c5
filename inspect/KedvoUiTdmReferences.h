// The browser over the references of an object, by kind.
#pragma once

#include "PxDbObjectId.h"
#include "inspect/KedvoUiTdmBase.h"

class KedvoUiTdmReferences : public KedvoUiTdmBase {
public:
    // The arrays stay the caller's and must outlive the dialog.
    KedvoUiTdmReferences(const PxDbObjectIdArray& hardPointers,
                         const PxDbObjectIdArray& softPointers,
                         const PxDbObjectIdArray& hardOwnership,
                         const PxDbObjectIdArray& softOwnership, CWnd* parent);
};
