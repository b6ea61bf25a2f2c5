// The preview SAVE keeps ahead of the drawing: made from the model space as it is shown, read
// without the drawing, stepped over by the drawing's reader, absent from older files.
#include "IoTestSupport.h"

#include "PxDbCircle.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbLine.h"
#include "PxDbSymbolTable.h"
#include "io/VstlDwgFormat.h"
#include "io/VstlDwgPreview.h"
#include "io/VstlDwgWriter.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Binary mode keeps the bytes as stored, since the tests patch fields at fixed offsets.
std::vector<std::uint8_t> fileBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The file's length and checksum made right for its bytes as they are now.
void reseal(std::vector<std::uint8_t>& bytes) {
    // The length counts the whole file, its closing checksum included, and sits in eight bytes
    // from offset 12. It goes in first because the checksum covers it.
    const std::uint64_t length = bytes.size();
    std::memcpy(bytes.data() + 12, &length, sizeof length);
    // The checksum covers the bytes before itself, so it is written last; a later change to the
    // bytes needs another reseal.
    const std::size_t crcAt = bytes.size() - VstlDwgFormat::kChecksumSize;
    const std::uint32_t crc = VstlDwgFormat::crc32(bytes.data(), crcAt);
    std::memcpy(bytes.data() + crcAt, &crc, sizeof crc);
}

class DwgPreview : public IoTest {
protected:
    // Closes both the entity and the space, so that callers keep only the id and nothing stays
    // open for write at the save. A null layer id leaves the layer the defaults gave.
    PxDbObjectId append(PxDbEntity* entity, PxDbObjectId layerId = PxDbObjectId::kNull) {
        PxDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(pxdbOpenObject(space, db->modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
        entity->setDatabaseDefaults(db.get());
        if (!layerId.isNull())
            entity->setLayer(layerId);
        PxDbObjectId id;
        EXPECT_EQ(space->appendPxDbEntity(id, entity), Vstl::eOk);
        entity->close();
        space->close();
        return id;
    }
    // Each call saves over the same drawing.dwg, so a test can add entities and ask again. The
    // preview then comes from the file by its path alone.
    VstlDwgPreview savedPreview() {
        EXPECT_EQ(db->saveAs(path("drawing.dwg").c_str()), Vstl::eOk);
        VstlDwgPreview preview;
        bool found = false;
        EXPECT_EQ(vstlReadDwgPreview(path("drawing.dwg").c_str(), preview, found), Vstl::eOk);
        EXPECT_TRUE(found);
        return preview;
    }
};

TEST_F(DwgPreview, HoldsTheModelSpaceAsShownWithinItsExtents) {
    append(new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(10, 5, 0)));
    append(new PxDbCircle(PxGePoint3d(5, 5, 0), PxGeVector3d::kZAxis, 2));
    // An entity on a layer that is off is not in the picture.
    PxDbLine* hidden = new PxDbLine(PxGePoint3d(-50, -50, 0), PxGePoint3d(50, 50, 0));
    PxDbLayerTableRecord* layer = new PxDbLayerTableRecord;
    layer->setName("Off");
    layer->setIsOff(true);
    PxDbLayerTable* layers = nullptr;
    ASSERT_EQ(db->getLayerTable(layers, PxDb::kForWrite), Vstl::eOk);
    PxDbObjectId layerId;
    ASSERT_EQ(layers->add(layerId, layer), Vstl::eOk);
    layer->close();
    layers->close();
    append(hidden, layerId);

    const VstlDwgPreview preview = savedPreview();
    EXPECT_EQ(preview.entities, 2u);
    EXPECT_TRUE(preview.hasExtents);
    // The line spans 0 to 10 by 0 to 5, and the circle of radius 2 about (5,5) reaches up to 7.
    // Had the hidden line counted, the extents would run from -50 to 50.
    EXPECT_EQ(preview.minX, 0.0);
    EXPECT_EQ(preview.minY, 0.0);
    EXPECT_EQ(preview.maxX, 10.0);
    EXPECT_EQ(preview.maxY, 7.0);
    ASSERT_GT(preview.segments.size(), 8u) << "the line and the circle's tessellation";
    // Ends are scaled to 0..65535 on each axis by itself: x 10 of 10 gives 65535, y 5 of 7 gives
    // 46810.7, rounded to 46811.
    const VstlDwgPreview::Segment& line = preview.segments.front();
    EXPECT_EQ(line.x0, 0);
    EXPECT_EQ(line.y0, 0);
    EXPECT_EQ(line.x1, 65535);
    EXPECT_EQ(line.y1, 46811) << "5 of 7 units up";
    EXPECT_EQ(preview.items, 2u);
}

// Entities too small to see become dots; past the most segments kept, lines become dots too.
TEST_F(DwgPreview, SmallAndSurplusEntitiesBecomeDots) {
    // Each line is 0.01 long in a picture 100 wide, a ten-thousandth of it. The long line at y 100
    // sets the height to 100 and is the one segment kept.
    for (int i = 0; i < 100; ++i)
        append(new PxDbLine(PxGePoint3d(i, 0, 0), PxGePoint3d(i + 0.01, 0, 0)));
    append(new PxDbLine(PxGePoint3d(0, 100, 0), PxGePoint3d(100, 100, 0)));
    VstlDwgPreview preview = savedPreview();
    EXPECT_EQ(preview.entities, 101u);
    EXPECT_EQ(preview.segments.size(), 1u);
    EXPECT_TRUE(preview.dot(0, 0));
    EXPECT_TRUE(preview.dot(128, 0)) << "the line at 50 of 100 units";
    EXPECT_FALSE(preview.dot(1, 1));

    // The line at y 100 already holds one place, so the first kMaxSegments - 1 of these are kept
    // and the last 11 become dots. The remainder keeps their ends between 0 and 99, so the extents
    // and the dot positions do not move.
    for (std::uint32_t i = 0; i < VstlDwgPreview::kMaxSegments + 10; ++i)
        append(new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(100, i % 100, 0)));
    preview = savedPreview();
    EXPECT_EQ(preview.segments.size(), VstlDwgPreview::kMaxSegments);
    // Line 16390 (the last kept is 16382), to 100,90, is drawn as dots.
    EXPECT_TRUE(preview.dot(255, 230)) << "the end of a line drawn as dots";
}

