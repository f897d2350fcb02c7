// The component on the body of every vehicle the player drives. Each physics step it turns
// the drive input (set by the drive slider through smartMoveDirection) into forces and torques
// on the two wheels, brakes, limits the speed, puts a vehicle lying on its roof back on its
// wheels, splashes mud or water on the screen after a landing or a plunge, plays the engine,
// drive, brake and crash sounds and asks for spoken remarks. It also says which vehicle is in
// use (VehicleSwitch::currentVehicle) each time it is switched on.
//
// Rig: each wheel hangs from a pivot by a hinge; each pivot hangs from the body by a slider
// (the suspension travel, ±DamperSize) and a spring. The controller joins them when it wakes
// and, at its first update, moves the body, wheels and pivots under a new object named
// "<body name>Pivot" so that every moving body is a sibling.
//
// Units: world units, seconds, degrees, degrees per second; forward is positive input
// (to the right on level ground). The helicopter carries this component for its identity,
// sounds and controls only: with isHelicopter the drive, wheels and water are skipped.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "vehicles/AngularControlData.h"
#include "vehicles/VehicleType.h"
#include "vehicles/Wheel2D.h"

namespace platform {
class UISlider;
class UIButton;
class Rigidbody2D;
class PhysicsWorld;
class CircleCollider2D;
class HingeJoint2D;
}  // namespace platform

namespace wheelwise {

class ActionButton;
class NewTextBoxMessage;
class VehicleSounds;
enum class ActionType : std::int32_t;

enum class DriveTyp : std::int32_t { FrontWheelDrive = 0, BackWheelDrive = 1, AllWheelDrive = 2 };
WHEELWISE_ENUM_NAMES(DriveTyp, {"FrontWheelDrive", DriveTyp::FrontWheelDrive},
                     {"BackWheelDrive", DriveTyp::BackWheelDrive},
                     {"AllWheelDrive", DriveTyp::AllWheelDrive})

class CarController2D : public platform::Component {
public:
    using vehicle_type = VehicleType;

    // Run-time state of one wheel (made by the controller, not set in scenes).
    struct Wheel {
        platform::Ref<platform::Object> WheelObj;
        platform::Ref<platform::Object> WheelPivot;  // the wheel's parent when the vehicle was made
        bool IsGrounded = false;
        platform::Vec2 VectorForce{};  // unit drive direction along the ground; (0, 0) in the air
        float CurWheelTorque = 0;      // rim speed measure, positive rolling forward
        float WheelStoredForce = 0;    // extra drive carried over from the last time in the air
        float DefaultMass = 0;         // the wheel body's mass at creation
        // Looked up once when the wheel is joined.
        platform::Ref<platform::Rigidbody2D> body;
        platform::Ref<platform::CircleCollider2D> collider;
        platform::Ref<Wheel2D> wheel;
        platform::Ref<platform::HingeJoint2D> hinge;
        bool parked = false;  // its hinge motor holds it still (see the physics step)
    };

    // --- scene settings and state, in the order the game names them ----------------------
    bool Enabled = true;  // drive gate: while false the physics step does nothing
    bool isHelicopter = false;
    bool inTunnel = false;
    DriveTyp DriveType = DriveTyp::FrontWheelDrive;
    float DamperSize = 0.1f;
    float DamperStiffness = 6;  // kept for scenes; the spring joints have their own frequency
    float Acceleration = 100;   // engine force per unit of input (N)
    float MaxSpeed = 30;        // units per second; rewritten by smartMoveDirection
    float BrakingForce = 20;
    bool AutoBrake = false;
    float BackwardAccelerationFactor = 0.75f;
    float BackwardMaxSpeedFactor = 0.5f;
    bool AngularVelocityControl = false;
    AngularControlData AngularControlSettings;
    float VelocityLimit = 100;
    float CurrentEngineAcceleration = 0;
    bool IsGrounded = false;  // the body itself touches something other than its wheels
    platform::Ref<platform::Object> FrontWheelObj, BackWheelObj;
    platform::Ref<platform::Object> FrontWheelGObj, BackWheelGObj;
    platform::Ref<platform::Object> FrontWheelPivot, BackWheelPivot;
    platform::Ref<platform::Object> AddOnObj;
    platform::Ref<platform::Object> primarySFXObj, secondarySFXObj;
    Wheel FrontWheel, BackWheel;
    bool wasReset = false;
    float originalRotationValue = 0;  // the body's upright rotation (degrees)
    float vfxTriggerVelocity = -8;
    platform::Ref<platform::Object> vfxCanvas;  // the overlay shown last: what a wash wipes
    platform::Ref<platform::Object> mudCanvas, waterCanvas;
    platform::Ref<ActionButton> actionButton;
    platform::Ref<platform::Object> SFXObject;
    platform::Ref<platform::Object> destinationHint;
    platform::Ref<platform::UISlider> vehicleControls;      // the drive slider
    platform::Ref<platform::UISlider> vehicleControlsVert;  // the helicopter's height slider
    platform::Ref<platform::UIButton> actionButtonControls;
    platform::Ref<platform::Object> tapControls;
    platform::Ref<platform::Object> tunnelHitbox;
    VehicleType vehicleID = VehicleType::dumptruck;
    platform::Ref<NewTextBoxMessage> vehicleIntro;
    platform::Ref<NewTextBoxMessage> vehicleDone;
    float vertical = 0;    // drive input, positive forward
    float horizontal = 0;  // tilt input (no operation sets it)
    float space = 0;       // brake flag: any non-zero value brakes

