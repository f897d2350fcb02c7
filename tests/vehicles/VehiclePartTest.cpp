// Which colliders are pieces of a vehicle (a finger never drags those): every collider of every
// vehicle template, before and after the drive controller moves the wheels out from under the
// body; never a load, not even one riding in the bed.
#include <string>

#include "VehicleFixture.h"
#include "platform/Collider2D.h"
#include "vehicles/VehiclePart.h"

using vehicles_test::VehicleWorld;

namespace {

const char* kKinds[] = {"DumpTruck", "GarbageTruck", "Bulldozer",  "Crane",
                        "TowTruck",  "CementMixer",  "Helicopter", "FireTruck"};

class VehiclePart : public VehicleWorld {};

TEST_F(VehiclePart, EveryColliderOfEveryVehicleIsAPieceOfIt) {
    std::string scene = vehicles_test::cameraJson() + "," +
                        vehicles_test::flatJson("Ground", -20, 200, 0, "Asphault") + R"(,
        {"name": "Crate", "position": [-10, 0.5], "components": [
           {"class": "Rigidbody2D"}, {"class": "BoxCollider2D"},
           {"class": "Collectible", "type": "crate_tools"}]})";
    for (int i = 0; i < 8; ++i)
        scene += "," + vehicles_test::truckJson(20.0f * static_cast<float>(i), 1.6f, 0, kKinds[i]);
    load(scene);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "as placed" : "after the first update");
        int vehicles = 0;
        for (platform::Object* root : h->rootObjects()) {
            if (!root->getComponentInChildren<wheelwise::CarController2D>(true)) continue;
            ++vehicles;
            int colliders = 0;
            for (auto* c : root->getComponentsInChildren<platform::Collider2D>(true)) {
                EXPECT_TRUE(wheelwise::isVehiclePart(*c)) << c->object().path();
                ++colliders;
            }
            EXPECT_GE(colliders, 2) << root->name();
        }
        EXPECT_EQ(vehicles, 8);
        steps(5);  // the controllers' first update: wheels and pivots move under "BodyPivot"
    }

    platform::Object* crate = h->find("Crate");
    ASSERT_NE(crate, nullptr);
    auto* crateCollider = crate->getComponent<platform::Collider2D>();
    EXPECT_FALSE(wheelwise::isVehiclePart(*crateCollider)) << "a load on the ground";
    platform::Object* bed = nullptr;
    for (auto* c : h->findObjectsOfType<platform::Collider2D>(true))
        if (c->object().name() == "Bed") bed = &c->object();
    ASSERT_NE(bed, nullptr);
    crate->setParent(bed);  // as the bed does with what lands in it
    EXPECT_FALSE(wheelwise::isVehiclePart(*crateCollider)) << "a load riding in the bed";
    EXPECT_FALSE(
        wheelwise::isVehiclePart(*h->find("Ground")->getComponent<platform::Collider2D>()));
}

}  // namespace
