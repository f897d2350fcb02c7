/*
 * Builds the wheel's suspension once, when the component wakes, from joints already present on the
 * pivot and the wheel. The pivot's local position is read first and anchors both the slider and
 * the spring on the parent body. Detaching the objects comes last, after every joint is connected.
 */
#include "vehicles/CustomWheel2D.h"

#include "platform/ComponentRegistry.h"
#include "platform/HingeJoint2D.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "platform/SliderJoint2D.h"
#include "platform/SpringJoint2D.h"

namespace wheelwise {

WHEELWISE_REGISTER(CustomWheel2D) {
    f.field("Parent", &CustomWheel2D::Parent);
    f.field("Wheel", &CustomWheel2D::Wheel);
    f.field("DamperSize", &CustomWheel2D::DamperSize);
    f.field("DamperStiffness", &CustomWheel2D::DamperStiffness);
}

void CustomWheel2D::awake() {
    platform::Object& pivot = object();
    platform::Rigidbody2D* parent = Parent.get();
    platform::Rigidbody2D* wheel = Wheel.get();
    // With either body missing nothing is joined or detached, so the hierarchy stays as it was
    // placed.
    if (!parent || !wheel) {
        platform::Log::warning("CustomWheel2D: " + pivot.path() +
                               " needs its Parent and Wheel bodies");
        return;
    }
    const platform::Vec2 local = pivot.localPosition().xy();
    if (auto* slider = pivot.getComponent<platform::SliderJoint2D>()) {
        slider->setConnectedBody(parent);
        slider->setEnableCollision(true);
        slider->setConnectedAnchor(local);
        slider->setUseLimits(true);
        slider->setLimits(-DamperSize, DamperSize);
    }
    if (auto* spring = pivot.getComponent<platform::SpringJoint2D>()) {
        spring->setConnectedBody(parent);
        spring->setEnableCollision(true);
        // With local.y at 0.5 and DamperSize at 0.1, the spring is anchored at y 0.4, while the
        // slider keeps 0.5.
        spring->setConnectedAnchor({local.x, local.y - DamperSize});
        spring->setFrequency(DamperStiffness);
    }
    if (auto* hinge = wheel->object().getComponent<platform::HingeJoint2D>())
        hinge->setConnectedBody(pivot.getComponent<platform::Rigidbody2D>());
    pivot.setParent(nullptr);
    wheel->object().setParent(nullptr);
}

}  // namespace wheelwise
