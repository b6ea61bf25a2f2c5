/*
 * Checks the properties and attachments that objects carry: extension dictionaries, entity
 * properties, versions, persistent reactors, groups, proxies and long transactions, along with the
 * services that know the working database. Most tests add an object to the fixture's database, try
 * valid and refused values while it is still open, and close it at the end. Where filing matters,
 * the object goes through a memory filer that is rewound and read into a second object. The last
 * test moves an entity made for one database into another.
 */
#include "DbTestSupport.h"

#include "PxDbDictionary.h"
#include "PxDbGroup.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbLongTransaction.h"
#include "PxDbProxyObject.h"
#include "PxDbSymbolTable.h"
#include "db/VstlDbMemoryFiler.h"

#include <cstring>

namespace {

using ObjectProperties = DbTest;

TEST_F(ObjectProperties, ExtensionDictionaryIsCreatedOnceAndReleasedOnlyWhenEmpty) {
    TestEntity* entity = appendOpenEntity();
    ASSERT_EQ(entity->createExtensionDictionary(), Vstl::eOk);
    EXPECT_EQ(entity->createExtensionDictionary(), Vstl::eAlreadyInDb);
    const PxDbObjectId dictionaryId = entity->extensionDictionary();
    PxDbDictionary* dictionary = nullptr;
    ASSERT_EQ(pxdbOpenObject(dictionary, dictionaryId, PxDb::kForWrite), Vstl::eOk);
    EXPECT_EQ(dictionary->ownerId(), entity->objectId());
    EXPECT_TRUE(dictionary->isTreatElementsAsHard());
    auto* inner = new PxDbDictionary();
    PxDbObjectId innerId;
    // setAt gives the new dictionary its id and leaves it open, so it has to be closed on its own,
    // before the dictionary that holds it.
    dictionary->setAt("DATA", inner, innerId);
    inner->close();
    dictionary->close();
    // The entry DATA still blocks the release. The dictionary is therefore opened again to remove
    // it, and the same call then succeeds.
    EXPECT_EQ(entity->releaseExtensionDictionary(), Vstl::eContainerNotEmpty);
    ASSERT_EQ(pxdbOpenObject(dictionary, dictionaryId, PxDb::kForWrite), Vstl::eOk);
    dictionary->remove("DATA");
    dictionary->close();
    EXPECT_EQ(entity->releaseExtensionDictionary(), Vstl::eOk);
    EXPECT_TRUE(entity->extensionDictionary().isNull());
    // Releasing does more than clear the entity's reference: the dictionary itself is erased, and
    // its old id can still be asked about that.
    EXPECT_TRUE(dictionaryId.isErased());
    entity->close();
}

TEST_F(ObjectProperties, EntityPropertiesAreCheckedAndCopied) {
    TestEntity* entity = appendOpenEntity();
    EXPECT_EQ(entity->blockId(), db->modelSpaceId());
    // A name that is not found gives eKeyNotFound, while an id that leads to a record of the wrong
    // kind gives eInvalidInput.
    EXPECT_EQ(entity->setLayer("NoSuchLayer"), Vstl::eKeyNotFound);
    EXPECT_EQ(entity->setLayer(db->continuousLinetype()), Vstl::eInvalidInput);
    EXPECT_EQ(entity->setLinetype("Continuous"), Vstl::eOk);
    EXPECT_EQ(entity->setColorIndex(257), Vstl::eInvalidInput);
    EXPECT_EQ(entity->setColorIndex(5), Vstl::eOk);
    EXPECT_EQ(entity->setLineWeight(static_cast<PxDb::LineWeight>(7)), Vstl::eInvalidInput);
    EXPECT_EQ(entity->setLineWeight(PxDb::kLnWt035), Vstl::eOk);
    EXPECT_EQ(entity->setLinetypeScale(0.0), Vstl::eInvalidInput);
    EXPECT_EQ(entity->setPlotStyleName("Normal"), Vstl::eOk);
    // The refused name leaves the earlier one in place, which the check for "Normal" below relies
    // on.
    EXPECT_EQ(entity->setPlotStyleName("Missing"), Vstl::eKeyNotFound);
    EXPECT_EQ(entity->setVisibility(PxDb::kInvisible), Vstl::eOk);
    // plotStyleName() and linetype() return buffers that the caller releases.
    char* name = entity->plotStyleName();
    EXPECT_STREQ(name, "Normal");
    pxutDelBuffer(name);

    TestEntity* copy = appendOpenEntity();
    // The copy comes with default properties, so the values checked next can only have come from
    // the first entity.
    ASSERT_EQ(copy->setPropertiesFrom(entity), Vstl::eOk);
    EXPECT_EQ(copy->colorIndex(), 5);
    EXPECT_EQ(copy->linetypeId(), db->continuousLinetype());
    EXPECT_EQ(copy->lineWeight(), PxDb::kLnWt035);
    EXPECT_EQ(copy->visibility(), PxDb::kInvisible);
    name = copy->linetype();
    EXPECT_STREQ(name, "Continuous");
    pxutDelBuffer(name);
    copy->close();
    entity->close();
}

TEST_F(ObjectProperties, VersionsAndMergeStyle) {
    TestEntity* entity = appendOpenEntity();
    PxDb::DwgVersion version;
    PxDb::MaintenanceReleaseVersion maintenance;
    entity->getObjectBirthVersion(version, maintenance);
    EXPECT_EQ(version, PxDb::kDwgCurrent);
    EXPECT_FALSE(entity->hasSaveVersionOverride());
    EXPECT_EQ(entity->setObjectSaveVersion(PxDb::kDwgVer12), Vstl::eOk);
    EXPECT_TRUE(entity->hasSaveVersionOverride());
    EXPECT_EQ(entity->getObjectSaveVersion(), PxDb::kDwgVer12);
    EXPECT_EQ(entity->setMergeStyle(static_cast<PxDb::DuplicateRecordCloning>(9)),
              Vstl::eInvalidInput);
    // The style 9 was refused, so the value from before the call is still there.
    EXPECT_EQ(entity->mergeStyle(), PxDb::kDrcIgnore);
    entity->close();
}

TEST_F(ObjectProperties, PersistentReactorIdsAreFiledWithTheObject) {
    TestEntity* entity = appendOpenEntity();
    // The layer's id merely stands in as an id to attach; nothing here depends on a layer
    // receiving notifications.
    const PxDbObjectId reactorId = db->layerZero();
    entity->addPersistentReactor(reactorId);
    entity->addPersistentReactor(reactorId);
    ASSERT_EQ(entity->reactors()->length(), 1) << "attached once";
    EXPECT_TRUE((*entity->reactors())[0].isPersistent());
    VstlDbMemoryFiler filer(PxDb::kCopyFiler);
    entity->dwgOut(&filer);
    // Never added to a database, so it can live on the stack. The ids of its reactors come from
    // the filer alone.
    TestEntity copy;
    filer.rewind();
    copy.dwgIn(&filer);
    EXPECT_TRUE(copy.hasPersistentReactor(reactorId));
    // Adding the id twice attached it once, so one removal is enough and a second finds nothing.
    EXPECT_EQ(entity->removePersistentReactor(reactorId), Vstl::eOk);
    EXPECT_EQ(entity->removePersistentReactor(reactorId), Vstl::eKeyNotFound);
    entity->close();
}

TEST_F(ObjectProperties, GroupsHoldEntitiesOnce) {
    PxDbDictionary* groups = nullptr;
    ASSERT_EQ(pxdbOpenObject(groups, db->groupDictionaryId(), PxDb::kForWrite), Vstl::eOk);
    auto* group = new PxDbGroup("Doors");
    PxDbObjectId groupId;
    ASSERT_EQ(groups->setAt("DOORS", group, groupId), Vstl::eOk);
    groups->close();
    const PxDbObjectId first = addEntity();
    EXPECT_EQ(group->append(first), Vstl::eOk);
    EXPECT_EQ(group->append(first), Vstl::eAlreadyInDb);
    EXPECT_EQ(group->append(db->layerZero()), Vstl::eNotAnEntity);
    CString name;
    EXPECT_EQ(group->name(name), Vstl::eOk);
    // The name is the key in the group dictionary, "DOORS", and not the text "Doors" passed to the
    // constructor.
    EXPECT_EQ(name, "DOORS");
    // The duplicate and the layer were refused, so only the first append counts.
    EXPECT_EQ(group->numEntities(), 1u);
    EXPECT_EQ(group->remove(db->layerZero()), Vstl::eNotInGroup);
    group->close();
}

TEST_F(ObjectProperties, ProxyKeepsItsDataAndReferences) {
    PxDbProxyData data;
    data.originalClassName = "LostWidget";
    data.originalDxfName = "LOST_WIDGET";
    data.proxyFlags = PxDbProxyData::kEraseAllowed | PxDbProxyData::kCloningAllowed |
                      PxDbProxyData::kMergeReplace;
    data.data = {1, 2, 3, 4};
    data.references.append(db->layerZero());
    // Runs parallel to references: the entry at the same index tells what kind of reference that
    // id is, so both arrays must grow together.
    data.referenceKinds.append(static_cast<int>(PxDb::ObjectIdKind::kHardPointer));
    PxDbProxyObject proxy;
    ASSERT_EQ(proxy.setProxyData(data), Vstl::eOk);
    EXPECT_TRUE(proxy.isAProxy());
    VstlDbMemoryFiler filer(PxDb::kCopyFiler);
    proxy.dwgOut(&filer);
    PxDbProxyObject copy;
    filer.rewind();
    ASSERT_EQ(copy.dwgIn(&filer), Vstl::eOk);
    EXPECT_STREQ(copy.originalDxfName(), "LOST_WIDGET");
    // The three flags set above, 0x100 + 0x80 + 0x1.
    EXPECT_EQ(copy.proxyFlags(), 0x181);
    EXPECT_EQ(copy.proxyData().data, data.data);
    PxDbObjectIdArray ids;
    PxIntArray kinds;
    copy.getReferences(ids, kinds);
    EXPECT_EQ(ids, data.references);
}

TEST_F(ObjectProperties, AProxyIsErasedOnlyWhenItsClassAllowedIt) {
    // With no flags set erase() is refused, and with the erase flag it goes through. Either way
    // the proxy is still open and has to be closed.
    for (int flags : {0, static_cast<int>(PxDbProxyData::kEraseAllowed)}) {
        auto* proxy = new PxDbProxyObject();
        PxDbProxyData data;
        data.proxyFlags = flags;
        proxy->setProxyData(data);
        ASSERT_EQ(db->addPxDbObject(proxy), Vstl::eOk);
        EXPECT_EQ(proxy->erase(), flags ? Vstl::eOk : Vstl::eNotAllowedForThisProxy);
        proxy->close();
    }
}

TEST_F(ObjectProperties, LongTransactionNamesItsOriginBlock) {
    PxDbLongTransaction transaction;
    char* name = nullptr;
    // No blocks are set yet, so there is no origin to take a name from.
    EXPECT_EQ(transaction.getLongTransactionName(name), Vstl::eNullBlockName);
    // The first argument is the origin, so the name comes out as that of paper space. Both blocks
    // lie in db, which makes the type kSameDb.
    ASSERT_EQ(transaction.setBlocks(db->paperSpaceId(), db->modelSpaceId()), Vstl::eOk);
    EXPECT_EQ(transaction.type(), PxDbLongTransaction::kSameDb);
    ASSERT_EQ(transaction.getLongTransactionName(name), Vstl::eOk);
    EXPECT_STREQ(name, "*Paper_Space");
    pxutDelBuffer(name);
}

TEST_F(ObjectProperties, HostApplicationServicesKnowTheWorkingDatabase) {
    PxDbHostApplicationServices* services = pxdbHostApplicationServices();
    services->setWorkingDatabase(db.get());
    EXPECT_EQ(services->defaultUndoController(), db->undoController());
    EXPECT_EQ(services->workingTransactionManager(), db->transactionManager());
    char path[1024];
    EXPECT_GT(services->getTempPath(sizeof(path), path), 0u);
    EXPECT_EQ(path[std::strlen(path) - 1], '/');
    // One byte cannot hold the path, and 0 is the sign of failure, where a successful call returns
    // more than 0.
    EXPECT_EQ(services->getTempPath(1, path), 0u);
    EXPECT_EQ(services->prodcode(), PxDbHostApplicationServices::kProd_VSTL);
    db.reset();
    EXPECT_EQ(services->workingDatabase(), nullptr) << "a deleted database is not left behind";
    db = std::make_unique<PxDbDatabase>(true, true);
}

} // namespace

namespace {

TEST_F(ObjectProperties, AnEntityMadeForAnotherDatabaseTakesTheRecordsOfItsOwn) {
    PxDbDatabase other(true, true);
    // A new entity takes its default layer from the working database, so the other one is set just
    // for the constructor call and cleared right after it.
    pxdbHostApplicationServices()->setWorkingDatabase(&other);
    auto* entity = new TestEntity();
    pxdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_EQ(entity->layerId(), other.layerZero());
    PxDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(pxdbOpenObject(space, db->modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
    ASSERT_EQ(space->appendPxDbEntity(entity), Vstl::eOk);
    space->close();
    // Appending swaps the ids from the other database for the matching records of this one.
    // Without that, the entity would still refer to records that go away with other at the end of
    // the test.
    EXPECT_EQ(entity->layerId(), db->layerZero());
    EXPECT_EQ(entity->linetypeId(), db->byLayerLinetype());
    entity->close();
}

} // namespace
