#include "ed/VstlKeywordList.h"

#include "base/VstlText.h"

#include <cctype>
#include <sstream>

namespace {

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> result;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;)
        result.push_back(word);
    return result;
}

bool isCapital(char c) {
    return std::isupper(static_cast<unsigned char>(c)) ||
           std::isdigit(static_cast<unsigned char>(c));
}

// The capitals of a keyword are its abbreviation ("ENtities": "EN", "eXit": "X"); a name
// without capitals, or of capitals only, must be typed in full.
std::string abbreviationOf(const std::string& keyword) {
    std::string capitals;
    for (char c : keyword) {
        if (isCapital(c))
            capitals += c;
    }
    return capitals.size() == keyword.size() ? std::string() : capitals;
}

// A reply stands for a keyword when it is the abbreviation, or a start of the keyword that
// reaches past its last capital.
bool abbreviates(std::string_view reply, const std::string& keyword) {
    std::string abbreviation = abbreviationOf(keyword);
    if (abbreviation.empty() || reply.size() > keyword.size())
        return false;
    if (vstlEqualsNoCase(reply, abbreviation))
        return true;
    size_t lastCapital = keyword.find_last_of(abbreviation.back());
    return reply.size() > lastCapital &&
           vstlEqualsNoCase(reply, std::string_view(keyword).substr(0, reply.size()));
}

} // namespace

VstlKeywordList::VstlKeywordList(std::string_view list) {
    std::vector<std::string> all = words(list);
    bool global = false;
    for (std::string& word : all) {
        if (word == "_") {
            global = true;
            continue;
        }
        (global ? global_ : local_).push_back(std::move(word));
    }
    if (global_.size() != local_.size())
        global_ = local_;
}

std::optional<std::string> VstlKeywordList::match(std::string_view reply) const {
    if (reply.empty())
        return std::nullopt;
    if (reply.front() == '_') {
        reply.remove_prefix(1);
        for (const std::string& name : global_) {
            if (vstlEqualsNoCase(reply, name))
                return name;
        }
        return std::nullopt;
    }
    for (size_t i = 0; i < local_.size(); ++i) {
        if (vstlEqualsNoCase(reply, local_[i]))
            return global_[i];
    }
    for (size_t i = 0; i < local_.size(); ++i) {
        if (abbreviates(reply, local_[i]))
            return global_[i];
    }
    return std::nullopt;
}
