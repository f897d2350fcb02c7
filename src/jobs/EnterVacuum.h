// One end of a vacuum tube; `otherSide` is the other end. A vehicle that drives into an end
// is driven through the tube by itself, its controls locked, while the tube's overlay fades
// in and out; at the other end it is let go again.
//
// Entrance (a vehicle arrives at an end that is not waiting for one):
//   - the drive slider goes to its end stop (the minimum when the tube runs left, isLeft, the
//     maximum otherwise) and is locked with the action button; the tap area and the second
//     sound player are hidden, the tunnel hit box shown; an open dump bed closes, a garbage
//     truck drops its can, a fire truck turns its hose off, a helicopter keeps its load
//     (lockDrop) and loses its height slider; no drags start, no pause; `inTunnel` is set;
//   - the overlay gets "FadeIn" 3 s (isLeft) or 2 s later, and "FadeOut" 2.5 s after that.
// Exit (the vehicle arrives at the end that waits for it): after a wait (3 s when the vehicle
// comes in at 1 unit per second or slower, either way, or for a helicopter; 1.5 s otherwise)
// everything is given back; the slider keeps its value until the player moves it. The
// entrance accepts a vehicle again at once (a fire truck: 1 s later).
//
// The vehicle acted on is the one in use, taken from the level's VehicleSwitch at each entry
// (the one that drove in when the level has no switch). A collectible rolling into an end
// where no vehicle has been yet flips its tapOk.
//
// Optional: dragger, tunnelCanvas, pauseButton (else the level's Pause), suction (played as a
// vehicle is taken in), the vehicle's tools; what is missing is skipped (logged where it
// matters).
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

namespace platform {
class AudioSource;
}

namespace wheelwise {

class CarController2D;
class DragRigidbody2D;
class Pause;
class VehicleSwitch;

class EnterVacuum : public platform::Component {
public:
    static constexpr float kSlowSpeed = 1;        // units per second: at or below, a long wait
    static constexpr float kLongWait = 3;         // seconds: slow arrivals and helicopters
    static constexpr float kShortWait = 1.5f;     // seconds: any other vehicle
    static constexpr float kFadeInLeft = 3;       // seconds to "FadeIn" in a tube to the left
    static constexpr float kFadeInRight = 2;      // ... and to the right
    static constexpr float kFadeOutAfter = 2.5f;  // seconds from "FadeIn" to "FadeOut"
    static constexpr float kFireTruckEntry = 1;   // seconds before the entrance takes a fire truck

    platform::Ref<EnterVacuum> otherSide;
    platform::Ref<DragRigidbody2D> dragger;
    bool isLeft = true;
    platform::Ref<platform::Object> tunnelCanvas;
    platform::Ref<Pause> pauseButton;
    platform::Ref<platform::AudioSource> suction;  // may be empty
    bool waitForVehicle = false;

    [[nodiscard]] bool activateOK() const noexcept { return activateOK_; }
    [[nodiscard]] float waitToUnlock() const noexcept { return waitToUnlock_; }
    [[nodiscard]] CarController2D* vehicle() const { return vehicle_.get(); }
    // The release wait for a vehicle arriving with this horizontal speed.
    [[nodiscard]] static float releaseWait(float horizontalSpeed, bool helicopter) noexcept;

    void start() override;
    void onTriggerEnter2D(platform::Collider2D& other) override;
    void onTriggerExit2D(platform::Collider2D& other) override;

private:
    [[nodiscard]] CarController2D* vehicleInUse(CarController2D* entering) const;
    void LockVehicle(CarController2D& v);
    void UnlockVehicle();
    void allowPause(bool on);
    platform::Sequence UnlockStart();
    platform::Sequence FadeCanvas();
    platform::Sequence EntryOK();

    bool activateOK_ = true;
    bool vehicleSeen_ = false;  // a vehicle has entered this end
    float waitToUnlock_ = kShortWait;
    platform::Ref<CarController2D> vehicle_;
    platform::Ref<VehicleSwitch> vSwitch_;
};

}  // namespace wheelwise
