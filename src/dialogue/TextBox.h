// The hint box of a job site: one per scene, on the object tagged "TextBox", with an animator
// on the same object (bools "Talk", "Idle", "Close"). Hint volumes (UIHintVolume) open it, put
// their text in it and have it speak; it then hands the turn to the next line or back to the
// volume to close.
//
// Speak runs one talking sequence at a time (a new line cutting in ends the old one's
// sequence, so the old line can neither restore the music nor close the box under the new one):
//   1 s lead-in -> voice with the music at half, for the clip's length (5 s without a clip)
//   -> "Idle", music back -> the next line 1 s later, or the volume's closing wait.
// All waits run on scaled game time.
#pragma once

#include <string>

#include "dialogue/MusicDucking.h"
#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

namespace platform {
class AudioSource;
class Object;
class UIImage;
class UIText;
}  // namespace platform

namespace wheelwise {

class UIHintVolume;

class TextBox : public platform::Component {
public:
    static constexpr float kDefaultTalkTime = 5.0f;  // seconds a line without a voice lasts

    platform::Ref<platform::UIImage> textBox;   // the box's picture
    platform::Ref<platform::UIText> textfield;  // receives the hint text
    platform::Ref<platform::AudioSource> audioObject;
    platform::AudioClipRef radioOn, radioOff;
    platform::Ref<platform::AudioSource> backgroundMusic;  // may be empty
    platform::Ref<platform::Object> dropZoneBack;          // shown when the hint uses a border

    bool isSpeaking = false;  // a line is being spoken
    bool isLeaving = false;   // the box is closing
    bool isMultiple = false;  // a chain of lines is in progress

    // Runs the talking sequence for the hint volume on textObj (which may be empty).
    void Speak(platform::AudioClipRef voToPlay, platform::Object* textObj);
    // Stops the voice player and empties its clip.
    void StopVO();
    void RadioOnSound();
    void RadioOffSound();

    // Puts a hint text in the text label (and remembers it for shownText).
    void showText(const std::string& text);
    [[nodiscard]] const std::string& shownText() const noexcept { return shownText_; }
    // The object of the hint volume being spoken, or nullptr.
    [[nodiscard]] platform::Object* currentTextObject() const noexcept {
        return currentTextObject_.get();
    }

    void onDisable() override;

private:
    platform::Sequence talk(platform::AudioClipRef voice, platform::Ref<platform::Object> textObj);
    void lowerMusic();
    void restoreMusic();

    MusicDucking ducking_;
    platform::Ref<platform::Object> currentTextObject_;
    platform::SequenceHandle talking_;
    std::string shownText_;
};

}  // namespace wheelwise
