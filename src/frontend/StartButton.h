// A menu button that leaves its scene once its click sound has played: the title's start
// button, the job board's level buttons, the home and back buttons of the menus.
//
// Each press plays a clip of the MenuSounds table on MenuSFX (0 "start", 1 "menu choice"),
// stops the scene's music, shows `loadingScreen` (if set) and, after the clip's length in
// game time, changes to the destination through the StateTransition on this object. A used
// button ignores every later press until its scene goes, so one scene change is ever asked
// for. A destination that names no scene is logged and the button becomes usable again.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

namespace platform {
class AudioSource;
}

namespace wheelwise {

class MenuSounds;

class StartButton : public platform::Component {
public:
    platform::Ref<platform::Object> MenuSFX;           // carries the AudioSource and MenuSounds
    platform::Ref<platform::AudioSource> MusicPlayer;  // stopped when the button leaves
    platform::Ref<platform::Object> loadingScreen;     // may be empty

    // The title's start: "start" sound, the progress file read, then the destination.
    void PressStart(const std::string& destination);
    // A button to another menu: "menu choice" sound, then the destination.
    void PressButton(const std::string& destination);
    // A level button: "menu choice" sound, the progress file read, then the level.
    void PressLevelButton(const std::string& destination);
    // Only the click (the music goes on); with doOnce the button is used up.
    void ButtonPressSound(bool doOnce);

    [[nodiscard]] bool used() const noexcept { return pushOnce_; }

    // Plays clip `index` of `table` on `player` (either may be missing); the clip's length in
    // seconds, 0 when nothing could play (logged).
    static float playMenuClip(platform::AudioSource* player, const MenuSounds* table, int index);

    void start() override;

private:
    float playClip(int index);
    void stopMusic();
    void leaveAfter(float seconds, const std::string& destination);
    platform::Sequence waitAndGo(float seconds, std::string destination);

    platform::Ref<platform::AudioSource> sfx_;
    platform::Ref<MenuSounds> sounds_;
    bool pushOnce_ = false;
};

}  // namespace wheelwise
