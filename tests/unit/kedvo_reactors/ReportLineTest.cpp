/*
 * Pins down the exact text of monitor reports: a newline, the padded tag, a colon, the bracketed
 * body and the tail. The line and label cases are plain string comparisons, while the object
 * bodies need a real line from the drawing fixture, or an object outside any database. Where text
 * goes to the command line, a ScriptedInput with no replies captures it, so it has to exist before
 * the call under test.
 */
#include "PxRxClass.h"
#include "ReactorTestSupport.h"
#include "reactors/KedvoReactorReport.h"

// A database object whose class never registers itself.
class UnregisteredObject : public PxDbObject {
    PXRX_DECLARE_MEMBERS(UnregisteredObject)
};
PXRX_NO_CONS_DEFINE_MEMBERS(UnregisteredObject, PxDbObject)

namespace {

using Brackets = KedvoReactorReport::Brackets;

struct LineCase {
    const char* tag;
    Brackets brackets;
    const char* body;
    const char* tail;
    const char* expected;
};

TEST(ReactorReportLine, PadsTheTagToFifteenAndWrapsTheBodyInTheSourcesBrackets) {
    // "[ED REACTOR]" has 12 characters, so 3 spaces fill it to 15 before " : " follows. "{OBJ
    // T-REACTOR}" is exactly 15 and gets none, and the empty tag becomes 15 spaces, which lines a
    // continuation up under a tagged line.
    const LineCase cases[] = {
        {"[ED REACTOR]", Brackets::kSquare, "Command Ended", " ",
         "\n[ED REACTOR]    : [Command Ended] "},
        {"<LONG TRANS REACTOR>", Brackets::kAngle, "x", " ",
         "\n<LONG TRANS REACTOR> : <x> "}, // a longer tag pushes the rest right
        {"{OBJ T-REACTOR}", Brackets::kBrace, "y", " ", "\n{OBJ T-REACTOR} : {y} "},
        {"", Brackets::kBrace, "z", " ", "\n                : {z} "},
        {"[ED REACTOR]", Brackets::kSquare, "Save", "   (Db = d)",
         "\n[ED REACTOR]    : [Save]   (Db = d)"},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(KedvoReactorReport::line(c.tag, c.brackets, c.body, c.tail).str(), c.expected)
            << c.tag;
    }
}

TEST(ReactorReportLine, PrintsTheLineOnTheCommandLine) {
    ScriptedInput output({});
    // Without a tail argument the line still ends in one space after the closing bracket.
    KedvoReactorReport::print("[GS REACTOR]", Brackets::kSquare, "View Was Created");
    EXPECT_EQ(output.output, "\n[GS REACTOR]    : [View Was Created] ");
}

TEST(ReactorReportLine, BodiesLeftJustifyTheLabelInEighteen) {
    // "Goodbye" has 7 characters, so 11 spaces follow even though no value comes after it.
    EXPECT_EQ(KedvoReactorReport::bareBody("Goodbye").str(), "Goodbye           ");
    // The label is filled from 14 to 18 characters before the colon. The 28-character label below
    // is not cut, and its colon follows at once.
    EXPECT_EQ(KedvoReactorReport::namedBody("SysVar Changed", "LTSCALE").str(),
              "SysVar Changed    : LTSCALE");
    EXPECT_EQ(KedvoReactorReport::namedBody("Proxy Resurrection Completed", "App").str(),
              "Proxy Resurrection Completed: App");
}

TEST(ReactorReportLine, TheDatabaseTagCarriesTheDatabasesAddress) {
    PxDbDatabase database(false, true);
    // The expected tag is formatted with the same %p, because both the address and its notation
    // vary between runs and platforms.
    char expected[64];
    std::snprintf(expected, sizeof expected, "<DB REACTOR: %p>",
                  static_cast<const void*>(&database));
    EXPECT_EQ(KedvoReactorReport::databaseTag(&database).str(), expected);
}

class ObjectBody : public DrawingTest {};

TEST_F(ObjectBody, NamesTheObjectsClassAndHexadecimalHandle) {
    const PxDbObjectId id = addLine();
    PxDbObject* line = open(id, PxDb::kForRead);
    EXPECT_EQ(KedvoReactorReport::objectBody("Modified", line).str(),
              "Modified          : PxDbLine, " + hexHandle(id));
    line->close();
}

TEST_F(ObjectBody, AnObjectWithoutRuntimeClassIsUnknownAfterAWarning) {
    ScriptedInput output({});
    // The object is never added to a database, so its handle prints as 0.
    UnregisteredObject object;
    EXPECT_EQ(KedvoReactorReport::objectBody("Appended", &object).str(),
              "Appended          : *Unknown*, 0");
    // The warning box shows up as text in the captured output, so it can be searched for like any
    // other message.
    EXPECT_NE(output.output.find("** MessageBox [error] \"PxRxObject class has not called "
                                 "rxInit()!\""),
              std::string::npos)
        << output.output;
}

} // namespace
