/*
 * Reads a JSON input script into a list of timed events and plays it into Input. parse() checks
 * each entry, expands taps, drags and key presses into simple events, and sorts them by time.
 * feed() is then called with the run's time and gives out what has come due. Wait and repeated Tap
 * events stop the script's clock through delay_ until their condition holds, so what follows moves
 * back by the time spent. A condition or touch that names an object asks looker_ where it shows at
 * that moment, and a failure there ends the run.
 */
#include "InputScript.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "BinaryFile.h"
#include "JsonNumber.h"

namespace platform {
namespace {

constexpr std::size_t kMaxEvents = 200000;
constexpr double kDragStep = 1.0 / 30.0;  // moves of a scripted drag, per second of drag
// Later than any run: a time past this is a mistake (and 1e308 + 0.1 is still 1e308).
constexpr double kMaxTime = 1e7;

constexpr std::size_t kMaxName = 256;
constexpr double kTapSeconds = 0.1;  // a finger's tap: down, and up this much later
constexpr double kMaxWait = 600;     // the longest a script may wait for something
constexpr double kDefaultWait = 60;
constexpr float kMaxOffset = 10000;  // pixels from an object a touch may go

// Refuses a missing, non-string, empty or overlong value. The output may already be overwritten
// when this returns false, so callers must give up on the event.
bool readName(const nlohmann::json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return !out.empty() && out.size() <= kMaxName;
}

// Writes the output only once both numbers have been read, so a failed call leaves it as it was.
bool readPoint(const nlohmann::json& j, const char* key, Vec2& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 2) return false;
    Vec2 p;
    if (!jsonFloat((*it)[0], p.x) || !jsonFloat((*it)[1], p.y)) return false;
    out = p;
    return true;
}

}  // namespace

bool InputScript::load(const std::string& path, std::string& error) {
    BinaryFileRead file = BinaryFile::read(path, kMaxFileBytes);
    if (file.status != BinaryFileRead::Status::Ok) {
        error = path + ": cannot read the input script (" +
                (file.status == BinaryFileRead::Status::Missing ? "no such file" : file.error) +
                ")";
        return false;
    }
    // The view points into file.bytes, which outlives the call. The path serves as the label that
    // starts each error message.
    return parse(
        std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()), path,
        error);
}

