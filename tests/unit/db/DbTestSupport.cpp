/*
 * Turns database, entity and persistent reactor notifications into lines of text and gives the
 * database tests their set-up. A line starts with "db", "ent" or "pers" to tell which kind of
 * reactor wrote it, followed by the event and, where an object is passed, its class and handle.
 * The database and entity reactors write to the log they were constructed with, the persistent one
 * through a static pointer that the DbTest fixture sets and clears. Tests can then compare the
 * order of events as a plain list of strings.
 */
#include "DbTestSupport.h"

PXRX_CONS_DEFINE_MEMBERS(TestEntity, PxDbEntity, 0)
PXRX_CONS_DEFINE_MEMBERS(LoggingPersistentReactor, PxDbObject, 0)

Log* LoggingPersistentReactor::log = nullptr;

std::string describe(const PxDbObject* object) {
    char handle[256];
    object->handle().getIntoAsciiBuffer(handle, sizeof(handle));
    // The class can be null, in which case a fixed word takes the place of its name.
    const PxRxClass* objectClass = object->isA();
    return std::string(objectClass ? objectClass->name() : "*Unknown*") + " " + handle;
}

namespace {

// Builds one log entry: "db" and "erased" give "db erased " followed by the object's class name
// and handle. Tests that compare log lines depend on this exact format.
std::string line(const char* source, const char* event, const PxDbObject* object) {
    return std::string(source) + " " + event + " " + describe(object);
}

} // namespace

void LoggingDatabaseReactor::objectAppended(const PxDbDatabase*, const PxDbObject* o) {
    log_.push_back(line("db", "appended", o));
}
void LoggingDatabaseReactor::objectUnAppended(const PxDbDatabase*, const PxDbObject* o) {
    log_.push_back(line("db", "unappended", o));
}
void LoggingDatabaseReactor::objectReAppended(const PxDbDatabase*, const PxDbObject* o) {
    log_.push_back(line("db", "reappended", o));
}
void LoggingDatabaseReactor::objectOpenedForModify(const PxDbDatabase*, const PxDbObject* o) {
    log_.push_back(line("db", "openedForModify", o));
}
void LoggingDatabaseReactor::objectModified(const PxDbDatabase*, const PxDbObject* o) {
    log_.push_back(line("db", "modified", o));
}
// One callback reports both directions, so the flag picks the word: false means the object was
// brought back.
void LoggingDatabaseReactor::objectErased(const PxDbDatabase*, const PxDbObject* o, bool erased) {
    log_.push_back(line("db", erased ? "erased" : "unerased", o));
}
void LoggingDatabaseReactor::headerSysVarWillChange(const PxDbDatabase*, const char* name) {
    log_.push_back(std::string("db sysVarWillChange ") + name);
}
void LoggingDatabaseReactor::headerSysVarChanged(const PxDbDatabase*, const char* name,
                                                 bool success) {
    log_.push_back(std::string("db sysVarChanged ") + name + (success ? " ok" : " failed"));
}
void LoggingDatabaseReactor::goodbye(const PxDbDatabase*) {
    log_.push_back("db goodbye");
}

void LoggingEntityReactor::cancelled(const PxDbObject* o) {
    log_.push_back(line("ent", "cancelled", o));
}
void LoggingEntityReactor::erased(const PxDbObject* o, bool erasing) {
    log_.push_back(line("ent", erasing ? "erased" : "unerased", o));
}
void LoggingEntityReactor::goodbye(const PxDbObject* o) {
    log_.push_back(line("ent", "goodbye", o));
}
void LoggingEntityReactor::openedForModify(const PxDbObject* o) {
    log_.push_back(line("ent", "openedForModify", o));
}
void LoggingEntityReactor::modified(const PxDbObject* o) {
    log_.push_back(line("ent", "modified", o));
}
void LoggingEntityReactor::modifyUndone(const PxDbObject* o) {
    log_.push_back(line("ent", "modifyUndone", o));
}
void LoggingEntityReactor::modifiedXData(const PxDbObject* o) {
    log_.push_back(line("ent", "modifiedXData", o));
}
void LoggingEntityReactor::unappended(const PxDbObject* o) {
    log_.push_back(line("ent", "unappended", o));
}
void LoggingEntityReactor::reappended(const PxDbObject* o) {
    log_.push_back(line("ent", "reappended", o));
}
// Just an id arrives here, not an object, so the entry has no class or handle.
void LoggingEntityReactor::objectClosed(const PxDbObjectId) {
    log_.push_back("ent objectClosed");
}
void LoggingEntityReactor::modifiedGraphics(const PxDbEntity* e) {
    log_.push_back(line("ent", "modifiedGraphics", e));
}

// Writes through the static pointer, which is null outside the span from DbTest::SetUp to
// TearDown; a notification outside that span would dereference null.
void LoggingPersistentReactor::erased(const PxDbObject* o, bool erasing) {
    log->push_back(line("pers", erasing ? "erased" : "unerased", o));
}
void LoggingPersistentReactor::openedForModify(const PxDbObject* o) {
    log->push_back(line("pers", "openedForModify", o));
}
void LoggingPersistentReactor::modified(const PxDbObject* o) {
    log->push_back(line("pers", "modified", o));
}
void LoggingPersistentReactor::objectClosed(const PxDbObjectId) {
    log->push_back("pers objectClosed");
}
void LoggingPersistentReactor::modifiedGraphics(const PxDbEntity* e) {
    log->push_back(line("pers", "modifiedGraphics", e));
}

// The test classes are registered and the log pointer is set before the database exists, so both
// are in place for whatever is created in it.
void DbTest::SetUp() {
    PxDbObject::desc();
    TestEntity::rxInit();
    LoggingPersistentReactor::rxInit();
    LoggingPersistentReactor::log = &log;
    // The first argument asks for the default drawing; with false the database has no tables, and
    // modelSpaceId would be of no use to appendOpenEntity.
    db = std::make_unique<PxDbDatabase>(true, true);
}

void DbTest::TearDown() {
    EXPECT_EQ(db->numOpenObjects(), 0) << "every object a test opens is closed again";
    // The database must go while the log and the test classes still exist, since its destruction
    // can notify reactors. Left to the destructor, the log would go first, because it is declared
    // after db.
    db.reset();
    LoggingPersistentReactor::log = nullptr;
    LoggingPersistentReactor::rxUninit();
    TestEntity::rxUninit();
}

TestEntity* DbTest::appendOpenEntity(double value) {
    PxDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(pxdbOpenObject(space, db->modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
    auto* entity = new TestEntity();
    entity->setValue(value);
    EXPECT_EQ(space->appendPxDbEntity(entity), Vstl::eOk);
    // The space is closed here but the entity stays open for write, so the caller must close it or
    // the open object count in TearDown fails.
    space->close();
    return entity;
}

PxDbObjectId DbTest::addEntity(double value) {
    TestEntity* entity = appendOpenEntity(value);
    // The id is read before the close, because the pointer must not be used afterwards.
    const PxDbObjectId id = entity->objectId();
    entity->close();
    return id;
}
