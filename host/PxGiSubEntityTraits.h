// The properties the geometry that follows is drawn with. A drawable sets them between its
// primitives; each primitive takes the values current when it is drawn.
#pragma once

#include "PxCmEntityColor.h"
#include "PxDb.h"
#include "PxDbObjectId.h"
#include "PxGi.h"
#include "PxRxObject.h"

#include <cstdint>

class PxGiSubEntityTraits : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxGiSubEntityTraits)

    // A palette index 1 to 255, 0 by block, 256 by layer.
    virtual void setColor(std::uint16_t colorIndex) = 0;
    virtual void setTrueColor(const PxCmEntityColor& color) = 0;
    virtual void setLayer(const PxDbObjectId& layerId) = 0;
    virtual void setLineType(const PxDbObjectId& linetypeId) = 0;
    // The marker picking reports for the geometry that follows (a sub-entity's number).
    virtual void setSelectionMarker(std::intptr_t marker) = 0;
    virtual void setFillType(PxGiFillType fillType) = 0;
    virtual void setLineWeight(PxDb::LineWeight lineWeight) = 0;
    virtual void setLineTypeScale(double linetypeScale = 1.0) = 0;
    // Extrusion of the geometry that follows along its normal.
    virtual void setThickness(double thickness) = 0;

    virtual std::uint16_t color() const = 0;
    virtual PxCmEntityColor trueColor() const = 0;
    virtual PxDbObjectId layerId() const = 0;
    virtual PxDbObjectId lineTypeId() const = 0;
    virtual PxGiFillType fillType() const = 0;
    virtual PxDb::LineWeight lineWeight() const = 0;
    virtual double lineTypeScale() const = 0;
    virtual double thickness() const = 0;

    virtual void setPlotStyleName(PxDb::PlotStyleNameType type, const PxDbObjectId& id) = 0;
    virtual void setMaterial(const PxDbObjectId& materialId) = 0;
    // Opacity from 0 (clear) to 255 (opaque); true when the traits keep it.
    virtual bool setTransparency(std::uint8_t alpha) = 0;
    // Host drawing flags (DrawFlags); true when the traits keep them.
    virtual bool setDrawFlags(std::uint32_t flags) = 0;
    virtual PxDb::PlotStyleNameType plotStyleNameType() const = 0;
    virtual PxDbObjectId plotStyleNameId() const = 0;
    virtual PxDbObjectId materialId() const = 0;
    virtual std::uint8_t transparency() const = 0;
    virtual std::uint32_t drawFlags() const = 0;

    enum DrawFlags : std::uint32_t {
        kNoDrawFlags = 0,
        // Closed geometry is drawn with its back faces too.
        kDrawBackfaces = 1,
        // Filled geometry shows its outline as well.
        kDrawFillOutline = 2,
    };
};
