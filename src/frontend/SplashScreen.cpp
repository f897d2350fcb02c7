/*
 * Runs the two logos as a small state machine driven from update, where a tap and an expired time
 * limit both lead to advance. isOnQuillon says which logo is showing and shownSince_ when it
 * began. PlayVEX changes both together, so the second logo gets its own full time. Proceed sets
 * leaving_, which ends all further work in update.
 */
#include "frontend/SplashScreen.h"

#include "frontend/StateTransition.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PhysicsWorld.h"

namespace wheelwise {

WHEELWISE_REGISTER(SplashScreen) {
    f.field("quillon", &SplashScreen::quillon);
    f.field("vex", &SplashScreen::vex);
    f.field("upCollide", &SplashScreen::upCollide);
    f.field("vexCollide", &SplashScreen::vexCollide);
    f.field("qnCollide", &SplashScreen::qnCollide);
    f.field("vexSFX", &SplashScreen::vexSFX);
    f.field("isOnQuillon", &SplashScreen::isOnQuillon);
    f.field("quillonSeconds", &SplashScreen::quillonSeconds);
    f.field("vexSeconds", &SplashScreen::vexSeconds);
    f.op("PlayVEX", &SplashScreen::PlayVEX);
    f.op("Proceed", &SplashScreen::Proceed);
}

namespace {
platform::Object* animatorObject(const platform::Ref<platform::Animator>& a) {
    platform::Animator* anim = a.get();
    return anim ? &anim->object() : nullptr;
}
}  // namespace

void SplashScreen::start() {
    // Developers' builds show the log from here on; a release build keeps it off unless the
    // player asked for it (--log), so nothing is written where nobody reads it.
    if (kSwitchesLogOn) platform::Log::setEnabled(true);
    // The first logo's time counts from here, not from the start of the clock.
    shownSince_ = engine().clock().time();
}

// The physics query yields one collider. If that is not one of the three areas, the tap is
// ignored, even when an area lies beneath it.
platform::Object* SplashScreen::touchedArea() const {
    const platform::Input& in = engine().input();
    if (!in.pointerDown() || in.pointerTakenByUI()) return nullptr;
    platform::Camera* cam = platform::Camera::main(engine());
    platform::PhysicsWorld* physics = engine().module<platform::PhysicsWorld>();
    if (!cam || !physics) return nullptr;
    platform::Collider2D* hit = physics->overlapPoint(cam->screenToWorld(in.pointerPosition()));
    if (!hit) return nullptr;
    platform::Object* o = &hit->object();
    if (o == upCollide.get() || o == vexCollide.get() || o == qnCollide.get()) return o;
    return nullptr;
}

void SplashScreen::update() {
    if (leaving_) return;
    if (platform::Object* touched = touchedArea()) {
        platform::Log::info("What " + touched->name());
        advance();
        // One step a frame: without this return an expired limit could also skip the second logo.
        return;
    }
    const float limit = isOnQuillon ? quillonSeconds : vexSeconds;
    // With a limit of 3 and a logo shown since 10.0, the splash moves on in the first frame at
    // 13.0 or later.
    if (limit > 0 && engine().clock().time() - shownSince_ >= limit) advance();
}

void SplashScreen::advance() {
    if (isOnQuillon) {
        // PlayVEX clears isOnQuillon, so the next call takes the lower path and leaves.
        PlayVEX();
        if (platform::Object* q = animatorObject(quillon)) q->setActive(false);
        return;
    }
    if (platform::Object* v = animatorObject(vex)) v->setActive(false);
    platform::setActiveIfSet(vexSFX, false);
    Proceed();
}

void SplashScreen::PlayVEX() {
    if (platform::Animator* anim = vex.get()) anim->setTrigger("Intro");
    platform::setActiveIfSet(vexCollide, true);
    platform::setActiveIfSet(upCollide, false);
    platform::setActiveIfSet(qnCollide, false);
    platform::setActiveIfSet(vexSFX, true);
    isOnQuillon = false;
    shownSince_ = engine().clock().time();
}

void SplashScreen::Proceed() {
    if (leaving_) return;
    // Takes the result of the request: a refused change leaves the flag false and the splash
    // running.
    leaving_ = StateTransition::changeFrom(object(), "Title");
}

}  // namespace wheelwise
