// The numbers the game fixes: drive input halving, the speed limit, the dead zone, the slider's
// spring, the camera's follow rate, the wheel's drive direction, and the way back from washing.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Engine.h"
#include "platform/Rigidbody2D.h"
#include "platform/UISlider.h"
#include "support/Headless.h"
#include "vehicles/ActionButton.h"
#include "vehicles/CameraFollow2D.h"
#include "vehicles/CarController2D.h"
#include "vehicles/FollowPlayer.h"
#include "vehicles/GearSlider.h"
#include "vehicles/PhysicsManager.h"
#include "vehicles/Wheel2D.h"

using namespace wheelwise;

namespace {

// A drive controller without wheels or sounds: the arithmetic of its operations only.
class Bare : public ::testing::Test {
protected:
    // Builds the vehicle on the first call and returns the same one afterwards, so the calls
    // within a test share its state. The pointer is kept in car_, and the object is created
    // through h.
    CarController2D& car() {
        if (!car_) {
            platform::Object& o = h->createObject("Truck");
            o.addComponent<platform::Rigidbody2D>();
            car_ = o.addComponent<CarController2D>();
            h.frames(1);  // first update: the authored top speed is taken
        }
        return *car_;
    }
    testing_support::HeadlessEngine h;
    CarController2D* car_ = nullptr;
};

}  // namespace

TEST_F(Bare, SmartMoveDirectionHalvesTheInputAndScalesTheTopSpeed) {
    struct Case {
        float dir, vertical, maxSpeed, engine, top;
    };
    // engine: the force of the next physics step (× 0.75 backwards); top: the driven wheel's limit
    const Case cases[] = {
        {1, 0.5f, 15, 50, 15}, {-1, -0.5f, 15, -37.5f, 7.5f}, {0.5f, 0.25f, 7.5f, 25, 7.5f}};
    // The cases run in order on one vehicle, so each starts from the state the one before left
    // behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        car().smartMoveDirection(c.dir);
        EXPECT_FLOAT_EQ(car().vertical, c.vertical);
        EXPECT_FLOAT_EQ(car().MaxSpeed, c.maxSpeed);
        EXPECT_EQ(car().space, 0) << "a drive input releases the brake";
        h.frames(1, 0.02);
        // The force is 100 per unit of vertical: 0.5 gives 50, 0.25 gives 25, and -0.5 gives -50 ×
        // 0.75 = -37.5.
        EXPECT_FLOAT_EQ(car().CurrentEngineAcceleration, c.engine);
        // The backward limit is not stored in MaxSpeed, which stays 15 for an input of -1. The
        // factor is applied on top, and 7.5 is reached with a factor of 0.5.
        const float top = car().MaxSpeed * (c.dir < 0 ? car().BackwardMaxSpeedFactor : 1.0f);
        EXPECT_FLOAT_EQ(top, c.top);
    }
}

TEST_F(Bare, ZeroInputBrakesAndKeepsTheLastInput) {
    car().smartMoveDirection(1);
    car().smartMoveDirection(0);
    EXPECT_EQ(car().space, 500);
    EXPECT_FLOAT_EQ(car().vertical, 0.5f) << "the old input stays";
    EXPECT_TRUE(car().idleCounting());
    h.runFor(19.9, 0.02);
    EXPECT_TRUE(car().idleCounting());
    // 19.9 + 0.2 = 20.1 s, so the two runs bracket the 20 s mark.
    h.runFor(0.2, 0.02);
    EXPECT_FALSE(car().idleCounting()) << "one remark 20 s after the release, then the count stops";
    EXPECT_FLOAT_EQ(car().idleTime(), 0);
}

