// The exported picture as a common converter renders it: arcs and bulges on the right side of
// their chords, strokes as wide as their line weight, texts as high as their height.
#include "PxDbArc.h"
#include "PxDbLine.h"
#include "PxDbPolyline.h"
#include "PxDbText.h"
#include "gi/VstlRecordingWorldDraw.h"
#include "gi/VstlSvgWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <png.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A grey picture, row 0 at the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> grey;

    // Ink (0 white to 255 black) at the darkest pixel within one pixel of (x, y).
    int inkNear(int x, int y) const {
        int ink = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int px = x + dx, py = y + dy;
                if (px >= 0 && py >= 0 && px < width && py < height)
                    ink = std::max(ink, 255 - grey[std::size_t(py * width + px)]);
            }
        }
        return ink;
    }
    // The rows of one column holding ink, top first.
    std::vector<int> inkedRows(int x, int fromRow, int toRow) const {
        std::vector<int> rows;
        for (int y = fromRow; y <= toRow; ++y) {
            if (255 - grey[std::size_t(y * width + x)] > 128)
                rows.push_back(y);
        }
        return rows;
    }
};

// The SVG file rendered by the system's converter (librsvg's rsvg-convert) and read back.
Picture renderFile(const fs::path& svg, const fs::path& png) {
    const std::string command = "rsvg-convert -o '" + png.string() + "' '" + svg.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << "rsvg-convert (librsvg2-bin) is needed";
    Picture picture;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, png.c_str()) != 0) {
        image.format = PNG_FORMAT_GRAY;
        picture.width = int(image.width);
        picture.height = int(image.height);
        picture.grey.resize(PNG_IMAGE_SIZE(image));
        png_color background{255, 255, 255};
        png_image_finish_read(&image, &background, picture.grey.data(), 0, nullptr);
    }
    return picture;
}

// The entities drawn on a 100 by 100 unit sheet (its frame fixes the picture's box), one
// pixel per unit, rendered by the system's SVG converter.
Picture render(const std::vector<PxDbEntity*>& entities) {
    auto frame = std::make_unique<PxDbPolyline>();
    const PxGePoint2d corners[4] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    for (unsigned i = 0; i < 4; ++i)
        frame->addVertexAt(i, corners[i]);
    frame->setClosed(true);
    std::vector<VstlDisplayList> lists(entities.size() + 1);
    VstlRecordingWorldDraw(lists[0]).draw(*frame);
    for (std::size_t i = 0; i < entities.size(); ++i)
        VstlRecordingWorldDraw(lists[i + 1]).draw(*entities[i]);
    VstlSvgOptions options;
    options.pixelWidth = 100;
    options.margin = 0.0;
    const fs::path folder =
        fs::temp_directory_path() / ("vestrel-render-" + std::to_string(getpid()));
    fs::create_directories(folder);
    {
        std::ofstream svg(folder / "picture.svg");
        EXPECT_EQ(vstlWriteSvg(lists, options, svg), Vstl::eOk);
    }
    Picture picture = renderFile(folder / "picture.svg", folder / "picture.png");
    fs::remove_all(folder);
    return picture;
}

// World point to pixel: one unit per pixel, y up.
int column(double x) {
    return int(x);
}
int row(double y) {
    return int(100 - y);
}

