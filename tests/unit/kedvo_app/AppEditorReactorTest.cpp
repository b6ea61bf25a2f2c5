/*
 * Checks that inserting one drawing into another carries over the entries of the style dictionary,
 * and that the editor reactor does this only when its option is on and the source has such
 * records. A test fills the source, and sometimes the destination, with styles, runs the insert
 * while the printed text is captured, and then reads the destination's dictionary back. The text
 * tells whether and how often the reactor acted; the dictionary shows the result. The reactor and
 * the option are shared by the whole process, so they are put back after each test.
 */
#include "PxDbDatabase.h"
#include "PxDbDictionary.h"
#include "PxDbMain.h"
#include "PxGeMatrix3d.h"
#include "ScriptedInput.h"
#include "app/KedvoAppEditorReactor.h"
#include "dbclasses/KedvoDbDictRecord.h"
#include "dbclasses/KedvoDbVemtaLogoStyle.h"
#include "util/KedvoOptions.h"
#include "util/KedvoTools.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kStyles = KedvoDbVemtaLogoStyle::kDictionaryName;
// Has to match the reactor's message exactly, as the first test counts its occurrences.
const std::string kHandInserting =
    "\nKedvoAppEditorReactor: hand inserting [KedvoDbVemtaLogoStyle]";

// The search resumes one character after each hit, so overlapping hits count as well: "aa" occurs
// twice in "aaa".
int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Puts a new style under the name into the database's style dictionary (made when missing).
PxDbObjectId addStyle(PxDbDatabase& database, const char* name, const char* label) {
    PxDbDictionary* styles = KedvoTools::openOrCreateNamedDictionary(kStyles, &database);
    EXPECT_NE(styles, nullptr);
    // The dictionary may come back open for reading only, and setAt needs it open for writing.
    if (styles->isReadEnabled() && !styles->isWriteEnabled())
        styles->upgradeOpen();
    auto* style = new KedvoDbVemtaLogoStyle();
    style->setLabel(label);
    PxDbObjectId id;
    EXPECT_EQ(styles->setAt(name, style, id), Vstl::eOk);
    // The dictionary owns the style after setAt, but both are still open and have to be closed
    // here.
    style->close();
    styles->close();
    return id;
}

// Name and label of every style of the database, in key order.
std::vector<std::string> stylesOf(PxDbDatabase& database) {
    std::vector<std::string> found;
    // A database without the dictionary gives an empty list, the same as an empty dictionary.
    PxDbDictionary* styles = KedvoTools::openNamedDictionary(kStyles, &database);
    if (styles == nullptr)
        return found;
    PxDbDictionaryIterator* entries = styles->newIterator();
    for (; !entries->done(); entries->next()) {
        PxDbObject* entry = nullptr;
        EXPECT_EQ(entries->getObject(entry, PxDb::kForRead), Vstl::eOk);
        // An entry of another class casts to null and appears as "Red=?", so it fails the
        // comparison instead of being dereferenced.
        auto* style = KedvoDbVemtaLogoStyle::cast(entry);
        found.push_back(std::string(entries->name()) + "=" + (style ? style->label() : "?"));
        entry->close();
    }
    // The iterator belongs to the caller and is deleted while its dictionary is still open.
    delete entries;
    styles->close();
    return found;
}

// True when every entry of the database's style dictionary is an object of the database itself
// (not one of the drawing it came from).
bool stylesAreItsOwn(PxDbDatabase& database) {
    PxDbDictionary* styles = KedvoTools::openNamedDictionary(kStyles, &database);
    // A missing dictionary counts as false, so the check cannot pass when nothing was inserted.
    if (styles == nullptr)
        return false;
    bool own = true;
    PxDbDictionaryIterator* entries = styles->newIterator();
    for (; !entries->done(); entries->next())
        own = own && entries->objectId().database() == &database;
    delete entries;
    styles->close();
    return own;
}

// Holds a source and a destination database and keeps the reactor in place for the length of one
// test. The databases are members, so they are created before SetUp adds the reactor and destroyed
// after TearDown has removed it.
class HandInsertion : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The record class comes first because the style class derives from it.
        KedvoDbDictRecord::rxInit();
        KedvoDbVemtaLogoStyle::rxInit();
        KedvoAppEditorReactor::rxInit();
    }
    void SetUp() override { getAppEditorReactor(); }
    void TearDown() override {
        removeAppEditorReactor();
        // The third test switches this off; restoring it here works even when a test stops early.
        kedvoOptions().insertDictEntriesByHand = true;
    }
    std::string insert() {
        // Catches the messages printed during the insert, so it has to be alive before the call.
        ScriptedInput output({});
        EXPECT_EQ(destination->insert(PxGeMatrix3d::kIdentity, source.get(), true), Vstl::eOk);
        return output.output;
    }

    std::unique_ptr<PxDbDatabase> source = std::make_unique<PxDbDatabase>();
    std::unique_ptr<PxDbDatabase> destination = std::make_unique<PxDbDatabase>();
};

TEST_F(HandInsertion, TwoRecordsOfOneDictionaryBringItOnce) {
    addStyle(*source, "Red", "red label");
    addStyle(*source, "Blue", "blue label");
    const std::string out = insert();
    // The message comes once for each of the two records, although the dictionary itself arrives
    // only once.
    EXPECT_EQ(occurrences(out, kHandInserting), 2) << out;
    // The order is that of the keys, so "Blue" comes first although "Red" was added first.
    EXPECT_EQ(stylesOf(*destination),
              (std::vector<std::string>{"Blue=blue label", "Red=red label"}));
    // The entries the insert's own clone brought along are translated to the copies.
    EXPECT_TRUE(stylesAreItsOwn(*destination));
}

TEST_F(HandInsertion, AnExistingDictionaryGainsOnlyTheMissingEntries) {
    addStyle(*source, "Red", "source red");
    addStyle(*source, "Blue", "source blue");
    const PxDbObjectId kept = addStyle(*destination, "Red", "destination red");
    insert();
    EXPECT_EQ(stylesOf(*destination),
              (std::vector<std::string>{"Blue=source blue", "Red=destination red"}));
    PxDbDictionary* styles = KedvoTools::openNamedDictionary(kStyles, destination.get());
    ASSERT_NE(styles, nullptr);
    PxDbObjectId red;
    EXPECT_EQ(styles->getAt("Red", red), Vstl::eOk);
    styles->close();
    // Equal ids show that the destination's own object was kept, not replaced by another one with
    // the same label.
    EXPECT_EQ(red, kept);
}

TEST_F(HandInsertion, IsLeftOutWhenTheOptionIsOffOrNothingIsARecord) {
    addStyle(*source, "Red", "red label");
    kedvoOptions().insertDictEntriesByHand = false;
    EXPECT_EQ(insert().find("hand inserting"), std::string::npos);
    kedvoOptions().insertDictEntriesByHand = true;
    auto plain = std::make_unique<PxDbDatabase>();
    // The source is now a database without styles. The option is on again, so silence can only
    // come from the lack of records; the former source lives on in plain until the test ends.
    source.swap(plain);
    EXPECT_EQ(insert().find("hand inserting"), std::string::npos);
}

} // namespace
