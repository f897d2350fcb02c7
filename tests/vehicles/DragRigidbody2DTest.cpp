// Dragging by touch through the whole engine: the pointer goes in through Input, the camera
// turns it into a world point, physics finds the body and a real spring pulls it.
#include <string>

#include "jobs/Collectible.h"
#include "jobs/LevelFixture.h"
#include "platform/SpringJoint2D.h"
#include "vehicles/DragRigidbody2D.h"

using namespace wheelwise;
using level_test::LevelFixture;

namespace {

// The camera drags; a truck whose speed ends drags; its delivery hint; a crate on the ground.
const char* kDragLevel = R"(
  {"name": "Dragger", "components": [{"class": "DragRigidbody2D", "playerVehicle": "@Truck"}]},
  {"name": "Truck", "tag": "Player", "position": [-6, 1], "components": [
     {"class": "Rigidbody2D", "bodyType": "Kinematic"}, {"class": "BoxCollider2D", "size": [2, 1]},
     {"class": "CarController2D", "enabled": false, "isHelicopter": true, "destinationHint": "@Hint"}]},
  {"name": "Hint", "active": false, "components": [{"class": "Animator", "controller": "Animations/Flags.json"}]},
  {"name": "Crate", "tag": "Deliver", "position": [0, 0.5], "components": [
     {"class": "Rigidbody2D", "mass": 2, "linearDamping": 0.3, "angularDamping": 0.2},
     {"class": "BoxCollider2D", "size": [1, 1]},
     {"class": "Collectible", "type": "crate_tools", "highlightedObj": "@Crate/Outline", "originalMass": 2}],
   "children": [{"name": "Outline", "components": [{"class": "Animator", "controller": "Animations/Flags.json"}]}]})";

class DragTest : public LevelFixture {
protected:
    void loadDrag(const std::string& more = "") {
        load(std::string(kDragLevel) + more);
        h.runFor(0.3);  // everything settled on the ground
    }
    DragRigidbody2D& dragger() { return comp<DragRigidbody2D>("Dragger"); }
    platform::Rigidbody2D& body(const std::string& path = "Crate") {
        return comp<platform::Rigidbody2D>(path);
    }
    Collectible& crate() { return comp<Collectible>("Crate"); }
    bool joined() {
        platform::SpringJoint2D* s = dragger().spring();
        return s && s->connectedBody() != nullptr;
    }
    // Presses at `from` and slides the finger to `to` over `seconds`, frame by frame.
    void slide(platform::Vec2 from, platform::Vec2 to, double seconds) {
        press(from);
        const int n = static_cast<int>(seconds * 60);
        for (int i = 1; i <= n; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(n);
            moveTo(from + (to - from) * t);
            h.frames(1);
        }
    }
};

TEST_F(DragTest, AFingerCarriesACrateAndLetsItGo) {
    loadDrag();
    slide({0, 0.5f}, {3, 3}, 1.0);
    // Held: weightless, damped, continuous, outlined; the truck shows where to bring it.
    EXPECT_TRUE(dragger().dragging());
    EXPECT_TRUE(joined());
    EXPECT_TRUE(crate().holding);
    EXPECT_LT(body().mass(), 0.01f);
    EXPECT_TRUE(body().continuous());
    EXPECT_FLOAT_EQ(body().linearDamping(), 10);
    EXPECT_FLOAT_EQ(body().angularDamping(), 5);
    EXPECT_EQ(generalPlayer().clip, lift);
    EXPECT_TRUE(obj("Hint").activeSelf());
    EXPECT_FALSE(flag("Crate/Outline", "PlussOutline"));
    EXPECT_TRUE(flag("Crate/Outline", "FullOutline"));
    // Hold still: the spring (overdamped, ratio 5) brings the crate to the finger over a couple
    // of seconds. The handle rides 0.5 above the finger; the crate hangs from the point where
    // the finger took it (its middle, raised by 0.1), so it turns over under it.
    h.runFor(2.0);
    const platform::Vec3 held = obj("Crate").position();
    EXPECT_NEAR(held.x, 3, 0.15);
    EXPECT_NEAR(held.y, 3.4, 0.2);

    release({3, 3});
    h.runFor(0.12);
    EXPECT_FALSE(dragger().dragging());
    EXPECT_FALSE(joined());
    EXPECT_FALSE(crate().holding);
    EXPECT_FLOAT_EQ(body().mass(), 2);
    EXPECT_FALSE(body().continuous());
    EXPECT_FLOAT_EQ(body().linearDamping(), 0.3f);
    EXPECT_FLOAT_EQ(body().angularDamping(), 0.2f);
    EXPECT_TRUE(flag("Crate/Outline", "NoOutline"));
    EXPECT_TRUE(flag("Hint", "FadeOut"));
    // Let go, it falls back to the ground.
    h.runFor(3.0);
    EXPECT_LT(obj("Crate").position().y, 0.75f);  // on a side or leaning on a corner
    EXPECT_GT(obj("Crate").position().y, 0.45f);
}

