/*
 * Sets the board up once, then carries out one departure at a time. start fills the heading,
 * closes the later buttons and finds the click sounds; SelectJob plays the click and starts leave,
 * which waits it out, checks the job number and asks for the scene change. `pushOnce_` guards that
 * path: it is set before the sequence starts and cleared where leave fails, so a refused departure
 * can be tried again.
 */
#include "frontend/JobBoard.h"

#include <charconv>
#include <cstddef>

#include "dialogue/MenuSounds.h"
#include "frontend/StartButton.h"
#include "frontend/StateTransition.h"
#include "platform/AudioSource.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/UIButton.h"
#include "platform/UIText.h"
#include "progress/PersistentVehicleIdentifier.h"

namespace wheelwise {

WHEELWISE_REGISTER(JobBoard) {
    f.field("unlockAllLevels", &JobBoard::unlockAllLevels);
    f.field("headerText", &JobBoard::headerText);
    f.field("jobButtons", &JobBoard::jobButtons);
    f.field("MenuSFX", &JobBoard::MenuSFX);
    f.field("MusicPlayer", &JobBoard::MusicPlayer);
    f.field("loadingScreen", &JobBoard::loadingScreen);
    f.op("SelectJob", &JobBoard::SelectJob);
}

std::string JobBoard::GetFancyName(std::string_view vName) {
    struct Name {
        std::string_view id, fancy;
    };
    static constexpr Name kNames[] = {
        {"dumptruck", "Dump Truck"}, {"garbagetruck", "Garbage Truck"},
        {"bulldozer", "Bulldozer"},  {"cementmixer", "Cement Mixer"},
        {"crane", "Crane"},          {"firetruck", "Fire Truck"},
        {"towtruck", "Tow Truck"},   {"helicopter", "Helicopter"},
    };
    // The match is exact, capitals included. An empty identifier matches nothing either, so the
    // heading then reads "Job Board - Other".
    for (const Name& n : kNames)
        if (n.id == vName) return std::string(n.fancy);
    platform::Log::warning("Unable to find vehicle name");
    return "Other";
}

void JobBoard::start() {
    persistent_ = engine().findWithTag("Persistent");
    if (platform::UIText* header = headerText.get())
        header->SetText("Job Board - " +
                        GetFancyName(PersistentVehicleIdentifier::vehicleIdentifier));
    if (!unlockAllLevels) {
        // Buttons 0..clearCount stay usable; the rest, walked from the last one, do not.
        const int first = clearCount_ + 1;
        // With `clearCount_` 0 and four buttons, i runs 3, 2, 1 and button 0 stays usable. An
        // empty list starts at -1, so the loop is skipped.
        for (int i = static_cast<int>(jobButtons.size()) - 1; i >= first; --i)
            if (platform::UIButton* b = jobButtons[static_cast<std::size_t>(i)].get())
                b->SetInteractable(false);
    }
    if (platform::Object* o = MenuSFX.get()) {
        sfx_ = o->getComponent<platform::AudioSource>();
        sounds_ = o->getComponent<MenuSounds>();
    }
}

void JobBoard::SelectJob(const std::string& destination) {
    if (pushOnce_) return;
    if (platform::AudioSource* music = MusicPlayer.get()) music->stop();
    const float length =
        StartButton::playMenuClip(sfx_.get(), sounds_.get(), MenuSounds::menu_choice);
    pushOnce_ = true;
    startSequence("Leave", leave(length, destination));
}

// `destination` is taken by value because the sequence goes on after SelectJob has returned, when
// the caller's string may be gone.
platform::Sequence JobBoard::leave(float seconds, std::string destination) {
    if (platform::Object* screen = loadingScreen.get()) screen->setActive(true);
    co_await platform::seconds(seconds);
    // Set before the number is checked, so sceneName() gives the last name tried, even after a
    // refusal.
    sceneName_ = PersistentVehicleIdentifier::vehicleIdentifier + "_" + destination;
    int number = 0;
    const char* end = destination.data() + destination.size();
    const auto [ptr, ec] = std::from_chars(destination.data(), end, number);
    // from_chars stops at the first non-digit without an error: "12a" gives 12 with ptr at the
    // "a", so only the comparison with `end` rejects it. A number too large for int is caught by
    // `ec`.
    if (destination.empty() || ec != std::errc() || ptr != end) {
        // A button set up with something else than digits: the board stays usable.
        platform::Log::error("Job button destination '" + destination + "' is not a job number");
        if (platform::Object* screen = loadingScreen.get()) screen->setActive(false);
        pushOnce_ = false;
        co_return;
    }
    PersistentVehicleIdentifier::jobNumber = number;
    platform::Log::info("Job number: " + std::to_string(number));
    // On success `pushOnce_` stays set and the loading screen stays up, so further clicks are
    // ignored.
    if (StateTransition::changeFrom(object(), sceneName_)) co_return;
    if (platform::Object* screen = loadingScreen.get()) screen->setActive(false);
    pushOnce_ = false;
}

}  // namespace wheelwise
