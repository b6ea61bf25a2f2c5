// The rows of a property page as plain data: what two sets of rows differ in, and the rows as
// text to copy and as JSON to save.
#pragma once

#include <string>
#include <vector>

struct KedvoPageRow {
    std::string section; // the class section the row is in ("" before the first)
    std::string field;
    std::string value;
    bool header = false; // the section's own header row
};

using KedvoPageRows = std::vector<KedvoPageRow>;

// A row that differs: its value before and after, or absent (present false) on one side.
struct KedvoRowDifference {
    std::string section;
    std::string field;
    std::string before;
    std::string after;
    bool inBefore = true;
    bool inAfter = true;
    // The row's index among the rows after, -1 when only the rows before have it.
    int afterRow = -1;
};

// Rows are matched by section and field, the nth row of a field with the nth (lists such as
// vertices repeat their fields); header rows are not compared. Differences come in the order
// of the rows after, then the rows that only the rows before had.
std::vector<KedvoRowDifference> kedvoRowDifferences(const KedvoPageRows& before,
                                                    const KedvoPageRows& after);

// One line per row, field and value separated by a tab; a header row is its header text.
std::string kedvoRowsText(const KedvoPageRows& rows, size_t first, size_t count);
// The rows of the section that row is in, its header included: first and count.
void kedvoSectionOfRow(const KedvoPageRows& rows, size_t row, size_t& first, size_t& count);

// A JSON array of the sections, each {"section": NAME, "rows": [{"field", "value"}...]};
// indent is the indentation of the array's own lines.
std::string kedvoSectionsJson(const KedvoPageRows& rows, const std::string& indent);
