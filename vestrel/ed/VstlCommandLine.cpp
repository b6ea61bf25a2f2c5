/*
 * Serves input requests from a queue of waiting lines before it asks the front end, and turns both
 * into one kind of reply: text, empty or cancel. read() gets its line from nextLine(), which picks
 * the source; peek() looks at the same sources in the same order but consumes nothing. Formatted
 * output from pxutPrintf() ends in write(), so it shares one path with echoed prompts.
 */
#include "ed/VstlCommandLine.h"

#include "PxUtPrintf.h"
#include "base/VstlText.h"

#include <cstdarg>
#include <cstdio>

VstlCommandLine& vstlCommandLine() {
    static VstlCommandLine commandLine;
    return commandLine;
}

void VstlCommandLine::setFrontEnd(VstlFrontEnd* frontEnd) {
    frontEnd_ = frontEnd;
    queued_.clear();
    endOfInput_ = false;
    requestsAfterEnd_ = 0;
}

void VstlCommandLine::write(std::string_view text) {
    if (frontEnd_ != nullptr) {
        frontEnd_->write(text);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
}

bool VstlCommandLine::nextLine(std::string_view prompt, std::string& line) {
    // Queued lines are served even after the input has ended. Prompt and line are written here
    // because the front end, which otherwise receives the prompt, is not asked.
    if (!queued_.empty()) {
        line = std::move(queued_.front());
        queued_.pop_front();
        write(prompt);
        write(line);
        return true;
    }
    // Once the input has ended every request still shows its prompt, so the transcript says
    // what was cancelled.
    if (endOfInput_ || frontEnd_ == nullptr) {
        write(prompt);
        endOfInput_ = true;
        return false;
    }
    if (!frontEnd_->readLine(prompt, line)) {
        endOfInput_ = true;
        return false;
    }
    return true;
}

bool VstlCommandLine::peek(std::string& text) {
    std::string line;
    if (!queued_.empty())
        line = queued_.front();
    else if (endOfInput_ || frontEnd_ == nullptr || !frontEnd_->peekLine(line))
        return false;
    text = vstlTrim(line);
    return true;
}

VstlCommandLine::Reply VstlCommandLine::read(std::string_view prompt, std::string& text) {
    std::string line;
    // A typed "^C" does not count here; only a request that found no input does.
    if (!nextLine(prompt, line)) {
        ++requestsAfterEnd_;
        return Reply::kCancel;
    }
    std::string trimmed = vstlTrim(line);
    if (trimmed == "^C" || trimmed == "^D") {
        write("\n*Cancel*");
        quitRequested_ = quitRequested_ || trimmed == "^D";
        return Reply::kCancel;
    }
    // On a cancel the caller's text keeps its old value.
    text = trimmed;
    return trimmed.empty() ? Reply::kEmpty : Reply::kText;
}

int pxutPrintf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = vstlFormatV(format, args);
    va_end(args);
    vstlCommandLine().write(text);
    return static_cast<int>(text.size());
}
