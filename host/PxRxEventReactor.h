// The host's event source ("PxRxEvent" in the system registry) and its reactors.
#pragma once

#include "PxDbObjectId.h"
#include "PxRxObject.h"

#include "PxRxReactorList.h"

class PxDbDatabase;
class PxDbIdMapping;
class PxGeMatrix3d;
class PxGePoint3d;

class PxRxEventReactor : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxRxEventReactor)

    virtual void dwgFileOpened(PxDbDatabase* database, const char* fileName);
    virtual void initialDwgFileOpenComplete(PxDbDatabase* database);
    virtual void databaseConstructed(PxDbDatabase* database);
    virtual void databaseToBeDestroyed(PxDbDatabase* database);
    virtual void beginSave(PxDbDatabase* database, const char* intendedName);
    virtual void saveComplete(PxDbDatabase* database, const char* actualName);
    virtual void abortSave(PxDbDatabase* database);
    virtual void beginDxfIn(PxDbDatabase* database);
    virtual void abortDxfIn(PxDbDatabase* database);
    virtual void dxfInComplete(PxDbDatabase* database);
    virtual void beginDxfOut(PxDbDatabase* database);
    virtual void abortDxfOut(PxDbDatabase* database);
    virtual void dxfOutComplete(PxDbDatabase* database);

    // Insert: begin (matrix or block-name form), other (after the clone, with its mapping),
    // then end, or abort on failure.
    virtual void beginInsert(PxDbDatabase* to, const PxGeMatrix3d& xform, PxDbDatabase* from);
    virtual void beginInsert(PxDbDatabase* to, const char* blockName, PxDbDatabase* from);
    virtual void otherInsert(PxDbDatabase* to, PxDbIdMapping& idMap, PxDbDatabase* from);
    virtual void abortInsert(PxDbDatabase* to);
    virtual void endInsert(PxDbDatabase* to);

    // Wblock: the notice on the source, begin (whole database, one block, or a selection
    // with its insertion point), other, then end, or abort on failure.
    virtual void wblockNotice(PxDbDatabase* database);
    virtual void beginWblock(PxDbDatabase* to, PxDbDatabase* from);
    virtual void beginWblock(PxDbDatabase* to, PxDbDatabase* from, PxDbObjectId blockId);
    virtual void beginWblock(PxDbDatabase* to, PxDbDatabase* from,
                             const PxGePoint3d& insertionPoint);
    virtual void otherWblock(PxDbDatabase* to, PxDbIdMapping& idMap, PxDbDatabase* from);
    virtual void abortWblock(PxDbDatabase* to);
    virtual void endWblock(PxDbDatabase* to);
    virtual void beginWblockObjects(PxDbDatabase* database, PxDbIdMapping& idMap);

    // Deep clone: begin, (the objects are cloned), begin translation, (the ids are
    // translated), end; abort when the clone fails. A reactor may set *status to stop the
    // clone at the translation.
    virtual void beginDeepClone(PxDbDatabase* to, PxDbIdMapping& idMap);
    virtual void beginDeepCloneXlation(PxDbIdMapping& idMap, Vstl::ErrorStatus* status);
    virtual void abortDeepClone(PxDbIdMapping& idMap);
    virtual void endDeepClone(PxDbIdMapping& idMap);

    // A drawing was opened with only part of its objects.
    virtual void partialOpenNotice(PxDbDatabase* database);

    // External references: attaching a drawing, restoring (reloading) one, objects whose ids
    // moved to another object or database on the way, and the items of the xref
    // sub-commands. activity is one of the PxRx::XrefSubcommandActivity codes.
    virtual void beginAttach(PxDbDatabase* to, const char* fileName, PxDbDatabase* from);
    virtual void otherAttach(PxDbDatabase* to, PxDbDatabase* from);
    virtual void abortAttach(PxDbDatabase* database);
    virtual void endAttach(PxDbDatabase* database);
    virtual void redirected(PxDbObjectId newId, PxDbObjectId oldId);
    virtual void comandeered(PxDbDatabase* database, PxDbObjectId id, PxDbDatabase* other);
    virtual void beginRestore(PxDbDatabase* to, const char* name, PxDbDatabase* from);
    virtual void abortRestore(PxDbDatabase* database);
    virtual void endRestore(PxDbDatabase* database);
    virtual void xrefSubcommandBindItem(PxDbDatabase* database, int activity, PxDbObjectId blockId);
    virtual void xrefSubcommandAttachItem(PxDbDatabase* database, int activity, const char* path);
    virtual void xrefSubcommandOverlayItem(PxDbDatabase* database, int activity, const char* path);
    virtual void xrefSubcommandDetachItem(PxDbDatabase* database, int activity,
                                          PxDbObjectId blockId);
    virtual void xrefSubcommandPathItem(int activity, PxDbObjectId blockId, const char* newPath);
    virtual void xrefSubcommandReloadItem(PxDbDatabase* database, int activity,
                                          PxDbObjectId blockId);
    virtual void xrefSubcommandUnloadItem(PxDbDatabase* database, int activity,
                                          PxDbObjectId blockId);
};

namespace PxRx {
// The stages of an xref sub-command item that its notifications report.
enum XrefSubcommandActivity : int {
    kXrefStart = 0,
    kXrefStartItem = 2,
    kXrefEndItem = 3,
    kXrefEnd = 4,
    kXrefWillAbort = 5,
    kXrefAborted = 6,
    kXrefStartXBindBlock = 7,
    kXrefStartXBindSymbol = 8,
};
} // namespace PxRx

class PxRxEvent : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxRxEvent)

    virtual void addReactor(PxRxEventReactor* reactor);
    virtual void removeReactor(PxRxEventReactor* reactor);

    // Calls notification on every reactor, in the order they were added.
    template <typename Notification> void notify(Notification notification) const {
        reactors_.notify(notification);
    }

private:
    PxRxReactorList<PxRxEventReactor> reactors_;
};

PxRxEvent* pxrxEvent();
