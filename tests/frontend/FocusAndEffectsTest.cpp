/*
 * Checks small menu behaviours that do not depend on each other: delayed focus, arrow-key
 * neighbours, the fade, the quality choice by memory and level button locks. Most tests load a
 * scene of their own through the shared fixture, whose load runs one frame before returning, and
 * then read the resulting component state; the fade's formula is checked without a scene.
 */
#include <string>

#include "FrontendFixture.h"
#include "frontend/Fade.h"
#include "frontend/FocusHandler.h"
#include "frontend/LevelButtonLock.h"
#include "frontend/Optimize.h"
#include "frontend/UINavigationController.h"
#include "platform/Device.h"
#include "platform/Selectable.h"
#include "platform/UIButton.h"
#include "platform/UIImage.h"
#include "platform/UIText.h"

using frontend_test::FrontendFixture;
using wheelwise::Fade;

namespace {

// Left open on purpose: the children array and the objects around it are not closed, so a test
// appends a comma, its own child and the closing brackets. B is inactive, to be passed over as a
// neighbour.
constexpr const char* kButtons = R"(
    {"name": "Canvas", "components": [{"class": "Canvas"}], "children": [
      {"name": "A", "components": [{"class": "UIRect", "anchoredPosition": [-400, 0]}, {"class": "UIImage"}, {"class": "UIButton"}]},
      {"name": "B", "active": false, "components": [{"class": "UIRect"}, {"class": "UIImage"}, {"class": "UIButton"}]},
      {"name": "C", "components": [{"class": "UIRect", "anchoredPosition": [400, 0]}, {"class": "UIImage"}, {"class": "UIButton"}]},
      {"name": "D", "components": [{"class": "UIRect", "anchoredPosition": [0, 300]}, {"class": "UIImage"}, {"class": "UIButton"}]})";

TEST_F(FrontendFixture, DelayedFocusCountsPhysicsStepsPerFrameAndOnlyOnce) {
    load("Menu", std::string(R"({"objects": [)") + kButtons + R"(,
        {"name": "Panel", "components": [{"class": "FocusHandler", "focusTarget": "@Canvas/C", "timeDelay": 0.09}]}]}]})");
    auto* c = get<platform::Selectable>("Canvas/C");
    // 0.02 s a frame whatever the frame lasts: the fifth frame (0.1 s) passes 0.09 s.
    for (int i = 0; i < 4; ++i) {
        // load has already run one frame, so check i comes after i + 1 frames: at i = 3 the count
        // is 4 x 0.02 = 0.08 s, still short of 0.09. The loop's last frame brings it to 0.10.
        EXPECT_FALSE(c->isSelected()) << i;
        frames(1);
    }
    EXPECT_TRUE(c->isSelected());

    get<platform::Selectable>("Canvas/A")->Select();
    // Enabling the panel again would need five more frames if the delay started over; one frame is
    // enough.
    object("Canvas/Panel")->setActive(false);
    object("Canvas/Panel")->setActive(true);
    frames(1);
    EXPECT_TRUE(c->isSelected());  // the delay was spent: at once
}

TEST_F(FrontendFixture, ArrowNeighboursAreTheFirstActiveCandidates) {
    load("Menu", std::string(R"({"objects": [)") + kButtons + R"(,
        {"name": "E", "components": [{"class": "UIRect", "anchoredPosition": [0, -300]}, {"class": "UIImage"},
          {"class": "UIButton", "navigation": {"mode": "explicit", "selectOnUp": "@Canvas/A"}},
          {"class": "UINavigationController", "right": ["@Canvas/B", "@Canvas/C"], "left": ["@Canvas/B"],
           "up": []}]}]}]})");
    auto* e = get<platform::Selectable>("Canvas/E");
    frames(2);  // rebuilt one frame after it was enabled
    EXPECT_EQ(e->navigation.selectOnRight.get(),
              get<platform::Selectable>("Canvas/C"));      // B is off
    // A list with no active candidate gives no neighbour, while the empty up list below leaves the
    // neighbour set in the scene data alone.
    EXPECT_EQ(e->navigation.selectOnLeft.get(), nullptr);  // no candidate on
    EXPECT_EQ(e->navigation.selectOnUp.get(), get<platform::Selectable>("Canvas/A"));  // kept
    EXPECT_EQ(e->navigation.mode, platform::NavigationMode::Explicit);

    e->Select();
    // Shows that the rebuilt link is the one the arrow key follows, not just a stored value.
    pressKey(platform::Key::Right);
    EXPECT_TRUE(get<platform::Selectable>("Canvas/C")->isSelected());
}

