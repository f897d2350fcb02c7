/*
 * Plays one hint line at a time as a timed sequence: Speak starts talk, which sounds the voice,
 * ducks the music, returns the animator to idle and then passes control on. The UIHintVolume on
 * the spoken object supplies what follows, either a next line or its own closing wait. That volume
 * raises isSpeaking when it starts a line, and the flag is lowered here.
 */
#include "dialogue/TextBox.h"

#include "dialogue/UIHintVolume.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/UIImage.h"
#include "platform/UIText.h"

namespace wheelwise {

namespace {
constexpr double kLeadIn = 1.0;      // seconds between radio-on and the voice
constexpr double kChainPause = 1.0;  // seconds between two lines of a chain
}  // namespace

void TextBox::Speak(platform::AudioClipRef voToPlay, platform::Object* textObj) {
    // The old sequence has to end first, or it would wake during the new line and start its own
    // follow-up or closing wait.
    if (talking_.running()) stopSequence(talking_);
    currentTextObject_ = textObj;
    talking_ =
        startSequence("Speak", talk(std::move(voToPlay), platform::Ref<platform::Object>(textObj)));
}

void TextBox::StopVO() {
    if (platform::AudioSource* player = audioObject.get()) {
        player->stop();
        player->clip.reset();
    }
}

void TextBox::RadioOnSound() {
    if (platform::AudioSource* player = audioObject.get(); player && radioOn)
        player->playOneShot(radioOn);
}

void TextBox::RadioOffSound() {
    if (platform::AudioSource* player = audioObject.get(); player && radioOff)
        player->playOneShot(radioOff);
}

void TextBox::showText(const std::string& text) {
    shownText_ = text;
    if (platform::UIText* label = textfield.get()) label->SetText(text);
}

// A box hidden in the middle of a line may not have reached the ending in talk, so the music and
// the flag are put right here; a flag left set would keep refusing direct starts.
void TextBox::onDisable() {
    restoreMusic();
    isSpeaking = false;
}

void TextBox::lowerMusic() {
    ducking_.lower(backgroundMusic.get());
}

void TextBox::restoreMusic() {
    ducking_.restore(backgroundMusic.get());
}

platform::Sequence TextBox::talk(platform::AudioClipRef voice,
                                 platform::Ref<platform::Object> textObj) {
    // The voice of the language in use may be longer or shorter than the clip the scene names.
    platform::AudioSource* speaker = audioObject.get();
    // Taken before the lead-in, and the later wait runs on this figure, not on the player: a 3.2 s
    // voice is done at 1 + 3.2 = 4.2 s, a line without a clip at 1 + 5 = 6 s.
    const float talkTime = !voice    ? kDefaultTalkTime
                           : speaker ? speaker->lengthOf(voice)
                                     : voice->length();
    platform::Log::info("Talk length " + std::to_string(talkTime));
    co_await platform::seconds(kLeadIn);

    if (platform::AudioSource* player = audioObject.get()) {
        // An empty voice is stored too, so that the comparison after the wait also holds for a
        // silent line.
        player->clip = voice;
        if (voice) {
            if (player->isPlaying()) player->stop();
            lowerMusic();
            player->play();
        }
    } else if (voice) {
        lowerMusic();
    }
    co_await platform::seconds(talkTime);

    platform::Log::info("Done talking");
    platform::AudioSource* player = audioObject.get();
    // A different clip here means the player was emptied (StopVO) or given other work meanwhile;
    // the animator, music and flag are then left alone.
    if (!player || player->clip == voice) {
        if (player) player->clip.reset();
        if (auto* a = object().getComponent<platform::Animator>()) {
            a->setBool("Talk", false);
            a->setBool("Idle", true);
        }
        restoreMusic();
        // Has to be false before the next line begins, because its direct start is refused while
        // the box speaks.
        isSpeaking = false;
    }

    platform::Object* spokenObj = textObj.get();
    UIHintVolume* spoken = spokenObj ? spokenObj->getComponent<UIHintVolume>() : nullptr;
    if (!spoken) co_return;
    if (UIHintVolume* next = spoken->nextLine.get()) {
        isMultiple = true;
        platform::Log::info("Next line?");
        // Held as a handle because the next line's object may be destroyed during the pause.
        platform::Ref<UIHintVolume> nextRef = next;
        co_await platform::seconds(kChainPause);
        if (UIHintVolume* n = nextRef.get()) n->StartTextBox();
        co_return;
    }
    spoken->CloseTextBoxCheck();
}

WHEELWISE_REGISTER(TextBox) {
    f.field("textBox", &TextBox::textBox);
    f.field("textfield", &TextBox::textfield);
    f.field("audioObject", &TextBox::audioObject);
    f.field("radioOn", &TextBox::radioOn);
    f.field("radioOff", &TextBox::radioOff);
    f.field("backgroundMusic", &TextBox::backgroundMusic);
    f.field("dropZoneBack", &TextBox::dropZoneBack);
    f.field("isSpeaking", &TextBox::isSpeaking);
    f.field("isLeaving", &TextBox::isLeaving);
    f.field("isMultiple", &TextBox::isMultiple);
    f.op("StopVO", &TextBox::StopVO);
    f.op("RadioOnSound", &TextBox::RadioOnSound);
    f.op("RadioOffSound", &TextBox::RadioOffSound);
}

}  // namespace wheelwise