// Clears all playing state first, so one object can load script after script. Screen points are
// checked against screenWidth_ and screenHeight_ as they stand now, so the size must be set before
// this call. After a failure events_ may still hold the entries read before the bad one.
bool InputScript::parse(std::string_view text, const std::string& label, std::string& error) {
    events_.clear();
    next_ = 0;
    failure_.clear();
    delay_ = 0;
    holding_ = false;
    liftAt_ = -1;
    // The last argument turns exceptions off: bad JSON comes back as a discarded value, which the
    // next test catches.
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("events") ||
        !doc["events"].is_array()) {
        error = label + ": an input script is {\"events\": [...]} in valid JSON";
        return false;
    }
    std::size_t index = 0;
    for (const auto& e : doc["events"]) {
        // Hides the member fail() inside this loop. It writes the caller's error with the entry's
        // index, counted from 0, and leaves failure_ alone; returning false lets each check end in
        // one statement.
        auto fail = [&](const std::string& what) {
            error = label + ": event " + std::to_string(index) + ": " + what;
            return false;
        };
        if (!e.is_object()) return fail("must be an object");
        double t = 0;
        if (!e.contains("t") || !jsonDouble(e["t"], t) || t < 0 || t > kMaxTime)
            return fail("needs a time \"t\" in seconds, 0 to 1e7");
        if (!e.contains("type") || !e["type"].is_string()) return fail("needs a \"type\"");
        const std::string type = e["type"].get<std::string>();
        ScriptEvent ev;
        ev.time = t;
        auto onScreen = [&](Vec2 p) {
            // Both edges count as on the screen: on a width of 1280, x = 0 and x = 1280 pass.
            return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(screenWidth_) &&
                   p.y <= static_cast<float>(screenHeight_);
        };
        const std::string screen =
            std::to_string(screenWidth_) + " x " + std::to_string(screenHeight_);
        // Where a touch goes: a screen point, or where an object shows ("on"), moved by "dx"
        // and "dy" pixels (found when the event is given).
        auto where = [&]() {
            if (e.contains("on")) {
                if (!readName(e, "on", ev.on))
                    return fail("\"on\" names an object (1 to 256 characters)");
                // With "on", position holds an offset from the object rather than a screen point,
                // and a missing "dx" or "dy" stays 0. The screen check has to wait for place(),
                // since the object's spot is not known yet.
                ev.position = {};
                if ((e.contains("dx") && !jsonFloat(e["dx"], ev.position.x)) ||
                    (e.contains("dy") && !jsonFloat(e["dy"], ev.position.y)) ||
                    std::abs(ev.position.x) > kMaxOffset || std::abs(ev.position.y) > kMaxOffset)
                    return fail("\"dx\" and \"dy\" are pixels, at most 10000 either way");
                return true;
            }
            if (!e.contains("x") || !e.contains("y") || !jsonFloat(e["x"], ev.position.x) ||
                !jsonFloat(e["y"], ev.position.y))
                return fail("needs \"x\" and \"y\" in screen pixels, or \"on\" an object");
            if (!onScreen(ev.position)) return fail("is off the screen of " + screen + " pixels");
            return true;
        };
        auto point = [&](ScriptEvent::Type kind) {
            ev.type = kind;
            if (!where()) return false;
            events_.push_back(ev);
            return true;
        };
        // "until": {"shows": OBJECT, "within": [x0, y0, x1, y1]} or {"gone": OBJECT}, and how
        // long to wait for it ("timeout", seconds).
        auto until = [&]() {
            // Fills ev.until and ev.timeout. When both "shows" and "gone" are present, "shows" is
            // taken and "gone" is not read; "within" and "near" can be combined, and then both
            // must hold.
            const auto it = e.find("until");
            if (it == e.end() || !it->is_object())
                return fail("needs \"until\": {\"shows\": OBJECT} or {\"gone\": OBJECT}");
            ScriptCondition& c = ev.until;
            if (it->contains("shows")) {
                c.kind = ScriptCondition::Kind::Shows;
                if (!readName(*it, "shows", c.object))
                    return fail("\"shows\" names an object (1 to 256 characters)");
                if (it->contains("within")) {
                    const auto& box = (*it)["within"];
                    if (!box.is_array() || box.size() != 4 || !jsonFloat(box[0], c.boxMin.x) ||
                        !jsonFloat(box[1], c.boxMin.y) || !jsonFloat(box[2], c.boxMax.x) ||
                        !jsonFloat(box[3], c.boxMax.y) || c.boxMin.x > c.boxMax.x ||
                        c.boxMin.y > c.boxMax.y)
                        return fail("\"within\" is a box of the screen, [x0, y0, x1, y1]");
                    // Tells holds() to use the box; without it the whole screen is the box.
                    c.boxed = true;
                }
                if (it->contains("near")) {
                    if (!readName(*it, "near", c.near))
                        return fail("\"near\" names an object (1 to 256 characters)");
                    if (!it->contains("by") || !jsonFloat((*it)["by"], c.by) || c.by < 0 ||
                        c.by > kMaxOffset)
                        return fail("\"near\" needs \"by\", pixels from 0 to 10000");
                }
            } else if (it->contains("gone")) {
                c.kind = ScriptCondition::Kind::Gone;
                if (!readName(*it, "gone", c.object))
                    return fail("\"gone\" names an object (1 to 256 characters)");
            } else {
                return fail("\"until\" is {\"shows\": OBJECT} or {\"gone\": OBJECT}");
            }
            // Set before the test so that an entry without "timeout" keeps the default.
            ev.timeout = kDefaultWait;
            if (e.contains("timeout") &&
                (!jsonDouble(e["timeout"], ev.timeout) || ev.timeout <= 0 || ev.timeout > kMaxWait))
                return fail("a \"timeout\" is more than 0 and at most 600 s");
            return true;
        };
        auto key = [&](ScriptEvent::Type kind) {
            ev.type = kind;
            if (!e.contains("key") || !e["key"].is_string()) return fail("needs a \"key\" name");
            ev.key = keyFromName(e["key"].get<std::string>());
            // Key::Count is keyFromName()'s answer for an unknown name. It must not reach the
            // list, as it stands for no key.
            if (ev.key == Key::Count)
                return fail("unknown key '" + e["key"].get<std::string>() + "'");
            events_.push_back(ev);
            return true;
        };
        bool ok = true;
        if (type == "pointer_down") {
            ok = point(ScriptEvent::Type::PointerDown);
        } else if (type == "pointer_move") {
            ok = point(ScriptEvent::Type::PointerMove);
        } else if (type == "pointer_up") {
            ok = point(ScriptEvent::Type::PointerUp);
        } else if (type == "tap" && e.contains("until")) {
            // Again and again, until what the child waits for shows.
            ev.type = ScriptEvent::Type::Tap;
            // Whichever helper fails has already written the error.
            if (!where() || !until()) return false;
            // hold() lifts each tap 0.1 s after its press, so the lower bound of 0.2 s leaves room
            // for a release before the next press.
            if (!e.contains("every") || !jsonDouble(e["every"], ev.every) || ev.every < 0.2 ||
                ev.every > 60)
                return fail("a tap given until something shows needs \"every\", 0.2 to 60 s");
            events_.push_back(ev);
        } else if (type == "tap") {
            // Down now, up a tenth of a second later, as a finger does.
            if (!(ok = point(ScriptEvent::Type::PointerDown))) return false;
            // The copy keeps "on" and the offset, so place() looks the object up again for the
            // release: a tap at 2 s presses at 2 and lifts at 2.1 wherever the object is by then.
            // If it has gone in between, the run fails.
            ScriptEvent up = events_.back();
            up.type = ScriptEvent::Type::PointerUp;
            up.time = t + kTapSeconds;
            events_.push_back(up);
        } else if (type == "wait") {
            ev.type = ScriptEvent::Type::Wait;
            if (!until()) return false;
            events_.push_back(ev);
        } else if (type == "drag") {
            Vec2 from, to;
            if (!readPoint(e, "from", from) || !readPoint(e, "to", to))
                return fail("a drag needs \"from\" and \"to\" as [x, y]");
            if (!onScreen(from) || !onScreen(to))
                return fail("a drag off the screen of " + screen + " pixels");
            double duration = 0.5;
            if (e.contains("duration") && !jsonDouble(e["duration"], duration))
                return fail("a drag's \"duration\" is a number of seconds");
            if (duration <= 0 || duration > 600)
                return fail("a drag lasts more than 0 and at most 600 s");
            // Only a JSON true holds the pointer down; any other value counts as no hold.
            bool hold = e.contains("hold") && e["hold"].is_boolean() && e["hold"].get<bool>();
            ev.type = ScriptEvent::Type::PointerDown;
            ev.position = from;
            events_.push_back(ev);
            // A drag of 0.51 s gives 15.3, cut to 15 moves 0.034 s apart. One of 0.01 s would give
            // 0 moves, and the floor of 1 keeps the move to the end point.
            int steps = std::max(1, static_cast<int>(duration / kDragStep));
            for (int i = 1; i <= steps; ++i) {
                ScriptEvent m;
                m.type = ScriptEvent::Type::PointerMove;
                // i starts at 1 because the press already stands at the start; the last move, i ==
                // steps, falls at t + duration with a factor of 1.
                m.time = t + duration * i / steps;
                m.position = lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
                events_.push_back(m);
            }
            // A held drag leaves the pointer down until a later entry releases it. Otherwise the
            // release comes one drag step after the last move: a drag from 1 s lasting 0.51 s
            // moves last at 1.51 and lifts at about 1.543.
            if (!hold) {
                ScriptEvent up;
                up.type = ScriptEvent::Type::PointerUp;
                up.time = t + duration + kDragStep;
                up.position = to;
                events_.push_back(up);
            }
        } else if (type == "key_down") {
            ok = key(ScriptEvent::Type::KeyDown);
        } else if (type == "key_up") {
            ok = key(ScriptEvent::Type::KeyUp);
        } else if (type == "key") {
            if (!(ok = key(ScriptEvent::Type::KeyDown))) return false;
            ScriptEvent up = events_.back();
            up.type = ScriptEvent::Type::KeyUp;
            up.time = t + 0.1;
            events_.push_back(up);
        } else if (type == "screenshot") {
            if (!e.contains("file") || !e["file"].is_string() ||
                e["file"].get<std::string>().empty())
                return fail("a screenshot needs a \"file\"");
            ev.type = ScriptEvent::Type::Screenshot;
            ev.file = e["file"].get<std::string>();
            events_.push_back(ev);
        } else if (type == "shake") {
            ev.type = ScriptEvent::Type::Shake;
            events_.push_back(ev);
        } else if (type == "quit") {
            ev.type = ScriptEvent::Type::Quit;
            events_.push_back(ev);
        } else {
            return fail("unknown type '" + type + "'");
        }
        if (!ok) return false;
        // Counts expanded events, not entries of the file: a drag of 600 s alone adds about 18000.
        // The test comes after the entry is added, so the list can pass the cap by one entry's
        // events before it is refused.
        if (events_.size() > kMaxEvents) return fail("too many events");
        ++index;
    }
    // Expansion breaks the time order: a tap at 1.0 has already added its release at 1.1 when an
    // entry at 1.05 is read. feed() stops at the first event not yet due, so it needs sorted
    // times; a stable sort keeps the file's order for equal ones.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    return true;
}

