// Water on the screen in Town: the dump truck splashes into the pond. Drops the child does not
// wipe run off by themselves once the button is "tip" again; leaving the truck leaves its
// screen clean, and coming back to it brings no old drops back.
#include <string>

#include "TownFixture.h"
#include "platform/UISlider.h"
#include "vehicles/ActionButton.h"
#include "vehicles/VehicleSwitch.h"

using town_test::TownFixture;
using wheelwise::ActionType;
using wheelwise::VehicleType;

namespace {

const platform::Vec2 kPauseButton{1207, 73};
const platform::Vec2 kDumpTruckButton{373, 503};
const platform::Vec2 kBulldozerButton{640, 503};

class TownScreen : public TownFixture {
protected:
    wheelwise::CarController2D& truck() {
        wheelwise::CarController2D* c = car(VehicleType::dumptruck);
        EXPECT_NE(c, nullptr);
        return *c;
    }
    platform::Object* water() { return truck().waterCanvas.get(); }
    [[nodiscard]] bool drops() {
        platform::Object* w = water();
        return w && w->activeInHierarchy();
    }
    ActionType button() { return truck().actionButton->CurrentState(); }
    // The truck (body, wheels and pivots move together under their pivot object) put down on
    // the road before the pond, driven into it at full speed, and stopped there.
    void splash() {
        platform::Object* rig = truck().object().parent();
        ASSERT_NE(rig, nullptr);
        const platform::Vec2 at = truck().object().position().xy();
        rig->setPosition(rig->position().xy() + (platform::Vec2{140, 2.5f} - at));
        run(1.0);
        platform::UISlider* slider = truck().vehicleControls.get();
        ASSERT_NE(slider, nullptr);
        slider->SetValue(1);
        for (int i = 0; i < 600 && !drops(); ++i) run(kFrame);
        slider->SetValue(0);
        ASSERT_TRUE(drops()) << "no splash; the truck is at " << truck().object().position().x;
        ASSERT_EQ(button(), ActionType::all_wash);
    }
    void changeTo(platform::Vec2 vehicleButton) {
        tap(kPauseButton);
        run(0.5);
        tap(vehicleButton);
        run(2.5);
    }
};

TEST_F(TownScreen, DropsNobodyWipesRunOffOnceTheButtonTipsAgain) {
    start(0);
    splash();
    run(7.0);
    EXPECT_TRUE(drops()) << "the child still has time to wipe";
    run(1.5);
    EXPECT_EQ(button(), ActionType::dt_dump) << "the button tips again after 8 s";
    run(3.0);
    EXPECT_FALSE(drops()) << "drops that cannot be wiped stay on the screen";
}

TEST_F(TownScreen, LeavingTheTruckLeavesItsScreenClean) {
    start(0);
    splash();
    run(2.0);
    changeTo(kBulldozerButton);
    ASSERT_EQ(wheelwise::VehicleSwitch::currentVehicle, VehicleType::bulldozer);
    EXPECT_FALSE(drops());
    changeTo(kDumpTruckButton);
    ASSERT_EQ(wheelwise::VehicleSwitch::currentVehicle, VehicleType::dumptruck);
    EXPECT_FALSE(drops()) << "the drops came back with the truck";
    EXPECT_EQ(button(), ActionType::dt_dump);
    run(10.0);
    EXPECT_FALSE(drops());
}

}  // namespace
