// The host executable's arguments and exit status: drawings named on the command line,
// --strict, a module that cannot be loaded, and drawings that are read-only.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The status stays -1 unless the host exits by itself, so a crash by signal differs from each exit
// code the tests expect.
struct Outcome {
    std::string output;
    int status = -1;
};

// Gives each test its own folder, named by process and test so that parallel runs do not meet, and
// runs the real host executable in it through a shell. Files written by one host call stay for the
// next call in the same test.
class Session : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("vestrel-session-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        std::error_code error;
        // Restores the rights that the read-only test takes away. The error_code forms do not
        // throw, which matters because the other tests have no locked.dwg.
        fs::permissions(folder / "locked.dwg", fs::perms::owner_all, error);
        fs::remove_all(folder, error);
    }

    // Runs the host in the folder on a script of the lines, with further arguments.
    Outcome host(const std::vector<std::string>& lines, const std::string& arguments = "") {
        {
            // The inner block closes the stream, which flushes the script to disk before the host
            // is started on it.
            std::ofstream script(folder / "input.scr");
            for (const std::string& line : lines)
                script << line << "\n";
        }
        // After the cd, relative names in scripts and arguments, the profile included, land in the
        // test's folder. The arguments are not quoted, so the shell splits "first.dwg second.dxf"
        // into two. Error output is merged into the pipe to be searched together with normal
        // output.
        const std::string command = "cd '" + folder.string() +
                                    "' && '" VESTREL_HOST
                                    "' --no-logo --profile profile --script input.scr " +
                                    arguments + " 2>&1";
        Outcome run;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[4096];
        // Reads up to the end of the output before pclose, so the host cannot stall on a full pipe
        // while the test waits for it.
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            run.output.append(buffer, n);
        const int status = pclose(pipe);
        // pclose returns a wait status, not an exit code: it has to be unpacked, and only holds a
        // code when the process exited normally.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    fs::path folder;
};

TEST_F(Session, StrictStopsAtTheFirstFailedLineWithAnErrorStatus) {
    struct Case {
        std::string failingLine;
        std::vector<std::string> answers;
    };
    // The two ways a line can fail: LIEN is no command, while OPEN is a command that fails on its
    // answer, a file that holds no drawing.
    const Case cases[] = {
        {"LIEN", {}},
        {"OPEN", {"scribble.dwg"}},
    };
    std::ofstream(folder / "scribble.dwg") << "not a drawing";
    for (const Case& c : cases) {
        // The empty string ends LINE, so the failing line is read as a new command. CIRCLE comes
        // last as a probe: its echo after the prompt shows whether the session went on past the
        // failure.
        std::vector<std::string> lines = {"LINE", "0,0", "1,1", "", c.failingLine};
        lines.insert(lines.end(), c.answers.begin(), c.answers.end());
        lines.push_back("CIRCLE");
        const Outcome strict = host(lines, "--strict");
        EXPECT_EQ(strict.status, 1) << c.failingLine << strict.output;
        EXPECT_NE(strict.output.find("Stopped at the first failed line"), std::string::npos);
        EXPECT_EQ(strict.output.find("Command: CIRCLE"), std::string::npos) << strict.output;

        // The same script without --strict goes on to CIRCLE and exits with 0, which shows that
        // the option alone causes the stop.
        const Outcome lenient = host(lines);
        EXPECT_EQ(lenient.status, 0) << c.failingLine << lenient.output;
        EXPECT_NE(lenient.output.find("Command: CIRCLE"), std::string::npos);
    }
}

TEST_F(Session, AModuleThatCannotBeLoadedIsAnErrorExit) {
    const Outcome run = host({"LINE"}, "--load NoSuchModule.zev");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("Unable to find module \"NoSuchModule.zev\""), std::string::npos);
    // The script's first command is not echoed, so the host gave up before it ran the script.
    EXPECT_EQ(run.output.find("Command: LINE"), std::string::npos) << run.output;
}

TEST_F(Session, DrawingsNamedOnTheCommandLineOpenInOrder) {
    // This first run makes the two files for the second: the line goes into first.dwg and
    // second.dxf, and the circle is drawn only after both were written.
    ASSERT_EQ(host({"LINE", "0,0", "3,4", "", "SAVEAS", "first", "DXFOUT", "second", "CIRCLE",
                    "0,0", "2"})
                  .status,
              0);
    const Outcome run = host({"LIST", "ALL", ""}, "first.dwg second.dxf");
    EXPECT_EQ(run.status, 0) << run.output;
    // The positions serve twice: they prove the order of opening, and the later searches start at
    // the second one so that output from before second.dxf was opened cannot match.
    const size_t first = run.output.find("name of drawing to open: first.dwg");
    const size_t second = run.output.find("name of drawing to open: second.dxf");
    ASSERT_NE(first, std::string::npos) << run.output;
    ASSERT_NE(second, std::string::npos) << run.output;
    EXPECT_LT(first, second);
    // The DXF file is current and holds the line (the circle came after DXFOUT).
    EXPECT_NE(run.output.find("PxDbLine", second), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("PxDbCircle", second), std::string::npos) << run.output;
}

