#include "tools/GarbageTruck.h"

#include "platform/Animator.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Operation.h"
#include "platform/UISlider.h"
#include "vehicles/ActionButton.h"
#include "vehicles/CarController2D.h"
#include "vehicles/VehicleSounds.h"

namespace wheelwise {

WHEELWISE_REGISTER(GarbageTruck) {
    f.field("bin", &GarbageTruck::bin);
    f.field("arm", &GarbageTruck::arm);
    f.field("garbagePuff", &GarbageTruck::garbagePuff);
    f.field("compactor", &GarbageTruck::compactor);
    f.op("GrabTrash", &GarbageTruck::GrabTrash);
    f.op("OpenTrash", &GarbageTruck::OpenTrash);
    f.op("ShakeOutTrash", &GarbageTruck::ShakeOutTrash);
    f.op("DropTrash", &GarbageTruck::DropTrash);
    f.op("UseCompactor", &GarbageTruck::UseCompactor);
    f.op("ActivatePuff", &GarbageTruck::ActivatePuff);
    f.op("EnableTruck", &GarbageTruck::EnableTruck);
}

CarController2D* GarbageTruck::car() const {
    return object().getComponent<CarController2D>();
}

void GarbageTruck::start() {
    if (CarController2D* c = car()) vSounds_ = c->sounds();
}

void GarbageTruck::play(int state) {
    if (VehicleSounds* s = vSounds_.get())
        s->PlayStateSound(static_cast<SoundState>(state), false, true);
}

void GarbageTruck::GrabTrash() {
    platform::Object* can = bin.get();
    if (!can) return;
    platform::Log::info("Grab");
    play(static_cast<int>(SoundState::vehicle_action));
    if (CarController2D* c = car()) {
        c->brake();
        if (auto* s = c->vehicleControls.get()) s->SetValue(0);
    }
    can->callOperation("KickRaccoon", platform::OperationArg::none());
    const platform::Vec2 to = arm ? arm->position().xy() : can->position().xy();
    startSequence("MoveFromTo", MoveFromTo(can->position().xy(), to, 0.1f));
    hook = true;
    dropping = true;
}

platform::Sequence GarbageTruck::MoveFromTo(platform::Vec2 pointA, platform::Vec2 pointB,
                                            float time) {
    if (moving) co_return;
    moving = true;
    float t = 0;
    while (t < 1) {
        if (platform::Object* can = bin.get()) can->setPosition(platform::lerp(pointA, pointB, t));
        co_await platform::nextFrame();
        t += engine().clock().deltaTime() / time;
    }
    hook = false;
    platform::Object* can = bin.get();
    platform::Object* tip = arm.get();
    if (can && tip) {
        can->setParent(tip);
        can->setPosition(tip->position().xy());
    }
}

void GarbageTruck::OpenTrash() {
    if (platform::Object* can = bin.get())
        if (auto* a = can->getComponent<platform::Animator>()) a->setTrigger("Open");
}

void GarbageTruck::ShakeOutTrash() {
    if (platform::Object* can = bin.get())
        can->callOperation("DumpGarbage", platform::OperationArg::none());
}

void GarbageTruck::DropTrash() {
    platform::Object* can = bin.get();
    if (!can) return;
    // The can lands by itself and then lets the truck drive; a can that cannot fall (no can
    // component on it) lets it drive at once, so the truck is never left stuck.
    if (can->callOperation("Fall", platform::OperationArg::none()) == 0) EnableTruck();
    if (auto* a = can->getComponent<platform::Animator>()) a->setTrigger("Close");
    bin.reset();
    if (CarController2D* c = car())
        if (ActionButton* b = c->actionButton.get())
            b->ChangeState(ActionType::gt_crush, false, false);
    dropping = false;
}

void GarbageTruck::EnableTruck() {
    if (CarController2D* c = car()) c->Enabled = true;
}

void GarbageTruck::UseCompactor() {
    if (auto* a = compactor.get()) a->setTrigger("On");
    if (!compactorSFXOnce) {
        stopSequence("PlayCompactorSFX");
        startSequence("PlayCompactorSFX", PlayCompactorSFX());
        compactorSFXOnce = true;
    }
    play(static_cast<int>(SoundState::vehicle_action));
}

platform::Sequence GarbageTruck::PlayCompactorSFX() {
    co_await platform::seconds(3.0);
    play(static_cast<int>(SoundState::vehicle_use_compactor));
    ActivatePuff();
    compactorSFXOnce = false;
}

void GarbageTruck::ActivatePuff() {
    if (puffOnce) return;
    if (auto* p = garbagePuff.get()) p->setActive(true);
    startSequence("DisablePuff", DisablePuff());
    puffOnce = true;
}

platform::Sequence GarbageTruck::DisablePuff() {
    co_await platform::seconds(1.0);
    if (auto* p = garbagePuff.get()) p->setActive(false);
    puffOnce = false;
}

}  // namespace wheelwise
