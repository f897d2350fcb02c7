// Runs an animation controller (see AnimatorController.h) on its object: holds the parameter
// values, plays the current state's clip onto the object and the objects below it, takes
// transitions and fires the clip's events as operation calls on its own object.
//
// Each frame update advances the animator by the frame's scaled time (so the game's pause
// holds it, transitions included), or by the unscaled time when `unscaledTime` is set (menus
// that animate while the game is paused). A trigger set by a component's update reaches its
// state in that frame if the animator updates later in the frame, else in the next one.
//
// Rules:
// - Parameter and state names are matched when called; for calls every frame, take a
//   ParameterId once with parameter(name). Triggers and bools are interchangeable (a trigger
//   may be set and cleared like a bool, a bool set like a trigger); floats and ints take each
//   other's values. An unknown name, or a type that does not fit, is logged once and ignored.
// - Setting a trigger keeps it set until a transition that tests it is taken, or resetTrigger.
// - Switching the animator on (its object, or the component) starts it again in the default
//   state with every parameter at its default, unless `keepStateOnDisable` is set.
// - Events fire once for every pass of the playhead over their time, however long the frame.
//   An event that changes the state or switches the animator off ends that frame's step.
// - Without a controller (none named, missing, or bad) the animator logs once and does
//   nothing: isInState() is false and currentStateName() is "".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AnimatorController.h"
#include "Component.h"
#include "Handle.h"

namespace platform {

class Object;
class Tintable;

struct ParameterId {
    int index = -1;
    [[nodiscard]] constexpr bool valid() const noexcept { return index >= 0; }
};

class Animator : public Component {
public:
    std::string controller;  // path under content/, e.g. "Animations/Bubble.json"
    float speed = 1;         // multiplies every state's speed; 0 holds
    bool unscaledTime = false;
    bool keepStateOnDisable = false;

    // --- parameters -----------------------------------------------------------------------
    [[nodiscard]] ParameterId parameter(const std::string& name) const;
    void setTrigger(const std::string& name);
    void setTrigger(ParameterId id);
    void resetTrigger(const std::string& name);
    void setBool(const std::string& name, bool value);
    void setBool(ParameterId id, bool value);
    [[nodiscard]] bool getBool(const std::string& name) const;
    void setFloat(const std::string& name, float value);
    void setFloat(ParameterId id, float value);
    [[nodiscard]] float getFloat(const std::string& name) const;
    void setInteger(const std::string& name, int value);
    [[nodiscard]] int getInteger(const std::string& name) const;

    // --- states -------------------------------------------------------------------------------
    // Starts a state by name from its beginning (the clip's pose shows at the next update).
    void play(const std::string& stateName);
    [[nodiscard]] bool isInState(std::string_view stateName) const;
    [[nodiscard]] const std::string& currentStateName() const;
    // Passes through the current state's clip: 0.5 halfway through the first, 2.0 after two.
    // A state without a clip (or with a clip of length 0) reads 1.
    [[nodiscard]] float normalizedTime() const;
    // Back to the default state at its beginning, every parameter at its default.
    void reset();
    [[nodiscard]] bool hasController() const noexcept { return controller_ != nullptr; }

    // Moves the animator on by `seconds` of its own time (before `speed`); update() calls it.
    void advance(float seconds);

    void awake() override;
    void onEnable() override;
    void update() override;

private:
    struct Binding {
        const AnimationTrack* track = nullptr;
        Ref<Object> target;
        struct Tint {
            Ref<Component> component;
            Tintable* tintable = nullptr;
        };
        std::vector<Tint> tints;  // opacity tracks
    };
    enum class Access { Flag, Number };

    int lookUp(const std::string& name, Access access) const;
    bool usable(ParameterId id, Access access) const;
    void enter(int state);
    void bind();
    [[nodiscard]] const AnimationClip* clip() const noexcept;
    [[nodiscard]] double clipLength() const noexcept;
    [[nodiscard]] double stateSpeed() const noexcept;
    [[nodiscard]] bool conditionsHold(const AnimatorTransition& t) const noexcept;
    [[nodiscard]] const AnimatorTransition* dueTransition() const noexcept;
    [[nodiscard]] double earliestExit(double from, double to) const noexcept;
    void take(const AnimatorTransition& t);
    // Moves the playhead to `stateTime`: the pose, then the events passed. False when an event
    // (or a show/hide) changed the state or switched the animator off.
    bool moveTo(double stateTime);
    bool applyPose(double clipTime);
    bool fireEvents(double from, double to);
    [[nodiscard]] bool interrupted(std::uint32_t generation) const noexcept;
    void warnOnce(const std::string& key, const std::string& text) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    int state_ = -1;
    double time_ = 0;       // seconds of clip time since the state began
    double eventsTo_ = -1;  // events are checked up to here; below 0 before the state's first step
    bool needsPose_ = false;
    std::uint32_t generation_ = 0;  // grows at every change of state
    std::vector<Binding> bindings_;
    mutable std::vector<std::string> warned_;
};

}  // namespace platform
