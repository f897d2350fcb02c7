#include "scenery/Animal.h"

#include "platform/Animator.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "scenery/TouchRule.h"

namespace wheelwise {

WHEELWISE_REGISTER(Animal) {
    f.field("type", &Animal::type);
    f.field("destination", &Animal::destination);
    f.field("destinationB", &Animal::destinationB);
    f.field("raccoonDraggable", &Animal::raccoonDraggable);
    f.op("JumpOut", &Animal::JumpOut);
}

void Animal::setAnimBool(const char* name) {
    if (auto* a = object().getComponent<platform::Animator>()) a->setBool(name, true);
}

void Animal::JumpOut() {
    // Only the raccoon jumps, and only once: the can asks again on later touches.
    if (type != animal_type::raccoon || jumpAsked_) return;
    jumpAsked_ = true;
    setAnimBool("Jump");
    startSequence("JumpOut", jumpAfterDelay());
}

void Animal::onTouchDown() {
    if (touchBegan(engine().input())) JumpOut();
}

platform::Sequence Animal::jumpAfterDelay() {
    co_await platform::seconds(kJumpDelay);
    // Out of the can: from here on the raccoon moves on its own, wherever the can goes.
    if (object().parent()) object().setParent(nullptr);
    jumpOut_ = true;
}

platform::Vec2 Animal::target(const platform::Ref<platform::Object>& place) const {
    if (const platform::Object* p = place.get()) return p->position().xy();
    return object().position().xy();
}

void Animal::update() {
    if (!jumpOut_) return;
    platform::Vec2 to;
    if (jumpTypeA_) {
        to = target(destination);
    } else {
        // The second leg starts its own move once (a move per frame would only fight over
        // the position and end at the same time).
        if (!landing_) {
            landing_ = true;
            moving_ = false;
            setAnimBool("Land");
        }
        to = target(destinationB);
    }
    if (moving_) return;
    moving_ = true;
    startSequence("Move", MoveFromTo(object().position().xy(), to, kLegTime));
}

platform::Sequence Animal::MoveFromTo(platform::Vec2 from, platform::Vec2 to, float time) {
    float t = 0;
    while (t < 1) {
        object().setPosition(platform::lerp(from, to, t));
        co_await platform::nextFrame();
        t += engine().clock().deltaTime() / time;
    }
    object().setPosition(to);
    legDone();
}

void Animal::legDone() {
    if (jumpTypeA_) {
        jumpTypeA_ = false;  // `moving_` stays set until the second leg begins
        return;
    }
    jumpOut_ = false;
    replace();
}

void Animal::replace() {
    if (makeOne_) return;
    makeOne_ = true;
    if (raccoonDraggable.empty()) {
        platform::Log::warning("Animal on '" + object().path() +
                               "': no draggable raccoon to become; it stays");
        return;
    }
    platform::Object* made = engine().instantiate(raccoonDraggable, object().position().xy(), 0.0f);
    if (!made) {
        platform::Log::warning("Animal on '" + object().path() + "': cannot make '" +
                               raccoonDraggable + "'; it stays");
        return;
    }
    engine().destroy(&object());
}

}  // namespace wheelwise
