// Points typed in a moved and turned UCS land where the user meant them in the world.
#include "EditorFixture.h"

#include "PxDbCurve.h"
#include "PxDbPoint.h"
#include "PxDbText.h"
#include "ScriptedInput.h"
#include "ed/VstlCommandProcessor.h"
#include "ed/commands/VstlEditorCommands.h"

#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

// The UCS of every test: origin (10,5), X along world Y, Y along world -X. The UCS point
// (a, b) is the world point (10 - b, 5 + a).
class UcsInput : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        static bool registered = false;
        if (!registered)
            vstlRegisterEditorCommands();
        registered = true;
        db->setUcsorg(PxGePoint3d(10, 5, 0));
        db->setUcsxdir(PxGeVector3d(0, 1, 0));
        db->setUcsydir(PxGeVector3d(-1, 0, 0));
    }
    void run(const char* command, std::vector<std::string> replies) {
        ScriptedInput input(std::move(replies));
        vstlCommandProcessor().execute(command);
        EXPECT_TRUE(input.allRead()) << command;
    }
    // The entity the last command added to model space.
    PxDbObjectId newest() {
        PxDbBlockTableRecord* model = nullptr;
        EXPECT_EQ(pxdbOpenObject(model, db->modelSpaceId(), PxDb::kForRead), Vstl::eOk);
        PxDbObjectId last = model->entityIds().empty() ? PxDbObjectId() : model->entityIds().back();
        model->close();
        return last;
    }
    static void expectCurve(PxDbObjectId id, const PxGePoint3d& start, const PxGePoint3d& end) {
        PxDbCurve* curve = nullptr;
        ASSERT_EQ(pxdbOpenObject(curve, id, PxDb::kForRead), Vstl::eOk);
        PxGePoint3d a;
        PxGePoint3d b;
        curve->getStartPoint(a);
        curve->getEndPoint(b);
        curve->close();
        EXPECT_TRUE(a.isEqualTo(start)) << a.x << "," << a.y << "," << a.z;
        EXPECT_TRUE(b.isEqualTo(end)) << b.x << "," << b.y << "," << b.z;
    }
};

TEST_F(UcsInput, DrawingCommandsPlaceWhatTheyDrawInTheWorld) {
    struct Case {
        const char* command;
        std::vector<std::string> replies;
        std::function<void(PxDbObjectId)> check;
    };
    const Case cases[] = {
        {"LINE",
         {"0,0", "2,0", ""},
         [](PxDbObjectId id) { expectCurve(id, PxGePoint3d(10, 5, 0), PxGePoint3d(10, 7, 0)); }},
        {"LINE",
         {"1,1", "@0,2", ""},
         [](PxDbObjectId id) { expectCurve(id, PxGePoint3d(9, 6, 0), PxGePoint3d(7, 6, 0)); }},
        {"ARC",
         {"1,0", "0,1", "-1,0"},
         [](PxDbObjectId id) { expectCurve(id, PxGePoint3d(10, 6, 0), PxGePoint3d(10, 4, 0)); }},
        {"CIRCLE",
         {"1,0", "3"},
         [](PxDbObjectId id) {
             PxDbCircle* circle = nullptr;
             ASSERT_EQ(pxdbOpenObject(circle, id, PxDb::kForRead), Vstl::eOk);
             EXPECT_TRUE(circle->center().isEqualTo(PxGePoint3d(10, 6, 0)));
             EXPECT_DOUBLE_EQ(circle->radius(), 3.0);
             circle->close();
         }},
        {"PLINE",
         {"0,0", "2,0", "2,1", ""},
         [](PxDbObjectId id) { expectCurve(id, PxGePoint3d(10, 5, 0), PxGePoint3d(9, 7, 0)); }},
        {"TEXT",
         {"1,0", "", "0", "Hi"},
         [](PxDbObjectId id) {
             // Text along the UCS X axis runs along world Y.
             PxDbText* text = nullptr;
             ASSERT_EQ(pxdbOpenObject(text, id, PxDb::kForRead), Vstl::eOk);
             EXPECT_TRUE(text->position().isEqualTo(PxGePoint3d(10, 6, 0)));
             EXPECT_NEAR(text->rotation(), std::numbers::pi / 2, 1e-12);
             text->close();
         }},
        {"POINT",
         {"2,3"},
         [](PxDbObjectId id) {
             PxDbPoint* point = nullptr;
             ASSERT_EQ(pxdbOpenObject(point, id, PxDb::kForRead), Vstl::eOk);
             EXPECT_TRUE(point->position().isEqualTo(PxGePoint3d(7, 7, 0)));
             point->close();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        run(c.command, c.replies);
        c.check(newest());
    }
}

TEST_F(UcsInput, EditingCommandsPickAndMoveInTheUcs) {
    PxDbObjectId target = line(0, 0, 1, 0);
    // World (0.5, 0) is the UCS point (-5, 9.5); UCS X is world Y.
    run("MOVE", {"-5,9.5", "", "0,0", "@1,0"});
    expectCurve(target, PxGePoint3d(0, 1, 0), PxGePoint3d(1, 1, 0));
    // The raised line is picked at world (3, 0); the mirror line runs along the UCS X axis
    // through its origin, so the mirror is the vertical plane x = 10 and heights stay.
    PxDbObjectId raised = add(new PxDbLine(PxGePoint3d(2, 0, 1), PxGePoint3d(4, 0, 1)));
    run("MIRROR", {"-5,7", "", "0,0", "1,0", "Yes"});
    expectCurve(newest(), PxGePoint3d(18, 0, 1), PxGePoint3d(16, 0, 1));
    PxDbEntity* source = nullptr;
    EXPECT_EQ(pxdbOpenObject(source, raised, PxDb::kForRead), Vstl::eWasErased);
}

TEST_F(UcsInput, TheUcsCommandWorksFromTheCurrentUcs) {
    run("UCS", {"Origin", "1,0"});
    EXPECT_TRUE(db->ucsorg().isEqualTo(PxGePoint3d(10, 6, 0)));
    EXPECT_TRUE(db->ucsxdir().isEqualTo(PxGeVector3d(0, 1, 0)));
    run("UCS", {"World"});
    db->setUcsorg(PxGePoint3d(10, 5, 0));
    db->setUcsxdir(PxGeVector3d(0, 1, 0));
    db->setUcsydir(PxGeVector3d(-1, 0, 0));
    // Origin, a point on the new X axis, a point on its Y side, all typed in the old UCS.
    run("UCS", {"3point", "0,0", "0,1", "-1,0"});
    EXPECT_TRUE(db->ucsorg().isEqualTo(PxGePoint3d(10, 5, 0)));
    EXPECT_TRUE(db->ucsxdir().isEqualTo(PxGeVector3d(-1, 0, 0)));
    EXPECT_TRUE(db->ucsydir().isEqualTo(PxGeVector3d(0, -1, 0)));
    run("UCS", {"3point", "0,0", "1,0", "2,0"});
    EXPECT_TRUE(db->ucsxdir().isEqualTo(PxGeVector3d(-1, 0, 0))) << "points in a line are refused";
    run("UCS", {"View"});
    EXPECT_TRUE(db->ucsxdir().isEqualTo(PxGeVector3d::kXAxis));
    EXPECT_TRUE(db->ucsorg().isEqualTo(PxGePoint3d(10, 5, 0)));
}

} // namespace
