/*
 * Keeps four corner points and a block of bytes, and draws the outline with a caption centred
 * inside it. The corner order of corners(), upper left, upper right, lower right, lower left, is
 * shared by grips, stretching and both file formats, and the places that list the corners by hand
 * must match it. Transforms and stretches are tried on a copy of the rectangle, which is stored
 * only when it still spans an area and write access is granted. The bytes are stored and filed
 * without being interpreted.
 */
#include "PxDbFrame.h"

#include "PxGiTextStyle.h"
#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "db/entities/frames/VstlFrameCorners.h"
#include "db/entities/frames/VstlFrameData.h"
#include "db/entities/other/VstlEntityEdges.h"
#include "db/entities/other/VstlEntityFiling.h"
#include "db/entities/other/VstlEntityPoints.h"

#include <algorithm>

PXRX_NO_CONS_DEFINE_MEMBERS(PxDbFrame, PxDbEntity)

namespace {

// The caption's height as a part of the frame's height, and the part of its width it may
// take at most.
constexpr double kCaptionHeight = 0.2;
// When the width sets the text size, this leaves a twentieth of it free at each end.
constexpr double kCaptionWidth = 0.9;

// Judges the shape by its upper and left edges; lowerRight takes no part.
bool spansArea(const PxDbFrameRectangle& rectangle) {
    return vstlSpansArea(rectangle.upperRight - rectangle.upperLeft,
                         rectangle.upperLeft - rectangle.lowerLeft);
}

} // namespace

// Starts as a unit square in the XY plane with its lower left corner at the origin.
PxDbFrame::PxDbFrame()
    : rectangle_{PxGePoint3d(0, 1, 0), PxGePoint3d(1, 1, 0), PxGePoint3d(1, 0, 0),
                 PxGePoint3d::kOrigin} {}

void PxDbFrame::position(PxDbFrameRectangle& rectangle) const {
    assertReadEnabled();
    rectangle = rectangle_;
}

Vstl::ErrorStatus PxDbFrame::setPosition(const PxDbFrameRectangle& rectangle) {
    if (!spansArea(rectangle))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    rectangle_ = rectangle;
    recordGraphicsModified();
    return Vstl::eOk;
}

std::uint32_t PxDbFrame::itemDataSize() const {
    assertReadEnabled();
    return static_cast<std::uint32_t>(data_.size());
}

// The pointer leads into the frame's own storage and holds until the bytes are next set or read
// from a file. It may be null when there are none, so itemDataSize must be consulted first.
const std::uint8_t* PxDbFrame::itemData() const {
    assertReadEnabled();
    return data_.data();
}

// Copies the bytes, so the caller keeps its buffer. Null with size 0 clears the data, while null
// with any other size is refused.
Vstl::ErrorStatus PxDbFrame::setItemData(const void* data, std::uint32_t size) {
    if (data == nullptr && size > 0)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    data_.assign(bytes, bytes + size);
    recordGraphicsModified();
    return Vstl::eOk;
}

std::vector<PxGePoint3d> PxDbFrame::corners() const {
    return {rectangle_.upperLeft, rectangle_.upperRight, rectangle_.lowerRight,
            rectangle_.lowerLeft};
}

bool PxDbFrame::worldDraw(PxGiWorldDraw* worldDraw) {
    PxGiWorldGeometry& geometry = worldDraw->geometry();
    if (vstlDrawOutline(geometry, corners()))
        return true;
    const PxGeVector3d across = rectangle_.lowerRight - rectangle_.lowerLeft;
    const PxGeVector3d up = rectangle_.upperLeft - rectangle_.lowerLeft;
    const CString text = caption();
    const int count = PxGiTextStyle::characterCount(text.GetString(), -1, true);
    // The caption runs along the lower edge, which spansArea does not look at, so this pair of
    // edges is tested before being normalized below.
    if (count == 0 || !vstlSpansArea(across, up))
        return true;
    // Measured at height 1, so that multiplying by a height gives the advance at that height.
    const double advance = PxGiTextStyle(nullptr, 1.0).characterAdvance();
    // Takes the smaller of the two limits. In a 10 by 5 frame the height limit is 1; 20 characters
    // with an advance of 0.6 have a width limit of 9 / 12 = 0.75, so the text is 0.75 high and 9
    // wide.
    const double height =
        std::min(up.length() * kCaptionHeight, across.length() * kCaptionWidth / (count * advance));
    const double width = count * advance * height;
    const PxGePoint3d middle = rectangle_.lowerLeft + across / 2.0 + up / 2.0;
    // Text is placed by its lower left end, so half its size is taken off the middle: in that 10
    // by 5 frame it starts 0.5 from the left and 2.125 from the bottom.
    const PxGePoint3d start =
        middle - across.normal() * (width / 2.0) - up.normal() * (height / 2.0);
    geometry.text(start, across.crossProduct(up).normal(), across.normal(), text.GetString(), -1,
                  true, PxGiTextStyle("monospace", height));
    return true;
}

