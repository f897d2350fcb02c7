// Experiment: the real Level 1, a vehicle at full speed from the start.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/Math.h"
#include "platform/Rigidbody2D.h"
#include "platform/UISlider.h"
#include "tools/JobLevel.h"
#include "vehicles/CarController2D.h"
#include "vehicles/GearSlider.h"

using namespace wheelwise;

// The parameter is the vehicle's number, compared with vehicleID to find its controller in the
// level.
class ZRealRide : public tools_test::JobLevel, public ::testing::WithParamInterface<int> {};

TEST_P(ZRealRide, Level1) {
    // Set before the scene is loaded, so that the level starts with this vehicle.
    Game::current->userA.currentVehicle = GetParam();
    loadGameScene("Level 1");
    runFor(2.0);
    CarController2D* c = nullptr;
    for (auto* k : h->findObjectsOfType<CarController2D>(false))
        if (static_cast<int>(k->vehicleID) == GetParam()) c = k;
    ASSERT_NE(c, nullptr);
    auto& b = *c->body();
    auto& slider = *c->vehicleControls.get();
    slider.SetValue(1);
    if (auto* g = slider.object().getComponent<GearSlider>()) g->SnapBack();
    int noses = 0, resets = 0;
    bool nose = false, reset = false;
    float maxTilt = 0, maxTiltX = 0;
    const bool trace = std::getenv("RIDE_TRACE") != nullptr;
    int n = 0;
    // The ride ends at x 362 or after 60 * 60 frames, one minute at 60 frames a second. Neither
    // end is checked: the ride is measured and printed, and the test fails only if the vehicle is
    // not found.
    for (; n < 60 * 60 && b.position().x < 362; ++n) {
        frames(1);
        const float tilt = platform::wrapAngle(b.rotation());
        if (std::fabs(tilt) > maxTilt) { maxTilt = std::fabs(tilt); maxTiltX = b.position().x; }
        const bool nz = std::fabs(tilt) > 60;
        // Counts the moment of going past 60 degrees and not the frames spent there: tilts of 50,
        // 65, 70, 40 and 61 count as two. Resets are counted the same way.
        if (nz && !nose) ++noses;
        if (c->wasReset && !reset) ++resets;
        nose = nz; reset = c->wasReset;
        // Every third frame gives 20 lines for each second of the ride.
        if (trace && n % 3 == 0)
            std::printf("t=%.2f x=%.2f y=%.2f vx=%.2f vy=%.2f rot=%.1f w=%.1f g=%d%d\n", n / 60.0,
                        b.position().x, b.position().y, b.velocity().x, b.velocity().y, tilt,
                        b.angularVelocity(), c->FrontWheel.IsGrounded, c->BackWheel.IsGrounded);
    }
    std::printf("vehicle %d: %.1f s x %.1f maxTilt %.0f at %.1f noses %d resets %d\n", GetParam(),
                n / 60.0, b.position().x, maxTilt, maxTiltX, noses, resets);
}
INSTANTIATE_TEST_SUITE_P(V, ZRealRide, ::testing::Values(0, 1, 2, 7));
