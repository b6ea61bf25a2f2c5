// What the dialog tests share: the test resources, and a front end that feeds script lines
// and keeps the transcript as the script front end writes it (each input echoed after its
// prompt).
#pragma once

#include "PxTypes.h"
#include "ed/VstlFrontEnd.h"

#include <string>
#include <vector>

HINSTANCE testResources();

class UiScript : public VstlFrontEnd {
public:
    explicit UiScript(std::vector<std::string> lines);
    ~UiScript() override;
    UiScript(const UiScript&) = delete;
    UiScript& operator=(const UiScript&) = delete;

    void write(std::string_view text) override { output += text; }
    bool readLine(std::string_view prompt, std::string& line) override;
    // Lines not read yet.
    size_t remaining() const { return lines_.size() - next_; }

    std::string output;

private:
    std::vector<std::string> lines_;
    size_t next_ = 0;
};
