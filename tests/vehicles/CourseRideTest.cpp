// Every driving vehicle, built from its real template, driven on real physics as a small child
// drives it: the slider pushed to one end and held there, over Level 1's ground and over
// steeper bumps, and thrown from full forward to full reverse and back. A vehicle must stay on
// its wheels (a child cannot right it), must not stand on its nose or its tail, and the dump
// truck's bed must stay shut; but it must still bounce and tip over the bumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/EngineSetup.h"
#include "platform/Engine.h"
#include "platform/HingeJoint2D.h"
#include "platform/Math.h"
#include "platform/ProjectSettings.h"
#include "platform/RenderTarget.h"
#include "platform/Rigidbody2D.h"
#include "platform/UISlider.h"
#include "support/Headless.h"
#include "vehicles/CarController2D.h"
#include "vehicles/GearSlider.h"

namespace {

using nlohmann::json;

// What a ride showed.
struct Ride {
    float maxTilt = 0;    // degrees from upright, either way
    float maxTiltAt = 0;  // x where it was
    float maxBed = 0;     // the dump bed's angle on its hinge, degrees (0 shut)
    int airborne = 0;     // steps with both wheels off the ground
    int resets = 0;       // times the vehicle was put back on its wheels
    float seconds = 0;
    float x = 0;
};

class Rides : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path from = testing_support::projectContentDir();
        const fs::path to = h.content().path();
        for (const char* dir : {"Prefabs", "Animations", "Audio/Vehicles", "Audio/Tools"}) {
            fs::create_directories((to / dir).parent_path());
            fs::copy(from / dir, to / dir,
                     fs::copy_options::recursive | fs::copy_options::create_hard_links);
        }
        fs::copy_file(from / "project.json", to / "project.json",
                      fs::copy_options::overwrite_existing);
        std::string error;
        ASSERT_TRUE(settings.load(h.content().str(), error)) << error;
        wheelwise::installEngineModules(h.engine(), settings, wheelwise::EngineSetupOptions{});
    }

    // The ground of one of the game's scenes: its terrain pieces and its end walls.
    static json groundOf(const std::string& scene) {
        std::ifstream in(testing_support::projectContentDir() + "/scenes/" + scene + ".json");
        const json level = json::parse(in);
        json out = json::array();
        for (const auto& o : level["objects"]) {
            bool keep = false;
            for (const auto& c : o.value("components", json::array()))
                keep = keep || c.value("class", "") == "HillTerrain";
            const std::string name = o.value("name", "");
            if (keep || name == "WallLeft" || name == "WallRight") out.push_back(o);
        }
        return out;
    }
    // A flat start, then rolling dirt hills steeper than Level 1's, then flat again.
    static json bumps() {
        json g = json::array();
        g.push_back(json::parse(R"({"name": "Flat", "components": [
            {"class": "EdgeCollider2D", "friction": 0.9, "points": [[-40, 0], [0, 0]]},
            {"class": "TerrainInfo", "segmentType": "Asphault"}]})"));
        g.push_back(json::parse(R"({"name": "Hills", "components": [
            {"class": "EdgeCollider2D", "friction": 0.9},
            {"class": "HillTerrain", "length": 200, "step": 0.5,
             "waves": [{"amplitude": 1.5, "wavelength": 18}, {"amplitude": 0.4, "wavelength": 9}]},
            {"class": "TerrainInfo", "segmentType": "Dirt"}]})"));
        g.push_back(json::parse(R"({"name": "FlatEnd", "components": [
            {"class": "EdgeCollider2D", "friction": 0.9, "points": [[200, 0], [400, 0]]},
            {"class": "TerrainInfo", "segmentType": "Asphault"}]})"));
        return g;
    }
    static json flat() {
        json g = json::array();
        g.push_back(json::parse(R"({"name": "Ground", "components": [
            {"class": "EdgeCollider2D", "friction": 0.9, "points": [[-200, 0], [400, 0]]},
            {"class": "TerrainInfo", "segmentType": "Asphault"}]})"));
        return g;
    }

    void load(json objects, const std::string& kind, float x, float y) {
        objects.push_back(json::parse(R"({"name": "Physics", "tag": "PhysicsManager",
            "components": [{"class": "PhysicsManager"}]})"));
        objects.push_back({{"template", "Prefabs/Vehicles/" + kind}, {"position", {x, y}}});
        h.writeScene("Ride", json{{"objects", objects}}.dump());
        ASSERT_TRUE(h->loadSceneNow("Ride")) << h->lastError();
        car_ = h->findObjectOfType<wheelwise::CarController2D>(true);
        ASSERT_NE(car_, nullptr);
        for (auto* hinge : h->findObjectsOfType<platform::HingeJoint2D>(true))
            if (hinge->object().name() == "Bed") bed_ = hinge;
        steps(100);  // settled on its wheels
    }

    // The finger on the drive slider: pushed to `value` and let go there (at an end it stays).
    void slide(float value) {
        platform::UISlider* s = car_->vehicleControls.get();
        ASSERT_NE(s, nullptr);
        s->SetValue(value);
        if (auto* g = s->object().getComponent<wheelwise::GearSlider>()) g->SnapBack();
    }

    // Runs physics steps until `done` or `seconds`, recording the ride.
    void ride(Ride& r, float seconds, const std::function<bool()>& done = {}) {
        platform::Rigidbody2D& b = *car_->body();
        const bool trace = std::getenv("RIDE_TRACE") != nullptr;
        bool wasReset = car_->wasReset;
        for (int n = 0; n < seconds / 0.02f && !(done && done()); ++n) {
            steps(1);
            r.seconds += 0.02f;
            const float tilt = std::fabs(platform::wrapAngle(b.rotation()));
            if (tilt > r.maxTilt) {
                r.maxTilt = tilt;
                r.maxTiltAt = b.position().x;
            }
            if (bed_) r.maxBed = std::max(r.maxBed, bed_->jointAngle());
            if (!car_->FrontWheel.IsGrounded && !car_->BackWheel.IsGrounded) ++r.airborne;
            if (car_->wasReset && !wasReset) ++r.resets;
            wasReset = car_->wasReset;
            if (trace)
                std::printf(
                    "t=%.2f x=%.2f y=%.2f vx=%.2f vy=%.2f rot=%.1f w=%.1f g=%d%d bed=%.1f\n",
                    r.seconds, b.position().x, b.position().y, b.velocity().x, b.velocity().y,
                    platform::wrapAngle(b.rotation()), b.angularVelocity(),
                    car_->FrontWheel.IsGrounded, car_->BackWheel.IsGrounded,
                    bed_ ? bed_->jointAngle() : 0.0f);
        }
        r.x = b.position().x;
    }
    float x() const { return car_->body()->position().x; }
    float speed() const { return car_->body()->velocity().x; }
    void steps(int n) { h.frames(n, 0.02); }
    static void report(const char* what, const std::string& kind, const Ride& r) {
        std::printf(
            "%-12s %-10s %5.1f s  x %6.1f  tilt %3.0f at %6.1f  bed %4.1f  air %4d  resets %d\n",
            kind.c_str(), what, r.seconds, r.x, r.maxTilt, r.maxTiltAt, r.maxBed, r.airborne,
            r.resets);
    }

    testing_support::HeadlessEngine h;
    platform::ProjectSettings settings;
    wheelwise::CarController2D* car_ = nullptr;
    platform::HingeJoint2D* bed_ = nullptr;
};

