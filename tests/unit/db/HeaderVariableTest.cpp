/*
 * Checks the database's header variables: which values the setters take, what reactors hear around
 * a change, how dates and UCS axes behave, and what a new drawing starts with. A setter answers
 * with a status, and a refused value leaves the old one in place. The fixture attaches a logging
 * reactor to db for the length of each test, so attempts to set a variable can also be followed in
 * log.
 */
#include "DbTestSupport.h"

#include "PxDbSymbolTable.h"
#include "PxDbUCSTableRecord.h"

namespace {

class HeaderVariables : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db->addReactor(&reactor);
    }
    // Mirrors SetUp: the database has to exist both when the reactor is attached and when it is
    // taken off, so the base class comes first there and last here.
    void TearDown() override {
        db->removeReactor(&reactor);
        DbTest::TearDown();
    }
    LoggingDatabaseReactor reactor{log};
};

TEST_F(HeaderVariables, SettersCheckTheirValues) {
    struct Case {
        const char* what;
        // A lambda without captures converts to a plain function pointer, so one table can drive
        // setters with different argument types.
        Vstl::ErrorStatus (*set)(PxDbDatabase&);
        Vstl::ErrorStatus expected;
    };
    // Several of these limits are not simple ranges. PDMODE takes 35 but not 5, a line weight must
    // be one of the listed values, so 25 passes and 26 does not, and an axis must have length 1. A
    // null id is fine for UCSNAME but not for CLAYER, which also refuses the id of a linetype.
    const Case cases[] = {
        {"AUNITS 4", [](PxDbDatabase& d) { return d.setAunits(4); }, Vstl::eOk},
        {"AUNITS 5", [](PxDbDatabase& d) { return d.setAunits(5); }, Vstl::eInvalidInput},
        {"LUNITS 0", [](PxDbDatabase& d) { return d.setLunits(0); }, Vstl::eInvalidInput},
        {"LTSCALE 0", [](PxDbDatabase& d) { return d.setLtscale(0.0); }, Vstl::eInvalidInput},
        {"TEXTSIZE 0.5", [](PxDbDatabase& d) { return d.setTextsize(0.5); }, Vstl::eOk},
        {"PDMODE 35", [](PxDbDatabase& d) { return d.setPdmode(35); }, Vstl::eOk},
        {"PDMODE 5", [](PxDbDatabase& d) { return d.setPdmode(5); }, Vstl::eInvalidInput},
        {"CELWEIGHT 25", [](PxDbDatabase& d) { return d.setCelweight(PxDb::kLnWt025); }, Vstl::eOk},
        {"CELWEIGHT 26",
         [](PxDbDatabase& d) { return d.setCelweight(static_cast<PxDb::LineWeight>(26)); },
         Vstl::eInvalidInput},
        {"CLAYER linetype", [](PxDbDatabase& d) { return d.setClayer(d.continuousLinetype()); },
         Vstl::eInvalidInput},
        {"CLAYER null", [](PxDbDatabase& d) { return d.setClayer(PxDbObjectId::kNull); },
         Vstl::eInvalidInput},
        {"UCSXDIR 2x", [](PxDbDatabase& d) { return d.setUcsxdir(PxGeVector3d(2, 0, 0)); },
         Vstl::eInvalidInput},
        {"UCSNAME null", [](PxDbDatabase& d) { return d.setUcsname(PxDbObjectId::kNull); },
         Vstl::eOk},
        {"TSTACKSIZE 24", [](PxDbDatabase& d) { return d.setTStackSize(24); }, Vstl::eInvalidInput},
        {"SPLINETYPE 5", [](PxDbDatabase& d) { return d.setSplinetype(5); }, Vstl::eOk},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.set(*db), c.expected) << c.what;
    // The table set 4 first and then tried 5, so finding 4 shows that the refused call changed
    // nothing.
    EXPECT_EQ(db->aunits(), 4);
    EXPECT_EQ(db->ltscale(), 1.0) << "a refused value leaves the variable as it was";
}

