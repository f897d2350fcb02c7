// The arrow that points at a collectible lying on the ground, so a child who cannot read
// sees what to pick up. It is made by the collectible (a copy of the level's hint template)
// 0.5 s after the collectible lands, and fades away when it leaves the ground in view.
//
// Every frame, unless ignored (no parentObj): with `below` the arrow sits near the bottom of
// the screen, with `on` 3 units above its collectible; it never turns with its parent.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/FieldCodec.h"
#include "platform/Handle.h"

namespace platform {
class Animator;
class Camera;
}  // namespace platform

namespace wheelwise {

enum class HintDirection : std::int32_t { on = 0, left = 1, right = 2, above = 3, below = 4 };
WHEELWISE_ENUM_NAMES(HintDirection, {"on", HintDirection::on}, {"left", HintDirection::left},
                     {"right", HintDirection::right}, {"above", HintDirection::above},
                     {"below", HintDirection::below})

class HintIcon : public platform::Component {
public:
    using direction = HintDirection;

    platform::Ref<platform::Object> parentObj;  // the collectible the arrow belongs to
    HintDirection dir = HintDirection::right;

    // The arrow's own fade-out animation ended: remove the arrow.
    void OnFadeOut();

    [[nodiscard]] bool ignored() const noexcept { return ignore_; }

    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;

private:
    platform::Ref<platform::Camera> camera_;
    platform::Ref<platform::Animator> anim_;
    bool ignore_ = true;
    float rotation_ = 0;  // world degrees, as created
};

}  // namespace wheelwise
