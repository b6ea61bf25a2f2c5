/*
 * Feeds input lines to the host and echoes them to the output, with one line of lookahead held in
 * peeked_.
 */
#include "shell/VstlScriptFrontEnd.h"

void VstlScriptFrontEnd::write(std::string_view text) {
    output_ << text;
    output_.flush();
}

bool VstlScriptFrontEnd::nextInputLine(std::string& line) {
    if (hasPeeked_) {
        line = std::move(peeked_);
        hasPeeked_ = false;
        return true;
    }
    while (std::getline(input_, line)) {
        // The carriage return goes before the comment test, so files with CRLF line ends read the
        // same.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A comment line is not input at all.
        if (!line.empty() && line[0] == ';')
            continue;
        return true;
    }
    return false;
}

bool VstlScriptFrontEnd::readLine(std::string_view prompt, std::string& line) {
    write(prompt);
    if (!nextInputLine(line))
        return false;
    // At the end of the input the prompt has been written but no echo follows.
    write(line);
    return true;
}

bool VstlScriptFrontEnd::peekLine(std::string& line) {
    if (!hasPeeked_)
        hasPeeked_ = nextInputLine(peeked_);
    line = peeked_;
    return hasPeeked_;
}

void VstlScriptFrontEnd::finish() {
    write("\n");
}
