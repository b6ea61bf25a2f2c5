// The front end of a script or of input that is not a terminal: one input per line, each
// echoed after its prompt, so that the output is a readable transcript.
#pragma once

#include "ed/VstlFrontEnd.h"

#include <istream>
#include <ostream>

class VstlScriptFrontEnd : public VstlFrontEnd {
public:
    VstlScriptFrontEnd(std::istream& input, std::ostream& output)
        : input_(input), output_(output) {}

    void write(std::string_view text) override;
    bool readLine(std::string_view prompt, std::string& line) override;
    void finish() override;

private:
    std::istream& input_;
    std::ostream& output_;
};
