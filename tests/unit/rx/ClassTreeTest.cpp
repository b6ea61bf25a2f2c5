/*
 * Checks the runtime class tree: registering descriptors, finding them by name, linking parents,
 * testing derivation, creating objects and attaching protocol extensions. The class dictionary is
 * shared by the whole process, so whatever a test registers must be taken out again, by the
 * fixture or by the test itself. Parent links are made from class names, which is why the order of
 * registration matters and why a later rebuild can repair them.
 */
#include "PxRxClass.h"
#include "PxRxDictionary.h"

#include <gtest/gtest.h>

namespace {

class TestShape : public PxRxObject {
    PXRX_DECLARE_MEMBERS(TestShape)
};

class TestCircle : public TestShape {
    PXRX_DECLARE_MEMBERS(TestCircle)
};

// TestShape is defined without a constructor, so its descriptor exists but create() returns null.
// TestCircle can be created, and the tests use it wherever they need a live object.
PXRX_NO_CONS_DEFINE_MEMBERS(TestShape, PxRxObject)
PXRX_CONS_DEFINE_MEMBERS(TestCircle, TestShape, 0)

// Registers the two test classes for one test and removes them again.
class ClassTree : public ::testing::Test {
protected:
    void SetUp() override {
        // The parent is registered first so that it is already there when TestCircle names it. A
        // child registered before its parent has a null myParent() until the hierarchy is built,
        // as a later test shows.
        TestShape::rxInit();
        TestCircle::rxInit();
    }
    void TearDown() override {
        // Reverse order of SetUp: the child leaves before the parent it is linked to.
        TestCircle::rxUninit();
        TestShape::rxUninit();
    }
};

TEST_F(ClassTree, RegisteredClassesKnowTheirParentsAndNames) {
    ASSERT_NE(TestCircle::desc(), nullptr);
    EXPECT_STREQ(TestCircle::desc()->name(), "TestCircle");
    EXPECT_EQ(TestCircle::desc()->myParent(), TestShape::desc());
    EXPECT_EQ(TestShape::desc()->myParent(), PxRxObject::desc());
    EXPECT_EQ(PxRxObject::desc()->myParent(), nullptr);
    EXPECT_EQ(pxrxClassNamed("TestCircle"), TestCircle::desc());
}

TEST_F(ClassTree, IsDerivedFromFollowsTheParentChainOnly) {
    struct Case {
        PxRxClass* derived;
        PxRxClass* base;
        bool expected;
    };
    // A class counts as derived from itself. The relation does not run downwards from parent to
    // child, and an unrelated class or a null base gives false.
    const Case cases[] = {
        {TestCircle::desc(), TestCircle::desc(), true},
        {TestCircle::desc(), TestShape::desc(), true},
        {TestCircle::desc(), PxRxObject::desc(), true},
        {TestShape::desc(), TestCircle::desc(), false},
        {TestCircle::desc(), PxRxDictionary::desc(), false},
        {TestCircle::desc(), nullptr, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.derived->isDerivedFrom(c.base), c.expected)
            << c.derived->name() << " from " << (c.base ? c.base->name() : "null");
    }
}

TEST_F(ClassTree, ObjectsAnswerKindOfAndCastByTheirRuntimeClass) {
    PxRxObject* circle = TestCircle::desc()->create();
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->isA(), TestCircle::desc());
    EXPECT_TRUE(circle->isKindOf(TestShape::desc()));
    EXPECT_FALSE(circle->isKindOf(PxRxDictionary::desc()));
    EXPECT_EQ(TestShape::cast(circle), circle);
    EXPECT_EQ(PxRxDictionary::cast(circle), nullptr);
    // Cannot be created, yet cast() above still works with TestShape, since casting needs only the
    // descriptor.
    EXPECT_EQ(TestShape::desc()->create(), nullptr) << "a class without constructor";
    delete circle;
}

TEST_F(ClassTree, ASecondRegistrationWithTheSameDescriptorIsANoOp) {
    PxRxClass* before = TestCircle::desc();
    // The entry count is compared as well as the pointer, so a second dictionary entry for the
    // same descriptor would be noticed.
    UINT entries = pxrxClassDictionary()->numEntries();
    TestCircle::rxInit();
    EXPECT_EQ(TestCircle::desc(), before);
    EXPECT_EQ(pxrxClassDictionary()->numEntries(), entries);
}

TEST_F(ClassTree, ParentsRegisteredLaterAreLinkedByBuildingTheHierarchy) {
    PxRxClass* child = newPxRxClass("TestLateChild", "TestLateParent");
    EXPECT_EQ(child->myParent(), nullptr);
    PxRxClass* parent = newPxRxClass("TestLateParent", "PxRxObject");
    // Resolves the parent name stored in the child; until this call the child's myParent() is
    // null.
    pxrxBuildClassHierarchy();
    EXPECT_EQ(child->myParent(), parent);

    // Deleting a parent unlinks its children until a class of that name comes back.
    deletePxRxClass(parent);
    EXPECT_EQ(child->myParent(), nullptr);
    EXPECT_EQ(pxrxClassNamed("TestLateParent"), nullptr);
    deletePxRxClass(child);
}

TEST_F(ClassTree, ProtocolExtensionsAreFoundUpTheTree) {
    PxRxClass* protocol = newPxRxClass("TestProtocol", "PxRxObject");
    // The test keeps ownership: delX only hands the extension back, and the test deletes it below.
    auto* extension = new PxRxDictionary();
    EXPECT_EQ(TestShape::desc()->addX(protocol, extension), nullptr);
    PxRxObject* circle = TestCircle::desc()->create();
    // Attached to TestShape, yet found through a TestCircle object, because queryX climbs from the
    // object's class to its parents.
    EXPECT_EQ(circle->queryX(protocol), extension);
    EXPECT_EQ(TestCircle::desc()->getX(protocol), nullptr) << "getX looks at one class only";
    EXPECT_EQ(TestShape::desc()->delX(protocol), extension);
    EXPECT_EQ(circle->queryX(protocol), nullptr);
    delete extension;
    delete circle;
    deletePxRxClass(protocol);
}

using ClassTreeDeathTest = ClassTree;

TEST_F(ClassTreeDeathTest, AnotherDescriptorUnderTheSameNameAbortsTheHost) {
    // In this style the child process runs the test again from its start, so SetUp registers
    // TestShape there too before the statement that must die.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            // The cached descriptor differs from the one the class dictionary holds.
            PxRxClass* registered = pxrxClassNamed("TestShape");
            PxRxClass* impostor =
                new PxRxClass("TestShape", "PxRxObject", 0, 0, 0, nullptr, nullptr, nullptr);
            pxrxIsRegistered(impostor, "TestShape");
            (void)registered;
        },
        "Class mismatch");
    // The same clash through the public way in: the name is already held by the descriptor from
    // SetUp.
    EXPECT_DEATH(newPxRxClass("TestShape", "PxRxObject"), "Class mismatch");
}

} // namespace
