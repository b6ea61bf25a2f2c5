/*
 * Checks that source folders include one another only as their README files permit.
 * checkIncludeRules goes through the module's tree and then the one in vestrel/: it loads the
 * folders with their rules and sources, validates the rules, searches them for cycles and compares
 * every include line with them. All passes append to one list of faults, and the include pass also
 * records which exceptions it used. Only after both trees can unused exceptions be reported; the
 * list is then sorted and freed of duplicates.
 */
#include "IncludeRules.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {

const std::string kHostFolder = "host/";
const std::string kQt = "Qt";

// A tree of folders whose rules name one another: the module's folders at the top of the
// repository, or the host's folders in vestrel/. Both may include the host interface.
struct Tree {
    fs::path root;
    // Searched in this order after the includer's own folder; the first place that holds the file
    // wins.
    std::vector<fs::path> includePath;
    std::set<std::string> notCode; // top-level folders that hold no code of this tree
};

struct Folder {
    std::string name; // "inspect/", "db/"
    // Stays false when the README is missing or lacks the rule line, which differs from a stated
    // rule that permits nothing.
    bool hasRules = false;
    std::vector<std::string> mayInclude;
    std::vector<fs::path> sources;
};

bool isSource(const fs::path& path) {
    static const std::set<std::string> extensions = {".h", ".hpp", ".cpp", ".inc", ".ipp"};
    return extensions.count(path.extension().string()) != 0;
}

// Works on the path text alone, without touching the disk, and yields forward slashes, so the
// result can be compared with the names in the exceptions. A path outside the base comes out
// starting with "..".
std::string relativeName(const fs::path& path, const fs::path& base) {
    return path.lexically_relative(base).generic_string();
}

// The README line "May include: `a/`, `b/`." gives {"a/", "b/"}; the rule may run on over the
// next lines and ends at its full stop.
bool readRules(const fs::path& readme, std::vector<std::string>& mayInclude) {
    std::ifstream file(readme);
    const std::string start = "May include:";
    std::string line;
    // Only a line that begins with the words counts. If none does, the last getline fails and
    // leaves the stream false, which is what the next test looks at; a rule on a last line without
    // a newline still passes it.
    while (std::getline(file, line) && line.rfind(start, 0) != 0) {
    }
    if (!file)
        return false;
    std::string rule = line.substr(start.size());
    // A blank line or the end of the file also ends the rule, so a forgotten full stop does not
    // draw in later paragraphs.
    while (rule.find('.') == std::string::npos && std::getline(file, line) && !line.empty())
        rule += " " + line;
    rule = rule.substr(0, rule.find('.'));
    static const std::regex quoted("`([^`]+)`");
    // Only names in backquotes are taken. "May include: nothing." therefore gives an empty list
    // but still counts as a stated rule.
    for (std::sregex_iterator it(rule.begin(), rule.end(), quoted), end; it != end; ++it)
        mayInclude.push_back((*it)[1]);
    return true;
}

std::map<std::string, Folder> readFolders(const Tree& tree, const fs::path& repository) {
    std::map<std::string, Folder> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(tree.root)) {
        const std::string base = entry.path().filename().string();
        if (!entry.is_directory() || base.front() == '.' || tree.notCode.count(base) != 0 ||
            base.rfind("build", 0) == 0)
            continue;
        Folder folder;
        folder.name = base + "/";
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(entry.path()))
            if (file.is_regular_file() && isSource(file.path()))
                folder.sources.push_back(file.path());
        // A folder without sources is left out of the map, so a rule that names it is reported as
        // naming no folder.
        if (folder.sources.empty())
            continue;
        std::sort(folder.sources.begin(), folder.sources.end());
        folder.hasRules = readRules(entry.path() / "README.md", folder.mayInclude);
        folders[folder.name] = folder;
    }
    // The module's tree holds the host interface itself; the host's tree sees it from outside.
    if (folders.count(kHostFolder) == 0) {
        // This entry carries rules but no sources: `host/` becomes a known name for the other
        // folders, while the host's own files are checked once, in the module's tree.
        Folder host;
        host.name = kHostFolder;
        host.hasRules = readRules(repository / "host" / "README.md", host.mayInclude);
        folders[kHostFolder] = host;
    }
    return folders;
}