// Without a looker nothing is seen, so Gone holds at once and Shows does not. Gone asks only
// whether the looker gives a position; one outside the screen still counts as there.
bool InputScript::holds(const ScriptCondition& c) const {
    const std::optional<Vec2> seen = looker_ ? looker_(c.object) : std::nullopt;
    if (c.kind == ScriptCondition::Kind::Gone) return !seen;
    if (!seen) return false;
    const Vec2 lo = c.boxed ? c.boxMin : Vec2{0, 0};
    const Vec2 hi = c.boxed
                        ? c.boxMax
                        : Vec2{static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)};
    if (seen->x < lo.x || seen->y < lo.y || seen->x > hi.x || seen->y > hi.y) return false;
    if (c.near.empty()) return true;
    // looker_ is set by now, since the first object was seen through it.
    const std::optional<Vec2> other = looker_(c.near);
    return other && Vec2::distance(*seen, *other) <= c.by;
}

// Moving next_ to the end drops the remaining events, and feed() reports the run as over because
// failure_ is set. It returns false so that callers can pass the result straight on.
bool InputScript::fail(const ScriptEvent& e, const std::string& why) {
    failure_ = "at " + std::to_string(e.time) + " s of the script: " + why;
    next_ = events_.size();
    return false;
}

// A touch "on" an object goes where it shows now; one that is not on the screen cannot be
// touched, and the run is given up.
bool InputScript::place(const ScriptEvent& e, Vec2& at) {
    // A plain screen point was checked in parse() and passes as it is. For an object, the offset
    // is added to where it shows: (400, 300) with (10, -20) gives (410, 280), and that sum is
    // checked against the screen.
    at = e.position;
    if (e.on.empty()) return true;
    const std::optional<Vec2> seen = looker_ ? looker_(e.on) : std::nullopt;
    if (!seen) return fail(e, "nothing to touch: " + e.on + " is not there");
    at = *seen + e.position;
    if (at.x < 0 || at.y < 0 || at.x > static_cast<float>(screenWidth_) ||
        at.y > static_cast<float>(screenHeight_))
        return fail(e, "nothing to touch: " + e.on + " is off the screen");
    return true;
}

