// The start-up check of small devices: with less than 600 MB of memory the game draws at the
// lowest quality level. `txt` (may be empty) shows the level in use.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class UIText;
}

namespace wheelwise {

class Optimize : public platform::Component {
public:
    static constexpr int kLowMemoryMB = 600;

    platform::Ref<platform::UIText> txt;

    void start() override;
};

}  // namespace wheelwise
