// The level's registry of on-screen controls and of the current control mode. `instance` is
// the live level's (it reads empty once its scene is gone). The fire truck sets the mode
// (Hose while the hose is on); vehicle switching sets currentVehicle.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/FieldCodec.h"
#include "platform/Handle.h"
#include "vehicles/VehicleType.h"

namespace platform {
class UISlider;
class UIButton;
class SpringJoint2D;
}  // namespace platform

namespace wheelwise {

enum class ControllerMode : std::int32_t { Drive = 0, Hose = 1, Object = 2 };
WHEELWISE_ENUM_NAMES(ControllerMode, {"Drive", ControllerMode::Drive},
                     {"Hose", ControllerMode::Hose}, {"Object", ControllerMode::Object})

class SceneControllerLevel : public platform::Component {
public:
    static platform::Ref<SceneControllerLevel> instance;

    platform::Ref<platform::Object> objectModeIndicator;
    platform::Ref<platform::UISlider> sliderDumpTruck;
    platform::Ref<platform::UIButton> buttonDumpTruck;
    platform::Ref<platform::UISlider> sliderGarbageTruck;
    platform::Ref<platform::UIButton> buttonGarbageTruck;
    platform::Ref<platform::UISlider> sliderBulldozer;
    platform::Ref<platform::UIButton> buttonBulldozer;
    platform::Ref<platform::UISlider> sliderHelicopter, sliderHelicopterVertical;
    platform::Ref<platform::UIButton> buttonHelicopter;
    platform::Ref<platform::UISlider> sliderFireTruck;
    platform::Ref<platform::UIButton> buttonFireTruck, buttonSecondaryFireTruck;
    platform::Ref<platform::Object> gameObjectFireTruckHosePivot, gameObjectFireTruckHose;
    VehicleType currentVehicle = VehicleType::dumptruck;
    ControllerMode currentMode = ControllerMode::Drive;
    // Kept for scenes; nothing acts on them.
    platform::Ref<platform::SpringJoint2D> hoseSpringJoint;
    float hoseAngle = 0;
    std::vector<platform::Ref<platform::Object>> interactableObjects;
    platform::Ref<platform::Object> currentObject;
    bool objectModeRespondedToJoystickAlready = false;

    [[nodiscard]] float deadzone() const noexcept { return deadzone_; }
    [[nodiscard]] float shakeGestureDelay() const noexcept { return shakeGestureDelay_; }
    [[nodiscard]] float shakeGestureTimeElapsed() const noexcept {
        return shakeGestureTimeElapsed_;
    }

    // Records the instance; a run that starts in the level (--scene) reads the progress file
    // here, as the title would have, so the level starts from the saved record.
    void awake() override;

private:
    float deadzone_ = 50;
    float shakeGestureDelay_ = 0.5f;
    float shakeGestureTimeElapsed_ = 0;
};

}  // namespace wheelwise
