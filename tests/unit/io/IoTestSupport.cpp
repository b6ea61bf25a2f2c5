/*
 * Backs the file tests with a comparison of two databases and a fixture that owns a scratch folder
 * and a database. The comparison walks the handles of both databases side by side, holds each pair
 * against each other by presence, class, erased flag and filed bytes, and then compares both
 * databases written out whole. The fixture registers the test entity's class before it creates the
 * database and unregisters it once that database is gone. Entities are added closed, because
 * teardown expects no object to be left open.
 */
#include "IoTestSupport.h"

#include "PxDbProxyObject.h"
#include "db/VstlDxfOwnFields.h"
#include "io/VstlDwgFileFiler.h"
#include "io/VstlDwgWriter.h"

#include <unistd.h>

PXRX_CONS_DEFINE_MEMBERS(IoEntity, PxDbEntity, 0)
VSTL_DXF_FIELDS_FROM_DWG(IoEntity, PxDbEntity)

namespace {

std::string handleText(std::uint64_t value) {
    char text[32];
    PxDbHandle(value).getIntoAsciiBuffer(text, sizeof text);
    return text;
}

// A proxy answers with the class it stands for. The prefix keeps it from comparing equal to a real
// object of that class, so "proxy entity X" differs from "X".
std::string className(const PxDbObject* object) {
    if (const auto* proxy = PxDbProxyEntity::cast(object))
        return std::string("proxy entity ") + proxy->originalClassName();
    if (const auto* proxy = PxDbProxyObject::cast(object))
        return std::string("proxy object ") + proxy->originalClassName();
    return object->isA()->name();
}

std::vector<std::uint8_t> filedFields(const PxDbObject* object) {
    VstlDwgFileFiler filer(object->database());
    object->dwgOutFields(&filer);
    return filer.takeBytes();
}

std::string compareObjects(std::uint64_t handle, const PxDbStub* a, const PxDbStub* b) {
    // A missing stub and one without a resident object count the same, so a handle used in neither
    // database is no difference.
    const bool inA = a != nullptr && a->isResident();
    const bool inB = b != nullptr && b->isResident();
    const std::string name = "object " + handleText(handle) + ": ";
    if (inA != inB)
        return name + (inA ? "only in the first" : "only in the second");
    // Both flags are equal here, so this covers the pair; below it both object pointers may be
    // used.
    if (!inA)
        return {};
    if (className(a->object) != className(b->object))
        return name + className(a->object) + " against " + className(b->object);
    if (a->erased != b->erased)
        return name + "erased in one only";
    if (filedFields(a->object) != filedFields(b->object))
        return name + className(a->object) + " fields differ";
    return {};
}

} // namespace

std::vector<std::string> databaseDifferences(const PxDbDatabase& first,
                                             const PxDbDatabase& second) {
    std::vector<std::string> differences;
    // The larger seed is the exclusive bound, so objects beyond the smaller one are visited too:
    // seeds 80 and 96 give handles 1 to 95.
    const std::uint64_t last = std::max(first.handseed().value(), second.handseed().value());
    for (std::uint64_t handle = 1; handle < last; ++handle) {
        const std::string difference = compareObjects(handle, first.stubOf(PxDbHandle(handle)),
                                                      second.stubOf(PxDbHandle(handle)));
        if (!difference.empty())
            differences.push_back(difference);
    }
    // The whole file of each, with one history, covers the database's own part as well.
    const PxDbDatabase::FileHistory history;
    if (VstlDwgWriter::write(first, PxDb::kDwgCurrent, history) !=
        VstlDwgWriter::write(second, PxDb::kDwgCurrent, history))
        differences.push_back("the files of the two databases differ");
    return differences;
}

void IoTest::SetUp() {
    PxDbObject::desc();
    IoEntity::rxInit();
    // mkdtemp writes the final name over the X's, so the pattern has to be a writable array.
    char pattern[] = "/tmp/vstl-io-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    db = std::make_unique<PxDbDatabase>(true, true);
}

void IoTest::TearDown() {
    EXPECT_EQ(db->numOpenObjects(), 0) << "every object a test opens is closed again";
    // The database goes before the class is unregistered, since it may still hold objects of that
    // class.
    db.reset();
    std::error_code error;
    // With the error code argument a folder that cannot be removed neither throws nor fails the
    // test.
    std::filesystem::remove_all(folder, error);
    IoEntity::rxUninit();
}

PxDbObjectId IoTest::addEntity(PxDbDatabase& database, double value, PxDbObjectId target) {
    PxDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(pxdbOpenObject(space, database.modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
    auto* entity = new IoEntity;
    entity->set(value, target);
    PxDbObjectId id;
    EXPECT_EQ(space->appendPxDbEntity(id, entity), Vstl::eOk);
    // Appending leaves the entity open; without both closes the count of open objects in TearDown
    // would not be zero.
    entity->close();
    space->close();
    return id;
}

std::unique_ptr<PxDbDatabase> IoTest::readBack(const std::string& file,
                                               Vstl::ErrorStatus& es) const {
    auto database = std::make_unique<PxDbDatabase>(false, true);
    // The status reaches the caller either way; on failure the partly read database is destroyed
    // on return.
    es = database->readDwgFile(file.c_str());
    if (es != Vstl::eOk)
        return nullptr;
    return database;
}
