// A spring (Box2D distance joint made soft): pulls the anchor towards `distance` from the
// connected anchor, both ways.
//
//   frequency (Hz): how stiff; 0 makes it a rigid rod of that length;
//   dampingRatio: 0 bounces for ever, 1 settles without overshoot;
//   distance (world units); autoConfigureDistance (default true): the distance is taken from
//     where the two anchors stand whenever the joint is made (setting distance switches it off).
// The stiffness follows the two bodies' masses, so a mass changed at run time (a load made
// weightless while dragged) keeps the same frequency.
#pragma once

#include "Joint2D.h"

namespace platform {

template <class T>
class Fields;

class SpringJoint2D : public Joint2D {
public:
    [[nodiscard]] float frequency() const noexcept { return frequency_; }
    void setFrequency(float hertz);
    [[nodiscard]] float dampingRatio() const noexcept { return dampingRatio_; }
    void setDampingRatio(float ratio);
    [[nodiscard]] float distance() const noexcept { return distance_; }
    void setDistance(float d);
    [[nodiscard]] bool autoConfigureDistance() const noexcept { return autoDistance_; }
    void setAutoConfigureDistance(bool on);
    // The anchors' distance now (0 while not joined).
    [[nodiscard]] float currentDistance() const;

protected:
    b2Joint* create(b2World& world, const Frames& frames) override;
    void beforeStep() override;

private:
    friend void describeSpringJoint2D(Fields<SpringJoint2D>& f);
    void apply();

    float frequency_ = 1;
    float dampingRatio_ = 0;
    float distance_ = 1;
    bool autoDistance_ = true;
    float appliedMassA_ = -1, appliedMassB_ = -1;
};

}  // namespace platform
