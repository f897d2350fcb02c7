// The tow hook on a small rig of real bodies and joints: a truck standing still, its arm on a
// hinge (the joint sits on the truck, so a rising arm reads as a positive angle), the hook
// hanging from the arm's tip by its own hinge, and towable cars built as their template
// builds them (their hinge and HingeController2D off, a "CanTow" tow point as a child).
// A table of steps walks the hook through its states (in reach, pulled in, hanging, lifted,
// lowering, let go) and the button's state as cars come and go.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Collider2D.h"
#include "platform/HingeJoint2D.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "tools/ActualHook.h"
#include "tools/HingeController2D.h"
#include "tools/JobLevel.h"
#include "tools/TowHook.h"
#include "tools/TowTruck.h"
#include "vehicles/ActionButton.h"

using namespace wheelwise;
using tools_test::JobLevel;

namespace {

// A towable car: origin at its tow point, its body behind it (to the left).
std::string car(const std::string& name, float x) {
    // The name and x are spliced between raw string pieces to give one JSON object. The box is 3
    // wide with its centre 1.6 left of the origin, so the body reaches from 3.1 to 0.1 left of the
    // tow point. At y 0.62 its underside is at 0.62 - 0.15 - 0.45 = 0.02, just clear of the
    // ground. freezeX keeps the parked car from being pushed along.
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) +
           R"(, 0.62], "components": [
      {"class": "Rigidbody2D", "mass": 1.5, "freezeX": true},
      {"class": "BoxCollider2D", "size": [3, 0.9], "offset": [-1.6, -0.15], "friction": 0.2},
      {"class": "HingeJoint2D", "enabled": false, "autoConfigureConnectedAnchor": false},
      {"class": "HingeController2D", "enabled": false}],
     "children": [{"name": "TowPoint", "tag": "CanTow", "components": [
       {"class": "CircleCollider2D", "isTrigger": true, "radius": 0.3, "density": 0}]}]})";
}

// The numbers must fit together. The truck's hinge is at (0 - 1.5, 1.5 + 0.5) = (-1.5, 2), the
// right end of the 1.5 long arm, whose left tip is then at (-3, 2). The hook's anchor, 0.9 above
// its centre at y 1.1, meets that tip. The motor pushes up against the upper limit of 0, so
// raising that limit is enough to lift the arm. The button starts on dt_dump so that its change to
// tt_attach shows.
const std::string kRig = R"(
  {"name": "MainCamera", "tag": "MainCamera", "position": [-3, 2, -10], "components": [{"class": "Camera"}]},
  {"name": "Ground", "components": [
     {"class": "EdgeCollider2D", "friction": 0.9, "points": [[-60, 0], [40, 0]]},
     {"class": "TerrainInfo"}]},
  {"name": "Truck", "position": [0, 1.5], "components": [
     {"class": "Rigidbody2D", "bodyType": "Static"},
     {"class": "BoxCollider2D", "size": [4, 1.5]},
     {"class": "CarController2D", "isHelicopter": true, "vehicleID": "towtruck",
      "actionButton": "@Button", "vehicleControls": null},
     {"class": "TowTruck", "tHook": "@Hook/Reach"},
     {"class": "HingeJoint2D", "connectedBody": "@Arm", "anchor": [-1.5, 0.5], "useLimits": true,
      "lowerAngle": -20, "upperAngle": 0, "useMotor": true, "motorSpeed": 40, "maxMotorTorque": 300}]},
  {"name": "Arm", "position": [-2.25, 2], "layer": 15, "components": [
     {"class": "Rigidbody2D", "mass": 0.4},
     {"class": "BoxCollider2D", "size": [1.5, 0.2], "density": 1}]},
  {"name": "Hook", "position": [-3, 1.1], "layer": 15, "components": [
     {"class": "Rigidbody2D", "mass": 0.3, "angularDamping": 2},
     {"class": "CircleCollider2D", "radius": 0.3},
     {"class": "HingeJoint2D", "connectedBody": "@Arm", "anchor": [0, 0.9]},
     {"class": "ActualHook", "vehicle": "@Truck", "boxedInCollider": "@Fence"}],
   "children": [{"name": "Reach", "layer": 15, "components": [
     {"class": "CircleCollider2D", "isTrigger": true, "radius": 0.8, "density": 0},
     {"class": "TowHook", "actualHook": "@Hook", "hookArmHinge": "@Truck", "vehicle": "@Truck"}]}]},
  {"name": "Fence", "active": false},
  {"name": "Button", "components": [
     {"class": "ActionButton", "initialState": "dt_dump", "playerVehicle": "@Truck"}]},
)" + car("Car", -12) + ",\n" +
                         car("Car2", -20);

