/*
 * Maps a sound state to a clip by its number and plays it on one of two audio players. The clip
 * list comes from scene data and may be shorter than the enum, so each lookup checks the index
 * against its size. Pausing and resuming act on one player and leave the other as it is.
 */
#include "vehicles/VehicleSounds.h"

#include <string>

#include "platform/AudioSource.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"

namespace wheelwise {

const char* soundStateName(SoundState s) noexcept {
    for (const auto& [name, value] : enumNames(SoundState{}))
        if (value == s) return name;
    return "unknown";
}

WHEELWISE_REGISTER(VehicleSounds) {
    f.field("vehiclePlayer", &VehicleSounds::vehiclePlayer);
    f.field("secondaryPlayer", &VehicleSounds::secondaryPlayer);
    f.field("vehicleSounds", &VehicleSounds::vehicleSounds);
    f.op("PauseSound", &VehicleSounds::PauseSound);
    f.op("ResumeSound", &VehicleSounds::ResumeSound);
}

platform::AudioSource* VehicleSounds::player(bool primary) const {
    return primary ? vehiclePlayer.get() : secondaryPlayer.get();
}

platform::AudioClipRef VehicleSounds::clipFor(SoundState s) const {
    // A negative state turns into a huge unsigned index, so the one upper bound check covers both
    // ends.
    const auto i = static_cast<std::size_t>(s);
    return i < vehicleSounds.size() ? vehicleSounds[i] : nullptr;
}

void VehicleSounds::PlayStateSound(SoundState toPlay, bool isLooping, bool usePrimaryPlayer) {
    platform::AudioSource* p = player(usePrimaryPlayer);
    if (!p) return;
    const auto i = static_cast<std::size_t>(toPlay);
    // With 12 clips, vehicle_cut (13) is refused here. The test comes before stop(), so a refused
    // state leaves the player's present sound running.
    if (i >= vehicleSounds.size()) {
        platform::Log::warning(std::string("VehicleSounds: no clip for ") + soundStateName(toPlay) +
                               " on " + object().path());
        return;
    }
    p->stop();
    p->clip = vehicleSounds[i];
    p->loop = isLooping;
    currentSound = p->clip;
    p->play();
}

void VehicleSounds::PauseSound(bool usePrimaryPlayer) {
    if (auto* p = player(usePrimaryPlayer)) p->pause();
}

void VehicleSounds::ResumeSound(bool usePrimaryPlayer) {
    if (auto* p = player(usePrimaryPlayer)) p->resume();
}

}  // namespace wheelwise
