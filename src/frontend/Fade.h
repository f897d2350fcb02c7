// A pulsing glow: the opacity of the object's pictures and shapes goes from 0 up to 1 in
// `duration` seconds of game time and back down in as many, over and over. Only the
// opacity changes; the colour stays as the scene set it.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace platform {
class Tintable;
}

namespace wheelwise {

class Fade : public platform::Component {
public:
    float duration = 1;  // seconds from clear to full
    float alpha = 0;     // the opacity set last

    // The opacity at game time `time` (seconds): a triangle wave of period 2 x duration.
    [[nodiscard]] static float pulse(double time, float duration);

    void start() override;
    void update() override;

private:
    std::vector<platform::Tintable*> tints_;  // the object's own, which live as long as it does
};

}  // namespace wheelwise
