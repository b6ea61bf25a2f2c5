// ARRAY: copies of the selection in rows and columns, or around a centre.
#include "ed/commands/VstlEditorCommands.h"

#include "PxDbEntity.h"
#include "PxDbExtents.h"
#include "PxDbMain.h"
#include "PxEdInput.h"
#include "PxUtPrintf.h"
#include "ed/commands/VstlCommandSupport.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

// The limit counts the selected objects' own place as one item.
constexpr int kMostItems = 100000;

// RETURN gives defaultCount itself, which the no-zero and no-negative flags do not check: polar
// passes 0 and catches it with its own test for at least 2 items. A cancelled prompt gives
// nullopt.
std::optional<int> askCount(const char* prompt, int defaultCount) {
    int count = defaultCount;
    pxedInitGet(PxEd::kInitNoZero | PxEd::kInitNoNegative, nullptr);
    const int reply = pxedGetInt(prompt, &count);
    if (reply == PxEd::kNone)
        return defaultCount;
    if (reply != PxEd::kNormal)
        return std::nullopt;
    return count;
}

// There is no default to fall back on, so RETURN is not taken as an answer. A negative distance is
// let through and makes the array grow the other way along its axis.
std::optional<double> askDistance(const char* prompt) {
    double distance = 0.0;
    pxedInitGet(PxEd::kInitNoNull | PxEd::kInitNoZero, nullptr);
    if (pxedGetDist(nullptr, prompt, &distance) != PxEd::kNormal)
        return std::nullopt;
    return distance;
}

bool tooMany(long items) {
    if (items <= kMostItems)
        return false;
    pxutPrintf("\nAn array may hold at most %d items.", kMostItems);
    return true;
}

// Rows along the UCS's Y axis and columns along its X axis; the selection is the first item.
std::vector<PxGeMatrix3d> rectangular() {
    std::optional<int> rows = askCount("\nEnter the number of rows <1>: ", 1);
    // When the rows were cancelled columns is empty as well, so the test of columns below covers
    // both before either is read.
    std::optional<int> columns =
        rows ? askCount("\nEnter the number of columns <1>: ", 1) : std::nullopt;
    if (!columns || tooMany(long(*rows) * *columns))
        return {};
    double rowSpacing = 0.0, columnSpacing = 0.0;
    // A single row leaves every row offset at 0, so its spacing is not asked for; the same holds
    // for a single column.
    if (*rows > 1) {
        std::optional<double> spacing = askDistance("\nEnter the distance between rows: ");
        if (!spacing)
            return {};
        rowSpacing = *spacing;
    }
    if (*columns > 1) {
        std::optional<double> spacing = askDistance("\nSpecify the distance between columns: ");
        if (!spacing)
            return {};
        columnSpacing = *spacing;
    }
    // Subtracting the converted origin leaves only the direction and length of the step. With a
    // UCS at (10,0,0) turned 90 degrees about Z, place (3,0,0) becomes (10,3,0), and the copy
    // moves by (0,3,0).
    const PxGePoint3d origin = vstlToWorld(PxGePoint3d::kOrigin);
    std::vector<PxGeMatrix3d> transforms;
    for (int row = 0; row < *rows; ++row) {
        for (int column = 0; column < *columns; ++column) {
            // The selection already fills this place: 2 rows of 3 columns give 5 transforms, and 1
            // by 1 gives none.
            if (row == 0 && column == 0)
                continue;
            const PxGePoint3d place(column * columnSpacing, row * rowSpacing, 0.0);
            transforms.push_back(PxGeMatrix3d::translation(vstlToWorld(place) - origin));
        }
    }
    return transforms;
}

// The middle of the selection's extents, in world coordinates: the point an item that is not
// turned is moved by.
PxGePoint3d middleOf(const VstlIdList& ids) {
    // Objects that cannot be opened or have no extents do not count towards the middle.
    PxDbExtents all;
    for (PxDbObjectId id : ids) {
        PxDbEntity* entity = nullptr;
        if (pxdbOpenObject(entity, id, PxDb::kForRead) != Vstl::eOk)
            continue;
        PxDbExtents extents;
        if (entity->getGeomExtents(extents) == Vstl::eOk)
            all.addExt(extents);
        entity->close();
    }
    return all.minPoint() + (all.maxPoint() - all.minPoint()) / 2.0;
}

