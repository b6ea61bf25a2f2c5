/*
 * Defines the runtime class of PxDbPlaceHolder, filed as PLACEHOLDER.
 */
#include "PxDbPlaceHolder.h"

#include "PxRxClass.h"

PXRX_DXF_DEFINE_MEMBERS(PxDbPlaceHolder, PxDbObject, PxDb::kDwgCurrent, 0, 0, "PLACEHOLDER",
                        nullptr)
