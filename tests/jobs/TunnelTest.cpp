// Tunnels on the game's own vehicles and real physics: where each kind comes out and how fast,
// the mouth a vehicle came out of ignoring it until 1.5 s after it left, the loads in a dump
// bed staying put through the trip and coming out at the truck's speed (the vehicle is switched off
// and on inside one contact callback, which sends no trigger exit or enter), the bulldozer's load
// taken along by the mouths' companions (and, on the game's own bulldozer and tunnel, what its
// lowered blade pushes in), and a level without the tunnel's helpers.
#include <gtest/gtest.h>

#include <string>

#include "jobs/Collectible.h"
#include "jobs/Tunnel.h"
#include "jobs/TunnelAntiStuck.h"
#include "platform/Collider2D.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "tools/Bulldozer.h"
#include "tools/JobLevel.h"
#include "vehicles/CarController2D.h"

using namespace wheelwise;
using tools_test::JobLevel;

namespace {

// Mouth A at x = 0 faces right (a vehicle drives in going left); mouth B at x = 40 faces left.
const char* kTunnel = R"(
  {"name": "MainCamera", "tag": "MainCamera", "position": [10, 2, -10], "components": [
     {"class": "Camera"}, {"class": "FollowPlayer"}]},
  {"name": "PhysicsManager", "tag": "PhysicsManager", "components": [{"class": "PhysicsManager"}]},
  {"name": "Ground", "components": [
     {"class": "EdgeCollider2D", "friction": 0.9, "points": [[-80, 0], [120, 0]]},
     {"class": "TerrainInfo"}]},
  {"name": "MouthA", "position": [0, 0], "components": [
     {"class": "BoxCollider2D", "isTrigger": true, "size": [1, 5], "offset": [0, 2.5], "density": 0},
     {"class": "Tunnel", "whichSide": "right", "otherSide": "@MouthB"}]},
  {"name": "MouthB", "position": [40, 0], "components": [
     {"class": "BoxCollider2D", "isTrigger": true, "size": [1, 5], "offset": [0, 2.5], "density": 0},
     {"class": "Tunnel", "whichSide": "left", "otherSide": "@MouthA"}]},
)";

// Counts the trigger moments its object hears.
class TriggerSpy : public platform::Component {
public:
    int enters = 0, exits = 0;
    void onTriggerEnter2D(platform::Collider2D&) override { ++enters; }
    void onTriggerExit2D(platform::Collider2D&) override { ++exits; }
};

class Tunnels : public JobLevel {
protected:
    void loadWith(const std::string& vehicle, float x) {
        load(std::string(kTunnel) + R"({"template": "Prefabs/Vehicles/)" + vehicle +
             R"(", "position": [)" + std::to_string(x) + ", 1.6]}");
        runFor(1.0);
    }
    platform::Object& body() { return obj("BodyPivot/Body"); }
    platform::Rigidbody2D& rb() { return comp<platform::Rigidbody2D>("BodyPivot/Body"); }
    // Rolls the vehicle (body, wheels and pivots alike) at `vx`.
    void roll(float vx) {
        for (auto& o : h->objects())
            if (!o->destroyed() && o->path().find("BodyPivot") != std::string::npos)
                if (auto* b = o->getComponent<platform::Rigidbody2D>())
                    b->setVelocity({vx, b->velocity().y});
    }
    // Moves the whole vehicle so its body stands at x.
    void placeAt(float x) {
        platform::Object& pivot = obj("BodyPivot");
        pivot.setPosition(pivot.position() + platform::Vec3{x - body().position().x, 0, 0});
        runFor(0.3);
    }
    // Runs until the body has come out near `x` (true) or `seconds` passed.
    bool throughTo(float x, double seconds) {
        return runUntil([&] { return std::abs(body().position().x - x) < 3; }, seconds);
    }
};

