/*
 * Shares one graphics kernel among its users by counting them, and lets each manager own a list of
 * views that report to that kernel. The first acquire creates the kernel and the last release
 * destroys it. Creating, changing and destroying a view is announced to the kernel's reactors
 * while the view exists.
 */
#include "PxGsManager.h"

#include "PxGiGraphicsKernel.h"
#include "PxGsView.h"

#include <algorithm>

namespace {

// The host's shared kernel and the number of its users.
struct KernelPool {
    std::unique_ptr<PxGiGraphicsKernel> kernel;
    int users = 0;
};

// The pool is a function-local static, so it is built on first use and does not depend on the
// initialization order of other static objects.
KernelPool& kernelPool() {
    static KernelPool pool;
    return pool;
}

PxGsKernelDescriptor hostKernelCapabilities() {
    PxGsKernelDescriptor capabilities;
    capabilities.addSupport(PxGsKernelDescriptor::k2DDrawing);
    capabilities.addSupport(PxGsKernelDescriptor::k3DDrawing);
    return capabilities;
}

PxGsKernelDescriptor drawing3d() {
    PxGsKernelDescriptor descriptor;
    descriptor.addRequirement(PxGsKernelDescriptor::k3DDrawing);
    return descriptor;
}

} // namespace

PxGiGraphicsKernel* PxGsManager::acquireGraphicsKernel(const PxGsKernelDescriptor& descriptor) {
    const PxGsKernelDescriptor capabilities = hostKernelCapabilities();
    // The host offers only 2D and 3D drawing, so a request that also needs 3D rendering gets null
    // and does not count as a user.
    if (!capabilities.supports(descriptor))
        return nullptr;
    KernelPool& pool = kernelPool();
    if (pool.kernel == nullptr)
        pool.kernel = std::make_unique<PxGiGraphicsKernel>(capabilities);
    // Every successful call must be matched by one releaseGraphicsKernel.
    ++pool.users;
    return pool.kernel.get();
}

Vstl::ErrorStatus PxGsManager::releaseGraphicsKernel(PxGiGraphicsKernel* kernel) {
    KernelPool& pool = kernelPool();
    // Null is tested separately because the pool's own pointer is also null while no kernel
    // exists, and would otherwise match.
    if (kernel == nullptr || kernel != pool.kernel.get())
        return Vstl::eInvalidInput;
    if (--pool.users == 0) {
        // Reactors are told before the reset, while the kernel pointer they receive is still
        // valid.
        pool.kernel->fireGsToBeUnloaded();
        pool.kernel.reset();
    }
    return Vstl::eOk;
}

PxGsManager::PxGsManager() : kernel_(acquireGraphicsKernel(drawing3d())) {}

PxGsManager::~PxGsManager() {
    // Views go first because destroyView announces each one through kernel_, which the release
    // below may destroy. Taking them from the back avoids shifting the rest.
    while (!views_.empty())
        destroyView(views_.back().get());
    releaseGraphicsKernel(kernel_);
}

PxGsView* PxGsManager::createView() {
    // The list holds owning pointers, so the returned address stays valid when the vector grows,
    // until destroyView or the manager's destructor.
    PxGsView* view = views_.emplace_back(std::make_unique<PxGsView>(kernel_)).get();
    kernel_->fireViewWasCreated(view);
    return view;
}

Vstl::ErrorStatus PxGsManager::destroyView(PxGsView* view) {
    const auto found = std::find_if(views_.begin(), views_.end(),
                                    [view](const auto& held) { return held.get() == view; });
    if (view == nullptr || found == views_.end())
        return Vstl::eInvalidInput;
    // The announcement comes before the erase, which deletes the view.
    kernel_->fireViewToBeDestroyed(view);
    views_.erase(found);
    return Vstl::eOk;
}

PxGsView* PxGsManager::view(int index) const {
    if (index < 0 || index >= numViews())
        return nullptr;
    return views_[static_cast<std::size_t>(index)].get();
}

PxGsView::PxGsView(PxGiGraphicsKernel* kernel) : kernel_(kernel) {}

Vstl::ErrorStatus PxGsView::setView(const PxGePoint3d& target, const PxGeVector3d& viewDirection,
                                    const PxGeVector3d& upVector, double fieldHeight) {
    // An up vector parallel to the view direction would leave the rotation of the picture
    // undefined. All checks come before the first assignment, so a refused call keeps the old
    // view.
    if (viewDirection.isZeroLength() || upVector.isZeroLength() || fieldHeight <= 0.0 ||
        upVector.isParallelTo(viewDirection))
        return Vstl::eInvalidInput;
    target_ = target;
    viewDirection_ = viewDirection.normal();
    upVector_ = upVector.normal();
    fieldHeight_ = fieldHeight;
    // The event follows the assignments so that reactors read the new values.
    if (kernel_ != nullptr)
        kernel_->fireViewWasUpdated(this);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxGsView::setSize(int pixelWidth, int pixelHeight) {
    if (pixelWidth < 1 || pixelHeight < 1)
        return Vstl::eInvalidInput;
    pixelWidth_ = pixelWidth;
    pixelHeight_ = pixelHeight;
    if (kernel_ != nullptr)
        kernel_->fireViewWasUpdated(this);
    return Vstl::eOk;
}
