/*
 * Measures text and finds the character under a picked point, using the fixed cell width, size and
 * slant of a text style. Both work in the text's own plane, with the start of the baseline as
 * origin. Picking builds axes from the normal and direction, expresses the point in them, and
 * divides the distance along the baseline by the cell width.
 */
#include "PxGiContext.h"

#include "PxGiTextStyle.h"

#include <algorithm>
#include <cmath>

Vstl::ErrorStatus PxGiContext::textExtentsBox(const PxGiTextStyle& textStyle, const char* text,
                                              int length, bool raw, PxGePoint3d& minPoint,
                                              PxGePoint3d& maxPoint) const {
    if (text == nullptr)
        return Vstl::eInvalidInput;
    PxGePoint2d low;
    PxGePoint2d high;
    textStyle.extentsBox(text, length, raw, low, high);
    // The style measures in two dimensions, so the box is flat at z = 0 in the text's own
    // coordinates, not at its drawn position.
    minPoint.set(low.x, low.y, 0.0);
    maxPoint.set(high.x, high.y, 0.0);
    return Vstl::eOk;
}

int PxGiContext::textCharacterAt(const PxGiTextStyle& textStyle, const char* text, int length,
                                 bool raw, const PxGePoint3d& position, const PxGeVector3d& normal,
                                 const PxGeVector3d& direction, const PxGePoint3d& pickPoint,
                                 double tolerance, int firstChar, int lastChar,
                                 bool projectAlongNormal, PxGePoint3d* cellCorner,
                                 PxGeVector3d* cellAdvance, PxGeVector3d* cellHeight) const {
    const PxGeVector3d zAxis = normal.isZeroLength() ? PxGeVector3d::kZAxis : normal.normal();
    // The direction is flattened into the text plane to keep the axes perpendicular. If it runs
    // along the normal nothing is left, and an arbitrary perpendicular takes its place.
    PxGeVector3d xAxis = direction.orthoProject(zAxis);
    xAxis = xAxis.isZeroLength() ? zAxis.perpVector() : xAxis.normal();
    const PxGeVector3d yAxis = zAxis.crossProduct(xAxis);
    const PxGeVector3d offset = pickPoint - position;
    // With projectAlongNormal the distance from the plane is ignored.
    if (!projectAlongNormal && std::fabs(offset.dotProduct(zAxis)) > tolerance)
        return -1;
    const double advance = textStyle.characterAdvance();
    const double height = textStyle.textSize();
    const double slope = std::tan(textStyle.obliquingAngle());
    const double t = offset.dotProduct(yAxis);
    // Undo the slant so that every cell is an upright box.
    const double s = offset.dotProduct(xAxis) - t * slope;
    const int count = PxGiTextStyle::characterCount(text, length, raw);
    // The range is inclusive, and a negative or too large lastChar means the last character.
    const int last = lastChar < 0 || lastChar >= count ? count - 1 : lastChar;
    // This also keeps the division by advance below from meeting zero, and stops texts with no
    // characters, null included.
    if (advance <= 0.0 || count == 0 || t < -tolerance || t > height + tolerance)
        return -1;
    if (s < -tolerance || s > count * advance + tolerance)
        return -1;
    // The cell holding the point; the tolerance widens only the ends of the text.
    const int index = std::clamp(static_cast<int>(std::floor(s / advance)), 0, count - 1);
    if (index < std::max(firstChar, 0) || index > last)
        return -1;
    const double start = index * advance;
    // The outputs are written only on a hit. The corner lies on the baseline, where the slant
    // shifts nothing.
    if (cellCorner != nullptr)
        *cellCorner = position + xAxis * start;
    if (cellAdvance != nullptr)
        *cellAdvance = xAxis * advance;
    if (cellHeight != nullptr)
        *cellHeight = xAxis * (height * slope) + yAxis * height;
    return index;
}
