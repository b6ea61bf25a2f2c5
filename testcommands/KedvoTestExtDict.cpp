/*
 * Adds a test string to the extension dictionary of a picked object, or removes that dictionary
 * when it holds no entries. Both commands open the object for write, report a failed status on the
 * command line and close what they opened on each way out. The picked object stays open while its
 * dictionary is being worked on.
 */
#include "testcommands/KedvoTestExtDict.h"

#include "PxDbDictionary.h"
#include "PxDbMain.h"
#include "PxDbXrecord.h"
#include "PxResBuf.h"
#include "PxUtPrintf.h"
#include "util/KedvoPromptTools.h"
#include "util/KedvoTools.h"
#include "util/KedvoUiPrString.h"

namespace {

// The caller owns the open object and must close it; null means no pick or a failed open, the
// latter already reported.
PxDbObject* openPickedForWrite() {
    PxDbObjectId id;
    if (!KedvoTools::selectEntityOrHandle(id))
        return nullptr;
    PxDbObject* object = nullptr;
    Vstl::ErrorStatus status = pxdbOpenObject(object, id, PxDb::kForWrite);
    if (status != Vstl::eOk) {
        KedvoTools::printErrorStatus(status);
        return nullptr;
    }
    return object;
}

void storeTestString(PxDbDictionary* dictionary, const char* key, const char* text) {
    // Checked first so that an existing entry under the key is left as it is.
    if (dictionary->has(key)) {
        pxutPrintf("\n\"%s\" is already in the extension dictionary.", key);
        return;
    }
    auto* record = new PxDbXrecord();
    PxResBuf* data = pxutBuildList(2, text, 0);
    record->setFromRbChain(data);
    // The chain is released once the record has been filled, before it is known whether setAt
    // succeeds.
    pxutRelRb(data);
    PxDbObjectId id;
    Vstl::ErrorStatus status = dictionary->setAt(key, record, id);
    if (status != Vstl::eOk) {
        KedvoTools::printErrorStatus(status);
        // A record the dictionary refused still belongs to this function, so it is deleted; an
        // accepted one is closed instead.
        delete record;
        return;
    }
    pxutPrintf("\nAdded it to the dictionary!");
    record->close();
}

} // namespace

void kedvoTestExtDictAdd() {
    PxDbObjectId id;
    if (!KedvoTools::selectEntityOrHandle(id))
        return;
    // Both questions come before the object is opened, so cancelling one leaves nothing to close.
    KedvoUiPrString key("Key to store under", false);
    if (key.execute() != KedvoUiPrBase::kOk)
        return;
    KedvoUiPrString text("Test string to store", false);
    if (text.execute() != KedvoUiPrBase::kOk)
        return;
    PxDbObject* object = nullptr;
    Vstl::ErrorStatus status = pxdbOpenObject(object, id, PxDb::kForWrite);
    if (status != Vstl::eOk) {
        KedvoTools::printErrorStatus(status);
        return;
    }
    if (PxDbDictionary* dictionary = KedvoTools::openExtensionDictionary(object)) {
        storeTestString(dictionary, key.value(), text.value());
        dictionary->close();
    } else {
        pxutPrintf("\nERROR: couldn't get extension dictionary");
    }
    object->close();
}

void kedvoTestExtDictRemove() {
    PxDbObject* object = openPickedForWrite();
    if (object == nullptr)
        return;
    if (object->extensionDictionary().isNull()) {
        pxutPrintf("\nThere was no extension dictionary attaced to this object!");
        object->close();
        return;
    }
    PxDbDictionary* dictionary = nullptr;
    Vstl::ErrorStatus status =
        pxdbOpenObject(dictionary, object->extensionDictionary(), PxDb::kForRead);
    if (status != Vstl::eOk) {
        KedvoTools::printErrorStatus(status);
        object->close();
        return;
    }
    // The count is taken before the close, since the pointer must not be used afterwards, and the
    // dictionary is closed before its owner is asked to release it.
    std::uint32_t entries = dictionary->numEntries();
    dictionary->close();
    if (entries > 0) {
        pxutPrintf("\nExtension dict not empty, cannot be removed.");
    } else {
        status = object->releaseExtensionDictionary();
        if (status == Vstl::eOk)
            pxutPrintf("\nRemoved extension dictionary!");
        else
            KedvoTools::printErrorStatus(status);
    }
    object->close();
}
