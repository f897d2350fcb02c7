// One mouth of a tunnel; `otherSide` is the other mouth (its object carries a Tunnel too). A
// vehicle whose body drives into a mouth's trigger area is taken out of play, put at the
// other mouth and let go with a push:
//   - its speed out is its horizontal speed in plus 12 (whichever way the mouth faces: a
//     vehicle going left at 5 comes out going right at 7);
//   - the other mouth ignores vehicles until 1.5 s after the last body left its area, so
//     the vehicle is not sent straight back;
//   - where it comes out: a helicopter at the other mouth's x and its own height; a fire
//     truck 10 units past the other mouth (10 to the left of it when this mouth faces left)
//     at its own height; any other vehicle at the other mouth, 0.5 up. The body is put 1 unit
//     above that point (a dump truck's body stands 1.5 over the other mouth), its wheels and
//     pivots keeping their places under it;
//   - on the way the vehicle is switched off and on inside one callback (so no trigger hears
//     it leave or come: loads stay in the bed), the level's listed bodies and the loads in a
//     bed are held kinematic (PhysicsManager), a crane's arm and chain are held kinematic for
//     a second more, a bulldozer's button is pressed again a second later (the blade's pose
//     back in line), and the camera jumps along. The loads and a crane's chain come out with
//     the vehicle's speed out (held still, they had lost theirs).
// Needs: the level's object tagged "PhysicsManager" and the main camera's FollowPlayer
// (tag "MainCamera"); each is looked for once at the first update, and what is missing is
// logged once and skipped. `whoosh` (may be empty) is played as a vehicle goes through.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/FieldCodec.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

namespace platform {
class AudioSource;
}

namespace wheelwise {

class CarController2D;
class FollowPlayer;
class PhysicsManager;

enum class TunnelDirection : std::int32_t { right = 0, left = 1 };
WHEELWISE_ENUM_NAMES(TunnelDirection, {"right", TunnelDirection::right},
                     {"left", TunnelDirection::left})

class Tunnel : public platform::Component {
public:
    using direction = TunnelDirection;

    static constexpr float kExitPush = 12;         // added to the horizontal speed
    static constexpr float kFireTruckOffset = 10;  // a fire truck comes out this far past
    static constexpr float kRaise = 0.5f;          // the other mouth's point above its origin
    static constexpr float kBodyRaise = 1;         // the body above that point
    static constexpr float kEntryPause = 1.5f;     // seconds a mouth ignores vehicles
    static constexpr float kToolDelay = 1;         // seconds before the tool is put back

    TunnelDirection whichSide = TunnelDirection::right;
    platform::Ref<platform::Object> otherSide;
    platform::Ref<platform::AudioSource> whoosh;  // may be empty
    platform::Ref<PhysicsManager> pManager;
    platform::Ref<FollowPlayer> cam;
    float tempVelocity = 0;
    platform::Vec3 newLoc{};
    bool justGoneThrough = false;

    // Where `vehicle` comes out when it drives into this mouth (the point its body is put
    // kBodyRaise above), with `far` the other mouth's object.
    [[nodiscard]] platform::Vec3 exitPoint(const CarController2D& vehicle,
                                           const platform::Object& far) const;

    void start() override;
    void onTriggerEnter2D(platform::Collider2D& other) override;
    void onTriggerExit2D(platform::Collider2D& other) override;

private:
    void takeThrough(CarController2D& vehicle, Tunnel& far);
    platform::Sequence EntryOK();
    platform::Sequence PutToolBack(platform::Ref<CarController2D> vehicle);
};

}  // namespace wheelwise
