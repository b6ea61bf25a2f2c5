// Sleep waits only where a person watches the session.
#include "ScriptedInput.h"
#include "afxwin.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// Scripted input without lines that calls itself interactive, the condition under which Sleep
// really waits.
class WatchedInput : public ScriptedInput {
public:
    WatchedInput() : ScriptedInput({}) {}
    bool isInteractive() const override { return true; }
};

// A steady clock is used so that a change of the system time cannot distort the measurement.
std::chrono::milliseconds timeOfSleep(DWORD milliseconds) {
    auto start = std::chrono::steady_clock::now();
    Sleep(milliseconds);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start);
}

TEST(Sleep, ReturnsAtOnceWhenNobodyWatches) {
    ScriptedInput script({});
    // A minute is requested and half a minute allowed, so a slow machine passes but a real wait
    // fails.
    EXPECT_LT(timeOfSleep(60000), std::chrono::milliseconds(30000));
}

TEST(Sleep, WaitsAtATerminal) {
    WatchedInput terminal;
    EXPECT_GE(timeOfSleep(50), std::chrono::milliseconds(50));
}

} // namespace
