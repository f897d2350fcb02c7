// A vehicle wheel: tells its drive controller whether it touches the ground and which way
// the ground runs under it, and switches its dust effect by the kind of ground it touched.
//
// Rules: the controller sets WheelType and CarController when it joins the wheel; until then
// (or when the vehicle has no controller) contacts change nothing but the dust effect.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/FieldCodec.h"
#include "platform/Handle.h"
#include "vehicles/TerrainInfo.h"

namespace platform {
class ParticleEmitter;
}

namespace wheelwise {

class CarController2D;

enum class WheelTyp : std::int32_t { FrontWheel = 0, BackWheel = 1 };
WHEELWISE_ENUM_NAMES(WheelTyp, {"FrontWheel", WheelTyp::FrontWheel},
                     {"BackWheel", WheelTyp::BackWheel})

class Wheel2D : public platform::Component {
public:
    using WheelTyp = wheelwise::WheelTyp;

    WheelTyp WheelType = WheelTyp::FrontWheel;  // set by the controller
    bool UseThisSettings = false;  // this wheel's DamperSize instead of the controller's
    float DamperSize = 0.1f;       // suspension travel, world units (±)
    float DamperStiffness = 6;     // kept for scenes; the spring joint has its own
    platform::Ref<platform::ParticleEmitter> displayFX;  // the dust for the current ground
    std::vector<platform::Ref<platform::ParticleEmitter>>
        vehicleFX;                                   // one per TerrainType; entries may be empty
    platform::Ref<platform::Object> CarController;   // the vehicle body, set by the controller
    TerrainType currentTerrain = TerrainType::Dirt;  // the ground touched last

    void onCollisionEnter2D(const platform::Collision2D& collision) override;
    void onCollisionStay2D(const platform::Collision2D& collision) override;
    void onCollisionExit2D(const platform::Collision2D& collision) override;

    // The drive direction along a contact normal: the unit normal turned 90° clockwise,
    // (0, 0) for a normal of length 1e-5 or less. Flat ground (normal up) gives (1, 0).
    [[nodiscard]] static platform::Vec2 driveDirection(platform::Vec2 normal) noexcept;

private:
    // The controller on CarController and its body's collider, looked up when CarController
    // changes (not at every contact of every step).
    [[nodiscard]] CarController2D* controller();
    [[nodiscard]] const platform::Collider2D* carBodyCollider();
    platform::Ref<platform::Object> controllerFrom_;
    platform::Ref<CarController2D> controller_;
    platform::Ref<platform::Collider2D> carBody_;
};

}  // namespace wheelwise
