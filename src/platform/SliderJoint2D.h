// A slider (Box2D prismatic joint): the body slides along a line relative to the connected
// body and keeps its rotation relative to it.
//
//   angle (°): the line's direction in the joint object's local space (0: its x axis, 90: up);
//   useLimits, lowerTranslation, upperTranslation (world units): how far the anchor may slide
//     from where it was joined, along the line (a lower above the upper is swapped);
//   useMotor, motorSpeed (units/s), maxMotorForce (N).
// Translation is the body's anchor relative to the connected anchor, positive along the line.
#pragma once

#include "Joint2D.h"

namespace platform {

template <class T>
class Fields;

class SliderJoint2D : public Joint2D {
public:
    [[nodiscard]] float angle() const noexcept { return angle_; }
    void setAngle(float degrees);
    [[nodiscard]] bool useLimits() const noexcept { return useLimits_; }
    void setUseLimits(bool on);
    [[nodiscard]] float lowerTranslation() const noexcept { return lower_; }
    [[nodiscard]] float upperTranslation() const noexcept { return upper_; }
    void setLimits(float lower, float upper);
    [[nodiscard]] bool useMotor() const noexcept { return useMotor_; }
    void setUseMotor(bool on);
    [[nodiscard]] float motorSpeed() const noexcept { return motorSpeed_; }
    void setMotorSpeed(float unitsPerSecond);
    [[nodiscard]] float maxMotorForce() const noexcept { return maxMotorForce_; }
    void setMaxMotorForce(float newtons);

    // 0 while not joined.
    [[nodiscard]] float jointTranslation() const;
    [[nodiscard]] float jointSpeed() const;

protected:
    b2Joint* create(b2World& world, const Frames& frames) override;

private:
    friend void describeSliderJoint2D(Fields<SliderJoint2D>& f);
    void apply();

    float angle_ = 0;
    bool useLimits_ = false;
    float lower_ = 0, upper_ = 0;
    bool useMotor_ = false;
    float motorSpeed_ = 0;
    float maxMotorForce_ = 10000;
};

}  // namespace platform
