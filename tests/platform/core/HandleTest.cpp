/*
 * Checks that handles to objects and components read empty once their target is destroyed, that
 * world and local poses follow the parent links, and that lookups by tag, type, name and path find
 * the right objects. Each test builds its own headless engine, so no objects carry over from one
 * to the next.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "support/Headless.h"

using core_test::Recorder;
using platform::Object;
using platform::Ref;

TEST(Handles, ReadEmptyAfterDestructionAndSurviveSlotReuse) {
    testing_support::HeadlessEngine h;
    Object& a = h->createObject("a");
    Ref<Object> ra(&a);
    Ref<Recorder> rc(a.addComponent<Recorder>());
    Ref<platform::Component> base = rc;  // converts to a base handle
    EXPECT_EQ(ra.get(), &a);
    EXPECT_TRUE(base);
    h->destroy(&a);
    h.frames(1);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rc);
    EXPECT_FALSE(base);
    // new objects may reuse the slot, with a new generation
    for (int i = 0; i < 10; ++i) h->createObject("b" + std::to_string(i));
    EXPECT_EQ(ra.get(), nullptr);
    EXPECT_EQ(Ref<Object>().get(), nullptr);
}

TEST(Handles, ComponentDestroyedAloneLeavesItsObject) {
    testing_support::HeadlessEngine h;
    Object& a = h->createObject("a");
    auto* r = a.addComponent<Recorder>();
    Ref<Recorder> rc(r);
    h->destroy(r);
    // The handle is empty at once, with no frame run in between; the object's own component list
    // is checked only after a frame.
    EXPECT_FALSE(rc);
    EXPECT_EQ(a.getComponent<Recorder>(), nullptr);
    h.frames(1);
    EXPECT_TRUE(a.components().empty());
    EXPECT_EQ(h->find("a"), &a);
}

TEST(Hierarchy, WorldTransformsFollowParentsAndReparentingKeepsTheWorldPose) {
    testing_support::HeadlessEngine h;
    Object& p = h->createObject("p");
    p.setPosition(platform::Vec2{10, 0});
    p.setLocalRotation(90);
    Object& c = h->createObject("c", &p);
    c.setLocalPosition({1, 0, 0});
    // The parent's 90 degrees turn the local (1, 0) into (0, 1), and its position (10, 0) is
    // added: (10, 1).
    EXPECT_NEAR(c.position().x, 10, 1e-4);
    EXPECT_NEAR(c.position().y, 1, 1e-4);
    EXPECT_NEAR(c.rotation(), 90, 1e-4);
    c.setParent(nullptr, true);
    EXPECT_NEAR(c.position().x, 10, 1e-4);
    EXPECT_NEAR(c.position().y, 1, 1e-4);
    EXPECT_NEAR(c.rotation(), 90, 1e-4);
    c.setParent(&p, true);
    // Worked backwards: (10, 1) less the parent's (10, 0) is (0, 1), and turning it by -90 degrees
    // gives (1, 0) again.
    EXPECT_NEAR(c.localPosition().x, 1, 1e-4);
    EXPECT_NEAR(c.localPosition().y, 0, 1e-4);
    EXPECT_EQ(p.findChild("c"), &c);
    EXPECT_EQ(c.path(), "p/c");
    c.setParent(&c);  // refused: no loops
    p.setParent(&c);
    EXPECT_EQ(p.parent(), nullptr);
}

TEST(Lookups, ByTagByTypeAndByName) {
    testing_support::HeadlessEngine h;
    Object& a = h->createObject("a");
    a.setTag("Player");
    Object& b = h->createObject("b", &a);
    b.setTag("Player");
    b.addComponent<Recorder>();
    Object& off = h->createObject("off");
    off.setTag("Player");
    off.setActive(false);
    EXPECT_EQ(h->findWithTag("Player"), &a);
    EXPECT_EQ(h->findAllWithTag("Player").size(), 2u) << "inactive objects are not found";
    EXPECT_EQ(h->find("a/b"), &b);
    EXPECT_NE(a.getComponentInChildren<Recorder>(), nullptr);
    // The search upwards starts at the object itself, so b finds its own component.
    EXPECT_EQ(b.getComponentInParent<Recorder>(), b.getComponent<Recorder>());
    EXPECT_EQ(h->findObjectsOfType<Recorder>().size(), 1u);
}
