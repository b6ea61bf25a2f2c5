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
    ScriptedInput input({"", "n", "^C"});
    bool answer = false;
    EXPECT_EQ(KedvoTools::promptYesNo("Redefine it? ", true, answer), 3);
    EXPECT_TRUE(answer);
    EXPECT_EQ(KedvoTools::promptYesNo("Redefine it? ", true, answer), 3);
    EXPECT_FALSE(answer);
    answer = true;
    EXPECT_EQ(KedvoTools::promptYesNo("Redefine it? ", false, answer), 0);
    EXPECT_TRUE(answer) << "a cancel leaves the answer alone";
    EXPECT_EQ(input.output.substr(0, 26), "\nRedefine it? [Yes/No] <Y>");
}

TEST_F(PromptTools, NewSymbolNamesMustBeValidAndNew) {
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
    block->close();
    ScriptedInput input({"Nowhere", "door"});
    CString name;
    EXPECT_EQ(KedvoTools::promptExistingBlockName(PxDbBlockTableRecord::desc(), name), 3);
    EXPECT_STREQ(name, "door");
    EXPECT_NE(input.output.find("\nSymbol \"Nowhere\" does not exist."), std::string::npos);
}

} // namespace
