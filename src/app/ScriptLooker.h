// What a scripted run sees of the game: where an object shows on the screen, for the input
// script's waits and its touches "on" an object (docs/scripted-input.md). An object is named by
// its path or by the end of one ("Body/Bed" finds the bed wherever the vehicle put its body);
// it shows while it is active, at its place through the main camera, or, for a control, at
// the middle of its rectangle. Only scripted runs use it, and only while a script waits or
// touches something it names.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "platform/Handle.h"
#include "platform/Math.h"

namespace platform {
class Engine;
class Object;
}  // namespace platform

namespace wheelwise {

class ScriptLooker {
public:
    explicit ScriptLooker(platform::Engine& engine) : engine_(engine) {}

    // Top-left screen pixels of the object, or nothing when it is not there or switched off.
    [[nodiscard]] std::optional<platform::Vec2> operator()(const std::string& name);

private:
    platform::Object* find(const std::string& name);

    platform::Engine& engine_;
    std::unordered_map<std::string, platform::Ref<platform::Object>> found_;  // by name
};

}  // namespace wheelwise
