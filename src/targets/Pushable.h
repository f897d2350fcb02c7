// A piece of debris the fire hose washes away: every water particle that hits it pushes it to
// the right (a force of 100 N); the first hit starts its end, 1 s later it leaves its group
// (pSite) and is destroyed. Later hits keep pushing for that second but start nothing more.
// Needs a Rigidbody2D on its object (without one the hits only start its end).
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

namespace wheelwise {

class PushableSite;

class Pushable : public platform::Component {
public:
    static constexpr float kPushForce = 100;

    platform::Ref<PushableSite> pSite;  // may be empty
    bool doOnce = false;                // its end has started

    void CheckIfDead();

    void onParticleCollision(platform::Object& other) override;

private:
    platform::Sequence Die();
};

}  // namespace wheelwise
