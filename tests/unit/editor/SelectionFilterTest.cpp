/*
 * Checks the filter that decides which entities a selection keeps, from its text patterns up to
 * nested logical groups. A filter is a chain of result buffers: a group code with the value to
 * match, or code -4 with an operator. The Chain helper builds such a chain, kept() turns it into a
 * VstlSelectionFilter and tries it on three known entities, and the answer comes back as a string
 * of letters. Malformed chains are built by hand at the end and need only be reported as invalid.
 */
#include "EditorFixture.h"

#include "PxDbLayerTableRecord.h"
#include "PxDbSymbolTable.h"
#include "PxResBuf.h"
#include "ed/VstlSelectionFilter.h"

#include <memory>
#include <string>

namespace {

TEST(Wildcards, MatchAsTheHostDoes) {
    struct Case {
        const char* text;
        const char* pattern;
        bool match;
    };
    // Case is ignored, and ? needs exactly one character, so WALL fails against WALL?. # stands
    // for a digit, @ for a letter and . for a character that is neither. A comma separates
    // alternatives, a leading ~ negates, also inside brackets, and a backquote makes the next
    // character literal.
    const Case cases[] = {
        {"WALLS", "*", true},     {"walls", "WALL?", true},  {"WALL", "WALL?", false},
        {"A1", "A#", true},       {"AB", "A#", false},       {"X9", "@#", true},
        {"A-B", "A.B", true},     {"AXB", "A.B", false},     {"DOOR", "WALL,DOOR", true},
        {"DOOR", "~DOOR", false}, {"WINDOW", "~DOOR", true}, {"B", "[ABC]", true},
        {"D", "[A-C]", false},    {"D", "[~A-C]", true},     {"A*B", "A`*B", true},
        {"AXB", "A`*B", false},   {"A,B", "A`,B", true},     {"", "*", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VstlSelectionFilter::wildcardMatch(c.text, c.pattern), c.match)
            << c.text << " against " << c.pattern;
}

// A chain node by node, since group code 0 ends pxutBuildList's arguments.
class Chain {
public:
    // In the tests the Chain is a temporary that lives to the end of the full expression, so the
    // buffers outlast the filter that kept() builds on them.
    ~Chain() { pxutRelRb(head_); }
    // Serves names and layers as well as the -4 operators, since both carry strings. Returning
    // *this lets the calls be strung together in chain order.
    Chain& text(int code, const char* value) {
        PxResBuf* node = append(code);
        pxutNewString(value, node->resval.string);
        return *this;
    }
    Chain& integer(int code, int value) {
        append(code)->resval.int16 = static_cast<std::int16_t>(value);
        return *this;
    }
    Chain& real(int code, double value) {
        append(code)->resval.real = value;
        return *this;
    }
    Chain& point(int code, double x, double y) {
        PxResBuf* node = append(code);
        node->resval.point[0] = x;
        node->resval.point[1] = y;
        return *this;
    }
    const PxResBuf* get() const { return head_; }

private:
    // Links a new node at the tail and returns it for the caller to fill. The walk from the head
    // on each call is of no matter for chains this short.
    PxResBuf* append(int code) {
        PxResBuf* node = pxutNewRb(code);
        if (head_ == nullptr)
            head_ = node;
        else
            pxutRbLast(head_)->next = node;
        return node;
    }
    // Null while nothing was appended; the filter then gets a null chain, which keeps every
    // entity.
    PxResBuf* head_ = nullptr;
};

class Filters : public EditorTest {
protected:
    // The three differ so that each test can tell them apart: the red line is on layer 0 with
    // colour 1, the wall line on WALLS with its colour left at 256 (by layer), the circle on WALLS
    // with colour 1 and radius 3. The layer has to exist before an entity can be put on it.
    void SetUp() override {
        EditorTest::SetUp();
        makeLayer("WALLS");
        redLine = line(0, 0, 1, 0);
        setColor(redLine, 1);
        wallLine = line(0, 1, 1, 1);
        setLayer(wallLine, "WALLS");
        bigCircle = circle(5, 5, 3);
        setLayer(bigCircle, "WALLS");
        setColor(bigCircle, 1);
    }
    void makeLayer(const char* name) {
        PxDbLayerTable* table = nullptr;
        ASSERT_EQ(db->getSymbolTable(table, PxDb::kForWrite), Vstl::eOk);
        auto layer = std::make_unique<PxDbLayerTableRecord>();
        layer->setName(name);
        ASSERT_EQ(table->add(layer.get()), Vstl::eOk);
        // After a successful add the table owns the record, so it is released and closed, not
        // deleted.
        layer.release()->close();
        table->close();
    }
    // Returns nothing because the ASSERT macros can only leave a void function. The entity is
    // closed again so that none stays open for write when the filter reads it.
    static void setLayer(PxDbObjectId id, const char* name) {
        PxDbEntity* entity = nullptr;
        ASSERT_EQ(pxdbOpenObject(entity, id, PxDb::kForWrite), Vstl::eOk);
        EXPECT_EQ(entity->setLayer(name), Vstl::eOk);
        entity->close();
    }
    static void setColor(PxDbObjectId id, int index) {
        PxDbEntity* entity = nullptr;
        ASSERT_EQ(pxdbOpenObject(entity, id, PxDb::kForWrite), Vstl::eOk);
        EXPECT_EQ(entity->setColorIndex(static_cast<std::uint16_t>(index)), Vstl::eOk);
        entity->close();
    }
    // Which of the three entities the filter keeps, as "r", "w", "c" letters.
    std::string kept(const Chain& chain) const {
        // One filter is tried on all three ids, in the fixed order r, w, c, so the expected
        // strings don't depend on the order of the groups.
        VstlSelectionFilter filter(chain.get());
        EXPECT_TRUE(filter.isValid());
        std::string letters;
        if (filter.matches(redLine))
            letters += "r";
        if (filter.matches(wallLine))
            letters += "w";
        if (filter.matches(bigCircle))
            letters += "c";
        return letters;
    }
    PxDbObjectId redLine, wallLine, bigCircle;
};

TEST_F(Filters, GroupsInARowMustAllMatch) {
    EXPECT_EQ(kept(Chain().text(0, "LINE")), "rw");
    EXPECT_EQ(kept(Chain().text(8, "wall*")), "wc");
    // WALLS alone keeps w and c, colour 1 alone r and c; only the circle passes both.
    EXPECT_EQ(kept(Chain().text(8, "WALLS").integer(62, 1)), "c");
    // The comma list lets all three through, and 256 then leaves the wall line, the one that was
    // never given a colour.
    EXPECT_EQ(kept(Chain().text(0, "CIRCLE,LINE").integer(62, 256)), "w");
    EXPECT_EQ(kept(Chain()), "rwc");
}

TEST_F(Filters, LogicalGroupsCombine) {
    EXPECT_EQ(kept(Chain().text(-4, "<OR").integer(62, 1).text(8, "WALLS").text(-4, "OR>")), "rwc");
    EXPECT_EQ(kept(Chain().text(-4, "<NOT").text(0, "LINE").text(-4, "NOT>")), "c");
    // The same two groups as in the OR above, but the circle meets both and so drops out.
    EXPECT_EQ(kept(Chain().text(-4, "<XOR").integer(62, 1).text(8, "WALLS").text(-4, "XOR>")),
              "rw");
    // LINE keeps r and w; the inner NOT then removes the red line, which is on layer 0.
    EXPECT_EQ(kept(Chain()
                       .text(-4, "<AND")
                       .text(0, "LINE")
                       .text(-4, "<NOT")
                       .text(8, "0")
                       .text(-4, "NOT>")
                       .text(-4, "AND>")),
              "w");
}

TEST_F(Filters, RelationalOperatorsTestTheNextGroup) {
    // The circle's radius is 3; every entity files its linetype scale 1 under the same code.
    EXPECT_EQ(kept(Chain().text(-4, ">").real(40, 2.5)), "c");
    // The colours are 1, 256 and 1, and 256 is not below 100.
    EXPECT_EQ(kept(Chain().text(-4, "<").integer(62, 100)), "rc");
    EXPECT_EQ(kept(Chain().text(-4, "!=").integer(62, 1)), "w");
    // Only lines have an end point: (1,0) for the red line, (1,1) for the other.
    EXPECT_EQ(kept(Chain().text(-4, "*").point(11, 0, 0)), "rw");
    // One operator for each coordinate. x = 1 holds for both lines, y > 0.5 only for the wall
    // line's 1, and * accepts any z.
    EXPECT_EQ(kept(Chain().text(-4, "=,>,*").point(11, 1, 0.5)), "w");
}

TEST(FilterChains, MalformedChainsAreInvalid) {
    struct Case {
        const char* what;
        // Text values are enough here, since both the operators and layer code 8 take strings.
        std::vector<std::pair<int, const char*>> items;
    };
    // Each chain breaks one rule: groups must be closed, opened first, hold something and have a
    // known name, NOT takes one operand, and a relation needs a group after it.
    const Case cases[] = {
        {"unclosed group", {{-4, "<OR"}, {8, "A"}}},
        {"closing without opening", {{8, "A"}, {-4, "OR>"}}},
        {"empty group", {{-4, "<AND"}, {-4, "AND>"}}},
        {"NOT of two", {{-4, "<NOT"}, {8, "A"}, {8, "B"}, {-4, "NOT>"}}},
        {"unknown operator", {{-4, "<MAYBE"}, {8, "A"}, {-4, "MAYBE>"}}},
        {"relation at the end", {{8, "A"}, {-4, ">"}}},
    };
    for (const Case& c : cases) {
        PxResBuf* head = nullptr;
        for (const auto& [code, text] : c.items) {
            PxResBuf* node = pxutNewRb(code);
            pxutNewString(text, node->resval.string);
            if (head == nullptr)
                head = node;
            else
                pxutRbLast(head)->next = node;
        }
        // The filter is a temporary and is gone at the end of this statement, before its chain is
        // released.
        EXPECT_FALSE(VstlSelectionFilter(head).isValid()) << c.what;
        pxutRelRb(head);
    }
}

} // namespace
