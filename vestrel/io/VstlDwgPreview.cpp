/*
 * Makes a small picture of the model space from grid segments and dots, stores it as bytes, and
 * reads it back from a drawing file without loading the drawing. Making it takes two passes over
 * the shown entities: the first counts them and gathers their extents, the second paints, since
 * grid positions depend on the final extents. stored and readStored share one field order and must
 * change together. The file reader takes just the header and the preview bytes, and readStored
 * checks them before the result is reported as found.
 */
#include "io/VstlDwgPreview.h"

#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbEntity.h"
#include "PxDbExtents.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbLine.h"
#include "PxDbMain.h"
#include "gi/VstlDisplayList.h"
#include "gi/VstlRecordingWorldDraw.h"
#include "io/VstlDwgFormat.h"
#include "io/VstlDwgReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <unordered_map>

// Dots are packed row after row, eight to a byte, lowest bit first: dot number 10 is bit 2 of byte
// 1. Column and row must lie in 0 to kDotGrid - 1, as no check is made here.
bool VstlDwgPreview::dot(int column, int row) const {
    const int at = row * kDotGrid + column;
    return (dots[static_cast<std::size_t>(at / 8)] >> (at % 8) & 1) != 0;
}

void VstlDwgPreview::setDot(int column, int row) {
    const int at = row * kDotGrid + column;
    dots[static_cast<std::size_t>(at / 8)] |= static_cast<std::uint8_t>(1u << (at % 8));
}

namespace {

// Appends the value's bytes as they lie in memory, so the argument's type sets the stored width. T
// must be a plain value that can be copied bytewise, and readStored must get the same type.
template <typename T> void put(std::vector<std::uint8_t>& bytes, T value) {
    const auto* raw = reinterpret_cast<const std::uint8_t*>(&value);
    bytes.insert(bytes.end(), raw, raw + sizeof value);
}

// Reads values in order from stored bytes, refusing to read past their end.
class StoredReader {
public:
    StoredReader(const std::uint8_t* bytes, std::size_t count) : bytes_(bytes), count_(count) {}
    template <typename T> bool get(T& value) {
        // at_ never passes count_, so this subtraction cannot wrap. With 2 bytes left a 4-byte
        // value is refused, and neither the value nor the position changes.
        if (count_ - at_ < sizeof value)
            return false;
        std::memcpy(&value, bytes_ + at_, sizeof value);
        at_ += sizeof value;
        return true;
    }
    bool getBytes(std::uint8_t* out, std::size_t count) {
        if (count_ - at_ < count)
            return false;
        std::memcpy(out, bytes_ + at_, count);
        at_ += count;
        return true;
    }
    bool atEnd() const { return at_ == count_; }

private:
    const std::uint8_t* bytes_;
    std::size_t count_;
    std::size_t at_ = 0;
};

} // namespace

std::vector<std::uint8_t> VstlDwgPreview::stored() const {
    std::vector<std::uint8_t> bytes;
    // The fixed part is 45 bytes: three 4-byte counts, the flag and four doubles. Each segment
    // adds 8, so two segments make 61 bytes before the dots.
    bytes.reserve(4 * 3 + 1 + 4 * 8 + segments.size() * 8 + dots.size());
    put(bytes, entities);
    put(bytes, items);
    put(bytes, static_cast<std::uint8_t>(hasExtents ? 1 : 0));
    for (double value : {minX, minY, maxX, maxY})
        put(bytes, value);
    // The cast fixes the count at four bytes whatever the width of size_t, matching the type
    // readStored reads.
    put(bytes, static_cast<std::uint32_t>(segments.size()));
    for (const Segment& segment : segments) {
        for (std::uint16_t value : {segment.x0, segment.y0, segment.x1, segment.y1})
            put(bytes, value);
    }
    bytes.insert(bytes.end(), dots.begin(), dots.end());
    return bytes;
}

// Fields are filled as they are read, so after false the preview may hold a mixture of old and new
// values and must not be used.
bool VstlDwgPreview::readStored(const std::uint8_t* bytes, std::size_t count) {
    StoredReader in(bytes, count);
    std::uint8_t extents = 0;
    std::uint32_t segmentCount = 0;
    // The segment count is held to kMaxSegments before anything is allocated for it, and a flag
    // other than 0 or 1 is refused.
    if (!in.get(entities) || !in.get(items) || !in.get(extents) || extents > 1 || !in.get(minX) ||
        !in.get(minY) || !in.get(maxX) || !in.get(maxY) || !in.get(segmentCount) ||
        segmentCount > kMaxSegments)
        return false;
    hasExtents = extents == 1;
    // Has to precede the order test below: comparisons with NaN are false, so a NaN bound would
    // pass it. The bounds must be finite even when hasExtents is false.
    for (double value : {minX, minY, maxX, maxY}) {
        if (!std::isfinite(value))
            return false;
    }
    if (hasExtents && (maxX < minX || maxY < minY))
        return false;
    segments.assign(segmentCount, Segment{});
    for (Segment& segment : segments) {
        if (!in.get(segment.x0) || !in.get(segment.y0) || !in.get(segment.x1) ||
            !in.get(segment.y1))
            return false;
    }
    // The dot array has a fixed size and so no stored count. Bytes left over after it mean the
    // length and the content disagree, and the preview is refused.
    return in.getBytes(dots.data(), dots.size()) && in.atEnd();
}

