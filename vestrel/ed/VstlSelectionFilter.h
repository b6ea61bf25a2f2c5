// Selection filters: a chain of DXF groups an entity must match. Groups in a row must all
// match; -4 "<AND" / "AND>", "<OR" / "OR>", "<XOR" / "XOR>" and "<NOT" / "NOT>" group them;
// a -4 relational operator ("*", "=", "!=", "/=", "<>", "<", "<=", ">", ">=", "&", "&=")
// applies to the group after it. Text values are wildcard patterns, compared ignoring case.
// -3 with 1001 application names asks for xdata of those applications.
#pragma once

#include "PxDbObjectId.h"

#include <memory>
#include <string>

struct PxResBuf;

class VstlSelectionFilter {
public:
    explicit VstlSelectionFilter(const PxResBuf* filter);

    // False for a chain with unbalanced or unknown -4 groups.
    bool isValid() const { return root_ != nullptr; }
    bool matches(PxDbObjectId entityId) const;

    // The host's wildcard match: * ? # @ . ~ [...] ` and "," between alternatives.
    static bool wildcardMatch(const std::string& text, const std::string& pattern);

    struct Node;

private:
    std::shared_ptr<const Node> root_;
};