bool InputScript::hold(const ScriptEvent& e, double time, Input& input) {
    // The first call for an event starts its timeout and makes the first tap due at once. holding_
    // stays true across frames until the condition holds.
    if (!holding_) {
        holding_ = true;
        heldSince_ = time;
        nextTap_ = time;
        liftAt_ = -1;
    }
    // While a tap is down, neither the condition nor the timeout is looked at, so the event cannot
    // end with the pointer still pressed. The small tolerance absorbs rounding in the added times.
    if (liftAt_ >= 0) {
        if (time < liftAt_ - 1e-9) return false;
        input.pushPointerUp(tapAt_);
        liftAt_ = -1;
    }
    // Tested before the timeout and the tap: a condition met on the last frame still counts, and
    // one that already holds gets no further tap.
    if (holds(e.until)) {
        holding_ = false;
        return true;
    }
    if (time - heldSince_ > e.timeout) {
        const std::string what = e.until.kind == ScriptCondition::Kind::Gone
                                     ? e.until.object + " to go"
                                     : e.until.object + " to show";
        fail(e, "waited " + std::to_string(static_cast<int>(e.timeout)) + " s for " + what);
        return false;
    }
    // With "every" at 1, a tap at 5 s sets the lift for 5.1 and the next tap for 6. A late frame
    // moves the later taps with it, as both times count from the actual press.
    if (e.type == ScriptEvent::Type::Tap && time >= nextTap_ - 1e-9) {
        if (!place(e, tapAt_)) return false;
        input.pushPointerDown(tapAt_);
        liftAt_ = time + kTapSeconds;
        nextTap_ = time + e.every;
    }
    return false;
}