// Items turned (or only moved) about the centre over the angle to fill.
std::vector<PxGeMatrix3d> polar(const VstlIdList& ids) {
    std::optional<PxGePoint3d> center = vstlAskPoint("\nSpecify center point of array: ");
    if (!center)
        return {};
    std::optional<int> items = askCount("\nEnter the number of items in the array: ", 0);
    if (!items || *items < 2 || tooMany(*items)) {
        if (items)
            pxutPrintf("\nA polar array needs at least 2 items.");
        return {};
    }
    double fill = 2 * std::numbers::pi;
    // The angle prompt takes its base in UCS coordinates, as the centre was given; the world point
    // is worked out separately for the matrices.
    PxPoint base = {center->x, center->y, center->z};
    pxedInitGet(PxEd::kInitNoZero, nullptr);
    const int reply =
        pxedGetAngle(base, "\nSpecify the angle to fill (+=ccw, -=cw) <360>: ", &fill);
    if (reply != PxEd::kNormal && reply != PxEd::kNone)
        return {};
    // RETURN means the full turn, whatever the prompt left in fill.
    if (reply == PxEd::kNone)
        fill = 2 * std::numbers::pi;
    char rotate[8] = "Yes";
    pxedInitGet(0, "Yes No");
    const int rotateReply =
        pxedGetKword("\nRotate arrayed objects? [Yes/No] <Y>: ", rotate, sizeof rotate);
    if (rotateReply != PxEd::kNormal && rotateReply != PxEd::kNone)
        return {};
    const bool turn = rotateReply == PxEd::kNone || std::string(rotate) == "Yes";
    // A full turn spreads the items evenly without doubling the first.
    const bool fullTurn = std::fabs(std::fabs(fill) - 2 * std::numbers::pi) < 1e-9;
    // Four items over 360 degrees stand 90 apart, since a fifth would fall on the first. Four
    // items over 90 degrees stand 30 apart, with the last exactly at the end of the angle. A
    // negative fill gives negative steps, so the items run clockwise.
    const double step = fill / (fullTurn ? *items : *items - 1);
    const PxGePoint3d pivot = vstlToWorld(*center);
    // The extents are measured only when the items keep their direction; otherwise the value is
    // not used.
    const PxGePoint3d middle = turn ? pivot : middleOf(ids);
    std::vector<PxGeMatrix3d> transforms;
    for (int i = 1; i < *items; ++i) {
        // Each angle is taken from the first item, not from the one before, so rounding does not
        // add up. With the pivot at the origin, a step of 90 degrees and the middle at (10,0), the
        // first copy that is only moved shifts by (-10,10).
        const PxGeMatrix3d turned = PxGeMatrix3d::rotation(step * i, vstlUcsNormal(), pivot);
        if (turn) {
            transforms.push_back(turned);
            continue;
        }
        // Moved only: the middle of the selection goes where turning would take it.
        transforms.push_back(
            PxGeMatrix3d::translation(PxGePoint3d(middle).transformBy(turned) - middle));
    }
    return transforms;
}

// Gathers the selection first, then turns the answers into a list of transforms, one per copy, and
// hands both to vstlCopyObjects. An empty list means that a prompt was cancelled, a count was
// refused or there was nothing to add, and the drawing is left as it is.
void array() {
    VstlIdList ids = vstlSelectObjectsToChange();
    if (ids.empty())
        return;
    char kind[16] = "Rectangular";
    pxedInitGet(0, "Rectangular Polar");
    const int reply =
        pxedGetKword("\nEnter the type of array [Rectangular/Polar] <R>: ", kind, sizeof kind);
    if (reply != PxEd::kNormal && reply != PxEd::kNone)
        return;
    // RETURN leaves the reply at kNone and so takes the rectangular array.
    const bool isPolar = reply == PxEd::kNormal && std::string(kind) == "Polar";
    const std::vector<PxGeMatrix3d> transforms = isPolar ? polar(ids) : rectangular();
    if (!transforms.empty())
        vstlReportRefused(vstlCopyObjects(ids, transforms), "copied");
}

const VstlHostCommandEntry kArrayCommands[] = {
    {"ARRAY", PxRx::kCmdModal | PxRx::kCmdUsePickSet, array},
};

} // namespace

void vstlRegisterArrayCommand() {
    vstlAddHostCommands(kVstlHostCommandGroup, kArrayCommands, std::size(kArrayCommands));
}
