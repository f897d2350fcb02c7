// A circle collider: `radius` in the object's local units around `offset`. Under an uneven
// scale the circle takes the larger of the two scales (a circle stays a circle).
#pragma once

#include "Collider2D.h"

namespace platform {

template <class T>
class Fields;

class CircleCollider2D : public Collider2D {
public:
    [[nodiscard]] float radius() const noexcept { return radius_; }
    void setRadius(float r);
    // The radius in world units (with the object's scale).
    [[nodiscard]] float worldRadius() const;

protected:
    void buildShapes(const Affine2& toBody, ShapeSink& sink) override;

private:
    friend void describeCircleCollider2D(Fields<CircleCollider2D>& f);
    float radius_ = 0.5f;
};

}  // namespace platform
