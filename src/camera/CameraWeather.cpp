/*
 * Runs the weather as two alternating timed steps. start() queues the first ChangeWeather;
 * schedule() wraps each wait in a named sequence, and callAfter() then calls ChangeWeather or
 * TurnOffWeather, each of which queues the other. Emission and the object's active state are
 * handled apart: a shower's end stops the emitter at once, while a delayed sequence switches the
 * object off. Those delayed sequences can outlast the dry spell, so a new shower of the same kind
 * must stop its own first.
 */
#include "camera/CameraWeather.h"

#include <algorithm>

#include "dialogue/AudioCueController.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ParticleEmitter.h"

namespace wheelwise {

WHEELWISE_REGISTER(CameraWeather) {
    f.field("rainWeather", &CameraWeather::rainWeather);
    f.field("snowWeather", &CameraWeather::snowWeather);
    f.field("enableWeather", &CameraWeather::enableWeather);
    f.field("minWeatherTime", &CameraWeather::minWeatherTime);
    f.field("maxWeatherTime", &CameraWeather::maxWeatherTime);
    f.field("minTimeOff", &CameraWeather::minTimeOff);
    f.field("maxTimeOff", &CameraWeather::maxTimeOff);
    f.op("ChangeWeather", &CameraWeather::ChangeWeather);
    f.op("TurnOffWeather", &CameraWeather::TurnOffWeather);
}

// The upper bound is exclusive: 30 and 60 give 30 to 59. A draw of 0 becomes 1.
int CameraWeather::drawSeconds(int min, int max) {
    return std::max(1, engine().randomRange(min, max));
}

// Relies on the two names schedule() gives its sequences; rename them in both places.
bool CameraWeather::cycling() const {
    return isSequenceRunning("Change") || isSequenceRunning("TurnOff");
}

void CameraWeather::start() {
    if (platform::Object* o = rainWeather.get())
        rainP_ = o->getComponent<platform::ParticleEmitter>();
    if (platform::Object* o = snowWeather.get())
        snowP_ = o->getComponent<platform::ParticleEmitter>();
    // The flag is read only here, so clearing it later does not stop a cycle already under way.
    if (enableWeather) schedule(true, drawSeconds(minWeatherTime, maxWeatherTime));
}

void CameraWeather::schedule(bool change, int seconds) {
    startSequence(change ? "Change" : "TurnOff", callAfter(seconds, change));
}

platform::Sequence CameraWeather::callAfter(int seconds, bool change) {
    co_await platform::seconds(static_cast<float>(seconds));
    if (change) {
        ChangeWeather();
    } else {
        TurnOffWeather();
    }
}

void CameraWeather::setEmission(platform::ParticleEmitter* e, bool on) {
    if (e) e->emissionEnabled = on;
}

void CameraWeather::ChangeWeather() {
    platform::Object* effect = nullptr;
    // Draws 0 or 1, since 2 is excluded: 1 is snow, 0 is rain.
    if (engine().randomRange(0, 2) == 1) {
        effect = snowWeather.get();
        // Returning here skips the schedule() call at the end, which is what ends the cycle.
        if (!effect) {
            platform::Log::info("Weather: snow drawn and no snow here; it stays dry");
            return;
        }
        platform::Log::info("Weather: snow");
        stopSequence("DisableSnow");  // a shower again before the last one's flakes fell
        setEmission(snowP_.get(), true);
        startSequence("SnowVO", PlaySnowVO());
    } else {
        effect = rainWeather.get();
        if (!effect) {
            platform::Log::info("Weather: rain drawn and no rain here; it stays dry");
            return;
        }
        platform::Log::info("Weather: rain");
        // Without this, rain restarting 1 s after the last shower would be switched off by the old
        // 2 s wait.
        stopSequence("DisableRain");
        setEmission(rainP_.get(), true);
        if (AudioCueController* cues = AudioCueController::instance.get())
            cues->PlayAudioCue(cues->rainCues, false);
    }
    effect->setActive(true);
    schedule(false, drawSeconds(minTimeOff, maxTimeOff));
}

platform::Sequence CameraWeather::PlaySnowVO() {
    // The controller is looked up after the wait, as it may have gone during it. The cue is
    // unforced, so a recent remark can silence it.
    co_await platform::seconds(kSnowVoiceDelay);
    if (AudioCueController* cues = AudioCueController::instance.get())
        cues->PlayAudioCue(cues->snowCues, false);
}

void CameraWeather::TurnOffWeather() {
    platform::Object* rain = rainWeather.get();
    platform::Object* snow = snowWeather.get();
    // The shower now falling; a rain object still letting its last drops fall is not it.
    const platform::ParticleEmitter* rainEmitter = rainP_.get();
    // With both objects active, emission decides: rain that has stopped emitting while snow is
    // active counts as finished, and the snow branch runs.
    const bool raining =
        rain && rain->activeInHierarchy() &&
        (!rainEmitter || rainEmitter->emissionEnabled || !snow || !snow->activeInHierarchy());
    if (raining) {
        setEmission(rainP_.get(), false);
        startSequence("DisableRain", DisableRain());
    } else if (snow && snow->activeInHierarchy()) {
        setEmission(snowP_.get(), false);
        startSequence("DisableSnow", DisableSnow());
    }
    // Reached even when neither effect was active, so the cycle goes on.
    schedule(true, drawSeconds(minWeatherTime, maxWeatherTime));
}

platform::Sequence CameraWeather::DisableRain() {
    co_await platform::seconds(kRainFallOut);
    platform::setActiveIfSet(rainWeather, false);
}

platform::Sequence CameraWeather::DisableSnow() {
    co_await platform::seconds(kSnowFallOut);
    platform::setActiveIfSet(snowWeather, false);
}

}  // namespace wheelwise
