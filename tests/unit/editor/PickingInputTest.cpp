/*
 * Checks picking of single entities, also inside block references, and the input functions around
 * it: coordinate transforms, file names, colours and commands run from a list. Replies come from a
 * ScriptedInput in order, while entities are made directly in the model space by the fixture.
 * Picks return an entity name, which idOf turns into an id for comparison. The error number of a
 * failed pick is kept in the host settings and has to be cleared between checks.
 */
#include "EditorFixture.h"

#include "PxDbBlockReference.h"
#include "PxDbSymbolTable.h"
#include "PxEdInput.h"
#include "PxEdSystemVariables.h"
#include "PxResBuf.h"
#include "ScriptedInput.h"
#include "ed/VstlSystemVariables.h"
#include "ed/commands/VstlEditorCommands.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

class PickingInput : public EditorTest {};

// If the name is unknown, the check fails but the test goes on with a default id.
PxDbObjectId idOf(const PxName name) {
    PxDbObjectId id;
    EXPECT_EQ(pxdbGetObjectId(id, name), Vstl::eOk);
    return id;
}

TEST_F(PickingInput, EntSelPicksOrReportsAnEmptyPick) {
    PxDbObjectId target = line(0, 0, 10, 0);
    // One reply for each request: a hit on the line, a miss five units above it, RETURN, a keyword
    // and a cancel.
    ScriptedInput input({"5,0", "5,5", "", "Undo", "^C"});
    PxName entity = {0, 0};
    PxPoint point = {0, 0, 0};
    ASSERT_EQ(pxedEntSel(nullptr, entity, point), PxEd::kNormal);
    EXPECT_EQ(idOf(entity), target);
    EXPECT_EQ(point[0], 5.0);
    EXPECT_EQ(vstlHostSettings().errnoValue, 0);
    // A miss and RETURN are both empty picks: errno 52.
    EXPECT_EQ(pxedEntSel("\nPick: ", entity, point), PxEd::kError);
    EXPECT_EQ(vstlHostSettings().errnoValue, 52);
    // Cleared so that the next check shows RETURN setting 52 itself and not the value left by the
    // miss.
    vstlHostSettings().errnoValue = 0;
    EXPECT_EQ(pxedEntSel("\nPick: ", entity, point), PxEd::kError);
    EXPECT_EQ(vstlHostSettings().errnoValue, 52);
    pxedInitGet(0, "Undo");
    EXPECT_EQ(pxedEntSel("\nPick or [Undo]: ", entity, point), PxEd::kKeyword);
    EXPECT_EQ(pxedEntSel("\nPick: ", entity, point), PxEd::kCancel);
    // The output starts with the default prompt, used because the first call passed none.
    EXPECT_EQ(input.output.rfind("\nSelect object: 5,0", 0), 0u);
}

// A reference to a block holding one line, placed at (100,0) and scaled by 2.
class NestedPicking : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        PxDbBlockTable* table = nullptr;
        ASSERT_EQ(db->getBlockTable(table, PxDb::kForWrite), Vstl::eOk);
        // Held by the unique_ptr until the table has taken the record, so that a failed add
        // doesn't leak it.
        auto block = std::make_unique<PxDbBlockTableRecord>();
        block->setName("PART");
        ASSERT_EQ(table->add(blockId, block.get()), Vstl::eOk);
        table->close();
        // Appended to the block by hand, since the add() of the fixture would put the line into
        // the model space.
        auto* inner = new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0));
        inner->setDatabaseDefaults(db);
        ASSERT_EQ(block->appendPxDbEntity(innerLine, inner), Vstl::eOk);
        inner->close();
        // The table owns the record now, so the pointer is let go and the record closed, not
        // deleted.
        block.release()->close();
        auto* reference = new PxDbBlockReference(PxGePoint3d(100, 0, 0), blockId);
        // Set before add(), which closes the reference.
        reference->setScaleFactors(PxGeScale3d(2.0));
        referenceId = add(reference);
    }
    PxDbObjectId blockId, innerLine, referenceId;
};

TEST_F(NestedPicking, NEntSelPGoesIntoTheBlock) {
    PxName entity = {0, 0};
    // (101,0) is the middle of the inner line's image, which runs from 100 to 102.
    PxPoint point = {101, 0, 0};
    double transform[4][4];
    PxResBuf* containers = nullptr;
    // The 1 makes the function use the point passed in, so no reply is needed.
    ASSERT_EQ(pxedNEntSelP(nullptr, entity, point, 1, transform, &containers), PxEd::kNormal);
    EXPECT_EQ(idOf(entity), innerLine);
    // The matrix takes block coordinates to world ones, with the scale on the diagonal and the
    // shift in the last column: x = 0.5 on the inner line gives 2 * 0.5 + 100 = 101, the picked
    // point.
    EXPECT_DOUBLE_EQ(transform[0][0], 2.0);
    EXPECT_DOUBLE_EQ(transform[0][3], 100.0);
    ASSERT_NE(containers, nullptr);
    // The chain names the references around the entity found. There is one level here, so one
    // node, and the caller frees the chain.
    EXPECT_EQ(containers->restype, PxRb::kEntityName);
    EXPECT_EQ(idOf(containers->resval.name), referenceId);
    EXPECT_EQ(containers->next, nullptr);
    pxutRelRb(containers);
    // The plain pick names the reference itself.
    ScriptedInput input({"101,0"});
    ASSERT_EQ(pxedEntSel(nullptr, entity, point), PxEd::kNormal);
    EXPECT_EQ(idOf(entity), referenceId);
}

