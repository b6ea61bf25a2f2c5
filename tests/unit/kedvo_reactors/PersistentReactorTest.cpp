/*
 * Tests the monitors that are stored in a drawing as objects of their own: how they are found or
 * created, how a watched object and the monitor's id list stay in step, what changes print, and
 * what survives copying, saving and reading back. The fixture supplies one line entity and a
 * temporary folder; attachEntityMonitor links an entity to the entity monitor, and listOf reads
 * that monitor's list back. Objects are closed again before the list is read.
 */
#include "PxDbDictionary.h"
#include "PxDbIdMapping.h"
#include "PxRxClass.h"
#include "ReactorTestSupport.h"
#include "db/VstlDbMemoryFiler.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace {

using Kind = KedvoPersistentObjReactor::Kind;

// Keeps the order of the ids, so comparing the result checks their sequence as well as their
// presence.
std::vector<PxDbObjectId> idsOf(const PxDbObjectIdArray& ids) {
    return std::vector<PxDbObjectId>(ids.begin(), ids.end());
}

// The space after the closing brace belongs to the printed text and matters where whole output is
// compared.
std::string entLine(const char* label, PxDbObjectId id) {
    return lineStart("{ENT P-REACTOR}") + "{" + padded(label, 18) + ": PxDbLine, " + hexHandle(id) +
           "} ";
}

class PersistentMonitors : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        lineId = addLine();
        // The test's name is part of the folder name, so the tests of this fixture do not read
        // each other's files.
        folder =
            std::filesystem::temp_directory_path() /
            ("kedvo_reactors_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        DrawingTest::TearDown();
    }

    // With true, find creates the monitor if the drawing has none and otherwise returns the
    // existing one, so repeated calls give the same id. The object must belong to the drawing in
    // which the monitor is looked up, and it is closed before returning so that callers can open
    // it again.
    PxDbObjectId attachEntityMonitor(PxDbObjectId id, PxDbDatabase* of = nullptr) {
        const PxDbObjectId monitorId =
            KedvoPersistentObjReactor::find(of != nullptr ? of : database, Kind::kEntity, true);
        PxDbObject* object = open(id, PxDb::kForWrite);
        KedvoPersistentObjReactor::attach(object, monitorId);
        object->close();
        return monitorId;
    }
    std::vector<PxDbObjectId> listOf(PxDbObjectId monitorId) {
        auto* monitor = open<KedvoPersistentObjReactor>(monitorId, PxDb::kForRead);
        // The ids are copied out before close(), after which the monitor pointer must no longer be
        // used.
        std::vector<PxDbObjectId> ids = idsOf(monitor->attachedIds());
        monitor->close();
        return ids;
    }
    // A failed read is only noted with EXPECT and the database is still returned; the callers stop
    // when they find no monitor in it. Ids taken from the result are usable only while the caller
    // keeps the returned pointer alive.
    std::unique_ptr<PxDbDatabase> readBack(const std::filesystem::path& file, bool dxf) {
        auto read = std::make_unique<PxDbDatabase>(false, true);
        const Vstl::ErrorStatus es =
            dxf ? read->dxfIn(file.c_str()) : read->readDwgFile(file.c_str());
        EXPECT_EQ(es, Vstl::eOk) << vstlErrorStatusText(es);
        return read;
    }

    PxDbObjectId lineId;
    std::filesystem::path folder;
};

TEST_F(PersistentMonitors, OneMonitorOfEachKindIsKeptInTheNamedDictionary) {
    // With false, find must not create anything, so a drawing that was never watched gives a null
    // id.
    EXPECT_TRUE(KedvoPersistentObjReactor::find(database, Kind::kObject, false).isNull());
    const PxDbObjectId objectMonitor =
        KedvoPersistentObjReactor::find(database, Kind::kObject, true);
    const PxDbObjectId entityMonitor =
        KedvoPersistentObjReactor::find(database, Kind::kEntity, true);
    ASSERT_FALSE(objectMonitor.isNull());
    ASSERT_FALSE(entityMonitor.isNull());
    EXPECT_NE(objectMonitor, entityMonitor);
    EXPECT_EQ(KedvoPersistentObjReactor::find(database, Kind::kEntity, true), entityMonitor);

    // Follows the dictionaries by hand instead of through find, which pins both levels of keys:
    // the sub-dictionary in the named objects dictionary, then one entry for each kind.
    PxDbDictionary* named =
        open<PxDbDictionary>(database->namedObjectsDictionaryId(), PxDb::kForRead);
    PxDbObjectId sub;
    ASSERT_EQ(named->getAt("KEDVO_PERSISTENT_REACTORS", sub), Vstl::eOk);
    named->close();
    PxDbDictionary* monitors = open<PxDbDictionary>(sub, PxDb::kForRead);
    PxDbObjectId stored;
    EXPECT_EQ(monitors->getAt("KEDVO_PERSISTENT_OBJ_REACTOR", stored), Vstl::eOk);
    EXPECT_EQ(stored, objectMonitor);
    EXPECT_EQ(monitors->getAt("KEDVO_PERSISTENT_ENT_REACTOR", stored), Vstl::eOk);
    EXPECT_EQ(stored, entityMonitor);
    monitors->close();

    PxDbObject* entity = open(entityMonitor, PxDb::kForRead);
    // isA gives the object's own class whatever the pointer type, so this tells the derived entity
    // monitor from its base class.
    EXPECT_STREQ(entity->isA()->name(), "KedvoPersistentEntReactor");
    entity->close();
}

