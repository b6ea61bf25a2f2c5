// The dimension's block: the entities that show a dimension, built from its geometry and
// its style, kept in an anonymous block of the drawing.
#include "PxDbDimension.h"

#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbLine.h"
#include "PxDbMain.h"
#include "PxDbSolid.h"
#include "PxDbSymbolTable.h"
#include "PxDbText.h"
#include "PxGiTextStyle.h"
#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "db/entities/other/VstlBlockWalk.h"
#include "db/entities/other/VstlDimStyleValues.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

using Segment = PxDbDimension::Segment;

// An arrowhead is as wide as a third of its length.
constexpr double kArrowWidthRatio = 1.0 / 3.0;

// The extension line moved off the feature by the offset and past the dimension line by the
// extension.
Segment extensionLine(const Segment& line, const VstlDimStyleValues& style) {
    const PxGeVector3d along = line.second - line.first;
    const double length = along.length();
    // A line without length has no direction. It is returned as it is, and dimensionBlockEntities
    // then drops it.
    if (length <= 0.0)
        return line;
    const PxGeVector3d direction = along / length;
    // The offset is limited to the line's length, so a short line can't start beyond its own end.
    // A line of length 10 with offset 1 and extension 2 runs from 1 to 12 along its direction.
    return {line.first + direction * std::min(style.extensionOffset, length),
            line.second + direction * style.extensionBeyond};
}

// The box the text keeps clear, in the text's own axes.
struct TextBox {
    PxGePoint3d center;
    // Both axes must be unit vectors, because outsideBox compares dot products with them directly
    // against the half sizes.
    PxGeVector3d xAxis;
    PxGeVector3d yAxis;
    double halfWidth = 0.0;
    double halfHeight = 0.0;
};

// The pieces of the segment outside the box (the line is broken where the text is).
std::vector<Segment> outsideBox(const Segment& segment, const TextBox& box) {
    // Clips the segment against the box one axis at a time. For a segment from (0,0) to (10,0) and
    // a box centred on (5,0) with half width 1, the X axis gives from = -5 and rate = 10, so the
    // box covers 0.4 to 0.6 and the pieces run from 0 to 4 and from 6 to 10.
    const PxGeVector3d start = segment.first - box.center;
    const PxGeVector3d along = segment.second - segment.first;
    // Where the segment runs inside the slab of each axis, as parameters of the segment.
    double enter = 0.0;
    double leave = 1.0;
    const std::pair<const PxGeVector3d*, double> axes[2] = {{&box.xAxis, box.halfWidth},
                                                            {&box.yAxis, box.halfHeight}};
    for (const auto& [axis, half] : axes) {
        const double from = start.dotProduct(*axis);
        const double rate = along.dotProduct(*axis);
        // A segment parallel to the slab would divide by almost zero. It either lies outside this
        // slab for its whole length, and so stays whole, or the axis sets no limit.
        if (std::fabs(rate) < 1e-12) {
            if (std::fabs(from) >= half)
                return {segment};
            continue;
        }
        double t0 = (-half - from) / rate;
        double t1 = (half - from) / rate;
        // A segment running against the axis meets the far side first, which turns the two values
        // round.
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    // Also covers a box beyond either end: the range starts as 0 to 1, so a box covering 1.2 to
    // 1.4 leaves enter at 1.2 and leave at 1, and the segment stays whole.
    if (enter >= leave)
        return {segment};
    // Stays empty if the segment lies wholly inside the box.
    std::vector<Segment> pieces;
    if (enter > 0.0)
        pieces.emplace_back(segment.first, segment.first + along * enter);
    if (leave < 1.0)
        pieces.emplace_back(segment.first + along * leave, segment.second);
    return pieces;
}

PxDbEntity* arrowhead(const PxDbDimension::Arrowhead& arrow, const PxGeVector3d& normal,
                      double size) {
    // Half the base width, at right angles to the arrow in the dimension's plane. Size 3 gives a
    // base 1 wide, 0.5 to each side.
    const PxGeVector3d side =
        normal.crossProduct(arrow.direction).normal() * (size * kArrowWidthRatio / 2.0);
    const PxGePoint3d base = arrow.tip - arrow.direction * size;
    // Repeating the last corner turns the four-cornered solid into a triangle.
    auto* solid = new PxDbSolid(arrow.tip, base + side, base - side, base - side);
    solid->setNormal(normal);
    return solid;
}

// Block entities take the dimension's properties: layer "0" and by-block colour,
// linetype and line weight.
void takeDimensionProperties(PxDbEntity& entity, const PxDbDatabase* database) {
    entity.setColorIndex(0);
    entity.setLineWeight(PxDb::kLnWtByBlock);
    // A dimension outside a database has no layer or linetype ids to give, so its entities keep
    // their own.
    if (database != nullptr) {
        entity.setLayer(database->layerZero());
        entity.setLinetype(database->byBlockLinetype());
    }
}

// The text of the block records the dimension it belongs to.
CString ownerMark(const PxDbDimension& dimension) {
    // ownBlock compares a block's comments with exactly this string. With other wording, blocks
    // already stored would no longer be recognised and new ones would be made beside them.
    PxDbHandle handle;
    dimension.getPxDbHandle(handle);
    char text[32];
    handle.getIntoAsciiBuffer(text, sizeof text);
    CString mark;
    mark.Format("Dimension %s", text);
    return mark;
}

// On success the new block is handed back still open, and the caller has to close it.
Vstl::ErrorStatus newDimensionBlock(PxDbDatabase& database, const PxDbDimension& dimension,
                                    PxDbBlockTableRecord*& block) {
    PxDbBlockTable* table = nullptr;
    if (Vstl::ErrorStatus es = database.getBlockTable(table, PxDb::kForWrite); es != Vstl::eOk)
        return es;
    PxDbHandle handle;
    dimension.getPxDbHandle(handle);
    // The search for a free name starts at the dimension's handle, so it mostly succeeds at once.
    // A handle of hexadecimal 2A tries *D42 first and then *D43 if that is taken.
    std::uint64_t number = handle.value();
    CString name;
    do
        name.Format("*D%llu", static_cast<unsigned long long>(number++));
    while (table->has(name.GetString()));
    auto record = std::make_unique<PxDbBlockTableRecord>();
    record->setName(name.GetString());
    record->setComments(ownerMark(dimension).GetString());
    // The status is kept so that the table is closed on both paths. The record is released from
    // its unique_ptr only after the table has accepted it; on failure it is freed here.
    const Vstl::ErrorStatus es = table->add(record.get());
    table->close();
    if (es != Vstl::eOk)
        return es;
    block = record.release();
    return Vstl::eOk;
}

// Erases what an earlier build left in the block.
void clearBlock(PxDbBlockTableRecord& block) {
    for (PxDbObjectId id : block.entityIds()) {
        PxDbEntity* entity = nullptr;
        if (id.isErased() || pxdbOpenObject(entity, id, PxDb::kForWrite) != Vstl::eOk)
            continue;
        entity->erase();
        entity->close();
    }
}

} // namespace

