// What the physics module keeps in Box2D's user data slots: the collider behind each fixture,
// the joint component behind each joint (0 for the module's own freeze joints). Internal.
#pragma once

#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

namespace platform {
class Collider2D;
class Joint2D;
}  // namespace platform

namespace platform::physics {

[[nodiscard]] inline Collider2D* colliderOf(const b2Fixture* f) noexcept {
    return f ? reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer)
             : nullptr;
}
[[nodiscard]] inline Joint2D* jointOf(b2Joint* j) noexcept {
    return j ? reinterpret_cast<Joint2D*>(j->GetUserData().pointer) : nullptr;
}

}  // namespace platform::physics
