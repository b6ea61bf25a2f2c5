// The commands that measure and the session's own: ID, DIST, AREA, OSNAP and SCRIPT.
#include "ed/commands/VstlEditorCommands.h"

#include "PxDbCurve.h"
#include "PxDbMain.h"
#include "PxEdInput.h"
#include "PxEdSelectionSet.h"
#include "PxResBuf.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "ed/VstlCommandLine.h"
#include "ed/VstlCommandProcessor.h"
#include "ed/VstlObjectSnap.h"
#include "ed/VstlSystemVariables.h"
#include "ed/commands/VstlCommandSupport.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Answers questions about points, distances and areas, sets the running object snaps, and feeds a
// script file to the command line. The handlers take no arguments: each asks for its own input and
// ends quietly when the first answer it needs does not come. The measuring ones open objects for
// read at most and print through the same list formatting helpers, while the snap command writes
// the host settings and the script command fills the command line's input queue. One table at the
// end ties the handlers to their names and flags, and the registration function hands it over.
void id() {
    if (std::optional<PxGePoint3d> point = vstlAskPoint("\nSpecify point: "))
        pxutPrintf("\nX = %s     Y = %s     Z = %s", vstlListDistance(point->x).c_str(),
                   vstlListDistance(point->y).c_str(), vstlListDistance(point->z).c_str());
}

void dist() {
    std::optional<PxGePoint3d> first = vstlAskPoint("\nSpecify first point: ");
    if (!first)
        return;
    std::optional<PxGePoint3d> second = vstlAskPoint("\nSpecify second point: ", &*first);
    if (!second)
        return;
    const PxGeVector3d delta = *second - *first;
    // The length in the XY plane is the base for the angle out of it: a delta of (3, 4, 5) gives 5
    // here, so the angle from the plane is atan2(5, 5), 45 degrees. With atan2 a vertical delta
    // needs no special case, as there is no division by zero.
    const double inPlane = std::hypot(delta.x, delta.y);
    pxutPrintf("\nDistance = %s,  Angle in XY Plane = %s,  Angle from XY Plane = %s",
               vstlListDistance(delta.length()).c_str(),
               vstlListAngle(std::atan2(delta.y, delta.x)).c_str(),
               vstlListAngle(std::atan2(delta.z, inPlane)).c_str());
    pxutPrintf("\nDelta X = %s,  Delta Y = %s,  Delta Z = %s", vstlListDistance(delta.x).c_str(),
               vstlListDistance(delta.y).c_str(), vstlListDistance(delta.z).c_str());
}

void reportArea(double area, double perimeter, const char* perimeterName) {
    pxutPrintf("\nArea = %s, %s = %s", vstlListNumber(area).c_str(), perimeterName,
               vstlListDistance(perimeter).c_str());
}

// The area a closed curve encloses and its length.
void objectArea() {
    PxName name = {0, 0};
    PxPoint pick = {0, 0, 0};
    if (pxedEntSel("\nSelect objects: ", name, pick) != PxEd::kNormal)
        return;
    PxDbObjectId id;
    PxDbCurve* curve = nullptr;
    // The typed open is also the type test, so an object that is not a curve ends here with
    // nothing left to close.
    if (pxdbGetObjectId(id, name) != Vstl::eOk ||
        pxdbOpenObject(curve, id, PxDb::kForRead) != Vstl::eOk) {
        pxutPrintf("\nThe object is not a curve; its area cannot be measured.");
        return;
    }
    double area = 0.0, end = 0.0, length = 0.0;
    // The order matters: the end parameter must be known before the distance to it, which is the
    // whole length, can be asked for. The first call that fails skips the rest.
    const bool measured = curve->getArea(area) == Vstl::eOk &&
                          curve->getEndParam(end) == Vstl::eOk &&
                          curve->getDistAtParam(end, length) == Vstl::eOk;
    // Read before close(), after which the pointer must not be used. The one close() serves both
    // the measured and the failed outcome.
    const bool closed = curve->isClosed();
    curve->close();
    if (!measured) {
        pxutPrintf("\nThe object's area cannot be measured.");
        return;
    }
    reportArea(area, length, closed ? "Perimeter" : "Length");
}

