// Monitor of the host's event source: the file, DXF, insert, wblock and deep-clone lines of
// the editor monitor under its own tag.
#pragma once

#include "PxRxEventReactor.h"
#include "reactors/KedvoEventReporter.h"

class KedvoEventReactor : public KedvoEventReporter<PxRxEventReactor> {
    PXRX_DECLARE_MEMBERS(KedvoEventReactor)

    // Attaches itself to the host's event source; the destructor detaches it.
    KedvoEventReactor();
    ~KedvoEventReactor() override;
    KedvoEventReactor(const KedvoEventReactor&) = delete;
    KedvoEventReactor& operator=(const KedvoEventReactor&) = delete;
};
