/*
 * Asks entities of several classes for the plane they lie in and compares the answer with a table.
 * getPlane has to report planarity, status and plane consistently, and isPlanar has to agree with
 * it.
 */
#include "PxDb3dSolid.h"
#include "PxDbDimension.h"
#include "PxDbFace.h"
#include "PxDbMText.h"
#include "PxDbPoint.h"
#include "PxDbSolid.h"
#include "PxDbText.h"
#include "PxGePlane.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Owns its entity, so the table can be built in place but not copied.
struct PlanarityCase {
    const char* what;
    std::unique_ptr<PxDbEntity> entity;
    PxDb::Planarity planarity;
    PxGeVector3d normal; // of the plane, when there is one
};

// A normal along Y keeps this case from passing with a plane that is simply assumed to face Z.
std::unique_ptr<PxDbEntity> tiltedText() {
    auto text = std::make_unique<PxDbText>(PxGePoint3d(1, 2, 3), "Tilted");
    text->setNormal(PxGeVector3d(0, 1, 0));
    return text;
}

TEST(EntityPlanarity, EntitiesInThePlaneOfTheirNormalAreAskedAndAnswer) {
    // The flat face has all its corners at z = 5, while the folded one lifts its fourth corner to
    // z = 1 above three at z = 0, so no single plane holds it.
    PlanarityCase cases[] = {
        {"text", tiltedText(), PxDb::kPlanar, PxGeVector3d(0, 1, 0)},
        {"mtext", std::make_unique<PxDbMText>(), PxDb::kPlanar, PxGeVector3d::kZAxis},
        {"solid",
         std::make_unique<PxDbSolid>(PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0),
                                     PxGePoint3d(0, 1, 0), PxGePoint3d(1, 1, 0)),
         PxDb::kPlanar, PxGeVector3d::kZAxis},
        {"flat face",
         std::make_unique<PxDbFace>(PxGePoint3d(0, 0, 5), PxGePoint3d(1, 0, 5),
                                    PxGePoint3d(1, 1, 5), PxGePoint3d(0, 1, 5)),
         PxDb::kPlanar, PxGeVector3d::kZAxis},
        {"folded face",
         std::make_unique<PxDbFace>(PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0),
                                    PxGePoint3d(1, 1, 0), PxGePoint3d(0, 1, 1)),
         PxDb::kNonPlanar,
         {}},
        {"dimension", std::make_unique<PxDbRotatedDimension>(), PxDb::kPlanar,
         PxGeVector3d::kZAxis},
        {"point", std::make_unique<PxDbPoint>(PxGePoint3d(1, 1, 1)), PxDb::kNonPlanar, {}},
    };
    for (const PlanarityCase& c : cases) {
        PxGePlane plane;
        // No case expects kLinear, so a getPlane that leaves the argument untouched fails the
        // comparison.
        PxDb::Planarity planarity = PxDb::kLinear;
        const Vstl::ErrorStatus es = c.entity->getPlane(plane, planarity);
        EXPECT_EQ(planarity, c.planarity) << c.what;
        EXPECT_EQ(c.entity->isPlanar(), c.planarity != PxDb::kNonPlanar) << c.what;
        if (c.planarity == PxDb::kNonPlanar) {
            EXPECT_NE(es, Vstl::eOk) << c.what;
            // There is no plane to compare when the call fails.
            continue;
        }
        EXPECT_EQ(es, Vstl::eOk) << c.what;
        EXPECT_TRUE(plane.normal().isParallelTo(c.normal)) << c.what;
    }
}

} // namespace