TEST_F(DwgPreview, TheDrawingReadsBackWhetherItHasOneOrNot) {
    append(new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(10, 5, 0)));
    ASSERT_EQ(db->saveAs(path("with.dwg").c_str()), Vstl::eOk);
    // The writer's bytes carry no preview by themselves, yet they still hold the four-byte preview
    // length that the older form lacks.
    writeBytes(path("without.dwg"),
               VstlDwgWriter::write(*db, PxDb::kDwgCurrent, db->fileHistory()));
    // A file of the format before previews: no preview length after the preamble.
    std::vector<std::uint8_t> older = fileBytes(path("without.dwg"));
    older.erase(older.begin() + VstlDwgFormat::kPreambleSize,
                older.begin() + VstlDwgFormat::kPreambleSize + 4);
    const std::uint32_t version = VstlDwgFormat::kPreviewVersion - 1;
    std::memcpy(older.data() + sizeof VstlDwgFormat::kMagic, &version, sizeof version);
    reseal(older);
    writeBytes(path("older.dwg"), older);

    struct Case {
        const char* file;
        bool hasPreview;
    };
    for (const Case& test :
         {Case{"with.dwg", true}, Case{"without.dwg", false}, Case{"older.dwg", false}}) {
        Vstl::ErrorStatus es = Vstl::eOk;
        std::unique_ptr<PxDbDatabase> back = readBack(path(test.file), es);
        ASSERT_EQ(es, Vstl::eOk) << test.file;
        EXPECT_TRUE(databaseDifferences(*db, *back).empty()) << test.file;
        VstlDwgPreview preview;
        // Starts as the wrong answer, so a reader that leaves it unset fails the check.
        bool found = !test.hasPreview;
        EXPECT_EQ(vstlReadDwgPreview(path(test.file).c_str(), preview, found), Vstl::eOk);
        EXPECT_EQ(found, test.hasPreview) << test.file;
    }
}

TEST_F(DwgPreview, ADamagedPreviewIsRefused) {
    append(new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(10, 5, 0)));
    ASSERT_EQ(db->saveAs(path("drawing.dwg").c_str()), Vstl::eOk);
    const std::vector<std::uint8_t> sound = fileBytes(path("drawing.dwg"));
    struct Case {
        const char* name;
        // Zero stands for one less than the length found in the file; another value is written as
        // it is.
        std::uint32_t length;
    };
    for (const Case& test : {Case{"longer than the file", 0x7FFFFFFF}, Case{"one byte short", 0}}) {
        std::vector<std::uint8_t> bytes = sound;
        std::uint32_t length = 0;
        std::memcpy(&length, bytes.data() + VstlDwgFormat::kPreambleSize, sizeof length);
        length = test.length != 0 ? test.length : length - 1;
        std::memcpy(bytes.data() + VstlDwgFormat::kPreambleSize, &length, sizeof length);
        // With the file's length and checksum right again, the preview length is the only thing
        // left to refuse the file for.
        reseal(bytes);
        writeBytes(path("damaged.dwg"), bytes);
        VstlDwgPreview preview;
        bool found = true;
        EXPECT_EQ(vstlReadDwgPreview(path("damaged.dwg").c_str(), preview, found),
                  Vstl::eDwgNotRecoverable)
            << test.name;
        EXPECT_FALSE(found);
        Vstl::ErrorStatus es = Vstl::eOk;
        // The drawing's reader steps over the preview by the same length, so it has to refuse the
        // file too.
        EXPECT_EQ(readBack(path("damaged.dwg"), es), nullptr) << test.name;
        EXPECT_NE(es, Vstl::eOk);
    }
}

} // namespace
