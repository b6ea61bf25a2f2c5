/*
 * Checks the ready-made questions of KedvoTools: yes or no, symbol names, point lists, save paths
 * and entity picks. Each test scripts the answers with ScriptedInput and runs the tool against a
 * newly opened document, whose tables decide which names already exist. The integer results do not
 * share one meaning: yes/no and name prompts return 3 on success, while point and path prompts
 * return 0.
 */
#include "PxDbBlockTableRecord.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbLayerTableRecord.h"
#include "ScriptedInput.h"
#include "ap/VstlDocManager.h"
#include "util/KedvoPromptTools.h"
#include "util/KedvoTools.h"

#include <gtest/gtest.h>

namespace {

// The prompt tools ask about the working drawing, so a document is open.
class PromptTools : public ::testing::Test {
protected:
    void SetUp() override { vstlDocManager().appContextNewDocument(nullptr); }
    void TearDown() override { vstlDocManager().closeAll(); }
};

TEST_F(PromptTools, YesNoTakesTheDefaultOnReturnAndAbbreviations) {
    // RETURN takes the default of true, "n" is read as No, and the cancel returns 0.
    ScriptedInput input({"", "n", "^C"});
    bool answer = false;
    EXPECT_EQ(KedvoTools::promptYesNo("Redefine it? ", true, answer), 3);
    EXPECT_TRUE(answer);
    EXPECT_EQ(KedvoTools::promptYesNo("Redefine it? ", true, answer), 3);
    EXPECT_FALSE(answer);
    // The default passed next is false, so a cancel that wrote the default into answer would show.
    answer = true;
    EXPECT_EQ(KedvoTools::promptYesNo("Redefine it? ", false, answer), 0);
    EXPECT_TRUE(answer) << "a cancel leaves the answer alone";
    // The first 26 characters are exactly the first question, with the choices and the default
    // added to the caller's text.
    EXPECT_EQ(input.output.substr(0, 26), "\nRedefine it? [Yes/No] <Y>");
}

TEST_F(PromptTools, NewSymbolNamesMustBeValidAndNew) {
    // "a<b" fails the check on characters, and "0" is the name of a layer that every drawing has;
    // only "Walls" passes both checks, after two repeated questions.
    ScriptedInput input({"a<b", "0", "Walls"});
    CString name;
    EXPECT_EQ(KedvoTools::promptNewSymbolName("Layer name", PxDbLayerTableRecord::desc(), name), 3);
    EXPECT_STREQ(name, "Walls");
    EXPECT_EQ(input.output, "\nLayer name: a<b\n\"a<b\" is not a valid symbol name."
                            "\nLayer name: 0\nSymbol \"0\" already exists.\nLayer name: Walls");
}

TEST_F(PromptTools, ExistingBlockNamesMustBeInTheTable) {
    PxDbBlockTableRecord* block = nullptr;
    PxDbObjectId blockId;
    ASSERT_EQ(KedvoTools::defineBlock("Door", block, blockId,
                                      pxdbHostApplicationServices()->workingDatabase()),
              Vstl::eOk);
    // The block is closed before the prompt has to look it up in the table.
    block->close();
    ScriptedInput input({"Nowhere", "door"});
    CString name;
    EXPECT_EQ(KedvoTools::promptExistingBlockName(PxDbBlockTableRecord::desc(), name), 3);
    // "door" matches the block "Door" without regard to case, and the name comes back as typed,
    // not as stored.
    EXPECT_STREQ(name, "door");
    EXPECT_NE(input.output.find("\nSymbol \"Nowhere\" does not exist."), std::string::npos);
}

} // namespace

#include "PxDbCircle.h"
#include "PxDbLine.h"
#include "util/KedvoUiPrEntity.h"

namespace {

TEST_F(PromptTools, CollectPointsNeedsTwoPoints) {
    // The first call uses "1,1" and RETURN; one point is too few, so it prints the message and
    // returns 3. The second call uses the other four answers and ends with three points.
    ScriptedInput input({"1,1", "", "0,0", "3,0", "3,4", ""});
    PxGePoint3dArray points;
    EXPECT_EQ(KedvoTools::collectPoints(points), 3);
    EXPECT_NE(input.output.find("\nThere must be at least 2 points."), std::string::npos);
    // Empties the array between the calls, so that the length of 3 counts only the second run.
    points.removeAll();
    EXPECT_EQ(KedvoTools::collectPoints(points), 0);
    EXPECT_EQ(points.length(), 3);
    EXPECT_EQ(points[2].y, 4);
}

TEST_F(PromptTools, SaveDrawingNameTakesThePath) {
    ScriptedInput input({"plans/house", "^C"});
    CString path;
    EXPECT_EQ(KedvoTools::promptSaveDrawingName(path), 0);
    EXPECT_NE(path.Find("house"), -1);
    EXPECT_EQ(KedvoTools::promptSaveDrawingName(path), 3);
}

TEST_F(PromptTools, EntityPromptsRefuseOtherClassesAndAcceptNone) {
    KedvoTools::addToCurrentSpaceAndClose(
        new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(10, 0, 0)));
    KedvoTools::addToCurrentSpaceAndClose(
        new PxDbCircle(PxGePoint3d(5, 5, 0), PxGeVector3d::kZAxis, 2));
    // "5,0" hits the line, which is the wrong class, so the prompt asks again. "7,5" lies on the
    // circle, whose centre is x = 5 and radius 2. The empty answer and the miss at "50,50" serve
    // the two later calls.
    ScriptedInput input({"5,0", "7,5", "", "50,50"});
    KedvoUiPrEntity prompt("Select a circle", nullptr);
    prompt.addAllowedClass(PxDbCircle::desc());
    // Adding a class twice is refused with an error, and the first entry remains.
    EXPECT_EQ(prompt.addAllowedClass(PxDbCircle::desc()), Vstl::eDuplicateKey);
    EXPECT_EQ(prompt.execute(), KedvoUiPrBase::kOk);
    EXPECT_NE(input.output.find("\nSelected entity must be of type: PxDbCircle"),
              std::string::npos);
    // The pick point belongs to the accepted pick; the rejected one had x = 5.
    EXPECT_EQ(prompt.pickPoint().x, 7);
    prompt.setAllowNone(true);
    EXPECT_EQ(prompt.execute(), KedvoUiPrBase::kNone) << "RETURN with none allowed";
    prompt.setAllowNone(false);
    EXPECT_EQ(prompt.execute(), KedvoUiPrBase::kCancel) << "a miss is an empty pick too";
}

} // namespace
