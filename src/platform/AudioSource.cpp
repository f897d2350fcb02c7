/*
 * Plays sounds for one component by passing requests to the engine's AudioSystem, which holds the
 * playing state. The main clip is tracked by the id kept from its last start, while one-shots are
 * reachable only through the component's handle, the owner given with every sound. The system
 * pointer is looked up on first need, so until then the calls that merely test it do nothing. The
 * last volume sent is remembered, and each update compares it with the wanted one.
 */
#include "platform/AudioSource.h"

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace platform {

WHEELWISE_REGISTER(AudioSource) {
    f.field("clip", &AudioSource::clip);
    f.field("volume", &AudioSource::volume);
    f.field("loop", &AudioSource::loop);
    f.field("playOnAwake", &AudioSource::playOnAwake);
    f.field("mute", &AudioSource::mute);
    f.op("Play", static_cast<void (AudioSource::*)()>(&AudioSource::play));
    f.op("Stop", &AudioSource::stop);
    f.op("Pause", &AudioSource::pause);
    f.op("Resume", &AudioSource::resume);
    f.op("SetVolume", &AudioSource::setVolume);
}

AudioSystem* AudioSource::audio() {
    // Marked before the lookup so that a missing system is searched for and logged once, not on
    // each call.
    if (!lookedUp_) {
        lookedUp_ = true;
        system_ = engine().module<AudioSystem>();
        if (!system_)
            Log::warning("AudioSource on '" + object().path() +
                         "': the engine has no audio system");
    }
    return system_;
}

bool AudioSource::canPlay(const char* what) {
    if (!audio()) return false;
    if (!isActiveAndEnabled()) {
        if (!warnedOff_)
            Log::warning(std::string("AudioSource on '") + object().path() + "': cannot " + what +
                         " while switched off");
        warnedOff_ = true;
        return false;
    }
    return true;
}

void AudioSource::play() {
    if (!canPlay("play")) return;
    // The old sound ends before the clip is checked, so playing with an empty clip leaves the main
    // sound stopped. One-shots carry on, since only this id is stopped.
    system_->stop(sound_);
    sound_ = {};
    if (!clip) return;
    appliedVolume_ = wantedVolume();
    sound_ = system_->play(clip, loop, appliedVolume_, 1.0f, handleId());
}

void AudioSource::play(AudioClipRef newClip) {
    clip = std::move(newClip);
    play();
}

void AudioSource::playOneShot(AudioClipRef oneShot, float volumeScale) {
    if (!oneShot || !canPlay("play a one-shot")) return;
    appliedVolume_ = wantedVolume();
    // Sounds already running must get the new volume here: appliedVolume_ has just been brought up
    // to date, so update() would see no difference and leave them at the old one.
    system_->setOwnerVolume(handleId(), appliedVolume_);
    system_->play(std::move(oneShot), false, appliedVolume_, volumeScale, handleId());
}

float AudioSource::lengthOf(const AudioClipRef& playing) {
    if (!playing) return 0;
    AudioSystem* system = audio();
    AudioClipRef plays = system ? system->variantOf(playing) : playing;
    return plays ? plays->length() : playing->length();
}

void AudioSource::stop() {
    // Stops by owner rather than by sound_, because the ids of one-shots are not kept.
    if (system_) system_->stopAllOf(handleId());
    sound_ = {};
}

void AudioSource::pause() {
    if (system_) system_->pause(sound_);
}

void AudioSource::resume() {
    if (system_) system_->resume(sound_);
}

bool AudioSource::isPlaying() const {
    return system_ && system_->isPlaying(sound_);
}

bool AudioSource::isPaused() const {
    return system_ && system_->isPaused(sound_);
}

float AudioSource::time() const {
    return system_ ? system_->time(sound_) : 0.0f;
}

void AudioSource::setVolume(float v) {
    volume = v;
    appliedVolume_ = wantedVolume();
    if (system_) system_->setOwnerVolume(handleId(), appliedVolume_);
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

void AudioSource::update() {
    if (system_ && wantedVolume() != appliedVolume_) {
        appliedVolume_ = wantedVolume();
        system_->setOwnerVolume(handleId(), appliedVolume_);
    }
}

void AudioSource::onDisable() {
    stop();
}

}  // namespace platform