// The area of the polygon through the points, closed back to the first.
void pointArea(const PxGePoint3d& first) {
    // Starting with the first corner keeps back() valid for the first question. The loop ends at
    // the first question that brings no point, and the total covers the corners so far.
    std::vector<PxGePoint3d> corners{first};
    while (std::optional<PxGePoint3d> next =
               vstlAskPoint("\nSpecify next point or press ENTER for total: ", &corners.back()))
        corners.push_back(*next);
    double twiceArea = 0.0, perimeter = 0.0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const PxGePoint3d& a = corners[i];
        const PxGePoint3d& b = corners[(i + 1) % corners.size()];
        // Shoelace sum over X and Y only, while the perimeter also counts Z. For (0,0), (4,0),
        // (4,3) the terms are 0, 12 and 0, so the area is 6 and the perimeter 4 + 3 + 5 = 12. The
        // modulo in the index supplies the closing side.
        twiceArea += a.x * b.y - b.x * a.y;
        perimeter += a.distanceTo(b);
    }
    // The sum is negative for corners given clockwise, hence fabs. Two corners give area 0 and
    // twice their distance.
    reportArea(std::fabs(twiceArea) / 2.0, perimeter, "Perimeter");
}

void area() {
    PxPoint first = {0, 0, 0};
    // Sets up the keyword for the very next input call, so nothing may come between the two.
    pxedInitGet(0, "Object");
    const int reply =
        pxedGetPoint(nullptr, "\nSpecify first corner point or [Object] <Object>: ", first);
    // ENTER takes the default, Object. It is the one keyword, so its text need not be read.
    if (reply == PxEd::kKeyword || reply == PxEd::kNone)
        objectArea();
    else if (reply == PxEd::kNormal)
        pointArea(PxGePoint3d(first[0], first[1], first[2]));
}

// OSNAP: the running object snaps that typed points are moved onto.
void osnap() {
    // A reference to the live setting. It is assigned only after the whole list has been
    // understood, so an unknown name leaves the modes as they were.
    int& modes = vstlHostSettings().osmode;
    pxutPrintf("\nCurrent object snap modes: %s", vstlSnapNames(modes).c_str());
    char text[256];
    if (pxedGetString(0, "\nEnter list of object snap modes [NONE]: ", text, sizeof text) !=
            PxEd::kNormal ||
        *text == '\0')
        return;
    std::string list = text;
    int chosen = 0;
    std::stringstream names(list);
    for (std::string name; std::getline(names, name, ',');) {
        // These words add no bit: alone they give 0, which turns the snaps off, but beside another
        // name they do not cancel it.
        if (name == "NONE" || name == "none" || name == "OFF" || name == "off")
            continue;
        std::optional<int> bit = vstlSnapBitNamed(name);
        if (!bit) {
            pxutPrintf("\nUnknown object snap mode \"%s\".", name.c_str());
            return;
        }
        chosen |= *bit;
    }
    modes = chosen;
}

// SCRIPT: the file's lines are the next input, as if typed; ";" starts a comment line.
void script() {
    PxResBuf result{};
    if (pxedGetFileD("Enter script file name", nullptr, "scr", 0, &result) != PxEd::kNormal)
        return;
    // Copied first, because the result's string is a buffer this function has to free.
    const std::string path = result.resval.string;
    pxutDelBuffer(result.resval.string);
    std::ifstream file(path);
    if (!file) {
        pxutPrintf("\nCannot read the script \"%s\".", path.c_str());
        vstlCommandProcessor().noteFailed();
        return;
    }
    for (std::string line; std::getline(file, line);) {
        // A file with CR LF line ends keeps the CR where the platform's text mode does not remove
        // it.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Empty lines are queued too, since they stand for ENTER. A ";" further along a line does
        // not make it a comment.
        if (line.empty() || line[0] != ';')
            vstlCommandLine().queueInput(line);
    }
}

const VstlHostCommandEntry kInquiryCommands[] = {
    {"ID", PxRx::kCmdModal | PxRx::kCmdNoUndoMarker | PxRx::kCmdDocReadLock, id},
    {"DIST", PxRx::kCmdModal | PxRx::kCmdNoUndoMarker | PxRx::kCmdDocReadLock, dist},
    {"AREA", PxRx::kCmdModal | PxRx::kCmdNoUndoMarker | PxRx::kCmdDocReadLock, area},
    {"OSNAP", PxRx::kCmdModal | PxRx::kCmdNoUndoMarker, osnap},
    {"SCRIPT", PxRx::kCmdModal | PxRx::kCmdNoUndoMarker | PxRx::kCmdSession, script},
};

} // namespace

void vstlRegisterInquiryCommands() {
    vstlAddHostCommands(kVstlHostCommandGroup, kInquiryCommands, std::size(kInquiryCommands));
}
