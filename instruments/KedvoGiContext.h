// The drawing context handed out by the recording world draw: the working database and a
// graphics kernel of its own; everything else is answered as "nothing" and not printed.
#pragma once

#include "PxGiContext.h"

class KedvoGiContext : public PxGiContext {
    PXRX_DECLARE_MEMBERS(KedvoGiContext)

    KedvoGiContext() = default;
    ~KedvoGiContext() override;

    bool isPsOut() const override { return false; }
    bool isPlotGeneration() const override { return false; }
    PxDbDatabase* database() const override;
    bool isBoundaryClipping() const override { return false; }
    // One kernel for the whole process, made on first use.
    PxGiGraphicsKernel& graphicsKernel() const override;
    PxCmEntityColor byBlockColor() const override { return PxCmEntityColor(); }
    PxDbObjectId byBlockLinetype() const override { return PxDbObjectId::kNull; }
    int textCharacterAt(const PxGiTextStyle& textStyle, const char* text, int length, bool raw,
                        const PxGePoint3d& position, const PxGeVector3d& normal,
                        const PxGeVector3d& direction, const PxGePoint3d& pickPoint,
                        double tolerance, int firstChar, int lastChar, bool projectAlongNormal,
                        PxGePoint3d* cellCorner, PxGeVector3d* cellAdvance,
                        PxGeVector3d* cellHeight) const override;
};
