// Notifications of a graphics kernel: views created and destroyed on it, and the kernel
// going away. A plain interface (not a runtime class) attached to the kernel.
#pragma once

class PxGiGraphicsKernel;
class PxGsView;

class PxGsReactor {
public:
    virtual ~PxGsReactor() = default;

    virtual void viewWasCreated(PxGsView* view);
    virtual void viewToBeDestroyed(PxGsView* view);
    // The view's camera or size changed.
    virtual void viewWasUpdated(PxGsView* view);
    // The kernel is about to be deleted; its reactors are detached afterwards.
    virtual void gsToBeUnloaded(PxGiGraphicsKernel* kernel);
    virtual void configWasModified();
};
