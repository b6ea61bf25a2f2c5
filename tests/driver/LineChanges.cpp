#include "LineChanges.h"

#include <algorithm>

namespace {

// The length of the shortest edit script (removals plus additions), by the greedy
// furthest-reaching search over diagonals: time grows with the size of the change, not with the
// product of the lengths, so long transcripts with a few changed lines stay cheap.
size_t shortestEditLength(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    const long n = static_cast<long>(a.size());
    const long m = static_cast<long>(b.size());
    const long most = n + m;
    std::vector<long> furthest(static_cast<size_t>(2 * most + 3), 0);
    auto at = [&](long diagonal) -> long& {
        return furthest[static_cast<size_t>(diagonal + most + 1)];
    };
    for (long edits = 0; edits <= most; ++edits) {
        for (long diagonal = -edits; diagonal <= edits; diagonal += 2) {
            long x =
                (diagonal == -edits || (diagonal != edits && at(diagonal - 1) < at(diagonal + 1)))
                    ? at(diagonal + 1)
                    : at(diagonal - 1) + 1;
            long y = x - diagonal;
            while (x < n && y < m && a[static_cast<size_t>(x)] == b[static_cast<size_t>(y)]) {
                ++x;
                ++y;
            }
            at(diagonal) = x;
            if (x >= n && y >= m)
                return static_cast<size_t>(edits);
        }
    }
    return static_cast<size_t>(most);
}

} // namespace

LineChanges countLineChanges(const std::vector<std::string>& before,
                             const std::vector<std::string>& after) {
    // Every edit removes a line of before or adds one of after, so the length of the shortest
    // script and the difference in line counts fix both numbers.
    const size_t edits = shortestEditLength(before, after);
    LineChanges changes;
    changes.removed = (edits + before.size() - after.size()) / 2;
    changes.added = edits - changes.removed;
    return changes;
}

std::string describeLineChanges(const LineChanges& changes) {
    if (changes.removed == 0 && changes.added == 0)
        return "unchanged";
    auto lines = [](size_t count) {
        return std::to_string(count) + (count == 1 ? " line" : " lines");
    };
    return lines(changes.removed) + " removed, " + std::to_string(changes.added) + " added";
}