TEST_F(PersistentMonitors, AttachingKeepsTheObjectAndTheMonitorInStep) {
    const PxDbObjectId monitorId = attachEntityMonitor(lineId);
    PxDbObject* line = open(lineId, PxDb::kForWrite);
    EXPECT_TRUE(KedvoPersistentObjReactor::isAttached(line, monitorId));
    // A second attach of the same monitor must leave a single entry in the list.
    KedvoPersistentObjReactor::attach(line, monitorId);
    line->close();
    EXPECT_EQ(listOf(monitorId), std::vector<PxDbObjectId>{lineId}) << "listed once";

    line = open(lineId, PxDb::kForWrite);
    KedvoPersistentObjReactor::detach(line, monitorId);
    EXPECT_FALSE(KedvoPersistentObjReactor::isAttached(line, monitorId));
    line->close();
    EXPECT_TRUE(listOf(monitorId).empty());

    auto* monitor = open<KedvoPersistentObjReactor>(monitorId, PxDb::kForWrite);
    // The detach has already taken the id out, so removing it again must report eKeyNotFound and
    // not eOk.
    EXPECT_EQ(monitor->removeAttachedId(lineId), Vstl::eKeyNotFound);
    monitor->close();
}

TEST_F(PersistentMonitors, AnAttachedEntityReportsWithTheEntityMonitorsTag) {
    attachEntityMonitor(lineId);
    ScriptedInput output({});
    moveStart(lineId);
    // The closing line has neither class name nor handle, so it is put together here instead of by
    // entLine. The full comparison also fixes the order of the four lines.
    EXPECT_EQ(output.output, entLine("Open For Modify", lineId) + entLine("Modified", lineId) +
                                 entLine("Modified Graphics", lineId) +
                                 lineStart("{ENT P-REACTOR}") + "{" + padded("Object Closed", 18) +
                                 ": } ");
}

TEST_F(PersistentMonitors, TheObjectMonitorIgnoresGraphicsChanges) {
    const PxDbObjectId monitorId = KedvoPersistentObjReactor::find(database, Kind::kObject, true);
    PxDbObject* line = open(lineId, PxDb::kForWrite);
    KedvoPersistentObjReactor::attach(line, monitorId);
    line->close();
    ScriptedInput output({});
    moveStart(lineId);
    // Padding to 18 columns makes this search text differ from the label Modified Graphics, so
    // that line could not satisfy the check.
    EXPECT_NE(output.output.find(lineStart("{OBJ P-REACTOR}") + "{" + padded("Modified", 18)),
              std::string::npos);
    EXPECT_EQ(output.output.find("Modified Graphics"), std::string::npos);
}

TEST_F(PersistentMonitors, ACopyOfAWatchedEntityJoinsTheListAndReportsToo) {
    const PxDbObjectId monitorId = attachEntityMonitor(lineId);
    PxDbObjectIdArray ids;
    ids.append(lineId);
    PxDbIdMapping idMap;
    ScriptedInput output({});
    ASSERT_EQ(database->deepCloneObjects(ids, database->modelSpaceId(), idMap), Vstl::eOk);
    // The id of the copy is not known beforehand: compute looks up the key lineId and fills in the
    // value of the pair.
    PxDbIdPair pair(lineId, PxDbObjectId::kNull, false);
    ASSERT_TRUE(idMap.compute(pair));
    const PxDbObjectId copy = pair.value();
    // The New Object line has no tag, hence the empty lineStart. Searching for both lines as one
    // string demands that they follow each other directly.
    EXPECT_NE(output.output.find(entLine("Copied", lineId) + lineStart("") + "{" +
                                 padded("New Object", 18) + ": PxDbLine, " + hexHandle(copy) +
                                 "} "),
              std::string::npos)
        << output.output;
    // The original keeps its place and the copy comes after it.
    EXPECT_EQ(listOf(monitorId), (std::vector<PxDbObjectId>{lineId, copy}));
    output.output.clear();
    moveStart(copy);
    EXPECT_NE(output.output.find(entLine("Modified", copy)), std::string::npos) << output.output;
}

