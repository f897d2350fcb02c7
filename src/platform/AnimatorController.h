// An animation controller: parameters (trigger, bool, float, int), named states each playing
// a clip, transitions between states on parameter conditions or when a state has played for a
// while, and the clips themselves. Controllers are data files under content/ (the format is in
// docs/scene-format.md); an Animator component runs one. Immutable once read; animators that
// name the same file share one copy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "AnimationClip.h"

namespace platform {

enum class ParameterType : std::uint8_t { Trigger, Bool, Float, Int };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    float defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class ConditionMode : std::uint8_t { IsSet, IsClear, Greater, Less, Equals, NotEquals };

struct TransitionCondition {
    int parameter = 0;
    ConditionMode mode = ConditionMode::IsSet;
    float threshold = 0;
};

struct AnimatorTransition {
    int from = -1;  // kAnyState: from whatever state plays
    int to = 0;
    std::vector<TransitionCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1;                // in passes of the state's clip (1 = once through)
    bool canTransitionToSelf = false;  // for transitions from any state
};

struct AnimatorState {
    std::string name;
    int clip = -1;  // none: the state holds still (length 0)
    float speed = 1;
    int speedParameter = -1;  // a float parameter that multiplies the speed
    bool loop = false;
    std::vector<int> transitions;  // out of this state, in file order
};

class AnimatorController {
public:
    static constexpr int kAnyState = -1;

    std::string path;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<int> anyStateTransitions;  // checked before the current state's own
    std::vector<AnimationClip> clips;
    int defaultState = 0;

    // -1 when there is none. Linear in the number of names: use at set-up, keep the index.
    [[nodiscard]] int parameterIndex(std::string_view name) const noexcept;
    [[nodiscard]] int stateIndex(std::string_view name) const noexcept;

    // Reads a controller; false with the reason in `error`.
    static bool parse(const nlohmann::json& j, AnimatorController& out, std::string& error);

    // The controller in contentDir/path, read once and shared while some animator holds it
    // (read again when the file changed). nullptr, with the reason logged, when it is missing
    // or bad.
    [[nodiscard]] static std::shared_ptr<const AnimatorController> load(
        const std::string& contentDir, const std::string& path);
};

}  // namespace platform
