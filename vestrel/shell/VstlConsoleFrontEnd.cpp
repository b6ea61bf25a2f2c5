#include "shell/VstlConsoleFrontEnd.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <editline/readline.h>
#include <string>

namespace {

volatile std::sig_atomic_t gInterrupted = 0;

void onInterrupt(int) {
    gInterrupted = 1;
}

} // namespace

VstlConsoleFrontEnd::VstlConsoleFrontEnd() {
    struct sigaction action = {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
}

VstlConsoleFrontEnd::~VstlConsoleFrontEnd() {
    std::signal(SIGINT, SIG_DFL);
}

// The terminal is at the start of a line after the user pressed RETURN, so the line break
// with which the next output starts would leave an empty line.
void VstlConsoleFrontEnd::write(std::string_view text) {
    if (atLineStart_ && !text.empty() && text.front() == '\n')
        text.remove_prefix(1);
    if (text.empty())
        return;
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    atLineStart_ = text.back() == '\n';
}

bool VstlConsoleFrontEnd::readLine(std::string_view prompt, std::string& line) {
    // Line editing works on the prompt's last line; the lines before it are plain output.
    size_t lastBreak = prompt.rfind('\n');
    std::string editPrompt(prompt);
    if (lastBreak != std::string_view::npos) {
        write(prompt.substr(0, lastBreak + 1));
        editPrompt = std::string(prompt.substr(lastBreak + 1));
    }
    gInterrupted = 0;
    char* typed = readline(editPrompt.c_str());
    if (typed == nullptr) {
        if (gInterrupted) {
            // Ctrl+C cancels the request, as "^C" typed in a script does.
            line = "^C";
            atLineStart_ = false;
            return true;
        }
        // Ctrl+D: the user is still there and gets the QUIT dialogue; a terminal that keeps
        // answering nothing has gone away.
        if (++endsInARow_ > kEndsBeforeGone)
            return false;
        line = "^D";
        atLineStart_ = false;
        return true;
    }
    endsInARow_ = 0;
    line = typed;
    std::free(typed);
    atLineStart_ = true;
    if (!line.empty())
        add_history(line.c_str());
    return true;
}

void VstlConsoleFrontEnd::finish() {
    write("\n");
}
