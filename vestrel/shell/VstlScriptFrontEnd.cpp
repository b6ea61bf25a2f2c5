#include "shell/VstlScriptFrontEnd.h"

void VstlScriptFrontEnd::write(std::string_view text) {
    output_ << text;
    output_.flush();
}

bool VstlScriptFrontEnd::readLine(std::string_view prompt, std::string& line) {
    write(prompt);
    while (std::getline(input_, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A comment line is not input at all.
        if (!line.empty() && line[0] == ';')
            continue;
        write(line);
        return true;
    }
    return false;
}

void VstlScriptFrontEnd::finish() {
    write("\n");
}
