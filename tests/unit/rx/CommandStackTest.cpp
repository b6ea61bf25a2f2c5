/*
 * Checks how commands are added, looked up, ordered and removed on the command stack that
 * pxedRegCmds returns. Commands live in named groups; a typed name is searched group by group, and
 * the order of the groups decides which of two equal names wins. The stack outlives each test, so
 * the tests use just the groups FIRST and SECOND, which are removed afterwards.
 */
#include "PxEdCommandStack.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

void commandA() {}
void commandB() {}

class CommandStack : public ::testing::Test {
protected:
    // Not every test fills both groups; removing one that does not exist returns eKeyNotFound,
    // which is ignored here.
    void TearDown() override {
        stack->removeGroup("FIRST");
        stack->removeGroup("SECOND");
    }
    PxEdCommandStack* stack = pxedRegCmds();
};

TEST_F(CommandStack, TypedNamesFindLocalThenGlobalNamesWithoutCase) {
    ASSERT_EQ(stack->addCommand("FIRST", "TestGlobal", "TestLocal", 0, commandA), Vstl::eOk);
    struct Case {
        const char* typed;
        bool found;
    };
    // A leading underscore limits the search to global names, so "_TestLocal" fails while
    // "_TestGlobal" is found. A dot may stand before either form, and a prefix with no name after
    // it finds nothing.
    const Case cases[] = {
        {"testlocal", true},  {"TESTGLOBAL", true},   {"_TestGlobal", true}, {"_TestLocal", false},
        {".TestLocal", true}, {"._testglobal", true}, {"_", false},          {"Unknown", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stack->lookupTypedCmd(c.typed) != nullptr, c.found) << c.typed;
}

TEST_F(CommandStack, AnUndefinedCommandIsFoundOnlyWithADot) {
    PxEdCommand* command = nullptr;
    // The last argument receives the new command, so the test can change its flags directly.
    ASSERT_EQ(stack->addCommand("FIRST", "TestUndef", "TestUndef", 0, commandA, nullptr, -1,
                                nullptr, &command),
              Vstl::eOk);
    command->commandUndefined(true);
    EXPECT_EQ(stack->lookupTypedCmd("TestUndef"), nullptr);
    EXPECT_EQ(stack->lookupTypedCmd(".TestUndef"), command);
    EXPECT_EQ(command->commandFlags() & PxRx::kCmdUndefined, PxRx::kCmdUndefined);
}

TEST_F(CommandStack, TheNewestGroupIsSearchedFirst) {
    stack->addCommand("FIRST", "TestSame", "TestSame", 0, commandA);
    stack->addCommand("SECOND", "TestSame", "TestSame", 0, commandB);
    // SECOND was added later, so its commandB wins. Moving FIRST to the top gives commandA, and
    // removing FIRST uncovers commandB again.
    EXPECT_EQ(stack->lookupTypedCmd("TestSame")->functionAddr(), commandB);
    EXPECT_EQ(stack->popGroupToTop("FIRST"), Vstl::eOk);
    EXPECT_EQ(stack->lookupTypedCmd("TestSame")->functionAddr(), commandA);
    EXPECT_EQ(stack->removeGroup("FIRST"), Vstl::eOk);
    EXPECT_EQ(stack->lookupTypedCmd("TestSame")->functionAddr(), commandB);
}

TEST_F(CommandStack, BadOrDuplicateCommandsAreRefused) {
    EXPECT_EQ(stack->addCommand("FIRST", "TestDup", "TestDup", 0, commandA), Vstl::eOk);
    // Only the global name has to clash, and case does not count: "testdup" is refused although
    // its local name "Other" is new.
    EXPECT_EQ(stack->addCommand("FIRST", "testdup", "Other", 0, commandB), Vstl::eDuplicateKey);
    EXPECT_EQ(stack->addCommand("FIRST", "Two Words", "x", 0, commandB), Vstl::eInvalidInput);
    EXPECT_EQ(stack->addCommand("FIRST", "", "x", 0, commandB), Vstl::eInvalidInput);
    EXPECT_EQ(stack->addCommand("FIRST", "NoFunction", "x", 0, nullptr), Vstl::eInvalidInput);
    EXPECT_EQ(stack->removeCmd("FIRST", "missing"), Vstl::eKeyNotFound);
    EXPECT_EQ(stack->removeGroup("NOSUCHGROUP"), Vstl::eKeyNotFound);
}

TEST_F(CommandStack, TheIteratorWalksEveryCommandWithItsGroup) {
    stack->addCommand("FIRST", "TestB", "LocalB", PxRx::kCmdUsePickSet, commandB, nullptr, 7);
    stack->addCommand("FIRST", "TestA", "LocalA", 0, commandA);
    std::vector<std::string> seen;
    std::unique_ptr<PxEdCommandIterator> iter(stack->iterator());
    for (; !iter->done(); iter->next()) {
        // The iterator passes through the groups of the whole stack, so commands outside FIRST are
        // filtered out.
        if (std::string(iter->commandGroup()) == "FIRST")
            seen.push_back(iter->command()->localName());
    }
    // TestA comes before TestB although it was added after it, so the walk does not follow the
    // order of adding.
    EXPECT_EQ(seen, (std::vector<std::string>{"LocalA", "LocalB"}));
    PxEdCommand* b = stack->lookupGlobalCmd("TestB");
    EXPECT_EQ(b->commandFlags(), PxRx::kCmdUsePickSet);
    EXPECT_EQ(b->functionCode(), 7);
    EXPECT_EQ(b->commandApp(), nullptr) << "added by the host itself";
}

} // namespace
