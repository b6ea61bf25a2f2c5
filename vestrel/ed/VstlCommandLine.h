// The command line: output of every kind goes through it to the front end, and every input
// request reads through it. Internal to the host.
#pragma once

#include "ed/VstlFrontEnd.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class VstlCommandLine {
public:
    enum class Reply { kText, kEmpty, kCancel };

    // Without a front end output goes to standard output and input is at its end. A new
    // front end is new input: whatever was queued or ended before is forgotten.
    void setFrontEnd(VstlFrontEnd* frontEnd);
    VstlFrontEnd* frontEnd() const { return frontEnd_; }

    void write(std::string_view text);

    // Shows prompt and reads one reply, trimmed; "^C" cancels. At the end of the input every
    // request is cancelled. "^D" (end of input at a terminal, where the user stays) cancels
    // as well and asks for a QUIT once the command line is back at its command prompt.
    Reply read(std::string_view prompt, std::string& text);
    // Whether a "^D" asked for a QUIT since the last call.
    bool takeQuitRequest() { return std::exchange(quitRequested_, false); }
    bool atEndOfInput() const { return endOfInput_; }
    // The next reply's text without taking it, trimmed; false when there is no way to know it
    // yet (a person at a terminal) or the input has ended.
    bool peek(std::string& text);
    // How many requests were cancelled because the input had ended.
    int requestsAfterEnd() const { return requestsAfterEnd_; }

    // Input that is read before the front end's, in order (commands sent to execute).
    void queueInput(std::string line) { queued_.push_back(std::move(line)); }
    // Input read before anything queued already, in order (the rest of a typed line).
    void queueInputFirst(const std::vector<std::string>& lines) {
        queued_.insert(queued_.begin(), lines.begin(), lines.end());
    }
    // True while queued input waits: the rest of the line the command was typed on.
    bool hasQueuedInput() const { return !queued_.empty(); }
    void clearQueuedInput() { queued_.clear(); }

private:
    bool nextLine(std::string_view prompt, std::string& line);

    VstlFrontEnd* frontEnd_ = nullptr;
    std::deque<std::string> queued_;
    bool endOfInput_ = false;
    int requestsAfterEnd_ = 0;
    bool quitRequested_ = false;
};

VstlCommandLine& vstlCommandLine();
