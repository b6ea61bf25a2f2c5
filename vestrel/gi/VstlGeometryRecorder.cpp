/*
 * Turns shapes given in model coordinates into world-space primitives at the end of a display
 * list. Each shape goes through append(), which stamps it with a snapshot of the traits and the
 * innermost clip region, and the caller then fills in points multiplied by the top of the
 * transform stack. Traits, transforms and clips must therefore be set before a shape is recorded,
 * as later changes do not reach it. Arcs keep their curve and also get a chain of points along it,
 * spaced by the deviation.
 */
#include "gi/VstlGeometryRecorder.h"

#include "PxGe.h"
#include "PxGiClipBoundary.h"
#include "PxGiTextStyle.h"
#include "gi/VstlRecordingTraits.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxArcSegments = 1024;

// Segments for a sweep so that the chord height stays within the deviation.
int arcSegments(double radius, double sweep, double deviation) {
    int minimum = std::max(2, static_cast<int>(std::ceil(sweep / (PxGe::kPi / 8.0))));
    // A zero deviation would make step zero and then divide by it; one as large as the radius asks
    // for no more than the minimum.
    if (radius <= 0.0 || deviation <= 0.0 || deviation >= radius)
        return minimum;
    // A chord over the angle step sags radius * (1 - cos(step / 2)) from its circle, solved here
    // for step. Radius 10 and deviation 0.01 give a step of about 0.0894, so a full circle needs
    // 71 segments.
    const double step = 2.0 * std::acos(1.0 - deviation / radius);
    const int needed = static_cast<int>(std::ceil(sweep / step));
    return std::clamp(needed, minimum, kMaxArcSegments);
}

} // namespace

VstlGeometryRecorder::VstlGeometryRecorder(VstlDisplayList& list, const VstlRecordingTraits& traits,
                                           double deviation)
    : list_(&list), traits_(traits), deviation_(deviation), stack_(1) {}

PxGeMatrix3d VstlGeometryRecorder::worldToModel() const {
    if (modelToWorld().isSingular())
        return PxGeMatrix3d::kIdentity;
    return modelToWorld().inverse();
}

// Each entry holds the whole product, so a pop restores the previous transform without inverting
// anything. Pushing a translation by 5 in X onto a scaling by 2 takes (1, 0, 0) to (6, 0, 0) and
// then to (12, 0, 0).
void VstlGeometryRecorder::pushTransform(const PxGeMatrix3d& transform) {
    stack_.push_back(modelToWorld() * transform);
}

bool VstlGeometryRecorder::popTransform() {
    if (depth() <= floor_)
        return false;
    stack_.pop_back();
    return true;
}

VstlPrimitive& VstlGeometryRecorder::append(VstlPrimitiveKind kind, const PxGeVector3d* normal) {
    VstlPrimitive& primitive = list_->primitives.emplace_back();
    primitive.kind = kind;
    primitive.traits = traits_.snapshot();
    primitive.clip = clips_->current();
    if (primitive.traits.thickness != 0.0) {
        PxGeVector3d extrusion =
            normal != nullptr && !normal->isZeroLength() ? normal->normal() : PxGeVector3d::kZAxis;
        extrusion *= primitive.traits.thickness;
        // Transformed after the thickness is applied, so thickness 3 under a uniform scale of 2
        // extrudes by 6.
        primitive.extrusion = extrusion.transformBy(modelToWorld());
    }
    return primitive;
}

void VstlGeometryRecorder::polyline(std::uint32_t numPoints, const PxGePoint3d* points,
                                    const PxGeVector3d* normal, std::intptr_t baseMarker) {
    if (numPoints == 0 || points == nullptr)
        return;
    VstlPrimitive& primitive = append(VstlPrimitiveKind::kPolyline, normal);
    primitive.segmentMarkerBase = baseMarker;
    primitive.points.reserve(numPoints);
    for (std::uint32_t i = 0; i < numPoints; ++i)
        primitive.points.push_back(toWorld(points[i]));
}

VstlPrimitive& VstlGeometryRecorder::polygon(const std::vector<std::uint32_t>& contourSizes,
                                             const PxGePoint3d* points, bool outlined) {
    VstlPrimitive& primitive = append(VstlPrimitiveKind::kPolygon, nullptr);
    primitive.outlined = outlined;
    primitive.contourSizes = contourSizes;
    std::uint32_t total = 0;
    for (std::uint32_t size : contourSizes)
        total += size;
    primitive.points.reserve(total);
    for (std::uint32_t i = 0; i < total; ++i)
        primitive.points.push_back(toWorld(points[i]));
    return primitive;
}

void VstlGeometryRecorder::arc(const VstlArcCurve& modelArc, const PxGeVector3d& normal) {
    VstlPrimitive& primitive = append(VstlPrimitiveKind::kArc, &normal);
    VstlArcCurve& arc = primitive.arc;
    arc = modelArc;
    arc.center = toWorld(modelArc.center);
    arc.majorAxis.transformBy(modelToWorld());
    arc.minorAxis.transformBy(modelToWorld());
    tessellate(primitive);
}

