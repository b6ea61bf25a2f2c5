#include "PxDbPlaceHolder.h"

#include "PxRxClass.h"

PXRX_DXF_DEFINE_MEMBERS(PxDbPlaceHolder, PxDbObject, PxDb::kDHL_CURRENT, 0, 0, "PLACEHOLDER",
                        nullptr)
