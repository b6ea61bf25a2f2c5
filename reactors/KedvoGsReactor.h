// Monitor of the graphics system: views made and destroyed on the 3D drawing kernel, and
// the kernel going away. Holds the kernel for its whole life.
#pragma once

#include "PxGsReactor.h"

class KedvoGsReactor : public PxGsReactor {
public:
    // Acquires the 3D drawing kernel and attaches itself to it; the destructor detaches
    // itself and releases the kernel.
    KedvoGsReactor();
    ~KedvoGsReactor() override;
    KedvoGsReactor(const KedvoGsReactor&) = delete;
    KedvoGsReactor& operator=(const KedvoGsReactor&) = delete;

    PxGiGraphicsKernel* graphicsKernel() const { return kernel_; }

    void viewWasCreated(PxGsView* view) override;
    void viewToBeDestroyed(PxGsView* view) override;
    void gsToBeUnloaded(PxGiGraphicsKernel* kernel) override;

private:
    PxGiGraphicsKernel* kernel_ = nullptr;
};
