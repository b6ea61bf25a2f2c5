// How many lines a rewritten transcript changes: the fewest lines removed from the old text
// and added from the new one that turn one into the other.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct LineChanges {
    size_t removed = 0;
    size_t added = 0;
};

LineChanges countLineChanges(const std::vector<std::string>& before,
                             const std::vector<std::string>& after);

// "unchanged" or "3 lines removed, 1 added".
std::string describeLineChanges(const LineChanges& changes);
