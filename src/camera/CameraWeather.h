// Rain and snow over the level, on the camera: an endless random cycle of a dry spell of
// [minWeatherTime, maxWeatherTime) whole seconds, then a shower of [minTimeOff, maxTimeOff)
// seconds, rain or snow with equal chance. A rain shower starts with a rain remark; a snow
// shower's remark comes 7 s into it. At a shower's end the emitter stops emitting and its
// object is switched off once the last drops have fallen (2 s for rain, 12 s for snow).
// A kind drawn without an effect object ends the cycle (it stays dry from then on).
//
// The effects are objects with a ParticleEmitter (children of the camera, so they stay over
// the view), switched off in the scene. All times are game time: pause holds the weather.
// A bound below 1 s is taken as 1 s, so a cycle never spins within a frame.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

namespace platform {
class ParticleEmitter;
}

namespace wheelwise {

class CameraWeather : public platform::Component {
public:
    static constexpr float kSnowVoiceDelay = 7.0f;
    static constexpr float kRainFallOut = 2.0f;   // seconds the rain object stays after a shower
    static constexpr float kSnowFallOut = 12.0f;  // and the snow object

    platform::Ref<platform::Object> rainWeather, snowWeather;  // may be empty
    bool enableWeather = true;
    int minWeatherTime = 30, maxWeatherTime = 60;  // the dry spell before a shower
    int minTimeOff = 30, maxTimeOff = 60;          // a shower's length

    void ChangeWeather();
    void TurnOffWeather();

    // A whole number of seconds in [min, max) (min when max <= min), at least 1.
    [[nodiscard]] int drawSeconds(int min, int max);
    // The next step of the cycle is waiting (false once the cycle has ended).
    [[nodiscard]] bool cycling() const;

    void start() override;

private:
    platform::Sequence callAfter(int seconds, bool change);
    platform::Sequence PlaySnowVO();
    platform::Sequence DisableRain();
    platform::Sequence DisableSnow();
    void schedule(bool change, int seconds);
    static void setEmission(platform::ParticleEmitter* e, bool on);

    platform::Ref<platform::ParticleEmitter> rainP_, snowP_;
};

}  // namespace wheelwise
