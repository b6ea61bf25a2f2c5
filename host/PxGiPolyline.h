// The description of a polyline handed to the geometry: its vertices, an optional normal and
// the selection marker of its first segment.
#pragma once

#include "PxGePoint3d.h"
#include "PxGeVector3d.h"

#include <cstdint>

class PxGiPolyline {
public:
    PxGiPolyline() = default;
    // The vertices are not copied: they must outlive the description.
    PxGiPolyline(std::uint32_t numPoints, const PxGePoint3d* vertexList,
                 const PxGeVector3d* normal = nullptr, std::intptr_t baseSubEntMarker = -1)
        : numPoints_(numPoints), vertexList_(vertexList), normal_(normal),
          baseSubEntMarker_(baseSubEntMarker) {}

    std::uint32_t points() const { return numPoints_; }
    const PxGePoint3d* vertexList() const { return vertexList_; }
    // Null when the polyline has no normal.
    const PxGeVector3d* normal() const { return normal_; }
    // -1 for no marker; otherwise segment i has the marker baseSubEntMarker + i.
    std::intptr_t baseSubEntMarker() const { return baseSubEntMarker_; }

    void setVertexList(std::uint32_t numPoints, const PxGePoint3d* vertexList) {
        numPoints_ = numPoints;
        vertexList_ = vertexList;
    }
    void setNormal(const PxGeVector3d* normal) { normal_ = normal; }
    void setBaseSubEntMarker(std::intptr_t marker) { baseSubEntMarker_ = marker; }

private:
    std::uint32_t numPoints_ = 0;
    const PxGePoint3d* vertexList_ = nullptr;
    const PxGeVector3d* normal_ = nullptr;
    std::intptr_t baseSubEntMarker_ = -1;
};
