#include "tools/HelicopterPickUp.h"

#include "platform/Animator.h"
#include "platform/Collider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/UISlider.h"

namespace wheelwise {

WHEELWISE_REGISTER(HelicopterPickUp) {
    f.field("pickupCollider", &HelicopterPickUp::pickupCollider);
    f.field("heliCollider", &HelicopterPickUp::heliCollider);
    f.field("vertControls", &HelicopterPickUp::vertControls);
    f.field("horzControls", &HelicopterPickUp::horzControls);
    f.op("Spin", &HelicopterPickUp::Spin);
}

void HelicopterPickUp::Spin() {
    platform::Object* load = carrying.get();
    if (!load) return;
    if (auto* anim = load->getComponent<platform::Animator>()) anim->setTrigger("Spin");
    startSequence("KillSpin", KillSpin());
}

platform::Sequence HelicopterPickUp::KillSpin() {
    co_await platform::seconds(1.5);
    if (platform::Object* load = carrying.get()) {
        engine().destroy(load);
        carrying.reset();
    }
}

void HelicopterPickUp::release(platform::Object& load) {
    if (carrying.get() != &load) return;
    carrying.reset();
    hook = false;
    if (platform::Object* pc = pickupCollider.get()) pc->setActive(false);
}

}  // namespace wheelwise
