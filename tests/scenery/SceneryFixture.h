// Touchable scenery on the whole engine (UI, physics, sound, touches, animation), over a
// temporary content folder: the game's project settings and vehicle templates (hard links),
// sounds made in the test (a knock of 0.3 s, an answer, a moo, a bounce of 0.4 s, the collect
// sound, a voice line) and one small animation controller with the parameters the scenery sets.
// Frames are 1/50 s: one physics step each.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/EngineSetup.h"
#include "platform/Animator.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/ProjectSettings.h"
#include "platform/RenderTarget.h"
#include "platform/audio/WavBytes.h"
#include "support/Headless.h"
#include "vehicles/BackVehicle.h"
#include "vehicles/VehicleSwitch.h"

namespace scenery_test {

constexpr double kFrame = 0.02;

// Parameters only (and an "Exit" state): what the tests read is which ones were set.
constexpr const char* kProps = R"({
  "parameters": [{"name": "Poke", "type": "bool"}, {"name": "Grab", "type": "bool"},
                 {"name": "Idle", "type": "bool"}, {"name": "Jump", "type": "bool"},
                 {"name": "Land", "type": "bool"}, {"name": "Pop", "type": "trigger"},
                 {"name": "right", "type": "trigger"}, {"name": "left", "type": "trigger"}],
  "states": [{"name": "Still"}, {"name": "Exit"}]})";

class SceneryWorld : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        wheelwise::VehicleSwitch::currentVehicle = wheelwise::VehicleType::dumptruck;
        wheelwise::BackVehicle::disableTap = false;
        const fs::path game = testing_support::projectContentDir();
        const fs::path to = h.content().path();
        for (const char* part : {"Prefabs/Vehicles", "Animations/Vehicles", "Audio/Vehicles"}) {
            fs::create_directories((to / part).parent_path());
            fs::copy(game / part, to / part,
                     fs::copy_options::recursive | fs::copy_options::create_hard_links);
        }
        fs::copy_file(game / "project.json", to / "project.json");
        auto wav = [this](const std::string& path, double seconds) {
            h.content().write(path, audio_test::wavBytes(8000, 1, 16, seconds));
        };
        wav("Audio/knock.wav", 0.3);
        wav("Audio/answer.wav", 1.0);
        wav("Audio/moo.wav", 1.2);
        wav("Audio/bounce.wav", 0.4);
        wav("Audio/collect.wav", 0.5);
        wav("Audio/soft_touch.wav", 1.5);
        h.content().write("Animations/Props.json", kProps);
        std::string error;
        ASSERT_TRUE(settings.load(h.content().str(), error)) << error;
        modules = wheelwise::installEngineModules(*h, settings, wheelwise::EngineSetupOptions{});
        audio = h->module<platform::AudioSystem>();
        ASSERT_NE(audio, nullptr);
    }

    // Loads a scene of `objects` (the inside of its object list) and runs one frame.
    void load(const std::string& objects) {
        h.writeScene("Test", "{\"objects\": [" + objects + "]}");
        ASSERT_TRUE(h->loadSceneNow("Test")) << h->lastError();
        frames(1);
    }
    void frames(int n) { h.frames(n, kFrame); }
    void runFor(double seconds) { frames(static_cast<int>(seconds / kFrame + 0.5)); }

    platform::Object& obj(const std::string& path) {
        // Active or not, by its path or the end of it.
        platform::Object* o = nullptr;
        for (auto& p : h->objects()) {
            if (p->destroyed()) continue;
            const std::string full = p->path();
            if (full == path) return *p;
            if (!o && full.ends_with("/" + path)) o = p.get();
        }
        EXPECT_NE(o, nullptr) << "no object " << path;
        return o ? *o : *fallback_;
    }
    template <class T>
    T* comp(const std::string& path) {
        return obj(path).getComponent<T>();
    }
    bool animBool(const std::string& path, const std::string& name) {
        auto* a = comp<platform::Animator>(path);
        return a && a->getBool(name);
    }
    // How many times a clip has been started.
    int started(const std::string& clip) {
        int n = 0;
        for (const auto& s : audio->history()) n += s.clip == clip;
        return n;
    }
    int liveObjectsNamed(const std::string& name) {
        int n = 0;
        for (auto& o : h->objects()) n += !o->destroyed() && o->name() == name;
        return n;
    }

    testing_support::HeadlessEngine h;
    platform::ProjectSettings settings;
    wheelwise::EngineModules modules;
    platform::AudioSystem* audio = nullptr;

private:
    std::unique_ptr<platform::Object> fallback_ = std::make_unique<platform::Object>(*h, "missing");
};

// An object with a touch area, the prop animation and the given components (JSON, no brackets).
inline std::string prop(const std::string& name, float x, float y, const std::string& components) {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(], "components": [{"class": "BoxCollider2D", "size": [1, 1]},
             {"class": "Animator", "controller": "Animations/Props.json"}, )" +
           components + "]}";
}

}  // namespace scenery_test
