/*
 * Decides whether an entity passes a chain of result buffers that mixes DXF group tests with
 * nested logical groups. The constructor parses the chain once into a tree of nodes; matches then
 * opens the entity for read, lists its groups and evaluates the tree against that list. Test nodes
 * point into the caller's chain instead of copying its values, so the chain has to outlive the
 * filter and stay unchanged. A chain that does not parse leaves the root null, and such a filter
 * matches nothing.
 */
#include "ed/VstlSelectionFilter.h"

#include "PxDbDatabase.h"
#include "PxDbEntity.h"
#include "PxDbMain.h"
#include "PxResBuf.h"
#include "PxRxClass.h"
#include "base/VstlText.h"
#include "ed/VstlDxfGroupRecorder.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

// One step of the parsed filter. The operator decides which fields count: kTest reads item and
// relation, kXdata reads applications, and the logical operators read children.
struct VstlSelectionFilter::Node {
    enum class Op { kAnd, kOr, kXor, kNot, kTest, kXdata };
    // The default suits the root, whose children must all match.
    Op op = Op::kAnd;
    std::vector<Node> children;
    // Borrowed from the caller's chain and set only on kTest nodes, where evaluate dereferences it
    // without a check.
    const PxResBuf* item = nullptr;
    std::string relation = "=";
    std::vector<std::string> applications;
};

