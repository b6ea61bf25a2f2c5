// DWG and DXF filing of hatches: plane, pattern, loops with their source objects, and the
// lines of a custom pattern. The hatch lines are not filed; they are made again when needed.
#include "PxDbHatch.h"

#include "db/entities/surfaces/VstlEdgeFiling.h"
#include "db/entities/surfaces/VstlHatchParts.h"

#include <cmath>

// Everything filed, read into a scratch copy first so that damaged data changes nothing.
struct PxDbHatch::Fields {
    // The defaults describe a flat, non-associative hatch on the world XY plane with scale and
    // spacing of 1. They satisfy the range checks of isValid(), so a fresh scratch copy fails only
    // through what is read into it.
    double elevation = 0.0;
    PxGeVector3d normal = PxGeVector3d::kZAxis;
    bool associative = false;
    // Pattern type and style are held as plain integers, not enums, so that isValid() can test a
    // filed number against the enum range before takeFields() casts it.
    std::int32_t patternType = PxDbHatch::kPreDefined;
    CString patternName;
    double patternAngle = 0.0;
    double patternSpace = 1.0;
    double patternScale = 1.0;
    bool patternDouble = false;
    std::int32_t hatchStyle = PxDbHatch::kNormal;
    PxGePoint2d originPoint;
    // Each loop is owned here until takeFields() moves it into the hatch. A read that fails
    // earlier destroys the loops together with the scratch copy.
    std::vector<std::unique_ptr<PxDbHatch::Loop>> loops;
    std::vector<PxDbHatch::PatternLine> customLines;

    bool isValid() const;
};

// Both readers call this after the last value is in and before takeFields(), which casts and
// stores without any test of its own.
bool PxDbHatch::Fields::isValid() const {
    // The scale and spacing tests are written as a negated "greater than" so that a NaN is refused
    // along with zero and negative values. A NaN makes every comparison false, so a plain "less
    // than or equal to zero" would let it through.
    if (normal.isZeroLength() || patternType < PxDbHatch::kUserDefined ||
        patternType > PxDbHatch::kCustomDefined || hatchStyle < PxDbHatch::kNormal ||
        hatchStyle > PxDbHatch::kIgnore || !(patternScale > 0.0) || !(patternSpace > 0.0))
        return false;
    // Each loop is measured alone, so the gap allowed at its joints follows its own size and not
    // that of the largest loop. A loop of size 100 may be open by 1e-5, one of size 1 by only
    // 1e-7.
    for (const auto& loop : loops) {
        std::vector<const VstlEdgeLoop*> edges = {&loop->edges};
        if (!vstlIsClosedLoop(loop->edges, 1e-7 * vstlLoopsSize(edges)))
            return false;
    }
    // Only an offset whose y is exactly zero is refused; a negative y is accepted.
    for (const PxDbHatch::PatternLine& line : customLines) {
        if (line.offset.y == 0.0)
            return false;
    }
    return true;
}

