// Memory running out inside a command fails that command with a message; the drawing and
// the session go on.
#include "EditorFixture.h"
#include "PxDbCircle.h"
#include "PxEdCommandStack.h"
#include "ScriptedInput.h"
#include "ed/VstlCommandProcessor.h"

#include <new>

namespace {

class OutOfMemory : public EditorTest {};

TEST_F(OutOfMemory, ACommandThatRunsOutOfMemoryFailsAndTheDrawingIsKept) {
    const PxDbObjectId circle =
        add(new PxDbCircle(PxGePoint3d(0, 0, 0), PxGeVector3d::kZAxis, 2.0));
    ASSERT_EQ(pxedRegCmds()->addCommand("OOMTEST", "GREEDY", "GREEDY", PxRx::kCmdModal,
                                        [] { throw std::bad_alloc(); }),
              Vstl::eOk);
    ScriptedInput input({});
    vstlCommandProcessor().execute("GREEDY");
    pxedRegCmds()->removeGroup("OOMTEST");
    EXPECT_NE(input.output.find("\n** Out of memory: GREEDY failed."), std::string::npos)
        << input.output;
    PxDbCircle* kept = nullptr;
    ASSERT_EQ(pxdbOpenObject(kept, circle, PxDb::kForRead), Vstl::eOk);
    EXPECT_EQ(kept->radius(), 2.0);
    kept->close();
}

} // namespace