TEST_F(Tunnels, DrivingLeftAtFiveComesOutGoingRightAtSeven) {
    loadWith("DumpTruck", 4);
    roll(-5);
    ASSERT_TRUE(throughTo(40, 3.0));
    auto& mouth = comp<Tunnel>("MouthA");
    EXPECT_NEAR(mouth.tempVelocity, 7, 0.5f) << "its speed in (about -5) plus 12";
    EXPECT_NEAR(rb().velocity().x, mouth.tempVelocity, 0.5f);
    EXPECT_TRUE(comp<Tunnel>("MouthB").justGoneThrough);
    // Standing 1.5 over the other mouth (its point 0.5 up, the body 1 above that).
    EXPECT_NEAR(mouth.newLoc.x, 40, 1e-4f);
    EXPECT_NEAR(mouth.newLoc.y, 0.5f, 1e-4f);
    EXPECT_NEAR(body().position().y, 1.5f, 0.1f);
    const float wheelsBelow = body().position().y - obj("BodyPivot/FrontWheelPivot").position().y;
    EXPECT_NEAR(wheelsBelow, 0.55f, 0.2f) << "the wheels came along in their places";
}

TEST_F(Tunnels, WhereEachKindComesOut) {
    loadWith("FireTruck", -30);
    const auto& fire = comp<CarController2D>("BodyPivot/Body");
    platform::Object& a = obj("MouthA");
    platform::Object& b = obj("MouthB");
    const float ownY = body().position().y;
    // Into the mouth facing left: 10 to the left of the other mouth, at its own height.
    const platform::Vec3 fromB = comp<Tunnel>("MouthB").exitPoint(fire, a);
    EXPECT_NEAR(fromB.x, a.position().x - 10, 1e-4f);
    EXPECT_NEAR(fromB.y, ownY, 1e-4f);
    const platform::Vec3 fromA = comp<Tunnel>("MouthA").exitPoint(fire, b);
    EXPECT_NEAR(fromA.x, b.position().x + 10, 1e-4f);
    // And a real trip through B.
    placeAt(44);
    roll(-5);
    ASSERT_TRUE(throughTo(-10, 3.0));
    EXPECT_NEAR(body().position().x, -10, 0.5f);
    EXPECT_NEAR(comp<Tunnel>("MouthB").newLoc.y, body().position().y - 1, 0.3f)
        << "put 1 above its own height";
}

TEST_F(Tunnels, TheMouthComeOutOfIgnoresTheVehicleUntilASecondAndAHalfAfterItLeft) {
    loadWith("DumpTruck", 4);
    roll(-5);
    ASSERT_TRUE(throughTo(40, 3.0));
    // Straight back into B before its pause is over: nothing happens.
    auto& b = comp<Tunnel>("MouthB");
    runUntil([&] { return body().position().x > 43; }, 3.0);  // it has driven out of B's area
    const double left = h->clock().time();
    roll(-8);
    ASSERT_TRUE(runUntil([&] { return body().position().x < 39.5f; }, 2.0));
    EXPECT_LT(h->clock().time() - left, 1.5) << "back in within the pause";
    EXPECT_GT(body().position().x, 30) << "not taken through";
    runFor(1.0);
    EXPECT_FALSE(b.justGoneThrough);
    // Later, driving in again takes it through.
    placeAt(44);
    roll(-6);
    EXPECT_TRUE(throughTo(0, 3.0));
}

TEST_F(Tunnels, TheLoadStaysInTheBedAndNoTriggerHearsTheTrip) {
    load(std::string(kTunnel) + R"({"template": "Prefabs/Vehicles/DumpTruck", "position": [6, 1.6]},
       {"template": "Prefabs/Collectibles/Brick", "name": "Brick", "position": [5.4, 3.2]})");
    runFor(2.0);
    platform::Object& brick = obj("Brick");
    ASSERT_EQ(brick.parent(), &obj("Body/Bed")) << "loaded";
    auto* spy = obj("Body/Bed/Load").addComponent<TriggerSpy>();
    platform::Object& body = obj("DumpTruck/BodyPivot/Body");
    const platform::Vec2 inBed = body.inverseTransformPoint(brick.position().xy());
    roll(-5);
    ASSERT_TRUE(runUntil([&] { return body.position().x > 30; }, 3.0));
    const float truckOut = body.getComponent<platform::Rigidbody2D>()->velocity().x;
    EXPECT_GT(truckOut, 5) << "pushed out";
    EXPECT_NEAR(brick.getComponent<platform::Rigidbody2D>()->velocity().x, truckOut, 1.0f)
        << "held still for the move, the load comes out moving with the truck";
    EXPECT_EQ(spy->exits, 0) << "the bed's area never heard the load leave";
    EXPECT_EQ(spy->enters, 0);
    EXPECT_EQ(brick.parent(), &obj("Body/Bed"));
    EXPECT_TRUE(comp<Collectible>("Brick").isLoaded);
    runFor(1.0);
    const platform::Vec2 nowInBed = body.inverseTransformPoint(brick.position().xy());
    EXPECT_LT(platform::Vec2::distance(inBed, nowInBed), 0.5f) << "still in its place in the bed";
    EXPECT_EQ(brick.parent(), &obj("Body/Bed"));
}