TEST(SpeedLimit, LerpsTowardsTheLimitByTheExcess) {
    struct Case {
        float v, limit, dt, want;
    };
    // The lerp share is dt times the excess, at most 1. For -120 the excess is 20 and the share
    // 0.02 × 20 = 0.4, which covers 8 of the 20 back to -100 and gives -112. At or below the limit
    // the value is unchanged, and the sign is kept.
    const Case cases[] = {{-120, 100, 0.02f, -112},
                          {120, 100, 0.02f, 112},
                          {100, 100, 0.02f, 100},
                          {-50, 100, 0.02f, -50},
                          {200, 100, 0.02f, 100}};  // 0.02 × 100 clamps to 1
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CarController2D::limitComponent(c.v, c.limit, c.dt), c.want) << c.v;
}

TEST(DeadZone, TheIntervalIsOpenAtBothEnds) {
    AngularControlData d;  // (90, 270)
    struct Case {
        float angle;
        bool in;
    };
    // Angles count modulo a full turn: -100 is 260 and lies inside, while 450 is 90 and so falls
    // on the open end, outside.
    const Case cases[] = {{90, false},  {270, false}, {90.01f, true}, {269.99f, true},
                          {180, true},  {-180, true}, {0, false},     {360, false},
                          {450, false}, {-100, true}};
    for (const Case& c : cases) EXPECT_EQ(inDeadZone(d, c.angle), c.in) << c.angle;
}

TEST(GearSlider, SnapsBackUnlessAtAnEndStop) {
    struct Case {
        float value, after;
    };
    // There is no tolerance near the ends: 0.99 springs back to 0 just as 0.02 does.
    const Case cases[] = {{1, 1}, {-1, -1}, {0.99f, 0}, {-0.99f, 0}, {0.02f, 0}};
    for (const Case& c : cases) {
        testing_support::HeadlessEngine h;
        platform::Object& o = h->createObject("Slider");
        auto* s = o.addComponent<platform::UISlider>();
        s->minValue = -1;
        s->maxValue = 1;
        auto* g = o.addComponent<GearSlider>();
        s->SetValue(c.value);
        g->SnapBack();
        EXPECT_FLOAT_EQ(s->value, c.after) << c.value;
    }
}

TEST(FollowPlayer, MovesAShareOfTheWayEachPhysicsStep) {
    struct Case {
        int panSpeed;
        float share;
    };
    // The share is panSpeed × 0.02 s: 15 gives 0.30 and 2 gives 0.04. From the origin towards (10,
    // 20), one step therefore ends at (3, 6) or (0.4, 0.8).
    for (const Case& c : {Case{15, 0.30f}, Case{2, 0.04f}}) {
        testing_support::HeadlessEngine h;
        platform::Object& cam = h->createObject("Camera");
        cam.setTag("MainCamera");
        cam.setPosition(platform::Vec3{0, 0, -10});
        platform::Object& focus = h->createObject("Focus");
        focus.setTag("Track");
        focus.setPosition(platform::Vec3{10, 20, 0});
        auto* f = cam.addComponent<FollowPlayer>();
        f->panSpeed = c.panSpeed;
        h.frames(1, 0.02);  // first update and one physics step
        EXPECT_NEAR(cam.position().x, 10 * c.share, 1e-4) << c.panSpeed;
        EXPECT_NEAR(cam.position().y, 20 * c.share, 1e-4);
        // The focus lies at z 0, but following leaves the camera's own depth alone.
        EXPECT_FLOAT_EQ(cam.position().z, -10);
        f->enableTrack = false;
        // Most of the way is still to go here, so any further following in the next five frames
        // would show as a change.
        const platform::Vec3 held = cam.position();
        h.frames(5, 0.02);
        EXPECT_EQ(cam.position(), held) << "switched off, the camera stays";
        f->Warp();
        EXPECT_EQ(cam.position(), (platform::Vec3{10, 20, -10})) << "a warp still moves it";
    }
}

