// The helicopter's flight and its hook.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class HelicopterPickUp;

class Helicopter : public platform::Component {
public:
    float moveY = 0;      // vertical control input, as last given
    float moveX = 0;      // horizontal control input, as last given
    float maxSpeed = 12;  // units per second
    platform::Ref<HelicopterPickUp> hPickUp;
};

}  // namespace wheelwise
