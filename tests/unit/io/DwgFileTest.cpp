/*
 * Saves drawings, reads them back and checks that nothing is lost, and that files which are
 * damaged or out of place are refused with the right status. The round trips go the same way: fill
 * the fixture's database, saveAs, readBack into a new database, then databaseDifferences, whose
 * empty list means equal. One test changes a field on purpose to show that this comparison notices
 * it. The damage tests work on the file's bytes instead and expect the reading database to stay
 * empty. Handles are the same in both databases and link an object to its copy; ids are not.
 */
#include "RichDrawing.h"

#include "PxDbBlockTableRecord.h"
#include "PxDbDictionary.h"
#include "PxDbGroup.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbLine.h"
#include "PxDbProxyObject.h"
#include "PxDbRegAppTableRecord.h"
#include "PxDbSymbolTable.h"
#include "PxDbXrecord.h"
#include "PxResBuf.h"
#include "io/VstlDwgFormat.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// A file that cannot be opened gives no bytes, the same as an empty one.
std::vector<std::uint8_t> fileBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& file, const std::vector<std::uint8_t>& bytes) {
    // Truncation keeps the tail of a longer earlier file out of the new one, which matters where
    // several damaged files are written under one name.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

using DwgFile = RichDrawingTest;

TEST_F(DwgFile, ADrawingReadBackEqualsTheSavedOneObjectByObject) {
    buildRichDrawing();
    ASSERT_EQ(db->saveAs(path("rich.dwg").c_str()), Vstl::eOk);
    Vstl::ErrorStatus es = Vstl::eOk;
    std::unique_ptr<PxDbDatabase> read = readBack(path("rich.dwg"), es);
    ASSERT_EQ(es, Vstl::eOk);
    EXPECT_EQ(databaseDifferences(*db, *read), std::vector<std::string>{});
    EXPECT_EQ(read->approxNumObjects(), db->approxNumObjects());
    // Objects opened for reading the file must be closed again, or later opens for writing could
    // fail.
    EXPECT_EQ(read->numOpenObjects(), 0);

    // The objects work in the read drawing: references lead to the read objects.
    PxDbObjectId id;
    ASSERT_EQ(read->getPxDbObjectId(id, false, first.handle()), Vstl::eOk);
    IoEntity* entity = nullptr;
    ASSERT_EQ(pxdbOpenObject(entity, id, PxDb::kForRead), Vstl::eOk);
    EXPECT_DOUBLE_EQ(entity->value(), 1.25);
    // An id carried over from the saved database would still look valid, so the target is checked
    // to belong to the one just read.
    EXPECT_EQ(entity->target().database(), read.get());
    EXPECT_EQ(entity->target(), read->clayer());
    entity->close();
    EXPECT_DOUBLE_EQ(read->ltscale(), 2.5);

    // Saving the read drawing again keeps it equal.
    ASSERT_EQ(read->saveAs(path("again.dwg").c_str()), Vstl::eOk);
    std::unique_ptr<PxDbDatabase> again = readBack(path("again.dwg"), es);
    ASSERT_EQ(es, Vstl::eOk);
    // Compared with the drawing just saved and not with the first one, because each save gives the
    // drawing a new version id.
    EXPECT_EQ(databaseDifferences(*read, *again), std::vector<std::string>{});
}

// The reader gives back the file's memory behind it as it goes (every few megabytes): a
// drawing larger than that reads back whole.
TEST_F(DwgFile, ADrawingOfManyMegabytesReadsBackEqual) {
    PxDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(pxdbOpenObject(space, db->modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
    // The file has to exceed 8 MiB, which takes about 140 bytes for each of the 60000 lines.
    for (int i = 0; i < 60000; ++i) {
        auto* line = new PxDbLine(PxGePoint3d(i, 0, 0), PxGePoint3d(i, 1.5, 0));
        line->setDatabaseDefaults(db.get());
        space->appendPxDbEntity(line);
        line->close();
    }
    space->close();
    ASSERT_EQ(db->saveAs(path("large.dwg").c_str()), Vstl::eOk);
    // Guards the test itself: if the format became more compact, the file might no longer be large
    // enough to reach the release of memory, and the test would pass without testing it.
    ASSERT_GT(fileBytes(path("large.dwg")).size(), 2 * (4u << 20));
    Vstl::ErrorStatus es = Vstl::eOk;
    std::unique_ptr<PxDbDatabase> read = readBack(path("large.dwg"), es);
    ASSERT_EQ(es, Vstl::eOk);
    EXPECT_EQ(databaseDifferences(*db, *read), std::vector<std::string>{});
}

TEST_F(DwgFile, AnEntityOfEveryClassIsReadBackEqualObjectByObject) {
    buildRichDrawing();
    addEveryEntityKind();
    // Comes after the entities have been added, so that the new ones get extended data as well.
    giveXDataToEntitiesOf(db->modelSpaceId());
    ASSERT_EQ(db->saveAs(path("entities.dwg").c_str()), Vstl::eOk);
    Vstl::ErrorStatus es = Vstl::eOk;
    std::unique_ptr<PxDbDatabase> read = readBack(path("entities.dwg"), es);
    ASSERT_EQ(es, Vstl::eOk);
    EXPECT_EQ(databaseDifferences(*db, *read), std::vector<std::string>{});
}

TEST_F(DwgFile, ComparisonFindsAChangedField) {
    // The comparison itself must see a difference, or the round trip above proves nothing.
    ASSERT_EQ(db->saveAs(path("a.dwg").c_str()), Vstl::eOk);
    Vstl::ErrorStatus es = Vstl::eOk;
    std::unique_ptr<PxDbDatabase> read = readBack(path("a.dwg"), es);
    ASSERT_EQ(es, Vstl::eOk);
    PxDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(pxdbOpenObject(layer, read->layerZero(), PxDb::kForWrite), Vstl::eOk);
    layer->setColor(PxCmColor(1));
    layer->close();
    char text[32];
    db->layerZero().handle().getIntoAsciiBuffer(text, sizeof text);
    // One changed field gives two entries: the object is named by its handle and class, and the
    // comparison of the two databases as files differs too.
    EXPECT_EQ(databaseDifferences(*db, *read),
              (std::vector<std::string>{"object " + std::string(text) +
                                            ": PxDbLayerTableRecord fields differ",
                                        "the files of the two databases differ"}));
}

TEST_F(DwgFile, SavingKeepsTheFileHistory) {
    const char* none = nullptr;
    // A database that was neither read nor saved has no file name, and the call says so by its
    // status.
    EXPECT_EQ(db->getFilename(none), Vstl::eNotApplicable);
    ASSERT_EQ(db->saveAs(path("h.dwg").c_str(), false, PxDb::kDwgVer27), Vstl::eOk);
    char* fingerprint = nullptr;
    char* version = nullptr;
    ASSERT_EQ(db->getFingerprintGuid(fingerprint), Vstl::eOk);
    ASSERT_EQ(db->getVersionGuid(version), Vstl::eOk);
    // 32 hexadecimal digits, 4 hyphens and 2 braces.
    EXPECT_EQ(std::strlen(fingerprint), 38u); // {8-4-4-4-12}
    EXPECT_EQ(db->numberOfSaves(), 1);
    EXPECT_EQ(db->lastSavedAsVersion(), PxDb::kDwgVer27);

    Vstl::ErrorStatus es = Vstl::eOk;
    std::unique_ptr<PxDbDatabase> read = readBack(path("h.dwg"), es);
    ASSERT_EQ(es, Vstl::eOk);
    EXPECT_EQ(read->numberOfSaves(), 1);
    EXPECT_EQ(read->lastSavedAsVersion(), PxDb::kDwgVer27);
    EXPECT_EQ(read->originalFileVersion(), PxDb::kDwgVer27);
    EXPECT_STREQ(read->originalFileName(), path("h.dwg").c_str());
    const char* name = nullptr;
    ASSERT_EQ(read->getFilename(name), Vstl::eOk);
    EXPECT_STREQ(name, path("h.dwg").c_str());

    ASSERT_EQ(read->saveAs(path("h2.dwg").c_str()), Vstl::eOk);
    // The count is stored in the file and goes on from there: 1 was read, and this save makes it
    // 2.
    EXPECT_EQ(read->numberOfSaves(), 2);
    // The original name is the file the drawing was read from, and saving under another name does
    // not change it.
    EXPECT_STREQ(read->originalFileName(), path("h.dwg").c_str());
    char* readFingerprint = nullptr;
    char* readVersion = nullptr;
    read->getFingerprintGuid(readFingerprint);
    read->getVersionGuid(readVersion);
    EXPECT_STREQ(readFingerprint, fingerprint) << "the fingerprint stays with the drawing";
    EXPECT_STRNE(readVersion, version) << "every save is a new version";
    // The four id strings belong to the caller and have to be released with pxutDelBuffer. The
    // file name obtained above is a pointer to const and is not released here.
    for (char* text : {fingerprint, version, readFingerprint, readVersion})
        pxutDelBuffer(text);
}

TEST_F(DwgFile, SaveReplacesTheFileOnlyWhenTheNewOneIsComplete) {
    const std::string file = path("s.dwg");
    ASSERT_EQ(db->saveAs(file.c_str()), Vstl::eOk);
    // Taken before the second save, which replaces the file; the backup is compared with these
    // bytes.
    const std::vector<std::uint8_t> firstSave = fileBytes(file);
    addEntity(*db, 1.0, PxDbObjectId::kNull);
    ASSERT_EQ(db->saveAs(file.c_str(), true), Vstl::eOk);
    EXPECT_EQ(fileBytes(path("s.bak")), firstSave) << "the previous file is the backup";
    // The new file is first written under this name beside the old one, and a finished save must
    // leave none of it.
    EXPECT_FALSE(std::filesystem::exists(file + ".vstl-saving"));

    // Two ways to fail: a version that cannot be written and a folder that does not exist. The
    // first is aimed at the existing file, which must still be readable afterwards.
    EXPECT_EQ(db->saveAs(file.c_str(), false, PxDb::kDwgVer12), Vstl::eInvalidDwgVersion);
    EXPECT_EQ(db->saveAs(path("missing/folder.dwg").c_str()), Vstl::eFileAccessErr);
    EXPECT_EQ(db->numberOfSaves(), 2) << "failed saves are not counted";
    Vstl::ErrorStatus es = Vstl::eOk;
    EXPECT_NE(readBack(file, es), nullptr);
}

// A damaged file: how it is made from a sound one and the status reading it gives.
struct Damage {
    const char* name;
    void (*damage)(std::vector<std::uint8_t>& bytes);
    Vstl::ErrorStatus expected;
};

// The expected statuses also fix the order of the checks. A halved file and one with a changed
// version byte have wrong checksums too, yet are reported by their length and version, so those
// are judged first. Fewer bytes than the header states give eEndOfFile, more give eBadFileHeader.
// Byte 8 is the first after the magic, and flipping one bit in the middle leaves the checksum as
// the sole thing wrong.
const Damage kDamages[] = {
    {"empty", [](std::vector<std::uint8_t>& b) { b.clear(); }, Vstl::eNotThatKindOfFile},
    {"foreign",
     [](std::vector<std::uint8_t>& b) {
         const char text[] = "0\nSECTION\n2\nHEADER\n";
         // The size includes the closing NUL, so there are 20 bytes: more than the magic takes,
         // and the file is refused for its content and not for being too short.
         b.assign(text, text + sizeof text);
     },
     Vstl::eNotThatKindOfFile},
    {"only the magic", [](std::vector<std::uint8_t>& b) { b.resize(8); }, Vstl::eEndOfFile},
    {"truncated", [](std::vector<std::uint8_t>& b) { b.resize(b.size() / 2); }, Vstl::eEndOfFile},
    {"trailing bytes", [](std::vector<std::uint8_t>& b) { b.push_back(0); }, Vstl::eBadFileHeader},
    {"a changed byte", [](std::vector<std::uint8_t>& b) { b[b.size() / 2] ^= 0x40; },
     Vstl::eDwgCRCError},
    {"newer format", [](std::vector<std::uint8_t>& b) { b[8] = 9; }, Vstl::eInvalidFileVersion},
};

TEST_F(DwgFile, ADamagedFileGivesItsStatusAndLeavesTheDatabaseEmpty) {
    addEntity(*db, 1.0, PxDbObjectId::kNull);
    const std::string sound = path("sound.dwg");
    ASSERT_EQ(db->saveAs(sound.c_str()), Vstl::eOk);
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        // Each damage starts from the sound file again, so the cases do not add up.
        std::vector<std::uint8_t> bytes = fileBytes(sound);
        damage.damage(bytes);
        writeBytes(path("damaged.dwg"), bytes);
        PxDbDatabase read(false, true);
        EXPECT_EQ(read.readDwgFile(path("damaged.dwg").c_str()), damage.expected);
        EXPECT_EQ(read.approxNumObjects(), 0);
        // Not even the tables that a new drawing starts with may be left, and the file's name must
        // not have been taken over.
        EXPECT_TRUE(read.blockTableId().isNull());
        const char* name = nullptr;
        EXPECT_EQ(read.getFilename(name), Vstl::eNotApplicable);
    }
}

TEST_F(DwgFile, ASoundChecksumOverBrokenContentIsStillRefused) {
    // Bytes that pass the checksum but whose objects do not read as their classes file them:
    // every object record's length is cut by one.
    ASSERT_EQ(db->saveAs(path("c.dwg").c_str()), Vstl::eOk);
    std::vector<std::uint8_t> bytes = fileBytes(path("c.dwg"));
    // Takes off the checksum and the last byte of the content.
    bytes.resize(bytes.size() - VstlDwgFormat::kChecksumSize - 1);
    // The stated length counts the checksum that is added again below: a file of 1000 bytes now
    // says 999. It has to be written before the checksum is computed, as the checksum covers it.
    // With the old length the file would be refused as too short before its objects were looked
    // at.
    const std::uint64_t length = bytes.size() + VstlDwgFormat::kChecksumSize;
    std::memcpy(bytes.data() + 12, &length, sizeof length);
    const std::uint32_t crc = VstlDwgFormat::crc32(bytes.data(), bytes.size());
    bytes.insert(bytes.end(), reinterpret_cast<const std::uint8_t*>(&crc),
                 reinterpret_cast<const std::uint8_t*>(&crc) + 4);
    writeBytes(path("cut.dwg"), bytes);
    PxDbDatabase read(false, true);
    EXPECT_EQ(read.readDwgFile(path("cut.dwg").c_str()), Vstl::eDwgNotRecoverable);
    EXPECT_EQ(read.approxNumObjects(), 0);
}

TEST_F(DwgFile, MissingFilesAndNonEmptyDatabasesAreRefused) {
    PxDbDatabase empty(false, true);
    EXPECT_EQ(empty.readDwgFile(path("none.dwg").c_str()), Vstl::eFileNotFound);
    // A folder exists but cannot be read as a file, so the status differs from that of a missing
    // one.
    EXPECT_EQ(empty.readDwgFile(folder.string().c_str()), Vstl::eFileAccessErr);
    ASSERT_EQ(db->saveAs(path("d.dwg").c_str()), Vstl::eOk);
    // The file is sound; it is refused because this database already holds a drawing. Reading
    // needs an empty one.
    EXPECT_EQ(db->readDwgFile(path("d.dwg").c_str()), Vstl::eInvalidInput);
}

TEST_F(DwgFile, ObjectsOfAnUnknownClassSurviveAsProxiesAndComeBack) {
    const PxDbObjectId entity = addEntity(*db, 4.5, db->layerZero());
    ASSERT_EQ(db->saveAs(path("p.dwg").c_str()), Vstl::eOk);

    // With the class unregistered, the reader meets a class name it does not know and has to keep
    // the object's data in a proxy.
    IoEntity::rxUninit();
    Vstl::ErrorStatus es = Vstl::eOk;
    std::unique_ptr<PxDbDatabase> withProxy = readBack(path("p.dwg"), es);
    // Registered again before the first assertion: a failed ASSERT leaves the test at once, and
    // the class would stay unknown to the tests that run after it.
    IoEntity::rxInit();
    ASSERT_EQ(es, Vstl::eOk);
    PxDbObjectId id;
    ASSERT_EQ(withProxy->getPxDbObjectId(id, false, entity.handle()), Vstl::eOk);
    PxDbProxyEntity* proxy = nullptr;
    ASSERT_EQ(pxdbOpenObject(proxy, id, PxDb::kForRead), Vstl::eOk);
    EXPECT_STREQ(proxy->originalClassName(), "IoEntity");
    EXPECT_EQ(proxy->ownerId(), withProxy->modelSpaceId());
    // The id among the original's own fields, with its kind.
    PxDbObjectIdArray references;
    PxIntArray kinds;
    ASSERT_EQ(proxy->getReferences(references, kinds), Vstl::eOk);
    // The owner is not among the references: the one id is the target that the entity was given,
    // here layer zero.
    ASSERT_EQ(references.length(), 1);
    EXPECT_EQ(references[0], withProxy->layerZero());
    EXPECT_EQ(kinds[0], static_cast<int>(PxDb::ObjectIdKind::kHardPointer));
    proxy->close();
    // The object is still a proxy in this database although its class is known again; it is
    // reading the new file that brings the real class back.
    ASSERT_EQ(withProxy->saveAs(path("p2.dwg").c_str()), Vstl::eOk);

    std::unique_ptr<PxDbDatabase> resurrected = readBack(path("p2.dwg"), es);
    ASSERT_EQ(es, Vstl::eOk);
    // The second save gave the drawing a new version; all else must be as first saved.
    char* version = nullptr;
    ASSERT_EQ(resurrected->getVersionGuid(version), Vstl::eOk);
    // The first drawing takes over the new version id, so that the comparison below is not thrown
    // off by the one difference that is expected.
    db->setVersionGuid(version);
    pxutDelBuffer(version);
    EXPECT_EQ(databaseDifferences(*db, *resurrected), std::vector<std::string>{});
    ASSERT_EQ(resurrected->getPxDbObjectId(id, false, entity.handle()), Vstl::eOk);
    IoEntity* back = nullptr;
    ASSERT_EQ(pxdbOpenObject(back, id, PxDb::kForRead), Vstl::eOk);
    EXPECT_DOUBLE_EQ(back->value(), 4.5);
    EXPECT_EQ(back->target(), resurrected->layerZero());
    back->close();
}

} // namespace
