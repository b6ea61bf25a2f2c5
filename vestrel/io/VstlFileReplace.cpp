/*
 * Puts new content under a file name by way of a temporary file and a rename. vstlWriteFileSafely
 * has the content written to the temporary file and closed, then vstlReplaceFile makes the backup,
 * if asked for, and renames. The order matters: the target is not touched until the stream has
 * closed without error, and a failure after the temporary file was opened removes it again.
 */
#include "io/VstlFileReplace.h"

#include <fstream>
#include <system_error>

namespace {

// The backup is a second name for the previous file, or a copy where links are not possible;
// the file keeps its own name throughout.
Vstl::ErrorStatus makeBackup(const std::filesystem::path& fileName) {
    std::filesystem::path backup = fileName;
    backup.replace_extension(".bak");
    std::error_code error;
    // An old backup has to go first, as a hard link cannot be made over an existing name. A
    // missing one sets no error.
    std::filesystem::remove(backup, error);
    if (error)
        return Vstl::eFileWriteError;
    // The later rename gives the name fileName to the new file, so the linked backup goes on
    // holding the old content.
    std::filesystem::create_hard_link(fileName, backup, error);
    if (error)
        std::filesystem::copy_file(fileName, backup, error);
    return error ? Vstl::eFileWriteError : Vstl::eOk;
}

} // namespace

Vstl::ErrorStatus vstlCheckWritableFileName(const std::filesystem::path& fileName) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(fileName, error);
    if (!std::filesystem::exists(status) || std::filesystem::is_regular_file(status))
        return Vstl::eOk;
    return Vstl::eFileAccessErr;
}

Vstl::ErrorStatus vstlReplaceFile(const std::filesystem::path& temporary,
                                  const std::filesystem::path& fileName, bool keepBackup) {
    if (Vstl::ErrorStatus es = vstlCheckWritableFileName(fileName); es != Vstl::eOk)
        return es;
    std::error_code error;
    if (!std::filesystem::is_regular_file(temporary, error))
        return Vstl::eFileWriteError;
    // A first save has no previous file, so there is nothing to back up.
    if (keepBackup && std::filesystem::exists(fileName, error)) {
        if (Vstl::ErrorStatus es = makeBackup(fileName); es != Vstl::eOk)
            return es;
    }
    std::filesystem::rename(temporary, fileName, error);
    return error ? Vstl::eFileWriteError : Vstl::eOk;
}

Vstl::ErrorStatus vstlWriteFileSafely(const std::filesystem::path& fileName, std::string_view bytes,
                                      bool keepBackup) {
    return vstlWriteFileSafely(
        fileName,
        [bytes](std::ostream& out) {
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            return Vstl::eOk;
        },
        keepBackup);
}

Vstl::ErrorStatus
vstlWriteFileSafely(const std::filesystem::path& fileName,
                    const std::function<Vstl::ErrorStatus(std::ostream&)>& writeContent,
                    bool keepBackup) {
    if (Vstl::ErrorStatus es = vstlCheckWritableFileName(fileName); es != Vstl::eOk)
        return es;
    std::filesystem::path temporary = fileName;
    // The suffix is appended to the whole name, so "plan.txt" is written as "plan.txt.vstl-saving"
    // in the same folder; a rename does not work across file systems.
    temporary += ".vstl-saving";
    Vstl::ErrorStatus es = Vstl::eOk;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            es = Vstl::eFileAccessErr;
        else {
            es = writeContent(out);
            // Closing flushes what is still buffered, so a full disk may show only here; the test
            // of the stream must come after it.
            out.close();
            if (es == Vstl::eOk && !out)
                es = Vstl::eFileWriteError;
        }
    }
    if (es == Vstl::eOk)
        es = vstlReplaceFile(temporary, fileName, keepBackup);
    // After a successful rename the temporary name is gone. The result of this removal is ignored,
    // so the caller gets the status of the first failure.
    if (es != Vstl::eOk) {
        std::error_code error;
        std::filesystem::remove(temporary, error);
    }
    return es;
}
