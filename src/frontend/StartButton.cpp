/*
 * Turns a press into a delayed scene change: the click plays, its length becomes the wait, and the
 * sequence then asks StateTransition for the destination. pushOnce_ is shared by all the press
 * methods, so one accepted press that leaves blocks the others too. Only a refused destination
 * clears it again.
 */
#include "frontend/StartButton.h"

#include <cstddef>

#include "dialogue/MenuSounds.h"
#include "frontend/StateTransition.h"
#include "platform/AudioSource.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "progress/SaveLoad.h"

namespace wheelwise {

WHEELWISE_REGISTER(StartButton) {
    f.field("MenuSFX", &StartButton::MenuSFX);
    f.field("MusicPlayer", &StartButton::MusicPlayer);
    f.field("loadingScreen", &StartButton::loadingScreen);
    f.op("PressStart", &StartButton::PressStart);
    f.op("PressButton", &StartButton::PressButton);
    f.op("PressLevelButton", &StartButton::PressLevelButton);
    f.op("ButtonPressSound", &StartButton::ButtonPressSound);
}

// Returns the wait for the caller, not a sign that something was heard. A missing table, a bad
// index or an empty entry gives 0, so the button still leaves, just without a pause.
float StartButton::playMenuClip(platform::AudioSource* player, const MenuSounds* table, int index) {
    if (!table) {
        platform::Log::warning("No menu sounds: the click is silent");
        return 0;
    }
    // The range is tested before the entry is read; with two sounds, -1 and 2 are both refused.
    if (index < 0 || static_cast<std::size_t>(index) >= table->menuSounds.size() ||
        !table->menuSounds[static_cast<std::size_t>(index)]) {
        platform::Log::warning("Menu sound " + std::to_string(index) + " is missing");
        return 0;
    }
    const platform::AudioClipRef& clip = table->menuSounds[static_cast<std::size_t>(index)];
    if (player) player->play(clip);
    // The wait is the clip's length even when no player is there to play it, so every menu
    // leaves at the same moment.
    return clip->length();
}

void StartButton::start() {
    // Without MenuSFX both handles stay empty, and playClip then looks again at each press.
    if (platform::Object* o = MenuSFX.get()) {
        sfx_ = o->getComponent<platform::AudioSource>();
        sounds_ = o->getComponent<MenuSounds>();
    }
}

float StartButton::playClip(int index) {
    // A press in the same frame the scene started comes before start(): fetch now.
    if (!sfx_.get() && !sounds_.get()) start();
    return playMenuClip(sfx_.get(), sounds_.get(), index);
}

void StartButton::stopMusic() {
    if (platform::AudioSource* music = MusicPlayer.get()) music->stop();
}

void StartButton::PressStart(const std::string& destination) {
    if (pushOnce_) return;
    stopMusic();
    // The music is stopped first so that the click is heard alone.
    const float length = playClip(MenuSounds::start);
    SaveLoad::Load();
    pushOnce_ = true;
    leaveAfter(length, destination);
}

void StartButton::PressButton(const std::string& destination) {
    if (pushOnce_) return;
    platform::Log::info("Press button");
    stopMusic();
    pushOnce_ = true;
    leaveAfter(playClip(MenuSounds::menu_choice), destination);
}

void StartButton::PressLevelButton(const std::string& destination) {
    if (pushOnce_) return;
    stopMusic();
    // Set before the sequence starts, because waitAndGo clears it again when the destination is
    // refused.
    pushOnce_ = true;
    leaveAfter(playClip(MenuSounds::menu_choice), destination);
    SaveLoad::Load();
}

void StartButton::ButtonPressSound(bool doOnce) {
    if (pushOnce_) return;
    playClip(MenuSounds::menu_choice);
    // Without doOnce the button stays usable, so the click can be repeated. With it, the flag
    // stays set because no sequence runs to clear it.
    if (doOnce) pushOnce_ = true;
}

void StartButton::leaveAfter(float seconds, const std::string& destination) {
    startSequence("Leave", waitAndGo(seconds, destination));
}

// The destination is taken by value: the sequence outlives the call that started it, and a
// reference could dangle after the wait.
platform::Sequence StartButton::waitAndGo(float seconds, std::string destination) {
    if (platform::Object* screen = loadingScreen.get()) screen->setActive(true);
    co_await platform::seconds(seconds);
    // On success pushOnce_ stays true and the loading screen stays up until the scene is replaced.
    if (StateTransition::changeFrom(object(), destination)) co_return;
    // No such scene: the menu stays as it was and the button can be used again.
    if (platform::Object* screen = loadingScreen.get()) screen->setActive(false);
    pushOnce_ = false;
}

}  // namespace wheelwise
