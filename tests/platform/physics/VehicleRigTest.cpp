// A vehicle as the game builds one: a body, two wheel pivots hanging from it by a slider (the
// suspension travel) and a spring, and two wheels on hinges at the pivots; nested in the scene
// as body > pivot > wheel, joined at run time before the joints are enabled.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/HingeJoint2D.h"
#include "platform/SliderJoint2D.h"
#include "platform/SpringJoint2D.h"

using namespace platform;
using physics_test::ContactLog;
using physics_test::PhysicsTest;

namespace {

constexpr float kDamper = 0.1f;

// Drives both wheels with a torque every physics step.
class Drive : public Component {
public:
    std::vector<Rigidbody2D*> wheels;
    float torque = 0;
    void fixedUpdate() override {
        for (Rigidbody2D* w : wheels) w->addTorque(torque);
    }
};

class VehicleRig : public PhysicsTest {
protected:
    // Builds the truck on the ground: `wheels` and `sliders` front to back.
    Object& build() {
        staticBox("Ground", {0, -0.5f}, {200, 1});
        Object& body = box("Truck", {0, 1.5f}, {3, 1});
        body.getComponent<Rigidbody2D>()->setMass(5);
        for (float x : {-1.0f, 1.0f}) {
            Object& pivot = h->createObject("Pivot", &body);
            pivot.setLocalPosition({x, -1.2f, 0});
            pivot.addComponent<Rigidbody2D>()->setMass(0.2f);
            auto* slider = pivot.addComponent<SliderJoint2D>();
            auto* spring = pivot.addComponent<SpringJoint2D>();
            Object& wheel = h->createObject("Wheel", &pivot);
            auto* wb = wheel.addComponent<Rigidbody2D>();
            wheel.addComponent<CircleCollider2D>()->setRadius(0.4f);
            auto* hinge = wheel.addComponent<HingeJoint2D>();
            // Joined as the drive controller does it.
            hinge->setConnectedBody(pivot.getComponent<Rigidbody2D>());
            slider->setEnableCollision(true);
            slider->setAngle(90);
            slider->setConnectedBody(body.getComponent<Rigidbody2D>());
            slider->setConnectedAnchor({x, -1.2f});
            slider->setLimits(-kDamper, kDamper);
            slider->setUseLimits(true);
            spring->setEnableCollision(true);
            spring->setFrequency(6);
            spring->setDampingRatio(0.7f);
            spring->setConnectedBody(body.getComponent<Rigidbody2D>());
            spring->setConnectedAnchor({x, -1.2f - kDamper});
            EXPECT_NEAR(spring->distance(), kDamper, 1e-4);
            wheels.push_back(wb);
            sliders.push_back(slider);
        }
        return body;
    }

    std::vector<Rigidbody2D*> wheels;
    std::vector<SliderJoint2D*> sliders;
};

}  // namespace

TEST_F(VehicleRig, AVehicleOnSuspendedWheelsRestsOnTheGroundAndDrives) {
    Object& body = build();
    ContactLog& wheelLog = log(wheels[0]->object());
    steps(150);
    for (SliderJoint2D* s : sliders) {
        EXPECT_GE(s->jointTranslation(), -kDamper - 0.01f);
        EXPECT_LE(s->jointTranslation(), kDamper + 0.01f);
    }
    EXPECT_NEAR(wheels[0]->object().position().y, 0.4f, 0.02f) << "on the ground";
    EXPECT_NEAR(body.rotation(), 0, 1) << "level";
    EXPECT_EQ(wheelLog.changes(), std::vector<std::string>{"collision-enter:Ground"});
    ASSERT_FALSE(wheelLog.normals.empty());
    EXPECT_NEAR(wheelLog.normals.back().y, 1, 1e-3);

    // A negative torque turns the wheels clockwise: forward, to the right.
    auto* drive = body.addComponent<Drive>();
    drive->wheels = wheels;
    drive->torque = -3;
    const float x0 = body.position().x;
    steps(100);
    EXPECT_GT(body.position().x, x0 + 1);
    EXPECT_GT(body.getComponent<Rigidbody2D>()->velocity().x, 0.5f);
    EXPECT_LT(wheels[0]->angularVelocity(), 0);
    // The wheels stay under the body.
    EXPECT_NEAR(wheels[1]->object().position().x - body.position().x, 1, 0.05f);
    EXPECT_NEAR(body.rotation(), 0, 5);
}

// A braking wheel grows heavy (hundreds of kilograms) while it stands; let off, it is light at
// once. The ground's support of the heavy wheel must not carry over into the first light step:
// that threw the truck up, a truck-height or two.
TEST_F(VehicleRig, WheelsMadeLightAfterStandingHeavyDoNotThrowTheVehicleUp) {
    Object& body = build();
    steps(100);
    for (Rigidbody2D* w : wheels) w->setMass(500);
    steps(150);
    const float y0 = body.position().y;
    for (Rigidbody2D* w : wheels) w->setMass(0.6f);
    float rise = 0;
    for (int i = 0; i < 50; ++i) {
        steps(1);
        rise = std::max(rise, body.position().y - y0);
    }
    EXPECT_LT(rise, 0.05f);
}