void VstlGeometryRecorder::tessellate(VstlPrimitive& primitive) const {
    const VstlArcCurve& arc = primitive.arc;
    // The axes are already in world coordinates, so the deviation holds in world units and a
    // scaled-up arc gets more segments.
    const double radius = std::max(arc.majorAxis.length(), arc.minorAxis.length());
    const int segments = arcSegments(radius, arc.sweepAngle, deviation_);
    for (int i = 0; i <= segments; ++i)
        primitive.points.push_back(arc.pointAt(arc.startAngle + arc.sweepAngle * i / segments));
    if (arc.isClosedCurve())
        return;
    // The closing lines become points of the chain: a sector runs through the centre back to the
    // first point, other non-simple arcs go straight back.
    if (arc.arcType == kPxGiArcSector)
        primitive.points.push_back(arc.center);
    if (arc.arcType != kPxGiArcSimple)
        primitive.points.push_back(primitive.points.front());
}

void VstlGeometryRecorder::text(const PxGePoint3d& position, const PxGeVector3d& normal,
                                const PxGeVector3d& direction, const char* message, int length,
                                bool raw, const PxGiTextStyle& style) {
    const PxGeVector3d zAxis = normal.isZeroLength() ? PxGeVector3d::kZAxis : normal.normal();
    PxGeVector3d xAxis = direction.orthoProject(zAxis);
    xAxis = xAxis.isZeroLength() ? zAxis.perpVector() : xAxis.normal();
    PxGeVector3d yAxis = zAxis.crossProduct(xAxis);
    // Mirroring waits until yAxis is derived, since negating xAxis earlier would turn yAxis round
    // as well.
    if (style.isBackward())
        xAxis.negate();
    if (style.isUpsideDown())
        yAxis.negate();

    VstlPrimitive& primitive = append(VstlPrimitiveKind::kText, &zAxis);
    VstlTextData& text = primitive.text;
    text.text = PxGiTextStyle::displayText(message, length, raw);
    text.fontName = style.fileName();
    text.position = toWorld(position);
    // The axes carry the model scale, so the height below stays in model units.
    text.xAxis = xAxis.transformBy(modelToWorld());
    text.yAxis = yAxis.transformBy(modelToWorld());
    text.height = style.textSize();
    text.widthFactor = style.xScale();
    text.obliquingAngle = style.obliquingAngle();

    PxGePoint2d low;
    PxGePoint2d high;
    style.extentsBox(message, length, raw, low, high);
    for (const PxGePoint2d& corner :
         {low, PxGePoint2d(high.x, low.y), high, PxGePoint2d(low.x, high.y)})
        primitive.points.push_back(text.position + text.xAxis * corner.x + text.yAxis * corner.y);
}

void VstlGeometryRecorder::infiniteLine(VstlPrimitiveKind kind, const PxGePoint3d& first,
                                        const PxGePoint3d& second) {
    VstlPrimitive& primitive = append(kind, nullptr);
    primitive.points = {toWorld(first), toWorld(second)};
}

void VstlGeometryRecorder::image(const PxGePoint3d corners[4], VstlImageData&& image) {
    VstlPrimitive& primitive = append(VstlPrimitiveKind::kImage, nullptr);
    for (int i = 0; i < 4; ++i)
        primitive.points.push_back(toWorld(corners[i]));
    primitive.image = std::move(image);
}

void VstlGeometryRecorder::worldPolyline(std::vector<PxGePoint3d>&& worldPoints, bool closed) {
    if (worldPoints.empty())
        return;
    if (closed) {
        VstlPrimitive& primitive = append(VstlPrimitiveKind::kPolygon, nullptr);
        // The size has to be read before the points are moved out.
        primitive.contourSizes = {static_cast<std::uint32_t>(worldPoints.size())};
        primitive.points = std::move(worldPoints);
        return;
    }
    VstlPrimitive& primitive = append(VstlPrimitiveKind::kPolyline, nullptr);
    primitive.points = std::move(worldPoints);
}

void VstlGeometryRecorder::declareExtents(const PxGePoint3d& first, const PxGePoint3d& second) {
    PxGeBoundBlock3d box(first, second);
    box.transformBy(modelToWorld());
    list_->declaredExtents.extend(box);
}

bool VstlGeometryRecorder::pushClip(const PxGiClipBoundary& boundary) {
    if (boundary.points.size() < 3 || boundary.xToClipSpace.isSingular())
        return false;
    VstlClipRegion region;
    // Clip space to model, then model to world. With xToClipSpace a shift by -5 in X and no model
    // transform, clip corner (0, 0) lies at world (5, 0, 0).
    region.clipToWorld = modelToWorld() * boundary.xToClipSpace.inverse();
    if (region.clipToWorld.isSingular())
        return false;
    region.worldToClip = region.clipToWorld.inverse();
    region.polygon = boundary.points;
    for (const PxGePoint2d& corner : boundary.points)
        region.boundary.push_back(region.clipToWorld * PxGePoint3d(corner.x, corner.y, 0.0));
    region.parent = clips_->current();
    // Drawn before the region is pushed, so the outline is marked with the enclosing region and
    // not with its own.
    if (boundary.drawBoundary)
        worldPolyline(std::vector<PxGePoint3d>(region.boundary), true);
    list_->clipRegions.push_back(std::move(region));
    clips_->regions.push_back(static_cast<int>(list_->clipRegions.size() - 1));
    return true;
}

void VstlGeometryRecorder::popClip() {
    // Only the index goes; the region stays in the list because recorded primitives refer to it by
    // position.
    if (clips_->regions.size() > clips_->floor)
        clips_->regions.pop_back();
}
