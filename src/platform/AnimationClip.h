// One clip of an animation controller: tracks that move, rotate, scale, fade or show/hide an
// object (the animator's own or one below it) over time, and events that call a component
// operation of the animator's object at a time in the clip. Immutable once read.
//
// JSON (inside a controller file, see docs/scene-format.md):
//   {"length": 0.5,
//    "tracks": [{"path": "Icon", "property": "opacity", "interpolation": "linear",
//                "keys": [[0, 0], [0.5, 1]]}],
//    "events": [{"time": 0.5, "call": "OnShown", "arg": 2}]}
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Operation.h"

namespace platform {

enum class AnimatedProperty : std::uint8_t {
    PositionX,
    PositionY,
    Rotation,
    ScaleX,
    ScaleY,
    Opacity,
    Active
};

struct Keyframe {
    float time = 0;   // seconds into the clip
    float value = 0;  // units of the property (world units, degrees, 0..1; active: 0 or 1)
};

struct AnimationTrack {
    std::string path;  // below the animator's object, "a/b"; "" is the object itself
    AnimatedProperty property = AnimatedProperty::PositionX;
    bool step = false;           // hold each key until the next (always so for "active")
    std::vector<Keyframe> keys;  // sorted by time, at least one

    // The value at `time`: the first key's before it, the last key's after it.
    [[nodiscard]] float sample(float time) const noexcept;
};

struct AnimationEvent {
    float time = 0;
    std::string operation;
    OperationArg arg;
};

class AnimationClip {
public:
    std::string name;
    float length = 0;  // seconds; from the file, else the last key or event
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // sorted by time

    // Reads a clip; false with the reason in `error`.
    static bool parse(const std::string& clipName, const nlohmann::json& j, AnimationClip& out,
                      std::string& error);
};

}  // namespace platform
