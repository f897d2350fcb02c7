// The garbage truck's arm and compactor, as far as the action button drives them: the four
// stages of lifting the can in reach (grab, open, shake out, drop) and the compactor with its
// delayed crunch and dust puff. The can itself (its raccoon, its fall and its contents) is its
// own component, reached through the operations it registers.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace platform {
class Animator;
}

namespace wheelwise {

class CarController2D;
class VehicleSounds;

class GarbageTruck : public platform::Component {
public:
    platform::Ref<platform::Object> bin;          // the can in reach or held
    platform::Ref<platform::Object> arm;          // the arm's tip; a held can rides on it
    platform::Ref<platform::Object> garbagePuff;  // the dust puff, shown for 1 s
    platform::Ref<platform::Animator> compactor;  // trigger "On"
    bool hook = false;                            // from the grab until the can reached the arm
    bool moving = false;                          // the can's move to the arm has started
    bool dropping = false;                        // from the grab until the can is let go
    bool compactorSFXOnce = false;
    bool puffOnce = false;

    void GrabTrash();
    void OpenTrash();
    void ShakeOutTrash();
    void DropTrash();
    void UseCompactor();
    void ActivatePuff();
    // Lets the truck drive again (the can's landing calls it).
    void EnableTruck();

    void start() override;

private:
    platform::Sequence MoveFromTo(platform::Vec2 pointA, platform::Vec2 pointB, float time);
    platform::Sequence PlayCompactorSFX();
    platform::Sequence DisablePuff();
    [[nodiscard]] CarController2D* car() const;
    void play(int state);

    platform::Ref<VehicleSounds> vSounds_;
};

}  // namespace wheelwise
