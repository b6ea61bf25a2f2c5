// Shared fixtures of the clone tests: two drawings (source and destination) with helpers
// that fill them, and an editor reactor that records the clone notifications in order.
#pragma once

#include "PxDbAttribute.h"
#include "PxDbBlockReference.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbDictionary.h"
#include "PxDbIdMapping.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbLine.h"
#include "PxDbLinetypeTableRecord.h"
#include "PxDbMain.h"
#include "PxDbObjectIterator.h"
#include "PxDbObjectReactor.h"
#include "PxDbRegAppTableRecord.h"
#include "PxDbSymbolTable.h"
#include "PxDbText.h"
#include "PxDbTextStyleTableRecord.h"
#include "PxDbXrecord.h"
#include "PxEditorReactor.h"
#include "PxResBuf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Log = std::vector<std::string>;

// Records the clone notifications with the arguments that tell them apart.
class CloneEventLog : public PxEditorReactor {
public:
    CloneEventLog() { pxedEditor()->addReactor(this); }
    ~CloneEventLog() override { pxedEditor()->removeReactor(this); }

    void beginInsert(PxDbDatabase*, const PxGeMatrix3d&, PxDbDatabase*) override;
    void beginInsert(PxDbDatabase*, const char* blockName, PxDbDatabase*) override;
    void otherInsert(PxDbDatabase*, PxDbIdMapping& map, PxDbDatabase*) override;
    void abortInsert(PxDbDatabase*) override;
    void endInsert(PxDbDatabase*) override;
    void wblockNotice(PxDbDatabase*) override;
    void beginWblock(PxDbDatabase*, PxDbDatabase*) override;
    void beginWblock(PxDbDatabase*, PxDbDatabase*, PxDbObjectId) override;
    void beginWblock(PxDbDatabase*, PxDbDatabase*, const PxGePoint3d& point) override;
    void otherWblock(PxDbDatabase*, PxDbIdMapping& map, PxDbDatabase*) override;
    void abortWblock(PxDbDatabase*) override;
    void endWblock(PxDbDatabase*) override;
    void beginWblockObjects(PxDbDatabase*, PxDbIdMapping& map) override;
    void beginDeepClone(PxDbDatabase*, PxDbIdMapping& map) override;
    void beginDeepCloneXlation(PxDbIdMapping& map, Vstl::ErrorStatus* status) override;
    void abortDeepClone(PxDbIdMapping& map) override;
    void endDeepClone(PxDbIdMapping& map) override;

    Log events;
    // Set by a test to refuse the translation.
    Vstl::ErrorStatus refuseTranslation = Vstl::eOk;
    // The cloned pairs the end of each deep clone delivered.
    std::vector<int> clonedPairsAtEnd;

private:
    void add(const std::string& event) { events.push_back(event); }
};

// A reactor that records the copies of the objects it watches.
class CopyLog : public PxDbObjectReactor {
public:
    void copied(const PxDbObject* object, const PxDbObject* copy) override {
        copies.emplace_back(object->objectId(), copy->objectId());
    }
    std::vector<std::pair<PxDbObjectId, PxDbObjectId>> copies;
};

class CloneTest : public ::testing::Test {
public:
    // Records of a table, by name; closed.
    static PxDbObjectId addLinetype(PxDbDatabase& db, const char* name);
    static PxDbObjectId addLayer(PxDbDatabase& db, const char* name, std::uint16_t color,
                                 PxDbObjectId linetype = PxDbObjectId::kNull);
    static PxDbObjectId addTextStyle(PxDbDatabase& db, const char* name);
    static PxDbObjectId addRegApp(PxDbDatabase& db, const char* name);
    static PxDbObjectId addBlock(PxDbDatabase& db, const char* name);
    static PxDbObjectId findRecord(PxDbObjectId tableId, const char* name);
    // Entities appended to a block; closed.
    static PxDbObjectId addLine(PxDbObjectId blockId, const PxGePoint3d& start,
                                const PxGePoint3d& end, PxDbObjectId layer = PxDbObjectId::kNull);
    static PxDbObjectId addText(PxDbObjectId blockId, const char* text, PxDbObjectId style);
    // A block reference with one attribute per tag.
    static PxDbObjectId addReference(PxDbObjectId spaceId, PxDbObjectId blockId,
                                     const std::vector<std::string>& tags);

    static std::uint16_t layerColor(PxDbObjectId layerId);
    static std::string recordName(PxDbObjectId recordId);
    static std::vector<std::string> recordNames(PxDbObjectId tableId);
    static PxDbObjectIdArray entitiesOf(PxDbObjectId blockId);
    static PxDbObjectId layerOf(PxDbObjectId entityId);
    static PxDbObjectId ownerOf(PxDbObjectId id);
    static PxDbObjectId mapped(const PxDbIdMapping& map, PxDbObjectId key);
    static int clonedPairs(const PxDbIdMapping& map);

protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<PxDbDatabase> db;
    std::unique_ptr<PxDbDatabase> other;
};
