#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/HingeJoint2D.h"
#include "platform/SliderJoint2D.h"
#include "platform/SpringJoint2D.h"

using namespace platform;
using physics_test::PhysicsTest;

class JointTest : public PhysicsTest {
protected:
    // A truck body fixed in place with a bed hinged at its rear end (what a dump truck has).
    void makeTruckAndBed() {
        truck = &box("Truck", {0, 0}, {4, 1}, BodyType::Static);
        bed = &box("Bed", {0, 1}, {4, 0.5f});
        bed->getComponent<Rigidbody2D>()->setMass(2);
        hinge = bed->addComponent<HingeJoint2D>();
        hinge->setAnchor({-2, 0});  // the rear end of the bed
        hinge->setConnectedBody(truck->getComponent<Rigidbody2D>());
        hinge->setLimits(0, 50);
        hinge->setUseLimits(true);
        hinge->setMotor({40, 1000});
    }
    Object* truck = nullptr;
    Object* bed = nullptr;
    HingeJoint2D* hinge = nullptr;
};

TEST_F(JointTest, AHingeMotorDrivesThePartToItsLimitAndHoldsIt) {
    makeTruckAndBed();
    ASSERT_TRUE(hinge->isJoined());
    EXPECT_NEAR(hinge->jointAngle(), 0, 1e-3);
    hinge->setUseMotor(true);  // tip: +40 degrees per second
    steps(50);
    EXPECT_NEAR(hinge->jointAngle(), 40, 2) << "one second at 40 degrees per second";
    EXPECT_NEAR(hinge->jointSpeed(), 40, 1);
    steps(100);
    EXPECT_NEAR(hinge->jointAngle(), 50, 0.5f) << "stopped at the upper limit";
    EXPECT_NEAR(bed->rotation(), 50, 0.5f);
    const float held = hinge->jointAngle();
    steps(100);
    EXPECT_NEAR(hinge->jointAngle(), held, 0.1f) << "and held there";
    // The anchor stays where it was joined, at the truck's rear end.
    EXPECT_NEAR(bed->transformPoint({-2, 0}).x, -2, 0.01f);
    EXPECT_NEAR(bed->transformPoint({-2, 0}).y, 1, 0.01f);

    // Closing: the motor turns the other way and holds the bed down on the lower limit, even
    // with a load dropped on it.
    HingeMotor2D m = hinge->motor();
    m.motorSpeed = -40;
    hinge->setMotor(m);
    steps(100);
    EXPECT_NEAR(hinge->jointAngle(), 0, 0.5f);
    Object& load = box("Load", {1, 2}, {1, 1});
    load.getComponent<Rigidbody2D>()->setMass(5);
    steps(100);
    EXPECT_NEAR(load.position().y, 1.75f, 0.05f) << "resting on the bed";
    EXPECT_NEAR(hinge->jointAngle(), 0, 0.5f);
}

TEST_F(JointTest, ChangingALimitAtRunTimeMovesWhereThePartStops) {
    // The tow truck's arm: its upper limit goes from 0 to 15 degrees while an object is lifted.
    makeTruckAndBed();
    hinge->setLimits(0, 0);
    hinge->setUseMotor(true);
    steps(50);
    EXPECT_NEAR(hinge->jointAngle(), 0, 0.5f);
    hinge->setUpperAngle(15);
    steps(50);
    EXPECT_NEAR(hinge->jointAngle(), 15, 0.5f);
}

TEST_F(JointTest, SliderLimitsHold) {
    // A wheel pivot hanging from a body on a vertical slider: gravity pulls it to the lower
    // limit, a push upwards stops at the upper one.
    Object& body = box("Body", {0, 0}, {2, 1}, BodyType::Static);
    Object& pivot = this->body("Pivot", {0, -1});
    pivot.addComponent<CircleCollider2D>()->setRadius(0.2f);
    auto* slider = pivot.addComponent<SliderJoint2D>();
    slider->setAngle(90);
    slider->setConnectedBody(body.getComponent<Rigidbody2D>());
    slider->setLimits(-0.1f, 0.1f);
    slider->setUseLimits(true);
    steps(50);
    EXPECT_NEAR(slider->jointTranslation(), -0.1f, 0.01f);
    EXPECT_NEAR(pivot.position().y, -1.1f, 0.01f);
    EXPECT_NEAR(pivot.position().x, 0, 1e-3) << "only along the line";
    pivot.getComponent<Rigidbody2D>()->setGravityScale(-1);  // now it falls upwards
    steps(50);
    EXPECT_NEAR(slider->jointTranslation(), 0.1f, 0.01f);
    EXPECT_NEAR(pivot.position().y, -0.9f, 0.01f);
    EXPECT_NEAR(pivot.rotation(), 0, 0.01f) << "a slider keeps the rotation";
}

