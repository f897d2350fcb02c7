// Picking up loose objects with a finger. On the level's main camera: when the primary pointer
// goes down on a body, a spring (frequency `Frequency` Hz, damping ratio `Damper`) is hooked
// from an invisible kinematic handle to the touched point, and the handle follows the finger
// (0.5 units above it) every frame until the finger lifts, or the vehicle `playerVehicle` goes
// faster than DistanceToDropObjects units per second either way. How closely the load follows
// is the spring's: a level sets Frequency and Damper on its camera (a stiff, barely damped
// spring keeps a held load under a moving finger; the defaults let it trail far behind).
//
// Deliverables get a lighter touch while held: they weigh nothing, collide continuously,
// have extra damping (Drag, AngularDrag), light their outline ("PlussOutline" off,
// "FullOutline" on) and show the vehicle's delivery hint; letting go puts back their mass
// (originalMass), their damping as placed, discrete collisions, and fades hint and outline
// ("FadeOut", "NoOutline"). A load let go keeps at most 8 units per second of its speed.
//
// Never picked up: nothing under the finger, a trigger area, an object with DoIgnoreDrag or
// tagged "DragPassive" (out of the vehicle's reach), the vehicle itself (tag "Player", or any
// of its pieces: wheels, bed, tap area; see VehiclePart.h), a press the UI took, and any new press
// while disableDrag is set (a drag already running goes on). A body without a rigid body, or a
// kinematic one, is not dragged either; a collectible touched that way is still raised, made
// weightless and marked as held (as the game did).
//
// One drag at a time; the handle and its spring are made at the first drag and kept.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

namespace platform {
class AudioSource;
class Camera;
class Collider2D;
class PhysicsWorld;
class Rigidbody2D;
class SpringJoint2D;
}  // namespace platform

namespace wheelwise {

class Collectible;
class CollectibleSounds;

class DragRigidbody2D : public platform::Component {
public:
    float Damper = 5;
    float Frequency = 3;
    float Drag = 10;
    float AngularDrag = 5;
    float DistanceToDropObjects = 10;  // units per second of the vehicle, either way
    bool disableDrag = false;
    platform::Ref<platform::Object> playerVehicle;

    // Lets go of the held object now.
    void DropItem();

    [[nodiscard]] bool dragging() const { return isSequenceRunning("Drag"); }
    // The handle's spring (nullptr before the first drag).
    [[nodiscard]] platform::SpringJoint2D* spring() const { return spring_.get(); }
    [[nodiscard]] platform::Object* handle() const;

    void start() override;
    void update() override;

private:
    struct Hit {
        platform::Ref<platform::Collider2D> collider;
        platform::Ref<platform::Rigidbody2D> body;
        platform::Ref<Collectible> collectible;
        platform::Vec2 point{};
    };

    void touchDown();
    void makeHandle();
    void liftTreatment(Collectible& c);
    void letGo();
    [[nodiscard]] bool vehicleSlowEnough() const;
    [[nodiscard]] platform::Vec2 pointerWorld() const;
    platform::Sequence dragObject();

    platform::Ref<platform::AudioSource> genSource_;
    platform::Ref<CollectibleSounds> genSounds_;
    platform::Ref<platform::SpringJoint2D> spring_;
    platform::Ref<platform::Camera> camera_;
    platform::Ref<platform::Object> destinationObj_;
    Hit hit_;
};

}  // namespace wheelwise
