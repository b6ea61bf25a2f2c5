/*
 * Checks an application's xdata held as tag and value pairs in a chain of PxResBuf nodes, and the
 * splitting of an object's whole xdata into such per-application parts. The tests write through
 * the setters, then read the chain back as a line of codes from describe(), so both order and
 * nesting are compared in one string. Error messages are read from the fixture's ScriptedInput.
 * All the xdata objects work against the fixture's database, where the constructor registers the
 * application name.
 */
#include "PxDbDatabase.h"
#include "PxDbMain.h"
#include "PxDbObject.h"
#include "PxDbRegAppTableRecord.h"
#include "PxDbSymbolTable.h"
#include "ScriptedInput.h"
#include "util/KedvoAppXdata.h"
#include "util/KedvoRbTools.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The codes of a chain, with strings of 1002 nodes shown as their brace.
std::string describe(const PxResBuf* chain) {
    std::string text;
    for (const PxResBuf* node = chain; node != nullptr; node = node->next) {
        if (!text.empty())
            text += " ";
        if (node->restype == 1002)
            text += node->resval.string;
        else
            text += std::to_string(node->restype);
    }
    return text;
}

class AppXdata : public ::testing::Test {
protected:
    // Each KedvoAppXdata receives this as a raw pointer; as a fixture member it outlives the
    // locals of the test body.
    std::unique_ptr<PxDbDatabase> database = std::make_unique<PxDbDatabase>(true, true);
    ScriptedInput output{{}};
};

TEST_F(AppXdata, ConstructionRegistersTheApplication) {
    KedvoAppXdata xdata("KEDVO_TEST", database.get());
    PxDbRegAppTable* table = nullptr;
    ASSERT_EQ(database->getRegAppTable(table, PxDb::kForRead), Vstl::eOk);
    EXPECT_TRUE(table->has("KEDVO_TEST"));
    table->close();
    EXPECT_STREQ(xdata.appName(), "KEDVO_TEST");
}

TEST_F(AppXdata, TaggedValuesAreSetReplacedAndRemoved) {
    KedvoAppXdata xdata("KEDVO_TEST", database.get());
    xdata.setInteger(1, 10);
    xdata.setString(2, "first");
    xdata.setDistance(3, 2.5);
    xdata.setString(2, "second");
    // Each entry is a 1070 tag followed by its value: tag 1 with 1070, tag 2 with 1000, tag 3 with
    // 1041. The 1000 still stands before the 1041, so the second setString replaced the value in
    // place and did not append a new pair.
    EXPECT_EQ(describe(xdata.data().data()), "1070 1070 1070 1000 1070 1041");
    ASSERT_NE(xdata.findTag(2), nullptr);
    EXPECT_STREQ(xdata.findTag(2)->next->resval.string, "second");
    // The integer 10 stored under tag 1 has code 1070, just like a tag, so a search has to tell
    // tags from values by position and not by code.
    EXPECT_EQ(xdata.findTag(10), nullptr) << "a value equal to a tag is not a tag";

    // Tag 2 holds a string, so an integer is refused: the error is printed and the old string
    // stays.
    xdata.setInteger(2, 5);
    EXPECT_EQ(output.output, "\nERROR: malfomed Xdata tag: 2");
    EXPECT_STREQ(xdata.findTag(2)->next->resval.string, "second");

    // Removal takes the tag together with its value, so the chain shrinks from six nodes to four;
    // a second call finds nothing and returns false.
    EXPECT_TRUE(xdata.remove(2));
    EXPECT_FALSE(xdata.remove(2));
    EXPECT_EQ(describe(xdata.data().data()), "1070 1070 1070 1041");
}

TEST_F(AppXdata, ListsKeepTheirNestingAndComeBackWithoutTheOuterBraces) {
    KedvoAppXdata xdata("KEDVO_TEST", database.get());
    KedvoXdataList inner;
    inner.m_xdata.addTail(pxutBuildList(1000, "a", 1070, 7, 0));
    KedvoAppXdata scratch("KEDVO_TEST", database.get());
    scratch.setList(1, inner);
    KedvoXdataList outer;
    outer.m_xdata.addTail(pxutBuildList(1000, "b", 0));
    // The chain is duplicated because scratch still holds its own nodes; two lists must not share
    // them.
    outer.m_xdata.addTail(KedvoTools::duplicateRbChain(scratch.data().data()));

    xdata.setInteger(5, 1);
    xdata.setList(20004, outer);
    xdata.setInteger(6, 2);
    // Read in order: tag 5 and 1, tag 20004 and its braced list, tag 6 and 2. Inside the braces
    // are "b", then tag 1 with the inner list in braces of its own.
    EXPECT_EQ(describe(xdata.data().data()),
              "1070 1070 1070 { 1000 1070 { 1000 1070 } } 1070 1070");
    EXPECT_NE(xdata.findTag(6), nullptr) << "tags inside the list are not at the outer level";

    KedvoXdataList back;
    ASSERT_TRUE(xdata.getList(20004, back));
    EXPECT_EQ(describe(back.m_xdata.data()), "1000 1070 { 1000 1070 }");
    EXPECT_FALSE(xdata.getList(5, back)) << "a plain value is not a list";
    EXPECT_EQ(output.output, "\nERROR: malfomed Xdata tag: 5");

    // Unlike a plain value, a replaced list moves to the end: the pairs for 5 and 6 now come
    // first. That inner still has content after the earlier setList shows that its nodes were
    // copied.
    xdata.setList(20004, inner);
    EXPECT_EQ(describe(xdata.data().data()), "1070 1070 1070 1070 1070 { 1000 1070 }");
}

TEST_F(AppXdata, AnObjectsXdataSplitsByApplication) {
    KedvoAppXdata first("KEDVO_ONE", database.get());
    KedvoAppXdata second("KEDVO_TWO", database.get());
    // Each 1001 node starts the section of the application it names; the final 0 ends the argument
    // list.
    PxResBuf* chain =
        pxutBuildList(1001, "KEDVO_ONE", 1070, 1, 1000, "x", 1001, "KEDVO_TWO", 1040, 3.0, 0);
    PxDbObject* layer = nullptr;
    ASSERT_EQ(pxdbOpenObject(layer, database->layerZero(), PxDb::kForWrite), Vstl::eOk);
    ASSERT_EQ(layer->setXData(chain), Vstl::eOk);
    pxutRelRb(chain);

    // The 1001 nodes become the names of the entries and are left out of their data, so "1070
    // 1000" is all that remains for the first.
    KedvoAppXdataList list(layer);
    ASSERT_EQ(list.length(), 2);
    EXPECT_STREQ(list.at(0)->appName(), "KEDVO_ONE");
    EXPECT_EQ(describe(list.at(0)->data().data()), "1070 1000");
    EXPECT_STREQ(list.at(1)->appName(), "KEDVO_TWO");
    EXPECT_EQ(describe(list.at(1)->data().data()), "1040");

    KedvoAppXdataListIterator iter(list);
    std::vector<std::string> seen;
    for (iter.toFirst(); !iter.done(); iter.next())
        seen.push_back(iter.item()->appName());
    EXPECT_EQ(seen, (std::vector<std::string>{"KEDVO_ONE", "KEDVO_TWO"}));
    iter.toLast();
    iter.previous();
    EXPECT_STREQ(iter.item()->appName(), "KEDVO_ONE");

    KedvoAppXdata loaded("KEDVO_TWO", database.get());
    loaded.loadFromObject(layer);
    EXPECT_EQ(describe(loaded.data().data()), "1040");
    layer->close();
}

} // namespace
