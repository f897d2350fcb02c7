// An area in which nothing can be picked up: while a collectible is inside its trigger, new
// drags are refused (the main camera's DragRigidbody2D `disableDrag`); when one leaves, drags
// are allowed again, even if another collectible is still inside.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class DragRigidbody2D;

class EntireCollider : public platform::Component {
public:
    void start() override;
    void onTriggerEnter2D(platform::Collider2D& other) override;
    void onTriggerExit2D(platform::Collider2D& other) override;

private:
    platform::Ref<DragRigidbody2D> dragger_;
};

}  // namespace wheelwise