TEST(FadePulse, ATriangleWaveFromClearToFullAndBack) {
    // One full wave lasts twice the duration. At 0.75 s with a duration of 0.5 the wave is 0.25 s
    // past its peak, so alpha is 1 - 0.25 / 0.5 = 0.5. A zero or negative duration gives full
    // opacity.
    const struct {
        double time;
        float duration, alpha;
    } cases[] = {{0, 1, 0},     {0.25, 1, 0.25}, {1, 1, 1},        {1.5, 1, 0.5}, {2, 1, 0},
                 {2.5, 1, 0.5}, {0.5, 0.5, 1},   {0.75, 0.5, 0.5}, {3, 0, 1},     {3, -1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.time) + " s of " + std::to_string(c.duration));
        EXPECT_NEAR(Fade::pulse(c.time, c.duration), c.alpha, 1e-5);
    }
}

TEST_F(FrontendFixture, TheFadeChangesOnlyTheOpacity) {
    load("Menu",
         R"({"objects": [{"name": "Canvas", "components": [{"class": "Canvas"}], "children": [
        {"name": "Glow", "components": [{"class": "UIRect"}, {"class": "UIImage", "color": "#ff8000"},
                                        {"class": "Fade", "duration": 1}]}]}]})");
    runFor(0.5);
    const platform::Color c = get<platform::UIImage>("Canvas/Glow")->color;
    // Half of the 1 s rise gives 0.5; the tolerance of 0.03 allows for a few 0.01 s frames, one of
    // which load has already run.
    EXPECT_NEAR(c.a, 0.5f, 0.03f);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    // 0x80 is 128 of 255, about 0.502, hence a tolerance where the other two channels compare as
    // exact floats.
    EXPECT_NEAR(c.g, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
}

TEST_F(FrontendFixture, SmallDevicesDrawAtTheLowestQuality) {
    // The first two cases sit on either side of the limit: 599 MB gets level 0, and 600 MB already
    // gets level 2.
    const struct { int megabytes, level; } cases[] = {{599, 0}, {600, 2}, {4096, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.megabytes);
        platform::Device::resetOverrides();
        // Must come before load, because the component has already chosen the level by the time
        // load returns.
        platform::Device::setSystemMemoryOverride(c.megabytes);
        load("Start",
             R"({"objects": [{"name": "Canvas", "components": [{"class": "Canvas"}], "children": [
            {"name": "Text", "components": [{"class": "UIRect"}, {"class": "UIText"}]}]},
            {"name": "Check", "components": [{"class": "Optimize", "txt": "@Canvas/Text"}]}]})");
        EXPECT_EQ(platform::Device::qualityLevel(), c.level);
        EXPECT_EQ(get<platform::UIText>("Canvas/Text")->text,
                  "Quality set to " + std::to_string(c.level) + "\n");
    }
    // The override is global to the process and would otherwise carry over into later tests.
    platform::Device::resetOverrides();
}

TEST_F(FrontendFixture, ALevelButtonIsLockedUntilItsSceneExists) {
    const std::string scene =
        R"({"objects": [{"name": "Canvas", "components": [{"class": "Canvas"}], "children": [
        {"name": "Level", "components": [{"class": "UIRect"}, {"class": "UIImage"}, {"class": "UIButton"},
          {"class": "LevelButtonLock", "sceneName": "Level 9", "lockedLook": "@Canvas/Level/Lock"}],
         "children": [{"name": "Lock"}]}]}]})";
    load("Board", scene);
    EXPECT_FALSE(get<platform::UIButton>("Canvas/Level")->interactable);
    EXPECT_TRUE(shown("Canvas/Level/Lock"));
    EXPECT_TRUE(get<wheelwise::LevelButtonLock>("Canvas/Level")->locked());

    // Now the scene exists, but the lock is only checked again because the board is loaded anew;
    // that also replaces its objects, so they are looked up afresh.
    h.writeScene("Level 9", R"({"objects": []})");
    load("Board", scene);
    EXPECT_TRUE(get<platform::UIButton>("Canvas/Level")->interactable);
    EXPECT_FALSE(shown("Canvas/Level/Lock"));
}

}  // namespace
