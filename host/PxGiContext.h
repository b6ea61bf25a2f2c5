// The context of a drawing: the database drawn, the kind of output, the graphics kernel, and
// text measurement.
#pragma once

#include "PxCmEntityColor.h"
#include "PxDbObjectId.h"
#include "PxGePoint3d.h"
#include "PxRxObject.h"
#include "PxStatus.h"

class PxDbDatabase;
class PxGiGraphicsKernel;
class PxGiTextStyle;

class PxGiContext : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxGiContext)

    // True while drawing for paper-space output (plot preview, plot).
    virtual bool isPsOut() const = 0;
    virtual bool isPlotGeneration() const = 0;
    // The database of the drawable being drawn; null when there is none.
    virtual PxDbDatabase* database() const = 0;
    // True while a clip boundary is pushed.
    virtual bool isBoundaryClipping() const = 0;
    virtual PxGiGraphicsKernel& graphicsKernel() const = 0;
    // The colour geometry set to by-block is drawn with at this moment.
    virtual PxCmEntityColor byBlockColor() const = 0;
    // The linetype geometry set to by-block is drawn with; null when it is not known.
    virtual PxDbObjectId byBlockLinetype() const = 0;
    // The zero-based index of the character whose cell (advance by text size, on the
    // baseline from the position along the direction, in the plane of the normal) holds the
    // pick point, counting only firstChar to lastChar (-1: the last); the tolerance widens
    // the text's outline, not the cells.
    // With projectAlongNormal the pick point is first moved onto the text plane; otherwise a
    // point off the plane by more than the tolerance hits nothing. The cell's corner, advance
    // and height vectors are given back through the pointers that are not null. -1 when no
    // cell holds the point.
    virtual int textCharacterAt(const PxGiTextStyle& textStyle, const char* text, int length,
                                bool raw, const PxGePoint3d& position, const PxGeVector3d& normal,
                                const PxGeVector3d& direction, const PxGePoint3d& pickPoint,
                                double tolerance, int firstChar, int lastChar,
                                bool projectAlongNormal, PxGePoint3d* cellCorner,
                                PxGeVector3d* cellAdvance, PxGeVector3d* cellHeight) const;
    // The box of the text in its own coordinates (see PxGiTextStyle::extentsBox), as
    // points with z = 0.
    virtual Vstl::ErrorStatus textExtentsBox(const PxGiTextStyle& textStyle, const char* text,
                                             int length, bool raw, PxGePoint3d& minPoint,
                                             PxGePoint3d& maxPoint) const;
};
