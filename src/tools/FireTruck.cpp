#include "tools/FireTruck.h"

#include "platform/Animator.h"
#include "platform/Collider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/UISlider.h"
#include "vehicles/ActionButton.h"
#include "vehicles/CarController2D.h"
#include "vehicles/SceneControllerLevel.h"

namespace wheelwise {

WHEELWISE_REGISTER(FireTruck) {
    f.field("FireHose", &FireTruck::FireHose);
    f.field("lights", &FireTruck::lights);
    f.field("ladderAnim", &FireTruck::ladderAnim);
    f.field("sirenSFX", &FireTruck::sirenSFX);
    f.field("ladderCollider", &FireTruck::ladderCollider);
    f.op("ManageHose", &FireTruck::ManageHose);
    f.op("TurnOffHose", &FireTruck::TurnOffHose);
    f.op("CloseLadder", &FireTruck::CloseLadder);
    f.op("SirenButton", &FireTruck::SirenButton);
    f.op("ManageLadder", &FireTruck::ManageLadder);
}

void FireTruck::start() {
    if (auto* car = object().getComponent<CarController2D>())
        vehicleControls = car->vehicleControls;
}

void FireTruck::ManageHose() {
    if (auto* s = vehicleControls.get()) s->SetValue(0);
    if (isHoseActive) {
        TurnOffHose();
        return;
    }
    if (auto* hose = FireHose.get()) hose->setActive(true);
    isHoseActive = true;
    if (auto* level = SceneControllerLevel::instance.get())
        level->currentMode = ControllerMode::Hose;
}

void FireTruck::TurnOffHose() {
    if (auto* hose = FireHose.get()) hose->setActive(false);
    isHoseActive = false;
    if (auto* level = SceneControllerLevel::instance.get())
        level->currentMode = ControllerMode::Drive;
}

void FireTruck::CloseLadder() {
    if (auto* car = object().getComponent<CarController2D>())
        if (auto* button = car->actionButton.get())
            button->ChangeState(ActionType::ft_hose, true, false);
    if (isLadderActive) TurnOffLadder();
}

void FireTruck::TurnOffLadder() {
    if (auto* a = ladderAnim.get()) a->setTrigger("Down");
    isLadderActive = false;
}

void FireTruck::ManageLadder() {
    if (isLadderActive) {
        if (auto* c = ladderCollider.get()) c->setEnabled(false);
        TurnOffLadder();
        return;
    }
    stopSequence("EnableLadderCollider");
    startSequence("EnableLadderCollider", EnableLadderCollider());
    if (auto* a = ladderAnim.get()) a->setTrigger("Up");
    isLadderActive = true;
}

platform::Sequence FireTruck::EnableLadderCollider() {
    co_await platform::seconds(1.0);
    if (auto* c = ladderCollider.get()) c->setEnabled(true);
}

void FireTruck::SirenButton() {
    sirenEnabled = !sirenEnabled;
    if (auto* s = sirenSFX.get()) s->setActive(sirenEnabled);
    if (auto* l = lights.get()) l->setTrigger(sirenEnabled ? "On" : "Off");
}

}  // namespace wheelwise