TEST_F(DragTest, ALoadLetGoOfCanBeCarriedAgain) {
    // Between drags the handle waits on its spring with nothing to hold; the next drag (the
    // second load of a job site, or the same one tried again) must carry as the first did.
    loadDrag();
    slide({0, 0.5f}, {2, 2.5f}, 0.5);
    h.runFor(1.0);
    release({2, 2.5f});
    h.runFor(2.0);  // back on the ground, the handle idle all the while
    const platform::Vec3 down = obj("Crate").position();
    ASSERT_LT(down.y, 0.75f);
    slide({down.x, down.y}, {-2, 3}, 0.5);
    h.runFor(2.0);
    const platform::Vec3 held = obj("Crate").position();
    EXPECT_NEAR(held.x, -2, 0.15);
    EXPECT_NEAR(held.y, 3.4, 0.2);
    release({-2, 3});
}

TEST_F(DragTest, TheVehicleItselfIsNeverDragged) {
    loadDrag();
    press({-6, 1});
    h.frames(3);
    EXPECT_FALSE(dragger().dragging());
    EXPECT_EQ(dragger().spring(), nullptr);
}

TEST_F(DragTest, AKinematicCollectibleIsMarkedAndMadeWeightlessButNotDragged) {
    loadDrag(R"(, {"name": "Fixed", "position": [3, 2], "components": [
        {"class": "Rigidbody2D", "bodyType": "Kinematic", "mass": 3}, {"class": "BoxCollider2D"},
        {"class": "Collectible", "type": "column", "originalMass": 3}]})");
    press({3, 2});
    h.frames(1);
    EXPECT_NEAR(obj("Fixed").position().y, 2.1f, 1e-4);
    EXPECT_LT(body("Fixed").mass(), 0.01f);
    EXPECT_TRUE(comp<Collectible>("Fixed").holding);
    EXPECT_FALSE(dragger().dragging());
    release({3, 2});
    h.runFor(0.3);
    // Nothing lets go of what was never held: it stays so.
    EXPECT_TRUE(comp<Collectible>("Fixed").holding);
    EXPECT_LT(body("Fixed").mass(), 0.01f);
}

struct RefusedCase {
    const char* name;
    const char* object;  // a JSON object placed over (3, 2)
};

class Refused : public DragTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(Refused, TouchingItDoesNothingAtAll) {
    loadDrag(std::string(", ") + GetParam().object);
    const platform::Vec3 before = obj("Thing").position();
    press({3, 2});
    h.frames(3);
    EXPECT_FALSE(dragger().dragging());
    EXPECT_EQ(dragger().spring(), nullptr);
    EXPECT_FALSE(comp<Collectible>("Thing").holding);
    EXPECT_NEAR(obj("Thing").position().y, before.y, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Objects, Refused,
    ::testing::Values(
        RefusedCase{"ignore_drag", R"({"name": "Thing", "position": [3, 2], "components": [
            {"class": "Rigidbody2D", "gravityScale": 0}, {"class": "BoxCollider2D"},
            {"class": "Collectible"}, {"class": "DoIgnoreDrag"}]})"},
        RefusedCase{"out_of_reach",
                    R"({"name": "Thing", "tag": "DragPassive", "position": [3, 2], "components": [
            {"class": "Rigidbody2D", "gravityScale": 0}, {"class": "BoxCollider2D"}, {"class": "Collectible"}]})"},
        RefusedCase{"only_a_trigger", R"({"name": "Thing", "position": [3, 2], "components": [
            {"class": "Rigidbody2D", "gravityScale": 0}, {"class": "BoxCollider2D", "isTrigger": true},
            {"class": "Collectible"}]})"}),
    [](const auto& p) { return std::string(p.param.name); });

