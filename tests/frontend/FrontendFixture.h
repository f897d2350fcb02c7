// Menu scenes in a headless engine: the UI, physics (for the splash's touch areas) and sound
// (headless), a data folder of its own, a fresh progress record, and two menu clips: the start
// sound (0.6 s) and the menu click (0.3 s). Frames are 1/100 s so waits read to the hundredth.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/AudioSystem.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/PhysicsWorld.h"
#include "platform/UISystem.h"
#include "platform/audio/WavBytes.h"
#include "progress/Game.h"
#include "progress/SaveLoad.h"
#include "support/Headless.h"

namespace frontend_test {

constexpr double kDt = 0.01;
constexpr double kStartClip = 0.6;
constexpr double kClickClip = 0.3;

// The menu sound object every menu scene has, as a JSON object.
inline const char* kMenuSfx = R"({"name": "MenuSFX", "components": [
    {"class": "AudioSource"},
    {"class": "MenuSounds", "soundPlayer": "@MenuSFX", "menuSounds": ["Audio/start.wav", "Audio/click.wav"]}]})";

class FrontendFixture : public ::testing::Test {
protected:
    FrontendFixture() {
        ui = &h->addModule<platform::UISystem>(*h);
        h->addModule<platform::PhysicsWorld>(*h);
        audio = &h->addModule<platform::AudioSystem>(*h, platform::AudioOutput::Headless);
        h.content().write("Audio/start.wav", audio_test::wavBytes(8000, 1, 16, kStartClip));
        h.content().write("Audio/click.wav", audio_test::wavBytes(8000, 1, 16, kClickClip));
        h.content().write("Audio/music.wav", audio_test::wavBytes(8000, 1, 16, 5.0));
        platform::DataFolder::setOverride(data.str());
        wheelwise::Game::current = std::make_shared<wheelwise::Game>();
        wheelwise::SaveLoad::savedGames.clear();
        h.writeScene("Title", R"({"objects": [{"name": "TitleMarker"}]})");
        h.writeScene("Job Board", R"({"objects": [{"name": "BoardMarker"}]})");
        h->clock().setTimeScale(1);
    }
    ~FrontendFixture() override {
        platform::DataFolder::setOverride("");
        wheelwise::Game::current = std::make_shared<wheelwise::Game>();
        wheelwise::SaveLoad::savedGames.clear();
    }

    void load(const std::string& name, const std::string& json) {
        h.writeScene(name, json);
        ASSERT_TRUE(h->loadSceneNow(name)) << h->lastError();
        h.frames(1, kDt);
    }
    void runFor(double seconds) { h.runFor(seconds, kDt); }
    void frames(int n) { h.frames(n, kDt); }

    // A root object or a path below one, active or not.
    platform::Object* object(const std::string& path) {
        const auto slash = path.find('/');
        const std::string rootName = path.substr(0, slash);
        for (platform::Object* r : h->rootObjects())
            if (r->name() == rootName)
                return slash == std::string::npos ? r : r->findChild(path.substr(slash + 1));
        return nullptr;
    }
    template <class T>
    T* get(const std::string& path) {
        platform::Object* o = object(path);
        return o ? o->getComponent<T>() : nullptr;
    }
    [[nodiscard]] bool shown(const std::string& path) {
        platform::Object* o = object(path);
        return o && o->activeInHierarchy();
    }
    // How often a clip (by its file name without the extension) was started.
    [[nodiscard]] int clipsStarted(const std::string& clip) const {
        int n = 0;
        for (const auto& s : audio->history())
            if (s.clip == clip) ++n;
        return n;
    }
    void pressKey(platform::Key k) {
        h->input().pushKeyDown(k);
        frames(1);
        h->input().pushKeyUp(k);
        frames(1);
    }
    // A tap at a screen point given from the top left, as a person sees the screen.
    void tap(float x, float y) {
        h->input().pushPointerDown({x, y});
        frames(1);
        h->input().pushPointerUp({x, y});
        frames(1);
    }

    testing_support::HeadlessEngine h;
    testing_support::TempDir data;
    platform::UISystem* ui = nullptr;
    platform::AudioSystem* audio = nullptr;
    platform::LogCapture log;
};

}  // namespace frontend_test
