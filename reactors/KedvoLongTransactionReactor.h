// Monitor of the long transaction manager: check-out, check-in and abort of work sets.
#pragma once

#include "PxApLongTransactionManager.h"

class KedvoLongTransactionReactor : public PxApLongTransactionReactor {
    PXRX_DECLARE_MEMBERS(KedvoLongTransactionReactor)

    // Attached to the long transaction manager by its creator; the destructor detaches it.
    KedvoLongTransactionReactor() = default;
    ~KedvoLongTransactionReactor() override;
    KedvoLongTransactionReactor(const KedvoLongTransactionReactor&) = delete;
    KedvoLongTransactionReactor& operator=(const KedvoLongTransactionReactor&) = delete;

    bool showDetails() const { return showDetails_; }
    void setShowDetails(bool showDetails) { showDetails_ = showDetails; }

    void beginCheckOut(PxDbLongTransaction& transaction, PxDbObjectIdArray& originList) override;
    void endCheckOut(PxDbLongTransaction& transaction) override;
    void beginCheckIn(PxDbLongTransaction& transaction) override;
    void endCheckIn(PxDbLongTransaction& transaction) override;
    void abortLongTransaction(PxDbLongTransaction& transaction) override;

private:
    // The line, then with show details the transaction's browser.
    void printEvent(const char* text, PxDbLongTransaction& transaction) const;

    bool showDetails_ = false;
};