TEST(SvgRender, ArcsAndBulgesLieOnTheirOwnSideOfTheChord) {
    // The upper half of a circle, counter-clockwise from 0 to 180 degrees.
    PxDbArc arc(PxGePoint3d(25, 70, 0), 15, 0, 3.14159265358979);
    // A bulge of 1 from left to right: the half circle below the chord.
    PxDbPolyline bulged;
    bulged.addVertexAt(0, PxGePoint2d(60, 70), 1.0);
    bulged.addVertexAt(1, PxGePoint2d(90, 70));
    for (PxDbEntity* entity : {static_cast<PxDbEntity*>(&arc), static_cast<PxDbEntity*>(&bulged)})
        entity->setLineWeight(PxDb::kLnWt100);
    const Picture picture = render({&arc, &bulged});
    ASSERT_EQ(picture.width, 100);
    EXPECT_GT(picture.inkNear(column(25), row(85)), 128) << "the arc's top";
    EXPECT_LT(picture.inkNear(column(25), row(55)), 64) << "where a mirrored arc would be";
    EXPECT_GT(picture.inkNear(column(75), row(55)), 128) << "the bulge's lowest point";
    EXPECT_LT(picture.inkNear(column(75), row(85)), 64) << "where a mirrored bulge would be";
}

TEST(SvgRender, StrokesAreAsWideAsTheirLineWeight) {
    struct Case {
        PxDb::LineWeight weight;
        int fewestRows;
        int mostRows;
    };
    // 96 pixels per inch: 0.25 mm about one pixel, 1 mm about 4, 2 mm about 8.
    const Case cases[] = {
        {PxDb::kLnWt025, 1, 2},
        {PxDb::kLnWt100, 3, 5},
        {PxDb::kLnWt200, 7, 9},
    };
    for (const Case& c : cases) {
        PxDbLine line(PxGePoint3d(10, 50, 0), PxGePoint3d(90, 50, 0));
        line.setLineWeight(c.weight);
        const Picture picture = render({&line});
        ASSERT_EQ(picture.width, 100);
        const std::vector<int> rows = picture.inkedRows(column(50), 30, 70);
        EXPECT_GE(int(rows.size()), c.fewestRows) << int(c.weight);
        EXPECT_LE(int(rows.size()), c.mostRows) << int(c.weight);
    }
}

TEST(SvgRender, CapitalsAreAsHighAsTheText) {
    PxDbText text(PxGePoint3d(10, 30, 0), "HH");
    text.setHeight(20);
    const Picture picture = render({&text});
    ASSERT_EQ(picture.width, 100);
    // The stem of the first H stands on the baseline and is as high as the text.
    int tallest = 0;
    for (int x = column(10); x < column(22); ++x)
        tallest = std::max(tallest, int(picture.inkedRows(x, row(60), row(25)).size()));
    EXPECT_GE(tallest, 18);
    EXPECT_LE(tallest, 22);
}

// The sample drawing the build exports: its arc (cell 2, centre 14,3, radius 3, from 0 to 180
// degrees) stands above its chord and its polyline's bulge (cell 5, from 47,1 to 47,7, bulge
// 0.5) swells outwards to 48.5,4.
TEST(SvgRender, TheSampleDrawingShowsItsArcsTheRightWayRound) {
    std::ifstream file(VESTREL_SAMPLE_SVG);
    ASSERT_TRUE(file) << VESTREL_SAMPLE_SVG;
    const std::string svg((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    double box[4] = {};
    const size_t at = svg.find("viewBox=\"");
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(std::sscanf(svg.c_str() + at, "viewBox=\"%lf %lf %lf %lf", &box[0], &box[1], &box[2],
                          &box[3]),
              4);
    const fs::path folder =
        fs::temp_directory_path() / ("vestrel-sample-render-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const Picture picture = renderFile(VESTREL_SAMPLE_SVG, folder / "sample.png");
    fs::remove_all(folder);
    ASSERT_GT(picture.width, 0);
    auto inkAt = [&](double x, double y) {
        return picture.inkNear(int((x - box[0]) / box[2] * picture.width),
                               int((-y - box[1]) / box[3] * picture.height));
    };
    EXPECT_GT(inkAt(14, 6), 64) << "the arc's top";
    EXPECT_LT(inkAt(14, 0), 32) << "where a mirrored arc would be";
    EXPECT_GT(inkAt(48.5, 4), 64) << "the bulge";
    EXPECT_LT(inkAt(45.5, 4), 32) << "where a mirrored bulge would be";
}

} // namespace