namespace {

// A polyline loop's edges come from its vertices; it needs two segments at least.
bool makePolylineEdges(PxDbHatch::Loop& loop) {
    // Edges of a polyline loop are derived data and are not filed. They have to be rebuilt
    // whenever vertices or bulges change, as transformBy() also does.
    loop.edges = vstlPolylineEdges(loop.vertices, loop.bulges, true);
    return loop.edges.size() >= 2;
}

// The type goes first because dwgInLoop() needs it to choose between the polyline and the edge
// form. Values carry no tags here, so any change of order or width must be made in both functions.
void dwgOutLoop(PxDbDwgFiler* filer, const PxDbHatch::Loop& loop) {
    filer->writeInt32(loop.type);
    if (loop.isPolyline()) {
        filer->writeInt32(static_cast<std::int32_t>(loop.vertices.size()));
        // One index serves both arrays, so vertices and bulges must have the same length.
        for (std::size_t i = 0; i < loop.vertices.size(); ++i) {
            filer->writePoint2d(loop.vertices[i]);
            filer->writeDouble(loop.bulges[i]);
        }
    } else {
        vstlDwgOutLoop(filer, loop.edges);
    }
    filer->writeInt32(static_cast<std::int32_t>(loop.sources.size()));
    for (PxDbObjectId id : loop.sources)
        filer->writeSoftPointerId(id);
}

// Reads in the order of dwgOutLoop(). Once the type is in, isPolyline() already gives the right
// answer, although the loop has no vertices yet.
bool dwgInLoop(PxDbDwgFiler* filer, PxDbHatch::Loop& loop) {
    filer->readInt32(&loop.type);
    std::int32_t count = 0;
    if (loop.isPolyline()) {
        if (!vstlDwgInCount(filer, count))
            return false;
        // Both arrays get their full size before the loop, so that each pair can be read straight
        // into its place.
        loop.vertices.resize(static_cast<std::size_t>(count));
        loop.bulges.resize(static_cast<std::size_t>(count));
        for (std::size_t i = 0; i < loop.vertices.size(); ++i) {
            filer->readPoint2d(&loop.vertices[i]);
            filer->readDouble(&loop.bulges[i]);
        }
        // The status is looked at once for the whole run of vertices, and before the edges are
        // made, so that edges are not built from values that failed to read.
        if (filer->filerStatus() != Vstl::eOk || !makePolylineEdges(loop))
            return false;
    } else if (!vstlDwgInLoop(filer, loop.edges)) {
        return false;
    }
    // The count variable is used again here; for a polyline loop it held the number of vertices
    // until now.
    if (!vstlDwgInCount(filer, count))
        return false;
    loop.sources.resize(static_cast<std::size_t>(count));
    for (PxDbObjectId& id : loop.sources)
        filer->readSoftPointerId(&id);
    return filer->filerStatus() == Vstl::eOk;
}

void dwgOutPatternLine(PxDbDwgFiler* filer, const PxDbHatch::PatternLine& line) {
    filer->writeDouble(line.angle);
    filer->writePoint2d(line.base);
    filer->writeVector2d(line.offset);
    filer->writeInt32(static_cast<std::int32_t>(line.dashes.size()));
    for (double dash : line.dashes)
        filer->writeDouble(dash);
}

// Mirrors dwgOutPatternLine(). A dash count of zero is valid and leaves the list empty.
bool dwgInPatternLine(PxDbDwgFiler* filer, PxDbHatch::PatternLine& line) {
    filer->readDouble(&line.angle);
    filer->readPoint2d(&line.base);
    filer->readVector2d(&line.offset);
    std::int32_t count = 0;
    if (!vstlDwgInCount(filer, count))
        return false;
    line.dashes.resize(static_cast<std::size_t>(count));
    for (double& dash : line.dashes)
        filer->readDouble(&dash);
    return filer->filerStatus() == Vstl::eOk;
}

// A polyline loop with two vertices and one source object is written as 92, 93 with the value 2,
// then 10, 42, 10, 42, then 97 with the value 1, and 330. The counts in 93 and 97 tell dxfInLoop()
// how many items to ask for.
void dxfOutLoop(PxDbDxfFiler* filer, const PxDbHatch::Loop& loop) {
    filer->writeInt32(92, loop.type);
    if (loop.isPolyline()) {
        filer->writeInt32(93, static_cast<std::int32_t>(loop.vertices.size()));
        for (std::size_t i = 0; i < loop.vertices.size(); ++i) {
            filer->writePoint2d(10, loop.vertices[i]);
            filer->writeDouble(42, loop.bulges[i]);
        }
    } else {
        vstlDxfOutLoop(filer, loop.edges);
    }
    filer->writeInt32(97, static_cast<std::int32_t>(loop.sources.size()));
    for (PxDbObjectId id : loop.sources)
        filer->writeObjectId(330, id);
}

// Takes the items in exactly the order dxfOutLoop() writes them and gives up at the first one that
// does not fit. Position matters as much as the code: 42 is a bulge here but the pattern scale in
// the header.
bool dxfInLoop(VstlDxfSequence& items, PxDbHatch::Loop& loop) {
    std::int32_t count = 0;
    if (!items.next(92, loop.type))
        return false;
    if (loop.isPolyline()) {
        if (!items.nextCount(93, count))
            return false;
        loop.vertices.resize(static_cast<std::size_t>(count));
        loop.bulges.resize(static_cast<std::size_t>(count));
        for (std::size_t i = 0; i < loop.vertices.size(); ++i) {
            if (!items.next(10, loop.vertices[i]) || !items.next(42, loop.bulges[i]))
                return false;
        }
        if (!makePolylineEdges(loop))
            return false;
    } else if (!vstlDxfInLoop(items, loop.edges)) {
        return false;
    }
    // The source count is expected even when it is zero, since the writer puts it out for every
    // loop.
    if (!items.nextCount(97, count))
        return false;
    loop.sources.resize(static_cast<std::size_t>(count));
    for (PxDbObjectId& id : loop.sources) {
        if (!items.next(330, id))
            return false;
    }
    return true;
}

void dxfOutPatternLine(PxDbDxfFiler* filer, const PxDbHatch::PatternLine& line) {
    filer->writeDouble(53, line.angle);
    filer->writePoint2d(13, line.base);
    filer->writeVector2d(14, line.offset);
    filer->writeInt16(79, static_cast<std::int16_t>(line.dashes.size()));
    for (double dash : line.dashes)
        filer->writeDouble(49, dash);
}

bool dxfInPatternLine(VstlDxfSequence& items, PxDbHatch::PatternLine& line) {
    // The dash count is a 16-bit item, unlike the 32-bit counts of loops, vertices, sources and
    // pattern lines, so it is read with next() and tested for its sign here. Without that test, -1
    // would turn into a huge size in the resize below.
    std::int16_t count = 0;
    if (!items.next(53, line.angle) || !items.next(13, line.base) || !items.next(14, line.offset) ||
        !items.next(79, count) || count < 0)
        return false;
    line.dashes.resize(static_cast<std::size_t>(count));
    for (double& dash : line.dashes) {
        if (!items.next(49, dash))
            return false;
    }
    return true;
}

// Reads the eleven items that dxfOutFields() writes before the loop count, in the same order. On
// failure the fields may be partly filled, which does no harm because dxfInFields() then drops
// them.
bool dxfInHeader(VstlDxfSequence& items, PxDbHatch::Fields& fields) {
    // DXF holds the flags and enums as 16-bit numbers, so they pass through locals of that width
    // before going into the wider fields.
    std::int16_t associative = 0, patternType = 0, patternDouble = 0, style = 0;
    if (!items.next(38, fields.elevation) || !items.next(210, fields.normal) ||
        !items.next(71, associative) || !items.next(76, patternType) ||
        !items.next(2, fields.patternName) || !items.next(52, fields.patternAngle) ||
        !items.next(41, fields.patternSpace) || !items.next(42, fields.patternScale) ||
        !items.next(77, patternDouble) || !items.next(75, style) ||
        !items.next(11, fields.originPoint))
        return false;
    // Any number other than zero counts as true, though the writer only puts out 0 or 1.
    fields.associative = associative != 0;
    fields.patternType = patternType;
    fields.patternDouble = patternDouble != 0;
    fields.hatchStyle = style;
    return true;
}

} // namespace