namespace {

using Node = VstlSelectionFilter::Node;
using Groups = std::vector<VstlDxfGroup>;

// The logical groups by their opening and closing -4 texts.
struct LogicalGroup {
    // Both texts are in upper case because parseSequence uppercases the chain's text before
    // comparing.
    const char* open;
    const char* close;
    Node::Op op;
};
constexpr LogicalGroup kLogicalGroups[] = {
    {"<AND", "AND>", Node::Op::kAnd},
    {"<OR", "OR>", Node::Op::kOr},
    {"<XOR", "XOR>", Node::Op::kXor},
    {"<NOT", "NOT>", Node::Op::kNot},
};
// compare treats a relation it has not handled by name as "&=", so one added here needs a branch
// there too.
constexpr const char* kRelations[] = {"*", "=", "!=", "/=", "<>", "<", "<=", ">", ">=", "&", "&="};
// Calculated reals seldom agree to the last bit, so "=" and its opposites allow this difference:
// 1.00000000001 equals 1.0, while 1.000000001 does not. The ordering relations compare exactly.
constexpr double kEqualTolerance = 1e-10;

// The string is checked here so that parseSequence can read it without a further test.
bool isOperator(const PxResBuf* item) {
    return item != nullptr && item->restype == -4 && item->resval.string != nullptr;
}

bool isRelation(const std::string& text) {
    for (const char* relation : kRelations)
        if (text == relation)
            return true;
    return false;
}

// A relation for points: one relation, or one for each coordinate separated by commas.
bool isPointRelation(const std::string& text) {
    // For ">,>,*" the loop checks the two parts that end in a comma and the return checks the "*".
    // An empty part, as in ">,,>", fails.
    size_t start = 0;
    for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        if (!isRelation(vstlTrim(text.substr(start, comma - start))))
            return false;
    return isRelation(vstlTrim(text.substr(start)));
}

// Parses items up to the closing text (null at the top); false on a malformed chain.
bool parseSequence(const PxResBuf*& item, const char* closing, Node& into) {
    // The item pointer is shared by reference with the nested calls, so when one returns true it
    // already stands past the closing text and the loop goes on from there.
    while (item != nullptr) {
        if (isOperator(item)) {
            std::string text = vstlToUpper(vstlTrim(item->resval.string));
            // A closing text that belongs to another group falls through to the relation test and
            // fails there, which rejects crossed groups such as "<AND" ended by "OR>".
            if (closing != nullptr && text == closing) {
                item = item->next;
                return true;
            }
            const LogicalGroup* group = nullptr;
            for (const LogicalGroup& candidate : kLogicalGroups)
                if (text == candidate.open)
                    group = &candidate;
            if (group != nullptr) {
                Node child;
                child.op = group->op;
                item = item->next;
                // An empty group makes the whole chain invalid; evaluated, an empty AND would
                // accept any entity and an empty OR none.
                if (!parseSequence(item, group->close, child) || child.children.empty())
                    return false;
                // evaluate reads the child of a NOT and both children of an XOR by index, so the
                // counts are settled here.
                if (child.op == Node::Op::kNot && child.children.size() != 1)
                    return false;
                if (child.op == Node::Op::kXor && child.children.size() != 2)
                    return false;
                into.children.push_back(std::move(child));
                continue;
            }
            // A relation needs a value right after it: it cannot end the chain or stand before
            // another -4 text.
            if (!isPointRelation(text) || item->next == nullptr || isOperator(item->next))
                return false;
            Node test;
            test.op = Node::Op::kTest;
            test.relation = text;
            test.item = item->next;
            // Steps over the relation and its value together, or the value would be parsed again
            // as a separate "=" test.
            item = item->next->next;
            into.children.push_back(std::move(test));
            continue;
        }
        Node test;
        // The -3 item only opens the list. The 1001 names after it are collected until another
        // code comes, and that item is left for the next round of the outer loop.
        if (item->restype == -3) {
            test.op = Node::Op::kXdata;
            for (item = item->next; item != nullptr && item->restype == 1001; item = item->next)
                test.applications.emplace_back(item->resval.string ? item->resval.string : "");
        } else {
            test.op = Node::Op::kTest;
            test.item = item;
            item = item->next;
        }
        into.children.push_back(std::move(test));
    }
    // Running out of items is the proper end at the top level, but inside a group it means that
    // the closing text is absent.
    return closing == nullptr;
}

// Prefers the DXF name of the class. Without one it drops a leading PxDb and uppercases the rest,
// so a class named PxDbFoo tests as FOO.
std::string typeNameOf(const PxDbEntity& entity) {
    PxRxClass* aClass = entity.isA();
    if (aClass != nullptr && aClass->dxfName() != nullptr)
        return aClass->dxfName();
    std::string name = aClass == nullptr ? "" : aClass->name();
    if (name.rfind("PxDb", 0) == 0)
        name = name.substr(4);
    return vstlToUpper(name);
}

VstlDxfGroup textGroup(int code, const std::string& text) {
    VstlDxfGroup group;
    group.code = code;
    group.kind = VstlDxfGroup::Kind::kText;
    group.text = text;
    return group;
}

// The kind stays at the default of VstlDxfGroup, which has to be kNumber for the numeric tests in
// groupMatches to accept the group.
VstlDxfGroup numberGroup(int code, double value) {
    VstlDxfGroup group;
    group.code = code;
    group.number = value;
    return group;
}

// Takes over the text and frees it, so it may only be given a string from malloc that nobody else
// releases.
std::string takeText(char* text) {
    std::string copy = text == nullptr ? "" : text;
    std::free(text);
    return copy;
}

// The groups a filter can test: the common properties, then what the entity files.
Groups groupsOf(const PxDbEntity& entity) {
    // One code can occur more than once, since dxfOut may file codes already added here; evaluate
    // is content if one of them matches.
    Groups groups;
    groups.push_back(textGroup(0, typeNameOf(entity)));
    groups.push_back(textGroup(8, takeText(entity.layer())));
    groups.push_back(textGroup(6, takeText(entity.linetype())));
    groups.push_back(numberGroup(62, entity.colorIndex()));
    groups.push_back(numberGroup(370, entity.lineWeight()));
    groups.push_back(numberGroup(60, entity.visibility()));
    PxDbDatabase* database = entity.database();
    // An entity without a database counts as being in model space, which also keeps the null
    // pointer from being followed.
    bool inModelSpace = database == nullptr || entity.blockId() == database->modelSpaceId();
    groups.push_back(numberGroup(67, inModelSpace ? 0 : 1));
    VstlDxfGroupRecorder recorder(database);
    entity.dxfOut(&recorder);
    groups.insert(groups.end(), recorder.groups.begin(), recorder.groups.end());
    return groups;
}

bool compare(double actual, double wanted, const std::string& relation) {
    if (relation == "*")
        return true;
    if (relation == "=")
        return std::fabs(actual - wanted) <= kEqualTolerance;
    if (relation == "!=" || relation == "/=" || relation == "<>")
        return std::fabs(actual - wanted) > kEqualTolerance;
    if (relation == "<")
        return actual < wanted;
    if (relation == "<=")
        return actual <= wanted;
    if (relation == ">")
        return actual > wanted;
    if (relation == ">=")
        return actual >= wanted;
    // The bit tests work on whole numbers, so the cast drops a fraction. With actual 5 and wanted
    // 6, "&" holds because 5 & 6 is 4, and "&=" fails because 4 is not 6.
    auto bits = static_cast<long>(actual);
    auto mask = static_cast<long>(wanted);
    if (relation == "&")
        return (bits & mask) != 0;
    return (bits & mask) == mask;
}

std::vector<std::string> pointRelations(const std::string& relation) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t comma; (comma = relation.find(',', start)) != std::string::npos; start = comma + 1)
        parts.push_back(vstlTrim(relation.substr(start, comma - start)));
    parts.push_back(vstlTrim(relation.substr(start)));
    // The last relation is repeated for the coordinates left over: ">,<" tests x with ">" and both
    // y and z with "<", and a plain "=" tests all three.
    while (parts.size() < 3)
        parts.push_back(parts.back());
    return parts;
}

