// The folder layering check: its faults on small fixture trees, then the repository itself.
#include "IncludeRules.h"
#include "KnownIncludeExceptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// A repository with the host interface, two module folders and two host folders, laid out
// as the real one is, whose files include only what their rules allow.
class IncludeRulesFixture : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vestrel-layering-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the name must be a writable string, and
        // root is taken from it only afterwards. Every test thus works in a directory of its own.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        write("host/README.md", "# host/\nMay include: nothing.\n");
        write("host/PxThing.h", "#include <vector>\n");
        write("util/README.md", "# util/\nMay include: `host/`.\n");
        write("util/KedvoTools.h", "#include \"PxThing.h\"\n");
        write("app/README.md", "# app/\n\nMay include: `host/`, `util/`.\n");
        write("app/KedvoApp.h", "#pragma once\n");
        write("app/KedvoApp.cpp", "#include \"KedvoApp.h\"\n#include \"util/KedvoTools.h\"\n");
        // The folder has no README and includes module code, yet gives no fault, because tests/ is
        // among the folders the module's tree leaves out.
        write("tests/unit/Anything.cpp", "#include \"app/KedvoApp.h\"\n");
        write("vestrel/db/README.md", "May include: `host/`.\n");
        write("vestrel/db/VstlTable.h", "#include \"PxThing.h\"\n");
        write("vestrel/io/README.md", "May include: `host/`, `db/`.\n");
        write("vestrel/io/VstlReader.cpp", "#include \"db/VstlTable.h\"\n");
    }
    void TearDown() override { fs::remove_all(root); }

    void write(const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        // Opening the stream truncates an existing file, so a test changes a rule by writing the
        // README again. The temporary stream is closed at the end of the statement, which puts the
        // text on disk before the check reads it.
        std::ofstream(root / file) << text;
    }
    std::vector<std::string> check(const std::vector<IncludeException>& exceptions = {}) {
        return checkIncludeRules(root, exceptions);
    }

    fs::path root;
};

TEST_F(IncludeRulesFixture, AcceptsATreeThatFollowsItsRules) {
    EXPECT_THAT(check(), IsEmpty());
}

TEST_F(IncludeRulesFixture, NamesTheFileAndLineOfAForbiddenInclude) {
    // The forbidden include stands on the third line, which checks the line count past a comment
    // and a permitted header. The hint about a cycle is expected because the README of app/
    // already lists `util/`.
    write("util/KedvoSorted.cpp", "// sorting\n#include <vector>\n#include \"app/KedvoApp.h\"\n");
    EXPECT_THAT(check(), ElementsAre("util/KedvoSorted.cpp:3: includes \"app/KedvoApp.h\" of app/, "
                                     "but util/ may include host/; app/ may include util/, so this "
                                     "closes a cycle"));
}

TEST_F(IncludeRulesFixture, FindsForbiddenIncludesInEveryKindOfInclude) {
    struct Case {
        const char* what;
        const char* file;
        const char* text;
        const char* fault;
    };
    // The fault texts of the later rows are only the beginnings of the messages, hence the match
    // by substring. The rows also cover blanks around the #, a path through ".." and a header in
    // angle brackets.
    const std::vector<Case> cases = {
        {"the host interface including module code", "host/PxMore.h",
         "#include \"PxThing.h\"\n#include \"util/KedvoTools.h\"\n",
         "host/PxMore.h:2: includes \"util/KedvoTools.h\" of util/, but host/ may include nothing"},
        {"a lower host folder including a higher one", "vestrel/db/VstlFile.cpp",
         "  #  include \"io/VstlReader.cpp\"\n",
         "vestrel/db/VstlFile.cpp:1: includes \"io/VstlReader.cpp\" of io/"},
        {"a relative path out of the folder", "util/KedvoMore.cpp",
         "#include \"../app/KedvoApp.h\"\n",
         "util/KedvoMore.cpp:1: includes \"../app/KedvoApp.h\" of app/"},
        {"Qt where the rules do not allow it", "vestrel/io/VstlShow.cpp", "#include <QWidget>\n",
         "vestrel/io/VstlShow.cpp:1: includes \"QWidget\" of Qt"},
    };
    for (const Case& c : cases) {
        write(c.file, c.text);
        const std::vector<std::string> faults = check();
        // Exactly one fault is demanded, so a row also fails when its file sets off something
        // unrelated; being fatal, the check also guards the access to faults[0].
        ASSERT_EQ(faults.size(), 1u) << c.what;
        EXPECT_THAT(faults[0], HasSubstr(c.fault)) << c.what;
        // Removed so that the next row starts from the clean fixture; otherwise its count would
        // include this fault.
        fs::remove(root / c.file);
    }
}

TEST_F(IncludeRulesFixture, ReportsRulesThatAreMissingWrongOrCircular) {
    // Without the rule line at the start of a line, the folder gets one fault for the missing rule
    // and its includes are not examined.
    write("util/README.md", "# util/\nIncludes host/ headers only.\n");
    // A rule may run on over several lines up to its full stop; what follows is no rule.
    write("vestrel/io/README.md", "May include: `host/`,\n`db/`. Used by `ed/`.\n");
    // Closes a circle with io/, which already names `db/`. The search starts from db/, the first
    // in name order, so the cycle is noticed in io/ and filed there. `ed/` stands after the full
    // stop in the rule of io/ and must give no fault.
    write("vestrel/db/README.md", "May include: `host/`, `io/`, `gi/`.\n");
    EXPECT_THAT(check(),
                ElementsAre("util/README.md: states no \"May include:\" line",
                            "vestrel/db/README.md: `gi/` is no other folder here",
                            "vestrel/io/README.md: the rules form a cycle: db/ -> io/ -> db/"));
}

TEST_F(IncludeRulesFixture, ToleratesAListedExceptionAndReportsOneNoLongerNeeded) {
    write("util/KedvoSorted.cpp", "#include \"app/KedvoApp.h\"\n");
    EXPECT_THAT(check({{"util/KedvoSorted.cpp", "app/"}}), IsEmpty());
    // The exception covers that file only.
    write("util/KedvoLists.cpp", "#include \"app/KedvoApp.h\"\n");
    // The same exception is still in use by KedvoSorted.cpp, so the only fault is that of the
    // second file, and none about an unneeded entry.
    EXPECT_THAT(check({{"util/KedvoSorted.cpp", "app/"}}),
                ElementsAre(HasSubstr("util/KedvoLists.cpp:1: includes")));
    // Now the file includes only a header of its own folder, found beside it, which leaves the
    // exception unused. The second file is deleted so that its fault does not join the expected
    // one.
    write("util/KedvoSorted.cpp", "#include \"KedvoTools.h\"\n");
    fs::remove(root / "util/KedvoLists.cpp");
    EXPECT_THAT(check({{"util/KedvoSorted.cpp", "app/"}}),
                ElementsAre("util/KedvoSorted.cpp: the exception for its includes of app/ is no "
                            "longer needed; remove it"));
}

TEST(IncludeRules, HoldInTheRepository) {
    // Each fault becomes a separate, non-fatal failure, so one run lists them all.
    for (const std::string& fault : checkIncludeRules(VESTREL_SOURCE_DIR, knownIncludeExceptions()))
        ADD_FAILURE() << fault;
}

} // namespace