TEST_F(PickingInput, CoordinatesTransformBetweenWorldAndUcs) {
    // The UCS: origin (10,0,0), turned a quarter turn: its x axis is the world's y axis.
    db->setUcsorg(PxGePoint3d(10, 0, 0));
    db->setUcsxdir(PxGeVector3d(0, 1, 0));
    db->setUcsydir(PxGeVector3d(-1, 0, 0));
    PxResBuf world{};
    world.restype = PxRb::kInt16;
    // The code picks the coordinate system: 0 is the world and 1 the UCS.
    world.resval.int16 = 0;
    PxResBuf ucs = world;
    ucs.resval.int16 = 1;
    PxResBuf paper = world;
    paper.resval.int16 = 3;
    PxPoint inUcs = {1, 2, 0};
    PxPoint result = {0, 0, 0};
    ASSERT_EQ(pxedTrans(inUcs, &ucs, &world, 0, result), PxEd::kNormal);
    // 10 + 1 * (0,1) + 2 * (-1,0) = (8, 1).
    EXPECT_NEAR(result[0], 8.0, 1e-12);
    EXPECT_NEAR(result[1], 1.0, 1e-12);
    // With 1 as the fourth argument the point is a displacement, so the origin of the UCS is left
    // out: 1 * (0,1) + 2 * (-1,0) = (-2, 1).
    ASSERT_EQ(pxedTrans(inUcs, &ucs, &world, 1, result), PxEd::kNormal);
    EXPECT_NEAR(result[0], -2.0, 1e-12);
    EXPECT_NEAR(result[1], 1.0, 1e-12);
    EXPECT_EQ(pxedTrans(inUcs, &paper, &world, 0, result), PxEd::kRejected);
}

TEST_F(PickingInput, FileNamesColoursAndCommands) {
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / "vestrel-editor-test";
    fs::create_directories(folder);
    fs::path existing = folder / "plan.dwg";
    // The stream is a temporary, so the file is written and closed by the end of this statement.
    std::ofstream(existing) << "x";
    // The open request refuses missing and asks again, then finds plan by adding the dwg
    // extension. The save request takes new, although no such file exists.
    ScriptedInput input(
        {(folder / "missing").string(), (folder / "plan").string(), (folder / "new").string()});
    PxResBuf result{};
    ASSERT_EQ(pxedGetFileD("Open drawing", nullptr, "dwg", 0, &result), PxEd::kNormal);
    EXPECT_EQ(std::string(result.resval.string), existing.string());
    // The string belongs to the caller and is freed before the next call stores another in the
    // same buffer.
    pxutDelBuffer(result.resval.string);
    EXPECT_NE(input.output.find("Cannot find file"), std::string::npos);
    ASSERT_EQ(pxedGetFileD("Save drawing", nullptr, "dwg", 1, &result), PxEd::kNormal);
    EXPECT_EQ(std::string(result.resval.string), (folder / "new.dwg").string());
    pxutDelBuffer(result.resval.string);
    fs::remove_all(folder);

    EXPECT_EQ(pxedGetRGB(1), 0xFF0000);
    EXPECT_EQ(pxedGetRGB(0), -1);
    EXPECT_EQ(pxedGetRGB(256), -1);
    EXPECT_EQ(pxedIsDragging(), 0);
}

TEST_F(PickingInput, CommandSRunsACommandWithItsReplies) {
    static bool registered = false;
    if (!registered)
        vstlRegisterEditorCommands();
    registered = true;
    PxDbObjectId target = line(0, 0, 10, 0);
    // Has no replies of its own: the point and the RETURN that ERASE needs come from the argument
    // list.
    ScriptedInput input({});
    PxResBuf* arguments =
        pxutBuildList(PxRb::kString, "_ERASE", PxRb::kString, "5,0", PxRb::kString, "", 0);
    ASSERT_EQ(pxedCommandS(arguments), PxEd::kNormal);
    pxutRelRb(arguments);
    PxDbEntity* entity = nullptr;
    EXPECT_EQ(pxdbOpenObject(entity, target, PxDb::kForRead), Vstl::eWasErased);
    PxResBuf* unknown = pxutBuildList(PxRb::kString, "NOSUCHCOMMAND", 0);
    EXPECT_EQ(pxedCommandS(unknown), PxEd::kError);
    pxutRelRb(unknown);
}

} // namespace
