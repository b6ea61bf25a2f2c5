// The id map viewer: one page over an id mapping, with its databases, its deep-clone context
// and every (source, clone) pair. The monitors open it from their clone notifications.
//
//     KedvoUiTdmIdMap viewer(idMap, pxedGetVstlDwgView(), "Begin Deep Clone");
//     viewer.DoModal();
#pragma once

#include "inspect/KedvoUiTdmBase.h"

class PxDbIdMapping;

class KedvoUiTdmIdMap : public KedvoUiTdmBase {
public:
    // The mapping stays the caller's and must outlive the dialog; a null or empty title
    // keeps the caption "ID Map".
    KedvoUiTdmIdMap(PxDbIdMapping& idMap, CWnd* parent, const char* title);
};
