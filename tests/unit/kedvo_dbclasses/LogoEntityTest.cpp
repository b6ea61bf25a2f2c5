/*
 * Exercises the custom entity and the logo derived from it: placement, grips, filing, cloning and
 * references. Some tests work on entities on the stack, while those that need an object id append
 * to model space and reopen by id. Filing is checked by writing to a memory or DXF filer, changing
 * the recorded data where a case needs it, and reading the result into a fresh object. The
 * reference tests cover what becomes of the logo's link to another object when that object is
 * copied, erased or in another database.
 */
#include "DbClassesTestSupport.h"
#include "PxDbCircle.h"
#include "PxDbIdMapping.h"
#include "PxGeLine3d.h"
#include "PxGePlane.h"
#include "ScriptedInput.h"
#include "db/VstlDbMemoryFiler.h"
#include "dbclasses/KedvoDbEntity.h"
#include "dbclasses/KedvoDbVemtaLogo.h"
#include "io/VstlDxfItemFiler.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

// Entities passed to append come back closed, so a test has to open the id again before it uses
// the object.
class CustomEntities : public CustomClassTest {
protected:
    // An entity appended to model space, closed.
    PxDbObjectId append(PxDbEntity* entity) {
        PxDbBlockTableRecord* space =
            open<PxDbBlockTableRecord>(database->modelSpaceId(), PxDb::kForWrite);
        PxDbObjectId id;
        EXPECT_EQ(space->appendPxDbEntity(id, entity), Vstl::eOk);
        entity->close();
        space->close();
        return id;
    }
};

TEST_F(CustomEntities, ANewEntityListsItsDefaultPlacement) {
    ScriptedInput console({});
    // An entity straight from its constructor: located at the origin, not rotated, with the normal
    // along Z.
    KedvoDbEntity entity;
    entity.list();
    EXPECT_NE(console.output.find("\n            Location : (0.0000, 0.0000, 0.0000)"
                                  "\n            Rotation : 0"
                                  "\n              Normal : (0.0000, 0.0000, 1.0000)"),
              std::string::npos)
        << console.output;
}

TEST_F(CustomEntities, MirrorAndRotationIn3dKeepDirectionAndNormalOfUnitLength) {
    // Two mirrors, a rotation about a skew axis and a rotation combined with a scaling by 3. The
    // scaling would stretch the vectors to length 3 if they were not normalized after the
    // transform.
    const PxGeMatrix3d transforms[] = {
        PxGeMatrix3d::mirroring(PxGeLine3d(PxGePoint3d(0, 0, 0), PxGeVector3d(1, 1, 0))),
        PxGeMatrix3d::mirroring(PxGePlane(PxGePoint3d(1, 2, 3), PxGeVector3d(1, 2, 2))),
        PxGeMatrix3d::rotation(0.7, PxGeVector3d(1, 1, 1), PxGePoint3d(4, 5, 6)),
        PxGeMatrix3d::rotation(std::numbers::pi / 2, PxGeVector3d::kXAxis) *
            PxGeMatrix3d::scaling(3.0),
    };
    for (const PxGeMatrix3d& transform : transforms) {
        KedvoDbEntity entity;
        ASSERT_EQ(entity.transformBy(transform), Vstl::eOk);
        EXPECT_NEAR(entity.direction().length(), 1.0, 1e-12);
        EXPECT_NEAR(entity.normal().length(), 1.0, 1e-12);
        // A zero dot product: direction and normal stay perpendicular as well.
        EXPECT_NEAR(entity.direction().dotProduct(entity.normal()), 0.0, 1e-12);
    }
    KedvoDbEntity turned;
    turned.transformBy(PxGeMatrix3d::rotation(std::numbers::pi / 2, PxGeVector3d::kXAxis));
    // A quarter turn about X carries Z to negative Y.
    EXPECT_TRUE(turned.normal().isEqualTo(PxGeVector3d(0, -1, 0)));
}

