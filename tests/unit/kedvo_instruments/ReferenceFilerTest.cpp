/*
 * Hands ids to a KedvoReferenceFiler and compares the arrays it collects, one for each of the four
 * reference kinds. The ids come first from direct write calls, then from a block reference that
 * writes itself through dwgOut. A further test pins the filer's fixed answers on status, type and
 * position.
 */
#include "PxDbAttribute.h"
#include "PxDbBlockReference.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "ScriptedInput.h"
#include "instruments/KedvoReferenceFiler.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::vector<PxDbObjectId> idsOf(const PxDbObjectIdArray& array) {
    return std::vector<PxDbObjectId>(array.begin(), array.end());
}

// The hard pointers go in as layer, linetype, layer, null and come out as layer, linetype, layer:
// a repeated id is kept and a null one dropped. The soft ownership array stays empty because its
// single write was null.
TEST(ReferenceFiler, KeepsEveryNonNullIdByKindInWrittenOrder) {
    auto database = std::make_unique<PxDbDatabase>(true, true);
    const PxDbObjectId layer = database->layerZero();
    const PxDbObjectId linetype = database->continuousLinetype();
    KedvoReferenceFiler filer;
    filer.writeHardPointerId(layer);
    filer.writeHardPointerId(linetype);
    filer.writeHardPointerId(layer);
    filer.writeSoftOwnershipId(PxDbObjectId::kNull);
    filer.writeSoftPointerId(linetype);
    filer.writeHardOwnershipId(layer);
    filer.writeHardPointerId(PxDbObjectId::kNull);
    // Values that are not ids leave no trace.
    filer.writeInt32(5);
    filer.writeString("text");
    EXPECT_EQ(idsOf(filer.hardPointerIds), (std::vector<PxDbObjectId>{layer, linetype, layer}));
    EXPECT_EQ(idsOf(filer.softPointerIds), (std::vector<PxDbObjectId>{linetype}));
    EXPECT_EQ(idsOf(filer.hardOwnershipIds), (std::vector<PxDbObjectId>{layer}));
    EXPECT_TRUE(filer.softOwnershipIds.isEmpty());
}

TEST(ReferenceFiler, IsAlwaysAnIdFilerWithoutErrors) {
    KedvoReferenceFiler filer;
    // The status passed in is not kept: eInvalidInput goes in and eOk is read back.
    filer.setFilerStatus(Vstl::eInvalidInput);
    EXPECT_EQ(filer.filerStatus(), Vstl::eOk);
    EXPECT_EQ(filer.filerType(), PxDb::kIdFiler);
    EXPECT_EQ(filer.tell(), 0);
    EXPECT_EQ(filer.seek(12, PxDb::kSeekFromStart), Vstl::eOk);
}

TEST(ReferenceFiler, ABlockReferenceRefersToItsBlockAndOwnsItsAttributes) {
    ScriptedInput output{{}};
    auto database = std::make_unique<PxDbDatabase>(true, true);
    PxDbBlockTable* blocks = nullptr;
    ASSERT_EQ(database->getSymbolTable(blocks, PxDb::kForWrite), Vstl::eOk);
    auto* block = new PxDbBlockTableRecord;
    block->setName("KEDVO_TAGGED");
    PxDbObjectId blockId;
    ASSERT_EQ(blocks->add(blockId, block), Vstl::eOk);
    block->close();
    blocks->close();

    PxDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(pxdbOpenObject(model, database->modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
    auto* reference = new PxDbBlockReference;
    reference->setBlockTableRecord(blockId);
    PxDbObjectId referenceId;
    ASSERT_EQ(model->appendPxDbEntity(referenceId, reference), Vstl::eOk);
    model->close();
    PxDbObjectId first, second;
    // The ids are filled through pointers, so first and second hold the attributes in the order
    // they were appended, which the hard ownership check relies on.
    for (PxDbObjectId* id : {&first, &second}) {
        auto* attribute = new PxDbAttribute;
        ASSERT_EQ(reference->appendAttribute(*id, attribute), Vstl::eOk);
        attribute->close();
    }

    KedvoReferenceFiler filer;
    // The reference is still open from being appended, so it is written out before the close.
    ASSERT_EQ(reference->dwgOut(&filer), Vstl::eOk);
    reference->close();

    // The single soft pointer is the model space the reference was appended to.
    EXPECT_EQ(idsOf(filer.softPointerIds), (std::vector<PxDbObjectId>{database->modelSpaceId()}));
    // Layer and linetype are the drawing's defaults; the null plot style is left out.
    EXPECT_EQ(
        idsOf(filer.hardPointerIds),
        (std::vector<PxDbObjectId>{database->layerZero(), database->byLayerLinetype(), blockId}));
    EXPECT_EQ(idsOf(filer.hardOwnershipIds), (std::vector<PxDbObjectId>{first, second}));
    EXPECT_TRUE(filer.softOwnershipIds.isEmpty());
}

} // namespace
