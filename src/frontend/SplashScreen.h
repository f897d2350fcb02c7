// The splash: two logos, one after the other. The first touch (or the end of the first logo's
// time) cuts the first logo short and starts the second, with its sound; the second touch (or
// the end of the second logo's time) goes to "Title". In a debug build the splash also switches
// the log on (a release build logs only with --log).
//
// Touches are taps on the splash's touch areas: world colliders (upCollide, qnCollide,
// vexCollide) under the primary pointer, found through the physics world and the main camera.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class Animator;
}

namespace wheelwise {

class SplashScreen : public platform::Component {
public:
#ifdef NDEBUG
    static constexpr bool kSwitchesLogOn = false;
#else
    static constexpr bool kSwitchesLogOn = true;
#endif
    platform::Ref<platform::Animator> quillon;   // the first logo's animation (the studio's)
    platform::Ref<platform::Animator> vex;       // the second logo's (the game's); trigger "Intro"
    platform::Ref<platform::Object> upCollide;   // touch area, off once the second logo starts
    platform::Ref<platform::Object> vexCollide;  // touch area while the second logo shows
    platform::Ref<platform::Object> qnCollide;   // touch area while the first logo shows
    platform::Ref<platform::Object> vexSFX;      // switched on to play the second logo's sound
    bool isOnQuillon = true;                     // the first logo is the one showing
    // Seconds each logo shows before the splash moves on by itself; 0 waits for a touch.
    float quillonSeconds = 0;
    float vexSeconds = 0;

    // Starts the second logo.
    void PlayVEX();
    // Leaves for "Title".
    void Proceed();

    void start() override;
    void update() override;

private:
    // The touch area under a pointer that went down this frame, or nullptr.
    platform::Object* touchedArea() const;
    void advance();
    double shownSince_ = 0;
    bool leaving_ = false;
};

}  // namespace wheelwise
