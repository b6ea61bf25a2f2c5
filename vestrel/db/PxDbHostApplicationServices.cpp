/*
 * Supplies process-wide services through one shared object: a temporary folder, registry root
 * keys, and managers taken from the current working database.
 */
#include "PxDbHostApplicationServices.h"

#include "PxDbDatabase.h"
#include "PxRxClass.h"

#include <cstdlib>
#include <cstring>
#include <string>

PXRX_NO_CONS_DEFINE_MEMBERS(PxDbHostApplicationServices, PxRxObject)

PxDbHostApplicationServices* pxdbHostApplicationServices() {
    // Built on the first call and kept until the program exits; callers must not delete it.
    static PxDbHostApplicationServices services;
    return &services;
}

// Returns the length without the terminator, or 0 if the buffer is null or too small. Without
// TMPDIR the path is "/tmp/", which needs a length of 6 and returns 5.
unsigned int PxDbHostApplicationServices::getTempPath(unsigned int length, char* buffer) const {
    const char* folder = std::getenv("TMPDIR");
    std::string path = folder != nullptr && *folder != '\0' ? folder : "/tmp";
    if (path.back() != '/')
        path += '/';
    if (buffer == nullptr || path.size() + 1 > length)
        return 0;
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return static_cast<unsigned int>(path.size());
}

// Null when no working database is set, so callers must test the result.
PxDbUndoController* PxDbHostApplicationServices::defaultUndoController() const {
    return workingDatabase_ ? workingDatabase_->undoController() : nullptr;
}

PxTransactionManager* PxDbHostApplicationServices::workingTransactionManager() const {
    return workingDatabase_ ? workingDatabase_->transactionManager() : nullptr;
}

const char* PxDbHostApplicationServices::getMachineRegistryProductRootKey() const {
    return "Software/Corvanta/Vestrel/1.0";
}

const char* PxDbHostApplicationServices::getUserRegistryProductRootKey() const {
    return "Software/Corvanta/Vestrel/1.0";
}
