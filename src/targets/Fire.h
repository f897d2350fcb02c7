// A fire the fire hose puts out: every water particle that hits it takes healthDepletionRate
// of its health, and it shrinks to match (its scale is its health, on both axes: draw it from
// its foot). At 0.1 or less it leaves its fire site (fSite) and is destroyed. The health starts
// at the object's horizontal scale at the first update; a fire of scale 0 never reacts. In
// single precision, from scale 1 at the default rate it goes out on the 46th hit.
//
// Once out it stays out: hits that still arrive before it has gone (several physics steps in
// one frame, several drops in one step) change nothing and report nothing.
//
// The particles must be able to hit it: a collider on its object (a trigger needs an emitter
// with collideWithTriggers) on one of the hose's collision layers.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class FireSite;

class Fire : public platform::Component {
public:
    static constexpr float kOutAt = 0.1f;

    platform::Ref<FireSite> fSite;      // may be empty
    float healthDepletionRate = 0.02f;  // per water particle
    float health = 1;

    void CheckIfDead();
    [[nodiscard]] bool out() const noexcept { return out_; }

    void start() override;
    void onParticleCollision(platform::Object& other) override;

private:
    bool out_ = false;
};

}  // namespace wheelwise
