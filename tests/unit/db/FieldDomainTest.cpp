// The table-generated setters refuse what their classes cannot hold: values that are not
// finite, and values outside the field's domain.
#include "PxDbArc.h"
#include "PxDbCircle.h"
#include "PxDbEllipse.h"
#include "PxDbLine.h"
#include "PxDbMInsertBlock.h"
#include "PxDbMText.h"
#include "PxDbText.h"
#include "PxDbVertex.h"
#include "PxDbXline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Comparisons with NaN are false, so a test such as value < 0 lets it through; a setter has to ask
// for finiteness separately.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The call is stored, not its result. It runs when the loop reaches the case, and the text tells
// which one failed.
struct SetterCase {
    const char* what;
    std::function<Vstl::ErrorStatus()> set;
    Vstl::ErrorStatus expected;
};

TEST(FieldDomain, SettersRefuseValuesTheirFieldCannotHold) {
    PxDbCircle circle;
    PxDbArc arc;
    PxDbLine line;
    PxDbXline xline;
    PxDbEllipse ellipse;
    PxDbText text;
    PxDbMText mtext;
    PxDbMInsertBlock minsert;
    PxDb2dVertex vertex;
    PxDb3dPolylineVertex vertex3d;
    // The cases share the objects above and run in table order, so the order is part of the test.
    // The circle's radius goes to 2, then 0, and then refuses -5 and NaN, which leaves 0. Domains
    // differ by field: a radius of 0 is accepted but a text height of 0 is not, and a thickness
    // may be negative but not infinite. When adding a case for circle or minsert, keep the values
    // checked at the end in mind.
    const SetterCase cases[] = {
        {"circle radius 2", [&] { return circle.setRadius(2.0); }, Vstl::eOk},
        {"circle radius 0", [&] { return circle.setRadius(0.0); }, Vstl::eOk},
        {"circle radius -5", [&] { return circle.setRadius(-5.0); }, Vstl::eInvalidInput},
        {"circle radius nan", [&] { return circle.setRadius(kNaN); }, Vstl::eInvalidInput},
        {"circle thickness -1", [&] { return circle.setThickness(-1.0); }, Vstl::eOk},
        {"circle thickness inf", [&] { return circle.setThickness(kInf); }, Vstl::eInvalidInput},
        {"circle centre nan", [&] { return circle.setCenter(PxGePoint3d(kNaN, 0, 0)); },
         Vstl::eInvalidInput},
        {"circle normal zero", [&] { return circle.setNormal(PxGeVector3d(0, 0, 0)); },
         Vstl::eInvalidInput},
        {"circle normal of length 2", [&] { return circle.setNormal(PxGeVector3d(0, 0, 2)); },
         Vstl::eInvalidInput},
        {"circle normal unit", [&] { return circle.setNormal(PxGeVector3d(0, 0.6, 0.8)); },
         Vstl::eOk},
        {"arc radius -inf", [&] { return arc.setRadius(-kInf); }, Vstl::eInvalidInput},
        {"arc start angle nan", [&] { return arc.setStartAngle(kNaN); }, Vstl::eInvalidInput},
        {"line end inf", [&] { return line.setEndPoint(PxGePoint3d(0, kInf, 0)); },
         Vstl::eInvalidInput},
        {"xline base point nan", [&] { return xline.setBasePoint(PxGePoint3d(0, kNaN, 0)); },
         Vstl::eInvalidInput},
        {"ellipse centre inf", [&] { return ellipse.setCenter(PxGePoint3d(kInf, 0, 0)); },
         Vstl::eInvalidInput},
        {"xline direction zero", [&] { return xline.setUnitDir(PxGeVector3d(0, 0, 0)); },
         Vstl::eInvalidInput},
        {"text height 0", [&] { return text.setHeight(0.0); }, Vstl::eInvalidInput},
        {"text width factor -1", [&] { return text.setWidthFactor(-1.0); }, Vstl::eInvalidInput},
        // 6 is a value the enumeration can hold, but it names no mode.
        {"text horizontal mode 6",
         [&] { return text.setHorizontalMode(static_cast<PxDb::TextHorzMode>(6)); },
         Vstl::eInvalidInput},
        {"mtext attachment 0",
         [&] { return mtext.setAttachment(static_cast<PxDbMText::AttachmentPoint>(0)); },
         Vstl::eInvalidInput},
        {"mtext width nan", [&] { return mtext.setWidth(kNaN); }, Vstl::eInvalidInput},
        {"minsert rows 0", [&] { return minsert.setRows(0); }, Vstl::eInvalidInput},
        {"minsert rows 3", [&] { return minsert.setRows(3); }, Vstl::eOk},
        {"vertex start width -1", [&] { return vertex.setStartWidth(-1.0); }, Vstl::eInvalidInput},
        {"3D vertex type 3",
         [&] { return vertex3d.setVertexType(static_cast<PxDb::Vertex3dType>(3)); },
         Vstl::eInvalidInput},
    };
    // An EXPECT lets the remaining cases run after a failure, which the checks below need in order
    // to see the final state.
    for (const SetterCase& c : cases)
        EXPECT_EQ(c.set(), c.expected) << c.what;
    // A refused value leaves the field as it was.
    EXPECT_EQ(circle.radius(), 0.0);
    // The normal must already have unit length: (0, 0.6, 0.8) does, as 0.36 + 0.64 = 1, whereas
    // (0, 0, 2) is refused and not scaled down. The refused normals come earlier in the table, so
    // this shows that the accepted one was stored.
    EXPECT_EQ(circle.normal(), PxGeVector3d(0, 0.6, 0.8));
    // The refused 0 comes before the accepted 3, so this shows that a refusal does not block a
    // later valid value.
    EXPECT_EQ(minsert.rows(), 3);
}

} // namespace
