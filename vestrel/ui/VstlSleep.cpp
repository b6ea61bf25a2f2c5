#include "afxwin.h"

#include "ed/VstlCommandLine.h"
#include "ed/VstlFrontEnd.h"

#include <chrono>
#include <thread>

// A wait exists to let a person see something (a splash, a flash of a window). Where nobody
// watches (a script, piped input, a test run), it would only hold the session up.
void Sleep(DWORD milliseconds) {
    VstlFrontEnd* frontEnd = vstlCommandLine().frontEnd();
    if (frontEnd == nullptr || !frontEnd->isInteractive())
        return;
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