TEST_F(CustomEntities, TheSingleGripMovesTheLocationAndAZeroDragIsRefused) {
    KedvoDbEntity entity;
    entity.setLocation(PxGePoint3d(1, 2, 3));
    PxGePoint3dArray grips;
    PxIntArray modes, ids;
    ASSERT_EQ(entity.getGripPoints(grips, modes, ids), Vstl::eOk);
    ASSERT_EQ(grips.length(), 1);
    EXPECT_EQ(grips[0], PxGePoint3d(1, 2, 3));

    // A zero offset is refused with an error and leaves the location alone.
    EXPECT_EQ(entity.moveGripPointsAt(PxIntArray{0}, PxGeVector3d(0, 0, 0)), Vstl::eInvalidOffset);
    EXPECT_EQ(static_cast<int>(Vstl::eInvalidOffset), 157);
    EXPECT_EQ(entity.location(), PxGePoint3d(1, 2, 3));
    // Index 1 names no grip of this entity. The call succeeds but moves nothing; only index 0
    // stands for the location.
    EXPECT_EQ(entity.moveGripPointsAt(PxIntArray{1}, PxGeVector3d(1, 0, 0)), Vstl::eOk);
    EXPECT_EQ(entity.location(), PxGePoint3d(1, 2, 3));
    EXPECT_EQ(entity.moveGripPointsAt(PxIntArray{0}, PxGeVector3d(1, 0, 0)), Vstl::eOk);
    EXPECT_EQ(entity.location(), PxGePoint3d(2, 2, 3));
}

TEST_F(CustomEntities, ItHasACoordinateSystemButNoPlane) {
    KedvoDbEntity entity;
    entity.setLocation(PxGePoint3d(1, 2, 3));
    // The rotation is about the world origin, so it moves the location from (1, 2, 3) to (-2, 1,
    // 3) and turns the direction from X to Y.
    entity.transformBy(PxGeMatrix3d::rotation(std::numbers::pi / 2, PxGeVector3d::kZAxis));
    PxGeMatrix3d ecs;
    entity.getEcs(ecs);
    // One unit along the entity's own X axis from (-2, 1, 3) is (-2, 2, 3).
    EXPECT_EQ(ecs * PxGePoint3d(1, 0, 0), PxGePoint3d(-2, 2, 3));
    PxGePlane plane;
    // Starts with the opposite answer, so the check below proves that getPlane sets it even though
    // it returns an error.
    PxDb::Planarity planarity = PxDb::kPlanar;
    EXPECT_FALSE(entity.isPlanar());
    EXPECT_EQ(entity.getPlane(plane, planarity), Vstl::eNotApplicable);
    EXPECT_EQ(planarity, PxDb::kNonPlanar);
}

TEST_F(CustomEntities, DxfKeepsThePlacementAndEndsItsDataAtAnUnknownGroup) {
    KedvoDbVemtaLogo logo;
    logo.setLocation(PxGePoint3d(1, 2, 3));
    logo.transformBy(PxGeMatrix3d::rotation(0.5, PxGeVector3d(0, 1, 1)));
    // Three different factors, so that a mix-up of the axes would show.
    logo.setScale(PxGeScale3d(2, 3, 4));
    const PxDbObjectId styleId = KedvoDbVemtaLogoStyle::getStandardStyle(database);
    logo.setStyleId(styleId);
    VstlDxfItemFiler out(database);
    ASSERT_EQ(logo.dxfOutFields(&out), Vstl::eOk);

    // An unknown group right after each subclass marker: the class's data end there.
    std::vector<VstlDxfItem> items = out.items();
    VstlDxfItem unknown;
    unknown.code = 1071;
    unknown.number = 7;
    // Here the unknown group follows the complete data, so each field must already have been read
    // when it turns up.
    items.push_back(unknown);
    VstlDxfItemFiler in(database, items);
    KedvoDbVemtaLogo copy;
    ASSERT_EQ(copy.dxfInFields(&in), Vstl::eOk);
    EXPECT_TRUE(copy.location().isEqualTo(logo.location()));
    EXPECT_TRUE(copy.direction().isEqualTo(logo.direction()));
    EXPECT_TRUE(copy.normal().isEqualTo(logo.normal()));
    EXPECT_EQ(copy.scale(), PxGeScale3d(2, 3, 4));
    EXPECT_EQ(copy.styleId(), styleId);
    PxResBuf next{};
    // The reader must leave the group it does not know in the filer, so the next read returns it.
    ASSERT_EQ(in.readItem(&next), Vstl::eOk);
    EXPECT_EQ(next.restype, 1071);

    // The second input is cut off right behind the marker of the base class, with the unknown
    // group in place of the placement.
    std::vector<VstlDxfItem> early;
    for (const VstlDxfItem& item : out.items()) {
        early.push_back(item);
        if (item.code == 100 && item.text == "KedvoDbEntity") {
            early.push_back(unknown);
            break;
        }
    }
    VstlDxfItemFiler earlyIn(database, early);
    KedvoDbEntity base;
    ASSERT_EQ(base.dxfInFields(&earlyIn), Vstl::eOk);
    // No field was read, yet the call succeeds and the location keeps its default.
    EXPECT_EQ(base.location(), PxGePoint3d::kOrigin);
}