// The single place where data read from a file reaches the hatch. The fields must have passed
// isValid(), because the casts below accept any number. Loops and pattern lines are moved out, so
// the scratch copy is spent afterwards.
void PxDbHatch::takeFields(Fields& fields) {
    elevation_ = fields.elevation;
    normal_ = fields.normal;
    associative_ = fields.associative;
    patternType_ = static_cast<HatchPatternType>(fields.patternType);
    patternName_ = fields.patternName.GetString();
    patternAngle_ = fields.patternAngle;
    patternSpace_ = fields.patternSpace;
    patternScale_ = fields.patternScale;
    patternDouble_ = fields.patternDouble;
    hatchStyle_ = static_cast<HatchStyle>(fields.hatchStyle);
    originPoint_ = fields.originPoint;
    // The loops the hatch held before are destroyed by this assignment, so pointers to them or
    // their edges do not survive a read.
    loops_ = std::move(fields.loops);
    customLines_ = std::move(fields.customLines);
    reactorsPending_ = false;
    detachIds_.clear();
    // Neither the pattern in use nor the hatch lines are filed. Clearing both flags keeps results
    // made from the former contents from being taken as current.
    patternValid_ = false;
    hatchLinesValid_ = false;
}

// Loops and custom lines each follow their own count, which is how dwgInFields() knows where one
// list ends and the next begins. The edges of polyline loops and the hatch lines are left out, as
// both can be derived.
Vstl::ErrorStatus PxDbHatch::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbEntity::dwgOutFields(filer);
    filer->writeDouble(elevation_);
    filer->writeVector3d(normal_);
    filer->writeBool(associative_);
    filer->writeInt32(patternType_);
    filer->writeString(patternName_.c_str());
    filer->writeDouble(patternAngle_);
    filer->writeDouble(patternSpace_);
    filer->writeDouble(patternScale_);
    filer->writeBool(patternDouble_);
    filer->writeInt32(hatchStyle_);
    filer->writePoint2d(originPoint_);
    filer->writeInt32(static_cast<std::int32_t>(loops_.size()));
    for (const auto& loop : loops_)
        dwgOutLoop(filer, *loop);
    filer->writeInt32(static_cast<std::int32_t>(customLines_.size()));
    for (const PatternLine& line : customLines_)
        dwgOutPatternLine(filer, line);
    return filer->filerStatus();
}

