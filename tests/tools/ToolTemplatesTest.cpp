// The tow truck's and the crane's own templates on real physics: the boom's hinge on the truck
// with its stops and motor, the car behind it in the hook's reach, hooked by the action
// button, lifted and towed without tipping the truck, let go where it was put down; the crane's
// ball swung again and again without the crane tipping over or the chain coming apart.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/HingeJoint2D.h"
#include "platform/Rigidbody2D.h"
#include "platform/UISlider.h"
#include "tools/Crane.h"
#include "tools/JobLevel.h"
#include "tools/TowHook.h"
#include "tools/WreckingBall.h"
#include "vehicles/ActionButton.h"

using namespace wheelwise;
using tools_test::JobLevel;

namespace {

const char* kYard = R"(
  {"name": "MainCamera", "tag": "MainCamera", "position": [0, 3, -10], "components": [
     {"class": "Camera", "orthographicSize": 6}, {"class": "FollowPlayer"}]},
  {"name": "Ground", "components": [
     {"class": "EdgeCollider2D", "friction": 0.9, "points": [[-40, 0], [200, 0]]}, {"class": "TerrainInfo"}]},
  {"name": "Physics", "tag": "PhysicsManager", "components": [{"class": "PhysicsManager"}]},
)";

class Templates : public JobLevel {
protected:
    // The vehicle's body, wherever its first update put it.
    platform::Object& body(const std::string& kind) { return obj(kind + "/BodyPivot/Body"); }
    float tilt(const std::string& kind) {
        float r = std::fmod(body(kind).rotation() + 540.0f, 360.0f) - 180.0f;
        return std::fabs(r);
    }
};

TEST_F(Templates, TheTowTruckHooksLiftsTowsAndLetsGoOfTheCar) {
    load(std::string(kYard) + R"(
      {"template": "Prefabs/Collectibles/TowCar", "name": "Car", "position": [-3.3, 0.64]},
      {"template": "Prefabs/Vehicles/TowTruck", "position": [0, 1.6]})");
    runFor(1.5);
    auto& arm = comp<platform::HingeJoint2D>("TowTruck/BodyPivot/Body");
    EXPECT_TRUE(arm.useLimits());
    EXPECT_FLOAT_EQ(arm.upperAngle(), 0);
    EXPECT_LT(arm.lowerAngle(), 0);
    EXPECT_NEAR(arm.jointAngle(), 0, 1.5f) << "the motor holds the boom against its stop";
    auto& hook = comp<TowHook>("Hook/Reach");
    auto& button = comp<ActionButton>("TowTruck/Controls/ActionButton");
    ASSERT_EQ(hook.towa.get(), &obj("Car")) << "the car behind the truck is in reach";
    EXPECT_EQ(button.CurrentState(), ActionType::tt_attach);

    button.PreformAction(false);
    runFor(2.0);
    platform::Object& car = obj("Car");
    EXPECT_EQ(car.parent(), &obj("Hook")) << "hanging from the hook";
    EXPECT_FLOAT_EQ(arm.upperAngle(), 15);
    EXPECT_GT(arm.jointAngle(), 10) << "the boom went up with the car on it";
    const float noseUp = car.position().y;
    EXPECT_GT(noseUp, 1.0f);

    auto& slider = comp<platform::UISlider>("TowTruck/Controls/DriveSlider");
    slider.SetValue(1);
    float worst = 0;
    for (int i = 0; i < 150; ++i) {
        frames(1);
        worst = std::max(worst, tilt("TowTruck"));
    }
    slider.SetValue(0);
    runFor(2.0);
    EXPECT_GT(body("TowTruck").position().x, 10) << "it towed the car away";
    EXPECT_LT(worst, 25) << "the truck kept its wheels under it";
    EXPECT_EQ(car.parent(), &obj("Hook"));
    EXPECT_LT(std::fabs(car.position().x - obj("Hook").position().x), 0.2f);

    button.PreformAction(false);  // lower and let go (the button's lock is long over)
    runFor(1.5);
    EXPECT_FALSE(hook.isAttached);
    EXPECT_EQ(car.parent(), nullptr);
    const float putDown = car.getComponent<platform::Rigidbody2D>()->worldCenterOfMass().x;
    slider.SetValue(1);
    runFor(1.5);
    slider.SetValue(0);
    runFor(1.0);
    EXPECT_GT(body("TowTruck").position().x, car.position().x + 8) << "the truck drove on";
    EXPECT_NEAR(car.getComponent<platform::Rigidbody2D>()->worldCenterOfMass().x, putDown, 0.05f)
        << "the car stays where it was put down";
    EXPECT_LT(car.position().y, noseUp) << "it came down";
}

TEST_F(Templates, TheCraneSwingsItsBallWithoutTippingOver) {
    load(std::string(kYard) + R"({"template": "Prefabs/Vehicles/Crane", "position": [0, 1.6]})");
    runFor(1.5);
    auto& crane = comp<Crane>("Crane/BodyPivot/Body");
    ASSERT_NE(crane.wBall.get(), nullptr);
    EXPECT_EQ(crane.armBodies.size(), 3u) << "two links and the ball";
    auto& button = comp<ActionButton>("Crane/Controls/ActionButton");
    EXPECT_EQ(button.CurrentState(), ActionType::c_swing);
    platform::Object& ball = obj("Body/Ball");
    const platform::Vec2 restLocal = body("Crane").inverseTransformPoint(ball.position().xy());
    float worst = 0, farthest = 0;
    for (int swing = 0; swing < 5; ++swing) {
        button.PreformAction(false);
        for (int i = 0; i < 120; ++i) {  // 2 s: the lock is over before the next press
            frames(1);
            worst = std::max(worst, tilt("Crane"));
            const platform::Vec2 p = body("Crane").inverseTransformPoint(ball.position().xy());
            farthest = std::max(farthest, p.x - restLocal.x);
            EXPECT_LT(platform::Vec2::distance(p, {2.9f, 2.75f}), 2.0f) << "the chain holds";
        }
    }
    EXPECT_GT(farthest, 1.2f) << "each swing sends the ball out in front";
    EXPECT_LT(worst, 30) << "the crane stays on its wheels";
}

}  // namespace
