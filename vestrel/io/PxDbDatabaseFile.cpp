// Reading and saving drawing files: the file system side (whole-file read, temporary file
// and rename, backup) and the file history the database keeps.
#include "PxDbDatabase.h"

#include "PxEditorReactor.h"
#include "PxRxEventReactor.h"

#include "io/VstlDbFilePart.h"
#include "io/VstlDwgFormat.h"
#include "io/VstlDwgPreview.h"
#include "io/VstlDwgReader.h"
#include "io/VstlDwgWriter.h"
#include "io/VstlDxfDrawing.h"
#include "io/VstlFileReplace.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <random>
#include <system_error>

namespace {

// Sends an event-reactor notification through the event source and the editor.
template <typename Notification> void notifyEventReactors(Notification notification) {
    if (PxRxEvent* event = pxrxEvent())
        event->notify(notification);
    if (PxEditor* editor = pxedEditor())
        editor->notify(notification);
}

Vstl::ErrorStatus openForReading(const char* fileName, std::ifstream& in) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(fileName, error))
        return std::filesystem::exists(fileName, error) ? Vstl::eFileAccessErr
                                                        : Vstl::eFileNotFound;
    in.open(fileName, std::ios::binary);
    return in ? Vstl::eOk : Vstl::eFileAccessErr;
}

// The whole of a drawing file, once its header says that it can be one, in a buffer the read
// fills without clearing it first.
Vstl::ErrorStatus readWholeFile(const char* fileName, std::unique_ptr<std::uint8_t[]>& bytes,
                                std::size_t& count) {
    std::ifstream in;
    if (Vstl::ErrorStatus es = openForReading(fileName, in); es != Vstl::eOk)
        return es;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0)
        return Vstl::eFileReadError;
    in.seekg(0, std::ios::beg);
    // The header says whether the file can be a drawing before memory is taken for all of it.
    std::uint8_t header[VstlDwgFormat::kPreambleSize] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const auto available = static_cast<std::size_t>(in.gcount());
    if (Vstl::ErrorStatus es =
            VstlDwgReader::checkHeader(header, available, static_cast<std::uint64_t>(size));
        es != Vstl::eOk)
        return es;
    in.clear();
    in.seekg(0, std::ios::beg);
    count = static_cast<std::size_t>(size);
    try {
        bytes = std::make_unique_for_overwrite<std::uint8_t[]>(count);
    } catch (const std::bad_alloc&) {
        return Vstl::eOutOfMemory;
    }
    if (!in.read(reinterpret_cast<char*>(bytes.get()), size))
        return Vstl::eFileReadError;
    return Vstl::eOk;
}

CString newGuid() {
    static std::mt19937_64 generator{std::random_device{}()};
    const std::uint64_t high = generator();
    const std::uint64_t low = generator();
    char text[40];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%04X-%012llX}",
                  static_cast<unsigned>(high >> 32), static_cast<unsigned>((high >> 16) & 0xFFFF),
                  static_cast<unsigned>(high & 0xFFFF), static_cast<unsigned>(low >> 48),
                  static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return CString(text);
}

} // namespace

Vstl::ErrorStatus PxDbDatabase::readDwgFile(const char* fileName, int, bool, const char*) {
    if (fileName == nullptr || *fileName == '\0')
        return Vstl::eInvalidInput;
    // Objects of a drawing cannot be merged into another one by reading: that is insert.
    if (!VstlDbFilePart::isEmpty(*this))
        return Vstl::eInvalidInput;
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t count = 0;
    if (Vstl::ErrorStatus es = readWholeFile(fileName, bytes, count); es != Vstl::eOk)
        return es;
    if (Vstl::ErrorStatus es = VstlDwgReader::read(*this, bytes.get(), count); es != Vstl::eOk)
        return es;
    file_.fileName = fileName;
    if (file_.originalFileName.IsEmpty())
        file_.originalFileName = fileName;
    notifyEventReactors([&](PxRxEventReactor& r) { r.dwgFileOpened(this, fileName); });
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbDatabase::saveAs(const char* fileName, bool backupAndRename,
                                       PxDb::DwgVersion version, const void*) {
    if (fileName == nullptr || *fileName == '\0')
        return Vstl::eInvalidInput;
    if (version < PxDb::kDwgVer13 || version > PxDb::kDwgCurrent)
        return Vstl::eInvalidDwgVersion;
    if (Vstl::ErrorStatus es = vstlCheckWritableFileName(fileName); es != Vstl::eOk)
        return es;
    if (fingerprintGuid_.IsEmpty())
        fingerprintGuid_ = newGuid();
    const CString previousVersionGuid = versionGuid_;
    versionGuid_ = newGuid();
    FileHistory history = file_;
    ++history.numberOfSaves;
    history.lastSavedAsVersion = version;
    history.fileName = fileName;
    if (history.originalFileName.IsEmpty()) {
        history.originalFileName = fileName;
        history.originalFileVersion = version;
        history.originalSavedByVersion = PxDb::kDwgCurrent;
    }
    notifyEventReactors([&](PxRxEventReactor& r) { r.beginSave(this, fileName); });
    // The file gets the drawing's own records; the drawings its xrefs show are not written.
    const bool original = restoreOriginalXrefSymbols() == Vstl::eOk;
    const std::vector<std::uint8_t> bytes =
        VstlDwgWriter::write(*this, version, history, vstlMakeDwgPreview(*this).stored());
    if (original)
        restoreForwardingXrefSymbols();
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    Vstl::ErrorStatus es = vstlWriteFileSafely(fileName, content, backupAndRename);
    if (es != Vstl::eOk) {
        versionGuid_ = previousVersionGuid;
        notifyEventReactors([&](PxRxEventReactor& r) { r.abortSave(this); });
        return es;
    }
    file_ = history;
    notifyEventReactors([&](PxRxEventReactor& r) { r.saveComplete(this, fileName); });
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbDatabase::dxfOut(const char* fileName, int, bool) {
    if (fileName == nullptr || *fileName == '\0')
        return Vstl::eInvalidInput;
    notifyEventReactors([&](PxRxEventReactor& r) { r.beginDxfOut(this); });
    const bool original = restoreOriginalXrefSymbols() == Vstl::eOk;
    Vstl::ErrorStatus es = vstlWriteFileSafely(
        fileName, [this](std::ostream& out) { return vstlDxfWriteStream(*this, out); });
    if (original)
        restoreForwardingXrefSymbols();
    if (es != Vstl::eOk) {
        notifyEventReactors([&](PxRxEventReactor& r) { r.abortDxfOut(this); });
        return es;
    }
    notifyEventReactors([&](PxRxEventReactor& r) { r.dxfOutComplete(this); });
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbDatabase::dxfIn(const char* fileName, const char*) {
    if (fileName == nullptr || *fileName == '\0' || !VstlDbFilePart::isEmpty(*this))
        return Vstl::eInvalidInput;
    notifyEventReactors([&](PxRxEventReactor& r) { r.beginDxfIn(this); });
    std::ifstream in;
    Vstl::ErrorStatus es = openForReading(fileName, in);
    if (es == Vstl::eOk)
        es = vstlDxfReadStream(*this, in);
    if (es != Vstl::eOk) {
        notifyEventReactors([&](PxRxEventReactor& r) { r.abortDxfIn(this); });
        return es;
    }
    notifyEventReactors([&](PxRxEventReactor& r) { r.dxfInComplete(this); });
    return Vstl::eOk;
}
