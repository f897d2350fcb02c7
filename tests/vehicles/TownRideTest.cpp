#include <cmath>
#include <cstdio>

#include "TownFixture.h"
#include "platform/HingeJoint2D.h"
#include "platform/Math.h"
#include "tools/HingeController2D.h"

using town_test::TownFixture;
using wheelwise::VehicleType;

namespace {
const platform::Vec2 kSliderKnob{252, 615};
const platform::Vec2 kSliderEnd{640, 615};
const platform::Vec2 kSliderStart{90, 615};

class TownRide : public TownFixture {};

TEST_F(TownRide, Explore) {
    start(0);
    auto* c = car(VehicleType::dumptruck);
    auto* b = c->body();
    platform::HingeJoint2D* bed = nullptr;
    for (auto* hj : engine->findObjectsOfType<platform::HingeJoint2D>(true))
        if (hj->object().name() == "Bed") bed = hj;
    auto watch = [&](double s) {
        for (int i = 0; i < s / kFrame; ++i) {
            run(kFrame);
            if (i % 6 == 0)
                std::printf("x=%.1f vx=%.1f rot=%.1f bed=%.1f open=%d g=%d%d\n", b->position().x,
                            b->velocity().x, platform::wrapAngle(b->rotation()), bed->jointAngle(),
                            c->object().getComponent<wheelwise::HingeController2D>()->isOpen,
                            c->FrontWheel.IsGrounded, c->BackWheel.IsGrounded);
        }
    };
    press(kSliderKnob);
    run(kFrame);
    for (int i = 1; i <= 6; ++i) {
        moveTo(kSliderKnob + (kSliderEnd - kSliderKnob) * (i / 6.0f));
        run(kFrame);
    }
    watch(3);
    for (int i = 1; i <= 6; ++i) {
        moveTo(kSliderEnd + (kSliderStart - kSliderEnd) * (i / 6.0f));
        run(kFrame);
    }
    watch(3);
}
}  // namespace
