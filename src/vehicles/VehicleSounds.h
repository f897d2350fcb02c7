// A vehicle's sound player: two audio players (the primary one for the engine and drive loops,
// the secondary one for brakes, crashes, splashes and tool sounds) and one clip per sound
// state. A new sound on a player always cuts off the one before on that player.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/FieldCodec.h"
#include "platform/Handle.h"

namespace platform {
class AudioSource;
}

namespace wheelwise {

enum class SoundState : std::int32_t {
    vehicle_running = 0,
    vehicle_driving = 1,
    vehicle_braking = 2,
    vehicle_crash = 3,
    vehicle_crash_mud = 4,
    vehicle_crash_water = 5,
    vehicle_action = 6,
    vehicle_wipe = 7,
    vehicle_fill_water = 8,
    vehicle_fill_sand = 9,
    vehicle_use_compactor = 10,
    vehicle_beep = 11,
    vehicle_cutter_loop = 12,
    vehicle_cut = 13,
    vehicle_pour = 14,
    vehicle_rotate = 15,
    vehicle_flying = 16,
};
WHEELWISE_ENUM_NAMES(
    SoundState, {"vehicle_running", SoundState::vehicle_running},
    {"vehicle_driving", SoundState::vehicle_driving},
    {"vehicle_braking", SoundState::vehicle_braking}, {"vehicle_crash", SoundState::vehicle_crash},
    {"vehicle_crash_mud", SoundState::vehicle_crash_mud},
    {"vehicle_crash_water", SoundState::vehicle_crash_water},
    {"vehicle_action", SoundState::vehicle_action}, {"vehicle_wipe", SoundState::vehicle_wipe},
    {"vehicle_fill_water", SoundState::vehicle_fill_water},
    {"vehicle_fill_sand", SoundState::vehicle_fill_sand},
    {"vehicle_use_compactor", SoundState::vehicle_use_compactor},
    {"vehicle_beep", SoundState::vehicle_beep},
    {"vehicle_cutter_loop", SoundState::vehicle_cutter_loop},
    {"vehicle_cut", SoundState::vehicle_cut}, {"vehicle_pour", SoundState::vehicle_pour},
    {"vehicle_rotate", SoundState::vehicle_rotate}, {"vehicle_flying", SoundState::vehicle_flying})
inline constexpr int kSoundStateCount = 17;
[[nodiscard]] const char* soundStateName(SoundState s) noexcept;

class VehicleSounds : public platform::Component {
public:
    platform::Ref<platform::AudioSource> vehiclePlayer;    // primary
    platform::Ref<platform::AudioSource> secondaryPlayer;  // secondary
    platform::AudioClipRef currentSound;                // the clip started last, on either player
    std::vector<platform::AudioClipRef> vehicleSounds;  // indexed by SoundState (17 entries)

    // Plays one state's clip on the chosen player, cutting off what it played. A missing
    // player does nothing; a state without an entry in the list is logged and skipped (the
    // list comes from scene data).
    void PlayStateSound(SoundState toPlay, bool isLooping, bool usePrimaryPlayer);
    void PauseSound(bool usePrimaryPlayer);
    void ResumeSound(bool usePrimaryPlayer);

    // The clip of a state, or nullptr when the list has no entry for it.
    [[nodiscard]] platform::AudioClipRef clipFor(SoundState s) const;

private:
    [[nodiscard]] platform::AudioSource* player(bool primary) const;
};

}  // namespace wheelwise
