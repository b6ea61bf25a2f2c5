/*
 * Checks the layout and painting of the splash dialog against a bitmap file generated for each
 * test. SetUp attaches the module and writes a 120 by 80 picture, and TearDown removes the file
 * and detaches again. Each test sets its texts before create, then reads the control rectangles
 * back in client coordinates.
 */
#include "CRect.h"
#include "CWnd.h"
#include "PxRxApp.h"
#include "app/KedvoModuleState.h"
#include "app/KedvoUiDlgSplash.h"
#include "res/resource.h"
#include "ui/PxWindowHandle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Appends the low size bytes of value, lowest byte first, as bitmap files store numbers: 40 with
// size 4 becomes 28 00 00 00 in hex.
void putWord(std::vector<unsigned char>& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// A two-colour bitmap file of the given size, written to a temporary file.
std::string writeBitmap(int width, int height) {
    // Bitmap rows are padded to a multiple of 4 bytes. A width of 120 at 8 bits gives 991 / 32 =
    // 30 words, so 120 bytes; a width of 121 would give 124.
    const int rowBytes = ((width * 8 + 31) / 32) * 4;
    std::vector<unsigned char> bytes = {'B', 'M'};
    // File header, info header and two palette entries of 4 bytes: the pixels start at byte 62.
    const uint32_t offBits = 14 + 40 + 2 * 4;
    putWord(bytes, offBits + rowBytes * height, 4);
    putWord(bytes, 0, 4);
    putWord(bytes, offBits, 4);
    putWord(bytes, 40, 4);
    putWord(bytes, width, 4);
    putWord(bytes, height, 4);
    putWord(bytes, 1, 2);
    putWord(bytes, 8, 2);
    // Compression, image size and the two resolutions may all be zero in an uncompressed bitmap.
    for (int field = 0; field < 4; ++field)
        putWord(bytes, 0, 4);
    putWord(bytes, 2, 4);
    putWord(bytes, 0, 4);
    putWord(bytes, 0x00000000, 4);
    putWord(bytes, 0x00ffffff, 4);
    // Every pixel, padding included, gets palette index 1, the white entry.
    bytes.resize(offBits + rowBytes * height, 1);
    // mkstemp writes the final name over the X characters, so this has to be a writable array.
    char path[] = "/tmp/kedvo-splash-XXXXXX";
    int descriptor = mkstemp(path);
    EXPECT_GE(descriptor, 0);
    EXPECT_EQ(write(descriptor, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    close(descriptor);
    return path;
}

// GetWindowRect answers in screen coordinates; they are converted so that the expected values do
// not depend on where the dialog stands.
CRect clientRectOf(const CWnd& dialog, int id) {
    CRect rect;
    CWnd* control = dialog.GetDlgItem(id);
    EXPECT_NE(control, nullptr);
    control->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    return rect;
}

class Splash : public ::testing::Test {
protected:
    void SetUp() override {
        // The test program carries the module's resources.
        kedvoProcessAttach(pxrxGetModuleInstance(reinterpret_cast<const void*>(&writeBitmap)));
        path = writeBitmap(120, 80);
    }
    void TearDown() override {
        std::remove(path.c_str());
        kedvoProcessDetach();
    }
    std::string path;
};

TEST_F(Splash, ThePictureAndEachTextGetTheirPlaceAndTheWindowFitsThem) {
    struct Case {
        const char* version;
        int lines;
    };
    // An empty version text takes no line, so the window is one line lower in height than with
    // "2.0".
    for (const Case& test : {Case{"2.0", 2}, Case{"", 1}}) {
        KedvoUiDlgSplash splash(path.c_str(), nullptr);
        splash.setText(0, "Kedvo");
        splash.setText(1, test.version);
        ASSERT_TRUE(splash.create());
        EXPECT_EQ(splash.bitmapWidth(), 120);
        EXPECT_EQ(splash.bitmapHeight(), 80);
        EXPECT_EQ(clientRectOf(splash, IDC_KEDVO_SPLASH_PICTURE), CRect(10, 10, 130, 90));

        const CRect first = clientRectOf(splash, IDC_KEDVO_SPLASH_TEXT1);
        // Measured from the first text, so no font height is fixed here; the other expectations
        // build on it.
        const int lineHeight = first.Height();
        EXPECT_GT(lineHeight, 0);
        EXPECT_EQ(first, CRect(10, 90, 130, 90 + lineHeight));
        if (test.lines == 2)
            EXPECT_EQ(clientRectOf(splash, IDC_KEDVO_SPLASH_TEXT2),
                      CRect(10, 90 + lineHeight, 130, 90 + 2 * lineHeight));
        else
            EXPECT_TRUE(clientRectOf(splash, IDC_KEDVO_SPLASH_TEXT2).IsRectEmpty());
        EXPECT_TRUE(clientRectOf(splash, IDC_KEDVO_SPLASH_TEXT3).IsRectEmpty());

        CRect window;
        splash.GetWindowRect(&window);
        // The picture's width of 120 plus 30; the height likewise adds 30 to the picture and its
        // text lines.
        EXPECT_EQ(window.Width(), 150);
        EXPECT_EQ(window.Height(), 80 + test.lines * lineHeight + 30) << test.version;
        CString text;
        splash.GetDlgItemText(IDC_KEDVO_SPLASH_TEXT1, text);
        EXPECT_STREQ(text, "Kedvo");

        splash.UpdateWindow();
        const std::vector<std::string> painted = splash.GetSafeHwnd()->paintRecord;
        // The 2 entries are the two colours written by writeBitmap. The palette has to be selected
        // and realized before the bitmap is drawn at the picture's place.
        EXPECT_EQ(painted, (std::vector<std::string>{"SelectPalette 2 entries", "RealizePalette",
                                                     "Bitmap memory 10,10 120x80"}));
        splash.DestroyWindow();
    }
}

TEST_F(Splash, AFileThatIsNotABitmapLeavesTheTemplateLayout) {
    // Overwrites the good bitmap from SetUp, so the path exists but its content is no picture.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fputs("not a picture", file);
    std::fclose(file);
    KedvoUiDlgSplash splash(path.c_str(), nullptr);
    splash.setText(0, "Kedvo");
    // An unreadable picture does not make create fail; the width stays 0 and the text set above
    // never reaches its control.
    ASSERT_TRUE(splash.create());
    EXPECT_EQ(splash.bitmapWidth(), 0);
    CString text;
    splash.GetDlgItemText(IDC_KEDVO_SPLASH_TEXT1, text);
    EXPECT_STREQ(text, "") << "nothing is laid out without a picture";
    splash.DestroyWindow();
}

} // namespace
