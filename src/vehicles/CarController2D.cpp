#include "vehicles/CarController2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "dialogue/AudioCueController.h"
#include "dialogue/NewTextBoxMessage.h"
#include "jobs/Collectible.h"
#include "platform/AudioSource.h"
#include "platform/CircleCollider2D.h"
#include "platform/Collider2D.h"
#include "platform/Collision2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/HingeJoint2D.h"
#include "platform/Log.h"
#include "platform/ParticleEmitter.h"
#include "platform/PhysicsWorld.h"
#include "platform/Rigidbody2D.h"
#include "platform/SliderJoint2D.h"
#include "platform/SpringJoint2D.h"
#include "platform/UIButton.h"
#include "platform/UISlider.h"
#include "tools/Bulldozer.h"
#include "vehicles/ActionButton.h"
#include "vehicles/VFXCanvas.h"
#include "vehicles/VehicleSounds.h"
#include "vehicles/VehicleSwitch.h"

namespace wheelwise {

using platform::Vec2;

WHEELWISE_REGISTER(CarController2D) {
    f.field("Enabled", &CarController2D::Enabled);
    f.field("isHelicopter", &CarController2D::isHelicopter);
    f.field("inTunnel", &CarController2D::inTunnel);
    f.field("DriveType", &CarController2D::DriveType);
    f.field("DamperSize", &CarController2D::DamperSize);
    f.field("DamperStiffness", &CarController2D::DamperStiffness);
    f.field("Acceleration", &CarController2D::Acceleration);
    f.field("MaxSpeed", &CarController2D::MaxSpeed);
    f.field("BrakingForce", &CarController2D::BrakingForce);
    f.field("AutoBrake", &CarController2D::AutoBrake);
    f.field("BackwardAccelerationFactor", &CarController2D::BackwardAccelerationFactor);
    f.field("BackwardMaxSpeedFactor", &CarController2D::BackwardMaxSpeedFactor);
    f.field("AngularVelocityControl", &CarController2D::AngularVelocityControl);
    f.field("AngularControlSettings", &CarController2D::AngularControlSettings);
    f.field("VelocityLimit", &CarController2D::VelocityLimit);
    f.field("FrontWheelObj", &CarController2D::FrontWheelObj);
    f.field("BackWheelObj", &CarController2D::BackWheelObj);
    f.field("FrontWheelGObj", &CarController2D::FrontWheelGObj);
    f.field("BackWheelGObj", &CarController2D::BackWheelGObj);
    f.field("FrontWheelPivot", &CarController2D::FrontWheelPivot);
    f.field("BackWheelPivot", &CarController2D::BackWheelPivot);
    f.field("AddOnObj", &CarController2D::AddOnObj);
    f.field("primarySFXObj", &CarController2D::primarySFXObj);
    f.field("secondarySFXObj", &CarController2D::secondarySFXObj);
    f.field("vfxTriggerVelocity", &CarController2D::vfxTriggerVelocity);
    f.field("vfxCanvas", &CarController2D::vfxCanvas);
    f.field("mudCanvas", &CarController2D::mudCanvas);
    f.field("waterCanvas", &CarController2D::waterCanvas);
    f.field("actionButton", &CarController2D::actionButton);
    f.field("SFXObject", &CarController2D::SFXObject);
    f.field("destinationHint", &CarController2D::destinationHint);
    f.field("vehicleControls", &CarController2D::vehicleControls);
    f.field("vehicleControlsVert", &CarController2D::vehicleControlsVert);
    f.field("actionButtonControls", &CarController2D::actionButtonControls);
    f.field("tapControls", &CarController2D::tapControls);
    f.field("tunnelHitbox", &CarController2D::tunnelHitbox);
    f.field("vehicleID", &CarController2D::vehicleID);
    f.field("vehicleIntro", &CarController2D::vehicleIntro);
    f.field("vehicleDone", &CarController2D::vehicleDone);
    f.field("horizontal", &CarController2D::horizontal);
    f.op("moveDirection", &CarController2D::moveDirection);
    f.op("smartMoveDirection", &CarController2D::smartMoveDirection);
    f.op("moveReset", &CarController2D::moveReset);
    f.op("brake", &CarController2D::brake);
    f.op("brakeReset", &CarController2D::brakeReset);
    f.op("ResetVehicle", &CarController2D::ResetVehicle);
}

namespace {

constexpr float kSpeedCueSpeed = 18.3f;  // rightward speed that counts as driving fast
constexpr float kIdleCueTime = 20;       // seconds standing still before a remark
constexpr float kCrashPause = 1.5f;      // seconds between two crash sounds
constexpr float kMudReturn = 30;         // seconds before a mud wiper button goes back
constexpr float kWaterReturn = 8;        // the same after water
constexpr float kBrakeMass = 1000;       // a braking wheel grows heavy towards this mass
constexpr float kStopMass = 450;         // ... and above this its sideways roll is stopped
constexpr float kHoldSpeed = 1;          // a braking vehicle slower than this is held
constexpr float kParkedRoll = 3;         // one never driven is held unless it rolls faster
// The parking brake holds a wheel on a slope (flat ground has nothing to roll down, and there a
// hard shove, a wrecking ball's swing or a push, still rolls the vehicle instead of tipping it
// over locked wheels), with four times the torque half the vehicle's weight puts on its rim.
constexpr float kHoldSlope = 0.05f;  // the sine of the gentlest slope held (3 degrees)
constexpr float kHoldMargin = 4;
constexpr float kGravity = 9.81f;
// A wheel pushes along the ground under it only where that runs within about 45 degrees of
// the vehicle's own length (the cosine); against a load's side, a kerb or a wall the ground's
// direction points up, and the engine pushing that way lifted the vehicle's nose up the
// obstacle and over onto its back. There it pushes along the vehicle instead (a bulldozer
// still shoves what it meets), and the turning wheel climbs what it can.
constexpr float kSteepestPush = 0.7f;
// The tilt guard, while a wheel is off the ground: up to kFreeTilt degrees from the ground
// below it a vehicle tips and bounces freely; from there to kMaxTilt its spin further over is
// taken away bit by bit (none is left at kMaxTilt), and beyond kMaxTilt it is turned back.
// Small children cannot put a vehicle back on its wheels, and a somersault ends their game.
constexpr float kFreeTilt = 20;
constexpr float kMaxTilt = 45;
constexpr float kTiltGrip = 20;    // per second: how fast the guard's spin is reached
constexpr float kGroundLook = 12;  // how far below its wheels the ground is looked for
enum Cue { kSpeedCue, kJumpCue, kDirtCue, kStaticCue };

}  // namespace

bool CarController2D::timedReturnAction(VehicleType v, ActionType& out) noexcept {
    // The crane's, tow truck's and cement mixer's buttons stay wipers until wiped.
    switch (v) {
        case VehicleType::dumptruck:
        case VehicleType::garbagetruck:
        case VehicleType::bulldozer:
        case VehicleType::firetruck:
            return ActionButton::ownAction(v, out);
        default:
            return false;
    }
}

float CarController2D::limitComponent(float v, float limit, float dt) noexcept {
    const float a = std::fabs(v);
    if (a <= limit) return v;
    return platform::lerp(v, std::copysign(limit, v), dt * (a - limit));
}

platform::Rigidbody2D* CarController2D::body() const {
    return rb_.get();
}

void CarController2D::playSound(int state, bool loop, bool primary) {
    if (VehicleSounds* s = vSounds_.get())
        s->PlayStateSound(static_cast<SoundState>(state), loop, primary);
}

void CarController2D::askCue(int which, bool force) {
    AudioCueController* cues = AudioCueController::instance.get();
    if (!cues) return;
    switch (which) {
        case kSpeedCue:
            cues->PlayAudioCue(cues->speedCues, force);
            break;
        case kJumpCue:
            cues->PlayAudioCue(cues->jumpCues, force);
            break;
        case kDirtCue:
            cues->PlayAudioCue(cues->dirtScreenCues, force);
            break;
        default:
            cues->PlayAudioCue(cues->vehicleStaticCues, force);
            break;
    }
}

// --- setup -----------------------------------------------------------------------------------

void CarController2D::awake() {
    rb_ = object().getComponent<platform::Rigidbody2D>();
    physics_ = engine().module<platform::PhysicsWorld>();
    if (!isHelicopter) {
        setupWheel(FrontWheel, FrontWheelObj.get(), WheelTyp::FrontWheel);
        setupWheel(BackWheel, BackWheelObj.get(), WheelTyp::BackWheel);
        SetJoints(FrontWheel, FrontWheel.WheelPivot.get());
        SetJoints(BackWheel, BackWheel.WheelPivot.get());
    }
    if (platform::Object* sfx = SFXObject.get()) vSounds_ = sfx->getComponent<VehicleSounds>();
}

void CarController2D::startEngineLoop() {
    playSound(
        static_cast<int>(isHelicopter ? SoundState::vehicle_flying : SoundState::vehicle_running),
        true, true);
}

void CarController2D::setupWheel(Wheel& w, platform::Object* wheelObj, WheelTyp type) {
    w.WheelObj = wheelObj;
    if (!wheelObj) {
        platform::Log::warning("CarController2D: " + object().path() + " has no " +
                               (type == WheelTyp::FrontWheel ? "front" : "back") + " wheel");
        return;
    }
    w.body = wheelObj->getComponent<platform::Rigidbody2D>();
    w.collider = wheelObj->getComponent<platform::CircleCollider2D>();
    w.wheel = wheelObj->getComponent<Wheel2D>();
    w.DefaultMass = w.body ? w.body->mass() : 0;
    w.hinge = wheelObj->getComponent<platform::HingeJoint2D>();
    w.WheelPivot = wheelObj->parent();
    if (Wheel2D* wc = w.wheel.get()) {
        wc->WheelType = type;
        wc->CarController = &object();
    }
}

void CarController2D::SetJoints(Wheel& w, platform::Object* wheelPivot) {
    platform::Object* wheelObj = w.WheelObj.get();
    if (!wheelObj || !wheelPivot) return;
    auto* pivotBody = wheelPivot->getComponent<platform::Rigidbody2D>();
    if (auto* hinge = wheelObj->getComponent<platform::HingeJoint2D>())
        hinge->setConnectedBody(pivotBody);
    const Vec2 local = wheelPivot->localPosition().xy();  // the pivot's place on the body
    if (auto* slider = wheelPivot->getComponent<platform::SliderJoint2D>()) {
        const float travel =
            (w.wheel && w.wheel->UseThisSettings) ? w.wheel->DamperSize : DamperSize;
        slider->setConnectedBody(rb_.get());
        slider->setEnableCollision(true);
        slider->setConnectedAnchor(local);
        slider->setUseLimits(true);
        slider->setLimits(-travel, travel);
    }
    if (auto* spring = wheelPivot->getComponent<platform::SpringJoint2D>()) {
        spring->setConnectedBody(rb_.get());
        spring->setEnableCollision(true);
        spring->setConnectedAnchor({local.x, local.y - DamperSize});
    }
}

void CarController2D::start() {
    platform::Object& self = object();
    platform::Object& root = engine().createObject(self.name() + "Pivot", self.parent());
    root.setPosition(self.parent() ? self.parent()->position() : platform::Vec3{});
    originalRotationValue = self.rotation();
    self.setParent(&root);
    if (!isHelicopter) {
        for (platform::Object* o :
             {FrontWheelObj.get(), BackWheelObj.get(), FrontWheelPivot.get(), BackWheelPivot.get()})
            if (o) o->setParent(&root);
    }
    startingMaxSpeed_ = MaxSpeed;
    // Everything that rolls on the two wheels: the rig's bodies as they stand now.
    float mass = 0;
    for (auto* rb : root.getComponentsInChildren<platform::Rigidbody2D>(true)) mass += rb->mass();
    float radius = 0;
    for (const Wheel* w : {&FrontWheel, &BackWheel})
        if (const auto* c = w->collider.get()) radius = std::max(radius, c->radius());
    holdTorque_ = kHoldMargin * 0.5f * mass * kGravity * radius;
    // The sound players below the body are switched on only after the body wakes, so the
    // engine starts here, and again each time the vehicle is switched back on.
    startEngineLoop();
    started_ = true;
    engineDue_ = false;
}

void CarController2D::onEnable() {
    VehicleSwitch::currentVehicle = vehicleID;
    if (NewTextBoxMessage* intro = vehicleIntro.get(); intro && !inTunnel) intro->StartTextBox();
    platform::Log::info(std::string("Current vehicle updated to ") +
                        std::string(vehicleTypeName(vehicleID)));
    if (vehicleID == VehicleType::bulldozer)
        crashSFXOK_ = false;  // the bulldozer never crash-sounds
    // Switched on again (a vehicle change, a tunnel): the body is switched on before the sound
    // players below it, which cannot play yet; the engine restarts at the next frame.
    engineDue_ = started_;
}

void CarController2D::onDisable() {
    // Switching the vehicle off ends its sequences mid-way: undo what they would have undone.
    if (wasReset) {
        if (auto* b = rb_.get()) b->setBodyType(platform::BodyType::Dynamic);
        wasReset = false;
    }
    crashSFXOK_ = true;
}

// --- drive input -------------------------------------------------------------------------

void CarController2D::smartMoveDirection(float dir) {
    float d = 0;
    if (dir != 0) {
        idle_ = false;
        idleTime_ = 0;
        d = dir * 0.5f;
        vertical = d;
        MaxSpeed = std::fabs(d) * startingMaxSpeed_;
        VehicleSounds* s = vSounds_.get();
        platform::AudioSource* primary = s ? s->vehiclePlayer.get() : nullptr;
        const platform::AudioClipRef driving =
            s ? s->clipFor(SoundState::vehicle_driving) : nullptr;
        if (s && (!primary || primary->clip != driving))
            s->PlayStateSound(SoundState::vehicle_driving, true, true);
        space = 0;
    } else {
        brake();
        idle_ = true;
    }
    if (vehicleID == VehicleType::bulldozer)
        if (auto* dozer = object().getComponent<Bulldozer>()) dozer->TreadSpeed(d);
}

void CarController2D::brake() {
    space = 500;
    playSound(static_cast<int>(SoundState::vehicle_braking), false, false);
    playSound(
        static_cast<int>(isHelicopter ? SoundState::vehicle_flying : SoundState::vehicle_running),
        true, true);
}

// --- physics step ----------------------------------------------------------------------------

void CarController2D::fixedUpdate() {
    if (!Enabled || isHelicopter) return;
    platform::Rigidbody2D* b = rb_.get();
    if (!b) return;
    const float dt = engine().clock().fixedDeltaTime();

    CurrentEngineAcceleration = vertical * Acceleration;
    if (vertical <= 0) CurrentEngineAcceleration *= BackwardAccelerationFactor;

    if (b->velocity().y <= vfxTriggerVelocity && !FrontWheel.IsGrounded && !BackWheel.IsGrounded) {
        activateVFXMode_ = true;
        askCue(kJumpCue, false);  // the cue controller's own pause keeps this to one remark
    }

    wheelDust(FrontWheel);
    wheelDust(BackWheel);
    if (activateVFXMode_ && (FrontWheel.IsGrounded || BackWheel.IsGrounded)) land();

    driveWheels(dt);

    if (space != 0) {
        Break(FrontWheel);
        Break(BackWheel);
    } else {
        for (Wheel* w : {&FrontWheel, &BackWheel})
            if (auto* wb = w->body.get(); wb && wb->mass() != w->DefaultMass)
                wb->setMass(w->DefaultMass);
    }
    // Nobody drives it: a braking vehicle has its wheels held once nearly still, one nobody
    // has driven yet (the slider untouched since the level began) as long as it does not roll
    // fast; so neither rolls off a slope it was stopped on, put down on or knocked onto. Its
    // speed along its own length counts: landing it falls fast but rolls slowly, and a vehicle
    // shoved along rolls on until it slows down.
    const float rolling = std::fabs(localForwardSpeed());
    const bool hold = space != 0 ? rolling < kHoldSpeed : vertical == 0 && rolling < kParkedRoll;
    holdWheel(FrontWheel, hold);
    holdWheel(BackWheel, hold);

    if (AngularVelocityControl) {
        guardTilt(dt);
        tiltAndDeadZone(dt);
    }
    LimitVelocity(dt);
}

void CarController2D::wheelDust(Wheel& w) {
    Wheel2D* wc = w.wheel.get();
    platform::ParticleEmitter* fx = wc ? wc->displayFX.get() : nullptr;
    if (!fx) return;
    if (w.IsGrounded && !fx->isPlaying()) fx->play();
    if (!w.IsGrounded && fx->isPlaying()) fx->stop();
}

void CarController2D::land() {
    Wheel2D* front = FrontWheel.wheel.get();
    if (front && front->currentTerrain == TerrainType::Dirt) {
        playSound(static_cast<int>(SoundState::vehicle_crash_mud), false, false);
        TurnOnVFX(mudCanvas.get(), true);
    }
    activateVFXMode_ = false;
}

void CarController2D::driveWheels(float dt) {
    switch (DriveType) {
        case DriveTyp::FrontWheelDrive:
        case DriveTyp::BackWheelDrive: {
            Wheel& w = DriveType == DriveTyp::FrontWheelDrive ? FrontWheel : BackWheel;
            if (w.IsGrounded) {
                AddWheelForce(w, w.VectorForce, vertical);
            } else {
                w.WheelStoredForce = w.CurWheelTorque;  // the previous step's value
            }
            AddWheelTorque(w, vertical, dt);
            break;
        }
        case DriveTyp::AllWheelDrive: {
            const float speed = rb_ ? rb_->velocity().length() : 0;
            for (Wheel* w : {&FrontWheel, &BackWheel}) {
                if (w->IsGrounded) {
                    AddWheelForce(*w, w->VectorForce, vertical);
                    w->WheelStoredForce = platform::lerp(w->WheelStoredForce, 0, dt * speed);
                } else {
                    w->WheelStoredForce = w->CurWheelTorque * 2;
                }
            }
            AddWheelTorque(FrontWheel, vertical, dt);
            AddWheelTorque(BackWheel, vertical, dt);
            break;
        }
    }
}

float CarController2D::localForwardSpeed() const {
    platform::Rigidbody2D* b = rb_.get();
    return b ? platform::rotate(b->velocity(), -b->rotation()).x : 0;
}

void CarController2D::AddWheelForce(Wheel& w, Vec2 forceTo, float input) {
    platform::Rigidbody2D* wb = w.body.get();
    // A parked wheel is held: the input kept from before the brake does not push it on.
    if (!wb || w.parked) return;
    if (AutoBrake) {
        const float v = localForwardSpeed();
        if (std::fabs(v) > 5 && ((input < 0 && v > 0) || (input > 0 && v < 0))) {
            Break(w);
            return;
        }
    }
    if (platform::Rigidbody2D* b = rb_.get()) {
        const Vec2 along = platform::rotate({1, 0}, b->rotation());
        if (std::fabs(Vec2::dot(along, forceTo)) < kSteepestPush) forceTo = along;
    }
    float top = MaxSpeed;
    if (input < 0) top *= BackwardMaxSpeedFactor;
    if (top > wb->velocity().length())
        wb->addForce(forceTo * (CurrentEngineAcceleration + w.WheelStoredForce));
}

void CarController2D::AddWheelTorque(Wheel& w, float input, float dt) {
    platform::Rigidbody2D* wb = w.body.get();
    if (!wb) return;
    const float radius = w.collider ? w.collider->radius() : 0;
    w.CurWheelTorque = radius * wb->angularVelocity() * -0.054f;
    if (input == 0 || w.parked) return;
    if (AutoBrake) {
        const float v = localForwardSpeed();
        if (std::fabs(v) > 2.5f && ((input < 0 && v > 0) || (input > 0 && v < 0))) return;
    }
    if (std::fabs(w.CurWheelTorque) <= MaxSpeed * 2) {
        wb->addTorque(CurrentEngineAcceleration * -0.15f);  // negative turns clockwise: forward
    } else {
        wb->setAngularVelocity(platform::lerp(wb->angularVelocity(), 0, 2 * dt));
    }
}

void CarController2D::Break(Wheel& w) {
    platform::Rigidbody2D* wb = w.body.get();
    if (!wb) return;
    const float dt = engine().clock().fixedDeltaTime();
    if (w.IsGrounded) {
        wb->addForce(-wb->velocity() * BrakingForce);
        // A parked wheel is held by its hinge instead: a wheel a thousand times heavier than
        // its pivot would turn the pivot rather than be held by it.
        if (!w.parked) {
            wb->setMass(platform::lerp(wb->mass(), kBrakeMass, dt * 0.25f));
            if (wb->mass() > kStopMass) wb->setVelocity({0, wb->velocity().y});
        }
    }
    wb->setAngularVelocity(platform::lerp(wb->angularVelocity(), 0, dt * BrakingForce * 0.25f));
}

void CarController2D::holdWheel(Wheel& w, bool hold) {
    // The wheel's hinge motor at speed 0 is the parking brake: it keeps the wheel from turning
    // on its pivot inside the physics step (setting the spin to 0 before it is not enough on a
    // slope). Only a wheel on the ground is held; the hinge is left alone otherwise.
    platform::HingeJoint2D* hinge = w.hinge.get();
    const bool want = hold && w.IsGrounded && std::fabs(w.VectorForce.y) > kHoldSlope;
    if (!hinge || want == w.parked) return;
    w.parked = want;
    if (want) {
        hinge->setMotor({0, holdTorque_});
        if (auto* wb = w.body.get()) wb->setMass(w.DefaultMass);
    }
    hinge->setUseMotor(want);
}

bool CarController2D::groundAngle(float& degrees) const {
    platform::PhysicsWorld* physics = physics_;
    if (!physics) return false;
    // The ground is on the default layer; loads, scenery and the vehicles are not.
    platform::QueryFilter filter;
    filter.layerMask = platform::layerBit(0);
    filter.includeTriggers = false;
    Vec2 normal{};
    for (const Wheel* w : {&FrontWheel, &BackWheel}) {
        const platform::Rigidbody2D* wb = w->body.get();
        platform::RaycastHit2D hit;
        if (wb && physics->raycast(wb->position(), {0, -1}, kGroundLook, hit, filter) &&
            hit.distance > 0)
            normal = normal + hit.normal;
    }
    if (normal.y <= 0) return false;
    degrees = platform::kRadToDeg * std::atan2(-normal.x, normal.y);
    return true;
}

void CarController2D::guardTilt(float dt) {
    platform::Rigidbody2D* b = rb_.get();
    if (!b || wasReset || b->isKinematic()) return;
    if (FrontWheel.IsGrounded && BackWheel.IsGrounded) return;  // on its wheels
    float ground = 0;  // upright when no ground is in sight
    if (!groundAngle(ground)) ground = 0;
    const float tilt = platform::deltaAngle(ground, b->rotation());
    const float over = std::fabs(tilt);
    if (over <= kFreeTilt) return;
    const float side = tilt > 0 ? 1.0f : -1.0f;
    // The spin allowed further over: the tilt speed at kFreeTilt, none at kMaxTilt, and back
    // towards the ground (at most as fast) beyond it. On its roof it is only stopped from
    // turning on: one lying still there is put back on its wheels by the upside-down detection,
    // which waits for its spin to settle.
    const float speed = AngularControlSettings.AngularVelocityForce;
    float allowed = std::max(-speed, speed * (kMaxTilt - over) / (kMaxTilt - kFreeTilt));
    if (AngularControlSettings.DeadZone && inDeadZone(AngularControlSettings, b->rotation()))
        allowed = 0;
    const float w = b->angularVelocity();
    if (w * side > allowed)
        b->setAngularVelocity(platform::lerp(w, side * allowed, dt * kTiltGrip));
}

void CarController2D::tiltAndDeadZone(float dt) {
    platform::Rigidbody2D* b = rb_.get();
    if (AngularControlSettings.DeadZone) {
        if (inDeadZone(AngularControlSettings, b->rotation())) {
            deathTimer_ += dt;
            if (deathTimer_ >= AngularControlSettings.TimeToDeath &&
                std::fabs(b->angularVelocity() - lastAngularVelocity_) < 1) {
                platform::Log::info("GAME OVER");
                if (!wasReset) ResetVehicle();
            }
        } else {
            deathTimer_ = 0;
            AddAngularForce(horizontal);
        }
    } else {
        AddAngularForce(horizontal);
    }
    lastAngularVelocity_ = std::fabs(b->angularVelocity());
}

void CarController2D::AddAngularForce(float input) {
    if (input == 0) return;
    if (!AngularControlSettings.AlwaysControl && (FrontWheel.IsGrounded || BackWheel.IsGrounded))
        return;
    platform::Rigidbody2D* b = rb_.get();
    const float w = b->angularVelocity();
    const float limit = AngularControlSettings.AngularVelocityForce;
    if ((w > -limit && input > 0) || (input < 0 && w < limit))
        b->setAngularVelocity(w + input * -30);
}

void CarController2D::LimitVelocity(float dt) {
    platform::Rigidbody2D* b = rb_.get();
    Vec2 v = b->velocity();
    const Vec2 limited{limitComponent(v.x, VelocityLimit, dt),
                       limitComponent(v.y, VelocityLimit, dt)};
    if (limited.x != v.x || limited.y != v.y) b->setVelocity(limited);
}

// --- frame update ----------------------------------------------------------------------------

void CarController2D::restartEngine() {
    // Driving on (a tunnel passed at speed) keeps the drive loop; stopped, the engine runs.
    if (space == 0 && vertical != 0)
        playSound(static_cast<int>(SoundState::vehicle_driving), true, true);
    else
        startEngineLoop();
}

void CarController2D::update() {
    if (engineDue_) {
        engineDue_ = false;
        restartEngine();
    }
    platform::Rigidbody2D* b = rb_.get();
    if (b && b->velocity().x > kSpeedCueSpeed && !inTunnel) askCue(kSpeedCue, false);
    if (idle_) {
        idleTime_ += engine().clock().deltaTime();
        if (idleTime_ >= kIdleCueTime) {
            platform::Log::info("Idle time over");
            askCue(kStaticCue, false);
            idleTime_ = 0;
            idle_ = false;
        }
    }
}

// --- contacts ------------------------------------------------------------------------------

void CarController2D::onCollisionEnter2D(const platform::Collision2D& collision) {
    if (!crashSFXOK_) return;
    auto overridden = [](const platform::Object* o) {
        const Collectible* c = o ? o->getComponent<Collectible>() : nullptr;
        return c && c->overrideSFX;
    };
    if (overridden(collision.otherObject())) return;
    if (collision.rigidbody && overridden(&collision.rigidbody->object())) return;
    playSound(static_cast<int>(SoundState::vehicle_crash), false, false);
    crashSFXOK_ = false;
    stopSequence("CrashPause");
    startSequence("CrashPause", crashPause());
}

platform::Sequence CarController2D::crashPause() {
    co_await platform::seconds(kCrashPause);
    crashSFXOK_ = true;
}

void CarController2D::onCollisionStay2D(const platform::Collision2D& collision) {
    if (isHelicopter) return;
    const platform::Collider2D* other = collision.collider;
    if (other != FrontWheel.collider.get() && other != BackWheel.collider.get()) IsGrounded = true;
}

void CarController2D::onCollisionExit2D(const platform::Collision2D&) {
    IsGrounded = false;
}

void CarController2D::onTriggerEnter2D(platform::Collider2D& other) {
    if (isHelicopter || !other.object().compareTag("WaterVFX")) return;
    playSound(static_cast<int>(SoundState::vehicle_crash_water), false, true);
    if (!waterPlayOnce_) {
        TurnOnVFX(waterCanvas.get(), false);
        waterPlayOnce_ = true;  // never cleared: water shows once per vehicle per scene
    }
}

// --- screen overlays ---------------------------------------------------------------------

void CarController2D::TurnOnVFX(platform::Object* toTurnOn, bool isMud) {
    ActionButton* button = actionButton.get();
    if (button && button->CurrentState() == ActionType::all_wash) return;
    // Only an overlay that is really shown becomes the one the next wash wipes; taking it
    // earlier would leave a shown overlay that no wash can reach.
    if (toTurnOn) {
        vfxCanvas = toTurnOn;
        toTurnOn->setActive(true);
    }
    askCue(kDirtCue, true);
    if (button) button->ChangeState(ActionType::all_wash, true, true);
    const char* name = isMud ? "ReturnState" : "ReturnStateWater";
    stopSequence(name);
    startSequence(name, ReturnState(isMud ? kMudReturn : kWaterReturn));
}

platform::Sequence CarController2D::ReturnState(float wait) {
    co_await platform::seconds(wait);
    ActionButton* button = actionButton.get();
    ActionType own{};
    if (button && button->CurrentState() == ActionType::all_wash &&
        timedReturnAction(vehicleID, own)) {
        button->ChangeState(own, false, false);
        // The button no longer wipes: the drops (or the mud) must not stay on the screen.
        platform::Object* shown = vfxCanvas.get();
        if (VFXCanvas* overlay =
                shown && shown->activeInHierarchy() ? shown->getComponent<VFXCanvas>() : nullptr)
            overlay->RunOff();
    }
}

// --- reset -----------------------------------------------------------------------------------

void CarController2D::ResetVehicle() {
    startSequence("Reset", Reset());
}

platform::Sequence CarController2D::Reset() {
    wasReset = true;
    platform::Rigidbody2D* b = rb_.get();
    if (b) b->setBodyType(platform::BodyType::Kinematic);
    platform::Object& self = object();
    const platform::Vec3 p = self.position();
    self.setPosition(platform::Vec3{p.x, p.y + 2, p.z});
    // Turned towards upright by the game time as the fraction: upright after the first second.
    const float t = platform::clamp01(static_cast<float>(engine().clock().time()));
    self.setRotation(self.rotation() +
                     platform::deltaAngle(self.rotation(), originalRotationValue) * t);
    if (!isHelicopter) {
        const Vec2 at = self.position().xy();
        for (platform::Object* o : {FrontWheelGObj.get(), BackWheelGObj.get(),
                                    FrontWheelPivot.get(), BackWheelPivot.get()})
            if (o) o->setPosition(at);
    }
    const platform::Vec3 q = self.position();
    self.setPosition(platform::Vec3{q.x, q.y + 1, q.z});
    co_await platform::seconds(0.5);
    if (auto* body = rb_.get()) body->setBodyType(platform::BodyType::Dynamic);
    wasReset = false;
}

}  // namespace wheelwise
