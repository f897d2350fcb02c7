// A finger on the vehicle in Town: whatever piece of the truck a child presses (the cab, a
// wheel, the bed), and however the finger then moves, the truck stays on its wheels where it
// stood. Only loose things are picked up.
#include <cmath>
#include <string>
#include <vector>

#include "TownFixture.h"
#include "platform/Collider2D.h"
#include "platform/PhysicsWorld.h"
#include "vehicles/DragRigidbody2D.h"
#include "vehicles/VehiclePart.h"

using town_test::TownFixture;
using wheelwise::VehicleType;

namespace {

class TownFinger : public TownFixture {
protected:
    wheelwise::DragRigidbody2D* dragger() {
        return engine->findObjectOfType<wheelwise::DragRigidbody2D>();
    }
    // The solid collider a finger at this screen point finds, as the drag does.
    platform::Collider2D* under(platform::Vec2 screen) {
        platform::Camera* cam = platform::Camera::main(*engine);
        auto* physics = engine->module<platform::PhysicsWorld>();
        if (!cam || !physics) return nullptr;
        platform::QueryFilter solid;
        solid.includeTriggers = false;
        return physics->overlapPoint(cam->screenToWorld(bottomUp(screen)), solid);
    }
    // Presses at `at`, lifts the finger 110 pixels over half a second (as the child did),
    // lets go, and checks that nothing was dragged and the truck stayed put.
    void pressAndLift(platform::Vec2 at, const std::string& what) {
        SCOPED_TRACE(what);
        platform::Rigidbody2D* truck = body(VehicleType::dumptruck);
        ASSERT_NE(truck, nullptr);
        platform::Collider2D* piece = under(at);
        ASSERT_NE(piece, nullptr) << "nothing under the finger";
        ASSERT_TRUE(wheelwise::isVehiclePart(*piece))
            << piece->object().path() << " is not a piece of the truck";
        const platform::Vec2 p0 = truck->position();
        const float r0 = truck->rotation();
        bool dragged = false;
        press(at);
        run(kFrame);
        for (int i = 1; i <= 30; ++i) {
            moveTo(at + platform::Vec2{0, -110.0f * static_cast<float>(i) / 30.0f});
            run(kFrame);
            dragged = dragged || (dragger() && dragger()->dragging());
        }
        lift(at + platform::Vec2{0, -110});
        run(2.0);
        EXPECT_FALSE(dragged) << "a drag started on " << piece->object().path();
        EXPECT_LT((truck->position() - p0).length(), 0.3f) << "the truck was moved";
        EXPECT_LT(std::fabs(platform::deltaAngle(r0, truck->rotation())), 8.0f)
            << "the truck was tipped over";
    }
};

TEST_F(TownFinger, NoPieceOfTheTruckCanBeLiftedOrThrown) {
    start(0);
    ASSERT_NE(dragger(), nullptr);
    // Where the child pressed at the start of Town: the cab and the back wheel. The truck's tap
    // area (a touch on the vehicle presses its button) lies over both.
    pressAndLift({590, 410}, "the cab");
    pressAndLift({435, 463}, "the back wheel");
    // Without the tap area the finger finds the pieces below it (as it does where the tap area
    // does not reach, or on a tipped bed): the middle of each solid piece of the truck.
    platform::Collider2D* tapArea = nullptr;
    std::vector<platform::Collider2D*> pieces;
    for (platform::Collider2D* c : engine->findObjectsOfType<platform::Collider2D>()) {
        if (c->isTrigger() || !wheelwise::isVehiclePart(*c)) continue;
        if (c->object().name() == "TapArea")
            tapArea = c;
        else
            pieces.push_back(c);
    }
    ASSERT_NE(tapArea, nullptr);
    tapArea->setEnabled(false);
    run(0.1);
    int pressed = 0;
    for (platform::Collider2D* c : pieces) {
        const platform::Vec2 at = onScreen(c->bounds().center());
        if (under(at) != c) continue;  // covered by another piece, or hollow in the middle
        pressAndLift(at, c->object().path());
        ++pressed;
    }
    EXPECT_GE(pressed, 3) << "the body, the bed and the wheels at least";
}

TEST_F(TownFinger, ALoadIsStillPickedUpAndCarried) {
    start(0);
    platform::Object* crate = find("Crates");
    ASSERT_NE(crate, nullptr);
    ASSERT_TRUE(crate->activeInHierarchy());
    const platform::Vec2 from = onScreen(crate->position().xy());
    press(from);
    run(kFrame);
    for (int i = 1; i <= 30; ++i) {
        moveTo(from + platform::Vec2{0, -150.0f * static_cast<float>(i) / 30.0f});
        run(kFrame);
    }
    EXPECT_TRUE(dragger()->dragging());
    run(1.0);
    EXPECT_GT(crate->position().y, 1.5f) << "the crate hangs from the finger";
    lift(from + platform::Vec2{0, -150});
    run(0.2);
    EXPECT_FALSE(dragger()->dragging());
}

}  // namespace