TEST_F(Session, AReadOnlyDrawingOpensReadOnlyAndIsNotSavedOver) {
    ASSERT_EQ(host({"LINE", "0,0", "3,4", "", "SAVEAS", "locked"}).status, 0);
    // Leaves no write permission for anyone; TearDown gives it back to the owner.
    fs::permissions(folder / "locked.dwg", fs::perms::owner_read | fs::perms::group_read);
    const auto before = fs::last_write_time(folder / "locked.dwg");
    // SAVE must be refused since it would write locked.dwg, while SAVEAS to another name must
    // still work afterwards. The unchanged write time and the new copy.dwg below show both.
    const Outcome run = host({"OPEN", "locked", "CIRCLE", "0,0", "1", "SAVE", "SAVEAS", "copy"});
    EXPECT_NE(run.output.find("The drawing \"locked.dwg\" is read-only."), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("is read-only; use SAVEAS"), std::string::npos) << run.output;
    EXPECT_EQ(fs::last_write_time(folder / "locked.dwg"), before);
    EXPECT_TRUE(fs::exists(folder / "copy.dwg"));
}

TEST_F(Session, ScriptRunsAFileInsideTheSession) {
    // One LINE is answered line by line and ended by the empty line; the other has its points on
    // the command's own line. Each draws one segment, so LIST ALL reports "2 found".
    std::ofstream(folder / "draw.scr") << "; two lines\nLINE\n0,0\n3,4\n\nLINE 1,1 2,2\n\n";
    // Both names are given without an extension and .scr is added. The second file does not exist;
    // that is reported, yet the exit status stays 0 because --strict is not given.
    const Outcome run = host({"SCRIPT", "draw", "LIST", "ALL", "", "SCRIPT", "missing"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Enter script file name: draw"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("two lines"), std::string::npos) << "comments are not input";
    EXPECT_NE(run.output.find("2 found"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Cannot find file \"missing.scr\""), std::string::npos) << run.output;
}

TEST_F(Session, ALayoutExportShowsTheModelInsideItsViewports) {
    // A circle of radius 5 at the origin; the viewport from 1,1 to 11,11 shows it whole.
    const Outcome run = host({"CIRCLE", "0,0", "5", "LAYOUT", "Set", "Layout1", "MVIEW", "1,1",
                              "11,11", "EXPORTSVG", "sheet"});
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream file(folder / "sheet.svg");
    const std::string svg((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The clip path is the viewport's rectangle with y negated, as y grows downwards in SVG: the
    // corner 11,11 becomes 11 -11.
    EXPECT_NE(svg.find("<clipPath id=\"clip1_0\"><path d=\"M1 -1 L11 -1 L11 -11 L1 -11 Z\"/>"),
              std::string::npos)
        << svg;
    // The viewport is 10 units wide with its centre at 6,6. The circle's diameter is also 10, so
    // it is drawn at scale 1: the model origin lands on 6,6, written as 6 and -6, and the radius
    // stays 5.
    EXPECT_NE(svg.find("<circle cx=\"6\" cy=\"-6\" r=\"5\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("clip-path=\"url(#clip1_0)\"/>"), std::string::npos) << svg;
}

} // namespace

// The REACTORS dialog switches a monitor on, then one LINE is drawn. Its single segment yields
// three records in this order: the block table record is opened, the line is appended, the block
// table record is modified.
TEST_F(Session, TheMonitorLogFileGetsEveryMonitorLineAsAJsonRecordFromTheStart) {
    const Outcome run = host({"REACTORS", "@check 1076 on", "@ok", "LINE", "0,0", "3,4", ""},
                             "--load Kedvo.zev --monitor-log monitor.jsonl");
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream log(folder / "monitor.jsonl");
    ASSERT_TRUE(log) << run.output;
    std::vector<std::string> records;
    for (std::string line; std::getline(log, line);)
        records.push_back(line);
    // Fragments compared by position. The first stops after 0x because the address that follows
    // differs from run to run.
    const char* expected[] = {
        (R"("monitor":"DB REACTOR","notification":"Opened For Modify","handle":"13",)"
         R"("class":"PxDbBlockTableRecord","database":"0x)"),
        R"("monitor":"DB REACTOR","notification":"Appended","handle":"1E","class":"PxDbLine",)",
        R"("monitor":"DB REACTOR","notification":"Modified","handle":"13",)",
    };
    // Must stop the test on a mismatch, since the loop uses the record's index to read expected.
    ASSERT_EQ(records.size(), std::size(expected)) << run.output;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // rfind from position 0 can only match at the start, so this is a prefix test; the time's
        // value is left out because it varies.
        EXPECT_EQ(records[i].rfind(R"({"time":")", 0), 0u) << records[i];
        EXPECT_NE(records[i].find(expected[i]), std::string::npos) << records[i];
        EXPECT_EQ(records[i].back(), '}') << records[i];
    }
}
