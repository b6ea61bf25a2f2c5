// The graphics system of a document: the kernel its views are drawn by, and the views. The
// host's kernels are shared: acquireGraphicsKernel hands out the one kernel that supports the
// requirements and counts its users; the last release deletes it.
#pragma once

#include "PxGsKernelDescriptor.h"
#include "PxStatus.h"

#include <memory>
#include <vector>

class PxGiGraphicsKernel;
class PxGsView;

class PxGsManager {
public:
    // Acquires the host's kernel for 3D drawing.
    PxGsManager();
    // Destroys the views (their kernel's reactors are told) and releases the kernel.
    ~PxGsManager();
    PxGsManager(const PxGsManager&) = delete;
    PxGsManager& operator=(const PxGsManager&) = delete;

    // Null when no host kernel supports every requirement.
    static PxGiGraphicsKernel* acquireGraphicsKernel(const PxGsKernelDescriptor& descriptor);
    // eInvalidInput for a kernel that was not acquired (or already released by all users).
    static Vstl::ErrorStatus releaseGraphicsKernel(PxGiGraphicsKernel* kernel);

    PxGiGraphicsKernel* graphicsKernel() const { return kernel_; }

    // A new view on the manager's kernel; the kernel's reactors are told.
    PxGsView* createView();
    // eInvalidInput for a view the manager does not hold.
    Vstl::ErrorStatus destroyView(PxGsView* view);
    int numViews() const { return static_cast<int>(views_.size()); }
    // Null outside 0 to numViews() - 1.
    PxGsView* view(int index) const;

private:
    PxGiGraphicsKernel* kernel_;
    std::vector<std::unique_ptr<PxGsView>> views_;
};