TEST_F(JointTest, ASpringSettlesAtItsDistanceAndARigidOneHoldsIt) {
    struct Case {
        float frequency;
        float damping;
        float stretchAfterTwoSeconds;  // how far below the rest length it may hang
    };
    for (const Case& c : {Case{3, 1, 0.05f}, Case{0, 0, 0.01f}}) {
        SCOPED_TRACE(c.frequency);
        testing_support::HeadlessEngine eng;
        eng->addModule<PhysicsWorld>(eng.engine());
        Object& hook = eng->createObject("Hook");
        hook.setPosition(Vec2{0, 5});
        hook.addComponent<Rigidbody2D>()->setBodyType(BodyType::Kinematic);
        Object& weight = eng->createObject("Weight");
        weight.setPosition(Vec2{0, 3});
        weight.addComponent<Rigidbody2D>();
        weight.addComponent<CircleCollider2D>();
        auto* spring = weight.addComponent<SpringJoint2D>();
        spring->setFrequency(c.frequency);
        spring->setDampingRatio(c.damping);
        spring->setConnectedBody(hook.getComponent<Rigidbody2D>());
        spring->setConnectedAnchor({0, 0});  // the hook's own point (not one next to the weight)
        EXPECT_NEAR(spring->distance(), 2, 1e-4) << "worked out from where the two anchors stand";
        eng.frames(100, 0.02);
        const float hang = 5 - weight.position().y;
        EXPECT_GE(hang, 2 - 0.01f);
        // A 3 Hz spring under 1 g stretches g / (2 pi f)^2 ~ 0.028.
        EXPECT_LT(hang, 2 + c.stretchAfterTwoSeconds);
        EXPECT_NEAR(weight.position().x, 0, 1e-3);
    }
}

