// The following camera keeps the main camera it found, and finds the new one when that one
// goes or is switched off.
#include <gtest/gtest.h>

#include "support/Headless.h"
#include "vehicles/FollowPlayer.h"

namespace {

using platform::Object;

Object& camera(platform::Engine& e, const char* name) {
    Object& c = e.createObject(name);
    c.setTag("MainCamera");
    c.setPosition(platform::Vec3{0, 0, -10});
    return c;
}

TEST(FollowPlayer, FollowsWhicheverMainCameraThereIsNow) {
    testing_support::HeadlessEngine h;
    Object& target = h->createObject("Focus");
    target.setTag("Track");
    target.setPosition(platform::Vec2{20, 4});
    Object& first = camera(*h, "First");
    auto* follow = h->createObject("Rig").addComponent<wheelwise::FollowPlayer>();
    follow->panSpeed = 5;
    h.runFor(0.2, 0.02);
    const float moved = first.position().x;
    EXPECT_GT(moved, 0) << "the camera moves towards the focus";

    // The old camera switched off, then a new one after the old is destroyed.
    Object& second = camera(*h, "Second");
    first.setActive(false);
    h.runFor(0.2, 0.02);
    EXPECT_GT(second.position().x, 0) << "a switched-off camera gives way to the active one";
    h->destroy(&second);
    h.frames(1);
    Object& third = camera(*h, "Third");
    h.runFor(0.2, 0.02);
    EXPECT_GT(third.position().x, 0) << "a destroyed camera gives way to a new one";
    EXPECT_FLOAT_EQ(first.position().x, moved) << "the one switched off stays where it was";
}

}  // namespace
