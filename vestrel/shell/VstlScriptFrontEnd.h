// The front end of a script or of input that is not a terminal: one input per line, each
// echoed after its prompt, so that the output is a readable transcript.
#pragma once

#include "ed/VstlFrontEnd.h"

#include <istream>
#include <ostream>
#include <string>

class VstlScriptFrontEnd : public VstlFrontEnd {
public:
    VstlScriptFrontEnd(std::istream& input, std::ostream& output)
        : input_(input), output_(output) {}

    void write(std::string_view text) override;
    bool readLine(std::string_view prompt, std::string& line) override;
    bool peekLine(std::string& line) override;
    void finish() override;

private:
    // The next input line, without its line end; false at the end of the input.
    bool nextInputLine(std::string& line);

    std::istream& input_;
    std::ostream& output_;
    std::string peeked_;
    bool hasPeeked_ = false;
};
