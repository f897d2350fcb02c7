/*
 * Feeds an engine random pointer and key input, one step per frame, all drawn from one seeded
 * generator. beforeFrame updates the scene timers, then moves a running gesture on; only with no
 * gesture and the wait over does it press Escape to leave the level or call startAction, which
 * picks an action by a roll of 0 to 99. Taps and drags share dragFrom, which pushes just the
 * pointer down; later beforeFrame calls push the moves and the up.
 */
#include "SoakPlayer.h"

#include <algorithm>
#include <vector>

#include "jobs/Collectible.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Selectable.h"
#include "platform/UIRect.h"
#include "platform/UISlider.h"
#include "vehicles/CarController2D.h"

namespace wheelwise {
namespace {

constexpr double kBackToLevel = 40;  // seconds away from the level before a child goes back

platform::Key randomKey(std::mt19937& random) {
    using platform::Key;
    const Key keys[] = {Key::Left,  Key::Right, Key::Up, Key::Down,
                        Key::Enter, Key::Space, Key::Tab};
    return keys[random() % std::size(keys)];
}

// A world point in the top-left screen pixels input takes; ok false without a camera.
platform::Vec2 worldToTopLeft(platform::Engine& engine, platform::Vec2 world, bool& ok) {
    platform::Camera* camera = platform::Camera::main(engine);
    ok = camera != nullptr;
    if (!ok) return {};
    const platform::Vec2 p = camera->worldToScreen(world);
    // The camera's y grows upwards and input's downwards: on a screen 720 pixels high, 700 becomes
    // 20.
    return {p.x, static_cast<float>(engine.input().screenHeight()) - p.y};
}

}  // namespace

SoakPlayer::SoakPlayer(platform::Engine& engine, std::uint32_t seed, std::string level)
    : engine_(engine), random_(seed), level_(std::move(level)) {
    untilLeave_ = uniform(60, 120);
}

// Advances random_, so a draw added, dropped or moved changes what a seed does from there on.
double SoakPlayer::uniform(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(random_);
}

platform::Vec2 SoakPlayer::randomPoint() {
    return {static_cast<float>(uniform(0, engine_.input().screenWidth())),
            static_cast<float>(uniform(0, engine_.input().screenHeight()))};
}

bool SoakPlayer::onScreen(platform::Vec2 p) const {
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(engine_.input().screenWidth()) &&
           p.y <= static_cast<float>(engine_.input().screenHeight());
}

void SoakPlayer::beforeFrame(double dt) {
    platform::Input& input = engine_.input();
    const bool inLevel = engine_.sceneName() == level_;
    awayFromLevel_ = inLevel ? 0 : awayFromLevel_ + dt;
    // While a scene change is pending the timer runs on and no second one is requested. Back at 0,
    // it gives the load another 40 seconds.
    if (awayFromLevel_ > kBackToLevel && engine_.pendingScene().empty()) {
        engine_.requestScene(level_);
        awayFromLevel_ = 0;
        ++counts_.returns;
    }
    if (!inLevel) {
        inLevel_ = 0;
        leaving_ = 0;
    } else if ((inLevel_ += dt) > untilLeave_ && leaving_ == 0) {
        // The two presses go out below in place of random actions. inLevel_ runs on, so if they do
        // not leave the level, another leave starts once it passes the newly drawn limit.
        leaving_ = 2;
        untilLeave_ = uniform(60, 120);
        ++counts_.leaves;
    }

    // untilNext_ stands still during a gesture, so the wait to the next action counts from the
    // pointer up.
    if (gesture_) {
        elapsed_ += dt;
        // With a move of 0.3 s and a hold of 1 s, t is 0.5 at 0.15 s and stays 1 from 0.3 s to the
        // release, which so lands on to_. A tap has no move time, hence the test before dividing.
        const double t = moveSeconds_ > 0 ? std::min(1.0, elapsed_ / moveSeconds_) : 1.0;
        const platform::Vec2 at = platform::lerp(from_, to_, static_cast<float>(t));
        if (elapsed_ >= moveSeconds_ + holdSeconds_) {
            input.pushPointerUp(at);
            gesture_ = false;
        } else {
            input.pushPointerMove(at);
        }
        return;
    }
    untilNext_ -= dt;
    if (untilNext_ > 0) return;
    if (leaving_ > 0) {  // pause, then home
        input.pushKeyDown(platform::Key::Escape);
        input.pushKeyUp(platform::Key::Escape);
        --leaving_;
        untilNext_ = 0.5;
        return;
    }
    startAction();
    untilNext_ = uniform(0.2, 1.5);
}

// The ranges do not overlap, so a roll whose action returns false, say 35 with no load in the
// scene, matches nothing further and becomes a tap at a random point, as do 78 to 99.
void SoakPlayer::startAction() {
    const int roll = static_cast<int>(random_() % 100);
    if (roll < 30 && tapControl()) return;
    if (roll >= 30 && roll < 40 && dragLoad()) return;
    if (roll >= 40 && roll < 46 && tapVehicle()) return;
    if (roll >= 46 && roll < 60) {
        dragFrom(randomPoint(), randomPoint(), uniform(0.2, 1.5), 0);
        ++counts_.drags;
        return;
    }
    if (roll >= 60 && roll < 72) {
        const platform::Key k = randomKey(random_);
        engine_.input().pushKeyDown(k);
        engine_.input().pushKeyUp(k);
        ++counts_.keys;
        return;
    }
    // The back key; not on the title, where it quits the game (a child cannot reach it on
    // a phone's home screen either, the run would just end).
    if (roll >= 72 && roll < 78 && engine_.sceneName() != "Title") {
        engine_.input().pushKeyDown(platform::Key::Escape);
        engine_.input().pushKeyUp(platform::Key::Escape);
        ++counts_.backs;
        return;
    }
    tapAt(randomPoint());
}

void SoakPlayer::tapAt(platform::Vec2 p) {
    dragFrom(p, p, 0, 0.1);  // down, a tenth of a second, up: a finger's tap
    ++counts_.taps;
}

// Needs no gesture running: it overwrites the stored one, whose pointer up would then never be
// pushed.
void SoakPlayer::dragFrom(platform::Vec2 from, platform::Vec2 to, double seconds, double hold) {
    engine_.input().pushPointerDown(from);
    gesture_ = true;
    from_ = from;
    to_ = to;
    elapsed_ = 0;
    moveSeconds_ = seconds;
    holdSeconds_ = hold;
}

// A button, toggle or slider that can be used now; a slider is slid to one end and held
// there (the drive slider: full speed for a while).
bool SoakPlayer::tapControl() {
    std::vector<platform::Selectable*> controls;
    for (platform::Selectable* s : engine_.findObjectsOfType<platform::Selectable>())
        if (s->isInteractable()) controls.push_back(s);
    if (controls.empty()) return false;
    platform::Selectable* s = controls[random_() % controls.size()];
    const auto* rect = s->object().getComponent<platform::UIRect>();
    if (!rect) return false;
    const platform::UIBox box = rect->screenBounds();
    const float h = static_cast<float>(engine_.input().screenHeight());
    // Turns the box's upward y into input's: x 100 to 500 and y 50 to 80 on a 720 high screen give
    // (300, 655).
    const platform::Vec2 centre{box.center().x, h - box.center().y};
    if (!onScreen(centre)) return false;
    if (dynamic_cast<platform::UISlider*>(s)) {
        const bool high = random_() % 2 == 0;
        // The longer side is the axis, a square counting as horizontal. The box above, with high
        // drawn, ends at (500, 655).
        const platform::Vec2 end =
            box.size().x >= box.size().y
                ? platform::Vec2{high ? box.max.x : box.min.x, centre.y}
                : platform::Vec2{centre.x, h - (high ? box.max.y : box.min.y)};
        dragFrom(centre, end, 0.3, uniform(0.5, 4));
        ++counts_.sliders;
        return true;
    }
    tapAt(centre);
    ++counts_.controls;
    return true;
}

// A load the child drags somewhere (into the truck's bed, or anywhere).
bool SoakPlayer::dragLoad() {
    std::vector<Collectible*> loads = engine_.findObjectsOfType<Collectible>();
    if (loads.empty()) return false;
    bool ok = false;
    const platform::Vec2 at =
        worldToTopLeft(engine_, loads[random_() % loads.size()]->object().position().xy(), ok);
    if (!ok || !onScreen(at)) return false;
    dragFrom(at, randomPoint(), uniform(0.3, 2), uniform(0, 1));
    ++counts_.loads;
    return true;
}

// A parked vehicle, tapped: the vehicle switch takes it.
bool SoakPlayer::tapVehicle() {
    std::vector<CarController2D*> cars = engine_.findObjectsOfType<CarController2D>(true);
    if (cars.empty()) return false;
    bool ok = false;
    const platform::Vec2 at =
        worldToTopLeft(engine_, cars[random_() % cars.size()]->object().position().xy(), ok);
    // A vehicle out of view is given up without trying another.
    if (!ok || !onScreen(at)) return false;
    tapAt(at);
    ++counts_.vehicles;
    return true;
}

}  // namespace wheelwise
