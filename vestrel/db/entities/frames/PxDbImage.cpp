/*
 * Places a grid of pixels on a parallelogram given by an origin and two side vectors, which need
 * not be perpendicular. Outline, extents, snaps and grips come from the four points of corners(),
 * and the grip code depends on their numbering. Edits of the sides are worked out first and stored
 * only when they still span an area. Pixels are kept row after row and filed as raw bytes, and
 * both readers refuse bytes that do not fit the width and height read with them.
 */
#include "PxDbImage.h"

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

#include <cstring>

PXRX_DXF_DEFINE_MEMBERS(PxDbImage, PxDbEntity, PxDb::kDwgCurrent, 0, 0, "IMAGE", nullptr)

namespace {

constexpr std::uint32_t kPixelSize = sizeof(PxGiPixelBGRA32);
// The largest image kept: 64 million pixels.
constexpr std::uint64_t kMaxPixels = 1u << 26;

} // namespace

Vstl::ErrorStatus PxDbImage::setOrientation(const PxGePoint3d& origin, const PxGeVector3d& u,
                                            const PxGeVector3d& v) {
    // Sides without area are refused because moveGripPointsAt divides by the square of that area.
    if (!vstlSpansArea(u, v))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    origin_ = origin;
    u_ = u;
    v_ = v;
    recordGraphicsModified();
    return Vstl::eOk;
}

void PxDbImage::getOrientation(PxGePoint3d& origin, PxGeVector3d& u, PxGeVector3d& v) const {
    assertReadEnabled();
    origin = origin_;
    u = u_;
    v = v_;
}

Vstl::ErrorStatus PxDbImage::setImage(std::uint32_t width, std::uint32_t height,
                                      const PxGiPixelBGRA32* pixels) {
    // The product is taken in 64 bits: 65536 x 65536 would wrap to 0 in 32 bits and pass. The
    // limit itself is allowed, so 8192 x 8192 is accepted.
    if (width == 0 || height == 0 || pixels == nullptr ||
        static_cast<std::uint64_t>(width) * height > kMaxPixels)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    width_ = width;
    height_ = height;
    // The pixels are copied, so the caller's buffer is not needed afterwards.
    pixels_.assign(pixels, pixels + static_cast<std::size_t>(width) * height);
    recordGraphicsModified();
    return Vstl::eOk;
}

std::uint32_t PxDbImage::imageWidth() const {
    assertReadEnabled();
    return width_;
}

std::uint32_t PxDbImage::imageHeight() const {
    assertReadEnabled();
    return height_;
}

Vstl::ErrorStatus PxDbImage::getPixel(std::uint32_t x, std::uint32_t y,
                                      PxGiPixelBGRA32& pixel) const {
    if (x >= width_ || y >= height_)
        return Vstl::eInvalidIndex;
    // Rows lie one after another: in an image 4 wide, x 1 and y 2 give index 9.
    pixel = pixels_[static_cast<std::size_t>(y) * width_ + x];
    return Vstl::eOk;
}

// Goes round from the origin, along u first. Grips 0 and 3 lie on the side at the origin, 1 and 2
// on the side at the end of u.
std::vector<PxGePoint3d> PxDbImage::corners() const {
    return {origin_, origin_ + u_, origin_ + u_ + v_, origin_ + v_};
}

void PxDbImage::getVertices(PxGePoint3dArray& vertices) const {
    for (const PxGePoint3d& corner : corners())
        vertices.append(corner);
}

bool PxDbImage::worldDraw(PxGiWorldDraw* worldDraw) {
    PxGiWorldGeometry& geometry = worldDraw->geometry();
    if (isShown_ && !pixels_.empty()) {
        const PxGiImageBGRA32 image(width_, height_, pixels_.data());
        // A true answer from the geometry ends the drawing before the frame is reached.
        if (geometry.image(image, origin_, u_, v_,
                           isTransparent_ ? kPxGiTransparency8Bit : kPxGiTransparencyOff))
            return true;
    }
    // An image that is not shown keeps its frame so that it can still be found and picked.
    if (isFramed_ || !isShown_ || pixels_.empty())
        vstlDrawOutline(geometry, corners());
    return true;
}

