// Keeps a hinged part where it was when its vehicle is switched off and on again.
//
// A hinge takes its zero angle from how the two bodies stand when it is switched on, so a
// part switched on while turned (a bed left tipped) would shift its limits by that much. This
// component puts the part back into the pose it was built in when it is switched off, so the
// hinge is made again from that pose, and one frame after it comes back it returns the part
// to where it stood. Put it on the hinged part's object.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace wheelwise {

class HingeJointFix : public platform::Component {
public:
    // Local pose when the component was created, and when it was last switched off.
    float initialLocalRotation = 0;  // degrees
    platform::Vec3 initialLocalPosition{};
    float localRotationOnDisable = 0;
    platform::Vec3 localPositionOnDisable{};
    bool hasDisabled = false;

    void awake() override;
    void onDisable() override;
    void update() override;
};

}  // namespace wheelwise
