/*
 * Turns a multiline's vertices and element offsets into line segments, caps and fill areas. The
 * constructor does the vertex work once: first the axes, then a mitre direction and a scale factor
 * for each vertex, which need the neighbouring axes to be ready. The rest is computed on request
 * from these, with elementPointAt() giving the points from which lines() and fillAreas() are
 * built. Vertex and element indices must be in range.
 */
#include "db/entities/meshes/VstlMlineShape.h"

#include "db/entities/other/VstlEntityPoints.h"

#include <algorithm>
#include <cmath>
#include <utility>

VstlMlineShape::VstlMlineShape(VstlMlineInput input) : input_(std::move(input)) {
    const std::vector<PxGePoint3d>& v = input_.vertices;
    const std::size_t count = v.size();
    // Two vertices cannot enclose anything.
    input_.closed = input_.closed && count > 2;
    for (std::size_t i = 0; i < count; ++i) {
        const bool last = i + 1 == count;
        // A lone vertex has no segment to follow, so its axis comes from the normal alone.
        if (count == 1)
            axes_.push_back(vstlPlaneDirection(input_.normal, 0.0));
        else if (!last)
            axes_.push_back((v[i + 1] - v[i]).normal());
        else if (input_.closed)
            axes_.push_back((v[0] - v[i]).normal());
        else
            axes_.push_back(axes_.back());
    }
    for (std::size_t i = 0; i < count; ++i) {
        const PxGeVector3d left = leftOf(axes_[i]);
        const bool start = !input_.closed && i == 0;
        const bool end = !input_.closed && i + 1 == count && count > 1;
        PxGeVector3d miter = left;
        if (start) {
            miter = axes_[i] * std::cos(input_.startAngle) + left * std::sin(input_.startAngle);
        } else if (end) {
            // The cosine is negated because the angle at the end is measured from the direction
            // pointing back along the multiline.
            miter = axes_[i] * -std::cos(input_.endAngle) + left * std::sin(input_.endAngle);
        } else if (count > 1) {
            // Two unit vectors add up to their bisector. At a left turn from +X to +Y, with the
            // normal +Z, the lefts (0, 1) and (-1, 0) give (-1, 1); the scale is 1.414, so offset
            // 1 lands at (-1, 1) from the vertex, one unit from both segments. Where the path
            // doubles back the sum is zero and the plain left stays.
            const PxGeVector3d bisector = leftOf(axes_[(i + count - 1) % count]) + left;
            if (!bisector.isZeroLength())
                miter = bisector;
        }
        miter.normalize();
        const double along = miter.dotProduct(left);
        miters_.push_back(miter);
        // A mitre parallel to its axis would need an infinite factor; 0 puts every element on the
        // vertex instead.
        miterScales_.push_back(std::abs(along) < 1e-12 ? 0.0 : 1.0 / along);
    }
}

PxGeVector3d VstlMlineShape::leftOf(const PxGeVector3d& direction) const {
    return input_.normal.crossProduct(direction).normal();
}

PxGeVector3d VstlMlineShape::axisAt(std::size_t vertex) const {
    return axes_[vertex];
}

PxGeVector3d VstlMlineShape::miterAt(std::size_t vertex) const {
    return miters_[vertex];
}

double VstlMlineShape::parameterAt(std::size_t vertex, std::size_t element) const {
    return input_.offsets[element] * miterScales_[vertex];
}

PxGePoint3d VstlMlineShape::elementPointAt(std::size_t vertex, std::size_t element) const {
    return input_.vertices[vertex] + miters_[vertex] * parameterAt(vertex, element);
}

std::size_t VstlMlineShape::segmentCount() const {
    const std::size_t count = input_.vertices.size();
    if (count < 2)
        return 0;
    return input_.closed ? count : count - 1;
}

// Gives an index into the offsets and needs at least one of them; both callers return early when
// there are none.
std::size_t VstlMlineShape::outermost(bool largest) const {
    const auto& o = input_.offsets;
    const auto found =
        largest ? std::max_element(o.begin(), o.end()) : std::min_element(o.begin(), o.end());
    return static_cast<std::size_t>(found - o.begin());
}

std::vector<VstlMlineLine> VstlMlineShape::lines(bool startCap, bool endCap) const {
    std::vector<VstlMlineLine> result;
    const std::size_t count = input_.vertices.size();
    const std::size_t segments = segmentCount();
    for (std::size_t element = 0; element < input_.offsets.size(); ++element)
        for (std::size_t i = 0; i < segments; ++i)
            result.push_back({elementPointAt(i, element), elementPointAt((i + 1) % count, element),
                              static_cast<int>(element)});
    if (segments == 0 || input_.closed || input_.offsets.empty())
        return result;
    const std::size_t top = outermost(true);
    const std::size_t bottom = outermost(false);
    for (const auto& [wanted, vertex] :
         {std::pair{startCap, std::size_t(0)}, std::pair{endCap, count - 1}}) {
        const PxGePoint3d a = elementPointAt(vertex, top);
        const PxGePoint3d b = elementPointAt(vertex, bottom);
        // With one element, or with equal offsets, the cap has no length and is left out.
        if (wanted && !a.isEqualTo(b))
            result.push_back({a, b, -1});
    }
    return result;
}

std::vector<std::vector<PxGePoint3d>> VstlMlineShape::fillAreas() const {
    std::vector<std::vector<PxGePoint3d>> areas;
    if (input_.offsets.empty())
        return areas;
    const std::size_t count = input_.vertices.size();
    const std::size_t top = outermost(true);
    const std::size_t bottom = outermost(false);
    for (std::size_t i = 0; i < segmentCount(); ++i) {
        const std::size_t next = (i + 1) % count;
        areas.push_back({elementPointAt(i, top), elementPointAt(next, top),
                         elementPointAt(next, bottom), elementPointAt(i, bottom)});
    }
    return areas;
}
