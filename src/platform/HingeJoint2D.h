// A hinge (Box2D revolute joint): the body turns about the anchor relative to the connected
// body. Angles are the body's rotation relative to the connected body, counter-clockwise
// positive, 0 at the rest angle (see Joint2D); degrees and degrees per second.
//
//   useMotor, motorSpeed (°/s), maxMotorTorque (N*m): the motor turns the body at that speed
//     with at most that torque (and holds it against a limit it drives into);
//   useLimits, lowerAngle, upperAngle (°): the angle stays within them (a lower above the upper
//     is swapped). All apply at once when changed.
#pragma once

#include "Joint2D.h"

namespace platform {

template <class T>
class Fields;

// A hinge motor's two settings, as one value (read, change the speed, write back).
struct HingeMotor2D {
    float motorSpeed = 0;          // degrees per second
    float maxMotorTorque = 10000;  // N*m
};

class HingeJoint2D : public Joint2D {
public:
    [[nodiscard]] bool useMotor() const noexcept { return useMotor_; }
    void setUseMotor(bool on);
    [[nodiscard]] HingeMotor2D motor() const noexcept { return {motorSpeed_, maxMotorTorque_}; }
    void setMotor(HingeMotor2D m);
    void setMotorSpeed(float degreesPerSecond);
    void setMaxMotorTorque(float torque);
    [[nodiscard]] bool useLimits() const noexcept { return useLimits_; }
    void setUseLimits(bool on);
    [[nodiscard]] float lowerAngle() const noexcept { return lowerAngle_; }
    [[nodiscard]] float upperAngle() const noexcept { return upperAngle_; }
    void setLimits(float lowerDegrees, float upperDegrees);
    void setLowerAngle(float degrees) { setLimits(degrees, upperAngle_); }
    void setUpperAngle(float degrees) { setLimits(lowerAngle_, degrees); }

    // The current angle and turning speed (0 while not joined).
    [[nodiscard]] float jointAngle() const;
    [[nodiscard]] float jointSpeed() const;
    // The torque the motor applied in the last step (N*m).
    [[nodiscard]] float motorTorque() const;

protected:
    b2Joint* create(b2World& world, const Frames& frames) override;

private:
    friend void describeHingeJoint2D(Fields<HingeJoint2D>& f);
    void applyMotor();
    void applyLimits();

    bool useMotor_ = false;
    float motorSpeed_ = 0;
    float maxMotorTorque_ = 10000;
    bool useLimits_ = false;
    float lowerAngle_ = 0, upperAngle_ = 0;
};

}  // namespace platform
