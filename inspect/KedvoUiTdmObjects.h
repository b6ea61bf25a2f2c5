// The object browser over a set of object ids.
#pragma once

#include "CStringArray.h"
#include "PxDbObjectId.h"
#include "inspect/KedvoUiTdmBase.h"

class KedvoUiTdmObjects : public KedvoUiTdmBase {
public:
    // The ids (and notes, one per id shown after its entry) stay the caller's and must
    // outlive the dialog.
    KedvoUiTdmObjects(const PxDbObjectIdArray& objectIds, CWnd* parent,
                      const char* title = nullptr, const CStringArray* notes = nullptr);
};
