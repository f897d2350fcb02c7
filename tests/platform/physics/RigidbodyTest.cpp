/*
 * Checks how rigid bodies, colliders and the object tree stay in step with each other. Changes
 * made in code go to the physics world, simulated poses come back to the objects, and drawing uses
 * a pose between the last two steps. Most tests set up a few boxes, run a number of 0.02 s steps
 * and compare poses with hand-worked values. Others cover components that are added late, removed,
 * scaled or left without a physics world. Where the outcome must not depend on falling, gravity is
 * switched off.
 */
#include <gtest/gtest.h>

#include <box2d/b2_body.h>

#include "PhysicsFixture.h"
#include "platform/Collider2D.h"
#include "platform/Log.h"

using namespace platform;
using physics_test::PhysicsTest;

namespace {

// Pushes its body with a constant force in every physics step.
class Thruster : public Component {
public:
    Vec2 force{};
    // A force acts for one step only, so it has to be given again in each one. The body is looked
    // up every time, and an object without one is simply left alone.
    void fixedUpdate() override {
        if (auto* rb = object().getComponent<Rigidbody2D>()) rb->addForce(force);
    }
};

}  // namespace

TEST_F(PhysicsTest, MassZeroIsATinyMassNotOne) {
    Object& load = box("Load", {0, 0}, {1, 1});
    auto* rb = load.getComponent<Rigidbody2D>();
    // Zero is raised to the smallest allowed mass, and both the Box2D body and the getter must
    // report that value.
    rb->setMass(0);
    EXPECT_FLOAT_EQ(rb->box2dBody()->GetMass(), Rigidbody2D::kMinMass);
    EXPECT_FLOAT_EQ(rb->mass(), Rigidbody2D::kMinMass);
    rb->setMass(3);
    EXPECT_FLOAT_EQ(rb->box2dBody()->GetMass(), 3);
    // Setting the mass must leave a usable inertia, or the body could not be turned by contacts.
    EXPECT_GT(rb->inertia(), 0);
    // The mass is the whole body's, whatever the colliders' size and density.
    load.getComponent<BoxCollider2D>()->setSize({4, 4});
    // The box is now 16 times as large, yet the mass set by hand stays.
    EXPECT_FLOAT_EQ(rb->box2dBody()->GetMass(), 3);
}

TEST_F(PhysicsTest, AForceInFixedUpdateAcceleratesByForceOverMass) {
    Object& puck = box("Puck", {0, 0}, {1, 1});
    auto* rb = puck.getComponent<Rigidbody2D>();
    rb->setGravityScale(0);
    rb->setAngularDamping(0);
    rb->setMass(2);
    puck.addComponent<Thruster>()->force = {4, 0};
    steps(50);                                  // one second
    EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-3);  // a = F / m = 2
    // Velocity is updated before position, so the sum is 2 x 0.02 x 0.02 x (1 + 2 + ... + 50) =
    // 1.02 and not exactly 1; the tolerance of 0.03 covers this.
    EXPECT_NEAR(puck.position().x, 1.0f, 0.03f);
}

TEST_F(PhysicsTest, MovingAnObjectByCodePlacesItsBodyAndKeepsItsVelocity) {
    Object& crate = box("Crate", {0, 0}, {1, 1});
    auto* rb = crate.getComponent<Rigidbody2D>();
    rb->setGravityScale(0);
    rb->setVelocity({1, 0});
    steps(1);
    crate.setPosition(Vec2{10, 10});
    crate.setRotation(30);
    steps(1);
    // The new place plus one step at 1 unit per second: 10 + 0.02.
    EXPECT_NEAR(rb->position().x, 10.02f, 1e-3);
    EXPECT_NEAR(rb->position().y, 10, 1e-3);
    EXPECT_NEAR(rb->rotation(), 30, 1e-3);
    EXPECT_NEAR(rb->velocity().x, 1, 1e-4);
}

TEST_F(PhysicsTest, MovingAParentMovesTheBodiesBelowIt) {
    // The rig has no body of its own, so its move reaches the part only through the object tree
    // and must then be passed on to the part's body.
    Object& rig = h->createObject("Rig");
    Object& part = h->createObject("Part", &rig);
    part.setLocalPosition({2, 0, 0});
    part.addComponent<Rigidbody2D>()->setGravityScale(0);
    part.addComponent<BoxCollider2D>();
    steps(1);
    rig.setPosition(Vec2{0, 5});
    steps(1);
    EXPECT_NEAR(part.getComponent<Rigidbody2D>()->position().y, 5, 1e-4);
    EXPECT_NEAR(part.position().x, 2, 1e-4);
}