TEST_F(PersistentMonitors, ADrawingSavedAndReopenedStillReportsForTheSameObjects) {
    for (const bool dxf : {false, true}) {
        // In the second round, for DXF, the line is already attached from the DWG round. Attaching
        // again adds no entry, so the size check of 1 holds for both.
        attachEntityMonitor(lineId);
        const std::filesystem::path file = folder / (dxf ? "watched.dxf" : "watched.dwg");
        ASSERT_EQ(dxf ? database->dxfOut(file.c_str()) : database->saveAs(file.c_str()), Vstl::eOk);
        std::unique_ptr<PxDbDatabase> read = readBack(file, dxf);
        const PxDbObjectId monitorId =
            KedvoPersistentObjReactor::find(read.get(), Kind::kEntity, false);
        ASSERT_FALSE(monitorId.isNull()) << (dxf ? "dxf" : "dwg");
        const std::vector<PxDbObjectId> listed = listOf(monitorId);
        ASSERT_EQ(listed.size(), 1u);
        // Object ids belong to one open database, while handles are kept in the file, so the line
        // is recognised by its handle.
        EXPECT_EQ(listed[0].handle(), lineId.handle());
        ScriptedInput output({});
        moveStart(listed[0]);
        EXPECT_NE(output.output.find(entLine("Modified", listed[0])), std::string::npos)
            << output.output;
    }
}

TEST_F(PersistentMonitors, ADxfEntryListingANullIdReadsWithoutIt) {
    attachEntityMonitor(lineId);
    const std::filesystem::path file = folder / "null.dxf";
    ASSERT_EQ(database->dxfOut(file.c_str()), Vstl::eOk);
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    std::string content = text.str();
    const std::string marker = "100\nKedvoPersistentObjReactor\n";
    const std::size_t at = content.find(marker);
    ASSERT_NE(at, std::string::npos);
    // DXF data comes in pairs of a group code line and a value line. Code 330 is a soft pointer,
    // here with handle 0, so a null id now stands before the real entry, and reading must still
    // give a list of one.
    content.insert(at + marker.size(), "330\n0\n");
    // The temporary stream closes at the end of this statement, so the changed text is in the file
    // before readBack opens it.
    std::ofstream(file) << content;
    std::unique_ptr<PxDbDatabase> read = readBack(file, true);
    const PxDbObjectId monitorId =
        KedvoPersistentObjReactor::find(read.get(), Kind::kEntity, false);
    ASSERT_FALSE(monitorId.isNull());
    const std::vector<PxDbObjectId> listed = listOf(monitorId);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].handle(), lineId.handle());
}

TEST_F(PersistentMonitors, DwgFilingDropsNullIdsAndRefusesANewerVersion) {
    const PxDbObjectId second = addLine();
    struct Case {
        std::int16_t version;
        Vstl::ErrorStatus status;
    };
    // Version 0 must be read normally. Version 1 is newer than the class accepts and must give
    // eMakeMeProxy with the list left empty.
    for (const Case c : {Case{0, Vstl::eOk}, Case{1, Vstl::eMakeMeProxy}}) {
        KedvoPersistentObjReactor written;
        VstlDbMemoryFiler out;
        // The qualified call writes just the fields of the PxDbObject base. The class's own part
        // follows by hand in the order dwgInFields reads it: 16-bit version, 32-bit count, ids.
        ASSERT_EQ(written.PxDbObject::dwgOutFields(&out), Vstl::eOk);
        out.writeInt16(c.version);
        // The count includes the null id. From lineId, null and second the reader keeps two; a
        // count of 2 would end at the null and leave second unread.
        out.writeInt32(3);
        out.writeSoftPointerId(lineId);
        out.writeSoftPointerId(PxDbObjectId::kNull);
        out.writeSoftPointerId(second);
        VstlDbMemoryFiler in(PxDb::kCopyFiler, out.takeBytes());
        KedvoPersistentObjReactor read;
        EXPECT_EQ(read.dwgInFields(&in), c.status) << c.version;
        if (c.status == Vstl::eOk)
            EXPECT_EQ(idsOf(read.attachedIds()), (std::vector<PxDbObjectId>{lineId, second}));
        else
            EXPECT_TRUE(read.attachedIds().isEmpty());
    }
}

} // namespace
