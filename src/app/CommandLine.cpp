/*
 * Turns the program's arguments into an Options record and holds the help text that lists them.
 * parseCommandLine walks the arguments once, left to right, and a repeated option overwrites its
 * earlier value. Number options go through parseNumber and then a range check where they have one.
 * The first bad argument ends the walk with nullopt and a message in `error`, so a caller never
 * gets a half-filled record.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace wheelwise {
namespace {

// The whole string must be the number: from_chars stops at the first character it can't use, so
// "12ab" fails because r.ptr falls short of the end. Empty text, leading spaces, a plus sign and
// values too large for T fail too.
template <class T>
bool parseNumber(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, out);
    return r.ec == std::errc() && r.ptr == end;
}

}  // namespace

const char* usageText() {
    return "usage: wheelwise [options]\n"
           "  --headless          no window and no sound device (fixed frame time)\n"
           "  --scene NAME        start in scene NAME instead of the splash\n"
           "  --frames N          quit after N frames\n"
           "  --dt S              fixed frame time in seconds (default 1/60 when headless)\n"
           "  --input FILE        scripted pointer and key events (see docs/scripted-input.md)\n"
           "  --data-dir DIR      where progress and settings are kept\n"
           "  --log FILE          write the log to FILE (and switch it on)\n"
           "  --screenshot FILE   write a PNG picture of the last frame\n"
           "  --size WxH          window or screen size in pixels (default 1280x720)\n"
           "  --fullscreen        start in fullscreen (F11 toggles)\n"
           "  --seed N            random seed (default 1)\n"
           "  --help, --version\n";
}

// `args` must not include the program's name, since the walk starts at index 0 and rejects words
// it doesn't know.
std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string a = args[i];
        std::string value;
        bool inlineValue = false;
        // Only the first '=' splits, so "--log=a=b" gives the option "--log" and the value "a=b".
        if (auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = a.substr(eq + 1);
            a = a.substr(0, eq);
            inlineValue = true;
        }
        auto take = [&](std::string& out) {
            if (inlineValue) {
                out = value;
            } else if (i + 1 < args.size()) {
                // Moving `i` on keeps the loop from reading the value as an option of its own.
                out = args[++i];
            } else {
                error = a + " needs a value";
                return false;
            }
            if (out.empty()) {
                error = a + " needs a value";
                return false;
            }
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--scene") {
            if (!take(o.scene)) return std::nullopt;
        } else if (a == "--input") {
            if (!take(o.inputScript)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!take(o.dataDir)) return std::nullopt;
        } else if (a == "--log") {
            if (!take(o.logFile)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!take(o.screenshot)) return std::nullopt;
        } else if (a == "--frames") {
            if (!take(v)) return std::nullopt;
            if (!parseNumber(v, o.frames) || o.frames < 0) {
                error = "--frames needs a whole number, 0 or more";
                return std::nullopt;
            }
        } else if (a == "--dt") {
            if (!take(v)) return std::nullopt;
            // Written as a negated range so that "nan", which from_chars accepts, is refused as
            // well: every comparison with it is false.
            if (!parseNumber(v, o.dt) || !(o.dt > 0 && o.dt <= 1)) {
                error = "--dt needs seconds, more than 0 and at most 1";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!take(v)) return std::nullopt;
            if (!parseNumber(v, o.seed)) {
                error = "--seed needs a whole number";
                return std::nullopt;
            }
        } else if (a == "--size") {
            if (!take(v)) return std::nullopt;
            auto x = v.find('x');
            // "1280x720" splits at the first x into 1280 and 720. In "64x64x64" the second part is
            // "64x64", which parseNumber refuses.
            if (x == std::string::npos || !parseNumber(v.substr(0, x), o.width) ||
                !parseNumber(v.substr(x + 1), o.height) || o.width < 64 || o.height < 64 ||
                o.width > 8192 || o.height > 8192) {
                error = "--size needs WxH, each 64 to 8192";
                return std::nullopt;
            }
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    // An accepted --dt is above 0, so 0 here means none was given. Waiting until after the loop
    // lets --headless and --dt come in either order.
    if (o.headless && o.dt == 0) o.dt = 1.0 / 60.0;
    return o;
}

}  // namespace wheelwise