// The folder a header found on the include path belongs to, or "" outside both.
std::string folderOf(const fs::path& header, const Tree& tree, const fs::path& repository) {
    // The host interface is tried first because it lies outside the vestrel/ tree, where its path
    // relative to the root would start with ".." and be skipped.
    for (const auto& [base, name] :
         {std::pair{repository / "host", kHostFolder}, std::pair{tree.root, std::string()}}) {
        const std::string relative = relativeName(header, base);
        if (relative.empty() || relative.rfind("..", 0) == 0)
            continue;
        if (!name.empty())
            return name;
        // util/KedvoTools.h gives "util/"; a header directly in the root has no slash and belongs
        // to no folder.
        const size_t slash = relative.find('/');
        return slash == std::string::npos ? std::string() : relative.substr(0, slash + 1);
    }
    return {};
}

// The folder an include line reaches: the file beside the includer first, then the include
// path; a Qt header by its name. "" for the standard library and headers made by the build.
std::string includedFolder(char opening, const std::string& name, const fs::path& includer,
                           const Tree& tree, const fs::path& repository) {
    // Headers in angle brackets are never looked up on disk; a capital Q at the start is enough to
    // count as Qt.
    if (opening == '<')
        return name.rfind('Q', 0) == 0 ? kQt : std::string();
    std::vector<fs::path> places = {includer.parent_path()};
    places.insert(places.end(), tree.includePath.begin(), tree.includePath.end());
    for (const fs::path& place : places) {
        // Normalizing resolves "..": from util/, "../app/KedvoApp.h" becomes app/KedvoApp.h.
        // Without it the path would still begin with util/ and pass as an include within the
        // folder.
        const fs::path candidate = (place / name).lexically_normal();
        if (fs::is_regular_file(candidate))
            return folderOf(candidate, tree, repository);
    }
    return {};
}

std::string listed(const std::vector<std::string>& names) {
    if (names.empty())
        return "nothing";
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

bool allows(const Folder& folder, const std::string& other) {
    return std::find(folder.mayInclude.begin(), folder.mayInclude.end(), other) !=
           folder.mayInclude.end();
}

std::string readmeOf(const Folder& folder, const Tree& tree, const fs::path& repository) {
    // Both trees know the host interface, but its README lies at the top of the repository, not
    // under vestrel/.
    const fs::path base = folder.name == kHostFolder ? repository : tree.root;
    return relativeName(base / folder.name / "README.md", repository);
}

void checkRules(const std::map<std::string, Folder>& folders, const Tree& tree,
                const fs::path& repository, std::vector<std::string>& faults) {
    for (const auto& [name, folder] : folders) {
        if (!folder.hasRules) {
            faults.push_back(readmeOf(folder, tree, repository) +
                             ": states no \"May include:\" line");
            continue;
        }
        // Qt is a valid name with no folder behind it. A folder that names itself is reported just
        // like one that names an unknown folder.
        for (const std::string& other : folder.mayInclude)
            if (other != kQt && (other == name || folders.count(other) == 0))
                faults.push_back(readmeOf(folder, tree, repository) + ": `" + other +
                                 "` is no other folder here");
    }
}

// Depth-first search over the rules; every cycle is reported once, from its first folder.
void findCycles(const std::map<std::string, Folder>& folders, const Tree& tree,
                const fs::path& repository, std::vector<std::string>& faults) {
    std::map<std::string, int> state; // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& name) {
        state[name] = 1;
        path.push_back(name);
        for (const std::string& other : folders.at(name).mayInclude) {
            // Unknown names, and Qt, have no rules to follow; skipping them also keeps folders.at
            // from throwing in the recursive call.
            if (folders.count(other) == 0)
                continue;
            // The target is still on the path, so the part of the path from it onwards is the
            // cycle. With db/ and io/ on the path and io/ naming db/, the text is "db/ -> io/ ->
            // db/", filed under the README of io/.
            if (state[other] == 1) {
                std::string cycle;
                for (auto at = std::find(path.begin(), path.end(), other); at != path.end(); ++at)
                    cycle += *at + " -> ";
                faults.push_back(readmeOf(folders.at(name), tree, repository) +
                                 ": the rules form a cycle: " + cycle + other);
            } else if (state[other] == 0) {
                visit(other);
            }
        }
        path.pop_back();
        // A finished folder is not entered again, so two folders that share a dependency are not
        // mistaken for a cycle.
        state[name] = 2;
    };
    for (const auto& [name, folder] : folders)
        if (state[name] == 0)
            visit(name);
}

