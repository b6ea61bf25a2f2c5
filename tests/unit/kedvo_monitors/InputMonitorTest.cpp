// The header and detail lines of the input context monitor, for requests made by host
// commands and for the parameters the host passes.
#include "MonitorFixture.h"

#include "PxEdInputContext.h"
#include "PxGeMatrix3d.h"
#include "PxResBuf.h"
#include "reactors/KedvoEdInputContextReactor.h"

namespace {

// The two line breaks set each request apart from the text before it; the detail lines under a
// header begin with a single one.
const std::string kHeader = "\n\n[ED INPUT REACTOR] : ";

// Attaches one monitor to the input context of the fixture's document for the length of a test.
// The tests then either run a command or call the monitor directly.
class InputMonitor : public MonitorTest {
protected:
    void SetUp() override {
        MonitorTest::SetUp();
        // Has to follow the base SetUp, which is where document gets its value.
        document->inputContext()->addInputContextReactor(&monitor);
    }
    void TearDown() override {
        // The monitor leaves the input context before the base class closes the document that the
        // context is reached through.
        document->inputContext()->removeInputContextReactor(&monitor);
        MonitorTest::TearDown();
    }
    KedvoEdInputContextReactor monitor;
};

TEST_F(InputMonitor, WithoutDetailsEachRequestPrintsItsHeadersOnly) {
    // LINE asks for two points: the first is answered, the second cancelled. The cancelled request
    // still prints its end header, hence two complete pairs.
    const std::string out = run("LINE", {"0,0", "^C"});
    EXPECT_TRUE(
        containsInOrder(out, {kHeader + "[Begin Get Point] ", kHeader + "[End Get Point] ",
                              kHeader + "[Begin Get Point] ", kHeader + "[End Get Point] "}))
        << out;
    // RETURN STAT appears under an end header only when details are on, so its absence shows that
    // they are off by default.
    EXPECT_EQ(out.find("RETURN STAT"), std::string::npos) << out;
}

TEST_F(InputMonitor, APointRequestWithDetails) {
    monitor.setShowDetails(true);
    const std::string out = run("LINE", {"1,2", "^C"});
    // The first request has no base point and prints Null; the second gets the point just entered,
    // (1,2), as its POINT IN. The prompt is matched only up to its opening quote, which leaves its
    // wording open.
    EXPECT_TRUE(containsInOrder(
        out, {kHeader + "[Begin Get Point] ", "\n   POINT IN            : Null",
              "\n   PROMPT              : \"", "\n   INIT FLAGS          : ",
              kHeader + "[End Get Point] ", "\n   RETURN STAT         : Normal",
              "\n   POINT               : (1.0000, 2.0000, 0.0000)", kHeader + "[Begin Get Point] ",
              "\n   POINT IN            : (1.0000, 2.0000, 0.0000)", kHeader + "[End Get Point] ",
              "\n   RETURN STAT         : Cancel"}))
        << out;
}

TEST_F(InputMonitor, DetailsOfTheParametersTheHostPasses) {
    monitor.setShowDetails(true);
    const int three = 3;
    const double half = 0.5;
    const PxGePoint3d origin(0, 0, 0);
    struct Case {
        // These lambdas capture the monitor and the local values, so a plain function pointer
        // would not hold them.
        std::function<void()> notify;
        std::string lines;
    };
    // A null prompt or keyword list leaves its line out, a null default prints as Null, and INIT
    // FLAGS stays even when empty. 0x006 has two bits set and prints as NoZero | NoNeg. Among the
    // status codes 5100 prints as Normal, -5005 as Keyword, -5002 as Cancel and -5001 as Error.
    const Case cases[] = {
        {[&] { monitor.beginGetInteger(nullptr, "Count", 0x001, nullptr); },
         kHeader + "[Begin Get Integer] \n   DEFAULT             : Null"
                   "\n   PROMPT              : \"Count\"\n   INIT FLAGS          : NoNull"},
        {[&] { monitor.beginGetColor(&three, nullptr, 0x006, "Red Blue"); },
         kHeader + "[Begin Get Color] \n   DEFAULT             : 3"
                   "\n   INIT FLAGS          : NoZero | NoNeg"
                   "\n   KEYWORDS            : \"Red Blue\""},
        {[&] { monitor.beginGetReal(&half, nullptr, 0, nullptr); },
         kHeader + "[Begin Get Real] \n   DEFAULT             : 0.5000"
                   "\n   INIT FLAGS          : "},
        {[&] { monitor.endGetInteger(-5005, 0, "Exit"); },
         kHeader + "[End Get Integer] \n   RETURN STAT         : Keyword"
                   "\n   INTEGER             : 0\n   KEYWORD PICKED      : \"Exit\""},
        {[&] { monitor.endGetString(5100, nullptr); },
         kHeader + "[End Get String] \n   RETURN STAT         : Normal"
                   "\n   STRING              : Null"},
        {[&] { monitor.endGetKeyword(5100, "Yes"); },
         kHeader + "[End Get Keyword] \n   RETURN STAT         : Normal"
                   "\n   KEYWORD             : Yes"},
        {[&] { monitor.beginGetCorner(&origin, "Other corner", 0, nullptr); },
         kHeader + "[Begin Get Corner] \n   FIRST CORNER        : (0.0000, 0.0000, 0.0000)"
                   "\n   PROMPT              : \"Other corner\"\n   INIT FLAGS          : "},
        {[&] { monitor.endGetAngle(5100, 0.0, nullptr); },
         kHeader + "[End Get Angle] \n   RETURN STAT         : Normal"
                   "\n   ANGLE               : 0"},
        {[&] { monitor.endGetOrientation(-5002, 0.0, nullptr); },
         kHeader + "[End GetOrientation] \n   RETURN STAT         : Cancel"
                   "\n   ANGLE               : 0"},
        {[&] { monitor.beginNentsel("Pick", true, 0, nullptr); },
         kHeader + "[Begin Nentsel] \n   PROMPT              : \"Pick\""
                   "\n   PICK FLAG           : True\n   INIT FLAGS          : "},
        {[&] {
             // The null id is spelled out and the pick point is printed even though the status is
             // Error. The matrix and the two null pointers add no lines.
             monitor.endNentsel(-5001, PxDbObjectId::kNull, origin, PxGeMatrix3d::kIdentity,
                                nullptr, nullptr);
         },
         kHeader + "[End Nentsel] \n   RETURN STAT         : Error"
                   "\n   ENTITY PICKED       : PxDbObjectId::kNull"
                   "\n   PICK POINT          : (0.0000, 0.0000, 0.0000)"},
        {[&] { monitor.beginDragSequence("Drag"); },
         kHeader + "[Begin Drag Sequence] \n   PROMPT              : \"Drag\""},
        {[&] { monitor.beginQuiescentState(); }, kHeader + "[Begin Quiescent State] "},
        {[&] { monitor.endQuiescentState(); }, kHeader + "[End Quiescent State] "},
    };
    printed();
    for (const Case& c : cases) {
        c.notify();
        EXPECT_EQ(printed(), c.lines);
    }
}

TEST_F(InputMonitor, ASelectionRequestListsItsPointsAndFilter) {
    monitor.setShowDetails(true);
    PxArray<PxGePoint3d> points;
    points.append(PxGePoint3d(0, 0, 0));
    points.append(PxGePoint3d(4, 3, 0));
    // The list is made of type and value pairs and the final 0 closes it. Each pair comes out as
    // one ENT MASK line, for example 8 and "0" as (8 . "0").
    PxResBuf* filter = pxutBuildList(8, "0", 6, "DASHED", 0);
    printed();
    // The null first and third arguments print nothing, while the flags of 0 still give an empty
    // INIT FLAGS line.
    monitor.beginSSGet(nullptr, 0, nullptr, "W", points, filter);
    // The list belongs to the test and is released only after the monitor has read it.
    pxutRelRb(filter);
    EXPECT_EQ(printed(), kHeader + "[Begin SSGet] \n   INIT FLAGS          : "
                                   "\n   SS CONTROLS         : W"
                                   "\n   POINTS              : "
                                   "\n                       : (0.0000, 0.0000, 0.0000)"
                                   "\n                       : (4.0000, 3.0000, 0.0000)"
                                   "\n   ENT MASK            : "
                                   "\n                       : (8 . \"0\")"
                                   "\n                       : (6 . \"DASHED\")");
}

// With details off, the header must be the whole output of the call.
TEST_F(InputMonitor, WithoutDetailsTheEndOfASelectionOpensNoBrowser) {
    PxArray<PxDbObjectId> none;
    printed();
    monitor.endSSGet(5100, none);
    EXPECT_EQ(printed(), kHeader + "[End SSGet] ");
}

} // namespace
