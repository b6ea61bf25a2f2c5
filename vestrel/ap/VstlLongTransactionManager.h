// The host's long transaction manager: one long transaction per document at a time.
#pragma once

#include "PxApLongTransactionManager.h"
#include "PxRxReactorList.h"

#include <map>
#include <memory>
#include <vector>

class VstlLongTransactionManager : public PxApLongTransactionManager {
public:
    Vstl::ErrorStatus checkOut(PxDbObjectId& transId, PxDbObjectIdArray& objList,
                               PxDbObjectId toBlock, PxDbIdMapping& errorMap,
                               const PxGeMatrix3d& xform) override;
    Vstl::ErrorStatus checkIn(PxDbObjectId transId, PxDbIdMapping& errorMap,
                              bool keepObjs) override;
    Vstl::ErrorStatus abortLongTransaction(PxDbObjectId transId, bool keepObjs) override;
    PxDbObjectId currentLongTransactionFor(const PxApDocument* document) const override;
    PxDbObjectId workSetCloneOf(PxDbObjectId transId, PxDbObjectId original) const override;
    PxDbObjectId originalOf(PxDbObjectId transId, PxDbObjectId clone) const override;

    void addReactor(PxApLongTransactionReactor* reactor) override { reactors_.add(reactor); }
    void removeReactor(PxApLongTransactionReactor* reactor) override { reactors_.remove(reactor); }

    // Host use: the document is closing; its transaction ends without notifications.
    void forget(const PxApDocument* document);

private:
    struct Pair {
        PxDbObjectId original;
        PxDbObjectId clone;
    };
    struct Active {
        PxDbObjectId transaction;
        PxDbObjectId origin;
        PxDbObjectId destination;
        PxGeMatrix3d toWork;
        std::vector<Pair> pairs;
        // What the destination held before the check-out: the rest is new work.
        std::vector<PxDbObjectId> before;
        // A check-out from an xref: the xref block it is seen through, and the loaded drawing
        // the objects come from (kept while the transaction lasts).
        PxDbObjectId xrefBlock;
        std::shared_ptr<PxDbDatabase> xrefDatabase;
    };
    template <typename Notification>
    void notify(PxDbObjectId transId, Notification notification) const;
    // The active transaction of the id; null when it is not (or no longer) one.
    Active* find(PxDbObjectId transId);
    const Active* find(PxDbObjectId transId) const;
    void finish(PxDbObjectId transId, bool eraseTransaction);
    // The edited work set written back into the xref's drawing, and that drawing to its file;
    // the work set is erased unless keepObjs.
    Vstl::ErrorStatus checkInToXref(Active& active, PxDbIdMapping& errorMap, bool keepObjs);

    std::map<const PxApDocument*, Active> active_;
    PxRxReactorList<PxApLongTransactionReactor> reactors_;
};

VstlLongTransactionManager& vstlLongTransactionManager();