void checkIncludes(const std::map<std::string, Folder>& folders, const Tree& tree,
                   const fs::path& repository, const std::vector<IncludeException>& exceptions,
                   std::set<size_t>& usedExceptions, std::vector<std::string>& faults) {
    // Allows blanks around the # and anything after the closing mark. Group 1 is the opening mark,
    // which tells Qt and standard headers from quoted ones, and group 2 is the header name.
    static const std::regex includeLine("^\\s*#\\s*include\\s*([<\"])([^\">]+)[\">].*$");
    for (const auto& [name, folder] : folders) {
        if (!folder.hasRules)
            continue; // reported once for the folder
        for (const fs::path& source : folder.sources) {
            const std::string file = relativeName(source, repository);
            std::ifstream in(source);
            std::string line;
            // The count advances in the loop header, so lines skipped by continue are counted too
            // and the number matches the source file.
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch match;
                if (!std::regex_match(line, match, includeLine))
                    continue;
                const std::string header = match[2];
                const std::string other =
                    includedFolder(match[1].str()[0], header, source, tree, repository);
                if (other.empty() || other == name || allows(folder, other))
                    continue;
                const auto exception = std::find_if(
                    exceptions.begin(), exceptions.end(), [&](const IncludeException& known) {
                        // Matches on file and folder, not on the header, so one entry covers all
                        // includes of that folder in the file.
                        return known.file == file && known.folder == other;
                    });
                if (exception != exceptions.end()) {
                    usedExceptions.insert(static_cast<size_t>(exception - exceptions.begin()));
                    continue;
                }
                std::string fault = file + ":" + std::to_string(number) + ": includes \"" + header +
                                    "\" of " + other + ", but " + name + " may include " +
                                    listed(folder.mayInclude);
                const auto reached = folders.find(other);
                // Adds a hint when the opposite direction is permitted, since adding the missing
                // rule would then make the rules circular. Qt is not in the map and gets no hint.
                if (reached != folders.end() && allows(reached->second, name))
                    fault += "; " + other + " may include " + name + ", so this closes a cycle";
                faults.push_back(fault);
            }
        }
    }
}

} // namespace

std::vector<std::string> checkIncludeRules(const fs::path& repository,
                                           const std::vector<IncludeException>& exceptions) {
    const fs::path host = repository / "host";
    // The module's tree leaves out vestrel/ because that is a tree of its own, in which
    // "db/VstlTable.h" is found from vestrel/ and not from the top.
    const std::vector<Tree> trees = {
        {repository,
         {repository, host},
         {"bench", "cmake", "doc", "samples", "scripts", "tests", "vestrel"}},
        {repository / "vestrel", {repository / "vestrel", host}, {}},
    };
    std::vector<std::string> faults;
    // Shared by both trees: an exception used in one must not be reported because the other had no
    // need of it.
    std::set<size_t> usedExceptions;
    for (const Tree& tree : trees) {
        if (!fs::is_directory(tree.root))
            continue;
        const std::map<std::string, Folder> folders = readFolders(tree, repository);
        checkRules(folders, tree, repository, faults);
        findCycles(folders, tree, repository, faults);
        checkIncludes(folders, tree, repository, exceptions, usedExceptions, faults);
    }
    for (size_t i = 0; i < exceptions.size(); ++i)
        if (usedExceptions.count(i) == 0)
            faults.push_back(exceptions[i].file + ": the exception for its includes of " +
                             exceptions[i].folder + " is no longer needed; remove it");
    // unique drops only neighbouring equals, so the sort must come first. Duplicates do arise: a
    // host/README.md without rules is reported once by each tree. The order is that of text, so
    // ":10:" comes before ":9:".
    std::sort(faults.begin(), faults.end());
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    return faults;
}
