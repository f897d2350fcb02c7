// The vehicle's one context button: its current action kind, one icon per kind, its light,
// and the action a press runs on the vehicle's tool.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/FieldCodec.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "vehicles/VehicleType.h"

namespace platform {
class Animator;
}

namespace wheelwise {

class CarController2D;
class Pause;
class VehicleSounds;

enum class ActionType : std::int32_t {
    dt_dump = 0,
    all_wash = 1,
    gt_crush = 2,
    gt_lift = 3,
    bz_push = 4,
    c_swing = 5,
    tt_attach = 6,
    cm_pour = 7,
    ft_hose = 8,
    ft_ladder = 9,
};
WHEELWISE_ENUM_NAMES(ActionType, {"dt_dump", ActionType::dt_dump},
                     {"all_wash", ActionType::all_wash}, {"gt_crush", ActionType::gt_crush},
                     {"gt_lift", ActionType::gt_lift}, {"bz_push", ActionType::bz_push},
                     {"c_swing", ActionType::c_swing}, {"tt_attach", ActionType::tt_attach},
                     {"cm_pour", ActionType::cm_pour}, {"ft_hose", ActionType::ft_hose},
                     {"ft_ladder", ActionType::ft_ladder})
[[nodiscard]] const char* actionTypeName(ActionType t) noexcept;

class ActionButton : public platform::Component {
public:
    using ActionType = wheelwise::ActionType;

    ActionType initialState = ActionType::dt_dump;
    platform::Ref<platform::Object> playerVehicle;
    std::vector<platform::Ref<platform::Object>> stateIcons;  // indexed by ActionType
    platform::Ref<Pause> pauseButton;

    [[nodiscard]] ActionType CurrentState() const noexcept { return currentState_; }
    [[nodiscard]] ActionType PrevState() const noexcept { return prevState_; }
    [[nodiscard]] bool locked() const noexcept { return lockButton_; }

    // Switches the kind (and its icon); with flashLED the light goes on (held with holdLED).
    void ChangeState(ActionType newState, bool flashLED, bool holdLED);
    // Light on; unless holdLED it goes off again after 3 s.
    void PressDisplay(bool holdLED);
    // Light off.
    void ClearDisplay();
    void FlashLED();
    // Runs the current kind's action on the vehicle's tool. A press while locked is dropped
    // (except for the ladder) unless hacksOn: a press the game makes itself.
    void PreformAction(bool hacksOn);
    // Wipes the screen: the wiper of the overlay shown last, and its sound with doPlaySFX.
    void Wash(bool doPlaySFX);

    // How long a press of a kind locks the button (0: no timed lock; the lift locks until it
    // ends instead).
    [[nodiscard]] static float lockTime(ActionType t) noexcept;
    // The vehicle's own action (what a wipe returns to); false for the helicopter and others.
    [[nodiscard]] static bool ownAction(VehicleType v, ActionType& out) noexcept;

    void start() override;
    // Its timed locks and the lift end with it (sequences stop when the vehicle is switched
    // off): the button comes back unlocked, and pausing is allowed again.
    void onDisable() override;

private:
    platform::Sequence lightTimer();
    platform::Sequence timedLock(float seconds);
    platform::Sequence liftSequence();
    platform::Sequence liftStep(float at, int step);
    void runLiftStep(int step);
    void allowPause(bool on);
    void playAction(bool primary);
    [[nodiscard]] CarController2D* car() const;
    template <class T>
    [[nodiscard]] T* tool() const {
        platform::Object* v = playerVehicle.get();
        return v ? v->getComponent<T>() : nullptr;
    }
    void showIcon(ActionType t, bool on);
    platform::Animator* animator();

    ActionType currentState_ = ActionType::dt_dump;
    ActionType prevState_ = ActionType::dt_dump;
    bool lockButton_ = false;
    platform::Ref<VehicleSounds> vSounds_;
};

}  // namespace wheelwise
