/*
 * Checks how the graphics kernel is shared, how views are made and destroyed, and how the classes
 * are registered. A kernel is acquired for a set of requirements and must be released once for
 * each acquire; a manager holds it too while it lives. A reactor added to the kernel hears of the
 * views of any manager using it here and of the unloading. The first test therefore depends on the
 * exact order of acquire, manager scope and release.
 */
#include "PxGiGraphicsKernel.h"
#include "PxGiWorldDraw.h"
#include "PxGsManager.h"
#include "PxGsReactor.h"
#include "PxGsView.h"
#include "PxRxClass.h"
#include "PxRxDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes each notice down as text, so that a whole run can be compared with one list.
class RecordingReactor : public PxGsReactor {
public:
    void viewWasCreated(PxGsView* view) override { events.push_back(name(view, "created")); }
    void viewToBeDestroyed(PxGsView* view) override {
        events.push_back(name(view, "to be destroyed"));
    }
    void gsToBeUnloaded(PxGiGraphicsKernel*) override { events.push_back("unloaded"); }

    std::vector<std::string> events;
    // Views in the order first seen. Entries stay after a view is gone, so its number does not
    // change, and the pointers are only compared.
    std::vector<PxGsView*> known;

private:
    // Gives a view its index in known and adds it when it is new: the first view is 0, the next 1.
    std::string name(PxGsView* view, const char* what) {
        for (std::size_t i = 0; i < known.size(); ++i) {
            if (known[i] == view)
                return "view " + std::to_string(i) + " " + what;
        }
        known.push_back(view);
        return "view " + std::to_string(known.size() - 1) + " " + what;
    }
};

// Builds a descriptor with a single requirement.
PxGsKernelDescriptor requiring(PxGsKernelDescriptor::Capability capability) {
    PxGsKernelDescriptor descriptor;
    descriptor.addRequirement(capability);
    return descriptor;
}

TEST(GraphicsSystem, KernelIsSharedAndItsReactorsSeeTheViews) {
    PxGiGraphicsKernel* kernel =
        PxGsManager::acquireGraphicsKernel(requiring(PxGsKernelDescriptor::k3DDrawing));
    ASSERT_NE(kernel, nullptr);
    RecordingReactor reactor;
    EXPECT_TRUE(kernel->addReactor(&reactor));
    // A reactor already added is refused, otherwise each event would show up twice.
    EXPECT_FALSE(kernel->addReactor(&reactor));
    {
        // The block limits the manager's life: leaving it destroys the second view, which gives
        // the last expected event, and drops the manager's hold on the kernel.
        PxGsManager manager;
        EXPECT_EQ(manager.graphicsKernel(), kernel);
        PxGsView* first = manager.createView();
        manager.createView();
        EXPECT_EQ(manager.destroyView(first), Vstl::eOk);
        // The manager no longer has this view, so the call is refused and the count stays at 1.
        EXPECT_EQ(manager.destroyView(first), Vstl::eInvalidInput);
        EXPECT_EQ(manager.numViews(), 1);
    }
    // The manager's release is not the last one: the kernel stays.
    const std::vector<std::string> expected = {"view 0 created", "view 1 created",
                                               "view 0 to be destroyed", "view 1 to be destroyed"};
    EXPECT_EQ(reactor.events, expected);
    // This is the last hold, so the kernel unloads and tells its reactor, which must still exist
    // at this point.
    EXPECT_EQ(PxGsManager::releaseGraphicsKernel(kernel), Vstl::eOk);
    EXPECT_EQ(reactor.events.back(), "unloaded");
    EXPECT_EQ(PxGsManager::releaseGraphicsKernel(kernel), Vstl::eInvalidInput);
}

TEST(GraphicsSystem, RequirementsTheKernelCannotMeetGetNoKernel) {
    EXPECT_EQ(PxGsManager::acquireGraphicsKernel(requiring(PxGsKernelDescriptor::k3DRendering)),
              nullptr);
    PxGiGraphicsKernel own;
    EXPECT_TRUE(own.supports(requiring(PxGsKernelDescriptor::k2DDrawing)));
    // A kernel made directly was not handed out by the manager class, so it cannot be released
    // through it.
    EXPECT_EQ(PxGsManager::releaseGraphicsKernel(&own), Vstl::eInvalidInput);
}

TEST(GraphicsSystem, ViewsRefuseADegenerateCamera) {
    PxGsManager manager;
    PxGsView* view = manager.createView();
    // No view can be built from a zero direction, nor below from an up vector parallel to the
    // direction.
    EXPECT_EQ(view->setView(PxGePoint3d::kOrigin, PxGeVector3d(), PxGeVector3d::kYAxis, 1.0),
              Vstl::eInvalidInput);
    EXPECT_EQ(view->setView(PxGePoint3d::kOrigin, PxGeVector3d::kYAxis, PxGeVector3d::kYAxis, 1.0),
              Vstl::eInvalidInput);
    EXPECT_EQ(view->setSize(0, 10), Vstl::eInvalidInput);
    EXPECT_EQ(
        view->setView(PxGePoint3d(1, 2, 3), PxGeVector3d(0, -2, 0), PxGeVector3d::kZAxis, 5.0),
        Vstl::eOk);
    // The length of (0,-2,0) is dropped: the view keeps a unit direction.
    EXPECT_EQ(view->viewDirection(), PxGeVector3d(0, -1, 0));
}

TEST(GraphicsClasses, AreRegisteredUnderTheirParents) {
    pxrxSysRegistry();
    const struct {
        const char* name;
        const char* parent;
    } classes[] = {
        {"PxGiWorldDraw", "PxGiCommonDraw"},
        {"PxGiViewportDraw", "PxGiCommonDraw"},
        {"PxGiWorldGeometry", "PxGiGeometry"},
        {"PxGiSubEntityTraits", "PxRxObject"},
        {"PxGiDrawableTraits", "PxGiSubEntityTraits"},
        {"PxGiContext", "PxRxObject"},
        {"PxGiDrawable", "PxRxObject"},
        {"PxGiGraphicsKernel", "PxRxObject"},
    };
    for (const auto& c : classes) {
        const PxRxClass* registered = pxrxClassNamed(c.name);
        ASSERT_NE(registered, nullptr) << c.name;
        // Both pointers are asserted before use, as the name comparison reads through the parent.
        ASSERT_NE(registered->myParent(), nullptr) << c.name;
        EXPECT_STREQ(registered->myParent()->name(), c.parent) << c.name;
    }
    // Compares addresses: the static descriptor and the registered class must be one object.
    EXPECT_EQ(PxGiWorldDraw::desc(), pxrxClassNamed("PxGiWorldDraw"));
}

} // namespace
