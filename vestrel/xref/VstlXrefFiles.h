// Each drawing file an external reference names is loaded once: a database of its own, shared
// by every block of every drawing that names the file, and dropped when none does any more.
// Internal to the host.
#pragma once

#include "PxStatus.h"

#include <memory>
#include <string>

class PxDbDatabase;

// The drawing of the file (a canonical path), loaded now or already; null with the reason.
// While a reload runs, a file not yet read again in it is read again.
std::shared_ptr<PxDbDatabase> vstlLoadXrefFile(const std::string& path, Vstl::ErrorStatus& es);
// Marks a reload: within its scope every file is read from disk once more.
class VstlXrefReloadScope {
public:
    VstlXrefReloadScope();
    ~VstlXrefReloadScope();
    VstlXrefReloadScope(const VstlXrefReloadScope&) = delete;
    VstlXrefReloadScope& operator=(const VstlXrefReloadScope&) = delete;
};
// The file read again from disk; the loaded drawing it replaces stays with whoever holds it.
std::shared_ptr<PxDbDatabase> vstlReloadXrefFile(const std::string& path, Vstl::ErrorStatus& es);
// The drawing of the file loaded now; null when it is not loaded.
std::shared_ptr<PxDbDatabase> vstlLoadedXrefFile(const std::string& path);
// The file of a loaded drawing; empty for a drawing that was not loaded as a reference.
std::string vstlXrefFileOf(const PxDbDatabase* database);
