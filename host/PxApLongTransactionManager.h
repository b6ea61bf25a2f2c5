// Long transactions: the entities of a block checked out into another block (usually the
// current space) as a work set the user edits with the ordinary commands, then checked back
// in (the block gets the edited state) or aborted (the block stays as it was).
#pragma once

#include "PxDbObjectId.h"
#include "PxGeMatrix3d.h"
#include "PxRxObject.h"
#include "PxStatus.h"

class PxApDocument;
class PxDbIdMapping;
class PxDbLongTransaction;

class PxApLongTransactionReactor : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxApLongTransactionReactor)

    // The transaction is open for read during each notification.
    virtual void beginCheckOut(PxDbLongTransaction& transaction, PxDbObjectIdArray& originList);
    virtual void endCheckOut(PxDbLongTransaction& transaction);
    virtual void beginCheckIn(PxDbLongTransaction& transaction);
    virtual void endCheckIn(PxDbLongTransaction& transaction);
    virtual void abortLongTransaction(PxDbLongTransaction& transaction);
};

class PxApLongTransactionManager : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxApLongTransactionManager)

    // Clones the entities (all of one block) into the destination block of the same
    // database, transformed by the matrix (the block reference's transform when the block is
    // edited where a reference shows it). transId receives the new long transaction;
    // errorMap the pairs of the clone. eNotInBlock when the entities are not all of one
    // block, eInvalidInput for none, eDocumentBusy when the document already has a long
    // transaction, eLongTransReferenceError when the destination is the origin block.
    virtual Vstl::ErrorStatus checkOut(PxDbObjectId& transId, PxDbObjectIdArray& objList,
                                       PxDbObjectId toBlock, PxDbIdMapping& errorMap,
                                       const PxGeMatrix3d& xform = PxGeMatrix3d::kIdentity) = 0;
    // Gives the origin block the state of the work set: edited clones update their
    // originals (which keep their ids), erased clones erase them, entities added to the
    // destination block since the check-out join the block. The work set is then erased
    // from the destination unless keepObjs. eSelfReference, and nothing changes, when the
    // work set holds a reference to the origin block (directly or through other blocks).
    virtual Vstl::ErrorStatus checkIn(PxDbObjectId transId, PxDbIdMapping& errorMap,
                                      bool keepObjs = false) = 0;
    // Erases the work set (unless keepObjs) and leaves the block as it was.
    virtual Vstl::ErrorStatus abortLongTransaction(PxDbObjectId transId, bool keepObjs = false) = 0;
    // The long transaction of the document; null when there is none.
    virtual PxDbObjectId currentLongTransactionFor(const PxApDocument* document) const = 0;
    // The clone of an original in the work set, or the original of a clone; null when the
    // id is neither.
    virtual PxDbObjectId workSetCloneOf(PxDbObjectId transId, PxDbObjectId original) const = 0;
    virtual PxDbObjectId originalOf(PxDbObjectId transId, PxDbObjectId clone) const = 0;

    virtual void addReactor(PxApLongTransactionReactor* reactor) = 0;
    virtual void removeReactor(PxApLongTransactionReactor* reactor) = 0;
};

PxApLongTransactionManager* pxapLongTransactionManagerPtr();
