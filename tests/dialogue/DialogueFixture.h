// A job site's speech parts in a headless engine: sound (headless), a looping music player at
// volume 0.8, the radio sounds (0.5 s on, 0.3 s off), three voice clips (2.0, 1.5 and 1.0 s)
// and a language table. Frames are 1/100 s so the timings read to the hundredth.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/audio/WavBytes.h"
#include "support/Headless.h"

namespace dialogue_test {

constexpr double kDt = 0.01;
constexpr double kTol = 0.035;  // a few frames: each wait ends at the first frame past it

class DialogueFixture : public ::testing::Test {
protected:
    DialogueFixture() {
        audio = &h->addModule<platform::AudioSystem>(*h, platform::AudioOutput::Headless);
        auto wav = [this](const std::string& path, double seconds) {
            h.content().write(path, audio_test::wavBytes(8000, 1, 16, seconds));
        };
        wav("Audio/radio_on.wav", 0.5);
        wav("Audio/radio_off.wav", 0.3);
        wav("Audio/Voice/a.wav", 2.0);
        wav("Audio/Voice/b.wav", 1.5);
        wav("Audio/Voice/c.wav", 1.0);
        wav("Audio/music.wav", 10.0);
        h.content().write(
            "Languages/english.json",
            R"({"zv_a": "Line A", "zv_b": "Line B", "zv_c": "Line C", "zv_d": "Line D"})");
        // Parameters only: what the tests read is which ones the boxes set.
        h.content().write("Animations/Box.json", R"({
            "parameters": [{"name": "Talk", "type": "trigger"}, {"name": "Idle", "type": "trigger"},
                           {"name": "Close", "type": "trigger"}],
            "states": [{"name": "Still"}]})");
        h.content().write("Animations/HintBox.json", R"({
            "parameters": [{"name": "Talk", "type": "bool"}, {"name": "Idle", "type": "bool"},
                           {"name": "Close", "type": "bool"}],
            "states": [{"name": "Still"}]})");
    }

    // The objects every site scene has, followed by the test's own (a JSON list tail).
    void load(const std::string& moreObjects) {
        h.writeScene("Site", R"({"objects": [
            {"name": "Localizer", "components": [{"class": "Localizer"}]},
            {"name": "Music", "components": [{"class": "AudioSource", "clip": "Audio/music.wav", "loop": true,
                                               "volume": 0.8, "playOnAwake": true}]},
            {"name": "Radio", "components": [{"class": "AudioSource"}]}, )" +
                                 moreObjects + "]}");
        ASSERT_TRUE(h->loadSceneNow("Site")) << h->lastError();
        h.frames(1, kDt);
    }

    [[nodiscard]] double now() { return h->clock().time(); }
    // Runs frames until the condition holds; the seconds that took (limit + 1 if it never did).
    double runUntil(const std::function<bool()>& condition, double limit = 30) {
        const double from = now();
        while (!condition()) {
            if (now() - from > limit) return limit + 1;
            h.frames(1, kDt);
        }
        return now() - from;
    }
    void runFor(double seconds) { h.runFor(seconds, kDt); }

    template <class T>
    T* get(const std::string& path) {
        platform::Object* o = object(path);
        return o ? o->getComponent<T>() : nullptr;
    }
    // A root object or a path below one, active or not.
    platform::Object* object(const std::string& path) {
        for (platform::Object* root : h->rootObjects()) {
            if (root->name() == path) return root;
            if (path.starts_with(root->name() + "/"))
                if (platform::Object* c = root->findChild(path.substr(root->name().size() + 1)))
                    return c;
        }
        return nullptr;
    }
    [[nodiscard]] float musicVolume() { return get<platform::AudioSource>("Music")->volume; }
    // The clip the radio player is playing now ("" when none).
    [[nodiscard]] std::string radioClip() {
        auto* radio = get<platform::AudioSource>("Radio");
        return radio->isPlaying() && radio->clip ? radio->clip->name() : "";
    }
    [[nodiscard]] int started(const std::string& clip) {
        int n = 0;
        for (const auto& s : audio->history()) n += s.clip == clip;
        return n;
    }

    testing_support::HeadlessEngine h;
    platform::AudioSystem* audio = nullptr;
};

}  // namespace dialogue_test
