// A small puzzle scene in a headless engine (UI, physics, sound, touches; no drawing): the
// piece at its spawn point (6, -3), the game with its click, its sounds (a success clip "ok"
// on one player, a fail clip "no" on another) and its complete panel, and puzzles given by
// the test. The helpers build puzzle objects whose lists agree, and let a test break one.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/PhysicsWorld.h"
#include "platform/SpriteRenderer.h"
#include "platform/TouchDispatcher.h"
#include "platform/UISystem.h"
#include "platform/audio/WavBytes.h"
#include "puzzle/GameManager.h"
#include "puzzle/Puzzle.h"
#include "support/Headless.h"

namespace puzzle_test {

constexpr double kDt = 0.01;

// A drop target: a box (centre, size) or, with radius > 0, a circle (centre, radius).
struct Target {
    float x, y;
    float w = 0, h = 0;
    float radius = 0;
};

// The puzzles most tests play: two steps (two boxes), and one.
inline const std::vector<Target> kTwo = {{3, 1.5, 2, 1}, {-3, -2, 1.5f, 1.5f}};
inline const std::vector<Target> kOne = {{0, 3, 2, 1}};

// Pictures of puzzle `name`: "<name>_<k>" before step k, "<name>_piece_<k>" and
// "<name>_held_<k>" for the piece.
inline std::string pictures(const std::string& prefix, int from, int count) {
    std::string out;
    for (int k = from; k < from + count; ++k)
        out += (out.empty() ? "\"" : ", \"") + prefix + std::to_string(k) + "\"";
    return "[" + out + "]";
}

// A puzzle object whose lists agree with its targets; `fields` replaces any of the Puzzle's
// lists by field name (JSON text).
inline std::string puzzleObject(const std::string& name, const std::vector<Target>& targets,
                                bool active,
                                const std::map<std::string, std::string>& fields = {}) {
    const int n = static_cast<int>(targets.size());
    std::string kids;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Target& t = targets[i];
        const std::string collider =
            t.radius > 0 ? R"({"class": "CircleCollider2D", "isTrigger": true, "radius": )" +
                               std::to_string(t.radius) + "}"
                         : R"({"class": "BoxCollider2D", "isTrigger": true, "size": [)" +
                               std::to_string(t.w) + ", " + std::to_string(t.h) + "]}";
        kids += std::string(i ? ", " : "") + R"({"name": "Target)" + std::to_string(i) +
                R"(", "position": [)" + std::to_string(t.x) + ", " + std::to_string(t.y) +
                R"(], "components": [)" + collider + "]}";
    }
    std::string nulls;
    for (int k = 0; k < n; ++k) nulls += k ? ", null" : "null";
    std::map<std::string, std::string> lists = {
        {"piecesSprites", pictures(name + "_piece_", 0, n)},
        {"multiPieceSprites", pictures(name + "_held_", 0, n)},
        {"puzzleSprites", pictures(name + "_", 0, n + 1)},
        {"textBoxes", "[" + nulls + "]"}};
    for (const auto& [field, json] : fields) lists[field] = json;
    std::string puzzle = R"({"class": "Puzzle")";
    for (const auto& [field, json] : lists) puzzle += ", \"" + field + "\": " + json;
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "components": [{"class": "SpriteRenderer"}, )" + puzzle + R"(}], "children": [)" +
           kids + "]}";
}

class PuzzleFixture : public ::testing::Test {
protected:
    PuzzleFixture() {
        h->addModule<platform::UISystem>(*h);
        physics = &h->addModule<platform::PhysicsWorld>(*h, platform::PhysicsSettings{});
        audio = &h->addModule<platform::AudioSystem>(*h, platform::AudioOutput::Headless);
        h->addModule<platform::TouchDispatcher>(*h);
        for (const char* clip : {"ok", "no", "click"})
            h.content().write(std::string("Audio/") + clip + ".wav",
                              audio_test::wavBytes(8000, 1, 16, 0.3));
        h->clock().setTimeScale(1);
    }