TEST(CameraFollow2D, KeepsTheViewInsideTheTerrain) {
    // With terrain from 0 to 100 and a view 20 wide, the centre may range from 10 to 90.
    EXPECT_FLOAT_EQ(CameraFollow2D::clampX(-50, 0, 100, 20), 10)
        << "left of the start: half a view in";
    EXPECT_FLOAT_EQ(CameraFollow2D::clampX(50, 0, 100, 20), 50);
    EXPECT_FLOAT_EQ(CameraFollow2D::clampX(99, 0, 100, 20), 90);
    // Here the left bound is 0 + 10 = 10 and the right bound 10 - 10 = 0. They cross, so the
    // result depends on which is applied last.
    EXPECT_FLOAT_EQ(CameraFollow2D::clampX(5, 0, 10, 20), 0)
        << "narrower than the view: the right bound wins";
}

TEST(Wheel2D, DrivesAlongTheGroundUnderIt) {
    struct Case {
        platform::Vec2 normal, want;
    };
    const float s = std::sqrt(0.5f);
    const Case cases[] = {{{0, 1}, {1, 0}},
                          {{0, 3}, {1, 0}},
                          {{-s, s}, {s, s}},
                          {{0, 0}, {0, 0}},
                          {{0, 1e-6f}, {0, 0}}};
    for (const Case& c : cases) {
        // The direction is the normal turned a quarter clockwise and scaled to length 1: (0, 3)
        // becomes (3, 0) and then (1, 0), and (-s, s) becomes (s, s). A normal of zero or nearly
        // zero length gives no direction, which avoids dividing by a tiny length.
        const platform::Vec2 d = Wheel2D::driveDirection(c.normal);
        EXPECT_NEAR(d.x, c.want.x, 1e-5) << c.normal.x << "," << c.normal.y;
        EXPECT_NEAR(d.y, c.want.y, 1e-5);
    }
}

TEST(WashReturn, EachVehicleGoesBackToItsOwnAction) {
    struct Case {
        VehicleType v;
        bool wiped;
        ActionType wipedTo;
        bool timed;  // the 30 s / 8 s return
    };
    const Case cases[] = {
        {VehicleType::dumptruck, true, ActionType::dt_dump, true},
        {VehicleType::garbagetruck, true, ActionType::gt_crush, true},
        {VehicleType::bulldozer, true, ActionType::bz_push, true},
        {VehicleType::crane, true, ActionType::c_swing, false},
        {VehicleType::towtruck, true, ActionType::tt_attach, false},
        {VehicleType::cementmixer, true, ActionType::cm_pour, false},
        {VehicleType::helicopter, false, ActionType::dt_dump, false},
        {VehicleType::firetruck, true, ActionType::ft_hose, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(vehicleTypeName(c.v));
        ActionType got{};
        // The result tells whether got is meaningful. The helicopter has no action of its own, so
        // its wipedTo is never compared.
        ASSERT_EQ(ActionButton::ownAction(c.v, got), c.wiped);
        if (c.wiped) {
            EXPECT_EQ(got, c.wipedTo);
        }
        ActionType timed{};
        // Having an own action does not imply a timed return: crane, tow truck and cement mixer
        // have the first without the second. Where both exist, they must name the same action.
        ASSERT_EQ(CarController2D::timedReturnAction(c.v, timed), c.timed);
        if (c.timed) {
            EXPECT_EQ(timed, c.wipedTo);
        }
    }
}

TEST(PhysicsManager, AddsDuplicatesAndRemovesOneAtATime) {
    testing_support::HeadlessEngine h;
    platform::Object& o = h->createObject("Load");
    auto* load = o.addComponent<platform::Rigidbody2D>();
    auto* pm = h->createObject("Physics").addComponent<PhysicsManager>();
    pm->AddDynamicBody(load);
    pm->AddDynamicBody(load);
    pm->RemoveDynamicBody(load);
    EXPECT_EQ(pm->dynamicBodies.size(), 1u);
    // The one entry left is what still puts the load under the manager's control. Had the removal
    // taken out both duplicates, the body would not turn kinematic here.
    pm->ManageDynamic(true);
    EXPECT_TRUE(load->isKinematic());
    pm->ManageDynamic(false);
    EXPECT_FALSE(load->isKinematic());
}
