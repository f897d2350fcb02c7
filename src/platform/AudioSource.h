// An audio player on an object: one clip at a time (play, stop, pause, resume, loop, volume),
// plus one-shot sounds that play over it. Sounds run in real time on the AudioSystem (see
// AudioSystem.h); the game's pause does not pause them.
//
// Rules: a player plays only while it is enabled on an active object (a call otherwise logs
// once per player and does nothing); switching it off or destroying it stops all of its
// sounds. `volume` and `mute` may be changed at any time and reach the sounds at the player's
// next update (or at once through setVolume); `loop` is read when a clip starts. Without an
// AudioSystem in the engine the player logs once and stays silent: isPlaying() is false.
#pragma once

#include "AudioClip.h"
#include "AudioSystem.h"
#include "Component.h"

namespace platform {

class AudioSource : public Component {
public:
    AudioClipRef clip;
    float volume = 1;  // 0..1
    bool loop = false;
    bool playOnAwake = false;  // play `clip` each time the player is switched on
    bool mute = false;

    // Starts `clip` from the beginning, cutting off what the player was playing.
    void play();
    void play(AudioClipRef newClip);
    // Plays a clip once over whatever plays, at volume x volumeScale; stop() ends it too.
    void playOneShot(AudioClipRef oneShot, float volumeScale = 1);
    // Ends the clip and every one-shot; time() goes back to 0.
    void stop();
    // Holds the clip where it is (isPlaying() false, isPaused() true) until resume().
    void pause();
    void resume();
    // The clip is playing and not paused. One-shots do not count.
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] bool isPaused() const;
    // Seconds into the clip; 0 when stopped.
    [[nodiscard]] float time() const;
    // Seconds a sound started now from `clip` lasts: the length of the clip's variant in use
    // (AudioSystem::setVariant), or of the clip itself. 0 for no clip.
    [[nodiscard]] float lengthOf(const AudioClipRef& playing);
    // Sets `volume` and applies it to the sounds now.
    void setVolume(float v);

    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    AudioSystem* audio();
    [[nodiscard]] float wantedVolume() const noexcept { return mute ? 0.0f : volume; }
    bool canPlay(const char* what);

    AudioSystem* system_ = nullptr;
    bool lookedUp_ = false;
    bool warnedOff_ = false;  // a call while switched off is logged once per player
    SoundId sound_;
    float appliedVolume_ = -1;
};

}  // namespace platform