class CourseRide : public Rides, public ::testing::WithParamInterface<const char*> {
protected:
    // The crane (the Workshop's) rears up further with its high, heavy jib.
    float tiltLimit() const { return std::string(GetParam()) == "Crane" ? 75.0f : 60.0f; }
};

// Level 1's ground, the slider held at full forward to the end and then at full reverse back
// to the start: over the big bump, the dips and the foundation pit. It used to stand on its
// nose or its tail (70 to 80 degrees) at the big bump; now it tips, but never that far.
TEST_P(CourseRide, Level1AtFullThrottleThereAndBackStaysOnItsWheels) {
    const std::string kind = GetParam();
    load(groundOf("Level 1"), kind, 6, 1.6f);
    for (float dir : {1.0f, -1.0f}) {
        Ride r;
        slide(dir);
        ride(r, 90, [&] { return dir > 0 ? x() > 362 : x() < 0; });
        report(dir > 0 ? "L1 there" : "L1 back", kind, r);
        EXPECT_TRUE(dir > 0 ? r.x > 362 : r.x < 0) << "drove the whole way, not stuck";
        EXPECT_EQ(r.resets, 0) << "never ended up on its roof";
        EXPECT_LT(r.maxTilt, tiltLimit()) << "no nose or tail stand, at x " << r.maxTiltAt;
        // Still lively: it tips with the hills and jumps off the bumps.
        EXPECT_GT(r.maxTilt, 20);
        EXPECT_GT(r.airborne, 20) << "steps with both wheels in the air";
    }
}

