#include "scenery/Shake.h"

#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "vehicles/ActionButton.h"
#include "vehicles/CarController2D.h"
#include "vehicles/VFXCanvas.h"

namespace wheelwise {

WHEELWISE_REGISTER(Shake) {
    f.field("vehicle", &Shake::vehicle);
    f.field("LowPassKernelWidthInSeconds", &Shake::LowPassKernelWidthInSeconds);
    f.field("shakeAmount", &Shake::shakeAmount);
}

float Shake::filterFactor(float interval, float kernelWidth) noexcept {
    if (!(kernelWidth > 0)) return 1;
    return platform::clamp01(interval / kernelWidth);
}

void Shake::onEnable() {
    // The overlay was off: whatever the filter held is old. Start again from the next sample.
    seeded_ = false;
}

void Shake::start() {
    LowPassFilterFactor_ = filterFactor(AccelerometerUpdateInterval_, LowPassKernelWidthInSeconds);
}

void Shake::fixedUpdate() {
    Acc_ = engine().input().acceleration();
    if (!seeded_) {
        lowPassValue_ = Acc_;
        seeded_ = true;
    }
    lowPassValue_ = platform::lerp(lowPassValue_, Acc_, LowPassFilterFactor_);
    DeltaAcc_ = Acc_ - lowPassValue_;
    if (std::fabs(DeltaAcc_.z) >= shakeAmount || std::fabs(DeltaAcc_.x) >= shakeAmount ||
        std::fabs(DeltaAcc_.y) >= shakeAmount)
        wipe();
}

void Shake::wipe() {
    auto* canvas = object().getComponent<VFXCanvas>();
    CarController2D* car = vehicle.get();
    ActionButton* button = car ? car->actionButton.get() : nullptr;
    if (!canvas || !car || !button || button->CurrentState() != ActionType::all_wash) return;
    ++wipes_;
    // The button's own wash (the overlay shown last, the wiper's sound): a shake does what a
    // press of the wash button does.
    button->Wash(true);
    button->ClearDisplay();
}

}  // namespace wheelwise
