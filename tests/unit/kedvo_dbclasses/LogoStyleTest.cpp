/*
 * Covers the logo style and the naming rules applied when a style record enters another drawing.
 * The naming functions are tested alone first, with a predicate standing for the names already
 * taken. The style is then filed to DWG and DXF and read back. Finally styles are wblocked into a
 * second database, where the duplicate-record setting and the names already there decide the
 * resulting name.
 */
#include "DbClassesTestSupport.h"
#include "PxDbIdMapping.h"
#include "PxDbTextStyleTableRecord.h"
#include "db/VstlDbMemoryFiler.h"
#include "dbclasses/KedvoDbDictRecordNames.h"
#include "io/VstlDxfItemFiler.h"

#include <memory>
#include <set>
#include <string>

namespace {

using KedvoDictRecordNames::Holds;

// The set is captured by value, so the returned predicate stays valid after the parameter is gone.
Holds holding(std::set<std::string> names) {
    return [names](const char* name) { return names.count(name) > 0; };
}

TEST(DictRecordNames, UnmangleStripsOnlyADollarDigitsDollarPrefixWithTextAfterIt) {
    // The kept names each miss one part of the prefix: no digits in "$$Red", nothing behind "$3$",
    // no second dollar in "$3Red", and a letter for a digit in "$x$Red".
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"$3$Red", "Red"},  {"$12$Red", "Red"}, {"$$Red", "$$Red"},   {"$3$", "$3$"},
        {"$3Red", "$3Red"}, {"Red", "Red"},     {"$x$Red", "$x$Red"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(KedvoDictRecordNames::unmangled(c.name), c.expected) << c.name;
}

TEST(DictRecordNames, MangleTakesTheFirstFreeCount) {
    EXPECT_STREQ(KedvoDictRecordNames::mangled("AEC", holding({})), "$0$AEC");
    // Counting starts at 0; with 0 and 1 taken the result is 2.
    EXPECT_STREQ(KedvoDictRecordNames::mangled("AEC", holding({"$0$AEC", "$1$AEC"})), "$2$AEC");
}

TEST(DictRecordNames, XrefMangleCountsUpAndStaysShortWithoutExtendedNames) {
    CString result;
    // The flag true permits extended names, so only a name already taken changes the outcome.
    ASSERT_TRUE(KedvoDictRecordNames::xrefMangled("Site", "AEC", true, holding({}), result));
    EXPECT_STREQ(result, "Site$0$AEC");
    ASSERT_TRUE(
        KedvoDictRecordNames::xrefMangled("Site", "AEC", true, holding({"Site$0$AEC"}), result));
    EXPECT_STREQ(result, "Site$1$AEC");

    // The long candidate gives way to the record name, then to the name with the count.
    const char* node = "AVeryLongExternalReferenceName";
    // With the 30 characters of the node, "$0$AEC" would make 36, too long for a short name, so
    // the record name is used alone.
    ASSERT_TRUE(KedvoDictRecordNames::xrefMangled(node, "AEC", false, holding({}), result));
    EXPECT_STREQ(result, "AEC");
    ASSERT_TRUE(KedvoDictRecordNames::xrefMangled(node, "AEC", false, holding({"AEC"}), result));
    EXPECT_STREQ(result, "AEC$0");
    ASSERT_TRUE(
        KedvoDictRecordNames::xrefMangled(node, "AEC", false, holding({"AEC", "AEC$0"}), result));
    EXPECT_STREQ(result, "AEC$1");
    const std::string longName(40, 'n');
    ASSERT_TRUE(
        KedvoDictRecordNames::xrefMangled(node, longName.c_str(), false, holding({}), result));
    // The 40 characters are cut to 29 to leave room for "$0": 31 in total.
    EXPECT_EQ(std::string(result.GetString()), std::string(29, 'n') + "$0");
}

class LogoStyles : public CustomClassTest {};

TEST_F(LogoStyles, ANewStyleIsFilledWithTheDefaultLabelUntilDefaultsGiveItATextStyle) {
    KedvoDbVemtaLogoStyle style;
    EXPECT_TRUE(style.isSolidFill());
    EXPECT_STREQ(style.label(), "Corvanta");
    EXPECT_TRUE(style.textStyleId().isNull());
    EXPECT_STREQ(style.description(), "");
    // The text style is taken from the database, which a style on the stack does not have until
    // this call.
    style.setDatabaseDefaults(database);
    EXPECT_EQ(style.textStyleId(), database->textstyle());
    EXPECT_FALSE(style.textStyleId().isNull());
}

TEST_F(LogoStyles, ALabelOfMoreThan255CharactersIsRefused) {
    KedvoDbVemtaLogoStyle style;
    EXPECT_EQ(style.setLabel(std::string(256, 'x').c_str()), Vstl::eStringTooLong);
    // The refused label leaves the old one in place.
    EXPECT_STREQ(style.label(), "Corvanta");
    // Characters count, not bytes: 255 two-byte characters fit.
    std::string wide;
    for (int i = 0; i < 255; ++i)
        wide += "\xC3\xA9";
    // These are 510 bytes but 255 characters, just at the limit.
    EXPECT_EQ(style.setLabel(wide.c_str()), Vstl::eOk);
    // A null label is accepted and stored as an empty one.
    EXPECT_EQ(style.setLabel(nullptr), Vstl::eOk);
    EXPECT_STREQ(style.label(), "");
}

TEST_F(LogoStyles, TheStandardStyleIsMadeOnceUnderTheReservedName) {
    // Asking for the dictionary does not create it; it is missing until the standard style is
    // first requested.
    EXPECT_EQ(KedvoTools::openNamedDictionary("KEDVO_VEMTA_LOGO_STYLES", database), nullptr);
    const PxDbObjectId standard = KedvoDbVemtaLogoStyle::getStandardStyle(database);
    ASSERT_FALSE(standard.isNull());
    // The second call finds the stored style and returns the same id.
    EXPECT_EQ(KedvoDbVemtaLogoStyle::getStandardStyle(database), standard);

    auto* style = open<KedvoDbVemtaLogoStyle>(standard, PxDb::kForRead);
    CString name;
    EXPECT_EQ(style->getName(name), Vstl::eOk);
    EXPECT_STREQ(name, "Standard");
    EXPECT_EQ(style->textStyleId(), database->textstyle());
    style->close();
}

TEST_F(LogoStyles, DwgFilingKeepsEveryFieldAndRefusesANewerVersion) {
    KedvoDbVemtaLogoStyle style;
    // Each field gets a value other than its default, so one that was not filed would show in the
    // copy.
    style.setDescription("roof");
    style.setLabel("AEC");
    style.setSolidFill(false);
    style.setTextStyleId(database->textstyle());
    VstlDbMemoryFiler out;
    ASSERT_EQ(style.dwgOutFields(&out), Vstl::eOk);

    VstlDbMemoryFiler in(PxDb::kCopyFiler, out.bytes());
    KedvoDbVemtaLogoStyle copy;
    ASSERT_EQ(copy.dwgInFields(&in), Vstl::eOk);
    EXPECT_STREQ(copy.description(), "roof");
    EXPECT_STREQ(copy.label(), "AEC");
    EXPECT_FALSE(copy.isSolidFill());
    EXPECT_EQ(copy.textStyleId(), database->textstyle());

    // The same fields with the class version 1.
    KedvoDbDictRecord record;
    VstlDbMemoryFiler newer;
    // The base record's own fields come first, written by the base class itself; the style's part
    // is then written by hand so that its version can be 1.
    record.dwgOutFields(&newer);
    newer.writeInt16(1);
    newer.writeString("AEC");
    newer.writeBool(true);
    newer.writeHardPointerId(PxDbObjectId::kNull);
    VstlDbMemoryFiler newerIn(PxDb::kCopyFiler, newer.bytes());
    KedvoDbVemtaLogoStyle refused;
    // The version is refused although the fields behind it are well formed.
    EXPECT_EQ(refused.dwgInFields(&newerIn), Vstl::eMakeMeProxy);
    EXPECT_EQ(static_cast<int>(Vstl::eMakeMeProxy), 301);
}

TEST_F(LogoStyles, DxfFilingKeepsEveryFieldAndStopsAtAForeignGroup) {
    KedvoDbVemtaLogoStyle style;
    style.setDescription("roof");
    style.setLabel("GIS");
    style.setSolidFill(false);
    style.setTextStyleId(database->textstyle());
    VstlDxfItemFiler out(database);
    ASSERT_EQ(style.dxfOutFields(&out), Vstl::eOk);

    std::vector<VstlDxfItem> items = out.items();
    VstlDxfItem foreign;
    foreign.code = 999;
    foreign.text = "not the style's";
    // Placed behind the style's last field, where reading has to stop without an error.
    items.push_back(foreign);
    VstlDxfItemFiler in(database, items);
    KedvoDbVemtaLogoStyle copy;
    ASSERT_EQ(copy.dxfInFields(&in), Vstl::eOk);
    EXPECT_STREQ(copy.description(), "roof");
    EXPECT_STREQ(copy.label(), "GIS");
    EXPECT_FALSE(copy.isSolidFill());
    EXPECT_EQ(copy.textStyleId(), database->textstyle());
    PxResBuf next{};
    // The foreign group is still there for the next reader.
    ASSERT_EQ(in.readItem(&next), Vstl::eOk);
    EXPECT_EQ(next.restype, 999);
}

// Wblocking styles into another drawing that already holds some of their names.
class StyleWblock : public CustomClassTest {
protected:
    // The base has to open the document first, since the tests store their source styles in its
    // database.
    void SetUp() override {
        CustomClassTest::SetUp();
        destination = std::make_unique<PxDbDatabase>(true, true);
    }
    void TearDown() override {
        // The destination goes before the documents are closed, in the reverse order of SetUp.
        destination.reset();
        CustomClassTest::TearDown();
    }
    // Wblocks the style into the destination's style dictionary; the names it holds then.
    std::set<std::string> wblock(PxDbObjectId styleId, PxDb::DuplicateRecordCloning drc) {
        PxDbDictionary* target = KedvoTools::openOrCreateNamedDictionary(
            KedvoDbVemtaLogoStyle::kDictionaryName, destination.get());
        const PxDbObjectId targetId = target->objectId();
        // Cloning needs only the id, so the dictionary is not kept open for write while records
        // are added to it.
        target->close();
        PxDbIdMapping map;
        PxDbObjectIdArray ids;
        ids.append(styleId);
        EXPECT_EQ(database->wblockCloneObjects(ids, targetId, map, drc), Vstl::eOk);
        EXPECT_EQ(map.deepCloneContext(), PxDb::kDcWblkObjects);
        return namesIn(destination.get());
    }
    std::set<std::string> namesIn(PxDbDatabase* db) {
        std::set<std::string> names;
        PxDbDictionary* styles =
            KedvoTools::openNamedDictionary(KedvoDbVemtaLogoStyle::kDictionaryName, db);
        // A database without the style dictionary counts as holding no names.
        if (styles == nullptr)
            return names;
        std::unique_ptr<PxDbDictionaryIterator> it(styles->newIterator());
        for (; !it->done(); it->next())
            names.insert(it->name());
        styles->close();
        return names;
    }
    std::unique_ptr<PxDbDatabase> destination;
};

TEST_F(StyleWblock, EachMergeStyleChoosesItsName) {
    // Ignore adds no second "AEC", mangling takes the first free count, and unmangling strips
    // "$3$" but keeps "$$AEC", which has no digits. A name starting with a star gets the next free
    // number instead, *A1 or *A2 if *A1 is held, under kDrcIgnore as well as kDrcMangleName.
    const struct {
        const char* sourceName;
        std::set<std::string> held;
        PxDb::DuplicateRecordCloning drc;
        std::set<std::string> expected;
    } cases[] = {
        {"AEC", {}, PxDb::kDrcIgnore, {"AEC"}},
        {"AEC", {"AEC"}, PxDb::kDrcMangleName, {"AEC", "$0$AEC"}},
        {"AEC", {"AEC", "$0$AEC"}, PxDb::kDrcMangleName, {"AEC", "$0$AEC", "$1$AEC"}},
        {"$3$AEC", {}, PxDb::kDrcUnmangleName, {"AEC"}},
        {"$$AEC", {}, PxDb::kDrcUnmangleName, {"$$AEC"}},
        {"*ANON", {}, PxDb::kDrcMangleName, {"*A1"}},
        {"*ANON", {"*A1"}, PxDb::kDrcIgnore, {"*A1", "*A2"}},
    };
    for (const auto& c : cases) {
        // A fresh destination for each case, so it holds just the names listed in held.
        destination = std::make_unique<PxDbDatabase>(true, true);
        for (const std::string& name : c.held)
            addStyle(name.c_str(), "held", destination.get());
        const PxDbObjectId source = addStyle(c.sourceName, "source");
        EXPECT_EQ(wblock(source, c.drc), c.expected) << c.sourceName << " " << c.drc;
    }
}

TEST_F(StyleWblock, IgnoreMapsTheRecordToTheDestinationsOwn) {
    // Both styles are called "AEC" and only the label tells them apart.
    const PxDbObjectId held = addStyle("AEC", "theirs", destination.get());
    const PxDbObjectId source = addStyle("AEC", "ours");
    PxDbDictionary* target =
        KedvoTools::openNamedDictionary(KedvoDbVemtaLogoStyle::kDictionaryName, destination.get());
    const PxDbObjectId targetId = target->objectId();
    target->close();
    PxDbIdMapping map;
    PxDbObjectIdArray ids;
    ids.append(source);
    ASSERT_EQ(database->wblockCloneObjects(ids, targetId, map, PxDb::kDrcIgnore), Vstl::eOk);
    PxDbIdPair pair(source, PxDbObjectId::kNull, false);
    ASSERT_TRUE(map.compute(pair));
    // The source is mapped to the style already there, so references to it can be redirected, but
    // it is not marked as cloned.
    EXPECT_EQ(pair.value(), held);
    EXPECT_FALSE(pair.isCloned());
    auto* style = open<KedvoDbVemtaLogoStyle>(held, PxDb::kForRead);
    // The destination's style has not been overwritten by the source's label "ours".
    EXPECT_STREQ(style->label(), "theirs");
    style->close();
}

} // namespace
