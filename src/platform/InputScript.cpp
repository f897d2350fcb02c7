#include "InputScript.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "BinaryFile.h"
#include "JsonNumber.h"

namespace platform {
namespace {

constexpr std::size_t kMaxEvents = 200000;
constexpr double kDragStep = 1.0 / 30.0;  // moves of a scripted drag, per second of drag
// Later than any run: a time past this is a mistake (and 1e308 + 0.1 is still 1e308).
constexpr double kMaxTime = 1e7;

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
    return parse(
        std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()), path,
        error);
}

bool InputScript::parse(std::string_view text, const std::string& label, std::string& error) {
    events_.clear();
    next_ = 0;
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("events") ||
        !doc["events"].is_array()) {
        error = label + ": an input script is {\"events\": [...]} in valid JSON";
        return false;
    }
    std::size_t index = 0;
    for (const auto& e : doc["events"]) {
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
            return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(screenWidth_) &&
                   p.y <= static_cast<float>(screenHeight_);
        };
        const std::string screen =
            std::to_string(screenWidth_) + " x " + std::to_string(screenHeight_);
        auto point = [&](ScriptEvent::Type kind) {
            ev.type = kind;
            if (!e.contains("x") || !e.contains("y") || !jsonFloat(e["x"], ev.position.x) ||
                !jsonFloat(e["y"], ev.position.y))
                return fail("needs \"x\" and \"y\" in screen pixels");
            if (!onScreen(ev.position)) return fail("is off the screen of " + screen + " pixels");
            events_.push_back(ev);
            return true;
        };
        auto key = [&](ScriptEvent::Type kind) {
            ev.type = kind;
            if (!e.contains("key") || !e["key"].is_string()) return fail("needs a \"key\" name");
            ev.key = keyFromName(e["key"].get<std::string>());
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
        } else if (type == "tap") {
            // Down now, up a tenth of a second later, as a finger does.
            if (!(ok = point(ScriptEvent::Type::PointerDown))) return false;
            ScriptEvent up = events_.back();
            up.type = ScriptEvent::Type::PointerUp;
            up.time = t + 0.1;
            events_.push_back(up);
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
            bool hold = e.contains("hold") && e["hold"].is_boolean() && e["hold"].get<bool>();
            ev.type = ScriptEvent::Type::PointerDown;
            ev.position = from;
            events_.push_back(ev);
            int steps = std::max(1, static_cast<int>(duration / kDragStep));
            for (int i = 1; i <= steps; ++i) {
                ScriptEvent m;
                m.type = ScriptEvent::Type::PointerMove;
                m.time = t + duration * i / steps;
                m.position = lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
                events_.push_back(m);
            }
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
        if (events_.size() > kMaxEvents) return fail("too many events");
        ++index;
    }
    std::stable_sort(events_.begin(), events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    return true;
}

bool InputScript::feed(double time, Input& input, std::vector<std::string>& screenshots) {
    while (next_ < events_.size() && events_[next_].time <= time + 1e-9) {
        const ScriptEvent& e = events_[next_++];
        switch (e.type) {
            case ScriptEvent::Type::PointerDown:
                input.pushPointerDown(e.position);
                break;
            case ScriptEvent::Type::PointerMove:
                input.pushPointerMove(e.position);
                break;
            case ScriptEvent::Type::PointerUp:
                input.pushPointerUp(e.position);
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
                next_ = events_.size();
                return true;
        }
    }
    return next_ >= events_.size() && time > endTime();
}

}  // namespace platform