TEST_F(PhysicsTest, ChildBodiesAreWrittenBackAfterTheirParents) {
    // A falling parent body with a child body: each keeps its own simulated pose.
    Object& parent = box("Parent", {0, 10}, {1, 1});
    Object& child = h->createObject("Child", &parent);
    child.setLocalPosition({3, 0, 0});
    // Without gravity the child should not move at all, so any change in its height would come
    // from the parent.
    child.addComponent<Rigidbody2D>()->setGravityScale(0);
    child.addComponent<BoxCollider2D>();
    steps(25);
    EXPECT_LT(parent.position().y, 9);
    // Moving the parent object also carries its children along. Only by writing the child's pose
    // after the parent's does it stay at 10.
    EXPECT_NEAR(child.position().y, 10, 1e-3) << "the child body floats where physics has it";
    EXPECT_NEAR(child.getComponent<Rigidbody2D>()->position().y, child.position().y, 1e-4);
}

TEST_F(PhysicsTest, FreezingHoldsAnAxisOrTheRotation) {
    staticBox("Slope", {0, 0}, {10, 1});
    // A negative angle lowers the right-hand side, so things slide towards positive x.
    h->find("Slope")->setRotation(-30);
    Object& a = box("FrozenX", {0, 2}, {1, 1});
    // The three boxes each hold something different: one its x, one its rotation, one both axes
    // with rotation left free.
    a.getComponent<Rigidbody2D>()->setFreezeX(true);
    Object& b = box("FrozenRot", {-2, 3}, {1, 1});
    b.getComponent<Rigidbody2D>()->setFreezeRotation(true);
    Object& c = box("FrozenXY", {3, 4}, {1, 1});
    c.getComponent<Rigidbody2D>()->setConstraints(true, true, false);
    steps(100);
    EXPECT_NEAR(a.position().x, 0, 0.01f) << "held on its vertical line, it cannot slide down";
    EXPECT_LT(a.position().y, 2);
    EXPECT_NEAR(b.rotation(), 0, 1e-3) << "slides without turning";
    // Its x must grow, which shows that freezing the rotation does not hold the box in place.
    EXPECT_GT(b.position().x, -2);
    EXPECT_NEAR(c.position().x, 3, 0.01f);
    EXPECT_NEAR(c.position().y, 4, 0.01f);
    // Unfrozen, it falls.
    c.getComponent<Rigidbody2D>()->setConstraints(false, false, false);
    steps(10);
    EXPECT_LT(c.position().y, 3.9f);
}

TEST_F(PhysicsTest, MovePositionCarriesAKinematicBodyOverOneStep) {
    Object& arm = box("Arm", {0, 0}, {1, 1}, BodyType::Kinematic);
    auto* rb = arm.getComponent<Rigidbody2D>();
    Object& crate = box("Crate", {1.2f, 0}, {1, 1});
    crate.getComponent<Rigidbody2D>()->setGravityScale(0);
    // Covering 0.5 units in one step means moving at 25 units per second for that step. The arm's
    // right face goes from 0.5 to 1.0 and so meets the crate, whose left face is at 0.7.
    rb->movePosition({0.5f, 0});
    rb->moveRotation(10);
    steps(1);
    EXPECT_NEAR(arm.position().x, 0.5f, 1e-4);
    EXPECT_NEAR(arm.rotation(), 10, 1e-3);
    EXPECT_EQ(rb->velocity(), (Vec2{0, 0})) << "the move's velocity is taken away after the step";
    // The target is used up by the first step; further steps must not carry the arm on.
    steps(2);
    EXPECT_NEAR(arm.position().x, 0.5f, 1e-4);
    EXPECT_GT(crate.getComponent<Rigidbody2D>()->velocity().x, 0) << "what it met was pushed";
}

TEST_F(PhysicsTest, BecomingKinematicStopsTheBodyAndDynamicLetsItFallAgain) {
    Object& can = box("Can", {0, 10}, {1, 1});
    auto* rb = can.getComponent<Rigidbody2D>();
    steps(20);
    // Makes sure there is a real falling speed to lose before the type is changed.
    ASSERT_LT(rb->velocity().y, -1);
    rb->setBodyType(BodyType::Kinematic);
    // The speed is cleared by the change itself, without waiting for a step.
    EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));
    const float y = can.position().y;
    steps(20);
    EXPECT_FLOAT_EQ(can.position().y, y);
    rb->setBodyType(BodyType::Dynamic);
    steps(5);
    EXPECT_LT(can.position().y, y);
}

