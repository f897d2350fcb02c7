// An obstacle worn down by the bulldozer: every physics step it stays in contact with a body
// tagged "Player" (a vehicle; not a load the helicopter carries, which wears that tag too) it
// loses healthDepletionRate of its health and shrinks to match (its scale is its health, on
// both axes, so draw it from its foot: it shrinks into the ground). At 0.2 or less it leaves
// its group (breakable) and is destroyed. The health starts at the object's horizontal scale
// at the first update. Arithmetic in single precision: from scale 1 at the default rate it
// breaks on the 41st step of contact.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class BreakableParent;

class Breakable : public platform::Component {
public:
    static constexpr float kBrokenAt = 0.2f;

    platform::Ref<BreakableParent> breakable;  // may be empty
    float healthDepletionRate = 0.02f;         // per physics step of contact
    float health = 1;

    void CheckIfDead();
    [[nodiscard]] bool broken() const noexcept { return broken_; }

    void start() override;
    void onCollisionStay2D(const platform::Collision2D& collision) override;

private:
    bool broken_ = false;
};

}  // namespace wheelwise