// The class version after the fields of each base; the rest of the fields as they file.
std::vector<std::uint8_t> filedWithVersion(const PxDbObject& model, int baseBytes,
                                           std::int16_t version) {
    VstlDbMemoryFiler out;
    model.dwgOutFields(&out);
    std::vector<std::uint8_t> bytes(out.bytes().begin(), out.bytes().begin() + baseBytes);
    // The version goes through a filer of its own, so the number of bytes to replace is measured,
    // not assumed.
    VstlDbMemoryFiler tail;
    tail.writeInt16(version);
    bytes.insert(bytes.end(), tail.bytes().begin(), tail.bytes().end());
    bytes.insert(bytes.end(), out.bytes().begin() + baseBytes + tail.bytes().size(),
                 out.bytes().end());
    return bytes;
}

TEST_F(CustomEntities, ANewerFiledVersionIsRefused) {
    KedvoDbVemtaLogo logo;
    // The length of a plain entity's fields is where the version of KedvoDbEntity stands.
    PxDbEntity plain;
    VstlDbMemoryFiler entityFields;
    plain.dwgOutFields(&entityFields);
    const int entityBytes = static_cast<int>(entityFields.bytes().size());
    VstlDbMemoryFiler logoBase;
    // The qualified call bypasses the logo's override and files only the part up to KedvoDbEntity;
    // its length is where the logo's own version stands.
    static_cast<const KedvoDbEntity&>(logo).KedvoDbEntity::dwgOutFields(&logoBase);
    const int baseBytes = static_cast<int>(logoBase.bytes().size());

    const struct {
        int offset;
        const char* what;
    } cases[] = {{entityBytes, "KedvoDbEntity"}, {baseBytes, "KedvoDbVemtaLogo"}};
    // One version at a time is raised to 1, so each class has to refuse by its own check.
    for (const auto& c : cases) {
        VstlDbMemoryFiler in(PxDb::kCopyFiler, filedWithVersion(logo, c.offset, 1));
        KedvoDbVemtaLogo copy;
        EXPECT_EQ(copy.dwgInFields(&in), Vstl::eMakeMeProxy) << c.what;
    }
    // The counter-check: with version 0 in the same position the data are read, so the refusals
    // above come from the number and not from the splicing.
    VstlDbMemoryFiler same(PxDb::kCopyFiler, filedWithVersion(logo, baseBytes, 0));
    KedvoDbVemtaLogo copy;
    EXPECT_EQ(copy.dwgInFields(&same), Vstl::eOk);
}

TEST_F(CustomEntities, AUniformScaleReplacesTheLogosScale) {
    KedvoDbVemtaLogo logo;
    logo.setScale(PxGeScale3d(2.0));
    // Scaling by 3 about (1, 1, 0) moves the origin to 1 + 3 * (0 - 1) = -2 in X and Y.
    ASSERT_EQ(logo.transformBy(PxGeMatrix3d::scaling(3.0, PxGePoint3d(1, 1, 0))), Vstl::eOk);
    // The factor replaces the old scale of 2; it is not multiplied to 6.
    EXPECT_EQ(logo.scale(), PxGeScale3d(3.0));
    EXPECT_EQ(logo.location(), PxGePoint3d(-2, -2, 0));
    logo.transformBy(PxGeMatrix3d::translation(PxGeVector3d(1, 0, 0)));
    // A pure translation keeps the scale instead of resetting it to 1.
    EXPECT_EQ(logo.scale(), PxGeScale3d(3.0));
}

TEST_F(CustomEntities, TheLogoRefusesNullAndSelfReferences) {
    auto* logo = new KedvoDbVemtaLogo;
    // The logo needs an id before it can be asked to refer to itself, hence the append and the
    // reopening.
    const PxDbObjectId id = append(logo);
    logo = open<KedvoDbVemtaLogo>(id, PxDb::kForWrite);
    EXPECT_EQ(logo->setStyleId(PxDbObjectId::kNull), Vstl::eNullObjectId);
    EXPECT_EQ(logo->setArbitraryReferenceId(PxDbObjectId::kNull), Vstl::eNullObjectId);
    EXPECT_EQ(logo->setArbitraryReferenceId(id), Vstl::eSelfReference);
    // The refused calls have left the reference unset.
    EXPECT_TRUE(logo->arbitraryReferenceId().isNull());
    logo->close();
}

