// The scene fields every joint class shares, registered by each concrete class (the base is
// abstract). Internal to the physics module.
#pragma once

#include "platform/ComponentRegistry.h"
#include "platform/Joint2D.h"
#include "platform/Rigidbody2D.h"

namespace platform::physics {

struct JointFields {
    template <class T>
    static void describe(Fields<T>& f) {
        f.field("connectedBody", &Joint2D::connectedBody_);
        f.field("anchor", &Joint2D::anchor_);
        f.field("connectedAnchor", &Joint2D::connectedAnchor_);
        f.field("autoConfigureConnectedAnchor", &Joint2D::autoConfigure_);
        f.field("enableCollision", &Joint2D::enableCollision_);
        f.field("breakForce", &Joint2D::breakForce_);
    }
};

}  // namespace platform::physics
