// The cement mixer's chute: each press starts or stops pouring.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class Animator;
}

namespace wheelwise {

class CementTruck : public platform::Component {
public:
    platform::Ref<platform::Animator>
        pourAnim;  // triggers "Poor_Start" and "Poor_Stop" (spelled so)
    bool isPouring = false;

    void PourCement();
};

}  // namespace wheelwise
