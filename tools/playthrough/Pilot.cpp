/*
 * Pushes pointer and key input into the running engine and keeps a JSON line with the time of
 * each, so script() can hand the whole run over for playback. Lookups turn object paths and world
 * points into screen pixels counted from the top left, and the gesture coroutines press, move and
 * release there. There is one finger: finger_ and down_ hold its last point and state, and a new
 * gesture lifts it first. waitUntil, driveTo and driveWhile each overwrite ok_, so read ok()
 * before awaiting the next of them.
 */
#include "Pilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/Rigidbody2D.h"
#include "platform/UIRect.h"
#include "platform/UISlider.h"

namespace autopilot {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Event times are written in whole milliseconds, rounded down: the playback feeds an event
// before the first frame whose start has reached its time, which is the frame it was given in.
std::string timeText(double t) {
    char buf[32];
    // The floor comes first because %.3f rounds to nearest: 0.016667 would become 0.017, later
    // than the frame's start, and the event would play back a frame late.
    std::snprintf(buf, sizeof buf, "%.3f", std::floor(t * 1000.0) / 1000.0);
    return buf;
}

// The script stores whole pixels, so the live game must be given the same rounded point or
// playback could differ from this run.
platform::Vec2 whole(platform::Vec2 p) {
    return {std::round(p.x), std::round(p.y)};
}

}  // namespace

double Pilot::now() const {
    return engine_.clock().unscaledTime();
}

// Any type other than pointer_down and pointer_move is handled as a release. finger_ keeps the
// clamped, rounded point, which lift() reuses and moveSlider() compares with.
void Pilot::event(const char* type, platform::Vec2 at) {
    const float w = static_cast<float>(engine_.input().screenWidth());
    const float h = static_cast<float>(engine_.input().screenHeight());
    at = whole({std::clamp(at.x, 0.0f, w), std::clamp(at.y, 0.0f, h)});
    finger_ = at;
    const std::string name = type;
    if (name == "pointer_down") {
        engine_.input().pushPointerDown(at);
        down_ = true;
    } else if (name == "pointer_move") {
        engine_.input().pushPointerMove(at);
    } else {
        engine_.input().pushPointerUp(at);
        down_ = false;
    }
    char buf[160];
    std::snprintf(buf, sizeof buf, R"({"t": %s, "type": "%s", "x": %d, "y": %d})",
                  timeText(now()).c_str(), type, static_cast<int>(at.x), static_cast<int>(at.y));
    lines_.emplace_back(buf);
}

// Adds a line for the playback to act on; no picture is taken here.
void Pilot::screenshot(const std::string& file) {
    lines_.push_back(R"({"t": )" + timeText(now()) + R"(, "type": "screenshot", "file": ")" + file +
                     "\"}");
}

void Pilot::quit() {
    lines_.push_back(R"({"t": )" + timeText(now()) + R"(, "type": "quit"})");
}

std::string Pilot::script() const {
    std::string out = "{\"events\": [\n";
    // JSON allows no comma after the last element, so the final line gets just a newline; an empty
    // list still gives valid JSON.
    for (std::size_t i = 0; i < lines_.size(); ++i)
        out += " " + lines_[i] + (i + 1 < lines_.size() ? ",\n" : "\n");
    return out + "]}\n";
}

platform::Object* Pilot::find(const std::string& path) const {
    if (platform::Object* o = engine_.find(path)) return o;
    for (const auto& p : engine_.objects()) {
        if (p->destroyed() || !p->activeInHierarchy()) continue;
        const std::string full = p->path();
        // The character before the match must be a slash, so "Body/Bed" finds "Truck/Body/Bed" but
        // not "Truck/OldBody/Bed". The strict size test keeps that index from going below zero.
        // The first active match wins.
        if (full.size() > path.size() &&
            full.compare(full.size() - path.size(), path.size(), path) == 0 &&
            full[full.size() - path.size() - 1] == '/')
            return p.get();
    }
    return nullptr;
}

platform::Vec2 Pilot::screenOf(platform::Vec2 world) const {
    platform::Camera* cam = platform::Camera::main(engine_);
    // Without a main camera the result is (0, 0), which onScreen() rejects because of its margin.
    if (!cam) return {};
    const platform::Vec2 s = cam->worldToScreen(world);
    // Camera y grows upwards and pointer y downwards: on a 720-pixel screen, 100 from the bottom
    // becomes 620 from the top.
    return {s.x, static_cast<float>(engine_.input().screenHeight()) - s.y};
}

