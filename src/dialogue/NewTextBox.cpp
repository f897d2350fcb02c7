#include "dialogue/NewTextBox.h"

#include "localization/Localizer.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/UIImage.h"
#include "platform/UIText.h"

namespace wheelwise {

namespace {
constexpr double kChainPause = 1.0;      // seconds between two lines of a chain
constexpr double kHideAfterClose = 1.0;  // seconds of closing animation before the panel hides
}  // namespace

void NewTextBox::SetMessage(NewTextBoxMessage* message) {
    if (!message) return;
    if (NewTextBoxMessage* shown = currentMessage_.get()) {
        if (shown->priority < message->priority && !interuptable_) return;
        ResetTextBox();
    }
    currentMessage_ = message;
    interuptable_ = false;
    PlayMessage();
}

void NewTextBox::ResetTextBox() {
    stopSequence(lastRoutine_);
    lastRoutine_.reset();
    // The cut line stops speaking now rather than over the radio sound of the next one.
    StopVO();
    // A line cut off in its voice step would otherwise leave the music at half, and the next
    // voice would save that lowered volume as the one to come back to.
    restoreMusic();
    if (platform::Animator* a = anim.get()) a->reset();
}

void NewTextBox::PlayMessage() {
    NewTextBoxMessage* message = currentMessage_.get();
    if (!message) return;
    if (platform::Object* back = dropZoneBack.get()) back->setActive(message->useBorder);
    // The whole line shows at once; a missing key shows the not-found text.
    shownText_ = Localizer::Localize(message->enterText, Localizer::FormatOptions::DEFAULT);
    if (platform::UIText* label = textfield.get()) label->SetText(shownText_);
    object().setActive(true);
    lastRoutine_ = startSequence("Talk", talk(message->voToPlay));
}

void NewTextBox::CloseTextBox() {
    if (lastRoutine_.running()) stopSequence(lastRoutine_);
    if (platform::Animator* a = anim.get()) a->setTrigger("Close");
    StopVO();
    restoreMusic();
    if (platform::AudioSource* player = audioObject.get(); player && radioOff)
        player->playOneShot(radioOff);
    lastRoutine_ = startSequence("Hide", hideAfterClose());
}

void NewTextBox::StopVO() {
    if (platform::AudioSource* player = audioObject.get()) {
        player->stop();
        player->clip.reset();
    }
}

void NewTextBox::onDisable() {
    restoreMusic();
}

void NewTextBox::lowerMusic() {
    ducking_.lower(backgroundMusic.get());
}

void NewTextBox::restoreMusic() {
    ducking_.restore(backgroundMusic.get());
}

platform::Sequence NewTextBox::talk(platform::AudioClipRef voice) {
    platform::AudioSource* player = audioObject.get();
    // The voice of the language in use may be longer or shorter than the clip the scene names.
    if (voice) talkTime = player ? player->lengthOf(voice) : voice->length();
    if (player && radioOn) player->playOneShot(radioOn);
    if (platform::Animator* a = anim.get()) a->setTrigger("Talk");
    co_await platform::seconds(radioOn ? radioOn->length() : 0.0);

    player = audioObject.get();
    if (player) {
        player->clip = voice;
        if (voice) {
            if (player->isPlaying()) player->stop();
            lowerMusic();
            player->play();
        }
    }
    co_await platform::seconds(talkTime);

    interuptable_ = true;
    player = audioObject.get();
    if (!player || player->clip == voice) {
        if (player) player->clip.reset();
        if (platform::Animator* a = anim.get()) {
            a->setTrigger("Idle");
            a->resetTrigger("Talk");
        }
        restoreMusic();
    }

    NewTextBoxMessage* message = currentMessage_.get();
    if (!message) co_return;
    if (NewTextBoxMessage* next = message->nextMessage.get()) {
        platform::Ref<NewTextBoxMessage> nextRef = next;
        co_await platform::seconds(kChainPause);
        if (NewTextBoxMessage* n = nextRef.get()) SetMessage(n);
        co_return;  // SetMessage stopped this sequence; nothing may follow
    }
    lastRoutine_ = startSequence("Close", closeAfter(message->hideAfterSeconds));
}

platform::Sequence NewTextBox::closeAfter(float seconds) {
    co_await platform::seconds(seconds);
    CloseTextBox();
}

platform::Sequence NewTextBox::hideAfterClose() {
    co_await platform::seconds(kHideAfterClose);
    currentMessage_.reset();
    object().setActive(false);
}

WHEELWISE_REGISTER(NewTextBox) {
    f.field("textBox", &NewTextBox::textBox);
    f.field("textfield", &NewTextBox::textfield);
    f.field("dropZoneBack", &NewTextBox::dropZoneBack);
    f.field("audioObject", &NewTextBox::audioObject);
    f.field("radioOn", &NewTextBox::radioOn);
    f.field("radioOff", &NewTextBox::radioOff);
    f.field("backgroundMusic", &NewTextBox::backgroundMusic);
    f.field("anim", &NewTextBox::anim);
    f.field("talkTime", &NewTextBox::talkTime);
    f.op("ResetTextBox", &NewTextBox::ResetTextBox);
    f.op("PlayMessage", &NewTextBox::PlayMessage);
    f.op("CloseTextBox", &NewTextBox::CloseTextBox);
    f.op("StopVO", &NewTextBox::StopVO);
}

}  // namespace wheelwise
