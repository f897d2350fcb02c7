// Shaking the device wipes a dirty screen. On a screen overlay (mud, water) that carries its
// VFXCanvas: every physics step the device's acceleration goes through a low-pass filter, and
// a jolt of `shakeAmount` g on any axis against the filtered value wipes the screen the way
// a press of the wash button does (ActionButton::Wash) and puts the button's light out.
//
// It acts only while the vehicle's action button is in `all_wash`: a shake during another
// action (a trash can being lifted, the ladder, the tow hook) leaves it alone. The filter
// starts from the reading at hand each time the overlay comes on, so a device at rest is never
// taken for a shake; a `LowPassKernelWidthInSeconds` of 0 or less means no filtering.
// On a desktop the S key or a gamepad's Y button stands for a shake (Input::pushShake).
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace wheelwise {

class CarController2D;

class Shake : public platform::Component {
public:
    platform::Ref<CarController2D> vehicle;
    float LowPassKernelWidthInSeconds = 1;
    float shakeAmount = 0.3f;  // g against the filtered value

    // The filter's share of each new sample: the sample interval over the kernel width,
    // clamped to [0, 1]; 1 (no filtering) for a width of 0 or less.
    [[nodiscard]] static float filterFactor(float interval, float kernelWidth) noexcept;
    [[nodiscard]] platform::Vec3 lowPass() const noexcept { return lowPassValue_; }
    [[nodiscard]] int wipes() const noexcept { return wipes_; }

    void onEnable() override;
    void start() override;
    void fixedUpdate() override;

private:
    void wipe();

    float AccelerometerUpdateInterval_ = 1.0f / 60.0f;
    float LowPassFilterFactor_ = 1.0f / 60.0f;
    platform::Vec3 lowPassValue_{};
    platform::Vec3 Acc_{};
    platform::Vec3 DeltaAcc_{};
    bool seeded_ = false;
    int wipes_ = 0;
};

}  // namespace wheelwise
