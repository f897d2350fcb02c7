// An input script (--input FILE): read as a headless run reads it for a 1280 x 720 screen,
// then fed to the input as the run does, frame by frame to its end (with nothing on the screen
// to look at: its waits end by their time-outs, its touches on objects give the run up).
#include <string>
#include <vector>

#include "FuzzEntries.h"
#include "FuzzRequire.h"
#include "platform/Input.h"
#include "platform/InputScript.h"

namespace wheelwise {

int fuzzInputScript(const std::uint8_t* data, std::size_t size) {
    platform::InputScript script;
    script.setScreenSize(1280, 720);
    std::string error;
    if (!script.parse({reinterpret_cast<const char*>(data), size}, "fuzz.json", error)) {
        fuzzRequire(!error.empty(), "a refused script without a reason");
        return 0;
    }
    platform::Input input;
    input.setScreenSize(1280, 720);
    std::vector<std::string> screenshots;
    // Each event's time is a frame start: every event is fed, in as many steps as it has
    // different times (at most the events' count), and the script then reads as over.
    bool over = false;
    for (const platform::ScriptEvent& e : script.events()) {
        over = script.feed(e.time, input, screenshots);
        input.latch();
        if (over) break;
    }
    // Waits with nothing to look at hold until their time-out (at most 600 s each): later and
    // later frames end every one of them.
    double t = script.endTime() + 1;
    for (std::size_t i = 0; !over && i <= 2 * script.events().size() + 2; ++i, t += 601) {
        over = script.feed(t, input, screenshots);
        input.latch();
    }
    fuzzRequire(over, "a script that never ends");
    for (const platform::ScriptEvent& e : script.events())
        if (e.on.empty() && e.type != platform::ScriptEvent::Type::Wait &&
            e.type != platform::ScriptEvent::Type::Screenshot &&
            e.type != platform::ScriptEvent::Type::Quit &&
            e.type != platform::ScriptEvent::Type::KeyDown &&
            e.type != platform::ScriptEvent::Type::KeyUp)
            fuzzRequire(e.position.x >= 0 && e.position.x <= 1280 && e.position.y >= 0 &&
                            e.position.y <= 720,
                        "an event off the screen was taken");
    return 0;
}

}  // namespace wheelwise