// Builds new entities on each call and leaves them to the caller: recomputeDimensionBlock gives
// them to the block, while worldDraw and getGeomExtents delete them after use.
std::vector<PxDbEntity*> PxDbDimension::dimensionBlockEntities() const {
    const VstlDimStyleValues style = vstlDimStyleValues(dimensionStyle_, database());
    const Lines lines = dimensionLines();
    std::vector<PxDbEntity*> entities;
    for (const Segment& line : lines.extension) {
        const Segment moved = extensionLine(line, style);
        // Skips lines without length, such as the extension line of a feature that lies on the
        // dimension line itself.
        if (!moved.first.isEqualTo(moved.second))
            entities.push_back(new PxDbLine(moved.first, moved.second));
    }
    const CString text = formattedText();
    const PxGeVector3d direction = textDirection();
    // An estimate from the number of characters and one common advance: 8 characters with an
    // advance of 0.1 count as 0.8 wide.
    const double textWidth = PxGiTextStyle::characterCount(text.GetString(), -1, false) *
                             PxGiTextStyle(nullptr, style.textHeight).characterAdvance();
    // The style's gap is added on every side, so the broken dimension line stops short of the
    // text.
    const TextBox box{textPosition(), direction, normal_.crossProduct(direction),
                      textWidth / 2.0 + style.gap, style.textHeight / 2.0 + style.gap};
    for (const Segment& line : lines.dimension) {
        for (const Segment& piece : outsideBox(line, box)) {
            if (!piece.first.isEqualTo(piece.second))
                entities.push_back(new PxDbLine(piece.first, piece.second));
        }
    }
    for (const Arrowhead& arrow : lines.arrowheads)
        entities.push_back(arrowhead(arrow, normal_, style.arrowSize));
    if (!text.IsEmpty()) {
        auto* label = new PxDbText(box.center, text.GetString(), PxDbObjectId::kNull,
                                   style.textHeight, textRotation_);
        label->setNormal(normal_);
        // With centred and middle modes the text is placed by its alignment point, so
        // adjustAlignment must come after the modes and the point have been set.
        label->setHorizontalMode(PxDb::kTextCenter);
        label->setVerticalMode(PxDb::kTextVertMid);
        label->setAlignmentPoint(box.center);
        label->adjustAlignment();
        entities.push_back(label);
    }
    for (PxDbEntity* entity : entities)
        takeDimensionProperties(*entity, database());
    return entities;
}