// Rolling dirt hills, steeper and closer together than Level 1's, at full throttle both ways:
// vehicles used to somersault here, several times a ride.
TEST_P(CourseRide, SteepBumpsAtFullThrottleNeverSomersault) {
    const std::string kind = GetParam();
    load(bumps(), kind, -20, 1.6f);
    for (float dir : {1.0f, -1.0f}) {
        Ride r;
        slide(dir);
        ride(r, 90, [&] { return dir > 0 ? x() > 210 : x() < -10; });
        report(dir > 0 ? "bumps" : "bumps back", kind, r);
        EXPECT_TRUE(dir > 0 ? r.x > 210 : r.x < -10) << "drove the whole way, not stuck";
        EXPECT_EQ(r.resets, 0) << "never ended up on its roof";
        EXPECT_LT(r.maxTilt, 90) << "at x " << r.maxTiltAt;
        EXPECT_GT(r.airborne, 100) << "it still jumps";
    }
}

// On the flat: full forward from a stand, then thrown to full reverse at speed, then to full
// forward again while rolling back: no wheelie, no nose dive, the dump bed stays shut.
TEST_P(CourseRide, SuddenReverseAndForwardAgain) {
    const std::string kind = GetParam();
    load(flat(), kind, 0, 1.6f);
    const float limit = tiltLimit() == 60 ? 15.0f : tiltLimit();
    Ride r;
    for (float dir : {1.0f, -1.0f, 1.0f}) {
        slide(dir);
        ride(r, 4);
    }
    report("reverse", kind, r);
    if (kind != "Crane") {
        EXPECT_EQ(r.airborne, 0) << "both wheels on the ground";
    }
    EXPECT_LT(r.maxTilt, limit);
    EXPECT_LT(r.maxBed, 3);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CourseRide,
                         ::testing::Values("DumpTruck", "GarbageTruck", "Bulldozer", "TowTruck",
                                           "CementMixer", "FireTruck", "Crane"));

// The dump truck with two tool crates in its bed over Level 1's ground at full throttle, with
// a sudden reverse on the way: it used to go over onto its back at the big bump.
TEST_F(Rides, ALoadedDumpTruckKeepsItsBedShutAndStaysOnItsWheels) {
    json g = groundOf("Level 1");
    g.push_back({{"name", "C1"},
                 {"template", "Prefabs/Collectibles/CrateTools"},
                 {"position", {5.0, 3.6}}});
    g.push_back({{"name", "C2"},
                 {"template", "Prefabs/Collectibles/CrateTools"},
                 {"position", {4.2, 4.8}}});
    load(g, "DumpTruck", 6, 1.6f);
    ASSERT_NE(bed_, nullptr);
    Ride r;
    slide(1);
    ride(r, 5);
    slide(-1);
    ride(r, 4);
    slide(1);
    ride(r, 60, [&] { return x() > 362; });
    report("loaded", "DumpTruck", r);
    EXPECT_GT(r.x, 362);
    EXPECT_EQ(r.resets, 0);
    EXPECT_LT(r.maxTilt, 60) << "at x " << r.maxTiltAt;
    EXPECT_LT(r.maxBed, 3) << "the bed stayed shut";
}

}  // namespace