// GoogleTest builds a new fixture for each test, so a car moved or hooked in one test does not
// carry over to the next.
class TowRig : public JobLevel {
protected:
    void SetUp() override {
        JobLevel::SetUp();
        load(kRig);
        runFor(1.0);  // the arm settles against its upper stop, the cars on the ground
    }
    TowHook& hook() { return comp<TowHook>("Hook/Reach"); }
    ActionButton& button() { return comp<ActionButton>("Button"); }
    // The hinge component belongs to the truck, with the arm as its connected body, so it is
    // looked up there and not on the arm.
    platform::HingeJoint2D& arm() { return comp<platform::HingeJoint2D>("Truck"); }
    // Puts a car's tow point beside the hook (in reach) or far away.
    void placeCar(const std::string& name, bool inReach) {
        platform::Object& c = obj(name);
        // In reach, the tow point at (-3.2, 0.62) is about 0.52 from the hook at (-3, 1.1), well
        // inside the two trigger radii together, 0.8 + 0.3 = 1.1. The far spots are those the cars
        // start from, -12 and -12 - 8 = -20, apart enough that the 3 wide bodies don't overlap.
        c.setPosition(
            platform::Vec2{inReach ? -3.2f : -12.0f - (name == "Car2" ? 8.0f : 0.0f), 0.62f});
        // Moving the car does not count as motion, so speed left from before is cleared or the car
        // could drift off its new spot.
        c.getComponent<platform::Rigidbody2D>()->setVelocity({0, 0});
    }
    // An empty reference becomes an empty string, so a table row can expect nothing in reach with
    // the same comparison that checks a name.
    std::string towaName() {
        platform::Object* t = hook().towa.get();
        return t ? t->name() : "";
    }
};

// One row of the table: something is done, time passes, then the remaining fields are compared
// with the rig.
struct Step {
    const char* what;
    std::function<void()> act;
    double wait;  // seconds run after the act
    const char* towa;
    // hook is true just while the car is being pulled in; attached lasts from the press that takes
    // the car until it is let go, lowering included.
    bool hook, attached;
    float upperLimit;
    ActionType button;
};

