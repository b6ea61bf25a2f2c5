// Values a file holds that their fields cannot: both readers refuse the drawing and name the
// object and the field; under a repairing check (RECOVER) each such field keeps its default,
// objects that cannot be repaired are left out, and every problem is reported.
#include "IoTestSupport.h"

#include "PxDbCircle.h"
#include "PxDbEllipse.h"
#include "PxDbPolyline.h"
#include "PxDbText.h"
#include "db/VstlDbMemoryFiler.h"
#include "db/VstlFieldCheck.h"
#include "io/VstlDwgFormat.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Binary mode keeps NUL bytes and line ends as they are. A file that cannot be opened gives an
// empty string, which then shows up as a failed search in the helpers that change a value.
std::string fileText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeText(const std::string& file, const std::string& text) {
    // The stream is closed at the end of the statement, so a reader can open the file at once.
    // Truncating matters because the tests write several damaged files under one name, and the
    // string's own size is used, so NUL bytes are written too.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The DXF text with the value after the first "\nCODE\nVALUE\n" that follows marker changed.
std::string withValue(std::string text, const std::string& marker, const std::string& code,
                      const std::string& value, const std::string& replacement) {
    const std::string item = "\n" + code + "\n" + value + "\n";
    // The line breaks around code and value keep "40" from matching inside "140" or a longer
    // number. If the marker is missing, the inner search gives npos, the outer one then finds
    // nothing, and the expectation below reports it.
    const std::size_t at = text.find(item, text.find(marker));
    EXPECT_NE(at, std::string::npos) << marker << " " << code;
    // An EXPECT does not stop the function, and replacing at npos would throw.
    if (at != std::string::npos)
        text.replace(at, item.size(), "\n" + code + "\n" + replacement + "\n");
    return text;
}

// A drawing file with the first double of the given value replaced, its checksum made good
// again so that the reader gets to the value.
std::string withDouble(std::string bytes, double value, double replacement) {
    // The search is for the eight bytes of the double as they lie in memory, at whatever offset,
    // and takes the first match in the file. Callers therefore use values unlikely to occur
    // elsewhere, such as 2.125 or 7.625, and not 0 or 1.
    char pattern[sizeof value];
    std::memcpy(pattern, &value, sizeof value);
    const std::size_t at = bytes.find(std::string(pattern, sizeof pattern));
    EXPECT_NE(at, std::string::npos);
    if (at == std::string::npos)
        return bytes;
    std::memcpy(bytes.data() + at, &replacement, sizeof replacement);
    // The checksum is the last field and covers everything before it, so it is computed after the
    // value has been changed. The replacement has the same size, so no stored length needs to
    // change.
    const std::size_t crcAt = bytes.size() - VstlDwgFormat::kChecksumSize;
    const std::uint32_t crc =
        VstlDwgFormat::crc32(reinterpret_cast<const std::uint8_t*>(bytes.data()), crcAt);
    std::memcpy(bytes.data() + crcAt, &crc, sizeof crc);
    return bytes;
}

class DamagedValue : public IoTest {
protected:
    // Puts a new entity into model space and closes it. What a test needs on the entity, such as a
    // linetype scale, has to be set before this call; afterwards it is reached through the
    // returned id.
    PxDbObjectId append(PxDbEntity* entity) {
        PxDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(pxdbOpenObject(space, db->modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
        PxDbObjectId id;
        EXPECT_EQ(space->appendPxDbEntity(id, entity), Vstl::eOk);
        entity->close();
        space->close();
        return id;
    }
    std::string handleOf(PxDbObjectId id) {
        char text[32];
        id.handle().getIntoAsciiBuffer(text, sizeof text);
        return text;
    }
    // Reads the file with a check that refuses (or repairs); the database read, the status and
    // the report.
    std::unique_ptr<PxDbDatabase> read(const std::string& file, bool repair, Vstl::ErrorStatus& es,
                                       std::string& report) {
        // The check is not passed to the database: it takes effect by being alive while the file
        // is read. It must be created before the read, and its report taken before this function
        // returns.
        VstlFieldCheck check(repair);
        auto database = std::make_unique<PxDbDatabase>(false, true);
        const bool dxf = file.ends_with(".dxf");
        es = dxf ? database->dxfIn(file.c_str()) : database->readDwgFile(file.c_str());
        report = check.report();
        // The database is returned even when the file was refused, so that a test can see that it
        // stayed empty.
        return database;
    }
    // An id belongs to one database, so the object is looked up by its handle, which is the same
    // in the file and in the drawing saved. The last argument of the open call lets erased objects
    // be opened too. The result may be null, and the caller closes it.
    template <typename T> T* openIn(PxDbDatabase& database, PxDbObjectId id) {
        PxDbObjectId read;
        EXPECT_EQ(database.getPxDbObjectId(read, false, id.handle()), Vstl::eOk);
        T* object = nullptr;
        EXPECT_EQ(pxdbOpenObject(object, read, PxDb::kForRead, true), Vstl::eOk);
        return object;
    }
};

TEST_F(DamagedValue, ANegativeRadiusIsRefusedByBothReadersAndRepairedByRecovery) {
    // 2.125 is exact in binary and prints as the same digits, so it can be found both as bytes in
    // the drawing file and as text in the DXF file.
    const PxDbObjectId circle =
        append(new PxDbCircle(PxGePoint3d(1, 2, 0), PxGeVector3d::kZAxis, 2.125));
    ASSERT_EQ(db->saveAs(path("sound.dwg").c_str()), Vstl::eOk);
    ASSERT_EQ(db->dxfOut(path("sound.dxf").c_str()), Vstl::eOk);
    writeText(path("damaged.dwg"), withDouble(fileText(path("sound.dwg")), 2.125, -5.0));
    // The marker takes in the "5" that follows the class name, so it matches where an object's
    // data begins and not a bare mention of the class elsewhere in the file.
    writeText(path("damaged.dxf"),
              withValue(fileText(path("sound.dxf")), "PxDbCircle\n5\n", "40", "2.125", "-5"));
    const std::string object = "\nObject " + handleOf(circle) + " (PxDbCircle): radius -5";
    for (const char* file : {"damaged.dwg", "damaged.dxf"}) {
        SCOPED_TRACE(file);
        Vstl::ErrorStatus es = Vstl::eOk;
        std::string report;
        std::unique_ptr<PxDbDatabase> refused = read(path(file), false, es, report);
        EXPECT_EQ(es, Vstl::eDwgNeedsRecovery);
        EXPECT_EQ(report, object + " is out of range.");
        // A refused drawing leaves nothing behind, not even the objects that were sound.
        EXPECT_EQ(refused->approxNumObjects(), 0);

        std::unique_ptr<PxDbDatabase> recovered = read(path(file), true, es, report);
        ASSERT_EQ(es, Vstl::eOk);
        EXPECT_EQ(report, object + " is out of range; the default is kept.");
        // From here to the end of the loop body, read is the circle and hides the helper of that
        // name, so both files have to be read above.
        PxDbCircle* read = openIn<PxDbCircle>(*recovered, circle);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->radius(), 0.0);
        EXPECT_EQ(read->center(), PxGePoint3d(1, 2, 0)) << "the other fields are read";
        read->close();
    }
}

// One "nan" in a DXF file once froze every later zoom and pick.
TEST_F(DamagedValue, NumbersThatAreNotFiniteAndEnumsOutOfRangeAreRefused) {
    auto* curve = new PxDbEllipse(PxGePoint3d::kOrigin, PxGeVector3d::kZAxis, PxGeVector3d(4, 0, 0),
                                  0.375, 0.0, 2 * M_PI);
    ASSERT_EQ(curve->setLinetypeScale(2.75), Vstl::eOk);
    const PxDbObjectId ellipse = append(curve);
    auto* text = new PxDbText(PxGePoint3d(1, 1, 0), "label");
    const PxDbObjectId label = append(text);
    ASSERT_EQ(db->dxfOut(path("sound.dxf").c_str()), Vstl::eOk);
    const std::string sound = fileText(path("sound.dxf"));
    // Each case starts from the same sound text and so has one fault. The old value helps to pick
    // the field: code 90 is used for several, and "-1" finds the ellipse's line weight while "0"
    // finds the text's plot style. For the linetype scale the marker is just the first entity in
    // the file, and it is the 2.75 given to the ellipse alone that leads to the right place.
    const struct {
        const char* what;
        std::string damaged;
        std::string report;
    } cases[] = {
        {"radius ratio nan", withValue(sound, "PxDbEllipse\n5\n", "40", "0.375", "nan"),
         "\nObject " + handleOf(ellipse) + " (PxDbEllipse): radiusRatio nan is out of range."},
        {"radius ratio above 1", withValue(sound, "PxDbEllipse\n5\n", "40", "0.375", "1.5"),
         "\nObject " + handleOf(ellipse) + " (PxDbEllipse): radiusRatio 1.5 is out of range."},
        {"centre at infinity", withValue(sound, "PxDbEllipse\n5\n", "20", "0", "inf"),
         "\nObject " + handleOf(ellipse) + " (PxDbEllipse): center (0,inf,0) is out of range."},
        {"vertical mode 9", withValue(sound, "PxDbText\n5\n", "73", "0", "9"),
         "\nObject " + handleOf(label) + " (PxDbText): verticalMode 9 is out of range."},
        {"line weight 7", withValue(sound, "PxDbEllipse\n5\n", "90", "-1", "7"),
         "\nObject " + handleOf(ellipse) + " (PxDbEllipse): lineWeight 7 is out of range."},
        {"linetype scale -2", withValue(sound, "PxDbEntity\n", "40", "2.75", "-2"),
         "\nObject " + handleOf(ellipse) + " (PxDbEllipse): linetypeScale -2 is out of range."},
        {"linetype scale nan", withValue(sound, "PxDbEntity\n", "40", "2.75", "nan"),
         "\nObject " + handleOf(ellipse) + " (PxDbEllipse): linetypeScale nan is out of range."},
        {"plot style kind 9", withValue(sound, "PxDbText\n5\n", "90", "0", "9"),
         "\nObject " + handleOf(label) + " (PxDbText): plotStyleType 9 is out of range."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeText(path("damaged.dxf"), c.damaged);
        Vstl::ErrorStatus es = Vstl::eOk;
        std::string report;
        // The returned database is dropped at once; the status and the report are what count here.
        read(path("damaged.dxf"), false, es, report);
        EXPECT_EQ(es, Vstl::eDwgNeedsRecovery);
        EXPECT_EQ(report, c.report);
        // Repair has to succeed for each of these fields; what it reports is not compared.
        read(path("damaged.dxf"), true, es, report);
        EXPECT_EQ(es, Vstl::eOk);
    }
}

TEST_F(DamagedValue, ALinetypeScaleAtOrBelowZeroIsRefusedFromADrawingFile) {
    auto* circle = new PxDbCircle(PxGePoint3d(1, 2, 0), PxGeVector3d::kZAxis, 1.5);
    ASSERT_EQ(circle->setLinetypeScale(2.75), Vstl::eOk);
    const PxDbObjectId id = append(circle);
    ASSERT_EQ(db->saveAs(path("sound.dwg").c_str()), Vstl::eOk);
    const std::string object = "\nObject " + handleOf(id) + " (PxDbCircle): linetypeScale ";
    // Zero is tried as well as a negative number because the limit itself is outside the range: a
    // scale has to be greater than 0.
    for (double scale : {0.0, -2.0}) {
        SCOPED_TRACE(scale);
        // The sound file is read anew for each scale. In the damaged one 2.75 would no longer be
        // found.
        writeText(path("damaged.dwg"), withDouble(fileText(path("sound.dwg")), 2.75, scale));
        Vstl::ErrorStatus es = Vstl::eOk;
        std::string report;
        read(path("damaged.dwg"), false, es, report);
        EXPECT_EQ(es, Vstl::eDwgNeedsRecovery);
        EXPECT_EQ(report, object + (scale == 0.0 ? "0" : "-2") + " is out of range.");
        std::unique_ptr<PxDbDatabase> recovered = read(path("damaged.dwg"), true, es, report);
        ASSERT_EQ(es, Vstl::eOk);
        PxDbCircle* read = openIn<PxDbCircle>(*recovered, id);
        ASSERT_NE(read, nullptr);
        EXPECT_GT(read->linetypeScale(), 0.0) << "the default is kept";
        read->close();
    }
}

TEST_F(DamagedValue, AHeaderVariableOutOfRangeIsRefusedAndRepaired) {
    ASSERT_EQ(db->setLtscale(3.375), Vstl::eOk);
    ASSERT_EQ(db->saveAs(path("sound.dwg").c_str()), Vstl::eOk);
    // 3.375 is set on the drawing and not on an object, so the report begins with "Header" and the
    // variable's name instead of a handle and a class.
    writeText(path("damaged.dwg"), withDouble(fileText(path("sound.dwg")), 3.375, -1.0));
    Vstl::ErrorStatus es = Vstl::eOk;
    std::string report;
    read(path("damaged.dwg"), false, es, report);
    EXPECT_EQ(es, Vstl::eDwgNeedsRecovery);
    EXPECT_EQ(report, "\nHeader: LTSCALE -1 is out of range.");
    std::unique_ptr<PxDbDatabase> recovered = read(path("damaged.dwg"), true, es, report);
    ASSERT_EQ(es, Vstl::eOk);
    EXPECT_EQ(recovered->ltscale(), 1.0) << "the default";
}

TEST_F(DamagedValue, AnObjectWhoseOwnNumbersAreNotFiniteIsLeftOutByRecovery) {
    auto* polyline = new PxDbPolyline;
    polyline->addVertexAt(0, PxGePoint2d(0, 0));
    polyline->addVertexAt(1, PxGePoint2d(7.625, 3));
    // A vertex beyond the damaged one, so that the number is not also the preview's extent.
    polyline->addVertexAt(2, PxGePoint2d(10, 4));
    const PxDbObjectId id = append(polyline);
    ASSERT_EQ(db->saveAs(path("sound.dwg").c_str()), Vstl::eOk);
    // 7.625 is the x of the middle vertex. The expected report names no field, and recovery drops
    // the whole polyline instead of putting a default in the vertex.
    writeText(path("damaged.dwg"), withDouble(fileText(path("sound.dwg")), 7.625, NAN));
    const std::string object = "\nObject " + handleOf(id) + " (PxDbPolyline): ";
    Vstl::ErrorStatus es = Vstl::eOk;
    std::string report;
    read(path("damaged.dwg"), false, es, report);
    EXPECT_EQ(es, Vstl::eDwgNeedsRecovery);
    EXPECT_EQ(report, object + "holds a number that is not finite.");
    std::unique_ptr<PxDbDatabase> recovered = read(path("damaged.dwg"), true, es, report);
    ASSERT_EQ(es, Vstl::eOk);
    EXPECT_EQ(report, object + "holds a number that is not finite; left out.");
    // A left out object keeps its handle and is found as an erased one, which openIn is able to
    // open. It is opened as the base class, as just its erased state is of interest.
    PxDbObject* left = openIn<PxDbObject>(*recovered, id);
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->isErased());
    left->close();
    // The recovered drawing, saved, opens without a problem.
    ASSERT_EQ(recovered->saveAs(path("recovered.dwg").c_str()), Vstl::eOk);
    // Reading with a check that refuses shows that the damaged number was not carried into the new
    // file.
    read(path("recovered.dwg"), false, es, report);
    EXPECT_EQ(es, Vstl::eOk);
    EXPECT_EQ(report, "");
}

// The file with the first occurrence of from replaced by to (of the same length), its checksum
// made good again.
std::string withBytes(std::string bytes, const std::string& from, const std::string& to) {
    // The first match is the one changed: for "PxDbText" that is the entry in the class table,
    // which comes before the objects. Both strings must have the same length, or the lengths and
    // positions stored in the file would no longer fit.
    const std::size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos);
    if (at == std::string::npos)
        return bytes;
    bytes.replace(at, from.size(), to);
    const std::size_t crcAt = bytes.size() - VstlDwgFormat::kChecksumSize;
    const std::uint32_t crc =
        VstlDwgFormat::crc32(reinterpret_cast<const std::uint8_t*>(bytes.data()), crcAt);
    std::memcpy(bytes.data() + crcAt, &crc, sizeof crc);
    return bytes;
}

// A text with a NUL byte cannot be written back as it was read: a class name beginning with
// one once made SAVEAS write a file the host refused.
TEST_F(DamagedValue, TextsWithANulByteAreRefused) {
    const PxDbObjectId label = append(new PxDbText(PxGePoint3d(1, 1, 0), "label"));
    ASSERT_EQ(db->saveAs(path("sound.dwg").c_str()), Vstl::eOk);
    const std::string sound = fileText(path("sound.dwg"));
    // Built from a count and a character, because a "\0" literal taken as a C string would be
    // empty and the replacements would come out one byte short.
    const std::string nul(1, '\0');
    // The two texts differ in what recovery can do. A bad text string in an entity can be replaced
    // by its default, so the drawing opens; a bad class name leaves the drawing unrecoverable even
    // under repair. The reports show a text up to its NUL, so "la\0el" appears as la\0 followed by
    // dots.
    const struct {
        const char* what;
        std::string damaged;
        std::string report;
        Vstl::ErrorStatus recovered;
    } cases[] = {
        {"class name", withBytes(sound, "PxDbText", nul + "xDbText"),
         "\nClass table: a text \"\\0...\" is out of range.", Vstl::eDwgNotRecoverable},
        {"text string", withBytes(sound, "label", "la" + nul + "el"),
         "\nObject " + handleOf(label) + " (PxDbText): a text \"la\\0...\" is out of range.",
         Vstl::eOk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeText(path("damaged.dwg"), c.damaged);
        Vstl::ErrorStatus es = Vstl::eOk;
        std::string report;
        read(path("damaged.dwg"), false, es, report);
        EXPECT_EQ(es, Vstl::eDwgNeedsRecovery);
        EXPECT_EQ(report, c.report);
        read(path("damaged.dwg"), true, es, report);
        EXPECT_EQ(es, c.recovered);
    }
}

// A large file is judged by its header before memory is taken for all of it.
TEST_F(DamagedValue, AHugeFileIsRefusedByItsHeader) {
    // 3 GiB, that is 3221225472 bytes.
    const std::uint64_t huge = 3ull << 30;
    const struct {
        const char* what;
        std::string start;
        Vstl::ErrorStatus expected;
    } cases[] = {
        {"no drawing", "PK\x03\x04", Vstl::eNotThatKindOfFile},
        {"a drawing's magic with another length", std::string(VstlDwgFormat::kMagic, 8),
         Vstl::eEndOfFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string start = c.start;
        start.resize(VstlDwgFormat::kPreambleSize, '\0');
        if (start.starts_with(std::string(VstlDwgFormat::kMagic, 8))) {
            // The total length is stored as eight bytes at offset 12. It claims one byte more than
            // the file will have, so the file counts as cut short, although the difference is tiny
            // beside its size.
            const std::uint64_t length = huge + 1;
            std::memcpy(start.data() + 12, &length, sizeof length);
        }
        writeText(path("huge.dwg"), start);
        // Growing the file this way fills it with zeros without writing them from memory; where
        // the file system supports sparse files it takes hardly any disk space.
        std::filesystem::resize_file(path("huge.dwg"), huge);
        PxDbDatabase read(false, true);
        EXPECT_EQ(read.readDwgFile(path("huge.dwg").c_str()), c.expected);
    }
}

TEST(DamagedBoolean, AByteOtherThanZeroOrOneIsNoBool) {
    for (std::uint8_t byte : {0, 1, 2, 255}) {
        // No check is alive in this loop, and a bad byte is refused all the same: refusing is what
        // happens without a repairing check. For 2 and 255 the value stays false.
        VstlDbMemoryFiler filer(PxDb::kFileFiler, {byte});
        bool value = false;
        const bool sound = byte <= 1;
        EXPECT_EQ(filer.readBool(&value), sound ? Vstl::eOk : Vstl::eDwgNeedsRecovery) << int(byte);
        EXPECT_EQ(value, byte == 1);
    }
    // This object is not handed to the filer, but while it lives the same kind of byte is accepted
    // and noted as a problem.
    VstlFieldCheck repair(true);
    VstlDbMemoryFiler filer(PxDb::kFileFiler, {7});
    bool value = false;
    EXPECT_EQ(filer.readBool(&value), Vstl::eOk);
    // Under repair a byte other than 0 still counts as true, so 7 does not fall back to false; the
    // problem keeps the byte as the text "7".
    EXPECT_TRUE(value);
    ASSERT_EQ(repair.problems().size(), 1u);
    EXPECT_EQ(repair.problems()[0].value, "7");
}

} // namespace
