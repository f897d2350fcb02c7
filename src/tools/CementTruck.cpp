#include "tools/CementTruck.h"

#include "platform/Animator.h"
#include "platform/ComponentRegistry.h"

namespace wheelwise {

WHEELWISE_REGISTER(CementTruck) {
    f.field("pourAnim", &CementTruck::pourAnim);
    f.field("isPouring", &CementTruck::isPouring);
    f.field("pourPoint", &CementTruck::pourPoint);
    f.op("PourCement", &CementTruck::PourCement);
}

void CementTruck::onEnable() {
    isPouring = false;
    // An animator that keeps its state when switched off would still show the pour.
    if (auto* a = pourAnim.get()) a->reset();
}

void CementTruck::PourCement() {
    if (auto* a = pourAnim.get()) a->setTrigger(isPouring ? "Poor_Stop" : "Poor_Start");
    isPouring = !isPouring;
}

}  // namespace wheelwise