// The rows build on each other: each starts from the state the one before left, so a row can't be
// moved, dropped or given another wait without checking those after it. After the attaching press
// the waits add up to 0.15, 0.85 and 1.05 s, which puts one check on either side of the lift at 1
// s. After the second press they add up to 1.1 s, past the release.
TEST_F(TowRig, TheHookAndTheButtonThroughEveryState) {
    const auto press = [this] { comp<TowTruck>("Truck").Attach(); };
    const std::vector<Step> steps = {
        {"nothing in reach", [] {}, 0.1, "", false, false, 0, ActionType::dt_dump},
        {"a press with nothing in reach does nothing", press, 0.1, "", false, false, 0,
         ActionType::dt_dump},
        {"a car comes in reach: the button shows attach", [this] { placeCar("Car", true); }, 0.1,
         "Car", false, false, 0, ActionType::tt_attach},
        {"it goes out of reach: forgotten, the button stays", [this] { placeCar("Car", false); },
         0.1, "", false, false, 0, ActionType::tt_attach},
        {"back in reach", [this] { placeCar("Car", true); }, 0.1, "Car", false, false, 0,
         ActionType::tt_attach},
        {"press: being pulled onto the hook", press, 0.0, "Car", true, true, 0,
         ActionType::tt_attach},
        {"0.1 s later it hangs from the hook", [] {}, 0.15, "Car", false, true, 0,
         ActionType::tt_attach},
        {"the arm still waits just before 1 s", [] {}, 0.7, "Car", false, true, 0,
         ActionType::tt_attach},
        {"1 s after the press the arm may rise to 15", [] {}, 0.2, "Car", false, true, 15,
         ActionType::tt_attach},
        {"another car in reach changes nothing while towing", [this] { placeCar("Car2", true); },
         0.2, "Car", false, true, 15, ActionType::tt_attach},
        {"and its leaving does not forget the towed car", [this] { placeCar("Car2", false); }, 0.2,
         "Car", false, true, 15, ActionType::tt_attach},
        {"press: lowering, the arm's limit back to 0", press, 0.1, "Car", false, true, 0,
         ActionType::tt_attach},
        {"1 s after the press it is let go, and so in reach again", [] {}, 1.0, "Car", false, false,
         0, ActionType::tt_attach},
        {"taken away", [this] { placeCar("Car", false); }, 0.1, "", false, false, 0,
         ActionType::tt_attach},
    };
    for (const Step& s : steps) {
        // The expectations below are shared by the rows, so the trace is what tells which row
        // failed.
        SCOPED_TRACE(s.what);
        s.act();
        runFor(s.wait);
        EXPECT_EQ(towaName(), s.towa);
        EXPECT_EQ(hook().hook, s.hook);
        EXPECT_EQ(hook().isAttached, s.attached);
        EXPECT_FLOAT_EQ(arm().upperAngle(), s.upperLimit);
        EXPECT_FLOAT_EQ(arm().lowerAngle(), -20) << "the lower limit is the template's";
        EXPECT_EQ(button().CurrentState(), s.button);
    }
}

// ManageHook is called directly here, leaving out the truck and the button. The first call takes
// the car and the second gives it back, so the joint, controller and body settings can be compared
// at both ends.
TEST_F(TowRig, TheCarHangsFromTheHookAndIsLiftedThenStaysWherePutDown) {
    placeCar("Car", true);
    runFor(0.1);
    platform::Object& c = obj("Car");
    auto& joint = comp<platform::HingeJoint2D>("Car");
    auto& controller = comp<HingeController2D>("Car");
    hook().ManageHook();
    EXPECT_TRUE(joint.enabled());
    EXPECT_EQ(joint.connectedBody(), obj("Hook").getComponent<platform::Rigidbody2D>());
    EXPECT_TRUE(controller.enabled());
    EXPECT_EQ(controller.hingeJointObject.get(), &obj("Hook"));
    EXPECT_FALSE(c.getComponent<platform::Rigidbody2D>()->freezeX()) << "free to be towed";
    runFor(0.2);
    EXPECT_EQ(c.parent(), &obj("Hook")) << "rides on the hook";
    // The car's origin is its tow point, so this distance shows that the tow point itself was
    // drawn onto the hook.
    EXPECT_LT(platform::Vec2::distance(c.position().xy(), obj("Hook").position().xy()), 0.05f);
    // Read 0.2 s after the press, before the lift at 1 s, so it is the height with the arm still
    // down.
    const float hookLow = obj("Hook").position().y;
    // This ends 1.7 s after the press. At 40 degrees a second the arm needs about 0.4 s to reach
    // 15 degrees, and the tip of the 1.5 long arm then stands about 0.39 higher, above the 0.2
    // asked for.
    runFor(1.5);
    EXPECT_GT(obj("Hook").position().y, hookLow + 0.2f) << "the arm rose with the car on it";
    EXPECT_GT(arm().jointAngle(), 10);

    hook().ManageHook();  // lower and let go
    // Letting go happens 1 s after the press, so the wait has to be longer than that before the
    // joint is looked at.
    runFor(1.2);
    EXPECT_FALSE(joint.enabled());
    EXPECT_EQ(joint.connectedBody(), nullptr);
    EXPECT_FALSE(controller.enabled());
    EXPECT_TRUE(controller.hingeJointObject.empty());
    auto* rb = c.getComponent<platform::Rigidbody2D>();
    EXPECT_TRUE(rb->freezeX());
    EXPECT_FALSE(rb->freezeY());
    EXPECT_FALSE(rb->freezeRotation());
    EXPECT_EQ(c.parent(), nullptr) << "given back to the scene, so it stays when the truck goes";
    // Pushed sideways its centre does not move along x, but it still falls.
    c.setPosition(platform::Vec2{c.position().x, 3});
    runFor(0.1);
    // The centre of mass is measured and not the position: rotation is free, so the origin at the
    // tow point can shift along x when the car turns.
    const float x = rb->worldCenterOfMass().x;
    for (int i = 0; i < 30; ++i) {
        rb->addForce({200, 0});
        frames(1);
    }
    EXPECT_NEAR(rb->worldCenterOfMass().x, x, 0.02f);
    EXPECT_LT(c.position().y, 2.0f) << "it fell";
}