TEST_F(Tunnels, WithoutItsHelpersATunnelLogsAndStillTakesTheVehicleThrough) {
    std::string level = kTunnel;
    const auto cut = [&level](const std::string& what) {
        const auto at = level.find(what);
        level.erase(at, level.find('\n', at) - at);
    };
    cut(R"({"name": "PhysicsManager")");
    level.replace(level.find(R"(, {"class": "FollowPlayer"})"), 27, "");
    platform::LogCapture log;
    load(level + R"({"template": "Prefabs/Vehicles/DumpTruck", "position": [4, 1.6]})");
    runFor(1.0);
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "no PhysicsManager"));
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "no FollowPlayer"));
    roll(-5);
    EXPECT_TRUE(throughTo(40, 3.0));
}

// --- the bulldozer's load --------------------------------------------------------------------

const char* kAntiStuck = R"(
  {"name": "MainCamera", "tag": "MainCamera", "position": [0, 2, -10], "components": [{"class": "Camera"}]},
  {"name": "StuckA", "position": [0, 0], "components": [
     {"class": "BoxCollider2D", "isTrigger": true, "size": [1, 4], "offset": [0, 2], "density": 0},
     {"class": "TunnelAntiStuck", "otherAntiStuck": "@StuckB"}]},
  {"name": "StuckB", "position": [40, 1, 2], "components": [
     {"class": "BoxCollider2D", "isTrigger": true, "size": [1, 4], "offset": [0, 2], "density": 0},
     {"class": "TunnelAntiStuck", "otherAntiStuck": "@StuckA"}]},
  {"name": "Dozer", "position": [10, 2], "components": [
     {"class": "Rigidbody2D", "bodyType": "Kinematic"}, {"class": "BoxCollider2D"},
     {"class": "CarController2D", "isHelicopter": true, "vehicleID": "bulldozer"}],
   "children": [{"name": "Scoop", "components": [
     {"class": "BoxCollider2D", "isTrigger": true, "size": [1, 1], "density": 0},
     {"class": "DumpTruckBed", "vehicle": "@Dozer", "dt": "@Dozer/Scoop"}],
     "children": [{"name": "Rock1"}, {"name": "Rock2"}, {"name": "Rock3"}]}]}
)";

class AntiStuck : public JobLevel {
protected:
    void SetUp() override {
        JobLevel::SetUp();
        load(kAntiStuck);
    }
    void dozerTo(float x) {
        obj("Dozer").setPosition(platform::Vec2{x, 2});
        runFor(0.1);
    }
};

TEST_F(AntiStuck, ABulldozersLoadsComeOutOneAfterTheOtherAndTheNextTripGoesOn) {
    platform::LogCapture log;
    dozerTo(0);
    EXPECT_TRUE(log.has("Moving Rock1"));
    for (int i = 0; i < 3; ++i) {
        platform::Object& rock = obj("Dozer/Scoop/Rock" + std::to_string(i + 1));
        EXPECT_NEAR(rock.position().x, 40 + 0.2f * static_cast<float>(i), 1e-4f);
        EXPECT_NEAR(rock.position().y, 1, 1e-4f);
        EXPECT_NEAR(rock.position().z, 2, 1e-4f);
    }
    EXPECT_TRUE(comp<TunnelAntiStuck>("StuckB").locked);
    EXPECT_NEAR(comp<TunnelAntiStuck>("StuckA").nextLoadX(), 40.6f, 1e-4f);
    // At the other mouth within 3 s nothing is moved: the loads ride along where they are.
    const auto offset = [this] {
        return obj("Dozer/Scoop/Rock1").position().x - obj("Dozer").position().x;
    };
    const float before = offset();
    dozerTo(40);
    EXPECT_NEAR(offset(), before, 1e-4f);
    runFor(3.0);
    EXPECT_FALSE(comp<TunnelAntiStuck>("StuckB").locked);
    // The next trip through A puts its loads on from x + 0.6.
    dozerTo(10);
    dozerTo(0);
    EXPECT_NEAR(obj("Dozer/Scoop/Rock1").position().x, 40.6f, 1e-4f);
    EXPECT_NEAR(obj("Dozer/Scoop/Rock3").position().x, 41.0f, 1e-4f);
}

