// The interactive front end on a terminal: line editing and history.
#pragma once

#include "ed/VstlFrontEnd.h"

class VstlConsoleFrontEnd : public VstlFrontEnd {
public:
    VstlConsoleFrontEnd();
    ~VstlConsoleFrontEnd() override;
    VstlConsoleFrontEnd(const VstlConsoleFrontEnd&) = delete;
    VstlConsoleFrontEnd& operator=(const VstlConsoleFrontEnd&) = delete;

    void write(std::string_view text) override;
    bool readLine(std::string_view prompt, std::string& line) override;
    void finish() override;
    bool isInteractive() const override { return true; }

private:
    // Ctrl+D pressed this many times in a row, with nothing typed between, ends the input.
    static constexpr int kEndsBeforeGone = 20;

    bool atLineStart_ = true;
    int endsInARow_ = 0;
};