bool groupMatches(const VstlDxfGroup& group, const PxResBuf& wanted, const std::string& relation) {
    // This comes before the switch, so "*" accepts a group whatever its kind or value.
    if (relation == "*")
        return true;
    // The code of the wanted item picks the kind of comparison, and a group recorded as another
    // kind fails, even under "!=".
    switch (pxutRbValueKind(wanted.restype)) {
    case PxRb::ValueKind::kString: {
        if (group.kind != VstlDxfGroup::Kind::kText)
            return false;
        bool match = VstlSelectionFilter::wildcardMatch(
            group.text, wanted.resval.string == nullptr ? "" : wanted.resval.string);
        // Text has no order here: "!=", "/=" and "<>" turn the result round, and the other
        // relations act like "=".
        return relation == "="
                   ? match
                   : (relation == "!=" || relation == "/=" || relation == "<>") != match;
    }
    case PxRb::ValueKind::kPoint: {
        if (group.kind != VstlDxfGroup::Kind::kPoint)
            return false;
        std::vector<std::string> relations = pointRelations(relation);
        const double actual[3] = {group.point.x, group.point.y, group.point.z};
        // With wanted (0, 0, 0) and ">=,>=,*", the point (2, 3, -1) passes because z is not
        // compared.
        for (size_t i = 0; i < 3; ++i)
            if (!compare(actual[i], wanted.resval.point[i], relations[i]))
                return false;
        return true;
    }
    case PxRb::ValueKind::kReal:
        return group.kind == VstlDxfGroup::Kind::kNumber &&
               compare(group.number, wanted.resval.real, relation);
    case PxRb::ValueKind::kInt16:
        return group.kind == VstlDxfGroup::Kind::kNumber &&
               compare(group.number, wanted.resval.int16, relation);
    case PxRb::ValueKind::kInt32:
        return group.kind == VstlDxfGroup::Kind::kNumber &&
               compare(group.number, wanted.resval.int32, relation);
    case PxRb::ValueKind::kNone:
    case PxRb::ValueKind::kName:
    case PxRb::ValueKind::kBinary:
        return false;
    }
    return false;
}

bool hasXdataOf(const PxDbEntity& entity, const std::vector<std::string>& applications) {
    std::vector<std::string> present;
    // The chain has to be released here, so the names are copied out before pxutRelRb frees it.
    PxResBuf* xdata = entity.xData();
    for (const PxResBuf* item = xdata; item != nullptr; item = item->next)
        if (item->restype == 1001 && item->resval.string != nullptr)
            present.emplace_back(item->resval.string);
    pxutRelRb(xdata);
    // Each requested name is a pattern that must find a match among the names present; one name
    // may serve several patterns.
    for (const std::string& wanted : applications) {
        bool found = false;
        for (const std::string& name : present)
            found = found || VstlSelectionFilter::wildcardMatch(name, wanted);
        if (!found)
            return false;
    }
    return true;
}

// The groups are gathered once and passed down the recursion, whereas xdata is read only when a
// kXdata node is reached. AND and OR stop at the first child that settles them.
bool evaluate(const Node& node, const PxDbEntity& entity, const Groups& groups) {
    switch (node.op) {
    case Node::Op::kTest:
        // An entity with no group of this code fails the test whatever the relation, "*" included.
        for (const VstlDxfGroup& group : groups)
            if (group.code == node.item->restype && groupMatches(group, *node.item, node.relation))
                return true;
        return false;
    case Node::Op::kXdata:
        return hasXdataOf(entity, node.applications);
    case Node::Op::kAnd:
        for (const Node& child : node.children)
            if (!evaluate(child, entity, groups))
                return false;
        return true;
    case Node::Op::kOr:
        for (const Node& child : node.children)
            if (evaluate(child, entity, groups))
                return true;
        return false;
    case Node::Op::kXor:
        return evaluate(node.children[0], entity, groups) !=
               evaluate(node.children[1], entity, groups);
    case Node::Op::kNot:
        return !evaluate(node.children[0], entity, groups);
    }
    return false;
}

