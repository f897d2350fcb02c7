// Driving in Town as a child does, with the finger on the drive slider: pushed to the end at
// once from the start, straight into the tool crates lying on the road, and changing vehicle
// and back. The truck climbed the crates and stood on its tail (88 degrees); the engine fell
// silent after a vehicle change and stayed so.
#include <algorithm>
#include <cmath>

#include "TownFixture.h"
#include "platform/AudioSource.h"
#include "platform/HingeJoint2D.h"
#include "platform/Math.h"
#include "vehicles/VehicleSounds.h"

using town_test::TownFixture;
using wheelwise::SoundState;
using wheelwise::VehicleType;

namespace {

// Places at 1280 x 720 (docs/content.md).
const platform::Vec2 kSliderKnob{252, 615};
const platform::Vec2 kSliderEnd{640, 615};
const platform::Vec2 kPauseButton{1207, 73};
const platform::Vec2 kDumpTruckButton{373, 503};
const platform::Vec2 kBulldozerButton{640, 503};

class TownRide : public TownFixture {
protected:
    // The finger pushes the slider to its forward end in a tenth of a second and stays there.
    void fullThrottle() {
        press(kSliderKnob);
        run(kFrame);
        for (int i = 1; i <= 6; ++i) {
            moveTo(kSliderKnob + (kSliderEnd - kSliderKnob) * (static_cast<float>(i) / 6.0f));
            run(kFrame);
        }
    }
    void changeTo(platform::Vec2 vehicleButton) {
        tap(kPauseButton);
        run(0.5);
        tap(vehicleButton);
        run(2.5);
    }
    // What the vehicle's engine player plays: its clip, if it is playing.
    platform::AudioClipRef engineSound(VehicleType kind) const {
        wheelwise::CarController2D* c = car(kind);
        platform::Object* sfx = c ? c->SFXObject.get() : nullptr;
        auto* sounds = sfx ? sfx->getComponent<wheelwise::VehicleSounds>() : nullptr;
        platform::AudioSource* player = sounds ? sounds->vehiclePlayer.get() : nullptr;
        return player && player->isPlaying() ? player->clip : nullptr;
    }
    platform::AudioClipRef clip(VehicleType kind, SoundState s) const {
        platform::Object* sfx = car(kind)->SFXObject.get();
        return sfx->getComponent<wheelwise::VehicleSounds>()->clipFor(s);
    }
};

TEST_F(TownRide, FullThrottleIntoTheCratesIsNoTailStand) {
    start(0);
    wheelwise::CarController2D* truck = car(VehicleType::dumptruck);
    ASSERT_NE(truck, nullptr);
    platform::HingeJoint2D* bed = nullptr;
    for (auto* hinge : engine->findObjectsOfType<platform::HingeJoint2D>(true))
        if (hinge->object().name() == "Bed" && hinge->object().activeInHierarchy()) bed = hinge;
    ASSERT_NE(bed, nullptr);
    fullThrottle();
    float maxTilt = 0, maxBed = 0, climbed = 0;
    for (int i = 0; i < 240; ++i) {
        run(kFrame);
        maxTilt = std::max(maxTilt, std::fabs(platform::wrapAngle(truck->body()->rotation())));
        maxBed = std::max(maxBed, bed->jointAngle());
        climbed = std::max(climbed, truck->body()->position().y);
    }
    EXPECT_GT(truck->body()->position().x, 20) << "drove on past the crates";
    EXPECT_LT(maxTilt, 60) << "stood on its tail";
    EXPECT_GT(maxTilt, 10) << "but it still tips over them";
    EXPECT_LT(maxBed, 3) << "the bed stayed shut";
}

TEST_F(TownRide, TheEngineRunsAgainAfterAVehicleChangeAndBack) {
    start(0);
    run(0.5);
    ASSERT_NE(engineSound(VehicleType::dumptruck), nullptr) << "the engine runs from the start";
    changeTo(kBulldozerButton);
    ASSERT_EQ(wheelwise::VehicleSwitch::currentVehicle, VehicleType::bulldozer);
    EXPECT_EQ(engineSound(VehicleType::bulldozer),
              clip(VehicleType::bulldozer, SoundState::vehicle_running));
    changeTo(kDumpTruckButton);
    ASSERT_EQ(wheelwise::VehicleSwitch::currentVehicle, VehicleType::dumptruck);
    EXPECT_EQ(engineSound(VehicleType::dumptruck),
              clip(VehicleType::dumptruck, SoundState::vehicle_running))
        << "the truck came back silent";
    fullThrottle();
    run(0.5);
    EXPECT_EQ(engineSound(VehicleType::dumptruck),
              clip(VehicleType::dumptruck, SoundState::vehicle_driving));
}

}  // namespace
