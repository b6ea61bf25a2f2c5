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

// The part of a keyword the user must type: its leading capitals (and digits), or the whole
// name when it has none or is all capitals.
size_t requiredLength(const std::string& keyword) {
    size_t length = 0;
    while (length < keyword.size() && (std::isupper(static_cast<unsigned char>(keyword[length])) ||
                                       std::isdigit(static_cast<unsigned char>(keyword[length]))))
        ++length;
    return length == 0 ? keyword.size() : length;
}

bool abbreviates(std::string_view reply, const std::string& keyword) {
    if (reply.size() < requiredLength(keyword) || reply.size() > keyword.size())
        return false;
    return vstlEqualsNoCase(reply, std::string_view(keyword).substr(0, reply.size()));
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
