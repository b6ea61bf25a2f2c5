// The core of the recording geometry: the model transform stack, and the primitives turned
// into world coordinates and appended to a display list with the current traits.
#pragma once

#include "PxGeMatrix3d.h"
#include "gi/VstlDisplayList.h"

#include <vector>

class PxGiTextStyle;
struct PxGiClipBoundary;
class VstlRecordingTraits;

// The clip regions pushed (indices into the list's regions), innermost last. Pops never go
// below the floor: a drawable cannot pop the boundaries it was drawn inside.
struct VstlClipStack {
    std::vector<int> regions;
    std::size_t floor = 0;

    int current() const { return regions.empty() ? -1 : regions.back(); }
};

class VstlGeometryRecorder {
public:
    VstlGeometryRecorder(VstlDisplayList& list, const VstlRecordingTraits& traits,
                         double deviation);

    VstlDisplayList& displayList() const { return *list_; }
    void setDisplayList(VstlDisplayList& list) {
        list_ = &list;
        *clips_ = VstlClipStack();
    }
    double deviation() const { return deviation_; }
    void setDeviation(double deviation) { deviation_ = deviation; }

    const PxGeMatrix3d& modelToWorld() const { return stack_.back(); }
    PxGeMatrix3d worldToModel() const;
    // The transform acts on model points before the current one.
    void pushTransform(const PxGeMatrix3d& transform);
    // Pushes a transform that replaces the current one instead of acting before it.
    void pushAbsolute(const PxGeMatrix3d& modelToWorld) { stack_.push_back(modelToWorld); }
    // False when only the base transform is left, or the floor is reached.
    bool popTransform();
    // Pops never go below this depth: a drawable cannot pop the transform it was placed by.
    std::size_t floor() const { return floor_; }
    void setFloor(std::size_t depth) { floor_ = depth; }
    void setModelToWorld(const PxGeMatrix3d& modelToWorld) { stack_.back() = modelToWorld; }
    
    std::size_t depth() const { return stack_.size() - 1; }

    // All points in model coordinates unless the name says world. normal null: model Z.
    void polyline(std::uint32_t numPoints, const PxGePoint3d* points, const PxGeVector3d* normal,
                  std::intptr_t baseMarker);
    // contourSizes[i] points each, taken in turn; later contours are holes of the first.
    VstlPrimitive& polygon(const std::vector<std::uint32_t>& contourSizes,
                           const PxGePoint3d* points, bool outlined);
    void arc(const VstlArcCurve& modelArc, const PxGeVector3d& normal);
    void text(const PxGePoint3d& position, const PxGeVector3d& normal,
              const PxGeVector3d& direction, const char* message, int length, bool raw,
              const PxGiTextStyle& style);
    void infiniteLine(VstlPrimitiveKind kind, const PxGePoint3d& first, const PxGePoint3d& second);
    void image(const PxGePoint3d corners[4], VstlImageData&& image);
    void worldPolyline(std::vector<PxGePoint3d>&& worldPoints, bool closed);
    void declareExtents(const PxGePoint3d& first, const PxGePoint3d& second);

    // Clip regions: everything recorded while one is pushed is marked with it. False (and
    // nothing pushed) for fewer than three points or a singular transform.
    bool pushClip(const PxGiClipBoundary& boundary);
    void popClip();
    // Recorders of one draw share their clip stack.
    void shareClipStack(VstlClipStack& stack) { clips_ = &stack; }

private:
    VstlPrimitive& append(VstlPrimitiveKind kind, const PxGeVector3d* normal);
    PxGePoint3d toWorld(const PxGePoint3d& point) const { return modelToWorld() * point; }
    void tessellate(VstlPrimitive& primitive) const;

    VstlDisplayList* list_;
    const VstlRecordingTraits& traits_;
    double deviation_;
    std::vector<PxGeMatrix3d> stack_;
    std::size_t floor_ = 0;
    VstlClipStack ownClips_;
    VstlClipStack* clips_ = &ownClips_;
};
