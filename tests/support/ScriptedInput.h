// A front end that answers requests from a list of lines and keeps everything written.
#pragma once

#include "ed/VstlCommandLine.h"

#include <deque>
#include <string>
#include <vector>

class ScriptedInput : public VstlFrontEnd {
public:
    // The command line holds a pointer to this object until the destructor sets it to null. It
    // does not restore an earlier front end, so the lifetimes of two instances must not overlap.
    explicit ScriptedInput(std::vector<std::string> lines) : lines_(lines.begin(), lines.end()) {
        vstlCommandLine().setFrontEnd(this);
    }
    ~ScriptedInput() override { vstlCommandLine().setFrontEnd(nullptr); }
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    void write(std::string_view text) override { output.append(text); }
    // Prompt and answer both go into the output, without added line breaks. When the lines run
    // out, the prompt is still written and false is returned.
    bool readLine(std::string_view prompt, std::string& line) override {
        output.append(prompt);
        if (lines_.empty())
            return false;
        line = lines_.front();
        lines_.pop_front();
        output.append(line);
        return true;
    }
    bool allRead() const { return lines_.empty(); }

    std::string output;

private:
    std::deque<std::string> lines_;
};