    // Loads a scene of the given puzzle objects (the first one is GameManager.puzzleObj)
    // with the fixture's piece, sounds and panel, and runs a frame (the game's start).
    // `extra`: more objects for the scene (JSON text, each with a leading comma).
    void load(const std::vector<std::string>& puzzleObjects,
              const std::string& fxFields = R"("audioSuccess": ["Audio/ok.wav"],
                                              "audioFail": ["Audio/no.wav"])",
              const std::string& extra = "") {
        std::string objects, refs;
        std::vector<std::string> names;
        for (const std::string& o : puzzleObjects) {
            const auto at = o.find("\"name\": \"") + 9;
            names.push_back(o.substr(at, o.find('"', at) - at));
            objects += ", " + o;
            refs += std::string(refs.empty() ? "" : ", ") + "\"@" + names.back() + "\"";
        }
        h.writeScene("Puzzles", R"({"objects": [
            {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"class": "Camera", "orthographicSize": 5}]},
            {"name": "MenuSFX", "components": [{"class": "AudioSource"},
                {"class": "MenuSounds", "soundPlayer": "@MenuSFX",
                 "menuSounds": ["Audio/click.wav", "Audio/click.wav"]}]},
            {"name": "ClickSound", "components": [{"class": "StartButton", "MenuSFX": "@MenuSFX"}]},
            {"name": "FX", "components": [{"class": "PuzzleTimeFX", "musicPlayer": "@FX/Success",
                 "altPlayer": "@FX/Fail", )" +
                                    fxFields + R"(}],
             "children": [{"name": "Success", "components": [{"class": "AudioSource"}]},
                          {"name": "Fail", "components": [{"class": "AudioSource"}]}]},
            {"name": "Piece", "position": [6, -3], "components": [{"class": "SpriteRenderer"},
                {"class": "BoxCollider2D", "size": [1, 1]}, {"class": "DraggableObject"}]},
            {"name": "Complete", "active": false}
            )" + objects + R"(,
            {"name": "Game", "components": [{"class": "GameManager", "puzzleObj": "@)" +
                                    names.front() + R"(", "pieceObj": "@Piece",
                "puzzles": [)" + refs +
                                    R"(], "startButtonScript": "@ClickSound",
                "puzzleCompleteCanvas": "@Complete"}]})" +
                                    extra + "]}");
        ASSERT_TRUE(h->loadSceneNow("Puzzles")) << h->lastError();
        frames(1);
        game = object("Game")->getComponent<wheelwise::GameManager>();
        ASSERT_NE(game, nullptr);
    }

    void frames(int n) { h.frames(n, kDt); }
    void runFor(double seconds) { h.runFor(seconds, kDt); }

    platform::Object* object(const std::string& path) {
        const auto slash = path.find('/');
        for (platform::Object* r : h->rootObjects())
            if (r->name() == path.substr(0, slash))
                return slash == std::string::npos ? r : r->findChild(path.substr(slash + 1));
        return nullptr;
    }
    [[nodiscard]] bool shown(const std::string& path) {
        platform::Object* o = object(path);
        return o && o->activeInHierarchy();
    }
    platform::AudioSource& player(const char* which) {
        return *object(std::string("FX/") + which)->getComponent<platform::AudioSource>();
    }
    [[nodiscard]] std::string boardPicture() {
        platform::Object* shown = game->puzzleObj.get();
        return shown ? shown->getComponent<platform::SpriteRenderer>()->picture : "";
    }
    [[nodiscard]] std::string piecePicture() {
        return object("Piece")->getComponent<platform::SpriteRenderer>()->picture;
    }
    // The piece let go at `at`, as the drop test sees it (then back to its spawn point, as
    // the piece's release does).
    void dropAt(platform::Vec2 at) {
        platform::Object* piece = object("Piece");
        piece->setPosition(at);
        game->EndPointCheck();
        piece->setPosition(game->PieceSpawn());
    }
    // How often a clip (by its file name without the extension) was started.
    [[nodiscard]] int clipsStarted(const std::string& clip) const {
        int n = 0;
        for (const auto& s : audio->history())
            if (s.clip == clip) ++n;
        return n;
    }

    testing_support::HeadlessEngine h;
    platform::PhysicsWorld* physics = nullptr;
    platform::AudioSystem* audio = nullptr;
    wheelwise::GameManager* game = nullptr;
    platform::LogCapture log;
};

}  // namespace puzzle_test