bool Pilot::onScreen(platform::Vec2 p) const {
    // Keeps a 20-pixel margin, edges included: on a 1280 by 720 screen x runs from 20 to 1260 and
    // y from 20 to 700.
    return p.x >= 20 && p.y >= 20 &&
           p.x <= static_cast<float>(engine_.input().screenWidth()) - 20 &&
           p.y <= static_cast<float>(engine_.input().screenHeight()) - 20;
}

platform::Vec2 Pilot::controlCenter(const std::string& path) const {
    platform::Object* o = find(path);
    const platform::UIRect* r = o ? o->getComponent<platform::UIRect>() : nullptr;
    if (!r) {
        std::fprintf(stderr, "autopilot: no control %s\n", path.c_str());
        return {};
    }
    const platform::Vec2 c = r->screenBounds().center();
    return {c.x, static_cast<float>(engine_.input().screenHeight()) - c.y};
}

platform::Rigidbody2D* Pilot::body(const std::string& root) const {
    platform::Object* o = find(root + "/BodyPivot/Body");
    if (!o) o = find(root + "/Body");
    return o ? o->getComponent<platform::Rigidbody2D>() : nullptr;
}

platform::Vec2 Pilot::bodyPosition(const std::string& root) const {
    const platform::Rigidbody2D* b = body(root);
    return b ? b->position() : platform::Vec2{};
}

platform::Vec2 Pilot::bodyVelocity(const std::string& root) const {
    const platform::Rigidbody2D* b = body(root);
    return b ? b->velocity() : platform::Vec2{};
}

platform::Vec2 Pilot::sliderPoint(const std::string& slider, float value) const {
    platform::Object* o = find(slider);
    const platform::UISlider* s = o ? o->getComponent<platform::UISlider>() : nullptr;
    const platform::UIRect* handle = s ? s->handleRect.get() : nullptr;
    // The handle's parent serves as the track, and its box gives the two ends of the travel.
    const platform::Object* trackObject = handle ? handle->object().parent() : nullptr;
    const platform::UIRect* track =
        trackObject ? trackObject->getComponent<platform::UIRect>() : nullptr;
    if (!s || !track) {
        std::fprintf(stderr, "autopilot: no slider %s\n", slider.c_str());
        return {};
    }
    const platform::UIBox box = track->screenBounds();
    // `value` is -1..1 over the slider's whole range (the helicopter's goes -30..30).
    float n = (std::clamp(value, -1.0f, 1.0f) + 1.0f) / 2.0f;
    using D = platform::SliderDirection;
    // Reversed directions have their minimum at the right or top. A value of 0.5 gives n = 0.75,
    // flipped to 0.25, so a RightToLeft track from x 100 to 300 is touched at 150.
    if (s->direction == D::RightToLeft || s->direction == D::TopToBottom) n = 1 - n;
    platform::Vec2 p = box.center();
    if (s->direction == D::LeftToRight || s->direction == D::RightToLeft)
        p.x = box.min.x + n * (box.max.x - box.min.x);
    else
        p.y = box.min.y + n * (box.max.y - box.min.y);
    return {p.x, static_cast<float>(engine_.input().screenHeight()) - p.y};
}

// The small slack stops a rounding error in the summed frame times from costing one more frame.
// Zero seconds returns without giving up a frame.
Task Pilot::wait(double seconds) {
    const double until = now() + seconds;
    while (now() + 1e-9 < until) co_await nextFrame();
}

// The condition is tested before the clock, so it is checked at least once and still counts on the
// frame when time runs out.
Task Pilot::waitUntil(std::function<bool()> done, double seconds) {
    const double until = now() + seconds;
    ok_ = false;
    while (!(ok_ = done()) && now() < until) co_await nextFrame();
}

Task Pilot::tap(platform::Vec2 at) {
    if (down_) lift();
    event("pointer_down", at);
    co_await wait(0.1);
    event("pointer_up", at);
    co_await nextFrame();
}

// The path is kept by reference and the control is looked up when the task starts, so the string
// must live until the task ends; awaiting it in the same expression is enough.
Task Pilot::tapControl(const std::string& path) {
    co_await tap(controlCenter(path));
}

