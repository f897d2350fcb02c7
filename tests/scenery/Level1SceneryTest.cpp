// Level 1 played as a child plays it, on the game's own content: the dump truck driven with
// the slider (a finger pressing it and sliding to its end, letting go between its ends to
// brake), the cow poked, the school's door knocked three times, the cake driven through, the
// teddy's picture pop-up opened and closed with its close button. Every touch is a pointer
// event at where the thing shows on the screen. A screenshot of each moment is written to
// level1-scenery/ in the test's working folder (the build folder's tests/).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/EngineSetup.h"
#include "platform/Animator.h"
#include "platform/AudioSystem.h"
#include "platform/Camera.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/ProjectSettings.h"
#include "platform/RenderTarget.h"
#include "platform/Renderer.h"
#include "platform/Rigidbody2D.h"
#include "platform/UIRect.h"
#include "platform/UISlider.h"
#include "progress/Game.h"
#include "progress/SaveLoad.h"
#include "scenery/Cake.h"
#include "scenery/KnockableDoor.h"
#include "support/Headless.h"
#include "vehicles/BackVehicle.h"
#include "vehicles/CarController2D.h"
#include "vehicles/FollowPlayer.h"
#include "vehicles/VehicleSwitch.h"

namespace {

constexpr double kFrame = 1.0 / 60;
const char* kShots = "level1-scenery";

class Level1Scenery : public ::testing::Test {
protected:
    void SetUp() override {
        platform::DataFolder::setOverride(data_.str());
        wheelwise::Game::current = std::make_shared<wheelwise::Game>();
        wheelwise::SaveLoad::savedGames.clear();
        wheelwise::VehicleSwitch::currentVehicle = wheelwise::VehicleType::dumptruck;
        wheelwise::BackVehicle::disableTap = false;
        platform::EngineConfig cfg;
        cfg.contentDir = testing_support::projectContentDir();
        engine_ = std::make_unique<platform::Engine>(cfg);
        engine_->input().setScreenSize(1280, 720);
        std::string error;
        ASSERT_TRUE(settings_.load(cfg.contentDir, error)) << error;
        wheelwise::EngineSetupOptions options;
        options.target = platform::RenderTarget::offscreen(1280, 720, error);
        ASSERT_NE(options.target, nullptr) << error;
        modules_ = wheelwise::installEngineModules(*engine_, settings_, std::move(options));
        modules_.renderer->setRasterizeOnDemand(true);
        ASSERT_TRUE(engine_->loadSceneNow("Level 1")) << engine_->lastError();
        std::filesystem::create_directories(kShots);
        run(1.5);  // the truck settles, its line starts
        car_ = findCar();
        ASSERT_NE(car_, nullptr);
    }
    void TearDown() override {
        engine_.reset();
        platform::DataFolder::setOverride("");
        wheelwise::Game::current = std::make_shared<wheelwise::Game>();
        wheelwise::SaveLoad::savedGames.clear();
    }

