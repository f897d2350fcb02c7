// Scene data indexes the sound and icon tables: an index outside them is logged and skipped.
#include <gtest/gtest.h>

#include "platform/AudioSource.h"
#include "platform/Log.h"
#include "support/Headless.h"
#include "vehicles/ActionButton.h"
#include "vehicles/VehicleSounds.h"

using namespace wheelwise;

// Gives VehicleSounds and ActionButton tables of a single entry, asks each for an entry past the
// end, and checks that the call logs a warning naming the state or kind and leaves the clip unset
// or the icon hidden.
TEST(VehicleSounds, AStateOutsideTheClipListIsLoggedAndSkipped) {
    testing_support::HeadlessEngine h;
    platform::Object& o = h->createObject("SFX");
    auto* player = o.addComponent<platform::AudioSource>();
    auto* s = o.addComponent<VehicleSounds>();
    s->vehiclePlayer = player;
    s->vehicleSounds = {std::make_shared<platform::AudioClip>("run", 1.0f)};  // a short list
    platform::LogCapture log;
    s->PlayStateSound(SoundState::vehicle_flying, true, true);
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "no clip for vehicle_flying"));
    EXPECT_EQ(player->clip, nullptr);
    // Running sits at index 0, so the one-clip list covers it: the same call now sets both the
    // player's clip and currentSound.
    s->PlayStateSound(SoundState::vehicle_running, true, true);
    EXPECT_EQ(player->clip, s->vehicleSounds[0]);
    EXPECT_EQ(s->currentSound, s->vehicleSounds[0]);
    s->PlayStateSound(SoundState::vehicle_braking, false, false);  // no secondary player: nothing
    EXPECT_EQ(s->currentSound, s->vehicleSounds[0]);
}

TEST(ActionButton, AKindWithoutAnIconIsLoggedAndSkipped) {
    testing_support::HeadlessEngine h;
    platform::Object& o = h->createObject("Button");
    platform::Object& icon0 = h->createObject("Icon0", &o);
    auto* b = o.addComponent<ActionButton>();
    b->stateIcons = {&icon0};
    h.frames(1);
    // Capturing starts after the first frame, so the warning checked below comes from ChangeState
    // and not from the button's start-up.
    platform::LogCapture log;
    b->ChangeState(ActionType::ft_ladder, false, false);
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "no icon for ft_ladder"));
    // The kind changes even without an icon for it; only the icon is skipped.
    EXPECT_EQ(b->CurrentState(), ActionType::ft_ladder);
    EXPECT_FALSE(icon0.activeSelf());
}
