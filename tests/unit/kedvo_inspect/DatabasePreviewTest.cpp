/*
 * Checks the picture drawn into a window from a drawing file, without a real screen: the window
 * keeps its text and a record of its paint calls, and the tests compare those. The fixture
 * supplies a 200 by 100 window and a temporary path, but no file. Each test first puts a file
 * there, or leaves it out, and then asks for the preview.
 */
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbLine.h"
#include "PxDbMain.h"
#include "PxDbPreview.h"
#include "ScriptedInput.h"
#include "io/VstlDwgWriter.h"
#include "ui/PxWindowHandle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class DrawingPreview : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test programs that run at the same time from writing to
        // each other's file.
        path = std::filesystem::temp_directory_path() /
               ("kedvo-preview-" + std::to_string(getpid()) + ".dwg");
        window =
            vstlCreateWindow(VstlWindowKind::kStatic, nullptr, 1018, "", 0, CRect(0, 0, 200, 100));
    }
    void TearDown() override {
        vstlDestroyWindow(window);
        // A missing file is no error here, so this also works when a test stopped before saving.
        std::filesystem::remove(path);
    }
    // The ASSERT macros need a function returning void, and on failure they leave only this
    // helper, not the calling test.
    void saveDrawingWithLine(const PxGePoint3d& start, const PxGePoint3d& end) {
        auto database = std::make_unique<PxDbDatabase>(true, true);
        PxDbBlockTableRecord* model = nullptr;
        ASSERT_EQ(pxdbOpenObject(model, database->modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
        auto* line = new PxDbLine(start, end);
        ASSERT_EQ(model->appendPxDbEntity(line), Vstl::eOk);
        line->close();
        model->close();
        ASSERT_EQ(database->saveAs(path.c_str()), Vstl::eOk);
    }

    ScriptedInput output{{}};
    std::filesystem::path path;
    HWND window = nullptr;
};

TEST_F(DrawingPreview, PaintsTheModelSpaceFittedIntoTheWindow) {
    // The width would allow 192 / 10 = 19.2 pixels per unit and the height only 18.4, so the
    // smaller one counts. The line is then 184 wide, and the 8 spare pixels are split 4 to a side:
    // x runs from 4 + 4 = 8 to 192.
    saveDrawingWithLine(PxGePoint3d(0.0, 0.0, 0.0), PxGePoint3d(10.0, 5.0, 0.0));
    ASSERT_TRUE(pxdbDisplayPreviewFromDwg(path.c_str(), window));
    EXPECT_EQ(window->text, "Preview: 1 entity, 1 display item");
    // 192 by 92 pixels inside the margins: the scale is 92 / 5, the line 184 pixels wide,
    // centred across and spanning the height, y pointing down.
    EXPECT_EQ(window->paintRecord,
              (std::vector<std::string>{"FillSolidRect 0,0 200x100 #FFFFFF", "LineTo 8,96 192,4"}));
}

// A file written without the preview (as files were before drawings kept one) shows an empty
// picture that says so; the drawing itself is not read for it.
TEST_F(DrawingPreview, AFileWithoutAStoredPreviewShowsNone) {
    PxDbDatabase database(true, true);
    // Calls the writer directly instead of saveAs(), whose files do carry a preview.
    const std::vector<std::uint8_t> bytes =
        VstlDwgWriter::write(database, PxDb::kDwgCurrent, database.fileHistory());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the preview reads it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    ASSERT_TRUE(pxdbDisplayPreviewFromDwg(path.c_str(), window));
    EXPECT_EQ(window->text, "Preview: none stored");
    EXPECT_EQ(window->paintRecord, (std::vector<std::string>{"FillSolidRect 0,0 200x100 #FFFFFF"}));
}

TEST_F(DrawingPreview, RefusesWhatItCannotShow) {
    // A marker: if it survives, the refused calls left the window's text alone.
    window->text = "before";
    EXPECT_FALSE(pxdbDisplayPreviewFromDwg(path.c_str(), window));
    EXPECT_FALSE(pxdbDisplayPreviewFromDwg(nullptr, window));
    EXPECT_EQ(window->text, "before");
    EXPECT_TRUE(window->paintRecord.empty());
    // With a readable file in place, the null window is the only reason left for the last call to
    // refuse.
    saveDrawingWithLine(PxGePoint3d(0.0, 0.0, 0.0), PxGePoint3d(1.0, 0.0, 0.0));
    EXPECT_FALSE(pxdbDisplayPreviewFromDwg(path.c_str(), nullptr));
}

} // namespace