TEST_F(JointTest, ADragSpringFollowsItsHandleAndOutlivesTheBodiesItHeld) {
    Object& handle = body("Handle", {0, 2}, BodyType::Kinematic);
    auto* spring = handle.addComponent<SpringJoint2D>();
    spring->setAutoConfigureDistance(false);
    spring->setDistance(0);
    spring->setFrequency(3);
    spring->setDampingRatio(5);
    EXPECT_TRUE(spring->isJoined()) << "not connected: joined to a world point";

    Object& load = box("Load", {0, 0}, {0.5f, 0.5f});
    // Made weightless and slowed while dragged, as the drag does: a distance joint's damping
    // only works along its line, the body's own damping steadies the rest.
    load.getComponent<Rigidbody2D>()->setMass(0);
    load.getComponent<Rigidbody2D>()->setLinearDamping(10);
    load.getComponent<Rigidbody2D>()->setAngularDamping(5);
    // Touched at (0.1, 0.1): the handle goes there and the spring hooks that point.
    handle.setPosition(Vec2{0.1f, 0.1f});
    spring->setConnectedBody(load.getComponent<Rigidbody2D>());
    EXPECT_TRUE(spring->isJoined());
    EXPECT_NEAR(spring->connectedAnchor().x, 0.1f, 1e-4);
    // The handle follows the finger in steps; the load follows the handle.
    for (int i = 1; i <= 10; ++i) {
        handle.setPosition(
            Vec2{0.1f + 0.3f * static_cast<float>(i), 0.1f + 0.2f * static_cast<float>(i)});
        steps(5);
    }
    steps(250);
    // Where the handle is, less the sag of a 3 Hz spring under gravity (g / (2 pi f)^2).
    EXPECT_NEAR(load.transformPoint({0.1f, 0.1f}).x, 3.1f, 0.02f);
    EXPECT_NEAR(load.transformPoint({0.1f, 0.1f}).y, 2.1f - 0.028f, 0.02f);

    // The load is destroyed while held: the spring keeps its settings and waits.
    h->destroy(&load);
    steps(1);
    EXPECT_FALSE(spring->isJoined());
    EXPECT_EQ(spring->connectedBody(), nullptr);
    steps(5);
    EXPECT_FALSE(spring->isJoined()) << "a lost body does not fall back to a world point";
    // The next drag connects it to another body.
    Object& next = box("Next", {3, 0}, {0.5f, 0.5f});
    handle.setPosition(Vec2{3, 0});
    spring->setConnectedBody(next.getComponent<Rigidbody2D>());
    EXPECT_TRUE(spring->isJoined());
    EXPECT_FLOAT_EQ(spring->distance(), 0) << "settings kept";
    handle.setPosition(Vec2{3, 2});
    steps(100);
    EXPECT_NEAR(next.position().y, 2, 0.1f);
    // Letting go: disconnected, the load falls.
    spring->setConnectedBody(nullptr);
    steps(30);
    EXPECT_LT(next.position().y, 1);
    // Between drags the handle hangs on a spring to a world point: neither end can move, so
    // the spring holds nothing and the handle stays where it was (it must not be lost to an
    // endless pull), and the next drag lifts its load as the first did.
    EXPECT_FLOAT_EQ(handle.position().x, 3);
    EXPECT_FLOAT_EQ(handle.position().y, 2);
    Object& third = box("Third", {-2, 0}, {0.5f, 0.5f});
    third.getComponent<Rigidbody2D>()->setMass(0);
    handle.setPosition(Vec2{-2, 0});
    spring->setConnectedBody(third.getComponent<Rigidbody2D>());
    handle.setPosition(Vec2{-2, 2});
    steps(100);
    EXPECT_NEAR(third.position().x, -2, 0.05f);
    EXPECT_NEAR(third.position().y, 2, 0.1f);
}

TEST_F(JointTest, AJoinedBodyDestroyedAndMadeAgainIsJoinedAgain) {
    makeTruckAndBed();
    h->destroy(bed->getComponent<Rigidbody2D>());
    steps(1);
    EXPECT_FALSE(hinge->isJoined());
    bed->addComponent<Rigidbody2D>();
    EXPECT_TRUE(hinge->isJoined()) << "its own body is back";
    EXPECT_FLOAT_EQ(hinge->upperAngle(), 50);
}

TEST_F(JointTest, ADisabledJointLetsGoAndAReenabledOneTakesItsRestAngleAnew) {
    makeTruckAndBed();
    hinge->setUseMotor(true);
    steps(100);
    ASSERT_NEAR(hinge->jointAngle(), 50, 0.5f);
    hinge->setEnabled(false);
    EXPECT_FALSE(hinge->isJoined());
    // Put back to its first pose while off (what the hinged part keeper does), then on again.
    bed->setPosition(Vec2{0, 1});
    bed->setRotation(0);
    hinge->setEnabled(true);
    EXPECT_TRUE(hinge->isJoined());
    steps(1);
    EXPECT_NEAR(hinge->jointAngle(), 0.8f, 0.5f) << "zero is the pose it was joined in";
}

TEST_F(JointTest, AJointPulledTooHardBreaks) {
    Object& anchor = box("Anchor", {0, 5}, {0.5f, 0.5f}, BodyType::Static);
    Object& weight = box("Weight", {0, 4}, {0.5f, 0.5f});
    weight.getComponent<Rigidbody2D>()->setMass(10);
    auto* pin = weight.addComponent<HingeJoint2D>();
    pin->setAnchor({0, 1});
    pin->setConnectedBody(anchor.getComponent<Rigidbody2D>());
    pin->setBreakForce(50);  // the weight pulls ~98 N
    steps(3);
    EXPECT_EQ(weight.getComponent<HingeJoint2D>(), nullptr) << "destroyed";
    steps(20);
    EXPECT_LT(weight.position().y, 3.5f);
}
