// Monitor of the dynamic linker: one line per module load and unload notification.
#pragma once

#include "PxRxDLinkerReactor.h"

class KedvoDLinkerReactor : public PxRxDLinkerReactor {
    PXRX_DECLARE_MEMBERS(KedvoDLinkerReactor)

    // Attaches itself to the host's dynamic linker; the destructor detaches it.
    KedvoDLinkerReactor();
    ~KedvoDLinkerReactor() override;
    KedvoDLinkerReactor(const KedvoDLinkerReactor&) = delete;
    KedvoDLinkerReactor& operator=(const KedvoDLinkerReactor&) = delete;

    void rxAppWillBeLoaded(const char* moduleName) override;
    void rxAppLoaded(const char* moduleName) override;
    void rxAppLoadAborted(const char* moduleName) override;
    void rxAppWillBeUnloaded(const char* moduleName) override;
    void rxAppUnloaded(const char* moduleName) override;
    void rxAppUnloadAborted(const char* moduleName) override;

private:
    void printEvent(const char* text, const char* moduleName) const;
};
