// The area around a vehicle inside which loose objects can be picked up: a body tagged
// "DragPassive" that comes in is tagged "DragActive", and back again when it leaves. The
// dragging code refuses bodies tagged "DragPassive" (out of reach).
#pragma once

#include "platform/Component.h"

namespace wheelwise {

class DraggableRadius : public platform::Component {
public:
    void onTriggerEnter2D(platform::Collider2D& other) override;
    void onTriggerExit2D(platform::Collider2D& other) override;
};

}  // namespace wheelwise