struct SpeedCase {
    const char* name;
    float truckSpeed;
    bool stillHeld;
};

class SpeedLimit : public DragTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedLimit, DrivingOffFastDropsTheLoadWithinATenth) {
    loadDrag();
    obj("Truck").setPosition(platform::Vec2{-60, 1});
    slide({0, 0.5f}, {1, 2}, 0.3);
    ASSERT_TRUE(joined());
    body("Truck").setVelocity({GetParam().truckSpeed, 0});
    h.runFor(0.11);
    EXPECT_EQ(joined(), GetParam().stillHeld);
    EXPECT_EQ(crate().holding, GetParam().stillHeld);
    if (!GetParam().stillHeld) {
        EXPECT_FLOAT_EQ(body().mass(), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, SpeedLimit,
                         ::testing::Values(SpeedCase{"forward_fast", 10.5f, false},
                                           SpeedCase{"backward_fast", -10.5f, false},
                                           SpeedCase{"at_the_limit", 10, true},
                                           SpeedCase{"slow", 9.5f, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(DragTest, DisableDragRefusesNewDragsButLetsARunningOneGoOn) {
    loadDrag();
    dragger().disableDrag = true;
    press({0, 0.5f});
    h.frames(2);
    EXPECT_FALSE(dragger().dragging());
    release({0, 0.5f});
    h.frames(2);
    dragger().disableDrag = false;
    slide({0, 0.6f}, {1, 2}, 0.2);
    ASSERT_TRUE(dragger().dragging());
    dragger().disableDrag = true;
    h.runFor(0.5);
    EXPECT_TRUE(dragger().dragging());
    EXPECT_TRUE(joined());
}

TEST_F(DragTest, ANewTouchLetsGoOfTheOldLoadFirst) {
    loadDrag(R"(, {"name": "Other", "tag": "Deliver", "position": [4, 0.5], "components": [
        {"class": "Rigidbody2D", "mass": 1.5}, {"class": "BoxCollider2D"},
        {"class": "Collectible", "type": "brick", "originalMass": 1.5}]})");
    slide({0, 0.6f}, {0, 2}, 0.2);
    ASSERT_TRUE(crate().holding);
    // Lift and press again within one step of the handle: the old loop is still running.
    release({0, 2});
    h.frames(1);
    press({4, 0.5f});
    h.frames(1);
    EXPECT_FALSE(crate().holding);
    EXPECT_FLOAT_EQ(body().mass(), 2);
    EXPECT_TRUE(comp<Collectible>("Other").holding);
    EXPECT_EQ(dragger().spring()->connectedBody(), &body("Other"));
}

TEST_F(DragTest, DropItemLetsGoAtOnce) {
    loadDrag();
    slide({0, 0.6f}, {0, 2}, 0.2);
    ASSERT_TRUE(joined());
    dragger().DropItem();
    EXPECT_FALSE(joined());
    EXPECT_FALSE(dragger().dragging());
    EXPECT_FLOAT_EQ(body().mass(), 2);
}

TEST_F(DragTest, APressTheUITookStartsNoDrag) {
    loadDrag(
        R"(, {"name": "Canvas", "components": [{"class": "Canvas", "referenceResolution": [1280, 720]}],
        "children": [{"name": "Slider", "components": [
          {"class": "UIRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [640, 400],
           "sizeDelta": [300, 200]}, {"class": "UIImage"}, {"class": "UIButton"}]}]})");
    press({0, 0.5f});
    h.frames(2);
    EXPECT_TRUE(h->input().pointerHeld());
    EXPECT_FALSE(dragger().dragging());
    EXPECT_FALSE(crate().holding);
}

}  // namespace

TEST_F(DragTest, ALoadWhippedAlongAndLetGoKeepsOnlyAGentleThrowsSpeed) {
    // The level's stiff spring; the view jumps away under a finger held still (a camera shot),
    // so the weightless load is pulled to the finger's new place far faster than a hand moves.
    loadDrag();
    dragger().Frequency = 6;
    dragger().Damper = 1;
    slide({0, 0.5f}, {3, 3}, 0.3);
    h.runFor(0.5);
    moveTo({-12, 3});
    h.frames(4);
    ASSERT_GT(body().velocity().length(), 20.0f) << "whipped along";
    release({-12, 3});
    h.frames(1);
    EXPECT_FALSE(crate().holding);
    EXPECT_LE(body().velocity().length(), 8.01f);
}