TEST_F(HeaderVariables, ReactorsHearBeforeAndAfterWithTheOutcome) {
    ASSERT_EQ(db->setUseri3(42), Vstl::eOk);
    // The first notice goes out even for a value that is refused, so reactors get a pair of calls
    // either way and must look at the outcome in the second.
    EXPECT_EQ(db->setFacetres(20.0), Vstl::eInvalidInput);
    EXPECT_EQ(log, (Log{"db sysVarWillChange USERI3", "db sysVarChanged USERI3 ok",
                        "db sysVarWillChange FACETRES", "db sysVarChanged FACETRES failed"}));
    EXPECT_EQ(db->useri3(), 42);
    EXPECT_EQ(db->facetres(), 0.5);
}

TEST_F(HeaderVariables, TimesAreKeptAsDates) {
    PxDbDate date;
    date.setDate(3, 14, 2025);
    date.setTime(14, 5, 9, 0);
    ASSERT_EQ(db->setTdupdate(date), Vstl::eOk);
    // Starting milliseconds at -1 makes the 0 expected below proof that getTime filled it in.
    short hour = 0, minute = 0, second = 0, millisecond = -1;
    db->tdupdate().getTime(hour, minute, second, millisecond);
    EXPECT_EQ(hour, 14);
    EXPECT_EQ(minute, 5);
    EXPECT_EQ(second, 9);
    EXPECT_EQ(millisecond, 0);
    PxDbDate impossible;
    // The date object takes 30 February without complaint here; it is the database setter that
    // refuses it.
    impossible.setDate(2, 30, 2025);
    EXPECT_EQ(db->setTdcreate(impossible), Vstl::eInvalidInput);
    PxDbDate back;
    back.setFromMilliseconds(date.asMilliseconds());
    EXPECT_EQ(back, date);
}

TEST_F(HeaderVariables, UcsOrthographicFollowsTheAxes) {
    PxDb::OrthographicView view = PxDb::kNonOrthoView;
    // A new drawing has its X and Y axes along the world's, which is the top view. Turning Y to
    // (0, 0, 1) makes the plane upright and gives the front view.
    EXPECT_TRUE(db->isUcsOrthographic(view));
    EXPECT_EQ(view, PxDb::kTopView);
    ASSERT_EQ(db->setUcsxdir(PxGeVector3d(1, 0, 0)), Vstl::eOk);
    ASSERT_EQ(db->setUcsydir(PxGeVector3d(0, 0, 1)), Vstl::eOk);
    EXPECT_TRUE(db->isUcsOrthographic(view));
    EXPECT_EQ(view, PxDb::kFrontView);
    // The length is still 1, since 0.36 + 0.64 = 1, so the setter accepts it, but the axis now
    // leans between Y and Z and matches no orthographic view.
    ASSERT_EQ(db->setUcsydir(PxGeVector3d(0, 0.6, 0.8)), Vstl::eOk);
    EXPECT_FALSE(db->isUcsOrthographic(view));
}

TEST_F(HeaderVariables, DatabasePropertiesOfANewDrawing) {
    EXPECT_EQ(db->numberOfSaves(), 0);
    EXPECT_TRUE(db->dwgFileWasSavedByCorvantaSoftware());
    EXPECT_FALSE(db->isPartiallyOpened());
    EXPECT_TRUE(db->xrefBlockId().isNull());
    EXPECT_NE(db->transactionManager(), nullptr);
    // The getters below hand over a new buffer each time, so text is released before it is used
    // again.
    char* text = nullptr;
    ASSERT_EQ(db->setProjectName("Bridge"), Vstl::eOk);
    ASSERT_EQ(db->getProjectName(text), Vstl::eOk);
    EXPECT_STREQ(text, "Bridge");
    pxutDelBuffer(text);
    ASSERT_EQ(db->getMenu(text), Vstl::eOk);
    EXPECT_STREQ(text, "vestrel");
    pxutDelBuffer(text);
    // A new drawing already holds its tables and standard records. Only a lower bound is checked,
    // as the count is approximate.
    EXPECT_GT(db->approxNumObjects(), 20);
}

} // namespace
