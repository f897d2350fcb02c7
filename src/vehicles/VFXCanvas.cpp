/*
 * Drives one overlay through its animator and, on a wipe, the action button of the vehicle in use.
 * Wippers and RunOff only start an animation; the overlay goes off later, when resetAnim is
 * called. The button references are one per vehicle kind, so the caller has to pass the kind being
 * driven.
 */
#include "vehicles/VFXCanvas.h"

#include "platform/Animator.h"
#include "platform/ComponentRegistry.h"
#include "vehicles/ActionButton.h"

namespace wheelwise {

WHEELWISE_REGISTER(VFXCanvas) {
    f.field("vfx", &VFXCanvas::vfx);
    f.field("anim", &VFXCanvas::anim);
    f.field("action", &VFXCanvas::action);
    f.field("actionGT", &VFXCanvas::actionGT);
    f.field("actionBZ", &VFXCanvas::actionBZ);
    f.field("actionCr", &VFXCanvas::actionCr);
    f.field("actionTt", &VFXCanvas::actionTt);
    f.field("actionCm", &VFXCanvas::actionCm);
    f.field("actionFt", &VFXCanvas::actionFt);
    f.op("RunOff", &VFXCanvas::RunOff);
    f.op("resetAnim", &VFXCanvas::resetAnim);
    f.op("Hide", &VFXCanvas::Hide);
}

void VFXCanvas::Wippers(VehicleType vehicle) {
    if (auto* a = anim.get()) a->setBool("Wipe", true);
    ActionButton* button = nullptr;
    ActionType own{};
    switch (vehicle) {
        case VehicleType::dumptruck:
            button = action.get();
            break;
        case VehicleType::garbagetruck:
            button = actionGT.get();
            break;
        case VehicleType::bulldozer:
            button = actionBZ.get();
            break;
        case VehicleType::crane:
            button = actionCr.get();
            break;
        case VehicleType::towtruck:
            button = actionTt.get();
            break;
        case VehicleType::cementmixer:
            button = actionCm.get();
            break;
        case VehicleType::firetruck:
            button = actionFt.get();
            break;
        // Wipe is already set by now, so leaving here skips only the button.
        default:
            return;
    }
    // ownAction fills own and reports whether the kind has an action; own is not used when it
    // returns false.
    if (button && ActionButton::ownAction(vehicle, own)) button->ChangeState(own, false, true);
}

void VFXCanvas::RunOff() {
    platform::Animator* a = anim.get();
    // With no animator no clip can end in resetAnim, so the overlay is hidden at once.
    if (!a) {
        Hide();
        return;
    }
    if (const platform::ParameterId id = a->parameter("RunOff"); id.valid()) {
        a->setTrigger(id);
    } else {
        a->setBool("Wipe", true);
    }
}

void VFXCanvas::resetAnim() {
    // Wipe is a bool, not a trigger: it stays true until cleared here, and would otherwise still
    // be set when the overlay is next shown.
    if (auto* a = anim.get()) a->setBool("Wipe", false);
    Hide();
}

void VFXCanvas::Hide() {
    if (auto* o = vfx.get()) o->setActive(false);
}

}  // namespace wheelwise
