// What Tab completes at the command line: command names at "Command: ", and at other prompts
// the names the prompt asks for (system variables, layers, blocks, text styles, files) or its
// keywords.
// Internal to the host; the console front end asks it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The words that complete typed (matched without case) at the prompt, sorted. A file name
// keeps the folder typed before it; a folder ends with "/".
std::vector<std::string> vstlCompletions(std::string_view prompt, std::string_view typed);