TEST_F(PhysicsTest, CollidersFollowTheObjectsScale) {
    staticBox("Ground", {0, -0.5f}, {20, 1});
    Object& big = box("Big", {0, 3}, {1, 1});
    // Scaled after its collider exists, while the ball below is scaled before its collider is
    // added; both orders must give the right size.
    big.setLocalScale({2, 3});
    Object& ball = h->createObject("Ball");
    ball.setPosition(Vec2{5, 3});
    ball.setLocalScale({2, 2});
    ball.addComponent<Rigidbody2D>();
    auto* circle = ball.addComponent<CircleCollider2D>();
    steps(100);
    // The ground's top is at -0.5 + 0.5 = 0, so a resting box has its centre at half its height: 3
    // / 2 = 1.5.
    EXPECT_NEAR(big.position().y, 1.5f, 0.03f) << "three units tall";
    EXPECT_NEAR(ball.position().y, 1.0f, 0.03f) << "radius 0.5 scaled by 2";
    EXPECT_FLOAT_EQ(circle->worldRadius(), 1.0f);
    // Scaling at run time makes the shape again.
    big.setLocalScale({2, 1});
    steps(60);
    // Now one unit tall, the box has lost its support and must drop from 1.5 to 0.5.
    EXPECT_NEAR(big.position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, AColliderListedBeforeItsBodyJoinsTheBody) {
    Object& o = h->createObject("Crate");
    o.setPosition(Vec2{0, 5});
    auto* c = o.addComponent<BoxCollider2D>();  // static at first
    EXPECT_EQ(c->attachedRigidbody(), nullptr);
    auto* rb = o.addComponent<Rigidbody2D>();
    // Adding the body must take over colliders already on the object, at once and without a step.
    // Otherwise the box would stay behind as a static shape while its object fell.
    EXPECT_EQ(c->attachedRigidbody(), rb);
    steps(10);
    EXPECT_LT(o.position().y, 5) << "the collider fell with its body";
    EXPECT_TRUE(world->overlapPoint(o.position().xy()) == c);
}

TEST_F(PhysicsTest, AChildColliderMovesWithItsBodyAndFollowsItsOwnPlace) {
    Object& truck = box("Truck", {0, 0}, {1, 1});
    truck.getComponent<Rigidbody2D>()->setGravityScale(0);
    Object& arm = h->createObject("Arm", &truck);
    arm.setLocalPosition({2, 0, 0});
    auto* c = arm.addComponent<BoxCollider2D>();
    // With no body on the arm itself, the collider belongs to the nearest one above it, here the
    // truck's.
    EXPECT_EQ(c->attachedRigidbody(), truck.getComponent<Rigidbody2D>());
    EXPECT_NEAR(c->bounds().center().x, 2, 1e-3);
    // The arm moves relative to its body, so the collider's shape must be placed again within that
    // body; following the truck alone would leave it at x 2.
    arm.setLocalPosition({0, 3, 0});  // an animation moves the part
    steps(1);
    EXPECT_NEAR(c->bounds().center().y, 3, 1e-3);
    EXPECT_NEAR(c->bounds().center().x, 0, 1e-3);
}

TEST_F(PhysicsTest, DestroyingABodyLeavesItsChildCollidersStatic) {
    Object& truck = box("Truck", {0, 0}, {1, 1});
    Object& arm = h->createObject("Arm", &truck);
    arm.setLocalPosition({2, 0, 0});
    auto* c = arm.addComponent<BoxCollider2D>();
    // Only the body component goes; the truck object, the arm and their colliders stay.
    h->destroy(truck.getComponent<Rigidbody2D>());
    steps(1);  // the body goes at the end of this frame
    EXPECT_EQ(c->attachedRigidbody(), nullptr);
    // The collider must have been given a new shape on a static body, since its old one belonged
    // to the destroyed body.
    EXPECT_TRUE(c->hasShape());
    // Read after the removal, because the truck could still fall during the frame in which its
    // body was destroyed.
    const float y = arm.position().y;
    steps(20);
    EXPECT_FLOAT_EQ(arm.position().y, y) << "static now: it no longer falls";
    EXPECT_TRUE(world->overlapPoint(arm.position().xy()) == c);
}

TEST_F(PhysicsTest, ABodyDrawsBetweenItsLastTwoSteps) {
    Object& puck = box("Puck", {0, 0}, {1, 1});
    auto* rb = puck.getComponent<Rigidbody2D>();
    rb->setGravityScale(0);
    rb->setVelocity({10, 0});
    Object& decal = h->createObject("Decal", &puck);
    decal.setLocalPosition({0, 1, 0});
    // At 10 units per second a step covers 0.2, so the last two poses are x 0.2 and x 0.4, with
    // the middle at 0.3.
    steps(2);
    // Half-way to the next step: drawn half a step back, between x 0.2 and x 0.4.
    h->runFrame(0.01);
    EXPECT_NEAR(world->interpolationAlpha(), 0.5f, 1e-3);
    EXPECT_NEAR(world->interpolatedWorldMatrix(puck).tx, 0.3f, 1e-3);
    EXPECT_NEAR(world->interpolatedWorldMatrix(decal).tx, 0.3f, 1e-3)
        << "children draw with their body";
    EXPECT_NEAR(world->interpolatedWorldMatrix(decal).ty, 1.0f, 1e-3);
    // Moved by code after the step: drawn where it is.
    puck.setPosition(Vec2{5, 0});
    // Blending here would draw the puck somewhere on the way from its old place, so a jump made in
    // code drops the earlier pose.
    EXPECT_NEAR(world->interpolatedWorldMatrix(puck).tx, 5.0f, 1e-4);
    // A tracked object without a body (the camera).
    Object& cam = h->createObject("Camera");
    // Bodies have their last two poses kept for them; an object without one has to be registered
    // to be drawn smoothly.
    world->trackPose(cam);
    struct Pan : Component {
        void fixedUpdate() override { object().setPosition(object().position() + Vec3{1, 0, 0}); }
    };
    cam.addComponent<Pan>();
    // The earlier half step is still on the clock, so 0.01 s more completes a step and fixedUpdate
    // runs once.
    h->runFrame(0.01);  // reaches the next step: x 0 -> 1
    h->runFrame(0.01);  // half-way to the one after
    EXPECT_NEAR(cam.position().x, 1.0f, 1e-5);
    // The object itself is already at 1, but half-way through the next step it is drawn between 0
    // and 1.
    EXPECT_NEAR(world->interpolatedWorldMatrix(cam).tx, 0.5f, 1e-3);
}

// Uses plain TEST, because the fixture would add the physics world that has to be absent here.
TEST(PhysicsWithoutWorld, ComponentsLogAndDoNothing) {
    // Declared before the engine, so it is already listening when the components are added and
    // warn.
    LogCapture logs;
    testing_support::HeadlessEngine h;
    Object& o = h->createObject("Lonely");
    auto* rb = o.addComponent<Rigidbody2D>();
    auto* c = o.addComponent<BoxCollider2D>();
    // These calls have no body to act on; they must return quietly, and the object must still be
    // at x 0 after the frames.
    rb->addForce({1, 1});
    rb->setVelocity({1, 0});
    h.frames(3, 0.02);
    EXPECT_EQ(rb->box2dBody(), nullptr);
    EXPECT_FALSE(c->hasShape());
    EXPECT_TRUE(
        logs.hasContaining(LogLevel::Warning, "Rigidbody2D on 'Lonely': no physics module"));
    EXPECT_TRUE(logs.hasContaining(LogLevel::Warning, "Collider2D on 'Lonely': no physics module"));
    EXPECT_EQ(o.position().x, 0);
}

TEST_F(PhysicsTest, ADegenerateShapeIsLoggedAndCollidesWithNothing) {
    LogCapture logs;
    // A width of 0 leaves no area, so no shape is made, but the component stays and can be given a
    // proper size later.
    Object& flat = staticBox("Flat", {0, 0}, {0, 1});
    EXPECT_FALSE(flat.getComponent<BoxCollider2D>()->hasShape());
    EXPECT_TRUE(logs.hasContaining(LogLevel::Warning, "the shape has no area"));
    flat.getComponent<BoxCollider2D>()->setSize({1, 1});
    // A new size takes effect at once, while the scale changes below are picked up in the next
    // step.
    EXPECT_TRUE(flat.getComponent<BoxCollider2D>()->hasShape());
    Object& zero = staticBox("Zero", {3, 0}, {1, 1});
    zero.setLocalScale({0, 0});
    steps(1);
    EXPECT_FALSE(zero.getComponent<BoxCollider2D>()->hasShape());
    zero.setLocalScale({1, 1});  // grown from nothing (a pop-in animation): shaped at the next step
    steps(1);
    EXPECT_TRUE(zero.getComponent<BoxCollider2D>()->hasShape());
}
