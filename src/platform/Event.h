// A scene-wired event: the calls a button click, a slider change or an animation event makes.
// In scene data it is a list of calls:
//   [{"target": "@Canvas/Pause", "class": "Pause", "call": "TogglePause"},
//    {"target": "@Canvas/Panel", "call": "SetActive", "arg": false}]
// A call without "arg" to an operation that takes one gets the event's own value (a slider's
// value, say). Code can add listeners too.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "FieldCodec.h"
#include "Handle.h"
#include "Operation.h"

namespace platform {

class Component;
class Object;

struct EventCall {
    Ref<Component> component;  // the component whose operation is called ...
    Ref<Object> object;        // ... or, for the built-in "SetActive", the object
    const Operation* operation = nullptr;
    OperationArg arg;
    bool passValue = false;  // take the event's value as the argument
};

class Event {
public:
    void invoke() const { invoke(OperationArg::none()); }
    void invoke(float value) const { invoke(OperationArg::ofFloat(value)); }
    void invoke(bool value) const { invoke(OperationArg::ofBool(value)); }
    void invoke(const OperationArg& value) const;

    void addListener(std::function<void(const OperationArg&)> listener) {
        listeners_.push_back(std::move(listener));
    }
    void removeAllListeners() { listeners_.clear(); }
    [[nodiscard]] bool empty() const noexcept { return calls.empty() && listeners_.empty(); }

    std::vector<EventCall> calls;

private:
    std::vector<std::function<void(const OperationArg&)>> listeners_;
};

template <>
struct FieldCodec<Event> {
    static bool read(const nlohmann::json& j, Event& out, LoadContext& ctx);
};

}  // namespace platform
