#include "vehicles/ActionButton.h"

#include <string>

#include "frontend/Pause.h"
#include "platform/Animator.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"

namespace wheelwise {

const char* actionTypeName(ActionType t) noexcept {
    for (const auto& [name, value] : enumNames(ActionType{}))
        if (value == t) return name;
    return "unknown";
}

WHEELWISE_REGISTER(ActionButton) {
    f.field("initialState", &ActionButton::initialState);
    f.field("playerVehicle", &ActionButton::playerVehicle);
    f.field("stateIcons", &ActionButton::stateIcons);
    f.field("pauseButton", &ActionButton::pauseButton);
    f.op("PressDisplay", &ActionButton::PressDisplay);
    f.op("ClearDisplay", &ActionButton::ClearDisplay);
    f.op("FlashLED", &ActionButton::FlashLED);
}

platform::Animator* ActionButton::animator() { return object().getComponent<platform::Animator>(); }

void ActionButton::showIcon(ActionType t, bool on) {
    // The icon list comes from scene data: a kind without an icon is logged and skipped.
    auto i = static_cast<std::size_t>(t);
    if (i >= stateIcons.size()) {
        platform::Log::warning(std::string("ActionButton: no icon for ") + actionTypeName(t));
        return;
    }
    if (platform::Object* icon = stateIcons[i].get()) icon->setActive(on);
}

void ActionButton::start() {
    showIcon(initialState, true);
    currentState_ = prevState_ = initialState;
}

void ActionButton::ChangeState(ActionType newState, bool flashLED, bool holdLED) {
    showIcon(currentState_, false);
    platform::Log::info(std::string("Getting ready to return to prev state ") + actionTypeName(prevState_));
    prevState_ = currentState_;
    currentState_ = newState;
    showIcon(newState, true);
    if (flashLED) PressDisplay(holdLED);
    if (newState == ActionType::all_wash) lockButton_ = false;  // washing is always possible
}

void ActionButton::PressDisplay(bool holdLED) {
    if (auto* a = animator()) a->setTrigger("TurnGreen");
    if (!holdLED) {
        stopSequence("LightTimer");
        startSequence("LightTimer", lightTimer());
    }
}

platform::Sequence ActionButton::lightTimer() {
    co_await platform::seconds(3.0);
    ClearDisplay();
}

void ActionButton::ClearDisplay() {
    if (auto* a = animator()) a->setTrigger("Pressed");
}

void ActionButton::FlashLED() {
    if (auto* a = animator()) a->setTrigger("LED_Green");
}

}  // namespace wheelwise
