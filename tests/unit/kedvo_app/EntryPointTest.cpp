/*
 * Drives the module's entry point with message codes and checks what it prints and which
 * registrations it makes or undoes. The fixture attaches the module around each test and routes
 * the command line into a capturing front end, so send() can return the text of one message. Tests
 * that need the service or the registrations send the initialisation message first; the teardown
 * unloads the module if it is still marked as initialised.
 */
#include "PxEdCommandStack.h"
#include "PxRxApp.h"
#include "PxRxClass.h"
#include "PxRxDictionary.h"
#include "app/KedvoApp.h"
#include "app/KedvoModuleState.h"
#include "ed/VstlCommandLine.h"
#include "reactors/KedvoDLinkerReactor.h"

#include <gtest/gtest.h>

#include <string>

PXRX_EXPORT PxRx::AppRetCode pxrxEntryPoint(PxRx::AppMsgCode msg, void* pkt);

namespace {

// Collects what the module prints on the command line.
class CapturingFrontEnd : public VstlFrontEnd {
public:
    void write(std::string_view text) override { output.append(text); }
    bool readLine(std::string_view, std::string&) override { return false; }
    std::string output;
};

// A fresh application object per test, as process attach makes it.
class KedvoEntryPoint : public ::testing::Test {
protected:
    void SetUp() override {
        vstlCommandLine().setFrontEnd(&frontEnd);
        kedvoProcessAttach(nullptr);
    }
    void TearDown() override {
        // The unload has to come before the detach, and the front end is removed last because the
        // unload still prints through it.
        if (kedvoApp()->didInit)
            send(PxRx::kUnloadAppMsg);
        kedvoProcessDetach();
        vstlCommandLine().setFrontEnd(nullptr);
    }
    std::string send(int code, void* pkt = nullptr) {
        // Cleared before each message, so the result holds the text of that message alone. Codes
        // that print nothing must also return kRetOK.
        frontEnd.output.clear();
        EXPECT_EQ(pxrxEntryPoint(static_cast<PxRx::AppMsgCode>(code), pkt), PxRx::kRetOK);
        return frontEnd.output;
    }
    CapturingFrontEnd frontEnd;
};

TEST_F(KedvoEntryPoint, TracesEveryMessageThatOnlyReportsItself) {
    struct Case {
        int code;
        const char* trace;
    };
    // Codes 1, 2, 10 and 11 are absent here and from the silent codes below; messages that do more
    // than report themselves have tests of their own.
    const Case cases[] = {
        {3, "\nAPPMSG: Kedvo, kLoadDwgMsg"},    {4, "\nAPPMSG: Kedvo, kUnloadDwgMsg"},
        {5, "\nAPPMSG: Kedvo, kInvkSubrMsg"},   {6, "\nAPPMSG: Kedvo, kCfgMsg"},
        {7, "\nAPPMSG: Kedvo, kEndMsg"},        {8, "\nAPPMSG: Kedvo, kQuitMsg"},
        {9, "\nAPPMSG: Kedvo, kSaveMsg"},       {12, "\nAPPMSG: Kedvo, kOleUnloadAppMsg"},
        {13, "\nAPPMSG: Kedvo, kPreQuitMsg"},   {14, "\nAPPMSG: Kedvo, kInitDialogMsg"},
        {15, "\nAPPMSG: Kedvo, kEndDialogMsg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(send(c.code), c.trace) << "message " << c.code;
}

TEST_F(KedvoEntryPoint, CodesOutsideTheTablePrintNothing) {
    for (int code : {0, 16, 17, 100, -1})
        EXPECT_EQ(send(code), "") << "message " << code;
}

TEST_F(KedvoEntryPoint, InitialisationKeepsTheAppIdAndRegistersTheService) {
    int appId = 0;
    send(PxRx::kInitAppMsg, &appId);
    KedvoApp& app = *kedvoApp();
    // The packet pointer itself is kept, not the integer it points to.
    EXPECT_EQ(app.appId, &appId);
    EXPECT_TRUE(app.didInit);
    EXPECT_NE(app.serviceObject, nullptr);
    EXPECT_EQ(app.serviceObject, pxrxServiceDictionary()->at("KedvoServices"));
    EXPECT_NE(KedvoDLinkerReactor::desc(), nullptr);
    EXPECT_EQ(KedvoDLinkerReactor::desc()->myParent(), pxrxClassNamed("PxRxDLinkerReactor"));
    EXPECT_TRUE(app.moduleDir.IsEmpty() || app.moduleDir.Right(1) == "/");
}

TEST_F(KedvoEntryPoint, DependencyMessagesLockOnlyForTheModulesOwnService) {
    send(PxRx::kInitAppMsg);
    void* service = kedvoApp()->serviceObject;
    // Just an address that differs from the service object, so the trace line must come without a
    // locking line.
    int stranger = 0;
    EXPECT_EQ(send(PxRx::kDependencyMsg, &stranger), "\nAPPMSG: Kedvo, kDependencyMsg");
    EXPECT_EQ(send(PxRx::kNoDependencyMsg, &stranger), "\nAPPMSG: Kedvo, kNoDependencyMsg");
    EXPECT_EQ(send(PxRx::kDependencyMsg, service),
              "\nAPPMSG: Kedvo, kDependencyMsg\nLocking app: Kedvo");
    EXPECT_EQ(send(PxRx::kNoDependencyMsg, service),
              "\nAPPMSG: Kedvo, kNoDependencyMsg\nUnlocking app: Kedvo");
}

TEST_F(KedvoEntryPoint, UnloadUndoesTheRegistrationsAfterInitialisation) {
    send(PxRx::kInitAppMsg);
    EXPECT_EQ(send(PxRx::kUnloadAppMsg),
              "\nAPPMSG: Kedvo, kUnloadAppMsg\nKedvo has been unloaded ... ");
    EXPECT_EQ(pxrxClassNamed("KedvoDLinkerReactor"), nullptr);
    EXPECT_EQ(kedvoApp()->commandGroups.GetSize(), 0);
    // The unload has already been sent, so the flag is cleared to keep the teardown from sending
    // it a second time.
    kedvoApp()->didInit = false;
}

TEST_F(KedvoEntryPoint, AnUnloadBeforeInitialisationLeavesCommandsAndClassesAlone) {
    EXPECT_EQ(send(PxRx::kUnloadAppMsg), "\nAPPMSG: Kedvo, kUnloadAppMsg");
}

} // namespace
