// A keyword list as pxedInitGet takes it, and the host's way of matching a reply to it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class VstlKeywordList {
public:
    VstlKeywordList() = default;
    // "Local1 Local2 _ Global1 Global2"; without "_" the global names are the local ones.
    explicit VstlKeywordList(std::string_view list);

    bool isEmpty() const { return local_.empty(); }
    // The global name of the keyword the reply stands for, if any: "_x" is matched against
    // the global names in full (case-insensitive); otherwise a reply matches a local name
    // when it is a prefix of it at least as long as the name's leading capitals.
    std::optional<std::string> match(std::string_view reply) const;

private:
    std::vector<std::string> local_;
    std::vector<std::string> global_;
};
