// A parked vehicle's picture: hidden while its vehicle is driven, shown where the vehicle
// stands otherwise: on the ground below it until it has been driven (and always for the
// helicopter), as it was left once it has been. First on a small course of its own, then in
// the game's own Level 4, where tapping a parked picture takes that vehicle right there.
#include <cmath>
#include <string>
#include <vector>

#include "TownFixture.h"
#include "VehicleFixture.h"
#include "frontend/Pause.h"
#include "platform/Object.h"
#include "platform/UISlider.h"
#include "vehicles/ParkedVehicle.h"
#include "vehicles/VehicleSwitch.h"

using wheelwise::VehicleSwitch;
using wheelwise::VehicleType;

namespace {

// Flat ground at y = 0 from -50 to 50; a crate (solid, but not ground) and a trigger both under
// the bulldozer's body; the bulldozer's body up in the air and tipped; the helicopter's body
// flying; a truck beyond the end of the ground; a picture whose vehicle is missing; a parked
// vehicle with no picture.
std::string course() {
    auto parked = [](const std::string& name, const std::string& vehicle, int id, float rest,
                     bool land) {
        return R"({"name": ")" + name + R"(", "components": [{"class": "ParkedVehicle", )" +
               (vehicle.empty() ? "" : R"("vehicle": ")" + vehicle + R"(", )") + R"("parked": "@)" +
               name + R"(/Car", "id": )" + std::to_string(id) + R"(, "restHeight": )" +
               std::to_string(rest) + R"(, "land": )" + (land ? "true" : "false") +
               R"(}], "children": [{"name": "Car", "active": false}]})";
    };
    return vehicles_test::flatJson("Ground", -50, 50, 0, "Asphault") + R"(,
        {"name": "Crate", "position": [5, 1], "components": [{"class": "BoxCollider2D", "size": [1, 1]}]},
        {"name": "Cloud", "position": [5, 2.5], "components": [
          {"class": "BoxCollider2D", "isTrigger": true, "size": [1, 1]}, {"class": "TerrainInfo"}]},
        {"name": "Dozer", "position": [5, 4], "rotation": 20},
        {"name": "Heli", "position": [20, 6], "rotation": 10},
        {"name": "Truck", "position": [200, 4], "rotation": 5},
        {"name": "Empty", "components": [{"class": "ParkedVehicle", "vehicle": "@Dozer", "id": 2}]},)" +
           parked("ParkedDozer", "@Dozer", 2, 1.2f, false) + "," +
           parked("ParkedHeli", "@Heli", 6, 1.0f, true) + "," +
           parked("ParkedTruck", "@Truck", 0, 1.2f, false) + "," +
           parked("ParkedLost", "", 7, 1.2f, false);
}

class ParkedVehicleCourse : public vehicles_test::VehicleWorld {
protected:
    void TearDown() override { VehicleSwitch::currentVehicle = VehicleType::dumptruck; }
    void drive(VehicleType kind) {
        VehicleSwitch::currentVehicle = kind;
        steps(1);
    }
    // Switched-off objects too (a picture starts off).
    platform::Object& at(const std::string& path) {
        for (const auto& o : h->objects())
            if (!o->destroyed() && o->path() == path) return *o;
        ADD_FAILURE() << "no " << path;
        return *h->objects().front();
    }
    void expectPicture(const std::string& path, float x, float y, float rotation) {
        SCOPED_TRACE(path);
        platform::Object& car = at(path + "/Car");
        ASSERT_TRUE(car.activeSelf());
        EXPECT_NEAR(car.position().x, x, 1e-3f);
        EXPECT_NEAR(car.position().y, y, 1e-3f);
        EXPECT_NEAR(car.rotation(), rotation, 1e-3f);
    }
};

TEST_F(ParkedVehicleCourse, StandsOnTheGroundUntilDrivenThenWhereItWasLeft) {
    load(course());
    drive(VehicleType::firetruck);
    // On the ground below the body (the crate and the trigger are not ground), upright.
    expectPicture("ParkedDozer", 5, 1.2f, 0);
    expectPicture("ParkedHeli", 20, 1.0f, 0);
    // No ground below: where the body is, upright.
    expectPicture("ParkedTruck", 200, 4, 0);
    EXPECT_FALSE(at("ParkedLost/Car").activeSelf());

    // Placed once per change of vehicle, not every frame: it stays where it was put.
    at("Dozer").setPosition(platform::Vec2{8, 3});
    steps(3);
    expectPicture("ParkedDozer", 5, 1.2f, 0);

    // Driven: hidden. Left tipped on a heap: shown just as it was left.
    drive(VehicleType::bulldozer);
    EXPECT_FALSE(at("ParkedDozer/Car").activeSelf());
    EXPECT_TRUE(at("ParkedHeli/Car").activeSelf());
    at("Dozer").setPosition(platform::Vec2{9, 2.5f});
    at("Dozer").setRotation(-12);
    drive(VehicleType::dumptruck);
    expectPicture("ParkedDozer", 9, 2.5f, -12);

    // The helicopter always lands below where it was left.
    drive(VehicleType::helicopter);
    EXPECT_FALSE(at("ParkedHeli/Car").activeSelf());
    at("Heli").setPosition(platform::Vec2{25, 7});
    drive(VehicleType::dumptruck);
    expectPicture("ParkedHeli", 25, 1.0f, 0);

    // Its vehicle gone from the level: the picture goes too.
    h->destroy(&at("Dozer"));
    steps(1);
    drive(VehicleType::firetruck);
    EXPECT_FALSE(at("ParkedDozer/Car").activeSelf());
}