    wheelwise::CarController2D* findCar() {
        for (auto* c : engine_->findObjectsOfType<wheelwise::CarController2D>())
            if (c->vehicleID == wheelwise::VehicleType::dumptruck) return c;
        return nullptr;
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
            engine_->runFrame(kFrame);
            ASSERT_FALSE(engine_->fatal()) << engine_->lastError();
        }
    }
    bool runUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            engine_->runFrame(kFrame);
        }
        return done();
    }
    void shot(const std::string& name) {
        engine_->runFrame(kFrame);
        EXPECT_TRUE(modules_.renderer->saveScreenshot(std::string(kShots) + "/" + name + ".png"));
    }
    platform::Object* find(const std::string& name) { return engine_->find(name); }
    float truckX() { return car_->object().position().x; }

    // --- the finger ------------------------------------------------------------------------------
    platform::Vec2 pixelsOf(platform::Vec2 world) {
        platform::Camera* cam = platform::Camera::main(*engine_);
        const platform::Vec2 s = cam->worldToScreen(world);
        return {s.x, 720 - s.y};
    }
    platform::Vec2 pixelsOfControl(platform::Object& o) {
        const platform::Vec2 c = o.getComponent<platform::UIRect>()->screenBounds().center();
        return {c.x, 720 - c.y};
    }
    void tapAt(platform::Vec2 pixels) {
        engine_->input().pushPointerDown(pixels);
        run(0.1);
        engine_->input().pushPointerUp(pixels);
        run(0.1);
    }
    // A tap on a world point, which must show on the screen (where a child can touch it).
    void tapWorld(platform::Vec2 world) {
        const platform::Vec2 p = pixelsOf(world);
        EXPECT_TRUE(p.x > 0 && p.x < 1280 && p.y > 0 && p.y < 720)
            << "off the screen at " << p.x << ", " << p.y;
        tapAt(p);
    }
    // The same, held for `seconds` (a screenshot `name` is taken while held).
    void holdWorld(platform::Vec2 world, double seconds, const std::string& name) {
        const platform::Vec2 p = pixelsOf(world);
        EXPECT_TRUE(p.x > 0 && p.x < 1280 && p.y > 0 && p.y < 720)
            << "off the screen at " << p.x << ", " << p.y;
        engine_->input().pushPointerDown(p);
        run(seconds);
        shot(name);
        engine_->input().pushPointerUp(p);
        run(0.1);
    }

    // One frame of driving; `watch` (if set) is asked each frame and, the first time it holds,
    // a screenshot `watchShot` is taken.
    void driveFrame() {
        run(kFrame);
        if (watch_ && watch_()) {
            shot(watchShot_);
            watch_ = nullptr;
        }
    }
    // Drives to the right until the truck's body is past `x`, then lets go of the slider between
    // its ends (it springs back: the truck brakes, standing some 8 units on at full speed) and
    // waits until the truck stands and the camera is back on it. A press the slider does not take
    // (it is locked while a job ends) is tried again.
    void driveTo(float x) {
        platform::Object& slider = car_->vehicleControls->object();
        const platform::UIRect* rect = slider.getComponent<platform::UIRect>();
        const platform::Vec2 middle = pixelsOfControl(slider);
        const float half = rect->screenBounds().size().x * 0.5f;
        const platform::Vec2 end{middle.x + half, middle.y};
        for (int attempt = 0; attempt < 200 && truckX() < x; ++attempt) {
            engine_->input().pushPointerDown(middle);
            run(0.05);
            engine_->input().pushPointerMove(end);
            for (int i = 0; i < 30 && truckX() < x; ++i) driveFrame();
            engine_->input().pushPointerMove(middle);
            run(kFrame);
            engine_->input().pushPointerUp(middle);
            run(kFrame);
            if (truckX() >= x) break;
            engine_->input().pushPointerDown(middle);  // take it again at once
            run(kFrame);
            engine_->input().pushPointerMove(end);
            for (int i = 0; i < 60 && truckX() < x; ++i) driveFrame();
            engine_->input().pushPointerMove(middle);
            run(kFrame);
            engine_->input().pushPointerUp(middle);
            run(kFrame);
        }
        ASSERT_GE(truckX(), x) << "the truck got there";
        auto* follow = find("MainCamera")->getComponent<wheelwise::FollowPlayer>();
        ASSERT_TRUE(runUntil(
            [&] {
                // A job's end (a load bumped onto its drop place) holds the controls and shows
                // what it built: wait for it to give the truck back.
                const float speed = std::fabs(car_->body()->velocity().x);
                return speed < 0.2f && car_->vehicleControls->interactable &&
                       !wheelwise::BackVehicle::disableTap && follow->player.get() &&
                       follow->player->parent() == &car_->object() && follow->enableTrack;
            },
            20))
            << "the truck stands and the camera is on it";
        run(0.6);  // the camera catches up
    }
    int started(const std::string& clip) {
        int n = 0;
        for (const auto& s : engine_->module<platform::AudioSystem>()->history())
            n += s.clip == clip;
        return n;
    }

    testing_support::TempDir data_;
    std::unique_ptr<platform::Engine> engine_;
    platform::ProjectSettings settings_;
    wheelwise::EngineModules modules_;
    wheelwise::CarController2D* car_ = nullptr;
    std::function<bool()> watch_;
    std::string watchShot_;
};

}  // namespace

TEST_F(Level1Scenery, TheCowTheDoorTheCakeAndTheTeddyAnswerAChild) {
    // The cow in the field past the observatory: poked, she moos and hops.
    driveTo(68);
    platform::Object* cow = find("Cow");
    ASSERT_NE(cow, nullptr);
    holdWorld(cow->transformPoint({0.2f, 1.4f}), 0.3, "1-cow-poked");
    EXPECT_EQ(started("moo"), 1);

    // The school's door: it knocks every time and answers on the third.
    driveTo(94);
    platform::Object* door = find("SchoolDoor");
    ASSERT_NE(door, nullptr);
    for (int i = 0; i < 2; ++i) tapWorld(door->transformPoint({0, 1.3f}));
    EXPECT_EQ(started("door_answer"), 0);
    holdWorld(door->transformPoint({0, 1.3f}), 0.15, "2-door-answered");
    EXPECT_EQ(started("knock"), 3);
    EXPECT_EQ(started("door_answer"), 1) << "on the third knock";
    EXPECT_EQ(door->getComponent<wheelwise::KnockableDoor>()->knocks(), 0) << "it counts again";

    // The cake on the road between the office and the museum: driven through, it pops.
    platform::Object* cake = find("Cake");
    ASSERT_NE(cake, nullptr);
    int pops = 0;
    watch_ = [&] {
        if (platform::Object* live = find("Cake"))
            pops = live->getComponent<wheelwise::Cake>()->pops();
        return pops > 0;
    };
    watchShot_ = "3-cake-popped";
    driveTo(262);
    EXPECT_EQ(pops, 1) << "one pop for one truck";
    EXPECT_EQ(started("cake_pop"), 1);
    EXPECT_EQ(find("Cake"), nullptr) << "gone 2 s after the pop";

    // The teddy at the museum: a tap stops the truck and opens its picture pop-up; the close
    // button closes it.
    driveTo(308);
    platform::Object* teddy = find("Teddy");
    ASSERT_NE(teddy, nullptr);
    tapWorld(teddy->transformPoint({0, 1.6f}));
    platform::Object* popUp = find("TeddyPopUp");
    ASSERT_NE(popUp, nullptr) << "the pop-up is open";
    EXPECT_EQ(started("zv_soft_touch_01"), 1) << "the teddy giggles";
    run(0.6);
    shot("4-teddy-pop-up");
    platform::Object* close = popUp->findChild("Card/Close");
    ASSERT_NE(close, nullptr);
    tapAt(pixelsOfControl(*close));
    EXPECT_TRUE(popUp->getComponent<platform::Animator>()->isInState("Exit"));
    run(0.6);
    EXPECT_FALSE(popUp->activeSelf()) << "closed";
    shot("5-pop-up-closed");
}
