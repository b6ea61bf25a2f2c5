/*
 * Prints a tagged line for each graphics-system notification it overrides and keeps one kernel
 * acquired while it lives. The destructor undoes the constructor's two steps in reverse.
 */
#include "reactors/KedvoGsReactor.h"

#include "PxGiGraphicsKernel.h"
#include "PxGsManager.h"
#include "reactors/KedvoReactorReport.h"

namespace {

void printEvent(const char* text) {
    KedvoReactorReport::print("[GS REACTOR]", KedvoReactorReport::Brackets::kSquare, text);
}

} // namespace

KedvoGsReactor::KedvoGsReactor() {
    PxGsKernelDescriptor descriptor;
    descriptor.addRequirement(PxGsKernelDescriptor::k3DDrawing);
    kernel_ = PxGsManager::acquireGraphicsKernel(descriptor);
    if (kernel_ != nullptr)
        kernel_->addReactor(this);
}

KedvoGsReactor::~KedvoGsReactor() {
    // Without a kernel the constructor attached nothing, so there is nothing to undo.
    if (kernel_ == nullptr)
        return;
    // Detaching must come first, while the kernel is still held.
    kernel_->removeReactor(this);
    PxGsManager::releaseGraphicsKernel(kernel_);
}

void KedvoGsReactor::viewWasCreated(PxGsView*) {
    printEvent("View Was Created");
}

void KedvoGsReactor::viewToBeDestroyed(PxGsView*) {
    printEvent("View To Be Destroyed");
}

void KedvoGsReactor::gsToBeUnloaded(PxGiGraphicsKernel*) {
    printEvent("GS To Be Unloaded");
}
