// What changed in a dialog after an action, for a person at a terminal: the lines of the new
// "@show" text that differ from the old one, each under the line of its control.
#include "ui/VstlDialogSystem.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

size_t indentOf(const std::string& line) {
    const size_t first = line.find_first_not_of(' ');
    return first == std::string::npos ? line.size() : first;
}

// kept[i] for each line of after: whether it is part of the longest run both texts share.
std::vector<bool> keptLines(const std::vector<std::string>& before,
                            const std::vector<std::string>& after, std::vector<bool>& keptBefore) {
    const size_t n = before.size(), m = after.size();
    std::vector<std::vector<unsigned>> common(n + 1, std::vector<unsigned>(m + 1, 0));
    for (size_t i = n; i-- > 0;) {
        for (size_t j = m; j-- > 0;)
            common[i][j] = before[i] == after[j] ? common[i + 1][j + 1] + 1
                                                 : std::max(common[i + 1][j], common[i][j + 1]);
    }
    std::vector<bool> kept(m, false);
    keptBefore.assign(n, false);
    for (size_t i = 0, j = 0; i < n && j < m;) {
        if (before[i] == after[j]) {
            kept[j] = keptBefore[i] = true;
            ++i, ++j;
        } else if (common[i + 1][j] >= common[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    return kept;
}

// The line of the control (or page) that holds line j: the nearest line above it that is
// indented less.
int ownerOf(const std::vector<std::string>& lines, size_t j) {
    const size_t indent = indentOf(lines[j]);
    for (size_t k = j; k-- > 0;) {
        if (indentOf(lines[k]) < indent)
            return static_cast<int>(k);
    }
    return -1;
}

} // namespace

std::string vstlDialogChanges(const std::string& beforeText, const std::string& afterText) {
    const std::vector<std::string> before = linesOf(beforeText);
    const std::vector<std::string> after = linesOf(afterText);
    std::vector<bool> keptBefore;
    const std::vector<bool> kept = keptLines(before, after, keptBefore);
    // When most of it changed (another page) the dialog is shown whole.
    const size_t changed =
        static_cast<size_t>(std::count(kept.begin(), kept.end(), false)) +
        static_cast<size_t>(std::count(keptBefore.begin(), keptBefore.end(), false));
    if (changed > after.size())
        return afterText.empty() || afterText.back() != '\n'
                   ? afterText
                   : afterText.substr(0, afterText.size() - 1);
    std::string changes;
    int lastOwner = -2;
    // The owner's line comes first, unless it is one of the changed lines itself.
    auto underOwner = [&](int owner, const std::vector<std::string>& lines,
                          const std::vector<bool>& keptLines) {
        if (owner != lastOwner && owner >= 0 && keptLines[size_t(owner)])
            changes += lines[size_t(owner)] + "\n";
        lastOwner = owner;
    };
    // New and changed lines under their control; a control that only lost lines shows them
    // as gone.
    std::vector<std::string> ownersWithNewLines;
    for (size_t j = 0; j < after.size(); ++j) {
        if (kept[j])
            continue;
        const int owner = ownerOf(after, j);
        if (owner >= 0)
            ownersWithNewLines.push_back(after[size_t(owner)]);
        underOwner(owner, after, kept);
        changes += after[j] + "\n";
    }
    lastOwner = -2;
    for (size_t i = 0; i < before.size(); ++i) {
        if (keptBefore[i])
            continue;
        const int owner = ownerOf(before, i);
        if (owner >= 0 && std::find(ownersWithNewLines.begin(), ownersWithNewLines.end(),
                                    before[size_t(owner)]) != ownersWithNewLines.end())
            continue;
        underOwner(owner, before, keptBefore);
        changes += std::string(indentOf(before[i]), ' ') + "(gone) " +
                   before[i].substr(indentOf(before[i])) + "\n";
    }
    if (!changes.empty() && changes.back() == '\n')
        changes.pop_back();
    return changes;
}
