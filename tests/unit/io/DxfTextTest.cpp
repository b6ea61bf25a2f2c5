// The text form of DXF items: reals come back as the very same doubles, and items read from a
// stream come back whole whatever the lines' lengths and wherever the reader's buffer ends.
#include "io/VstlDxfText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

VstlDxfItem real(double value) {
    VstlDxfItem item;
    item.code = 40;
    item.values[0] = value;
    return item;
}

VstlDxfItem text(std::string value) {
    VstlDxfItem item;
    item.code = 1;
    item.text = std::move(value);
    return item;
}

std::vector<VstlDxfItem> readBack(const std::vector<VstlDxfItem>& items) {
    std::vector<VstlDxfItem> read;
    EXPECT_EQ(VstlDxfText::read(VstlDxfText::write(items, nullptr), nullptr, read), Vstl::eOk);
    return read;
}

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(DxfText, RealsComeBackAsTheSameDoubles) {
    const double values[] = {0.1,
                             1.0 / 3.0,
                             -2.0 / 3.0,
                             M_PI,
                             123456789.123456789,
                             1e300,
                             DBL_MAX,
                             DBL_MIN,
                             std::numeric_limits<double>::denorm_min(),
                             4.9406564584124654e-320,
                             -0.0,
                             0.0,
                             std::nextafter(1.0, 2.0),
                             1e308,
                             -1e308,
                             0.1 + 0.2,
                             9007199254740992.0, // 2^53
                             9007199254740994.0, // the double after it
                             -9007199254740992.0,
                             999999999999999.0, // the longest whole number read digit by digit
                             1e15,
                             99999.0, // the longest whole number written as such
                             100000.0,
                             -99999.5,
                             65536.0,
                             std::nextafter(0.0, 1.0) * 3,
                             -std::numeric_limits<double>::denorm_min(),
                             std::nextafter(DBL_MIN, 0.0)};
    std::vector<VstlDxfItem> items;
    for (double value : values)
        items.push_back(real(value));
    VstlDxfItem point;
    point.code = 10;
    point.values[0] = 0.3;
    point.values[1] = -1e-9;
    point.values[2] = 7.0 / 9.0;
    items.push_back(point);
    const std::vector<VstlDxfItem> read = readBack(items);
    ASSERT_EQ(read.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(sameBits(read[i].values[k], items[i].values[k]))
                << "item " << i << " value " << k << ": " << items[i].values[k];
    // The shortest form: no digits beyond what tells the double apart.
    EXPECT_EQ(VstlDxfText::write({real(0.1)}, nullptr), "40\n0.1\n");
}

// Whole numbers are written without the general search for the shortest digits; the text must
// be the one that search gives.
TEST(DxfText, WholeRealsAreWrittenAsTheShortestExactFormWritesThem) {
    std::vector<double> values;
    for (int whole = -100001; whole <= 100001; ++whole)
        values.push_back(whole);
    for (double value : {-0.0, 1e5 - 0.5, 123456.0, 1e6, -1e6, 4294967296.0, 0.5, -0.25})
        values.push_back(value);
    std::vector<VstlDxfItem> items;
    for (double value : values)
        items.push_back(real(value));
    std::istringstream written(VstlDxfText::write(items, nullptr));
    for (double value : values) {
        char text[64];
        const std::string exact(text, std::to_chars(text, text + sizeof text, value).ptr);
        std::string code;
        std::string line;
        ASSERT_TRUE(std::getline(written, code) && std::getline(written, line));
        ASSERT_EQ(line, exact);
    }
}

// Whole numbers of up to 15 digits are read digit by digit; longer ones and the rest by the
// exact parser. Either way the double is the one from_chars gives.
TEST(DxfText, WholeRealsAreReadAsTheExactParserReadsThem) {
    const char* const texts[] = {"0",
                                 "-0",
                                 "7",
                                 "-7",
                                 "000123",
                                 "999999999999999",
                                 "-999999999999999",
                                 "1000000000000000",
                                 "9007199254740993", // halfway between two doubles
                                 "18446744073709551616",
                                 "123456789012345678901234567890"};
    for (const char* text : texts) {
        std::vector<VstlDxfItem> read;
        ASSERT_EQ(VstlDxfText::read(std::string("40\n") + text + "\n", nullptr, read), Vstl::eOk)
            << text;
        ASSERT_EQ(read.size(), 1u);
        double exact = 0;
        std::from_chars(text, text + std::strlen(text), exact);
        EXPECT_TRUE(sameBits(read[0].values[0], exact)) << text << " read as " << read[0].values[0];
    }
}

// A group code line is an optional minus and decimal digits naming a code from -5 to 1071,
// nothing else.
TEST(DxfText, GroupCodesAreReadOnlyInTheirOwnSpelling) {
    struct Case {
        const char* code;
        const char* value;
        bool read;
        int groupCode;
    };
    const Case cases[] = {
        {"1", "a", true, 1},     {"001", "a", true, 1}, {"00000000000000000000001", "a", true, 1},
        {"-0", "a", true, 0},    {"-4", "a", true, -4}, {"1071", "7", true, 1071},
        {"1072", "7", false, 0}, {"-6", "a", false, 0}, {"99999999999999999999", "a", false, 0},
        {"+1", "a", false, 0},   {" 1", "a", false, 0}, {"1 ", "a", false, 0},
        {"1a", "a", false, 0},   {"", "a", false, 0},   {"-", "a", false, 0},
        {"18", "1", false, 0}}; // a code that carries no value
    for (const Case& c : cases) {
        std::vector<VstlDxfItem> read;
        const std::string text = std::string(c.code) + "\n" + c.value + "\n";
        const Vstl::ErrorStatus es = VstlDxfText::read(text, nullptr, read);
        EXPECT_EQ(es, c.read ? Vstl::eOk : Vstl::eBadDxfFile) << '"' << c.code << '"';
        if (c.read && es == Vstl::eOk) {
            ASSERT_EQ(read.size(), 1u);
            EXPECT_EQ(read[0].code, c.groupCode) << '"' << c.code << '"';
        }
    }
}

// Numbers are read where they lie in the reader's buffer; the last line needs no line feed.
TEST(DxfText, TheLastValueIsReadWithOrWithoutItsLineFeed) {
    struct Case {
        const char* text;
        bool read;
    };
    const Case cases[] = {{"40\n1.5", true},
                          {"40\n1.5\n", true},
                          {"70\n-12", true},
                          {"90\n7\n", true},
                          {"1\nAB", true},
                          {"330\n1F", true},
                          {"10\n1\n20\n2\n30\n3", true},
                          {"40", false},
                          {"40\n", false},
                          {"40\n1.5x", false},
                          {"70\n1.5", false},
                          {"10\n1\n20\n2\n30", false}};
    for (const Case& c : cases) {
        std::vector<VstlDxfItem> read;
        EXPECT_EQ(VstlDxfText::read(c.text, nullptr, read), c.read ? Vstl::eOk : Vstl::eBadDxfFile)
            << c.text;
    }
    std::vector<VstlDxfItem> read;
    ASSERT_EQ(VstlDxfText::read("10\n1\n20\n-2.5\n30\n3e2", nullptr, read), Vstl::eOk);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].values[0], 1.0);
    EXPECT_EQ(read[0].values[1], -2.5);
    EXPECT_EQ(read[0].values[2], 300.0);
}

