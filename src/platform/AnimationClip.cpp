/*
 * Reads animation clips from JSON and works out a track's value at a given time.
 * AnimationClip::parse calls readTrack and readEvent for the list items, and these get their
 * numbers through readValue and jsonFloat. A failure writes its text to error and returns false in
 * one statement; parse puts the clip's name in front of texts from the helpers. Parsing leaves
 * each track with at least one key, sorted by time, and AnimationTrack::sample relies on that
 * order.
 */
#include "platform/AnimationClip.h"

#include <algorithm>
#include <climits>

#include <nlohmann/json.hpp>

#include "platform/JsonNumber.h"

namespace platform {
namespace {

struct PropertyName {
    const char* name;
    AnimatedProperty property;
};
// The names a track's "property" may have, except "scale", which readTrack handles itself. A new
// name also belongs in the error text there, which lists them by hand.
constexpr PropertyName kProperties[] = {
    {"position.x", AnimatedProperty::PositionX}, {"position.y", AnimatedProperty::PositionY},
    {"rotation", AnimatedProperty::Rotation},    {"scale.x", AnimatedProperty::ScaleX},
    {"scale.y", AnimatedProperty::ScaleY},       {"opacity", AnimatedProperty::Opacity},
    {"active", AnimatedProperty::Active},
};

// Accepts true and false for every property, as 1 and 0. Numbers for Active are brought to the
// same two values: 0.5 gives 1, 0.49 gives 0.
bool readValue(const nlohmann::json& v, AnimatedProperty property, float& out) {
    if (v.is_boolean()) {
        out = v.get<bool>() ? 1.0f : 0.0f;
        return true;
    }
    if (!jsonFloat(v, out)) return false;
    if (property == AnimatedProperty::Active) out = out >= 0.5f ? 1.0f : 0.0f;
    return true;
}

bool readTrack(const nlohmann::json& t, std::vector<AnimationTrack>& out, std::string& error) {
    if (!t.is_object()) return (error = "a track must be an object"), false;
    AnimationTrack track;
    if (auto p = t.find("path"); p != t.end()) {
        if (!p->is_string()) return (error = "a track's \"path\" must be text"), false;
        track.path = p->get<std::string>();
    }
    auto prop = t.find("property");
    if (prop == t.end() || !prop->is_string())
        return (error = "a track needs a \"property\""), false;
    const std::string propName = prop->get<std::string>();
    // "scale" is one track in the file but becomes two in memory, ScaleX and ScaleY with the same
    // keys.
    bool uniformScale = propName == "scale";
    bool known = uniformScale;
    for (const PropertyName& p : kProperties)
        if (propName == p.name) {
            track.property = p.property;
            known = true;
        }
    if (!known)
        return (error = "unknown property '" + propName +
                        "' (position.x, position.y, rotation, scale, scale.x, scale.y, opacity, "
                        "active)"),
               false;
    if (uniformScale) track.property = AnimatedProperty::ScaleX;
    if (auto ip = t.find("interpolation"); ip != t.end()) {
        if (*ip == "step")
            track.step = true;
        else if (*ip != "linear")
            return (error = "interpolation must be \"linear\" or \"step\""), false;
    }
    // Overrides even a written "linear": a value between on and off has no meaning, so the track
    // jumps from key to key.
    if (track.property == AnimatedProperty::Active) track.step = true;
    auto keys = t.find("keys");
    if (keys == t.end() || !keys->is_array() || keys->empty())
        return (error = "track '" + propName + "' needs \"keys\": [[time, value], ...]"), false;
    for (const auto& k : *keys) {
        Keyframe key;
        if (!k.is_array() || k.size() != 2 || !jsonFloat(k[0], key.time) ||
            !readValue(k[1], track.property, key.value))
            return (error = "track '" + propName + "': a key is [time, value] (finite numbers)"),
                   false;
        if (key.time < 0)
            return (error = "track '" + propName + "': a key time is negative"), false;
        track.keys.push_back(key);
    }
    // Keys may come in any order. The stable sort keeps the file's order among keys of equal time,
    // and that order decides which value holds from that time on.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    // Pushed as a copy, because the same track may be changed and pushed again for ScaleY.
    out.push_back(track);
    if (uniformScale) {
        track.property = AnimatedProperty::ScaleY;
        out.push_back(std::move(track));
    }
    return true;
}

bool readEvent(const nlohmann::json& e, AnimationEvent& out, std::string& error) {
    if (!e.is_object()) return (error = "an event must be an object"), false;
    auto time = e.find("time");
    auto call = e.find("call");
    if (time == e.end() || !jsonFloat(*time, out.time) || out.time < 0)
        return (error = "an event needs a \"time\" of 0 or more"), false;
    if (call == e.end() || !call->is_string() || call->get<std::string>().empty())
        return (error = "an event needs a \"call\" naming an operation"), false;
    out.operation = call->get<std::string>();
    if (auto arg = e.find("arg"); arg != e.end()) {
        if (arg->is_boolean())
            out.arg = OperationArg::ofBool(arg->get<bool>());
        else if (arg->is_number_integer() && arg->get<long long>() >= INT_MIN &&
                 arg->get<long long>() <= INT_MAX && !arg->is_number_unsigned())
            out.arg = OperationArg::ofInt(arg->get<int>());
        else if (float f = 0; jsonFloat(*arg, f))
            out.arg = OperationArg::ofFloat(f);
        else if (arg->is_string())
            out.arg = OperationArg::ofString(arg->get<std::string>());
        else
            return (error = "event '" + out.operation +
                            "': \"arg\" must be a number, true/false or text"),
                   false;
    }
    return true;
}

}  // namespace

// Before the first key and after the last, the end values hold. Between them, next is the first
// key later than time, so the key before it is at or before time. For keys (0, 0), (1, 2), (1, 5),
// (2, 5), linear, time 0.5 gives 1 and time 1 gives 5, the later of the two equal keys.
float AnimationTrack::sample(float time) const noexcept {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (step || b.time <= a.time) return a.value;
    const float t = (time - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * t;
}

bool AnimationClip::parse(const std::string& clipName, const nlohmann::json& j, AnimationClip& out,
                          std::string& error) {
    // After a failure, out holds whatever was read up to then, so it is of use only when true is
    // returned.
    out = AnimationClip{};
    out.name = clipName;
    if (!j.is_object()) return (error = "clip '" + clipName + "' must be an object"), false;
    // Refuses a misspelt key at the clip's top level; keys inside tracks and events get no such
    // test.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "length" && it.key() != "tracks" && it.key() != "events")
            return (error = "clip '" + clipName + "': unknown key '" + it.key() + "'"), false;
    float lastTime = 0;
    if (auto tracks = j.find("tracks"); tracks != j.end()) {
        if (!tracks->is_array())
            return (error = "clip '" + clipName + "': \"tracks\" must be a list"), false;
        for (const auto& t : *tracks) {
            if (!readTrack(t, out.tracks, error))
                return (error = "clip '" + clipName + "': " + error), false;
            // The keys are sorted, so the last one is the latest. For "scale" both new tracks have
            // the same keys, so looking at one is enough.
            lastTime = std::max(lastTime, out.tracks.back().keys.back().time);
        }
    }
    if (auto events = j.find("events"); events != j.end()) {
        if (!events->is_array())
            return (error = "clip '" + clipName + "': \"events\" must be a list"), false;
        for (const auto& e : *events) {
            AnimationEvent ev;
            if (!readEvent(e, ev, error))
                return (error = "clip '" + clipName + "': " + error), false;
            lastTime = std::max(lastTime, ev.time);
            out.events.push_back(std::move(ev));
        }
        // Events of equal time stay in the file's order.
        std::stable_sort(
            out.events.begin(), out.events.end(),
            [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    // The default length reaches the latest key or event: a last key at 1.5 and an event at 2 give
    // 2. Without either it is 0.
    out.length = lastTime;
    if (auto length = j.find("length"); length != j.end()) {
        if (!jsonFloat(*length, out.length) || out.length < 0)
            return (error = "clip '" + clipName + "': \"length\" must be a number of seconds"),
                   false;
    }
    // Only events must fit in a given length; keys may lie beyond it. An event exactly at the end
    // is allowed.
    for (const AnimationEvent& ev : out.events)
        if (ev.time > out.length)
            return (error = "clip '" + clipName + "': event '" + ev.operation +
                            "' comes after the clip's length"),
                   false;
    return true;
}

}  // namespace platform
