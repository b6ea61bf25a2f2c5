// A graphics kernel: what turns drawables into pictures in views. The host's kernels come
// from PxGsManager::acquireGraphicsKernel; a kernel created directly is the caller's.
#pragma once

#include "PxGsKernelDescriptor.h"
#include "PxRxObject.h"
#include "PxRxReactorList.h"

class PxGsReactor;
class PxGsView;

class PxGiGraphicsKernel : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxGiGraphicsKernel)

    // A kernel for 2D and 3D drawing.
    PxGiGraphicsKernel();
    explicit PxGiGraphicsKernel(const PxGsKernelDescriptor& capabilities);
    ~PxGiGraphicsKernel() override;
    PxGiGraphicsKernel(const PxGiGraphicsKernel&) = delete;
    PxGiGraphicsKernel& operator=(const PxGiGraphicsKernel&) = delete;

    const PxGsKernelDescriptor& descriptor() const { return descriptor_; }
    bool supports(const PxGsKernelDescriptor& requirements) const {
        return descriptor_.supports(requirements);
    }

    // False when the reactor is null or already attached (or, for remove, not attached).
    bool addReactor(PxGsReactor* reactor) { return reactors_.add(reactor); }
    bool removeReactor(PxGsReactor* reactor) { return reactors_.remove(reactor); }

    // Host use: the notifications of the views on this kernel.
    void fireViewWasCreated(PxGsView* view) const;
    void fireViewToBeDestroyed(PxGsView* view) const;
    void fireViewWasUpdated(PxGsView* view) const;
    void fireGsToBeUnloaded();
    void fireConfigWasModified() const;

private:
    PxGsKernelDescriptor descriptor_;
    PxRxReactorList<PxGsReactor> reactors_;
};
