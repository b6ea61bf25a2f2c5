// An object's DXF data as a result-buffer chain.
#pragma once

#include "PxResBuf.h"
#include "PxTypes.h"

// -1 the object's legacy entity name, 0 its class's DXF name (the class name when it has
// none), then its DXF items: handle, common part and each class's subclass data. With an
// application list, -3 follows with the xdata of the listed applications ("*" for all). Null
// when the name names no object that can be opened. The caller releases the chain with
// pxutRelRb.
PxResBuf* pxdbEntGetX(const PxName name, const PxResBuf* applications);
