// Anything drawn with a colour and opacity that animation and fades may change (shape and
// picture renderers, UI graphics, panel groups).
#pragma once

#include "Math.h"

namespace platform {

class Tintable {
public:
    virtual ~Tintable() = default;
    [[nodiscard]] virtual Color tint() const = 0;
    virtual void setTint(Color c) = 0;
};

}  // namespace platform