// Returns true when the run should end: after a failure, a Quit, or once the script's clock has
// passed endTime(). Screenshot names are added to the caller's list, which is not cleared here.
bool InputScript::feed(double time, Input& input, std::vector<std::string>& screenshots) {
    // delay_ is how far the script's clock lags behind the run. If a wait at 4 s is met at 7 s,
    // the delay is 3, and an event written for 5 s is given at 8 s. Several events may come due in
    // one call and are given in order.
    while (next_ < events_.size() && events_[next_].time <= time - delay_ + 1e-9) {
        const ScriptEvent& e = events_[next_];
        if (e.type == ScriptEvent::Type::Wait || e.type == ScriptEvent::Type::Tap) {
            // Held: the script's own clock stands still at this event meanwhile.
            delay_ = std::max(delay_, time - e.time);
            // next_ stays on this event, so the next call comes back to it, and nothing after it
            // is given meanwhile.
            if (!hold(e, time, input)) break;
            ++next_;
            continue;
        }
        // Must come before the switch: place() can fail and set next_ to the end, and a later
        // increment would push it past the list's size.
        ++next_;
        Vec2 at;
        switch (e.type) {
            case ScriptEvent::Type::PointerDown:
                if (place(e, at)) input.pushPointerDown(at);
                break;
            case ScriptEvent::Type::PointerMove:
                if (place(e, at)) input.pushPointerMove(at);
                break;
            case ScriptEvent::Type::PointerUp:
                if (place(e, at)) input.pushPointerUp(at);
                break;
            case ScriptEvent::Type::KeyDown:
                input.pushKeyDown(e.key);
                break;
            case ScriptEvent::Type::KeyUp:
                input.pushKeyUp(e.key);
                break;
            case ScriptEvent::Type::Shake:
                input.pushShake();
                break;
            case ScriptEvent::Type::Screenshot:
                screenshots.push_back(e.file);
                break;
            case ScriptEvent::Type::Quit:
                // Events after the quit are dropped, even those due at the same time.
                next_ = events_.size();
                return true;
            case ScriptEvent::Type::Wait:
            case ScriptEvent::Type::Tap:
                break;  // held above
        }
    }
    if (!failure_.empty()) return true;
    // Uses the script's clock, so time spent in waits does not eat into what endTime() allows.
    return next_ >= events_.size() && time - delay_ > endTime();
}

}  // namespace platform
