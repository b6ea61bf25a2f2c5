#include "shell/VstlConsoleFrontEnd.h"

#include "ap/VstlFrontEndServices.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <editline/readline.h>
#include <string>
#include <vector>

namespace {

volatile std::sig_atomic_t gInterrupted = 0;

void onInterrupt(int) {
    gInterrupted = 1;
}

// The prompt being answered, for Tab completion.
std::string& currentPrompt() {
    static std::string prompt;
    return prompt;
}

char* copyOf(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// Tab: the host's completions of the word before the cursor; the first entry of the array is
// what replaces the word (the matches' common beginning), as line editing expects.
char** complete(const char* text, int, int) {
    rl_attempted_completion_over = 1;
    std::vector<std::string> matches = vestrelFrontEndServices().completions(currentPrompt(), text);
    if (matches.empty())
        return nullptr;
    std::string common = matches.front();
    for (const std::string& match : matches) {
        size_t n = 0;
        while (n < common.size() && n < match.size() && common[n] == match[n])
            ++n;
        common.resize(n);
    }
    if (common.size() < std::strlen(text))
        common = text;
    auto** array = static_cast<char**>(std::malloc((matches.size() + 2) * sizeof(char*)));
    array[0] = copyOf(matches.size() == 1 ? matches.front() : common);
    for (size_t i = 0; i < matches.size(); ++i)
        array[i + 1] = copyOf(matches[i]);
    array[matches.size() + 1] = nullptr;
    // A folder is completed further; anything else ends the word.
    rl_completion_append_character =
        matches.size() == 1 && !matches.front().ends_with("/") ? ' ' : '\0';
    return array;
}

} // namespace

VstlConsoleFrontEnd::VstlConsoleFrontEnd() {
    struct sigaction action = {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    rl_attempted_completion_function = complete;
    // Only blanks separate words: a file name may hold any other character.
    rl_basic_word_break_characters = " \t";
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
    currentPrompt() = std::string(prompt);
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
