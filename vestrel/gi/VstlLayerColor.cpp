/*
 * Opens the layer for reading, takes its colour's index into a colour of its own, and closes the
 * layer before returning.
 */
#include "gi/VstlLayerColor.h"

#include "PxDbLayerTableRecord.h"
#include "PxDbMain.h"

PxCmEntityColor vstlLayerColor(const PxDbObjectId& layerId) {
    PxDbLayerTableRecord* layer = nullptr;
    if (pxdbOpenObject(layer, layerId, PxDb::kForRead) != Vstl::eOk)
        return PxCmEntityColor::fromColorIndex(7);
    PxCmEntityColor color = PxCmEntityColor::fromColorIndex(layer->color().colorIndex());
    layer->close();
    return color;
}
