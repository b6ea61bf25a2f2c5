// The geometry of a multiline: the axes and mitres at its vertices and the lines of its
// elements and caps, from the vertices and the element offsets.
#pragma once

#include "PxGePoint3d.h"
#include "PxGeVector3d.h"

#include <vector>

struct VstlMlineInput {
    std::vector<PxGePoint3d> vertices;
    PxGeVector3d normal = PxGeVector3d::kZAxis;
    bool closed = false;
    // The elements' offsets from the vertices, justified and scaled, in the style's order.
    std::vector<double> offsets;
    // The cap angles from the multiline's direction at its start and end.
    double startAngle = 1.5707963267948966;
    double endAngle = 1.5707963267948966;
};

struct VstlMlineLine {
    PxGePoint3d start;
    PxGePoint3d end;
    // The element the line belongs to; -1 for a cap.
    int element = -1;
};

class VstlMlineShape {
public:
    explicit VstlMlineShape(VstlMlineInput input);

    PxGeVector3d axisAt(std::size_t vertex) const;
    PxGeVector3d miterAt(std::size_t vertex) const;
    // The signed distance along the mitre from the vertex to the element's point.
    double parameterAt(std::size_t vertex, std::size_t element) const;
    PxGePoint3d elementPointAt(std::size_t vertex, std::size_t element) const;
    // Every element's segments in element order, then the caps of an open multiline.
    std::vector<VstlMlineLine> lines(bool startCap, bool endCap) const;
    // The quadrilaterals between the outermost elements, one per segment.
    std::vector<std::vector<PxGePoint3d>> fillAreas() const;

private:
    std::size_t segmentCount() const;
    // The unit vector in the plane to the left of the direction.
    PxGeVector3d leftOf(const PxGeVector3d& direction) const;
    std::size_t outermost(bool largest) const;

    VstlMlineInput input_;
    std::vector<PxGeVector3d> axes_;
    std::vector<PxGeVector3d> miters_;
    // Per vertex, the factor from an offset to the distance along the mitre.
    std::vector<double> miterScales_;
};
