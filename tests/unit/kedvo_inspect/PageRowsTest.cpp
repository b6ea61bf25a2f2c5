/*
 * Checks the functions that work on a property page held as a plain list of rows: comparing two
 * pages, finding the section around a row, and writing rows out as text or JSON. No drawing is
 * needed, since the helpers build small pages by hand. Row order matters throughout, because a
 * section is a header followed by its rows, and repeated fields are told apart by their position.
 */
#include "inspect/KedvoPageRows.h"

#include <gtest/gtest.h>

namespace {

// The last member marks the row as a header; the field repeats the section name between markers
// and the value stays empty.
KedvoPageRow header(const char* section) {
    return {section, std::string("------ ") + section + " ------", "", true};
}

KedvoPageRow row(const char* section, const char* field, const char* value) {
    return {section, field, value, false};
}

// A polyline's page: vertices repeat their field.
KedvoPageRows polyline(const char* second, const char* third) {
    return {header("PxDbObject"),
            row("PxDbObject", "Handle", "1E"),
            header("PxDbPolyline"),
            row("PxDbPolyline", "Vertex", "(0, 0)"),
            row("PxDbPolyline", "Vertex", second),
            row("PxDbPolyline", "Vertex", third)};
}

TEST(KedvoPageRows, RepeatedFieldsAreMatchedInTheirOrder) {
    // The second Vertex of one page is compared with the second of the other. Matching by name
    // alone would set each against the first, (0, 0). The changed row has index 4: two headers,
    // the handle and the first vertex come before it.
    const auto differences =
        kedvoRowDifferences(polyline("(1, 0)", "(2, 0)"), polyline("(1, 5)", "(2, 0)"));
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_EQ(differences[0].field, "Vertex");
    EXPECT_EQ(differences[0].before, "(1, 0)");
    EXPECT_EQ(differences[0].after, "(1, 5)");
    EXPECT_EQ(differences[0].afterRow, 4);
}

TEST(KedvoPageRows, RowsOnOneSideOnlyAreDifferencesAndHeadersAreNot) {
    const KedvoPageRows line = {header("PxDbObject"), row("PxDbObject", "Handle", "1E"),
                                header("PxDbLine"), row("PxDbLine", "Start Pt", "(0, 0)")};
    const KedvoPageRows circle = {header("PxDbObject"), row("PxDbObject", "Handle", "1E"),
                                  header("PxDbCircle"), row("PxDbCircle", "Radius", "1")};
    // Rows found only in the second page come first, then those only in the first page. The latter
    // have no place in the second page, hence the index -1.
    const auto differences = kedvoRowDifferences(line, circle);
    ASSERT_EQ(differences.size(), 2u);
    EXPECT_EQ(differences[0].field, "Radius");
    EXPECT_FALSE(differences[0].inBefore);
    EXPECT_EQ(differences[0].afterRow, 3);
    EXPECT_EQ(differences[1].field, "Start Pt");
    EXPECT_FALSE(differences[1].inAfter);
    EXPECT_EQ(differences[1].afterRow, -1);
    EXPECT_TRUE(kedvoRowDifferences(line, line).empty());
}

TEST(KedvoPageRows, SectionsRunFromTheirHeaderToTheNext) {
    const KedvoPageRows rows = polyline("(1, 0)", "(2, 0)");
    struct Case {
        size_t row, first, count;
    };
    // A header belongs to the section it opens and is counted in it: rows 4 and 5 both lie in the
    // section that starts at 2 and holds a header and three vertices, so 4 rows.
    for (const Case& c : {Case{1, 0, 2}, Case{0, 0, 2}, Case{4, 2, 4}, Case{5, 2, 4}}) {
        // 99 is no valid answer for a page of six rows, so an output left unset fails the checks.
        size_t first = 99, count = 99;
        kedvoSectionOfRow(rows, c.row, first, count);
        EXPECT_EQ(first, c.first) << "row " << c.row;
        EXPECT_EQ(count, c.count) << "row " << c.row;
    }
    // A header line has no tab, and the last line has no line break after it.
    EXPECT_EQ(kedvoRowsText(rows, 0, 2), "------ PxDbObject ------\nHandle\t1E");
}

TEST(KedvoPageRows, SectionsJsonIsOneObjectPerSection) {
    // Covers two special cases at once: quotes inside a value, which must be escaped, and a header
    // without rows, which still gives a section with an empty list.
    const KedvoPageRows rows = {header("PxDbObject"), row("PxDbObject", "Name", "a \"b\""),
                                header("PxDbSymbolTable")};
    EXPECT_EQ(kedvoSectionsJson(rows, ""),
              "[\n"
              "  {\n"
              "    \"section\": \"PxDbObject\",\n"
              "    \"rows\": [\n"
              "      {\"field\": \"Name\", \"value\": \"a \\\"b\\\"\"}\n"
              "    ]\n"
              "  },\n"
              "  {\n"
              "    \"section\": \"PxDbSymbolTable\",\n"
              "    \"rows\": [\n"
              "    ]\n"
              "  }\n"
              "]");
    EXPECT_EQ(kedvoSectionsJson({}, ""), "[]");
}

} // namespace
