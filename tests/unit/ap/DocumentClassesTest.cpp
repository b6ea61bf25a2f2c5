/*
 * Checks that a class made at run time can name one of the host's reactor classes as its parent,
 * and that those parents sit directly under PxRxObject.
 */
#include "PxApDocManager.h"
#include "PxApLongTransactionManager.h"
#include "PxDbLayoutManager.h"
#include "PxRxClass.h"
#include "PxRxDictionary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A module registers its monitors under the host's reactor classes by name.
TEST(DocumentClasses, MonitorsCanBeRegisteredUnderTheReactorClasses) {
    // The result is dropped; the call makes sure the document manager has been reached before its
    // reactor class is looked up by name.
    pxDocManagerPtr();
    const char* parents[] = {"PxApDocManagerReactor", "PxDbLayoutManagerReactor",
                             "PxApLongTransactionReactor"};
    for (const char* parent : parents) {
        const std::string name = std::string("TestMonitorOf") + parent;
        PxRxClass* monitor = newPxRxClass(name.c_str(), parent);
        ASSERT_NE(monitor, nullptr) << parent;
        ASSERT_NE(monitor->myParent(), nullptr) << parent;
        EXPECT_STREQ(monitor->myParent()->name(), parent);
        EXPECT_EQ(monitor->myParent()->myParent(), PxRxObject::desc()) << parent;
        // Deleted in each round so that no test class stays behind in the run-time class system.
        deletePxRxClass(monitor);
    }
    EXPECT_TRUE(pxapLongTransactionManagerPtr()->isKindOf(PxApLongTransactionManager::desc()));
}

} // namespace