// Level 4 on the real vehicles: each parked picture stands where its vehicle would stand, so
// the vehicle a child takes by its picture comes out right there.
class ParkedInLevel4 : public town_test::TownFixture {
protected:
    wheelwise::ParkedVehicle* parked(int id) {
        for (auto* p : engine->findObjectsOfType<wheelwise::ParkedVehicle>(true))
            if (p->id == id) return p;
        return nullptr;
    }
    // As the pause menu's vehicle buttons do: from the paused game.
    void takeFromThePauseMenu(int id) {
        wheelwise::Pause* pause = wheelwise::Pause::instance.get();
        auto* vehicleSwitch = engine->findObjectOfType<VehicleSwitch>(true);
        ASSERT_NE(pause, nullptr);
        ASSERT_NE(vehicleSwitch, nullptr);
        pause->PauseGame();
        run(0.1);
        vehicleSwitch->SwitchToVehicle(id);
    }
};

TEST_F(ParkedInLevel4, TheVehicleTakenComesOutWhereItsPictureStood) {
    start(0, "Level 4");
    const struct {
        VehicleType kind;
        int id;
    } vehicles[] = {
        {VehicleType::bulldozer, 2}, {VehicleType::helicopter, 6}, {VehicleType::firetruck, 7}};
    for (const auto& v : vehicles) {
        SCOPED_TRACE(static_cast<int>(v.kind));
        wheelwise::ParkedVehicle* p = parked(v.id);
        ASSERT_NE(p, nullptr);
        platform::Object* picture = p->parked.get();
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(picture->activeInHierarchy());
        const platform::Vec2 stood = picture->position().xy();
        if (v.kind == VehicleType::bulldozer) {
            // Taken as a child takes it: a tap on its picture.
            tap(onScreen(stood));
        } else {
            takeFromThePauseMenu(v.id);
        }
        run(1.5 + 1.5);  // the fade, then settled on its springs (or skids)
        ASSERT_EQ(VehicleSwitch::currentVehicle, v.kind);
        EXPECT_FALSE(picture->activeInHierarchy());
        const platform::Vec2 now = body(v.kind)->position();
        EXPECT_NEAR(now.x, stood.x, 0.3f);
        if (v.kind == VehicleType::helicopter) {
            EXPECT_GE(now.y, stood.y - 0.2f);  // parked on the ground, it takes off when taken
        } else {
            EXPECT_NEAR(now.y, stood.y, 0.2f);
        }
    }
}

TEST_F(ParkedInLevel4, AVehicleLeftOnTheRoadWaitsThereForTheNextTap) {
    start(2, "Level 4");
    wheelwise::ParkedVehicle* p = parked(2);
    ASSERT_NE(p, nullptr);
    platform::Object* picture = p->parked.get();
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->activeInHierarchy());
    // The bulldozer driven a little way, then left for the dump truck from the pause menu.
    auto* slider = car(VehicleType::bulldozer)->vehicleControls.get();
    ASSERT_NE(slider, nullptr);
    slider->SetValue(1);
    run(2.0);
    slider->SetValue(0);
    run(1.5);
    EXPECT_GT(body(VehicleType::bulldozer)->position().x, -4.0f + 2.0f);
    takeFromThePauseMenu(0);
    run(2.0);
    ASSERT_EQ(VehicleSwitch::currentVehicle, VehicleType::dumptruck);
    // Where its body was when it was switched off.
    const platform::Object& dozer = car(VehicleType::bulldozer)->object();
    EXPECT_FALSE(dozer.activeInHierarchy());
    const platform::Vec2 left = dozer.position().xy();
    const float tilt = dozer.rotation();
    ASSERT_TRUE(picture->activeInHierarchy());
    EXPECT_NEAR(picture->position().x, left.x, 0.05f);
    EXPECT_NEAR(picture->position().y, left.y, 0.05f);
    EXPECT_NEAR(picture->rotation(), tilt, 0.5f);
}

}  // namespace
