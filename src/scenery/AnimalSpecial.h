// An animal (or toy) that squirms when poked: touched, its animation bool "Poke" goes on and
// its own audio player starts again (a moo, a squeak); held for a second, "Grab" goes on too
// (it dangles). Let go: "Poke" and "Grab" off, "Idle" on. The grab timer is not stopped by a
// release: after a quick poke it still sets "Grab" a second later, which the animation only
// shows while "Poke" is on; the next release clears it.
#pragma once

#include "platform/Component.h"
#include "platform/Sequence.h"

namespace wheelwise {

class AnimalSpecial : public platform::Component {
public:
    static constexpr float kGrabTime = 1.0f;  // seconds held before the animal is grabbed

    void onTouchDown() override;
    void onTouchUp() override;

private:
    platform::Sequence grabTimer();
    void setBool(const char* name, bool on);
};

}  // namespace wheelwise
