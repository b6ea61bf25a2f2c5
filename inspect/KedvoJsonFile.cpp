/*
 * Asks for a JSON file name, writes a finished document to that file, and describes single objects
 * as JSON or as a short label. The path that kedvoAskJsonFile fills in is meant for
 * kedvoWriteJsonFile, which tells the user about a failure itself, so its caller needs only the
 * returned bool. The two object functions open the object for reading, erased or not, and close it
 * before they return.
 */
#include "inspect/KedvoJsonFile.h"

#include "CCvUiBaseDialog.h"
#include "PxDbHandle.h"
#include "PxDbMain.h"
#include "PxEdInput.h"
#include "PxResBuf.h"
#include "PxRxClass.h"
#include "PxStatus.h"
#include "PxUtPrintf.h"
#include "afxwin.h"
#include "util/KedvoJson.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

std::string handleText(PxDbObjectId id) {
    char handle[20] = "";
    id.handle().getIntoAsciiBuffer(handle, sizeof handle);
    return handle;
}

void refuse(const CString& message) {
    AfxMessageBox(message, MB_ICONWARNING);
}

} // namespace

bool kedvoAskJsonFile(CCvUiBaseDialog& dialog, const char* title, CString& path) {
    // The prompt runs between BeginEditorCommand and CompleteEditorCommand; there is no return
    // between them, so the dialog is brought back after a cancelled prompt too.
    dialog.BeginEditorCommand();
    PxResBuf* result = pxutNewRb(PxRb::kString);
    const int reply = pxedGetFileD(title, nullptr, "json", 1, result);
    const bool chosen = reply == PxEd::kNormal && result != nullptr &&
                        result->resval.string != nullptr && result->resval.string[0] != '\0';
    // The text is copied before the buffer holding it is released; path keeps its old value when
    // nothing was chosen.
    if (chosen)
        path = result->resval.string;
    pxutRelRb(result);
    dialog.CompleteEditorCommand();
    return chosen;
}

bool kedvoWriteJsonFile(const CString& path, const std::string& json) {
    std::error_code error;
    // The error_code overload reports a failed lookup without throwing. A path that does not exist
    // yet passes the test below and is created.
    const std::filesystem::file_status status =
        std::filesystem::status(std::string(path.GetString()), error);
    CString message;
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        message.Format("Cannot write \"%s\": it is not a plain file.", path.GetString());
        refuse(message);
        return false;
    }
    // Cleared so that a nonzero errno below does not stem from an earlier call; if the stream
    // fails without setting it, the message says "write failed".
    errno = 0;
    std::ofstream file(path.GetString(), std::ios::binary | std::ios::trunc);
    if (file)
        file << json << '\n';
    // Flushing here brings out errors, such as a full disk, that buffered output could hide until
    // the stream closes.
    if (!file || !file.flush()) {
        message.Format("Cannot write \"%s\": %s.", path.GetString(),
                       (errno != 0 ? std::strerror(errno) : "write failed"));
        refuse(message);
        return false;
    }
    pxutPrintf("\nSaved \"%s\".", path.GetString());
    return true;
}

std::string kedvoObjectJson(PxDbObjectId id) {
    std::string json = "{\"handle\": " + KedvoJson::quoted(handleText(id));
    PxDbObject* object = nullptr;
    if (const Vstl::ErrorStatus es = pxdbOpenObject(object, id, PxDb::kForRead, true);
        es != Vstl::eOk)
        return json + ", \"status\": " + KedvoJson::quoted(vstlErrorStatusText(es)) + "}";
    const char* className = object->isA() != nullptr ? object->isA()->name() : "";
    json += ", \"class\": " + KedvoJson::quoted(className) +
            ", \"erased\": " + (object->isErased() ? "true" : "false") + "}";
    object->close();
    return json;
}

CString kedvoObjectLabel(PxDbObjectId id) {
    // Set before the open, so the handle alone remains when the object does not open or has no
    // class.
    CString label = handleText(id).c_str();
    PxDbObject* object = nullptr;
    if (pxdbOpenObject(object, id, PxDb::kForRead, true) != Vstl::eOk)
        return label;
    if (object->isA() != nullptr)
        label = CString(object->isA()->name()) + " " + label;
    object->close();
    return label;
}
