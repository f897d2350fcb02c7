/*
 * Switches two separate lists of bodies between kinematic and dynamic through one shared helper.
 * Each list has its own call, so freezing everything takes both, and so does releasing it.
 */
#include "vehicles/PhysicsManager.h"

#include <algorithm>

#include "platform/ComponentRegistry.h"
#include "platform/Rigidbody2D.h"

namespace wheelwise {

WHEELWISE_REGISTER(PhysicsManager) {
    f.field("rigidbodies", &PhysicsManager::rigidbodies);
    f.op("ManageComponent", &PhysicsManager::ManageComponent);
    f.op("ManageDynamic", &PhysicsManager::ManageDynamic);
}

namespace {

void setKinematic(const std::vector<platform::Ref<platform::Rigidbody2D>>& list, bool on) {
    // Earlier body types are not remembered: a listed body that was kinematic beforehand comes out
    // dynamic after a call with false.
    for (const auto& r : list)
        if (auto* b = r.get())
            b->setBodyType(on ? platform::BodyType::Kinematic : platform::BodyType::Dynamic);
}

}  // namespace

void PhysicsManager::ManageComponent(bool doEnable) {
    setKinematic(rigidbodies, doEnable);
}

void PhysicsManager::ManageDynamic(bool doEnable) {
    setKinematic(dynamicBodies, doEnable);
}

void PhysicsManager::AddDynamicBody(platform::Rigidbody2D* bod) {
    dynamicBodies.emplace_back(bod);
}

void PhysicsManager::RemoveDynamicBody(platform::Rigidbody2D* bod) {
    auto it = std::find_if(
        dynamicBodies.begin(), dynamicBodies.end(),
        [bod](const platform::Ref<platform::Rigidbody2D>& r) { return r.rawUnchecked() == bod; });
    // A body that is not listed changes nothing; one listed twice is still listed once afterwards.
    if (it != dynamicBodies.end()) dynamicBodies.erase(it);
}

}  // namespace wheelwise