// Matches one alternative of a pattern (no commas) from the given positions.
bool matchFrom(const std::string& text, size_t t, const std::string& pattern, size_t p) {
    while (p < pattern.size()) {
        char c = pattern[p];
        if (c == '*') {
            // Tries each length the "*" could cover, from nothing to the rest of the text. For
            // "A*C" on "ABC" the remaining "C" fails at B and succeeds one place on. k may equal
            // the text size so that a trailing "*" can cover an empty rest.
            for (size_t k = t; k <= text.size(); ++k)
                if (matchFrom(text, k, pattern, p + 1))
                    return true;
            return false;
        }
        if (t >= text.size())
            return false;
        unsigned char ch = static_cast<unsigned char>(text[t]);
        // A backquote takes the next character literally, so "`*" matches an asterisk. At the very
        // end of the pattern it falls through and stands for itself.
        if (c == '`' && p + 1 < pattern.size()) {
            if (std::toupper(ch) != std::toupper(static_cast<unsigned char>(pattern[p + 1])))
                return false;
            p += 2;
        } else if (c == '[') {
            // The search starts two places on, so a "]" directly after "[" is a member of the set:
            // "[]A]" accepts "]" or "A".
            size_t close = pattern.find(']', p + 2);
            if (close == std::string::npos)
                return false;
            bool negate = pattern[p + 1] == '~';
            bool found = false;
            for (size_t k = p + (negate ? 2 : 1); k < close; ++k) {
                // A hyphen makes a range only with a member on both sides: "[A-C]" covers A to C,
                // while in "[A-]" it is a plain character.
                if (k + 2 < close && pattern[k + 1] == '-') {
                    found = found || (std::toupper(ch) >= std::toupper(pattern[k]) &&
                                      std::toupper(ch) <= std::toupper(pattern[k + 2]));
                    k += 2;
                } else {
                    found = found || std::toupper(ch) == std::toupper(pattern[k]);
                }
            }
            if (found == negate)
                return false;
            p = close + 1;
        } else {
            // The last comparison also runs for "#" and "@", so they match themselves besides a
            // digit or a letter.
            bool ok = c == '?' || (c == '#' && std::isdigit(ch)) ||
                      (c == '@' && std::isalpha(ch)) || (c == '.' && !std::isalnum(ch)) ||
                      std::toupper(ch) == std::toupper(static_cast<unsigned char>(c));
            if (!ok)
                return false;
            ++p;
        }
        ++t;
    }
    // Text left over means that the pattern covered only a prefix: "AB" does not match "ABC".
    return t == text.size();
}

} // namespace

VstlSelectionFilter::VstlSelectionFilter(const PxResBuf* filter) {
    // The tree is built aside and stored only after a full parse, so a half-built one is not kept.
    // Copies of the filter share it.
    auto root = std::make_shared<Node>();
    const PxResBuf* item = filter;
    if (parseSequence(item, nullptr, *root))
        root_ = std::move(root);
}

bool VstlSelectionFilter::matches(PxDbObjectId entityId) const {
    if (root_ == nullptr)
        return false;
    // A null or empty chain gives a root without children, which accepts the id without opening
    // the entity.
    if (root_->children.empty())
        return true;
    PxDbEntity* entity = nullptr;
    if (pxdbOpenObject(entity, entityId, PxDb::kForRead) != Vstl::eOk)
        return false;
    // The entity stays open until evaluate returns, because a kXdata node still reads from it.
    bool match = evaluate(*root_, *entity, groupsOf(*entity));
    entity->close();
    return match;
}

bool VstlSelectionFilter::wildcardMatch(const std::string& text, const std::string& pattern) {
    size_t start = 0;
    for (;;) {
        size_t comma = pattern.find(',', start);
        // A comma behind a backquote belongs to the text, so "A`,B" is one alternative and not
        // two.
        while (comma != std::string::npos && comma > 0 && pattern[comma - 1] == '`')
            comma = pattern.find(',', comma + 1);
        std::string alternative = pattern.substr(start, comma - start);
        // A leading "~" reverses its own alternative only: "~A*,AB" accepts "XY" through the first
        // alternative and "AB" through the second.
        bool negate = !alternative.empty() && alternative[0] == '~';
        if (matchFrom(text, 0, alternative, negate ? 1 : 0) != negate)
            return true;
        if (comma == std::string::npos)
            return false;
        start = comma + 1;
    }
}
