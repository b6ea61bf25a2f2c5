// Settings the user chose are saved in the profile, and a profile that cannot be written is
// reported instead of losing the setting silently.
#include "ScriptedInput.h"
#include "ap/VstlHost.h"
#include "ui/VstlProfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

class Profile : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder);
        previous = vstlProfileFolder();
    }
    void TearDown() override {
        vstlSetProfileFolder(previous);
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vstl-profile-" + std::to_string(getpid()));
    std::string previous;
};

TEST_F(Profile, ASavedSettingIsInTheFile) {
    vstlSetProfileFolder(folder.string());
    ScriptedInput output({});
    EXPECT_TRUE(vstlSaveSetting("Display.ShowDialogs", "1"));
    EXPECT_EQ(output.output, "");
    std::ifstream in(folder / "vestrel-profile.txt");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "Display.ShowDialogs=1");
}

TEST_F(Profile, AProfileThatCannotBeWrittenIsReportedAndTheSettingHoldsForTheSession) {
    // A folder below a file cannot be made, whoever runs the test.
    std::ofstream(folder / "file") << "x";
    const std::filesystem::path unwritable = folder / "file" / "profile";
    vstlSetProfileFolder(unwritable.string());
    ScriptedInput output({});
    EXPECT_FALSE(vstlSaveSetting("Files.ModuleSearchPath", "/opt/modules"));
    EXPECT_EQ(output.output, "\n** The setting Files.ModuleSearchPath cannot be saved in \"" +
                                 (unwritable / "vestrel-profile.txt").string() +
                                 "\"; it holds for this session only.");
    EXPECT_EQ(vstlProfile().get("Files.ModuleSearchPath"), "/opt/modules");
}

} // namespace
