#include "ed/VstlObjectSnap.h"

#include "PxApDocManager.h"
#include "PxApDocument.h"
#include "PxDbEntity.h"
#include "PxDbMain.h"
#include "PxGeMatrix3d.h"
#include "base/VstlText.h"
#include "ed/VstlCurrentSpace.h"
#include "ed/VstlPicker.h"
#include "ed/VstlUcs.h"
#include "ed/VstlView.h"

#include <memory>
#include <vector>

namespace {

struct SnapMode {
    const char* name; // the shortest name; longer ones start with it
    const char* longName;
    int bit;
    PxDb::OsnapMode mode; // unused for intersections
};

const SnapMode kSnapModes[] = {
    {"END", "ENDPOINT", VstlSnapBits::kEnd, PxDb::kOsModeEnd},
    {"MID", "MIDPOINT", VstlSnapBits::kMid, PxDb::kOsModeMid},
    {"CEN", "CENTER", VstlSnapBits::kCen, PxDb::kOsModeCen},
    {"NOD", "NODE", VstlSnapBits::kNod, PxDb::kOsModeNode},
    {"QUA", "QUADRANT", VstlSnapBits::kQua, PxDb::kOsModeQuad},
    {"INT", "INTERSECTION", VstlSnapBits::kInt, PxDb::kOsModeEnd},
    {"INS", "INSERTION", VstlSnapBits::kIns, PxDb::kOsModeIns},
    {"PER", "PERPENDICULAR", VstlSnapBits::kPer, PxDb::kOsModePerp},
    {"TAN", "TANGENT", VstlSnapBits::kTan, PxDb::kOsModeTan},
    {"NEA", "NEAREST", VstlSnapBits::kNea, PxDb::kOsModeNear},
};

// The snap target box, in pixels either side of the point (the pick box is smaller).
constexpr int kSnapAperture = 10;

PxDbDatabase* currentDatabase() {
    PxApDocument* document = pxDocManagerPtr()->curDocument();
    return document == nullptr ? nullptr : document->database();
}

struct Candidate {
    PxGePoint3d point;
    double distance;
};

// The snap points of one entity in one mode, in world coordinates.
void entitySnaps(const PxDbEntity& entity, const SnapMode& mode, const PxGePoint3d& pick,
                 const PxGePoint3d& from, std::vector<PxGePoint3d>& points) {
    PxGePoint3dArray found;
    PxIntArray geomIds;
    if (entity.getOsnapPoints(mode.mode, 0, pick, from, PxGeMatrix3d::kIdentity, found, geomIds) !=
        Vstl::eOk)
        return;
    for (const PxGePoint3d& point : found)
        points.push_back(point);
}

// Where the hit entities cross one another.
void intersections(const std::vector<PxDbEntity*>& entities, std::vector<PxGePoint3d>& points) {
    for (std::size_t i = 0; i < entities.size(); ++i) {
        for (std::size_t j = i + 1; j < entities.size(); ++j) {
            PxGePoint3dArray crossings;
            if (entities[i]->intersectWith(entities[j], PxDb::kOnBothOperands, crossings) ==
                Vstl::eOk) {
                for (const PxGePoint3d& point : crossings)
                    points.push_back(point);
            }
        }
    }
}

} // namespace

std::optional<int> vstlSnapBitNamed(const std::string& typed) {
    std::string text = vstlToUpper(typed);
    if (!text.empty() && text[0] == '_')
        text.erase(0, 1);
    for (const SnapMode& mode : kSnapModes) {
        const std::string longName = mode.longName;
        if (text.size() >= 3 && longName.compare(0, text.size(), text) == 0)
            return mode.bit;
    }
    return std::nullopt;
}

std::string vstlSnapNames(int bits) {
    std::string names;
    for (const SnapMode& mode : kSnapModes) {
        if ((bits & mode.bit) != 0)
            names += (names.empty() ? "" : ",") + std::string(mode.name);
    }
    return names.empty() ? "NONE" : names;
}

std::optional<PxGePoint3d> vstlSnapPoint(int bits, const PxGePoint3d& pick,
                                         const std::optional<PxGePoint3d>& from,
                                         bool withinPickBox) {
    PxDbDatabase* database = currentDatabase();
    if (database == nullptr || bits == 0)
        return std::nullopt;
    const PxGeMatrix3d ucsToWorld = vstlUcsToWorld(database);
    const PxGePoint3d worldPick = PxGePoint3d(pick).transformBy(ucsToWorld);
    const PxGePoint3d worldFrom = PxGePoint3d(from.value_or(pick)).transformBy(ucsToWorld);
    const double aperture = vstlViewOf(database).aperture(kSnapAperture);
    const VstlPicker picker(vstlCurrentSpaceId(database));
    std::vector<PxDbEntity*> hit;
    for (PxDbObjectId id : picker.at(PxGePoint3d(worldPick.x, worldPick.y, 0.0), aperture)) {
        PxDbEntity* entity = nullptr;
        if (pxdbOpenObject(entity, id, PxDb::kForRead) == Vstl::eOk)
            hit.push_back(entity);
    }
    std::vector<PxGePoint3d> points;
    for (const SnapMode& mode : kSnapModes) {
        if ((bits & mode.bit) == 0)
            continue;
        if (mode.bit == VstlSnapBits::kInt) {
            intersections(hit, points);
            continue;
        }
        for (PxDbEntity* entity : hit)
            entitySnaps(*entity, mode, worldPick, worldFrom, points);
    }
    for (PxDbEntity* entity : hit)
        entity->close();
    std::optional<Candidate> best;
    for (const PxGePoint3d& point : points) {
        const double distance = PxGePoint3d(point.x, point.y, 0.0)
                                    .distanceTo(PxGePoint3d(worldPick.x, worldPick.y, 0.0));
        if (withinPickBox && distance > aperture)
            continue;
        if (!best || distance < best->distance)
            best = Candidate{point, distance};
    }
    if (!best)
        return std::nullopt;
    return PxGePoint3d(best->point).transformBy(ucsToWorld.inverse());
}