// Reads in the order of dwgOutFields(). The base class takes its part directly, but the hatch's
// own members stay as they were until takeFields() at the end.
Vstl::ErrorStatus PxDbHatch::dwgInFields(PxDbDwgFiler* filer) {
    PxDbEntity::dwgInFields(filer);
    Fields fields;
    filer->readDouble(&fields.elevation);
    filer->readVector3d(&fields.normal);
    filer->readBool(&fields.associative);
    filer->readInt32(&fields.patternType);
    filer->readString(fields.patternName);
    filer->readDouble(&fields.patternAngle);
    filer->readDouble(&fields.patternSpace);
    filer->readDouble(&fields.patternScale);
    filer->readBool(&fields.patternDouble);
    filer->readInt32(&fields.hatchStyle);
    filer->readPoint2d(&fields.originPoint);
    std::int32_t count = 0;
    if (!vstlDwgInCount(filer, count))
        return filer->filerStatus();
    for (std::int32_t i = 0; i < count; ++i) {
        fields.loops.push_back(std::make_unique<Loop>());
        if (!dwgInLoop(filer, *fields.loops.back()))
            break;
    }
    if (filer->filerStatus() == Vstl::eOk && vstlDwgInCount(filer, count)) {
        fields.customLines.resize(static_cast<std::size_t>(count));
        for (PatternLine& line : fields.customLines) {
            if (!dwgInPatternLine(filer, line))
                break;
        }
    }
    if (filer->filerStatus() != Vstl::eOk)
        return filer->filerStatus();
    // Values can be read without error and still make no hatch, such as a scale of 0. The filer is
    // given the error too, so that its status agrees with the result returned here.
    if (!fields.isValid()) {
        filer->setFilerStatus(Vstl::eInvalidInput);
        return filer->filerStatus();
    }
    takeFields(fields);
    return Vstl::eOk;
}

// The subclass marker must stay equal to the name dxfInFields() passes to items.read(), and the
// order of the items equal to that of the reading functions.
Vstl::ErrorStatus PxDbHatch::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbEntity::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbHatch");
    filer->writeDouble(38, elevation_);
    filer->writeVector3d(210, normal_);
    filer->writeInt16(71, associative_ ? 1 : 0);
    filer->writeInt16(76, static_cast<std::int16_t>(patternType_));
    filer->writeString(2, patternName_.c_str());
    filer->writeDouble(52, patternAngle_);
    filer->writeDouble(41, patternSpace_);
    filer->writeDouble(42, patternScale_);
    filer->writeInt16(77, patternDouble_ ? 1 : 0);
    filer->writeInt16(75, static_cast<std::int16_t>(hatchStyle_));
    filer->writePoint2d(11, originPoint_);
    filer->writeInt32(91, static_cast<std::int32_t>(loops_.size()));
    for (const auto& loop : loops_)
        dxfOutLoop(filer, *loop);
    filer->writeInt32(98, static_cast<std::int32_t>(customLines_.size()));
    for (const PatternLine& line : customLines_)
        dxfOutPatternLine(filer, line);
    return filer->filerStatus();
}

// Items that are missing, out of order or left over give eBadDxfSequence; a complete sequence with
// unusable values gives eInvalidInput. In both cases the hatch's own fields are unchanged.
Vstl::ErrorStatus PxDbHatch::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbEntity::dxfInFields(filer); es != Vstl::eOk)
        return es;
    // The items are taken from the filer in one go, and everything after this works on the
    // sequence alone.
    VstlDxfSequence items;
    if (Vstl::ErrorStatus es = items.read(filer, "PxDbHatch"); es != Vstl::eOk)
        return es;
    Fields fields;
    std::int32_t count = 0;
    if (!dxfInHeader(items, fields) || !items.nextCount(91, count))
        return Vstl::eBadDxfSequence;
    for (std::int32_t i = 0; i < count; ++i) {
        fields.loops.push_back(std::make_unique<Loop>());
        if (!dxfInLoop(items, *fields.loops.back()))
            return Vstl::eBadDxfSequence;
    }
    if (!items.nextCount(98, count))
        return Vstl::eBadDxfSequence;
    fields.customLines.resize(static_cast<std::size_t>(count));
    for (PatternLine& line : fields.customLines) {
        if (!dxfInPatternLine(items, line))
            return Vstl::eBadDxfSequence;
    }
    // Nothing may follow the last dash of the last pattern line. A leftover item means that a
    // count was too small or that the data has another layout, so the whole record is refused.
    if (!items.atEnd())
        return Vstl::eBadDxfSequence;
    if (!fields.isValid())
        return Vstl::eInvalidInput;
    takeFields(fields);
    recordGraphicsModified();
    return Vstl::eOk;
}
