// The preview a drawing file keeps ahead of the drawing: a small plan view of its model space
// that a browser shows without reading the drawing. SAVE makes it; a file of an older format,
// or one written without it, has none.
//
// The picture lies in the model space's extents in the world XY plane: segments with 16-bit
// coordinates across the extents, and a grid of 256 by 256 dots for what is too small (or too
// much) to keep as segments. Stored form (little-endian): entity count, display item count
// (uint32 each), whether there are extents (uint8), their corners (four doubles), the segment
// count (uint32) and per segment four uint16, then the dot grid, one bit per dot, row by row
// from the bottom.
#pragma once

#include "PxStatus.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class PxDbDatabase;

struct VstlDwgPreview {
    static constexpr int kDotGrid = 256;
    static constexpr std::uint32_t kMaxSegments = 16384;
    // The most bytes a stored preview takes: a larger block means a damaged file.
    static constexpr std::size_t kMaxStoredSize =
        4 + 4 + 1 + 4 * 8 + 4 + kMaxSegments * 8 + kDotGrid * kDotGrid / 8;

    struct Segment {
        std::uint16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };

    std::uint32_t entities = 0;
    std::uint32_t items = 0;
    bool hasExtents = false;
    // The extents in the world XY plane.
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;
    std::vector<Segment> segments;
    std::array<std::uint8_t, kDotGrid * kDotGrid / 8> dots{};

    bool dot(int column, int row) const;
    void setDot(int column, int row);

    std::vector<std::uint8_t> stored() const;
    // False when the bytes are not a sound preview.
    bool readStored(const std::uint8_t* bytes, std::size_t count);
};

// The preview of the database's model space as it is shown (visible entities on layers that
// are on and thawed).
VstlDwgPreview vstlMakeDwgPreview(const PxDbDatabase& database);

// Reads the preview stored in a drawing file, without reading the drawing. eOk with found
// false for a sound drawing file that holds none; the header's status when the file is not a
// drawing file; eDwgNotRecoverable when the stored preview is damaged.
Vstl::ErrorStatus vstlReadDwgPreview(const char* fileName, VstlDwgPreview& preview, bool& found);