    // --- operations (scene-wired and called by other components) ----------------------------
    void moveDirection(float dir) { vertical = dir; }
    // The drive slider's operation: half the input, top speed scaled to it, the drive sound;
    // 0 brakes instead (and starts the idle count, keeping `vertical`).
    void smartMoveDirection(float dir);
    void moveReset() { vertical = 0; }
    // Starts braking: brake sound on the secondary player, engine loop on the primary one.
    void brake();
    void brakeReset() { space = 0; }
    // Brakes one wheel for one physics step.
    void Break(Wheel& wheel);
    // Shows a screen overlay and turns the action button into a wiper (nothing when it is one
    // already).
    void TurnOnVFX(platform::Object* toTurnOn, bool isMud);
    // Puts the vehicle back on its wheels, 3 units up (0.5 s kinematic).
    void ResetVehicle();

    // The record a wheel component feeds.
    [[nodiscard]] Wheel& wheelRecord(WheelTyp type) noexcept {
        return type == WheelTyp::FrontWheel ? FrontWheel : BackWheel;
    }
    [[nodiscard]] platform::Rigidbody2D* body() const;
    [[nodiscard]] VehicleSounds* sounds() const { return vSounds_.get(); }
    [[nodiscard]] bool crashSoundAllowed() const noexcept { return crashSFXOK_; }
    [[nodiscard]] bool waterShown() const noexcept { return waterPlayOnce_; }
    [[nodiscard]] bool idleCounting() const noexcept { return idle_; }
    [[nodiscard]] float idleTime() const noexcept { return idleTime_; }
    [[nodiscard]] float deathTimer() const noexcept { return deathTimer_; }
    [[nodiscard]] bool landingArmed() const noexcept { return activateVFXMode_; }
    [[nodiscard]] float startingMaxSpeed() const noexcept { return startingMaxSpeed_; }

    // The vehicle's own action, the one a timed return from washing goes back to; false for the
    // kinds whose button stays a wiper until wiped (crane, tow truck, cement mixer, helicopter).
    [[nodiscard]] static bool timedReturnAction(VehicleType v, ActionType& out) noexcept;
    // One step of the hard speed limit on one velocity component.
    [[nodiscard]] static float limitComponent(float v, float limit, float dt) noexcept;

    // --- moments --------------------------------------------------------------------------
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;
    void update() override;
    void onCollisionEnter2D(const platform::Collision2D& collision) override;
    void onCollisionStay2D(const platform::Collision2D& collision) override;
    void onCollisionExit2D(const platform::Collision2D& collision) override;
    void onTriggerEnter2D(platform::Collider2D& other) override;

private:
    void setupWheel(Wheel& w, platform::Object* wheelObj, WheelTyp type);
    void SetJoints(Wheel& w, platform::Object* wheelPivot);
    void driveWheels(float dt);
    void AddWheelForce(Wheel& w, platform::Vec2 forceTo, float input);
    void AddWheelTorque(Wheel& w, float input, float dt);
    void holdWheel(Wheel& w, bool hold);
    void tiltAndDeadZone(float dt);
    void guardTilt(float dt);
    [[nodiscard]] bool groundAngle(float& degrees) const;
    void AddAngularForce(float input);
    void LimitVelocity(float dt);
    void wheelDust(Wheel& w);
    void land();
    void playSound(int state, bool loop, bool primary);
    void startEngineLoop();
    void restartEngine();
    void askCue(int which, bool force);
    [[nodiscard]] float localForwardSpeed() const;
    platform::Sequence Reset();
    platform::Sequence crashPause();
    platform::Sequence ReturnState(float wait);

    float startingMaxSpeed_ = 30;
    float holdTorque_ = 0;  // N*m of each wheel's parking brake (see the physics step)
    platform::Ref<VehicleSounds> vSounds_;
    platform::Ref<platform::Rigidbody2D> rb_;
    float deathTimer_ = 0;
    bool activateVFXMode_ = false;
    bool idle_ = false;
    float idleTime_ = 0;
    bool crashSFXOK_ = true;
    bool waterPlayOnce_ = false;
    float lastAngularVelocity_ = 0;
    bool started_ = false;
    bool engineDue_ = false;
    platform::PhysicsWorld* physics_ =
        nullptr;  // switched on again: the engine restarts at the next frame
};

}  // namespace wheelwise