TEST(DxfText, RealsInOtherSpellingsAreStillRead) {
    std::vector<VstlDxfItem> read;
    ASSERT_EQ(VstlDxfText::read("40\n+2.5\n40\n 1e2\n40\n0x1p3\n", nullptr, read), Vstl::eOk);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].values[0], 2.5);
    EXPECT_EQ(read[1].values[0], 100.0);
    EXPECT_EQ(read[2].values[0], 8.0);
    EXPECT_EQ(VstlDxfText::read("40\n2.5 \n", nullptr, read), Vstl::eBadDxfFile);
}

// Many lines of many lengths, and one text longer than the reader's buffer.
TEST(DxfText, ItemsAcrossTheReadersBufferComeBackWhole) {
    std::vector<VstlDxfItem> items;
    for (int i = 0; i < 60000; ++i)
        items.push_back(i % 3 == 0 ? real(i / 7.0) : text(std::string(i % 41, 'a' + i % 26)));
    items.push_back(text(std::string(3 << 20, 'x') + "\\end"));
    items.push_back(real(-1.5));
    // Escaped texts and chunks, so that the writer's buffer fills in the middle of them too.
    for (int i = 0; i < 40000; ++i) {
        if (i % 2 == 0) {
            items.push_back(text(std::string(i % 29, 'q') + "\\\n\r" + std::to_string(i)));
            continue;
        }
        VstlDxfItem chunk;
        chunk.code = 1004;
        for (int k = 0; k < 1 + i % 64; ++k)
            chunk.binary.push_back(static_cast<char>(i * 31 + k));
        items.push_back(std::move(chunk));
    }
    VstlDxfItem largest;
    largest.code = 1004;
    largest.binary.assign(32767, '\xA5');
    items.push_back(largest);
    const std::vector<VstlDxfItem> read = readBack(items);
    ASSERT_EQ(read.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        ASSERT_EQ(read[i].code, items[i].code) << "item " << i;
        ASSERT_EQ(read[i].text, items[i].text) << "item " << i;
        ASSERT_EQ(read[i].values[0], items[i].values[0]) << "item " << i;
        ASSERT_EQ(read[i].binary, items[i].binary) << "item " << i;
    }
}

// A block names every entity it holds in its own object: such an object is read through a
// window of its items, not kept whole, and comes back whole and in order all the same.
TEST(DxfText, AnObjectOfVeryManyItemsIsReadThroughAWindow) {
    constexpr int kCount = 200000;
    std::string text = "0\nBLOCK\n";
    for (int i = 0; i < kCount; ++i)
        text += "90\n" + std::to_string(i) + "\n";
    text += "0\nEOF\n";
    std::istringstream in(text);
    VstlDxfTextReader reader(in, nullptr);
    VstlDxfItemFiler filer(nullptr, reader);
    std::string name;
    ASSERT_TRUE(filer.takeObjectStart(name));
    EXPECT_EQ(name, "BLOCK");
    std::size_t mostKept = 0;
    for (int i = 0; i < kCount; ++i) {
        PxResBuf item{};
        ASSERT_EQ(filer.readItem(&item), Vstl::eOk) << "item " << i;
        ASSERT_EQ(item.resval.int32, i);
        if (i % 5000 == 4999) { // stepping back works wherever the window is
            ASSERT_EQ(filer.pushBackItem(), Vstl::eOk);
            ASSERT_EQ(filer.readItem(&item), Vstl::eOk);
            ASSERT_EQ(item.resval.int32, i);
        }
        mostKept = std::max(mostKept, filer.items().size());
    }
    PxResBuf end{};
    EXPECT_EQ(filer.readItem(&end), Vstl::eEndOfFile);
    ASSERT_TRUE(filer.takeObjectStart(name));
    EXPECT_EQ(name, "EOF");
    EXPECT_TRUE(filer.atEOF());
    EXPECT_FALSE(reader.failed());
    EXPECT_LT(mostKept, static_cast<std::size_t>(kCount / 10));
}

} // namespace
