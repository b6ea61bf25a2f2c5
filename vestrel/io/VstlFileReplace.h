// Writing a file so that its name always holds a complete file: the new content goes to a
// temporary file beside it, the backup (when asked) is made by link or copy, and a rename
// puts the new file in place.
#pragma once

#include "PxStatus.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string_view>

// Refuses a name that exists and is not a regular file (a folder, a device).
Vstl::ErrorStatus vstlCheckWritableFileName(const std::filesystem::path& fileName);

// Replaces fileName by temporary; with keepBackup, the previous file stays as fileName with
// the extension ".bak". On failure fileName is unchanged.
Vstl::ErrorStatus vstlReplaceFile(const std::filesystem::path& temporary,
                                  const std::filesystem::path& fileName, bool keepBackup);

// Writes bytes to fileName through a temporary file; on failure the temporary file is removed
// and fileName is unchanged.
Vstl::ErrorStatus vstlWriteFileSafely(const std::filesystem::path& fileName, std::string_view bytes,
                                      bool keepBackup = false);

// The same for content written into the stream by writeContent as it is made; the function's
// status (or a failed stream) is the result.
Vstl::ErrorStatus
vstlWriteFileSafely(const std::filesystem::path& fileName,
                    const std::function<Vstl::ErrorStatus(std::ostream&)>& writeContent,
                    bool keepBackup = false);