// Returns the stored block id only if the block is there and was made for this very dimension;
// every other case gives null.
PxDbObjectId PxDbDimension::ownBlock() const {
    PxDbBlockTableRecord* block = nullptr;
    if (dimBlockId_.isNull() || dimBlockId_.isErased() ||
        pxdbOpenObject(block, dimBlockId_, PxDb::kForRead) != Vstl::eOk)
        return PxDbObjectId::kNull;
    const char* comments = nullptr;
    block->comments(comments);
    // Handles are unique only within one database, so a matching mark isn't enough and the
    // databases are compared too. This is done before the block is closed, as comments may point
    // into it.
    const bool own = block->database() == database() && comments != nullptr &&
                     ownerMark(*this).Compare(comments) == 0;
    block->close();
    return own ? dimBlockId_ : PxDbObjectId::kNull;
}

Vstl::ErrorStatus PxDbDimension::recomputeDimensionBlock(bool forceUpdate) {
    PxDbDatabase* db = database();
    if (db == nullptr)
        return Vstl::eNotInDatabase;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    const PxDbObjectId own = ownBlock();
    // Without forceUpdate a block of its own is left as it stands, even if the geometry has
    // changed since.
    if (!own.isNull() && !forceUpdate)
        return Vstl::eOk;
    PxDbBlockTableRecord* block = nullptr;
    Vstl::ErrorStatus es = own.isNull() ? newDimensionBlock(*db, *this, block)
                                        : pxdbOpenObject(block, own, PxDb::kForWrite);
    if (es != Vstl::eOk)
        return es;
    // An existing block is emptied and filled again, so its id stays the same across rebuilds.
    clearBlock(*block);
    for (PxDbEntity* entity : dimensionBlockEntities()) {
        // Holds each entity until the block has accepted it. After the first failure the loop
        // still runs on, so that the remaining entities are freed.
        std::unique_ptr<PxDbEntity> owned(entity);
        if (es == Vstl::eOk)
            es = block->appendPxDbEntity(entity);
        if (es == Vstl::eOk)
            owned.release()->close();
    }
    dimBlockId_ = block->objectId();
    // The entities are built at the dimension's current place, so a fresh block is shown without
    // any shift.
    dimBlockPosition_ = PxGePoint3d::kOrigin;
    block->close();
    recordGraphicsModified();
    return es;
}

void PxDbDimension::subClose() {
    // Only a change of what it shows rebuilds the block (not new xdata, not the id fix-ups of
    // a drawing being read).
    if (isModifiedGraphics() && database() != nullptr && !isUndoing() && !isErased())
        recomputeDimensionBlock();
}

bool PxDbDimension::drawsFromBlock() const {
    // A copy still points at the block of the dimension it was copied from; it shows its own
    // geometry until it has a block of its own.
    return database() != nullptr && !ownBlock().isNull();
}

bool PxDbDimension::worldDraw(PxGiWorldDraw* worldDraw) {
    PxGiWorldGeometry& geometry = worldDraw->geometry();
    if (drawsFromBlock()) {
        geometry.pushModelTransform(
            PxGeMatrix3d::translation(dimBlockPosition_ - PxGePoint3d::kOrigin));
        bool stop = false;
        vstlForEachBlockEntity(dimBlockId_, [&](PxDbEntity* entity) {
            stop = geometry.draw(entity);
            return stop;
        });
        geometry.popModelTransform();
        return true;
    }
    // After a stop the loop goes on without drawing, because each remaining entity still has to be
    // freed.
    bool stop = false;
    for (PxDbEntity* entity : dimensionBlockEntities()) {
        std::unique_ptr<PxDbEntity> owned(entity);
        if (!stop)
            stop = geometry.draw(entity);
    }
    return true;
}

// Measures newly built entities and not the stored block, so the result fits the current geometry
// even before the block has been rebuilt.
Vstl::ErrorStatus PxDbDimension::getGeomExtents(PxDbExtents& extents) const {
    extents = PxDbExtents();
    for (PxDbEntity* entity : dimensionBlockEntities()) {
        std::unique_ptr<PxDbEntity> owned(entity);
        PxDbExtents part;
        if (entity->getGeomExtents(part) == Vstl::eOk)
            extents.addExt(part);
    }
    // Keeps the box from being empty when no entity gives any extents.
    extents.addPoint(textPosition());
    return Vstl::eOk;
}
