#include "UiTestSupport.h"

#include "ed/VstlCommandLine.h"
#include "ui/VstlResourceScript.h"
#include "ui/VstlResources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// The profile of every test run lives in a folder of its own.
const bool kProfileFolderSet = [] {
    std::string folder =
        (std::filesystem::temp_directory_path() / ("vestrel-ui-test-" + std::to_string(::getpid())))
            .string();
    std::filesystem::remove_all(folder);
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    return true;
}();

} // namespace

HINSTANCE testResources() {
    static int anchor = 0;
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(&anchor);
    if (vstlResourcesOf(instance) == nullptr) {
        std::string script =
            (std::filesystem::path(__FILE__).parent_path() / "TestDialogs.rc").string();
        VstlResourceScriptResult result = vstlReadResourceScriptFile(script);
        EXPECT_TRUE(result.ok) << result.error;
        vstlRegisterResources(instance, std::move(result.resources));
    }
    return instance;
}

UiScript::UiScript(std::vector<std::string> lines) : lines_(std::move(lines)) {
    // A fresh command line for every script: nothing queued, not at the end of the input.
    vstlCommandLine() = VstlCommandLine();
    vstlCommandLine().setFrontEnd(this);
}

UiScript::~UiScript() {
    vstlCommandLine().setFrontEnd(nullptr);
    vstlCommandLine() = VstlCommandLine();
}

bool UiScript::readLine(std::string_view prompt, std::string& line) {
    output += prompt;
    if (next_ >= lines_.size())
        return false;
    line = lines_[next_++];
    output += line;
    return true;
}
