/*
 * Loads small scenes from JSON text and checks that the physics components end up with the values
 * written there. One scene uses valid fields and is then simulated, which shows that the loaded
 * joint really works. The other has a bad value and must be refused with a useful message.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/HingeJoint2D.h"
#include "platform/SpringJoint2D.h"

using namespace platform;
using physics_test::PhysicsTest;

// The components' fields as scene files set them.
TEST_F(PhysicsTest, SceneFilesSetThePhysicsFields) {
    // The bed is hinged at its left end, anchor (-2, 0), to the static truck, so the motor tips it
    // up around that point.
    h.writeScene("Yard", R"({"objects": [
        {"name": "Truck", "position": [0, 0], "components": [
            {"class": "Rigidbody2D", "bodyType": "Static"},
            {"class": "BoxCollider2D", "size": [4, 1], "friction": 0.9}]},
        {"name": "Bed", "position": [0, 1], "layer": 14, "components": [
            {"class": "Rigidbody2D", "mass": 2.5, "linearDamping": 0.5, "freezeRotation": false},
            {"class": "PolygonCollider2D", "points": [[-2, -0.25], [2, -0.25], [2, 0.25], [-2, 0.25]]},
            {"class": "HingeJoint2D", "connectedBody": "@Truck", "anchor": [-2, 0], "useMotor": true,
             "motorSpeed": 30, "maxMotorTorque": 500, "useLimits": true, "lowerAngle": 0, "upperAngle": 45}]},
        {"name": "Wheel", "position": [3, 3], "components": [
            {"class": "Rigidbody2D", "velocity": [1, 0]},
            {"class": "CircleCollider2D", "radius": 0.4, "isTrigger": true},
            {"class": "SpringJoint2D", "frequency": 4, "dampingRatio": 0.7, "autoConfigureDistance": false,
             "distance": 0.5}]},
        {"name": "Edge", "components": [{"class": "EdgeCollider2D", "points": [[-10, -2], [10, -2]], "oneSided": true}]}
    ]})");
    ASSERT_TRUE(h->loadSceneNow("Yard")) << h->lastError();
    Object* bed = h->find("Bed");
    // The fatal check ends the test here, before a missing bed would be dereferenced.
    ASSERT_NE(bed, nullptr);
    auto* rb = bed->getComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(rb->mass(), 2.5f);
    EXPECT_FLOAT_EQ(rb->linearDamping(), 0.5f);
    auto* hinge = bed->getComponent<HingeJoint2D>();
    // The reference "@Truck" names an object, but the joint needs a body, so it must resolve to
    // that object's Rigidbody2D.
    EXPECT_EQ(hinge->connectedBody(), h->find("Truck")->getComponent<Rigidbody2D>());
    EXPECT_TRUE(hinge->isJoined());
    EXPECT_FLOAT_EQ(hinge->motor().motorSpeed, 30);
    EXPECT_FLOAT_EQ(hinge->upperAngle(), 45);
    EXPECT_EQ(h->find("Truck")->getComponent<Rigidbody2D>()->bodyType(), BodyType::Static);
    EXPECT_FLOAT_EQ(h->find("Truck")->getComponent<BoxCollider2D>()->friction(), 0.9f);
    Object* wheel = h->find("Wheel");
    EXPECT_TRUE(wheel->getComponent<CircleCollider2D>()->isTrigger());
    EXPECT_FLOAT_EQ(wheel->getComponent<Rigidbody2D>()->velocity().x, 1);
    // The wheel and its anchor are not 0.5 apart by design, so the written length must survive;
    // autoConfigureDistance is false for that reason.
    EXPECT_FLOAT_EQ(wheel->getComponent<SpringJoint2D>()->distance(), 0.5f);
    EXPECT_TRUE(h->find("Edge")->getComponent<EdgeCollider2D>()->oneSided());
    // At 30 degrees per second the bed needs 1.5 s for 45 degrees. Two seconds would take it to
    // 60, so resting at 45 shows that motor and upper limit both work.
    h.frames(100, 0.02);
    EXPECT_NEAR(hinge->jointAngle(), 45, 0.5f);
}

TEST_F(PhysicsTest, ABadPhysicsFieldNamesTheFieldInTheError) {
    h.writeScene("Bad", R"({"objects": [{"name": "Crate", "components": [
        {"class": "Rigidbody2D", "bodyType": "Floating"}]}]})");
    // One unknown enum value makes the whole load fail; it is not replaced by a default.
    EXPECT_FALSE(h->loadSceneNow("Bad"));
    EXPECT_NE(h->lastError().find("bodyType"), std::string::npos) << h->lastError();
    // The offending value is needed as well as the field, so that a scene's writer can find it in
    // the file.
    EXPECT_NE(h->lastError().find("Floating"), std::string::npos) << h->lastError();
}
