/*
 * Matches kernel capabilities against requirements and passes view, configuration and unload
 * events on to the registered reactors. Each fire method calls the reactor method of the same
 * event on every reactor that notify visits. The empty reactor bodies let a reactor handle just
 * the events it needs.
 */
#include "PxGiGraphicsKernel.h"

#include "PxGsReactor.h"

const PxGsKernelDescriptor::Capability PxGsKernelDescriptor::k2DDrawing = "2DDrawing";
const PxGsKernelDescriptor::Capability PxGsKernelDescriptor::k3DDrawing = "3DDrawing";
const PxGsKernelDescriptor::Capability PxGsKernelDescriptor::k3DRendering = "3DRendering";

bool PxGsKernelDescriptor::supports(const PxGsKernelDescriptor& requirements) const {
    // This is a subset test: one missing capability fails it, while an empty set of requirements
    // is met by any kernel.
    for (const std::string& capability : requirements.capabilities_) {
        if (capabilities_.count(capability) == 0)
            return false;
    }
    return true;
}

void PxGsReactor::viewWasCreated(PxGsView*) {}
void PxGsReactor::viewToBeDestroyed(PxGsView*) {}
void PxGsReactor::viewWasUpdated(PxGsView*) {}
void PxGsReactor::gsToBeUnloaded(PxGiGraphicsKernel*) {}
void PxGsReactor::configWasModified() {}

// Without an explicit descriptor a kernel offers 2D and 3D drawing but not 3D rendering.
PxGiGraphicsKernel::PxGiGraphicsKernel() {
    descriptor_.addSupport(PxGsKernelDescriptor::k2DDrawing);
    descriptor_.addSupport(PxGsKernelDescriptor::k3DDrawing);
}

PxGiGraphicsKernel::PxGiGraphicsKernel(const PxGsKernelDescriptor& capabilities)
    : descriptor_(capabilities) {}

PxGiGraphicsKernel::~PxGiGraphicsKernel() = default;

void PxGiGraphicsKernel::fireViewWasCreated(PxGsView* view) const {
    reactors_.notify([view](PxGsReactor& reactor) { reactor.viewWasCreated(view); });
}

void PxGiGraphicsKernel::fireViewToBeDestroyed(PxGsView* view) const {
    reactors_.notify([view](PxGsReactor& reactor) { reactor.viewToBeDestroyed(view); });
}

void PxGiGraphicsKernel::fireViewWasUpdated(PxGsView* view) const {
    reactors_.notify([view](PxGsReactor& reactor) { reactor.viewWasUpdated(view); });
}

void PxGiGraphicsKernel::fireGsToBeUnloaded() {
    // Reactors receive the kernel itself as a non-const pointer, so unlike the other fire methods
    // this one cannot be const.
    reactors_.notify([this](PxGsReactor& reactor) { reactor.gsToBeUnloaded(this); });
}

void PxGiGraphicsKernel::fireConfigWasModified() const {
    reactors_.notify([](PxGsReactor& reactor) { reactor.configWasModified(); });
}