Vstl::ErrorStatus PxDbFrame::getGeomExtents(PxDbExtents& extents) const {
    extents = vstlCornersExtents(corners());
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbFrame::transformBy(const PxGeMatrix3d& transform) {
    PxDbFrameRectangle moved = rectangle_;
    for (PxGePoint3d* corner :
         {&moved.upperLeft, &moved.upperRight, &moved.lowerRight, &moved.lowerLeft})
        corner->transformBy(transform);
    // Uneven scaling is accepted as long as the result keeps an area, for the corners can hold any
    // such shape.
    if (!spansArea(moved))
        return Vstl::eCannotScaleNonUniformly;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    rectangle_ = moved;
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbFrame::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                           PxIntArray&) const {
    return getStretchPoints(gripPoints);
}

Vstl::ErrorStatus PxDbFrame::moveGripPointsAt(const PxIntArray& indices,
                                              const PxGeVector3d& offset) {
    return moveStretchPointsAt(indices, offset);
}

Vstl::ErrorStatus PxDbFrame::getStretchPoints(PxGePoint3dArray& stretchPoints) const {
    for (const PxGePoint3d& corner : corners())
        stretchPoints.append(corner);
    return Vstl::eOk;
}

// Each corner moves on its own, so the result need not stay rectangular.
Vstl::ErrorStatus PxDbFrame::moveStretchPointsAt(const PxIntArray& indices,
                                                 const PxGeVector3d& offset) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    PxDbFrameRectangle moved = rectangle_;
    if (Vstl::ErrorStatus es = vstlMovePointsAt(
            {&moved.upperLeft, &moved.upperRight, &moved.lowerRight, &moved.lowerLeft}, indices,
            offset);
        es != Vstl::eOk)
        return es;
    // Dragging the upper left corner onto the lower left one, for example, leaves no left edge;
    // rectangle_ is still untouched at this point.
    if (!spansArea(moved))
        return Vstl::eInvalidInput;
    rectangle_ = moved;
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbFrame::getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t, const PxGePoint3d&,
                                            const PxGePoint3d&, const PxGeMatrix3d&,
                                            PxGePoint3dArray& snapPoints, PxIntArray&) const {
    vstlCornerSnaps(corners(), mode, snapPoints);
    return Vstl::eOk;
}

VSTL_DEFINE_EDGE_INTERSECTIONS(PxDbFrame)

void PxDbFrame::list() const {
    PxDbEntity::list();
    for (const PxGePoint3d& corner : corners())
        pxutPrintf("\n  corner  %s", vstlListPoint(corner).c_str());
    pxutPrintf("\n  Item data: %u bytes", static_cast<unsigned>(data_.size()));
}

Vstl::ErrorStatus PxDbFrame::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbEntity::dwgOutFields(filer);
    for (const PxGePoint3d& corner : corners())
        filer->writePoint3d(corner);
    vstlDwgOutBytes(filer, data_.data(), static_cast<std::uint32_t>(data_.size()));
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbFrame::dwgInFields(PxDbDwgFiler* filer) {
    PxDbEntity::dwgInFields(filer);
    // The points carry no labels in the stream, so this order has to equal that of corners(),
    // which dwgOutFields writes.
    for (PxGePoint3d* corner : {&rectangle_.upperLeft, &rectangle_.upperRight,
                                &rectangle_.lowerRight, &rectangle_.lowerLeft})
        filer->readPoint3d(corner);
    return vstlDwgInBytes(filer, data_);
}

Vstl::ErrorStatus PxDbFrame::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbEntity::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbFrame");
    // Codes 10 to 13 follow corners(), so 12 is the lower right corner.
    int code = 10;
    for (const PxGePoint3d& corner : corners())
        filer->writePoint3d(code++, corner);
    vstlDxfOutBytes(filer, data_.data(), static_cast<std::uint32_t>(data_.size()));
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbFrame::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbEntity::dxfInFields(filer); es != Vstl::eOk)
        return es;
    // Emptied first, since a file without byte items would otherwise leave the old data in place.
    data_.clear();
    PxGePoint3d* corners[4] = {&rectangle_.upperLeft, &rectangle_.upperRight,
                               &rectangle_.lowerRight, &rectangle_.lowerLeft};
    return vstlDxfReadSubclass(filer, "PxDbFrame", [&](const PxResBuf& item) {
        // Subtracting 10 from the code gives the index into the array above: 11 picks the upper
        // right corner.
        if (item.restype >= 10 && item.restype <= 13)
            return vstlDxfIn(item, *corners[item.restype - 10]);
        return vstlDxfInBytes(item, data_);
    });
}
