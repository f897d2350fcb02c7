/*
 * Lets a helicopter pick up one collectible, carry it and let it go. Contact makes the load
 * kinematic and sets hook, on which update starts the pull; MoveFromTo then attaches the load, and
 * the physics and late updates hold it in place. Drop gives the load back the settings saved at
 * pickup, while Spin destroys it after a delay. The reference carrying ties these steps together,
 * and emptyHook is the common end for them.
 */
#include "tools/HelicopterPickUp.h"

#include "dialogue/AudioCueController.h"
#include "dialogue/NewTextBoxMessage.h"
#include "jobs/Collectible.h"
#include "jobs/ContactBody.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Drawable.h"
#include "platform/Engine.h"
#include "platform/Rigidbody2D.h"
#include "platform/UISlider.h"
#include "tools/Carried.h"

namespace wheelwise {

WHEELWISE_REGISTER(HelicopterPickUp) {
    f.field("pickupCollider", &HelicopterPickUp::pickupCollider);
    f.field("heliCollider", &HelicopterPickUp::heliCollider);
    f.field("vertControls", &HelicopterPickUp::vertControls);
    f.field("horzControls", &HelicopterPickUp::horzControls);
    f.op("Drop", &HelicopterPickUp::Drop);
    f.op("Spin", &HelicopterPickUp::Spin);
}

void HelicopterPickUp::zeroControls() {
    platform::UISlider* v = vertControls.get();
    platform::UISlider* h = horzControls.get();
    // Both sliders must be set; with one missing, neither is zeroed.
    if (!v || !h) return;
    v->SetValue(0);
    h->SetValue(0);
}

void HelicopterPickUp::onTriggerEnter2D(platform::Collider2D& other) {
    Collectible* c = componentOnBody<Collectible>(other);
    // One load at a time: contacts are ignored while something is carried.
    if (!c || c->destroyed() || carrying) return;
    platform::Object& load = c->object();
    // Without this MoveFromTo would end at once for a second load.
    moving = false;
    carrying = &load;
    if (c->type == ObjectType::cow)
        if (AudioCueController* cues = AudioCueController::instance.get())
            cues->PlayAudioCue(cues->cowHelicopterCues, false);
    if (auto* rb = load.getComponent<platform::Rigidbody2D>())
        rb->setBodyType(platform::BodyType::Kinematic);
    madeTriggers_.clear();
    for (auto* col : load.getComponents<platform::Collider2D>()) {
        // Colliders that were triggers already are not recorded, so Drop makes solid only those
        // changed here.
        if (col->isTrigger()) continue;
        col->setTrigger(true);
        madeTriggers_.emplace_back(col);
    }
    zeroControls();
    c->attachedHelicopter = &object();
    c->Hooked();
    // The tag has to be read before it is overwritten, as Drop restores it from oldTag.
    oldTag = load.tag();
    load.setTag("Player");
    // Cleared for each load, so that Drop does not give a load the drawing order saved from an
    // earlier one.
    hadDrawable_ = false;
    if (auto* d = load.getComponent<platform::Drawable>()) {
        sortingLayerObj = d->orderInLayer;
        d->orderInLayer = kCarriedOrder;
        hadDrawable_ = true;
    }
    hook = true;
}

void HelicopterPickUp::update() {
    if (!hook) return;
    platform::Object* load = carrying.get();
    // The load was destroyed before the pull finished, so there is nothing left to pull.
    if (!load) {
        hook = false;
        return;
    }
    // Only the first of these runs; the others end at once.
    startSequence("MoveFromTo",
                  MoveFromTo(load->position().xy(), object().position().xy(), kPullSeconds));
}

platform::Sequence HelicopterPickUp::MoveFromTo(platform::Vec2 pointA, platform::Vec2 pointB,
                                                float time) {
    if (moving) co_return;
    moving = true;
    float t = 0;
    while (t < 1) {
        if (platform::Object* load = carrying.get())
            load->setPosition(platform::lerp(pointA, pointB, t));
        co_await platform::nextFrame();
        t += engine().clock().deltaTime() / time;
    }
    // This stops update from starting further pulls, and lets riding() become true once the load
    // is attached.
    hook = false;
    platform::Object* load = carrying.get();
    if (!load) co_return;
    load->setParent(&object());
    // The pull aimed at where the helicopter was when it began, so this closes the gap to where it
    // is now.
    holdAt(*load, object());
    // The sound takes precedence: a text box is started only for a load without an AudioSource.
    if (auto* sound = load->getComponent<platform::AudioSource>()) {
        sound->play();
    } else if (auto* text = load->getComponent<NewTextBoxMessage>()) {
        text->StartTextBox();
    }
    platform::setActiveIfSet(pickupCollider, true);
    if (platform::Collider2D* c = heliCollider.get()) c->setTrigger(true);
}

bool HelicopterPickUp::riding() const {
    const platform::Object* load = carrying.get();
    // False during the pull and once the load has another parent. True guarantees that carrying is
    // set, which is why the callers dereference it unchecked.
    return !hook && load && load->parent() == &object();
}

void HelicopterPickUp::fixedUpdate() {
    if (riding()) holdAt(*carrying.get(), object());
}

void HelicopterPickUp::lateUpdate() {
    if (riding()) holdAt(*carrying.get(), object());
}

// Resets the hook's own state and colliders but does not touch the load, so a caller that wants
// the load restored must do that first.
void HelicopterPickUp::emptyHook() {
    platform::setActiveIfSet(pickupCollider, false);
    if (platform::Collider2D* c = heliCollider.get()) c->setTrigger(false);
    carrying.reset();
    hook = false;
    moving = false;
    madeTriggers_.clear();
    // A pull still under way would otherwise go on to its end and switch the hook's colliders
    // again.
    stopSequence("MoveFromTo");
}

void HelicopterPickUp::Drop() {
    platform::Object* load = carrying.get();
    // While lockDrop is set the load cannot be dropped, and the controls are left alone too.
    if (lockDrop || !load) return;
    zeroControls();
    load->setParent(nullptr);
    if (auto* c = load->getComponent<Collectible>()) c->attachedHelicopter.reset();
    if (auto* rb = load->getComponent<platform::Rigidbody2D>())
        rb->setBodyType(platform::BodyType::Dynamic);
    for (auto& ref : madeTriggers_)
        if (platform::Collider2D* col = ref.get()) col->setTrigger(false);
    load->setTag(oldTag);
    if (hadDrawable_)
        if (auto* d = load->getComponent<platform::Drawable>()) d->orderInLayer = sortingLayerObj;
    // This comes last because it clears carrying and madeTriggers_, which the steps above rely on.
    emptyHook();
}

void HelicopterPickUp::Spin() {
    platform::Object* load = carrying.get();
    if (!load) return;
    if (auto* anim = load->getComponent<platform::Animator>()) anim->setTrigger("Spin");
    // A repeated call restarts the countdown, so the load is destroyed kSpinSeconds after the
    // latest one.
    stopSequence("KillSpin");
    startSequence("KillSpin", KillSpin());
}

platform::Sequence HelicopterPickUp::KillSpin() {
    co_await platform::seconds(kSpinSeconds);
    if (platform::Object* load = carrying.get()) {
        engine().destroy(load);
        emptyHook();
    }
}

void HelicopterPickUp::release(platform::Object& load) {
    // A call for an object that is not the current load changes nothing. For the current one only
    // the hook is emptied; the load keeps its pickup tag, body type and triggers.
    if (carrying.get() != &load) return;
    emptyHook();
}

}  // namespace wheelwise
