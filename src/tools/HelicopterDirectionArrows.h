// A site area that shows an arrow (a pointer to where the load goes) while the helicopter is
// inside it.
#pragma once

#include "jobs/Overlaps.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class HelicopterDirectionArrows : public platform::Component {
public:
    platform::Ref<platform::Object> arrow;  // may be empty

    void onTriggerEnter2D(platform::Collider2D& other) override;
    void onTriggerExit2D(platform::Collider2D& other) override;

private:
    Overlaps inside_;  // the helicopter's colliders in the area (body, sensor, ...)
};

}  // namespace wheelwise