Task Pilot::drag(std::vector<platform::Vec2> points, double legSeconds, double holdSeconds) {
    if (points.empty()) co_return;
    if (down_) lift();
    event("pointer_down", points[0]);
    co_await nextFrame();
    for (std::size_t i = 1; i < points.size(); ++i) {
        // One move every three frames: a leg of 0.5 s is 30 frames, so 10 moves. At least one move
        // is made, so a very short leg still reaches its end point.
        const int n = std::max(1, static_cast<int>(legSeconds / kFrame / 3));
        for (int k = 1; k <= n; ++k) {
            const float f = static_cast<float>(k) / static_cast<float>(n);
            event("pointer_move", points[i - 1] + (points[i] - points[i - 1]) * f);
            // Just under three frames, so that rounding in the clock cannot stretch the step to a
            // fourth.
            co_await wait(3 * kFrame - 1e-6);
        }
    }
    co_await wait(holdSeconds);
    event("pointer_up", points.back());
    co_await nextFrame();
}

Task Pilot::holdSlider(const std::string& slider, float value) {
    if (down_) lift();
    platform::Object* o = find(slider);
    const platform::UISlider* s = o ? o->getComponent<platform::UISlider>() : nullptr;
    const float range = s ? s->maxValue - s->minValue : 0;
    // Maps the current value to -1..1 so the press lands where the handle is now: 15 in -30..30
    // gives 2 * 45 / 60 - 1 = 0.5. A missing slider has range 0 and is not dereferenced here.
    const float now01 = range == 0 ? 0 : 2 * (s->value - s->minValue) / range - 1;
    event("pointer_down", sliderPoint(slider, now01));
    co_await nextFrame();
    moveSlider(slider, value);
    co_await nextFrame();
}

void Pilot::moveSlider(const std::string& slider, float value) {
    // Rounded before comparing, as finger_ is, so a change smaller than a pixel adds no event.
    const platform::Vec2 to = whole(sliderPoint(slider, value));
    if (to.x != finger_.x || to.y != finger_.y) event("pointer_move", to);
}

Task Pilot::backKey() {
    engine_.input().pushKeyDown(platform::Key::Escape);
    lines_.push_back(R"({"t": )" + timeText(now()) + R"(, "type": "key_down", "key": "Escape"})");
    co_await wait(0.1);
    engine_.input().pushKeyUp(platform::Key::Escape);
    lines_.push_back(R"({"t": )" + timeText(now()) + R"(, "type": "key_up", "key": "Escape"})");
    co_await nextFrame();
}

// Does nothing when no finger is down, so a second call adds no second release.
void Pilot::lift() {
    if (down_) event("pointer_up", finger_);
}

// Steers by distance less a share of the speed: 10 away at rest asks for 2.2, capped to top, while
// 2 away at speed 3 asks for 0.44 - 0.36 = 0.08. A speed too high for the distance turns the
// slider the other way. top must not be negative, since std::clamp needs its low bound below its
// high one.
Task Pilot::driveTo(const std::string& root, float x, float tolerance, double seconds, float top) {
    const std::string slider = root + "/Controls/DriveSlider";
    const double until = now() + seconds;
    float value = 0;
    // Stays false if time runs out; holdSlider() and wait() leave it alone.
    ok_ = false;
    co_await holdSlider(slider, 0);
    while (now() < until) {
        const float err = x - bodyPosition(root).x;
        const float vel = bodyVelocity(root).x;
        if (std::fabs(err) < tolerance && std::fabs(vel) < 0.6f) {
            ok_ = true;
            break;
        }
        // Full speed while far; easing off on the way in, so it stops near the place.
        const float want = std::clamp(err * 0.22f - vel * 0.12f, -top, top);
        // Small corrections are skipped to keep the script short: with the slider at 0.40, a wish
        // for 0.44 sends nothing.
        if (std::fabs(want - value) > 0.05f) {
            value = want;
            moveSlider(slider, value);
        }
        co_await wait(5 * kFrame - 1e-6);
    }
    lift();
    co_await nextFrame();
}

// Drives until done returns true, despite the name. The time limit also covers the frames
// holdSlider() takes, and done is first asked after them.
Task Pilot::driveWhile(const std::string& root, float value, std::function<bool()> done,
                       double seconds) {
    const std::string slider = root + "/Controls/DriveSlider";
    const double until = now() + seconds;
    co_await holdSlider(slider, value);
    ok_ = false;
    while (!(ok_ = done()) && now() < until) co_await nextFrame();
    lift();
    co_await nextFrame();
}

}  // namespace autopilot
