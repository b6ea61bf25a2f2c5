// What the host needs of whatever shows its command line to a user: a console, a script or
// a test. The front end only shows and reads; every decision stays in the host.
#pragma once

#include <string>
#include <string_view>

struct PxWindowHandle;

class VstlFrontEnd {
public:
    virtual ~VstlFrontEnd() = default;
    // Shows command-line output.
    virtual void write(std::string_view text) = 0;
    // Shows prompt (which may start with "\n") and reads one line of input without its line
    // end. Returns false at the end of the input.
    virtual bool readLine(std::string_view prompt, std::string& line) = 0;
    // The line the next readLine will return, without taking or showing it; false when the
    // front end cannot look ahead (a person at a terminal) or the input has ended.
    virtual bool peekLine(std::string& /*line*/) { return false; }
    // True for a person at a terminal: dialogs are then shown whenever they change.
    virtual bool isInteractive() const { return false; }
    // Called at the end of the session, after the last output.
    virtual void finish() {}

    // True for a front end that shows the drawing: the objects a command moves, turns or
    // scales follow the cursor while it asks for the point, angle or factor.
    virtual bool dragsSelections() const { return false; }

    // The system's clipboard, for a front end that has one: copies go there too, and the
    // clipboard's text is read back from there (false: the front end has no clipboard).
    virtual void setClipboardText(const std::string& /*text*/) {}
    virtual bool clipboardText(std::string& /*text*/) { return false; }

    // Pictures, for a front end that shows windows. Each saves a PNG file and returns true,
    // or returns false with the reason in reason.
    // The dialog as it is shown; the main window when dialog is null.
    virtual bool saveScreenshot(const std::string& /*path*/, PxWindowHandle* /*dialog*/,
                                std::string& reason) {
        reason = kNoWindows;
        return false;
    }
    // The drawing view's current view painted at the size in pixels.
    virtual bool exportViewPng(const std::string& /*path*/, int /*width*/, int /*height*/,
                               std::string& reason) {
        reason = kNoWindows;
        return false;
    }
    static constexpr const char* kNoWindows =
        "Pictures need the windowed host (start it with --gui).";
};
