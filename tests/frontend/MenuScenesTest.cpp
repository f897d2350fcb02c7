// The game's own menu scenes and pause template, driven the way a scripted run or a child
// drives them: taps at the places docs/content.md gives, at 1280 x 720 and at a phone's 20:9.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frontend/LevelButtonLock.h"
#include "frontend/StateTransition.h"
#include "platform/Animator.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/UIButton.h"
#include "platform/UIImage.h"
#include "platform/UIRect.h"
#include "progress/Game.h"
#include "progress/SaveLoad.h"
#include "support/Headless.h"
#include "support/TitleScene.h"

namespace {

class MenuScenesTest : public testing_support::TitleScene {
protected:
    // Every control a child can press is at least 130 units of the 1920 x 1080 layout (about
    // 9 mm on a phone) in both directions, and wholly on the screen.
    void expectBigControls() {
        int checked = 0;
        for (platform::UIButton* b : engine->findObjectsOfType<platform::UIButton>()) {
            auto* r = b->object().getComponent<platform::UIRect>();
            ASSERT_NE(r, nullptr) << b->object().path();
            const platform::UIBox box = r->screenBounds();
            platform::Canvas* canvas = r->canvas();
            ASSERT_NE(canvas, nullptr) << b->object().path();
            const float minimum = 130.0f * canvas->scaleFactor() - 0.5f;
            EXPECT_GE(box.size().x, minimum) << b->object().path();
            EXPECT_GE(box.size().y, minimum) << b->object().path();
            EXPECT_GE(box.min.x, -1.0f) << b->object().path() << " is off the screen";
            EXPECT_LE(box.max.x, static_cast<float>(engine->input().screenWidth()) + 1)
                << b->object().path();
            EXPECT_GE(box.min.y, -1.0f) << b->object().path();
            EXPECT_LE(box.max.y, static_cast<float>(engine->input().screenHeight()) + 1)
                << b->object().path();
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }

    // What the menus use of the game's content, copied beside a test's own level.
    static void copyMenuContent(const testing_support::TempDir& content) {
        namespace fs = std::filesystem;
        const fs::path game = testing_support::projectContentDir();
        for (const char* part : {"Prefabs/UI", "Animations/UI", "Pictures/UI", "Audio/UI",
                                 "Audio/Voice", "Languages"}) {
            fs::create_directories((content.path() / part).parent_path());
            fs::copy(game / part, content.path() / part,
                     fs::copy_options::recursive | fs::copy_options::create_hard_links);
        }
        fs::copy_file(game / "project.json", content.path() / "project.json");
        fs::create_directories(content.path() / "scenes");
        fs::copy_file(game / "scenes" / "Job Board.json",
                      content.path() / "scenes" / "Job Board.json");
    }
};

TEST_F(MenuScenesTest, FromTheSplashToTheBoardByTapsAtTheirPlaces) {
    start("Splash", 1280, 720);
    tap(640, 360);
    tap(640, 360);
    run(0.1);
    ASSERT_EQ(engine->sceneName(), "Title");
    run(0.5);
    tap(640, 453);  // the start button
    run(1.0);
    ASSERT_EQ(engine->sceneName(), "Job Board");
    run(0.6);
    EXPECT_TRUE(shown("Canvas/Chooser"));  // arriving from the title, the child picks a vehicle
    tap(640, 387);                         // the bulldozer, in the middle
    EXPECT_EQ(wheelwise::Game::current->userA.currentVehicle, 2);
    run(1.2);
    EXPECT_FALSE(shown("Canvas/Chooser"));
    tap(1140, 87);  // the vehicle button brings the chooser back
    run(0.6);
    EXPECT_TRUE(shown("Canvas/Chooser"));
    tap(1040, 387);  // the fire truck
    EXPECT_EQ(wheelwise::Game::current->userA.currentVehicle, 7);
    run(1.2);
    tap(87, 87);  // home
    run(0.5);
    EXPECT_EQ(engine->sceneName(), "Title");
    key(platform::Key::Escape);
    EXPECT_TRUE(engine->quitRequested());
}

TEST_F(MenuScenesTest, EachLevelButtonIsOpenExactlyWhenItsSceneExists) {
    start("Job Board", 1280, 720);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const std::string path = "Canvas/Sites/Level" + std::to_string(n);
        auto* lock = find(path)->getComponent<wheelwise::LevelButtonLock>();
        ASSERT_NE(lock, nullptr);
        const bool exists =
            wheelwise::StateTransition::sceneExists(*engine, "Level " + std::to_string(n));
        EXPECT_EQ(lock->sceneName, "Level " + std::to_string(n));
        EXPECT_EQ(lock->locked(), !exists);
        EXPECT_EQ(find(path)->getComponent<platform::UIButton>()->interactable, exists);
        EXPECT_EQ(shown(path + "/Locked"), !exists);
    }
}

// Boxes on the screen that share more than a sliver (a pixel of rounding).
bool overlap(const platform::UIBox& a, const platform::UIBox& b) {
    return a.min.x < b.max.x - 1 && b.min.x < a.max.x - 1 && a.min.y < b.max.y - 1 &&
           b.min.y < a.max.y - 1;
}

// Locked cards (a board with no level made yet: every card is locked): the padlock sits on
// the picture; the level's name stays readable.
TEST_F(MenuScenesTest, APadlockLeavesTheLevelsNameInSight) {
    testing_support::TempDir content;
    copyMenuContent(content);
    start("Job Board", 1280, 720, content.str());
    for (int n = 1; n <= 4; ++n) {
        const std::string path = "Canvas/Sites/Level" + std::to_string(n);
        SCOPED_TRACE(path);
        ASSERT_TRUE(shown(path + "/Locked"));
        auto* lock = find(path + "/Locked/Lock")->getComponent<platform::UIRect>();
        auto* name = find(path + "/Name")->getComponent<platform::UIRect>();
        auto* veil = find(path + "/Locked")->getComponent<platform::UIRect>();
        EXPECT_FALSE(overlap(lock->screenBounds(), name->screenBounds()));
        EXPECT_FALSE(overlap(veil->screenBounds(), name->screenBounds()));
    }
}

// The title's pictures at every screen shape: the helicopter is never behind the logo, nor
// over the start button or the trucks, and stays on the screen.
TEST_F(MenuScenesTest, TheTitlesHelicopterStaysInSightOnEveryScreen) {
    const struct {
        int w, h;
    } sizes[] = {{1024, 768},  {1440, 960},  {1280, 800}, {1280, 720},
                 {2532, 1170}, {2400, 1080}, {2520, 1080}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        start("Title", s.w, s.h);
        run(1.3);  // the hover at its highest
        auto box = [&](const char* path) {
            return find(path)->getComponent<platform::UIRect>()->screenBounds();
        };
        const platform::UIBox heli = box("Canvas/Helicopter");
        for (const char* other : {"Canvas/Logo", "Canvas/Start", "Canvas/StartGlow",
                                  "Canvas/FireTruck", "Canvas/DumpTruck"})
            EXPECT_FALSE(overlap(heli, box(other))) << other;
        EXPECT_GE(heli.min.x, 0.0f);
        EXPECT_LE(heli.max.x, static_cast<float>(s.w));
        EXPECT_GE(heli.min.y, 0.0f);
        EXPECT_LE(heli.max.y, static_cast<float>(s.h));
    }
}

TEST_F(MenuScenesTest, AStarEarnedInLevelOneShowsOnTheBoard) {
    start("Title", 1280, 720);
    wheelwise::Game::current->userA.lvl1Total = 17;
    wheelwise::SaveLoad::Save();
    wheelwise::Game::current = std::make_shared<wheelwise::Game>();
    tap(640, 453);  // the start button reads the file
    run(1.5);
    ASSERT_EQ(engine->sceneName(), "Job Board");
    EXPECT_TRUE(shown("Canvas/Sites/Level1/Star"));
    EXPECT_FALSE(shown("Canvas/Sites/Level2/Star"));
    EXPECT_TRUE(wheelwise::Game::current->userA.star1);
}

TEST_F(MenuScenesTest, EveryControlIsLargeEnoughAndOnTheScreen) {
    const struct { int w, h; } sizes[] = {{1280, 720}, {2400, 1080}, {1024, 768}};
    for (const auto& s : sizes) {
        for (const char* scene : {"Title", "Job Board", "Puzzle Time"}) {
            SCOPED_TRACE(std::string(scene) + " at " + std::to_string(s.w) + "x" +
                         std::to_string(s.h));
            start(scene, s.w, s.h);
            expectBigControls();
            if (std::string(scene) == "Job Board") {
                find("Canvas/Chooser")->setActive(true);
                run(0.6);
                expectBigControls();
            }
        }
    }
}

TEST_F(MenuScenesTest, ThePauseMenuOfALevelPausesResumesAndLeavesForTheBoard) {
    testing_support::TempDir content;
    copyMenuContent(content);
    content.write("scenes/Site.json", R"({"objects": [
        {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"class": "Camera"}]},
        {"name": "Chosen"},
        {"name": "PauseMenu", "template": "Prefabs/UI/PauseMenu", "set": {
          "ChangeVehicle/helicopter:UIButton": {"onClick": [{"target": "@Chosen", "call": "SetActive", "arg": false}]}}}]})");
    const std::string name = "Site";
    start(name, 1280, 720, content.str());
    EXPECT_TRUE(shown("PauseMenu/PauseButton"));
    EXPECT_FALSE(shown("PauseMenu/Display"));
    expectBigControls();

    tap(1207, 73);  // the pause button
    EXPECT_EQ(engine->clock().timeScale(), 0.0f);
    EXPECT_TRUE(shown("PauseMenu/Display"));
    EXPECT_TRUE(shown("PauseMenu/ChangeVehicle"));
    expectBigControls();
    tap(773, 503);  // the helicopter of the vehicle row, wired by the level
    EXPECT_FALSE(shown("Chosen"));
    tap(513, 333);  // resume
    EXPECT_EQ(engine->clock().timeScale(), 1.0f);
    EXPECT_FALSE(shown("PauseMenu/Display"));

    key(platform::Key::Escape);
    EXPECT_EQ(engine->clock().timeScale(), 0.0f);
    key(platform::Key::Escape);
    EXPECT_EQ(engine->clock().timeScale(), 1.0f);
    run(1.0);
    EXPECT_EQ(engine->sceneName(), "Job Board");

    start(name, 1280, 720, content.str());
    tap(1207, 73);
    tap(767, 333);  // home
    run(1.0);
    EXPECT_EQ(engine->sceneName(), "Job Board");
}

TEST_F(MenuScenesTest, TheScreenFadeDarkensLightensAndIsReadyForTheNextChange) {
    testing_support::TempDir content;
    copyMenuContent(content);
    content.write("scenes/Site.json", R"({"objects": [
        {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"class": "Camera"}]},
        {"name": "ScreenFade", "template": "Prefabs/UI/ScreenFade"}]})");
    start("Site", 1280, 720, content.str());
    platform::Object* fade = find("ScreenFade");
    ASSERT_NE(fade, nullptr);
    EXPECT_FALSE(fade->activeSelf());
    auto veil = [&] { return find("ScreenFade/Veil")->getComponent<platform::UIImage>()->color.a; };
    for (int change = 0; change < 2; ++change) {
        SCOPED_TRACE(change);
        fade->setActive(true);
        run(0.6);
        EXPECT_NEAR(veil(), 1.0f, 0.01f);
        fade->getComponent<platform::Animator>()->setTrigger("Out");
        run(0.3);
        EXPECT_LT(veil(), 0.6f);
        run(0.5);
        EXPECT_FALSE(fade->activeSelf());
    }
}

}  // namespace
