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

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <random>
#include <system_error>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// Sends an event-reactor notification through the event source and the editor.
template <typename Notification> void notifyEventReactors(Notification notification) {
    // Either receiver may be absent and is then skipped. The same callable runs for the event
    // source first and the editor second, so it must bear being called twice.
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

// The bytes of a file in memory of their own (not the allocator's), so that the part already
// read can be given back while the rest is still being read: a drawing's objects then grow
// in the memory its file leaves.
class FileBytes {
public:
    FileBytes() = default;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    ~FileBytes() {
        if (data_ != nullptr)
            munmap(data_, mapped_);
    }

    // Room for count bytes; false when there is not enough memory.
    bool allocate(std::size_t count) {
        mapped_ = std::max<std::size_t>(count, 1);
        void* memory =
            mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            return false;
        data_ = static_cast<std::uint8_t*>(memory);
        return true;
    }
    std::uint8_t* data() const { return data_; }

    // The bytes before offset are not read again: their whole pages go back to the system.
    void release(std::size_t offset) {
        static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        const std::size_t end = std::min(offset, mapped_) / page * page;
        if (end <= released_)
            return;
        madvise(data_ + released_, end - released_, MADV_DONTNEED);
        released_ = end;
    }

private:
    std::uint8_t* data_ = nullptr;
    std::size_t mapped_ = 0;
    std::size_t released_ = 0;
};

// The whole of a drawing file, once its header says that it can be one.
Vstl::ErrorStatus readWholeFile(const char* fileName, FileBytes& bytes, std::size_t& count) {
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
    if (!bytes.allocate(count))
        return Vstl::eOutOfMemory;
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size))
        return Vstl::eFileReadError;
    return Vstl::eOk;
}

CString newGuid() {
    // Seeded once and then kept, so successive calls continue one random sequence.
    static std::mt19937_64 generator{std::random_device{}()};
    const std::uint64_t high = generator();
    const std::uint64_t low = generator();
    char text[40];
    // The upper number supplies the groups of 8, 4 and 4 digits, the lower one its top 16 bits as
    // 4 digits and its remaining 48 as 12. With braces and hyphens that is 38 characters plus the
    // terminator, which fits in 40.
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
    FileBytes bytes;
    std::size_t count = 0;
    if (Vstl::ErrorStatus es = readWholeFile(fileName, bytes, count); es != Vstl::eOk)
        return es;
    const auto release = [&bytes](std::size_t offset) { bytes.release(offset); };
    if (Vstl::ErrorStatus es = VstlDwgReader::read(*this, bytes.data(), count, release);
        es != Vstl::eOk)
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
