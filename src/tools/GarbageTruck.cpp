/*
 * Runs a garbage truck's can lift and its compactor. The trigger callbacks keep inReach_ and
 * choose the can in bin, and the action button shows what can be done with it. GrabTrash pulls
 * that can to the arm, the physics and late updates hold it there, and DropTrash releases it and
 * offers the next one. The flags hook and dropping block new offers during a lift. The compactor
 * and the puff run as separate timed sequences, each guarded by its own flag.
 */
#include "tools/GarbageTruck.h"

#include <algorithm>

#include "jobs/ContactBody.h"
#include "platform/Animator.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "platform/UISlider.h"
#include "tools/Carried.h"
#include "tools/Trashcan.h"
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

namespace {

constexpr float kGrabSeconds = 0.1f;
constexpr double kCompactorDelay = 3.0;
constexpr double kPuffSeconds = 1.0;

}  // namespace

CarController2D* GarbageTruck::car() const {
    return object().getComponent<CarController2D>();
}

void GarbageTruck::start() {
    CarController2D* c = car();
    platform::Object* sfx = c ? c->SFXObject.get() : nullptr;
    if (sfx) vSounds_ = sfx->getComponent<VehicleSounds>();
}

void GarbageTruck::play(int state) {
    if (VehicleSounds* s = vSounds_.get())
        s->PlayStateSound(static_cast<SoundState>(state), false, true);
}

// --- the can in reach ---------------------------------------------------------------------

namespace {

bool standing(const Trashcan& can) {
    auto* rb = can.object().getComponent<platform::Rigidbody2D>();
    return rb && rb->isKinematic();  // a falling can is not taken
}

// A can that gave its only load has nothing more for the truck.
bool emptied(const Trashcan& can) {
    // Both flags are needed: a can without allowDumpOnce never counts as emptied, however often it
    // has been dumped.
    return can.allowDumpOnce && can.hasDumpedOnce;
}

}  // namespace

void GarbageTruck::takeCan(Trashcan& can) {
    // Clearing this lets the next grab run MoveFromTo, which ends at once while the flag is set.
    moving = false;
    bin = &can.object();
    platform::Log::info("Trash detected!");
    CarController2D* c = car();
    if (ActionButton* b = c ? c->actionButton.get() : nullptr)
        if (b->CurrentState() != ActionType::all_wash)
            b->ChangeState(ActionType::gt_lift, true, false);
}

// Picks the first standing can in reach, and replaces it only when it is emptied and a later one
// is not. With an emptied can, a full can and another full can in the list, the second is taken.
// If every standing can is emptied, the first is still offered.
void GarbageTruck::offerNext() {
    if (hook || dropping || bin) return;
    // Cans destroyed while in reach are removed first, because the loop below uses each reference
    // without a null check.
    std::erase_if(inReach_, [](const platform::Ref<Trashcan>& r) { return r.empty(); });
    Trashcan* best = nullptr;
    for (auto& ref : inReach_) {
        Trashcan* can = ref.get();
        if (!standing(*can)) continue;
        if (!best || (emptied(*best) && !emptied(*can))) best = can;
    }
    if (best) takeCan(*best);
}

void GarbageTruck::onTriggerEnter2D(platform::Collider2D& other) {
    Trashcan* can = componentOnBody<Trashcan>(other);
    if (!can) return;
    // A can has several colliders and each one can enter, so the can is listed only if it is not
    // there yet.
    if (std::none_of(inReach_.begin(), inReach_.end(),
                     [can](const platform::Ref<Trashcan>& r) { return r.get() == can; }))
        inReach_.emplace_back(can);
    // The can is listed before this test, so one that arrives during a lift, or while still
    // falling, can be found later by offerNext.
    if (hook || dropping || !standing(*can)) return;
    if (platform::Object* held = bin.get()) {
        Trashcan* offered = held->getComponent<Trashcan>();
        // An offered can is replaced only when it is emptied and the newcomer is not. An object in
        // bin without a Trashcan component is never replaced here.
        if (offered == can || !offered || !emptied(*offered) || emptied(*can)) return;
    }
    takeCan(*can);
}

void GarbageTruck::onTriggerExit2D(platform::Collider2D& other) {
    // The can's boxes each leave; it is out of reach once it no longer overlaps at all, which
    // the engine tells by the last of them. Only cans are kept.
    if (Trashcan* can = componentOnBody<Trashcan>(other))
        std::erase_if(inReach_, [can](const platform::Ref<Trashcan>& r) {
            return r.empty() || r.get() == can;
        });
    // Pulling the can up to the arm may take it out of the trigger area, and bin must survive that
    // until DropTrash.
    if (hook || dropping) return;
    // Only the can in reach leaving takes the lift away: the truck's other areas see bodies
    // (job areas, garbage pieces, the ground) come and go while the can still stands there.
    platform::Object* can = bin.get();
    if (!can || &bodyObject(other) != can) return;
    bin.reset();
    CarController2D* c = car();
    // Only a lift offer is withdrawn; if the button shows another action by now, that action
    // stays.
    if (ActionButton* b = c ? c->actionButton.get() : nullptr)
        if (b->CurrentState() == ActionType::gt_lift)
            b->ChangeState(ActionType::gt_crush, false, false);
    // This must follow the reset of bin, since offerNext returns at once while a can is set.
    offerNext();
}

// --- the lift -----------------------------------------------------------------------------

