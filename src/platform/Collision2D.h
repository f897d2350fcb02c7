// What a collision notification tells a component (onCollisionEnter2D / Stay2D / Exit2D),
// always seen from the receiving side:
//   collider / rigidbody        the other side (rigidbody is nullptr for a collider without one)
//   ownCollider / ownRigidbody  this side
//   contacts[i].normal          unit normal pointing from the other collider into this one
//                               (a box resting on the ground sees (0, 1));
//   relativeVelocity            the other body's velocity minus this body's, in units per second,
//                               as they were at the start of the physics step (so an impact
//                               shows its speed even though the step already stopped it).
// An exit notification has no contacts. The pointers are valid during the call only: keep a
// Ref<> to anything you need later.
#pragma once

#include <cstdint>

#include "Math.h"

namespace platform {

class Collider2D;
class Rigidbody2D;
class Object;

struct ContactPoint2D {
    Vec2 point{};             // world units
    Vec2 normal{};            // unit, from the other collider into this one
    float separation = 0;     // negative while overlapping
    float normalImpulse = 0;  // N*s of the last step
    float tangentImpulse = 0;
};

struct Collision2D {
    static constexpr int kMaxContacts = 4;

    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Collider2D* ownCollider = nullptr;
    Rigidbody2D* ownRigidbody = nullptr;
    Vec2 relativeVelocity{};
    int contactCount = 0;
    ContactPoint2D contacts[kMaxContacts]{};

    // The first contact's normal, or (0, 0) when there is none (an exit).
    [[nodiscard]] Vec2 normal() const noexcept {
        return contactCount > 0 ? contacts[0].normal : Vec2{};
    }
    // The other collider's object.
    [[nodiscard]] Object* otherObject() const noexcept;
};

}  // namespace platform