TEST_F(TowRig, PrepareVehicleWithoutAnObjectDoesNothing) {
    ASSERT_TRUE(hook().towa.empty());
    // With nothing in reach the call must not start the delayed lift either, so the test waits
    // past the 1 s at which the limit would go up.
    hook().PrepareVehicle();
    runFor(1.5);
    EXPECT_FALSE(hook().isAttached);
    EXPECT_FLOAT_EQ(arm().upperAngle(), 0) << "no lift";
    // An object in reach that lacks its joint parts is logged, not a crash.
    platform::Object& bare = h->createObject("Bare");
    // Set by hand, because an object without a collider would not be noticed by the reach trigger.
    hook().towa = &bare;
    platform::LogCapture log;
    hook().ManageHook();
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "no rigid body"));
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "no hinge"));
    runFor(0.3);
    // The missing parts don't stop the attaching: the object is still put under the hook.
    EXPECT_EQ(bare.parent(), &obj("Hook"));
}

TEST_F(TowRig, DraggingTheHookToACarAndLettingGoAttachesIt) {
    auto& grip = comp<ActualHook>("Hook");
    platform::Object& fence = obj("Fence");
    placeCar("Car", true);
    runFor(0.1);
    const platform::Vec2 at = pixelsOf(obj("Hook").position().xy());
    // The press is queued as input and takes effect in the next frame, hence the single frame
    // before the fence is checked.
    h->input().pushPointerDown(at);
    frames(1);
    EXPECT_TRUE(fence.activeSelf()) << "the hook is boxed in while held";
    lift(at);
    EXPECT_FALSE(fence.activeSelf());
    // With a car in reach the button shows tt_attach, and that state is what makes the release of
    // the hook act as a press.
    EXPECT_TRUE(hook().isAttached) << "letting go pressed the attach button";
    runFor(0.2);
    EXPECT_EQ(obj("Car").parent(), &obj("Hook"));

    // Held and let go while the button shows something else: only the box goes.
    runFor(1.6);  // the button's lock is over
    // Another state is put on the button while the car stays attached, then grab and drop are
    // called directly, so no pointer position is needed for a hook that has since moved up.
    button().ChangeState(ActionType::all_wash, false, false);
    grip.GrabHook();
    EXPECT_TRUE(fence.activeSelf());
    grip.DropHook();
    EXPECT_FALSE(fence.activeSelf());
    EXPECT_TRUE(hook().isAttached) << "still towing: the wash state was not pressed";
}

TEST_F(TowRig, TouchesAreIgnoredWhileTheHookIsNotTouchable) {
    comp<ActualHook>("Hook").touchOK = false;
    const platform::Vec2 at = pixelsOf(obj("Hook").position().xy());
    h->input().pushPointerDown(at);
    frames(1);
    EXPECT_FALSE(obj("Fence").activeSelf());
    // Ends the press so that no pointer is left held down.
    lift(at);
}

}  // namespace