void GarbageTruck::GrabTrash() {
    platform::Object* can = bin.get();
    if (!can) return;
    platform::Log::info("Grab");
    play(static_cast<int>(SoundState::vehicle_action));
    if (CarController2D* c = car()) {
        c->brake();
        if (auto* s = c->vehicleControls.get()) s->SetValue(0);
    }
    if (auto* t = can->getComponent<Trashcan>()) t->KickRaccoon();
    // With no arm the can is pulled to its own position, so the sequence still runs and clears
    // hook at its end.
    const platform::Vec2 to = arm ? arm->position().xy() : can->position().xy();
    startSequence("MoveFromTo", MoveFromTo(can->position().xy(), to, kGrabSeconds));
    // From here bin is fixed: the trigger callbacks and offerNext leave it alone while either flag
    // is set. MoveFromTo clears hook, DropTrash clears dropping.
    hook = true;
    dropping = true;
}

platform::Sequence GarbageTruck::MoveFromTo(platform::Vec2 pointA, platform::Vec2 pointB,
                                            float time) {
    if (moving) co_return;
    moving = true;
    float t = 0;
    while (t < 1) {
        // The can is looked up again each frame because it may be destroyed during the pull.
        if (platform::Object* can = bin.get()) can->setPosition(platform::lerp(pointA, pointB, t));
        co_await platform::nextFrame();
        // With a time of 0.1 s and frames of 0.02 s, t grows by 0.2 a frame, so the pull takes
        // about five frames.
        t += engine().clock().deltaTime() / time;
    }
    // This is cleared even if the can or the arm is gone, and before the can is held, because
    // holding() is false while hook is set.
    hook = false;
    platform::Object* can = bin.get();
    platform::Object* tip = arm.get();
    if (can && tip) {
        can->setParent(tip);
        holdOnArm();
    }
}

bool GarbageTruck::holding() const {
    const platform::Object* can = bin.get();
    // The parent check keeps this false for a can that is merely offered, and for one that has
    // been taken off the arm.
    return !hook && can && arm && can->parent() == arm.get();
}

void GarbageTruck::holdOnArm() {
    platform::Object* can = bin.get();
    platform::Object* tip = arm.get();
    if (can && tip) holdAt(*can, *tip);
}

void GarbageTruck::fixedUpdate() {
    if (holding()) holdOnArm();
}

void GarbageTruck::lateUpdate() {
    if (holding()) holdOnArm();
}

void GarbageTruck::OpenTrash() {
    if (platform::Object* can = bin.get())
        if (auto* a = can->getComponent<platform::Animator>()) a->setTrigger("Open");
}

void GarbageTruck::ShakeOutTrash() {
    if (platform::Object* can = bin.get())
        if (auto* t = can->getComponent<Trashcan>()) t->DumpGarbage();
}

void GarbageTruck::DropTrash() {
    platform::Object* can = bin.get();
    if (!can) {
        // The lift switched the drive off; with no can to land, nothing else would switch it
        // back on.
        EnableTruck();
        return;
    }
    if (auto* t = can->getComponent<Trashcan>()) {
        // The callback can run after the truck is destroyed, so it holds a Ref, which is then
        // empty, instead of a raw pointer.
        platform::Ref<GarbageTruck> self = this;
        t->Fall([self] {
            if (GarbageTruck* truck = self.get()) truck->EnableTruck();
        });
    } else {
        can->setParent(nullptr);
        EnableTruck();  // no can component to land and call back
    }
    if (auto* a = can->getComponent<platform::Animator>()) a->setTrigger("Close");
    // The Animator was reached through the local pointer, so bin can be emptied now. Both bin and
    // dropping must be clear before offerNext is called.
    bin.reset();
    if (CarController2D* c = car())
        if (ActionButton* b = c->actionButton.get())
            b->ChangeState(ActionType::gt_crush, false, false);
    dropping = false;
    offerNext();
}

void GarbageTruck::EnableTruck() {
    if (CarController2D* c = car()) c->Enabled = true;
}

// --- compactor and puff ------------------------------------------------------------------------

void GarbageTruck::UseCompactor() {
    if (auto* a = compactor.get()) a->setTrigger("On");
    // One delayed crunch can be pending at a time: presses at 0 s and 2 s give a single crunch at
    // 3 s, though each press triggers the Animator and the action sound.
    if (!compactorSFXOnce) {
        stopSequence("PlayCompactorSFX");
        startSequence("PlayCompactorSFX", PlayCompactorSFX());
        compactorSFXOnce = true;
    }
    play(static_cast<int>(SoundState::vehicle_action));
}

platform::Sequence GarbageTruck::PlayCompactorSFX() {
    co_await platform::seconds(kCompactorDelay);
    play(static_cast<int>(SoundState::vehicle_use_compactor));
    ActivatePuff();
    // From here a new press can schedule another crunch.
    compactorSFXOnce = false;
}

void GarbageTruck::ActivatePuff() {
    // A call during a puff is ignored and does not lengthen it: calls at 0 s and 0.6 s give one
    // puff that ends at 1 s.
    if (puffOnce) return;
    platform::setActiveIfSet(garbagePuff, true);
    startSequence("DisablePuff", DisablePuff());
    puffOnce = true;
}

platform::Sequence GarbageTruck::DisablePuff() {
    co_await platform::seconds(kPuffSeconds);
    platform::setActiveIfSet(garbagePuff, false);
    puffOnce = false;
}

}  // namespace wheelwise
