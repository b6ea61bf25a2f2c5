/*
 * Replaces what varies between runs of a script with fixed tags, and splits text into lines for
 * showing differences.
 */
#include "ScriptMasking.h"

#include <regex>

namespace {

std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
    // An empty search text matches at every position, so the loop below would never end.
    if (what.empty())
        return text;
    // The search goes on behind the inserted text, so a replacement is not searched again.
    for (size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

} // namespace

std::string maskTranscript(const std::string& transcript, const std::string& temporaryFolder,
                           const std::string& hostFolder) {
    // Folders go first, while their names are still whole; a name containing 0x1f would no longer
    // match after the pointer pattern.
    std::string masked = replaceAll(transcript, temporaryFolder, "<tmp>");
    masked = replaceAll(masked, hostFolder, "<bin>");
    static const std::regex pointer("0x[0-9a-fA-F]+");
    static const std::regex timeOfDay("\\b[0-9]{1,2}:[0-9]{2}:[0-9]{2}(\\.[0-9]+)?\\b");
    masked = std::regex_replace(masked, pointer, "<ptr>");
    masked = std::regex_replace(masked, timeOfDay, "<time>");
    return masked;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // With <=, text that ends in a newline gives a last empty line: "a\n" becomes "a" and "".
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}
