/*
 * Reads and sets system variables through pxedGetVar and pxedSetVar, passing values in a PxResBuf
 * whose type code says which member of the union holds the value. The fixture opens a document for
 * each test and closes it afterwards. The tests cover variables kept in the drawing header, one
 * that names a layer record and some others, along with the cases in which setting or reading is
 * refused.
 */
#include "PxApDocManager.h"
#include "PxEdInput.h"
#include "PxEdSystemVariables.h"
#include "PxEditorReactor.h"
#include "PxResBuf.h"
#include "ap/VstlDocManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Logs the announcement before a change and the outcome after it, with refusals marked.
class SysVarRecorder : public PxEditorReactor {
public:
    SysVarRecorder() { pxedEditor()->addReactor(this); }
    ~SysVarRecorder() override { pxedEditor()->removeReactor(this); }
    SysVarRecorder(const SysVarRecorder&) = delete;
    SysVarRecorder& operator=(const SysVarRecorder&) = delete;
    void sysVarWillChange(const char* name) override { log.push_back(std::string("will ") + name); }
    void sysVarChanged(const char* name, bool success) override {
        log.push_back(std::string("changed ") + name + (success ? " ok" : " refused"));
    }
    std::vector<std::string> log;
};

// A document, so that the drawing's header variables are there.
class SystemVariables : public ::testing::Test {
protected:
    void SetUp() override { vstlDocManager().appContextNewDocument(nullptr); }
    void TearDown() override { vstlDocManager().closeAll(); }
};

// The type code and the union member have to agree, since the code is what tells the reader which
// member is valid.
PxResBuf int16Value(int value) {
    PxResBuf buffer{};
    buffer.restype = PxRb::kInt16;
    buffer.resval.int16 = static_cast<std::int16_t>(value);
    return buffer;
}

TEST_F(SystemVariables, HeaderVariablesAreReadAndCheckedOnSetting) {
    SysVarRecorder recorder;
    PxResBuf result{};
    ASSERT_EQ(pxedGetVar("lunits", &result), PxEd::kNormal);
    EXPECT_EQ(result.restype, PxRb::kInt16);
    EXPECT_EQ(result.resval.int16, 2);

    PxResBuf refused = int16Value(9);
    EXPECT_EQ(pxedSetVar("LUNITS", &refused), PxEd::kError);
    PxResBuf accepted = int16Value(4);
    EXPECT_EQ(pxedSetVar("LUNITS", &accepted), PxEd::kNormal);
    ASSERT_EQ(pxedGetVar("LUNITS", &result), PxEd::kNormal);
    EXPECT_EQ(result.resval.int16, 4);
    // A refused value is announced and concluded just like an accepted one; only the flag differs.
    // Reading adds no entries.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"will LUNITS", "changed LUNITS refused",
                                                      "will LUNITS", "changed LUNITS ok"}));
}

TEST_F(SystemVariables, RecordVariablesGoByTheRecordsName) {
    PxResBuf result{};
    ASSERT_EQ(pxedGetVar("CLAYER", &result), PxEd::kNormal);
    ASSERT_EQ(result.restype, PxRb::kString);
    EXPECT_STREQ(result.resval.string, "0");
    // A string result belongs to the caller, who has to free it with this function.
    pxutDelBuffer(result.resval.string);

    PxResBuf missing{};
    missing.restype = PxRb::kString;
    char name[] = "NoSuchLayer";
    // The buffer only points at the local array, so the array has to live until the call returns.
    // Nothing here frees it.
    missing.resval.string = name;
    EXPECT_EQ(pxedSetVar("CLAYER", &missing), PxEd::kError);
}

TEST_F(SystemVariables, HostVariablesAndRefusals) {
    // The empty braces set every member to zero, so z is 0 without being assigned.
    PxResBuf point{};
    point.restype = PxRb::kPoint3d;
    point.resval.point[0] = 3;
    point.resval.point[1] = 4;
    EXPECT_EQ(pxedSetVar("LASTPOINT", &point), PxEd::kNormal);
    PxResBuf result{};
    ASSERT_EQ(pxedGetVar("lastpoint", &result), PxEd::kNormal);
    EXPECT_EQ(result.resval.point[1], 4);

    PxResBuf anything = int16Value(1);
    EXPECT_EQ(pxedSetVar("VIEWDIR", &anything), PxEd::kError) << "read-only";
    EXPECT_EQ(pxedGetVar("NOSUCHVARIABLE", &result), PxEd::kError);
    EXPECT_EQ(pxedSetVar("ERRNO", &point), PxEd::kError) << "wrong type";
}

} // namespace