TEST_F(AntiStuck, OnlyABulldozersLoadAndOnlyWithTheOtherMouth) {
    comp<CarController2D>("Dozer").vehicleID = VehicleType::dumptruck;
    dozerTo(0);
    EXPECT_NEAR(obj("Dozer/Scoop/Rock1").position().x, 0, 1e-3f) << "a dump truck's load stays";
    comp<CarController2D>("Dozer").vehicleID = VehicleType::bulldozer;
    comp<TunnelAntiStuck>("StuckA").otherAntiStuck.reset();
    platform::LogCapture log;
    dozerTo(10);
    dozerTo(0);
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "no other mouth"));
    EXPECT_NEAR(obj("Dozer/Scoop/Rock1").position().x, 0, 1e-3f);
}

// --- the bulldozer's load through the game's own tunnel -------------------------------------

// Flat ground through the game's tunnel (its mouths at 21.5 and 38.5, the walls behind them at
// 25.1 and 34.9 stop anything that is not taken through); the bulldozer at 10 with a crate
// lying just in front of its blade.
const char* kDozerTunnel = R"(
  {"name": "MainCamera", "tag": "MainCamera", "position": [10, 2, -10], "components": [
     {"class": "Camera", "orthographicSize": 6},
     {"class": "FollowPlayer", "player": "@Bulldozer/Body/CameraFocus"}]},
  {"name": "PhysicsManager", "tag": "PhysicsManager", "components": [{"class": "PhysicsManager"}]},
  {"name": "VehicleSwitch", "components": [{"class": "VehicleSwitch"}]},
  {"name": "Ground", "components": [
     {"class": "EdgeCollider2D", "friction": 0.9, "points": [[-40, 0], [100, 0]]},
     {"class": "TerrainInfo", "segmentType": "Dirt"}]},
  {"template": "Prefabs/Passages/Tunnel", "name": "Tunnel", "position": [30, 0]},
  {"template": "Prefabs/Vehicles/Bulldozer", "position": [10, 1.6]},
  {"template": "Prefabs/Collectibles/CrateTools", "name": "Crate", "position": [14.2, 0.6]}
)";

class DozerTunnel : public JobLevel {
protected:
    void SetUp() override {
        JobLevel::SetUp();
        load(kDozerTunnel);
        runFor(1.5);
    }
    platform::Object& dozer() { return obj("Bulldozer/BodyPivot/Body"); }
};

TEST_F(DozerTunnel, WhatTheLoweredBladePushesComesThroughWithTheBulldozer) {
    tap(pixelsOfControl("Bulldozer/Controls/ActionButton"));
    runFor(0.5);
    ASSERT_FALSE(comp<Bulldozer>("Bulldozer/BodyPivot/Body").pushUp) << "the blade is down";
    platform::Object& crate = obj("Crate");
    const platform::Vec2 knob = pixelsOfControl("Bulldozer/Controls/DriveSlider/Track/Handle");
    pressAndSlide(knob, knob + platform::Vec2{60, 0}, 0.2);
    ASSERT_TRUE(runUntil([&] { return crate.parent() != nullptr; }, 5.0))
        << "the scoop never took the crate";
    EXPECT_EQ(crate.parent(), &obj("Body/Scoop")) << "it rides in the scoop";
    EXPECT_EQ(crate.layer(), kLayerCarried);
    platform::LogCapture log;
    const bool through = runUntil([&] { return dozer().position().x > 38; }, 8.0);
    lift(knob + platform::Vec2{60, 0});
    ASSERT_TRUE(through) << "the bulldozer never came out of the far mouth";
    EXPECT_TRUE(log.has("Moving Crate"));
    runFor(2.0);
    shot("out");
    frames(1);
    // Out in the open on the far side, on the ground (not in it), loose again.
    EXPECT_GT(crate.position().x, 38.5f) << "the crate stayed behind the tunnel";
    EXPECT_GT(crate.position().y, 0.2f) << "in the ground";
    EXPECT_LT(crate.position().y, 2.0f) << "not lying on the ground";
    EXPECT_EQ(crate.parent(), nullptr);
    EXPECT_NE(crate.layer(), kLayerCarried);
}

}  // namespace
