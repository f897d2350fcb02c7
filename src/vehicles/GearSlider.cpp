/*
 * Sends a released slider back to 0 unless it rests at an end.
 */
#include "vehicles/GearSlider.h"

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/UISlider.h"

namespace wheelwise {

WHEELWISE_REGISTER(GearSlider) {
    f.op("SnapBack", &GearSlider::SnapBack);
}

void GearSlider::SnapBack() {
    auto* slider = object().getComponent<platform::UISlider>();
    if (!slider) {
        platform::Log::warning("GearSlider: " + object().path() + " has no slider");
        return;
    }
    // The comparison is exact: on a range of -1 to 1, 0.99 returns to 0 and 1 stays.
    if (slider->value == slider->minValue || slider->value == slider->maxValue) return;
    slider->SetValue(0);
}

}  // namespace wheelwise
