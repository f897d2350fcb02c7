/*
 * Pulses the opacity of this object's tintable components in a steady triangle wave driven by the
 * game clock, leaving their colours alone.
 */
#include "frontend/Fade.h"

#include <algorithm>
#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Tintable.h"

namespace wheelwise {

WHEELWISE_REGISTER(Fade) {
    f.field("duration", &Fade::duration);
    f.field("alpha", &Fade::alpha);
}

// Rises from 0 to 1 over one duration and falls back over the next: with a duration of 2, times 1
// and 3 both give 0.5.
float Fade::pulse(double time, float duration) {
    // Without a length there is nothing to pulse: fully shown.
    if (!(duration > 0)) return 1;
    const double period = 2.0 * duration;
    double t = std::fmod(time, period);
    if (t < 0) t += period;
    const double a = t <= duration ? t / duration : 2.0 - t / duration;
    return static_cast<float>(std::clamp(a, 0.0, 1.0));
}

void Fade::start() {
    // Gathered once, so components added later do not pulse.
    tints_.clear();
    for (const auto& c : object().components())
        if (auto* t = dynamic_cast<platform::Tintable*>(c.get())) tints_.push_back(t);
}

void Fade::update() {
    alpha = pulse(engine().clock().time(), duration);
    for (platform::Tintable* t : tints_) {
        platform::Color c = t->tint();
        c.a = alpha;
        t->setTint(c);
    }
}

}  // namespace wheelwise
