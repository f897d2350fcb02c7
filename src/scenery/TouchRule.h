// When the scenery answers a touch. The engine sends onTouchDown / onTouchUp for the
// collider under the pointer; the scenery's handlers still check the frame's input, so a
// touch moment sent while the pointer is only held (a drag sliding onto an object, a call
// from another component) does nothing:
//  - a touch-down handler acts when the primary pointer went down this frame, or "Fire1" was
//    pressed this frame;
//  - a release handler acts when the primary pointer went up this frame, or "Fire1" was
//    pressed this frame.
#pragma once

#include "platform/Input.h"

namespace wheelwise {

[[nodiscard]] inline bool touchBegan(const platform::Input& in) noexcept {
    return in.pointerDown() || in.fire1Down();
}

[[nodiscard]] inline bool touchEnded(const platform::Input& in) noexcept {
    return in.pointerUp() || in.fire1Down();
}

}  // namespace wheelwise
