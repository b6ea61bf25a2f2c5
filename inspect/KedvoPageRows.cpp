/*
 * Compares two sets of property rows and renders rows as tab-separated text or as JSON. For a
 * comparison, rowsByKey gives the rows of both sides keys that can be looked up in the other side.
 * kedvoSectionOfRow yields the first and count that kedvoRowsText takes, so the two together give
 * the text of a whole section. Nothing is kept between calls, and row indices refer to the vector
 * passed in.
 */
#include "inspect/KedvoPageRows.h"

#include "util/KedvoJson.h"

#include <map>
#include <tuple>

namespace {

using RowKey = std::tuple<std::string, std::string, int>;

// Each row but the headers under its key: section, field and which row of that field it is.
std::map<RowKey, size_t> rowsByKey(const KedvoPageRows& rows, std::vector<RowKey>* keys) {
    std::map<RowKey, size_t> byKey;
    std::map<std::pair<std::string, std::string>, int> seen;
    for (size_t i = 0; i < rows.size(); ++i) {
        const KedvoPageRow& row = rows[i];
        if (row.header)
            continue;
        // The counter rises after use, so three rows of one field in one section are numbered 0, 1
        // and 2. That makes the keys unique, and emplace drops no row.
        const RowKey key{row.section, row.field, seen[{row.section, row.field}]++};
        byKey.emplace(key, i);
        // The map sorts by key, so the order of the rows has to be kept separately.
        if (keys != nullptr)
            keys->push_back(key);
    }
    return byKey;
}

} // namespace

std::vector<KedvoRowDifference> kedvoRowDifferences(const KedvoPageRows& before,
                                                    const KedvoPageRows& after) {
    std::vector<RowKey> beforeKeys, afterKeys;
    const std::map<RowKey, size_t> beforeRows = rowsByKey(before, &beforeKeys);
    const std::map<RowKey, size_t> afterRows = rowsByKey(after, &afterKeys);
    std::vector<KedvoRowDifference> differences;
    // Pairing goes by position within a field: if the values A, B become A, X, B, the second row
    // is reported as changed from B to X and the third as added with B.
    for (const RowKey& key : afterKeys) {
        const size_t index = afterRows.at(key);
        const KedvoPageRow& row = after[index];
        const auto old = beforeRows.find(key);
        if (old != beforeRows.end() && before[old->second].value == row.value)
            continue;
        KedvoRowDifference difference{row.section, row.field, "", row.value};
        difference.afterRow = static_cast<int>(index);
        // inBefore tells a row that was absent from one whose value was empty.
        if (old != beforeRows.end())
            difference.before = before[old->second].value;
        else
            difference.inBefore = false;
        differences.push_back(std::move(difference));
    }
    // Keys on both sides were dealt with above, so only rows that disappeared are left; their
    // afterRow stays -1.
    for (const RowKey& key : beforeKeys) {
        if (afterRows.count(key) != 0)
            continue;
        const KedvoPageRow& row = before[beforeRows.at(key)];
        KedvoRowDifference difference{row.section, row.field, row.value, ""};
        difference.inAfter = false;
        differences.push_back(std::move(difference));
    }
    return differences;
}

std::string kedvoRowsText(const KedvoPageRows& rows, size_t first, size_t count) {
    std::string text;
    // Testing both limits lets a count that reaches past the end stop at the last row.
    for (size_t i = first; i < rows.size() && i < first + count; ++i) {
        if (!text.empty())
            text += '\n';
        text += rows[i].field;
        if (!rows[i].header)
            text += '\t' + rows[i].value;
    }
    return text;
}

void kedvoSectionOfRow(const KedvoPageRows& rows, size_t row, size_t& first, size_t& count) {
    first = row;
    // Rows ahead of the first header count as a section, since the walk back also ends at row 0.
    // With seven rows and headers at 0 and 4, row 2 gives first 0 and count 4, and row 5 gives
    // first 4 and count 3.
    while (first > 0 && !rows[first].header)
        --first;
    // Starting one past row keeps a header from ending its own section.
    size_t end = row + 1;
    while (end < rows.size() && !rows[end].header)
        ++end;
    count = end - first;
}

std::string kedvoSectionsJson(const KedvoPageRows& rows, const std::string& indent) {
    std::string json = "[";
    bool openSection = false;
    bool firstRow = true;
    const auto openNewSection = [&](const std::string& name) {
        // The previous section is closed, with its comma, only when another follows, so the last
        // one gets no trailing comma.
        if (openSection)
            json += "\n" + indent + "    ]\n" + indent + "  },";
        json += "\n" + indent + "  {\n" + indent + "    \"section\": " + KedvoJson::quoted(name) +
                ",\n" + indent + "    \"rows\": [";
        openSection = true;
        firstRow = true;
    };
    for (const KedvoPageRow& row : rows) {
        // Rows ahead of the first header need an enclosing section too, so the first row opens one
        // whether or not it is a header.
        if (row.header || !openSection)
            openNewSection(row.section);
        if (row.header)
            continue;
        json += std::string(firstRow ? "" : ",") + "\n" + indent +
                "      {\"field\": " + KedvoJson::quoted(row.field) +
                ", \"value\": " + KedvoJson::quoted(row.value) + "}";
        firstRow = false;
    }
    // Without rows no section was opened, and the result is a plain [].
    if (openSection)
        json += "\n" + indent + "    ]\n" + indent + "  }\n" + indent;
    return json + "]";
}
