// The tow hook's body as the finger meets it. Touching it (while touchOK) grabs it: the
// boxed-in collider comes on (it keeps the dragged hook in reach behind the truck), the truck
// brakes and its drive slider goes to 0; the level's dragging control then pulls the hook
// about. Letting go switches the boxed-in collider off and, when the truck's button shows
// its attach state, presses it: the object in reach is hooked (or the one in tow let go).
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class CarController2D;

class ActualHook : public platform::Component {
public:
    platform::Ref<CarController2D> vehicle;           // the tow truck
    platform::Ref<platform::Object> boxedInCollider;  // on while the hook is held
    bool touchOK = true;

    void GrabHook();
    void DropHook();

    void onTouchDown() override;
    void onTouchUp() override;
};

}  // namespace wheelwise
