// The host at a terminal: typed UTF-8 text and Tab completion, through a pseudo-terminal.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A profile of the tests' own, so that the user's settings do not change what they see.
const std::string& profile() {
    static const std::string folder =
        (std::filesystem::temp_directory_path() / ("vestrel-terminal-" + std::to_string(getpid())))
            .string();
    return folder;
}

// A host session on a pseudo-terminal, started without any locale in its environment.
class TerminalSession {
public:
    TerminalSession() {
        pid_ = forkpty(&terminal_, nullptr, nullptr, nullptr);
        if (pid_ == 0) {
            for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE"})
                unsetenv(name);
            setenv("TERM", "xterm", 1);
            execl(VESTREL_HOST, "vestrel", "--no-logo", "--profile", profile().c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~TerminalSession() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (terminal_ >= 0)
            close(terminal_);
    }
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    void type(const std::string& keys) {
        ASSERT_EQ(write(terminal_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }
    // Reads until the output holds expected; false when it does not come within the limit.
    bool waitFor(const std::string& expected) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (output_.find(expected, searched_) == std::string::npos) {
            if (std::chrono::steady_clock::now() > limit)
                return false;
            pollfd ready{terminal_, POLLIN, 0};
            if (poll(&ready, 1, 100) <= 0)
                continue;
            char buffer[4096];
            ssize_t n = read(terminal_, buffer, sizeof buffer);
            if (n <= 0)
                return false;
            output_.append(buffer, static_cast<size_t>(n));
        }
        searched_ = output_.find(expected, searched_) + expected.size();
        return true;
    }
    const std::string& output() const { return output_; }

private:
    int terminal_ = -1;
    pid_t pid_ = -1;
    std::string output_;
    size_t searched_ = 0;
};

TEST(Terminal, TypedUtf8TextIsKept) {
    TerminalSession host;
    ASSERT_TRUE(host.waitFor("Command: "));
    host.type("LAYER\rMake\rGr\xC3\xBC\xC3\x9F"
              "e\xE6\x97\xA5\xE6\x9C\xAC\r\r");
    ASSERT_TRUE(host.waitFor("Command: ")) << host.output();
    host.type("LINE\r0,0\r1,1\r\rLIST\rL\r\r");
    EXPECT_TRUE(host.waitFor("Layer: \"Gr\xC3\xBC\xC3\x9F"
                             "e\xE6\x97\xA5\xE6\x9C\xAC\""))
        << host.output();
}

TEST(Terminal, TabCompletesCommandNamesAndTheNamesAPromptAsksFor) {
    TerminalSession host;
    ASSERT_TRUE(host.waitFor("Command: "));
    host.type("LAYER\rNew\rWALLS_NORTH\r\r");
    ASSERT_TRUE(host.waitFor("Command: "));
    // "lin" becomes LINE; a unique completion ends the word, so the point follows it.
    host.type("lin\t0,0\r");
    ASSERT_TRUE(host.waitFor("Specify next point")) << host.output();
    host.type("^C\r");
    ASSERT_TRUE(host.waitFor("Command: "));
    host.type("LAYER\rSet\rwalls\t\r");
    ASSERT_TRUE(host.waitFor("Enter an option")) << host.output();
    host.type("\r");
    ASSERT_TRUE(host.waitFor("Command: "));
    host.type("SETVAR\rclay\t\r");
    EXPECT_TRUE(host.waitFor("Enter new value for CLAYER <WALLS_NORTH>")) << host.output();
    host.type("\r");
}

TEST(Terminal, AfterADialogActionOnlyWhatChangedIsShown) {
    TerminalSession host;
    ASSERT_TRUE(host.waitFor("Command: "));
    host.type("OPTIONS\r");
    ASSERT_TRUE(host.waitFor("Dialog: ")) << host.output();
    const size_t afterOpening = host.output().size();
    // The box is on at a terminal; turning it off changes its line only.
    host.type("@check 30102 off\r");
    ASSERT_TRUE(host.waitFor("Dialog: ")) << host.output();
    const std::string changes = host.output().substr(afterOpening);
    EXPECT_NE(changes.find("30102 check box \"Show dialogs after every action\" unchecked"),
              std::string::npos)
        << changes;
    EXPECT_EQ(changes.find("Dialog \"Options\" (template"), std::string::npos) << changes;
    EXPECT_EQ(changes.find("default button"), std::string::npos) << changes;
    host.type("@show\r");
    EXPECT_TRUE(host.waitFor("Dialog \"Options\" (template 30000)")) << "@show prints all";
    host.type("@cancel\r");
    EXPECT_TRUE(host.waitFor("closed (Cancel)"));
}

} // namespace
