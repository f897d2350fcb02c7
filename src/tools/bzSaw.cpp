/*
 * Turns contact with a tagged body into a timed cut. Entering the trigger picks the tree and sets
 * isCutting, update counts frame time while that flag is set, and the cut itself is left to the
 * tree. The tree reference outlives the contact, because the delayed StopEffect sequence still
 * needs it to find the effect.
 */
#include "tools/bzSaw.h"

#include "jobs/ContactBody.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "targets/Tree.h"
#include "vehicles/VehicleSounds.h"

namespace wheelwise {

WHEELWISE_REGISTER(bzSaw) {
    f.field("vSFX", &bzSaw::vSFX);
}

namespace {

bool canSaw(const platform::Collider2D& c) {
    return bodyTagged(c, "CanSaw");
}

Tree* treeOf(const platform::Collider2D& c) {
    // If no Tree is found from the collider's object upwards, the search is repeated from the
    // object of its body.
    if (Tree* t = c.object().getComponentInParent<Tree>()) return t;
    return bodyObject(c).getComponentInParent<Tree>();
}

}  // namespace

void bzSaw::onTriggerEnter2D(platform::Collider2D& other) {
    if (!canSaw(other)) return;
    if (VehicleSounds* s = vSFX.get()) s->PlayStateSound(SoundState::vehicle_cut, false, false);
    tr = treeOf(other);
    stopSequence("StopEffect");  // a tree touched again keeps its effect on
    if (Tree* t = tr.get())
        if (platform::Object* fx = t->vfx.get()) fx->setActive(true);
    isCutting = true;
}

void bzSaw::update() {
    if (!isCutting) return;
    cutTime += engine().clock().deltaTime();
    // The count may span several contacts: 1.2 s spent on one tree leaves 0.8 s for the next.
    if (cutTime < kCutSeconds) return;
    platform::Log::info("Idle time over");
    if (Tree* t = tr.get()) t->CutTree();
    cutTime = 0;
    // With tr empty, leaving the tree just cut starts no delayed stop.
    tr.reset();
    isCutting = false;
}

void bzSaw::onTriggerExit2D(platform::Collider2D& other) {
    if (!canSaw(other)) return;
    if (Tree* t = tr.get(); t && t->vfx) {
        // Ending the earlier wait first makes the full second count from the latest exit.
        stopSequence("StopEffect");
        startSequence("StopEffect", stopEffectLater());
    }
    isCutting = false;
}

void bzSaw::onDisable() {
    // Switched off, the saw hears no more of the tree it touches, and its delayed stop ends.
    if (Tree* t = tr.get())
        if (platform::Object* fx = t->vfx.get()) fx->setActive(false);
    isCutting = false;
}

platform::Sequence bzSaw::stopEffectLater() {
    co_await platform::seconds(1.0);
    if (Tree* t = tr.get())
        if (platform::Object* fx = t->vfx.get()) fx->setActive(false);
}

}  // namespace wheelwise