namespace {

// The largest 16-bit value, so that the far edge of the extents still fits a segment coordinate.
constexpr double kGridTop = 65535.0;

PxGePoint3d midpoint(const PxGePoint3d& a, const PxGePoint3d& b) {
    return PxGePoint3d((a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0);
}

// Whether the entities of a layer are shown, each layer asked once.
class ShownLayers {
public:
    // The entity's own visibility is tested first, so a hidden entity costs no layer look-up.
    bool shows(const PxDbEntity& entity) {
        if (entity.visibility() != PxDb::kVisible)
            return false;
        const PxDbObjectId layerId = entity.layerId();
        auto known = shown_.find(layerId);
        if (known == shown_.end())
            known = shown_.emplace(layerId, layerShown(layerId)).first;
        return known->second;
    }

private:
    static bool layerShown(PxDbObjectId layerId) {
        PxDbLayerTableRecord* layer = nullptr;
        // A layer that cannot be opened counts as shown, which keeps its entities in the picture.
        if (pxdbOpenObject(layer, layerId, PxDb::kForRead) != Vstl::eOk)
            return true;
        const bool shown = !layer->isFrozen() && !layer->isOff();
        layer->close();
        return shown;
    }

    std::unordered_map<PxDbObjectId, bool> shown_;
};

// Calls visit for every entity of the model space the drawing window shows.
template <typename Visit> void forEachShownEntity(const PxDbDatabase& database, Visit visit) {
    PxDbBlockTableRecord* space = nullptr;
    if (pxdbOpenObject(space, database.modelSpaceId(), PxDb::kForRead) != Vstl::eOk)
        return;
    PxDbBlockTableRecordIterator* iterator = nullptr;
    if (space->newIterator(iterator) == Vstl::eOk) {
        // Owns the iterator from here, so that it is deleted at the end of this block, before the
        // space it walks is closed.
        std::unique_ptr<PxDbBlockTableRecordIterator> owner(iterator);
        ShownLayers layers;
        for (; !iterator->done(); iterator->step()) {
            PxDbEntity* entity = nullptr;
            if (iterator->getEntity(entity, PxDb::kForRead) != Vstl::eOk)
                continue;
            if (layers.shows(*entity))
                visit(*entity);
            entity->close();
        }
    }
    space->close();
}

// Builds the picture once the extents are known.
class PreviewPainter {
public:
    // The extents must already be in the preview, since the cell sizes are computed once, here. A
    // drawing with no width or no height gets a cell size of 0 on that axis.
    explicit PreviewPainter(VstlDwgPreview& preview) : preview_(preview) {
        width_ = preview.maxX - preview.minX;
        height_ = preview.maxY - preview.minY;
        cellX_ = width_ / VstlDwgPreview::kDotGrid;
        cellY_ = height_ / VstlDwgPreview::kDotGrid;
    }

    // Takes the cheapest way that serves: a line is added directly, an entity no larger than a
    // cell becomes one dot, and the rest are drawn into a display list. items grows by one in the
    // first two cases and by the number of primitives in the last.
    void add(PxDbEntity& entity) {
        if (const auto* line = PxDbLine::cast(&entity)) {
            addSegment(line->startPoint(), line->endPoint());
            ++preview_.items;
            return;
        }
        PxDbExtents extents;
        if (entity.getGeomExtents(extents) == Vstl::eOk && !extents.isEmpty() &&
            isDotSized(extents)) {
            addDot(midpoint(extents.minPoint(), extents.maxPoint()));
            ++preview_.items;
            return;
        }
        VstlDisplayList list;
        VstlDrawSettings settings;
        settings.database = entity.database();
        VstlRecordingWorldDraw draw(list, settings);
        draw.draw(entity);
        for (const VstlPrimitive& primitive : list.primitives)
            addPrimitive(primitive);
        preview_.items += static_cast<std::uint32_t>(list.primitives.size());
    }

private:
    bool isDotSized(const PxDbExtents& extents) const {
        const PxGeVector3d size = extents.maxPoint() - extents.minPoint();
        // The comparison includes equality so that a point, with size 0, still counts as dot-sized
        // where the cell size is 0.
        return size.x <= cellX_ && size.y <= cellY_;
    }

    std::uint16_t gridX(double x) const { return toGrid(x - preview_.minX, width_); }
    std::uint16_t gridY(double y) const { return toGrid(y - preview_.minY, height_); }
    // Scales an offset to 0 to 65535: 25 in a span of 100 gives 16383.75, rounded to 16384. Points
    // outside the extents are held at the edge, and an axis without a span maps to 0, which avoids
    // dividing by it.
    static std::uint16_t toGrid(double offset, double span) {
        if (!(span > 0.0))
            return 0;
        return static_cast<std::uint16_t>(
            std::lround(std::clamp(offset / span, 0.0, 1.0) * kGridTop));
    }

    void addDot(const PxGePoint3d& point) {
        preview_.setDot(dotIndex(point.x, preview_.minX, width_),
                        dotIndex(point.y, preview_.minY, height_));
    }
    static int dotIndex(double value, double start, double span) {
        if (!(span > 0.0))
            return 0;
        const double at = (value - start) / span * VstlDwgPreview::kDotGrid;
        // A value at the far edge computes to exactly kDotGrid, one past the last dot, and the
        // clamp brings it back to kDotGrid - 1.
        return std::clamp(static_cast<int>(at), 0, VstlDwgPreview::kDotGrid - 1);
    }

    // A segment too short to see becomes a dot; past the most segments kept, the rest are
    // marked by a few dots along them, so that a huge drawing costs little more per entity.
    void addSegment(const PxGePoint3d& from, const PxGePoint3d& to) {
        const double dx = std::fabs(to.x - from.x);
        const double dy = std::fabs(to.y - from.y);
        // Tested before the segment limit, so that tiny segments do not use up places that visible
        // ones need.
        if (dx <= cellX_ && dy <= cellY_) {
            addDot(midpoint(from, to));
            return;
        }
        if (preview_.segments.size() < VstlDwgPreview::kMaxSegments) {
            preview_.segments.push_back({gridX(from.x), gridY(from.y), gridX(to.x), gridY(to.y)});
            return;
        }
        constexpr double kMostSteps = 8.0;
        // One step per cell along the longer axis, at most 8. A segment 3.2 cells long gets 4
        // steps and so 5 dots, both ends included; a very long one gets 9. The zero tests keep a
        // flat axis out of the division.
        const double steps =
            std::min(kMostSteps, std::ceil(std::max(cellX_ > 0.0 ? dx / cellX_ : 0.0,
                                                    cellY_ > 0.0 ? dy / cellY_ : 0.0)));
        for (double step = 0.0; step <= steps; ++step)
            addDot(from + (to - from) * (step / steps));
    }

    // Joins count points starting at index first; the caller makes sure they exist. No points draw
    // nothing, and a single one becomes a dot.
    void addChain(const std::vector<PxGePoint3d>& points, std::size_t first, std::size_t count,
                  bool closed) {
        for (std::size_t i = 1; i < count; ++i)
            addSegment(points[first + i - 1], points[first + i]);
        // Two points are not closed, because the closing edge would only repeat the one already
        // drawn.
        if (closed && count > 2)
            addSegment(points[first + count - 1], points[first]);
        if (count == 1)
            addDot(points[first]);
    }

    // The part of an unbounded line inside the extents.
    void addUnbounded(const VstlPrimitive& primitive) {
        if (primitive.points.size() < 2)
            return;
        const PxGePoint3d& a = primitive.points[0];
        const PxGeVector3d along = primitive.points[1] - a;
        // A ray begins at its first point, t = 0, while an xline has no lower limit until a side
        // sets one.
        double from = primitive.kind == VstlPrimitiveKind::kRay ? 0.0 : -HUGE_VAL;
        double to = HUGE_VAL;
        const double p[4] = {-along.x, along.x, -along.y, along.y};
        const double q[4] = {a.x - preview_.minX, preview_.maxX - a.x, a.y - preview_.minY,
                             preview_.maxY - a.y};
        for (int i = 0; i < 4; ++i) {
            // The line runs parallel to this side: it is either wholly outside, or the side sets
            // no limit on t.
            if (p[i] == 0.0) {
                if (q[i] < 0.0)
                    return;
                continue;
            }
            const double t = q[i] / p[i];
            // A negative p means the line enters across this side, which raises the start; a
            // positive one means it leaves, which lowers the end.
            if (p[i] < 0.0)
                from = std::max(from, t);
            else
                to = std::min(to, t);
        }
        // Crossed limits mean the line misses the extents. A limit still infinite means no side
        // bounded it, as when the direction has no x or y part.
        if (from > to || std::isinf(from) || std::isinf(to))
            return;
        addSegment(a + along * from, a + along * to);
    }

    void addPrimitive(const VstlPrimitive& primitive) {
        const std::vector<PxGePoint3d>& points = primitive.points;
        switch (primitive.kind) {
        case VstlPrimitiveKind::kPolyline:
        case VstlPrimitiveKind::kArc:
            addChain(points, 0, points.size(), false);
            return;
        case VstlPrimitiveKind::kPolygon: {
            std::size_t first = 0;
            // The contours lie one after another in points: sizes 4 and 3 cover indices 0 to 3 and
            // 4 to 6. A size that runs past the points ends the loop, and contours already added
            // stay.
            for (std::uint32_t size : primitive.contourSizes) {
                if (first + size > points.size())
                    break;
                addChain(points, first, size, true);
                first += size;
            }
            // Without contour sizes all the points form one closed contour.
            if (primitive.contourSizes.empty())
                addChain(points, 0, points.size(), true);
            return;
        }
        // Texts and images appear just as the closed outline through their points.
        case VstlPrimitiveKind::kText:
        case VstlPrimitiveKind::kImage:
            addChain(points, 0, points.size(), true);
            return;
        case VstlPrimitiveKind::kRay:
        case VstlPrimitiveKind::kXline:
            addUnbounded(primitive);
            return;
        }
    }

    VstlDwgPreview& preview_;
    double width_ = 0.0;
    double height_ = 0.0;
    double cellX_ = 0.0;
    double cellY_ = 0.0;
};

// The extents of what the entity draws in the world XY plane; none for unbounded entities.
void addExtentsOf(const PxDbEntity& entity, PxDbExtents& all) {
    if (const auto* line = PxDbLine::cast(&entity)) {
        all.addPoint(line->startPoint());
        all.addPoint(line->endPoint());
        return;
    }
    PxDbExtents extents;
    if (entity.getGeomExtents(extents) == Vstl::eOk && !extents.isEmpty())
        all.addExt(extents);
}

} // namespace

VstlDwgPreview vstlMakeDwgPreview(const PxDbDatabase& database) {
    VstlDwgPreview preview;
    PxDbExtents extents;
    forEachShownEntity(database, [&](const PxDbEntity& entity) {
        ++preview.entities;
        addExtentsOf(entity, extents);
    });
    // With nothing to measure, for example when only unbounded entities are shown, the preview
    // keeps its entity count but has no extents, and nothing is painted.
    if (extents.isEmpty())
        return preview;
    preview.hasExtents = true;
    preview.minX = extents.minPoint().x;
    preview.minY = extents.minPoint().y;
    preview.maxX = extents.maxPoint().x;
    preview.maxY = extents.maxPoint().y;
    PreviewPainter painter(preview);
    forEachShownEntity(database, [&](PxDbEntity& entity) { painter.add(entity); });
    return preview;
}

// eOk with found false means a readable file that has no preview. The content of preview counts
// only when found is true.
Vstl::ErrorStatus vstlReadDwgPreview(const char* fileName, VstlDwgPreview& preview, bool& found) {
    found = false;
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        return Vstl::eFileNotFound;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0)
        return Vstl::eFileReadError;
    const auto fileSize = static_cast<std::uint64_t>(size);
    std::uint8_t header[VstlDwgFormat::kPreambleSize + 4] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // A file shorter than the header leaves the read incomplete, so the number of bytes that did
    // arrive is passed on with the buffer.
    const auto available = static_cast<std::size_t>(in.gcount());
    if (Vstl::ErrorStatus es = VstlDwgReader::checkHeader(header, available, fileSize);
        es != Vstl::eOk)
        return es;
    std::uint32_t formatVersion = 0;
    std::memcpy(&formatVersion, header + sizeof VstlDwgFormat::kMagic, sizeof formatVersion);
    // Must come before the length is looked at: in an older format the bytes after the preamble
    // are not a preview length. It also spares a short old file the size test below.
    if (formatVersion < VstlDwgFormat::kPreviewVersion)
        return Vstl::eOk;
    std::uint32_t length = 0;
    if (available < sizeof header)
        return Vstl::eDwgNotRecoverable;
    std::memcpy(&length, header + VstlDwgFormat::kPreambleSize, sizeof length);
    if (length == 0)
        return Vstl::eOk;
    // The preview must leave room for the closing checksum: in a file of 1000 bytes, after the
    // 28-byte header and 4 checksum bytes, at most 968 remain. Checking first keeps a damaged
    // length from causing a huge allocation.
    if (length > VstlDwgPreview::kMaxStoredSize ||
        length > fileSize - sizeof header - VstlDwgFormat::kChecksumSize)
        return Vstl::eDwgNotRecoverable;
    std::vector<std::uint8_t> bytes(length);
    // The stream already stands just past the length field, where the preview begins, so no seek
    // is needed.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), length))
        return Vstl::eFileReadError;
    if (!preview.readStored(bytes.data(), bytes.size()))
        return Vstl::eDwgNotRecoverable;
    found = true;
    return Vstl::eOk;
}
