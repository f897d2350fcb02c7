// What a finished job does later: an end animation when its object is shown, and after 10 s
// another object appears (the dust settles on the new building, say).
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

namespace platform {
class Animator;
}

namespace wheelwise {

class JobEndAction : public platform::Component {
public:
    platform::Ref<platform::Animator> animToPlay;
    platform::Ref<platform::Object> clearObj;

    void onEnable() override;

private:
    platform::Sequence showClearLater();
};

}  // namespace wheelwise
