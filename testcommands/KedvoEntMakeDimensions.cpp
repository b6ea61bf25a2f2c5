/*
 * Builds dimensions from picked lines, circles and arcs or from points the user gives. The small
 * prompt helpers pick an entity, open it for read, copy its geometry out in UCS coordinates and
 * close it again, so the make functions work on plain points. Those functions chain their
 * questions with ||, so the first unanswered one ends the test, and the dimension is allocated
 * only after the last answer, leaving nothing to free on a cancel. Except for the ordinate one,
 * the dimensions go through finishDimension, which sets rotation and text position before handing
 * them to finish.
 */
#include "PxDbArc.h"
#include "PxDbCircle.h"
#include "PxDbDimension.h"
#include "PxDbLine.h"
#include "PxDbMain.h"
#include "afxwin.h"
#include "testcommands/KedvoEntMakeTests.h"
#include "testcommands/KedvoEntMakeTools.h"
#include "util/KedvoTools.h"
#include "util/KedvoUiPrAngle.h"
#include "util/KedvoUiPrEntity.h"
#include "util/KedvoUiPrKeyWord.h"
#include "util/KedvoUiPrPoint.h"

#include <initializer_list>

namespace KedvoEntMake {

namespace {

// 90 degrees in radians, the rotation of a vertical dimension.
constexpr double kHalfPi = 1.5707963267948966;

// Offers only the given classes for picking. Returns false and leaves id untouched when the prompt
// ends without a pick.
bool pickEntity(const char* message, std::initializer_list<PxRxClass*> classes, PxDbObjectId& id) {
    KedvoUiPrEntity prompt(message, nullptr);
    for (PxRxClass* aClass : classes)
        prompt.addAllowedClass(aClass);
    if (prompt.execute() != KedvoUiPrBase::kOk)
        return false;
    id = prompt.objectId();
    return true;
}

// The line's start and end points in the UCS.
bool lineEnds(PxDbObjectId id, PxGePoint3d& start, PxGePoint3d& end) {
    PxDbLine* line = nullptr;
    Vstl::ErrorStatus status = pxdbOpenObject(line, id, PxDb::kForRead);
    if (status != Vstl::eOk) {
        KedvoTools::alertErrorStatus(status);
        return false;
    }
    // The world point is the second argument and the converted one the first. Both ends are copied
    // before close, after which the pointer must not be used.
    KedvoTools::wcsToUcsPoint(start, line->startPoint());
    KedvoTools::wcsToUcsPoint(end, line->endPoint());
    line->close();
    return true;
}

bool pickLineEnds(const char* message, PxGePoint3d& start, PxGePoint3d& end) {
    PxDbObjectId id;
    return pickEntity(message, {PxDbLine::desc()}, id) && lineEnds(id, start, end);
}

// The centre (in the UCS) and radius of a picked circle or arc.
bool pickCircleOrArc(PxGePoint3d& center, double& radius) {
    PxDbObjectId id;
    if (!pickEntity("Select a CIRCLE or ARC", {PxDbCircle::desc(), PxDbArc::desc()}, id))
        return false;
    PxDbEntity* entity = nullptr;
    Vstl::ErrorStatus status = pxdbOpenObject(entity, id, PxDb::kForRead);
    if (status != Vstl::eOk) {
        KedvoTools::alertErrorStatus(status);
        return false;
    }
    // The prompt admits only these two classes, so the casts tell which one was picked.
    if (auto* circle = PxDbCircle::cast(entity)) {
        KedvoTools::wcsToUcsPoint(center, circle->center());
        radius = circle->radius();
    } else if (auto* arc = PxDbArc::cast(entity)) {
        KedvoTools::wcsToUcsPoint(center, arc->center());
        radius = arc->radius();
    }
    entity->close();
    return true;
}

// Two points given, or RETURN and a line whose ends they are.
bool askExtensionLineOrigins(PxGePoint3d& first, PxGePoint3d& second) {
    KedvoUiPrPoint prompt("First extension line origin or RETURN to select");
    prompt.setAllowNone(true);
    KedvoUiPrBase::PromptResult result = prompt.execute();
    // RETURN must be tested before the general check below, which would otherwise treat it as a
    // cancel.
    if (result == KedvoUiPrBase::kNone)
        return pickLineEnds("Select a LINE", first, second);
    if (result != KedvoUiPrBase::kOk)
        return false;
    first = prompt.value();
    return askPointFrom("Second extension line origin", first, second);
}

// Serves as the base point when the text point is asked: origins (0,0,0) and (4,2,0) give (2,1,0).
PxGePoint3d midpoint(const PxGePoint3d& a, const PxGePoint3d& b) {
    return PxGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
}

// Horizontal rotation, the text where the user put it, then into the drawing.
void finishDimension(PxDbDimension* dimension, const PxGePoint3d& textPoint) {
    dimension->setHorizontalRotation(horizontalRotation());
    dimension->setTextPosition(textPoint);
    // Setting the point alone is not enough; this makes the dimension use it instead of its
    // default text position.
    dimension->useSetTextPosition();
    finish(dimension);
}

// Gives the angle in radians. Horizontal, the default, yields 0 and Vertical kHalfPi; only Rotated
// goes on to ask for an angle.
bool askRotation(double& rotation) {
    KedvoUiPrKeyWordDef type("Type [Rotated/Vertical]", "Horizontal Vertical Rotated",
                             "Horizontal");
    if (type.execute() != KedvoUiPrBase::kOk)
        return false;
    if (type.isKeyWordPicked("Horizontal")) {
        rotation = 0.0;
        return true;
    }
    if (type.isKeyWordPicked("Vertical")) {
        rotation = kHalfPi;
        return true;
    }
    KedvoUiPrAngle angle("Rotation angle");
    if (angle.execute() != KedvoUiPrBase::kOk)
        return false;
    rotation = angle.value();
    return true;
}

} // namespace

void make2LineAngularDimension() {
    printHeader("PxDb2LineAngularDimension");
    PxDbObjectId firstId, secondId;
    if (!pickEntity("Select first LINE", {PxDbLine::desc()}, firstId) ||
        !pickEntity("Select second LINE", {PxDbLine::desc()}, secondId))
        return;
    // A line forms no angle with itself, so equal ids are refused before any line is opened.
    if (firstId == secondId) {
        AfxMessageBox("The same line cannot be picked twice.", MB_OK | MB_ICONWARNING);
        return;
    }
    PxGePoint3d start1, end1, start2, end2, textPoint;
    if (!lineEnds(firstId, start1, end1) || !lineEnds(secondId, start2, end2) ||
        !askPoint("Text point", textPoint))
        return;
    // The text point is passed twice: here it also places the dimension arc, and finishDimension
    // puts the text there.
    finishDimension(new PxDb2LineAngularDimension(start1, end1, start2, end2, textPoint, nullptr,
                                                  PxDbObjectId::kNull),
                    textPoint);
}

void make3PointAngularDimension() {
    printHeader("PxDb3PointAngularDimension");
    PxDbObjectId id;
    if (!pickEntity("Select an ARC", {PxDbArc::desc()}, id))
        return;
    PxDbArc* arc = nullptr;
    Vstl::ErrorStatus status = pxdbOpenObject(arc, id, PxDb::kForRead);
    if (status != Vstl::eOk) {
        KedvoTools::alertErrorStatus(status);
        return;
    }
    PxGePoint3d center, start, end, worldStart, worldEnd;
    // Everything needed is read before the arc is closed, so it is not held open while the user is
    // asked for the text point.
    arc->getStartPoint(worldStart);
    arc->getEndPoint(worldEnd);
    KedvoTools::wcsToUcsPoint(center, arc->center());
    arc->close();
    KedvoTools::wcsToUcsPoint(start, worldStart);
    KedvoTools::wcsToUcsPoint(end, worldEnd);
    PxGePoint3d textPoint;
    if (!askPoint("Text point", textPoint))
        return;
    finishDimension(
        new PxDb3PointAngularDimension(center, start, end, textPoint, nullptr, PxDbObjectId::kNull),
        textPoint);
}

void makeAlignedDimension() {
    printHeader("PxDbAlignedDimension");
    PxGePoint3d first, second, textPoint;
    // The midpoint is computed only once both origins are known, since || evaluates its right side
    // last.
    if (!askExtensionLineOrigins(first, second) ||
        !askPointFrom("Text point", midpoint(first, second), textPoint))
        return;
    finishDimension(new PxDbAlignedDimension(first, second, textPoint), textPoint);
}

void makeDiametricDimension() {
    printHeader("PxDbDiametricDimension");
    PxGePoint3d center, textPoint;
    double radius = 0;
    if (!pickCircleOrArc(center, radius) ||
        !askPointFrom("Text point and dimension angle", center, textPoint))
        return;
    // The unit vector from the centre towards the text sets the angle of the diameter. With centre
    // (0,0), radius 5 and text at (0,20) it is (0,1), and the chord points become (0,5) and
    // (0,-5).
    PxGeVector3d direction = textPoint - center;
    direction.normalize();
    finishDimension(
        new PxDbDiametricDimension(center + direction * radius, center - direction * radius, 0.0),
        textPoint);
}

void makeOrdinateDimension() {
    printHeader("PxDbOrdinateDimension");
    KedvoUiPrKeyWordDef type("Type [X datum/Y datum]", "X Y", "X");
    if (type.execute() != KedvoUiPrBase::kOk)
        return;
    PxGePoint3d feature, leaderEnd;
    if (!askPoint("Feature point", feature) || !askPoint("Leader end point", leaderEnd))
        return;
    // The flag is true for an X datum and false for Y. The leader end point takes the place of a
    // text point, so this goes straight to finish without finishDimension.
    finish(new PxDbOrdinateDimension(type.isKeyWordPicked("X"), feature, leaderEnd, nullptr,
                                     PxDbObjectId::kNull));
}

void makeRadialDimension() {
    printHeader("PxDbRadialDimension");
    PxGePoint3d center, textPoint;
    double radius = 0;
    if (!pickCircleOrArc(center, radius) ||
        !askPointFrom("Text point and dimension angle", center, textPoint))
        return;
    // Only the direction of the text point matters here, not its distance: centre (2,3), radius 4
    // and text at (12,3) give the chord point (6,3).
    PxGeVector3d direction = textPoint - center;
    direction.normalize();
    finishDimension(new PxDbRadialDimension(center, center + direction * radius, 0.0), textPoint);
}

void makeRotatedDimension() {
    printHeader("PxDbRotatedDimension");
    PxGePoint3d first, second, textPoint;
    double rotation = 0;
    // The rotation is settled before the text point is asked, so a cancel in either question ends
    // the test with nothing made.
    if (!askExtensionLineOrigins(first, second) || !askRotation(rotation) ||
        !askPointFrom("Text point", midpoint(first, second), textPoint))
        return;
    finishDimension(new PxDbRotatedDimension(rotation, first, second, textPoint), textPoint);
}

} // namespace KedvoEntMake
