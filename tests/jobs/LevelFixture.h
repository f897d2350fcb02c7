// A small level for the collectible, delivery and dragging tests, on the whole engine (UI,
// physics, sound, touch): a camera looking at (0, 0) (10 units high, 1280 x 720 pixels), a
// ground strip along y = -1 (its top at y = 0), the general sound object with its clip table,
// the hint marker and its arrow template, and animation controllers with only parameters (the
// tests read which ones were set). Tests add their own objects as a JSON list tail.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/EngineSetup.h"
#include "jobs/CollectibleSounds.h"
#include "platform/Animator.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/PhysicsWorld.h"
#include "platform/ProjectSettings.h"
#include "platform/RenderTarget.h"
#include "platform/Rigidbody2D.h"
#include "progress/Game.h"
#include "support/Headless.h"
#include "vehicles/BackVehicle.h"
#include "vehicles/VehicleSwitch.h"

namespace level_test {

// Every parameter the components under test set on animators.
inline const char* kFlags = R"({
  "parameters": [
    {"name": "NoOutline", "type": "bool"}, {"name": "PlussOutline", "type": "bool"},
    {"name": "FullOutline", "type": "bool"}, {"name": "FadeOut", "type": "bool"},
    {"name": "Down", "type": "bool"}, {"name": "Out", "type": "trigger"}, {"name": "Exit", "type": "trigger"},
    {"name": "TurnGreen", "type": "trigger"}, {"name": "Pressed", "type": "trigger"}],
  "states": [{"name": "Still"}]})";

// Objects every test level has; the test's own follow.
inline const char* kBase = R"(
  {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"class": "Camera", "orthographicSize": 5}]},
  {"name": "Ground", "position": [0, -1], "components": [
     {"class": "BoxCollider2D", "size": [200, 2]}, {"class": "TerrainInfo"}]},
  {"name": "GeneralSFX", "tag": "GeneralSFX", "components": [
     {"class": "AudioSource"}, {"class": "CollectibleSounds", "collectPlayer": "@GeneralSFX"}]},
  {"name": "HintArrow", "tag": "Hint", "position": [0, 500]},
)";

class LevelFixture : public ::testing::Test {
protected:
    LevelFixture() {
        platform::DataFolder::setOverride(data_.str());
        wheelwise::Game::current = std::make_shared<wheelwise::Game>();
        wheelwise::VehicleSwitch::currentVehicle = wheelwise::VehicleType::dumptruck;
        wheelwise::BackVehicle::disableTap = false;
        platform::ProjectSettings settings;
        modules = wheelwise::installEngineModules(*h, settings, {});
        h.content().write("Animations/Flags.json", kFlags);
        h.writeTemplate("Prefabs/Hints/HintArrow", R"({"object": {"name": "Arrow", "components": [
            {"class": "HintIcon"}, {"class": "Animator", "controller": "Animations/Flags.json"}]}})");
    }
    ~LevelFixture() override { platform::DataFolder::setOverride(""); }

    // Loads the base level with `objects` (a JSON list tail: "{...}, {...}") and runs a frame.
    void load(const std::string& objects) {
        h.writeScene("Level", std::string(R"({"objects": [)") + kBase + objects + "]}");
        ASSERT_TRUE(h->loadSceneNow("Level")) << h->lastError();
        if (auto* table = obj("GeneralSFX").getComponent<wheelwise::CollectibleSounds>())
            table->collectSounds = {thump, water, lift, collect, delivered, clear};
        h.frames(1);
    }

    platform::Object& obj(const std::string& path) {
        platform::Object* o = h->find(path);
        if (!o)
            for (auto& p : h->objects())
                if (!p->destroyed() && p->path() == path) o = p.get();
        if (!o) ADD_FAILURE() << "no object " << path;
        return o ? *o : *fallback_;
    }
    template <class T>
    T& comp(const std::string& path) {
        T* t = obj(path).getComponent<T>();
        if (!t) ADD_FAILURE() << path << " has no such component";
        return *t;
    }
    [[nodiscard]] bool exists(const std::string& path) {
        for (auto& p : h->objects())
            if (!p->destroyed() && p->path() == path) return true;
        return false;
    }
    platform::AudioSource& generalPlayer() { return comp<platform::AudioSource>("GeneralSFX"); }
    bool flag(const std::string& path, const std::string& name) {
        return comp<platform::Animator>(path).getBool(name);
    }

    // --- the finger, in world units -----------------------------------------------------------
    [[nodiscard]] platform::Vec2 topLeftPixels(platform::Vec2 world) {
        platform::Camera* cam = platform::Camera::main(*h);
        platform::Vec2 s = cam ? cam->worldToScreen(world) : world;
        return {s.x, static_cast<float>(h->input().screenHeight()) - s.y};
    }
    void press(platform::Vec2 world) { h->input().pushPointerDown(topLeftPixels(world)); }
    void moveTo(platform::Vec2 world) { h->input().pushPointerMove(topLeftPixels(world)); }
    void release(platform::Vec2 world) { h->input().pushPointerUp(topLeftPixels(world)); }
    // Runs until `seconds` of game time have passed since `from`.
    void runUntil(double from, double seconds) {
        while (h->clock().time() < from + seconds - 1e-9) h->runFrame(1.0 / 60);
    }

    std::shared_ptr<const platform::AudioClip> thump =
        std::make_shared<platform::AudioClip>("thump", 0.5f);
    std::shared_ptr<const platform::AudioClip> water =
        std::make_shared<platform::AudioClip>("water", 0.5f);
    std::shared_ptr<const platform::AudioClip> lift =
        std::make_shared<platform::AudioClip>("lift", 0.5f);
    std::shared_ptr<const platform::AudioClip> collect =
        std::make_shared<platform::AudioClip>("collect", 0.5f);
    std::shared_ptr<const platform::AudioClip> delivered =
        std::make_shared<platform::AudioClip>("delivered", 0.5f);
    std::shared_ptr<const platform::AudioClip> clear =
        std::make_shared<platform::AudioClip>("clear", 0.5f);

    testing_support::TempDir data_;
    testing_support::HeadlessEngine h;
    wheelwise::EngineModules modules;

private:
    std::unique_ptr<platform::Object> fallback_ = std::make_unique<platform::Object>(*h, "missing");
};

}  // namespace level_test
