// The windowed front end: the host's command line, prompts and dialogs shown in Qt windows.
// The host asks for each input through readLine; the front end shows the state (drawing,
// prompt, open dialogs, message boxes, menus) and runs Qt's event loop until a person gives
// an answer, or takes the next line of a script (the windows then show the script at work).
// Everything written also goes to standard output, so a session reads as a transcript.
#pragma once

#include "ed/VstlFrontEnd.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QApplication;
class QEventLoop;

namespace vstl_gui {

class DialogWindow;
class MainWindow;

class WindowedFrontEnd : public VstlFrontEnd {
public:
    // Input comes from scriptReader when there is one, else from the person at the windows.
    WindowedFrontEnd(int* argc, char** argv, VstlFrontEnd* scriptReader);
    ~WindowedFrontEnd() override;
    WindowedFrontEnd(const WindowedFrontEnd&) = delete;
    WindowedFrontEnd& operator=(const WindowedFrontEnd&) = delete;

    void write(std::string_view text) override;
    bool readLine(std::string_view prompt, std::string& line) override;
    bool peekLine(std::string& line) override;
    // Dialogs are windows here: the transcript shows them only when asked (@show).
    bool isInteractive() const override { return false; }
    bool dragsSelections() const override { return true; }
    // The system's clipboard.
    void setClipboardText(const std::string& text) override;
    bool clipboardText(std::string& text) override;
    void finish() override;
    bool saveScreenshot(const std::string& path, PxWindowHandle* dialog,
                        std::string& reason) override;
    bool exportViewPng(const std::string& path, int width, int height,
                       std::string& reason) override;

    // Answers a person gave in a window, in order.
    void submit(const std::vector<std::string>& lines);

private:
    void showPrompt(const std::string& prompt);
    // Shows the host's state: the drawing, the tabs, the dialogs.
    void showState();
    // The next script line; the prompt is shown again after a gesture that fails.
    bool readScriptLine(const std::string& prompt, std::string& line);
    void syncDialogs();
    // Waits for a person's answer.
    void waitForAnswer(const std::string& prompt, std::string& line);
    bool answerMessageBox(std::string& line);
    bool answerMenu(std::string& line);

    std::unique_ptr<QApplication> application_;
    std::unique_ptr<MainWindow> mainWindow_;
    std::map<PxWindowHandle*, std::unique_ptr<DialogWindow>> dialogs_;
    std::deque<std::string> answers_;
    VstlFrontEnd* scriptReader_;
    // Output came while the host waited at its prompt.
    bool writtenSincePrompt_ = false;
    // The event loop that waits for a person's answer, while it runs.
    QEventLoop* waiting_ = nullptr;
};

} // namespace vstl_gui
