// Scripted input for headless runs and end-to-end tests: pointer and key events at times in
// seconds since the start of the run, as a person would give them. The format is in
// docs/scripted-input.md.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Input.h"
#include "Math.h"

namespace platform {

struct ScriptEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,
        KeyUp,
        Shake,
        Screenshot,
        Quit
    };
    double time = 0;
    Type type = Type::PointerMove;
    Vec2 position{};  // screen pixels, origin top left
    Key key = Key::Count;
    std::string file;  // screenshot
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

    // Feeds every event due by `time` into `input`. Screenshot files due now are appended to
    // `screenshots`. Returns true once the script is over (a quit event, or past the last event).
    bool feed(double time, Input& input, std::vector<std::string>& screenshots);

    [[nodiscard]] const std::vector<ScriptEvent>& events() const noexcept { return events_; }
    [[nodiscard]] double endTime() const noexcept {
        return events_.empty() ? 0 : events_.back().time;
    }

private:
    std::vector<ScriptEvent> events_;
    std::size_t next_ = 0;
    int screenWidth_ = 1280, screenHeight_ = 720;
};

}  // namespace platform