Vstl::ErrorStatus PxDbImage::getGeomExtents(PxDbExtents& extents) const {
    extents = vstlCornersExtents(corners());
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbImage::transformBy(const PxGeMatrix3d& transform) {
    PxGeVector3d u = u_;
    PxGeVector3d v = v_;
    // A translation does not affect vectors; it reaches the image through the origin below.
    u.transformBy(transform);
    v.transformBy(transform);
    if (!vstlSpansArea(u, v))
        return Vstl::eCannotScaleNonUniformly;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    origin_.transformBy(transform);
    u_ = u;
    v_ = v;
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbImage::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                           PxIntArray&) const {
    getVertices(gripPoints);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbImage::moveGripPointsAt(const PxIntArray& indices,
                                              const PxGeVector3d& offset) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // Every index is checked before it is used to address moved[] and before a field changes, so
    // one bad index rejects the whole edit.
    for (int i = 0; i < indices.length(); ++i) {
        if (indices[i] < 0 || indices[i] > 3)
            return Vstl::eInvalidIndex;
    }
    // The offset split along the sides, as fractions of them.
    const PxGeVector3d normal = u_.crossProduct(v_);
    // This is the squared length of the normal, hence the square of the area between the sides.
    const double area = normal.dotProduct(normal);
    // Solves offset = alongU * u + alongV * v; any part of the offset along the normal drops out.
    // With u (4,0,0), v (0,2,0) and offset (1,1,0), the normal is (0,0,8) and area 64, so alongU
    // is 2 * 8 / 64 = 0.25 and alongV is 4 * 8 / 64 = 0.5.
    const double alongU = offset.crossProduct(v_).dotProduct(normal) / area;
    const double alongV = u_.crossProduct(offset).dotProduct(normal) / area;
    // Flags make a repeated index count once.
    bool moved[4] = {false, false, false, false};
    for (int i = 0; i < indices.length(); ++i)
        moved[indices[i]] = true;
    // Each side moves when one of its corners does, along the other side's direction.
    const double left = moved[0] || moved[3] ? alongU : 0.0;
    const double right = moved[1] || moved[2] ? alongU : 0.0;
    const double bottom = moved[0] || moved[1] ? alongV : 0.0;
    const double top = moved[2] || moved[3] ? alongV : 0.0;
    // Only the left and bottom sides shift the origin. In the example above, grip 0 moves it by
    // (1,1,0) and the sides shrink to 3 and 1, which leaves the opposite corner at (4,2,0).
    const PxGePoint3d origin = origin_ + u_ * left + v_ * bottom;
    // When both ends of a side move, the shifts cancel: with all four grips the factors stay 1 and
    // the image only moves.
    const PxGeVector3d u = u_ * (1.0 + right - left);
    const PxGeVector3d v = v_ * (1.0 + top - bottom);
    // Dragging the right side back by the whole of u, for example, makes its factor 0 and is
    // refused with the fields unchanged.
    if (!vstlSpansArea(u, v))
        return Vstl::eInvalidInput;
    origin_ = origin;
    u_ = u;
    v_ = v;
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbImage::getStretchPoints(PxGePoint3dArray& stretchPoints) const {
    getVertices(stretchPoints);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbImage::moveStretchPointsAt(const PxIntArray& indices,
                                                 const PxGeVector3d& offset) {
    return moveGripPointsAt(indices, offset);
}

Vstl::ErrorStatus PxDbImage::getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t, const PxGePoint3d&,
                                            const PxGePoint3d&, const PxGeMatrix3d&,
                                            PxGePoint3dArray& snapPoints, PxIntArray&) const {
    // Insertion snaps to the origin corner alone; the other modes work on all the corners.
    if (mode == PxDb::kOsModeIns)
        snapPoints.append(origin_);
    else
        vstlCornerSnaps(corners(), mode, snapPoints);
    return Vstl::eOk;
}

VSTL_DEFINE_EDGE_INTERSECTIONS(PxDbImage)

void PxDbImage::list() const {
    PxDbEntity::list();
    pxutPrintf("\n  Origin  %s", vstlListPoint(origin_).c_str());
    pxutPrintf("\n  Width %s  Height %s", vstlListDistance(u_.length()).c_str(),
               vstlListDistance(v_.length()).c_str());
    pxutPrintf("\n  Image size %u x %u pixels", width_, height_);
}

Vstl::ErrorStatus PxDbImage::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbEntity::dwgOutFields(filer);
    PXDB_IMAGE_FIELDS(VSTL_ENTITY_DWG_OUT)
    filer->writePoint3d(origin_);
    filer->writeVector3d(u_);
    filer->writeVector3d(v_);
    filer->writeUInt32(width_);
    filer->writeUInt32(height_);
    // The pixel limit keeps this product within 32 bits: 2^26 pixels of four bytes make 2^28
    // bytes.
    vstlDwgOutBytes(filer, pixels_.data(), static_cast<std::uint32_t>(pixels_.size()) * kPixelSize);
    return filer->filerStatus();
}

namespace {

// Converts filed bytes to pixels, provided their number is exactly what width and height call for.
// A 0 x 0 image with no bytes passes, so an entity without pixels can be read back.
bool toPixels(const std::vector<std::uint8_t>& bytes, std::uint32_t width, std::uint32_t height,
              std::vector<PxGiPixelBGRA32>& pixels) {
    const std::uint64_t count = static_cast<std::uint64_t>(width) * height;
    // Tested before the resize, so a size that is too large or does not match the bytes allocates
    // nothing and leaves pixels alone.
    if (count > kMaxPixels || bytes.size() != count * kPixelSize)
        return false;
    pixels.resize(static_cast<std::size_t>(count));
    // An empty vector may hand out null, which memcpy does not accept even for a length of 0.
    if (!bytes.empty())
        std::memcpy(pixels.data(), bytes.data(), bytes.size());
    return true;
}

} // namespace

Vstl::ErrorStatus PxDbImage::dwgInFields(PxDbDwgFiler* filer) {
    PxDbEntity::dwgInFields(filer);
    PXDB_IMAGE_FIELDS(VSTL_ENTITY_DWG_IN)
    filer->readPoint3d(&origin_);
    filer->readVector3d(&u_);
    filer->readVector3d(&v_);
    filer->readUInt32(&width_);
    filer->readUInt32(&height_);
    std::vector<std::uint8_t> bytes;
    if (vstlDwgInBytes(filer, bytes) != Vstl::eOk)
        return filer->filerStatus();
    // A mismatch is put into the filer's status, so whoever reads that status later sees the
    // failure too.
    if (!toPixels(bytes, width_, height_, pixels_))
        filer->setFilerStatus(Vstl::eInvalidInput);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbImage::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbEntity::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbImage");
    PXDB_IMAGE_FIELDS(VSTL_ENTITY_DXF_OUT)
    filer->writePoint3d(10, origin_);
    filer->writeVector3d(11, u_);
    filer->writeVector3d(12, v_);
    // The codes hold signed values; setImage limits each side to 2^26, which fits.
    filer->writeInt32(90, static_cast<std::int32_t>(width_));
    filer->writeInt32(91, static_cast<std::int32_t>(height_));
    vstlDxfOutBytes(filer, pixels_.data(), static_cast<std::uint32_t>(pixels_.size()) * kPixelSize);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbImage::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbEntity::dxfInFields(filer); es != Vstl::eOk)
        return es;
    // Size and bytes are gathered in locals, since they can be checked against each other only
    // when all items have been read. Sizes that are absent stay 0 and then match only an absence
    // of bytes.
    std::vector<std::uint8_t> bytes;
    std::int32_t width = 0;
    std::int32_t height = 0;
    const Vstl::ErrorStatus es = vstlDxfReadSubclass(filer, "PxDbImage", [&](const PxResBuf& item) {
        PXDB_IMAGE_FIELDS(VSTL_ENTITY_DXF_IN)
        switch (item.restype) {
        case 10:
            return vstlDxfIn(item, origin_);
        case 11:
            return vstlDxfIn(item, u_);
        case 12:
            return vstlDxfIn(item, v_);
        case 90:
            return vstlDxfIn(item, width);
        case 91:
            return vstlDxfIn(item, height);
        default:
            return vstlDxfInBytes(item, bytes);
        }
    });
    if (es != Vstl::eOk)
        return es;
    // Negative sizes are caught before the cast, which would turn -1 into 4294967295.
    if (width < 0 || height < 0 ||
        !toPixels(bytes, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height),
                  pixels_))
        return Vstl::eInvalidInput;
    // Stored only after toPixels has filled pixels_, so that the size and the pixel count change
    // together.
    width_ = static_cast<std::uint32_t>(width);
    height_ = static_cast<std::uint32_t>(height);
    return Vstl::eOk;
}
