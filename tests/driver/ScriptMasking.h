// What the script-test driver masks in a transcript before comparing it: pointers become
// "<ptr>", the test's temporary folder "<tmp>", the folder of the host and its modules
// "<bin>", times of day "<time>".
#pragma once

#include <string>
#include <vector>

std::string maskTranscript(const std::string& transcript, const std::string& temporaryFolder,
                           const std::string& hostFolder);
std::vector<std::string> splitLines(const std::string& text);
