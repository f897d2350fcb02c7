// Operations for the animation events of scenery objects: hide this object, hide another, or
// remove this object when its animation is over.
#pragma once

#include <string>

#include "platform/Component.h"

namespace wheelwise {

class AnimationEvents : public platform::Component {
public:
    void DeactivateObject();
    // `toDeactivate`: a path below this object ("Sparkle/Star"), else an object's name or path
    // in the scene. A name that finds nothing is logged and skipped.
    void DeactivateSpecificObject(const std::string& toDeactivate);
    void DestroyObject();
};

}  // namespace wheelwise
