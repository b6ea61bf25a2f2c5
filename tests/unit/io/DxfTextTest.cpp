// The text form of DXF items: reals come back as the very same doubles, and items read from a
// stream come back whole whatever the lines' lengths and wherever the reader's buffer ends.
#include "io/VstlDxfText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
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
                             std::nextafter(1.0, 2.0)};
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
    const std::vector<VstlDxfItem> read = readBack(items);
    ASSERT_EQ(read.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        ASSERT_EQ(read[i].code, items[i].code) << "item " << i;
        ASSERT_EQ(read[i].text, items[i].text) << "item " << i;
        ASSERT_EQ(read[i].values[0], items[i].values[0]) << "item " << i;
    }
}

} // namespace