TEST_F(CustomEntities, CopyingALogoCopiesItsReferenceAndPointsAtTheCopy) {
    const PxDbObjectId circleId =
        append(new PxDbCircle(PxGePoint3d(5, 0, 0), PxGeVector3d::kZAxis, 1));
    auto* logo = new KedvoDbVemtaLogo;
    logo->setArbitraryReferenceId(circleId);
    const PxDbObjectId logoId = append(logo);

    PxDbIdMapping map;
    PxDbObjectIdArray ids;
    // Only the logo is named; the circle has to be cloned because the logo refers to it.
    ids.append(logoId);
    ASSERT_EQ(database->deepCloneObjects(ids, database->modelSpaceId(), map), Vstl::eOk);
    // The pairs carry just the source id; compute looks them up in the map and fills in the
    // clone's id.
    PxDbIdPair logoPair(logoId, PxDbObjectId::kNull, false);
    PxDbIdPair circlePair(circleId, PxDbObjectId::kNull, false);
    ASSERT_TRUE(map.compute(logoPair));
    ASSERT_TRUE(map.compute(circlePair));
    EXPECT_TRUE(circlePair.isCloned());
    EXPECT_NE(circlePair.value(), circleId);
    auto* copy = open<KedvoDbVemtaLogo>(logoPair.value(), PxDb::kForRead);
    // The copied logo refers to the copied circle, not to the original.
    EXPECT_EQ(copy->arbitraryReferenceId(), circlePair.value());
    copy->close();
    auto* circleCopy = open<PxDbCircle>(circlePair.value(), PxDb::kForRead);
    // The circle's copy ends up owned by model space like the original, though it was reached only
    // through the reference.
    EXPECT_EQ(circleCopy->ownerId(), database->modelSpaceId());
    circleCopy->close();
}

TEST_F(CustomEntities, ADeepCloneFilesAnErasedReferenceAsNull) {
    const PxDbObjectId circleId =
        append(new PxDbCircle(PxGePoint3d(5, 0, 0), PxGeVector3d::kZAxis, 1));
    auto* logo = new KedvoDbVemtaLogo;
    logo->setArbitraryReferenceId(circleId);
    const PxDbObjectId logoId = append(logo);
    auto* circle = open(circleId, PxDb::kForWrite);
    // Erased but still in the database: its id is not null, so the logo has to look at the
    // object's state when it files.
    circle->erase();
    circle->close();

    logo = open<KedvoDbVemtaLogo>(logoId, PxDb::kForRead);
    // Only the deep clone filer drops the erased reference. A plain copy keeps the id.
    const struct {
        PxDb::FilerType type;
        bool nullExpected;
    } cases[] = {{PxDb::kDeepCloneFiler, true}, {PxDb::kCopyFiler, false}};
    for (const auto& c : cases) {
        VstlDbMemoryFiler out(c.type);
        logo->dwgOutFields(&out);
        VstlDbMemoryFiler in(c.type, out.bytes());
        KedvoDbVemtaLogo copy;
        copy.dwgInFields(&in);
        EXPECT_EQ(copy.arbitraryReferenceId().isNull(), c.nullExpected) << c.type;
    }
    logo->close();
}

TEST_F(CustomEntities, AStaleReferenceIsSeveredWhenFixing) {
    // A second database supplies an id that is not null but belongs to another drawing than the
    // logo.
    auto other = std::make_unique<PxDbDatabase>(true, true);
    PxDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(pxdbOpenObject(space, other->modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
    PxDbObjectId foreign;
    auto* foreignCircle = new PxDbCircle(PxGePoint3d(0, 0, 0), PxGeVector3d::kZAxis, 1);
    space->appendPxDbEntity(foreign, foreignCircle);
    foreignCircle->close();
    space->close();
    const PxDbObjectId local =
        append(new PxDbCircle(PxGePoint3d(5, 0, 0), PxGeVector3d::kZAxis, 1));

    // A local reference passes even with fixing on. The foreign one is left in place and not
    // counted without fixing; with fixing it is counted once, set to null and reported on the
    // console.
    const struct {
        PxDbObjectId reference;
        bool fix;
        int errors;
    } cases[] = {{local, true, 0}, {foreign, false, 0}, {foreign, true, 1}};
    for (const auto& c : cases) {
        // A new console for each case, so a message from one cannot satisfy the next.
        ScriptedInput console({});
        auto* logo = new KedvoDbVemtaLogo;
        logo->setArbitraryReferenceId(c.reference);
        const PxDbObjectId id = append(logo);
        logo = open<KedvoDbVemtaLogo>(id, PxDb::kForWrite);
        int errors = 0;
        EXPECT_EQ(logo->verifyReferences(errors, c.fix), Vstl::eOk);
        EXPECT_EQ(errors, c.errors);
        EXPECT_EQ(logo->arbitraryReferenceId().isNull(), c.errors == 1);
        EXPECT_EQ(console.output.find("severed stale reference") != std::string::npos,
                  c.errors == 1);
        logo->close();
    }
}

} // namespace
