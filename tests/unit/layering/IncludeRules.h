// The folder layering of the sources: each folder of the module (the repository's top-level
// code folders) and of the host (vestrel/) states in its README.md, on a line
//
//     May include: `host/`, `util/`.
//
// the other folders of its tree its files may include (`host/` is the host interface, `Qt`
// the Qt headers; "May include: nothing." for none). checkIncludeRules reads every #include
// line and reports each edge the rules do not allow, each cycle among the rules, and each
// listed exception that is no longer needed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// An include the rules do not allow but that is known and tolerated until it is removed: a
// file (relative to the repository) that includes headers of another folder of its tree.
struct IncludeException {
    std::string file;
    std::string folder;
};

// One line per fault, sorted: "FILE:LINE: ..." for a forbidden include, "FOLDER/README.md:
// ..." for a rule that is missing, names no folder or closes a cycle.
std::vector<std::string> checkIncludeRules(const std::filesystem::path& repository,
                                           const std::vector<IncludeException>& exceptions);
