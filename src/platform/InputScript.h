// Scripted input for headless runs and end-to-end tests: pointer and key events at times in
// seconds since the start of the run, as a person would give them. The format is in
// docs/scripted-input.md.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Input.h"
#include "Math.h"

namespace platform {

// What a person waits to see before going on: an object showing on the screen (in a box of
// it, when `boxed`; at most `by` pixels from where `near` shows, when that is set), or an
// object gone from it.
struct ScriptCondition {
    enum class Kind { None, Shows, Gone };
    Kind kind = Kind::None;
    std::string object;  // a path, or the end of one ("Body/Bed")
    bool boxed = false;
    Vec2 boxMin{}, boxMax{};  // screen pixels, origin top left
    std::string near;         // may be empty
    float by = 0;
};

struct ScriptEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,
        KeyUp,
        Shake,
        Screenshot,
        Quit,
        Wait,  // holds the script until `until` holds
        Tap,   // a tap given again every `every` seconds until `until` holds
    };
    double time = 0;
    Type type = Type::PointerMove;
    Vec2 position{};  // screen pixels, origin top left
    std::string on;   // pointer events: where this object shows, moved by `position`
    Key key = Key::Count;
    std::string file;  // screenshot
    ScriptCondition until;
    double every = 0;
    double timeout = 0;
};

class InputScript {
public:
    // The screen the events must fall on, in pixels (the run's --size). Set it before
    // load or parse; 1280 x 720 until then.
    void setScreenSize(int width, int height) noexcept {
        screenWidth_ = width;
        screenHeight_ = height;
    }

    // False with a message naming the event when the file is not a valid script: not
    // JSON, a missing or bad field, a number that is not finite, a point off the screen,
    // or a file that is not a regular file of at most kMaxFileBytes.
    bool load(const std::string& path, std::string& error);
    bool parse(std::string_view text, const std::string& label, std::string& error);

    // Far more than a long scripted run needs (a playthrough is a few kilobytes).
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

    // Where an object shows on the screen now (pixels, origin top left), or nothing when it is
    // not there (no such object, or switched off). The script looks through it for its waits
    // and for the pointer events given "on" an object; without one, such a script fails when
    // it gets there.
    using Looker = std::function<std::optional<Vec2>(const std::string& object)>;
    void setLooker(Looker looker) { looker_ = std::move(looker); }

    // Feeds every event due by `time` into `input`. Screenshot files due now are appended to
    // `screenshots`. Returns true once the script is over (a quit event, past the last event,
    // or failed). A wait, or a tap repeated until something shows, holds the script: the later
    // events come that much later.
    bool feed(double time, Input& input, std::vector<std::string>& screenshots);

    // Why the run was given up (a wait that timed out, a touch on something not there); empty
    // while it goes well.
    [[nodiscard]] const std::string& failure() const noexcept { return failure_; }

    [[nodiscard]] const std::vector<ScriptEvent>& events() const noexcept { return events_; }
    [[nodiscard]] double endTime() const noexcept {
        return events_.empty() ? 0 : events_.back().time;
    }

private:
    [[nodiscard]] bool holds(const ScriptCondition& c) const;
    bool place(const ScriptEvent& e, Vec2& at);
    bool fail(const ScriptEvent& e, const std::string& why);
    // One held event (a wait or a repeated tap): false while it still holds the script.
    bool hold(const ScriptEvent& e, double time, Input& input);

    std::vector<ScriptEvent> events_;
    std::size_t next_ = 0;
    int screenWidth_ = 1280, screenHeight_ = 720;
    Looker looker_;
    std::string failure_;
    double delay_ = 0;  // seconds the waits have held the script so far
    // The held event now: since when, the next tap, a finger still down (and where).
    bool holding_ = false;
    double heldSince_ = 0, nextTap_ = 0, liftAt_ = -1;
    Vec2 tapAt_{};
};

}  // namespace platform
