/*
 * Copied text goes to a session buffer and, when there is a front end, to its clipboard too.
 * Reading asks the front end first and falls back to the buffer when it gives no text. Saving to a
 * file reads in the same way.
 */
#include "ui/VstlClipboard.h"

#include "PxUtClipboard.h"
#include "ed/VstlCommandLine.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

// The text copied in this session, for a front end without a clipboard of its own.
std::string& sessionClipboard() {
    static std::string text;
    return text;
}

std::string clipboardText() {
    std::string text;
    VstlFrontEnd* frontEnd = vstlCommandLine().frontEnd();
    if (frontEnd != nullptr && frontEnd->clipboardText(text))
        return text;
    return sessionClipboard();
}

} // namespace

void pxutSetClipboardText(const char* text) {
    // Null empties the clipboard.
    sessionClipboard() = text != nullptr ? text : "";
    if (VstlFrontEnd* frontEnd = vstlCommandLine().frontEnd())
        frontEnd->setClipboardText(sessionClipboard());
}

CString pxutClipboardText() {
    const std::string text = clipboardText();
    return CString(text.c_str(), static_cast<int>(text.size()));
}

bool vstlSaveClipboardToFile(const std::string& path, std::string& reason) {
    if (path.empty()) {
        reason = "No file is named.";
        return false;
    }
    std::error_code error;
    // This overload reports errors without throwing. A missing path counts as not existing and
    // passes the test below.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        reason = "Cannot write \"" + path + "\": it is not a plain file.";
        return false;
    }
    // Read before the file is opened, because opening truncates it: an empty clipboard leaves an
    // existing file as it was.
    std::string text = clipboardText();
    if (text.empty()) {
        reason = "The clipboard is empty.";
        return false;
    }
    if (text.back() != '\n')
        text += '\n';
    errno = 0;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file)
        file << text;
    // Buffered output may fail only when flushed, so success is decided here.
    if (!file || !file.flush()) {
        reason = "Cannot write \"" + path +
                 "\": " + (errno != 0 ? std::strerror(errno) : "write failed") + ".";
        return false;
    }
    return true;
}
