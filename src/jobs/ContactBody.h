// What a contact or a touch is about: the body a collider belongs to. A collider may sit on a
// child of its rigid body's object; the game's components (collectibles, drive controllers)
// sit on the body's object, and sometimes on the collider's own.
#pragma once

#include "platform/Collider2D.h"
#include "platform/Object.h"
#include "platform/Rigidbody2D.h"

namespace wheelwise {

// The object of the collider's rigid body, or the collider's own object when it has none.
[[nodiscard]] inline platform::Object& bodyObject(const platform::Collider2D& c) {
    platform::Rigidbody2D* rb = c.attachedRigidbody();
    return rb ? rb->object() : c.object();
}

// A component of type T on the collider's object, else on its body's object; nullptr if neither.
template <class T>
[[nodiscard]] T* componentOnBody(const platform::Collider2D& c) {
    if (T* t = c.object().getComponent<T>()) return t;
    platform::Object& body = bodyObject(c);
    return &body != &c.object() ? body.getComponent<T>() : nullptr;
}

// The collider's object or its body's object carries this tag.
[[nodiscard]] inline bool bodyTagged(const platform::Collider2D& c, std::string_view tag) {
    return c.object().compareTag(tag) || bodyObject(c).compareTag(tag);
}

}  // namespace wheelwise
