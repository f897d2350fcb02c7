// The job-complete overlay: shown by the site's completion sequence, closed with its "Exit".
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class Animator;
}

namespace wheelwise {

class SiteComplete : public platform::Component {
public:
    platform::Ref<platform::Animator> anim;

    void Close();       // plays the overlay's exit
    void Deactivate();  // hides the overlay (its own animation calls this at the end)
};

}  // namespace wheelwise
