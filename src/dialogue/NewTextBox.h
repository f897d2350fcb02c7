// The speech box of a job site: a panel with a character that plays a radio-on sound, shows
// a line in the current language, speaks the voice clip with the music turned down, goes idle
// and closes by itself. One per scene, on the panel's object; messages (NewTextBoxMessage)
// come in through SetMessage.
//
// Sequence of a message (all waits on scaled game time):
//   radio on + "Talk" (length of radioOn) -> voice, music at half (talkTime) -> "Idle", music
//   back; then the next message of the chain after 1 s, or the box stays open hideAfterSeconds
//   -> "Close", radio off, 1 s -> the panel's object is switched off.
// Priority: while a line is being spoken (up to the end of its voice step), a message with a
// higher priority number than the one on show is refused; anything else cuts in at once.
#pragma once

#include "dialogue/MusicDucking.h"
#include "dialogue/NewTextBoxMessage.h"
#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

namespace platform {
class Animator;
class AudioSource;
class Object;
class UIImage;
class UIText;
}  // namespace platform

namespace wheelwise {

class NewTextBox : public platform::Component {
public:
    platform::Ref<platform::UIImage> textBox;   // the panel's picture
    platform::Ref<platform::UIText> textfield;  // receives the localized line
    platform::Ref<platform::Object>
        dropZoneBack;  // back panel, shown when the message uses a border
    platform::Ref<platform::AudioSource> audioObject;  // plays the radio sounds and the voice
    platform::AudioClipRef radioOn, radioOff;
    platform::Ref<platform::AudioSource> backgroundMusic;  // may be empty; halved during a voice
    platform::Ref<platform::Animator> anim;                // triggers "Talk", "Idle", "Close"
    // Seconds the voice step lasts. A message with a clip sets it to the clip's length; a
    // message without one keeps the value left from before (the scene's value at first).
    float talkTime = 0;

    // Shows the message now, or refuses it (see the priority rule above). Empty: ignored.
    void SetMessage(NewTextBoxMessage* message);
    // Stops the running sequence and the voice, turns the music back up and resets the
    // panel's animation.
    void ResetTextBox();
    // Shows currentMessage and starts its talking sequence.
    void PlayMessage();
    // "Close", voice stopped, radio off; the panel hides 1 s later.
    void CloseTextBox();
    // Stops the voice player and empties its clip.
    void StopVO();

    // The message on show; nullptr when the box is closed.
    [[nodiscard]] NewTextBoxMessage* currentMessage() const noexcept {
        return currentMessage_.get();
    }
    // True once the voice step of the message on show has ended.
    [[nodiscard]] bool interuptable() const noexcept { return interuptable_; }
    // The text the box shows now.
    [[nodiscard]] const std::string& shownText() const noexcept { return shownText_; }

    void onDisable() override;

private:
    platform::Sequence talk(platform::AudioClipRef voice);
    platform::Sequence closeAfter(float seconds);
    platform::Sequence hideAfterClose();
    void lowerMusic();
    void restoreMusic();

    MusicDucking ducking_;
    platform::Ref<NewTextBoxMessage> currentMessage_;
    platform::SequenceHandle lastRoutine_;
    bool interuptable_ = false;
    std::string shownText_;
};

}  // namespace wheelwise
