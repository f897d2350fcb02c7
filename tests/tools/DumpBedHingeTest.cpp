// The dump truck's bed on its hinge, on the game's own template and real physics: the motor
// tips it to its upper stop and back, the tailgate goes while it is up, the gap filler under
// it follows each toggle 1 s later (only the last of quick toggles counts), the bed keeps its
// limits across the vehicle being switched off and on, loads dropped on the tipped bed do not
// wedge between bed and cab, the motor holds the bed shut from the start, and a truck driven
// off after a stop neither jumps nor opens its bed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Collider2D.h"
#include "platform/HingeJoint2D.h"
#include "platform/Rigidbody2D.h"
#include "tools/HingeController2D.h"
#include "tools/HingeJointFix.h"
#include "tools/JobLevel.h"
#include "vehicles/CarController2D.h"

using namespace wheelwise;
using tools_test::JobLevel;

namespace {

const char* kFlat = R"(
  {"name": "MainCamera", "tag": "MainCamera", "position": [0, 2, -10], "components": [{"class": "Camera"}]},
  {"name": "Ground", "components": [
     {"class": "EdgeCollider2D", "friction": 0.9, "points": [[-40, 0], [40, 0]]},
     {"class": "TerrainInfo", "segmentType": "Dirt"}]},
  {"template": "Prefabs/Vehicles/DumpTruck", "position": [0, 1.6]})";

class DumpBed : public JobLevel {
protected:
    void SetUp() override {
        JobLevel::SetUp();
        load(kFlat);
        runFor(1.5);  // settled on its springs
    }
    HingeController2D& hinge() { return comp<HingeController2D>("DumpTruck/BodyPivot/Body"); }
    platform::HingeJoint2D& joint() { return comp<platform::HingeJoint2D>("Body/Bed"); }
    platform::Collider2D& tailgate() { return comp<platform::Collider2D>("Body/Bed/TailGate"); }
    platform::Collider2D& wedge() { return comp<platform::Collider2D>("Body/BedWedge"); }
    // The bed's turn from the truck's body, in degrees.
    float bedAngle() {
        return obj("Body/Bed").rotation() - obj("DumpTruck/BodyPivot/Body").rotation();
    }
};

TEST_F(DumpBed, IsHeldShutByItsMotorFromTheStart) {
    // Before any press the motor already drives it down: a free bed swung open in mid-jump.
    EXPECT_TRUE(joint().useMotor());
    EXPECT_FLOAT_EQ(joint().motor().motorSpeed, -60);
    EXPECT_FALSE(hinge().isOpen);
}

// A truck braked to a stop (the slider let go, or the controls locked during a job's ending)
// and then driven again: its braking wheels had grown heavy while it stood, and the first step
// with light wheels threw the truck a truck-height or two into the air and the bed open.
class DriveAfterAStop : public DumpBed, public ::testing::WithParamInterface<double> {};

TEST_P(DriveAfterAStop, NeitherThrowsTheTruckUpNorOpensTheBed) {
    auto& car = comp<CarController2D>("DumpTruck/BodyPivot/Body");
    auto& body = comp<platform::Rigidbody2D>("DumpTruck/BodyPivot/Body");
    car.smartMoveDirection(0.6f);
    runFor(1.0);
    car.smartMoveDirection(0);
    runFor(GetParam());
    const float y0 = body.position().y;
    car.smartMoveDirection(1);
    float rise = 0, opened = 0;
    for (int i = 0; i < 90; ++i) {
        frames(1);
        rise = std::max(rise, body.position().y - y0);
        opened = std::max(opened, bedAngle());
    }
    EXPECT_LT(rise, 0.2f) << "after standing " << GetParam() << " s";
    EXPECT_LT(opened, 3.0f) << "after standing " << GetParam() << " s";
    EXPECT_GT(body.velocity().x, 2.0f) << "it drives off";
}

INSTANTIATE_TEST_SUITE_P(Stops, DriveAfterAStop, ::testing::Values(0.5, 2.0, 6.0));

TEST_F(DumpBed, TipsToItsUpperStopAndBackWithTheMotorLeftOn) {
    ASSERT_TRUE(hinge().hinge() != nullptr);
    EXPECT_NEAR(bedAngle(), 0, 1.0f) << "rests on its lower stop";
    hinge().DetermineMotor();
    EXPECT_TRUE(hinge().isOpen);
    EXPECT_TRUE(joint().useMotor());
    EXPECT_FLOAT_EQ(joint().motor().motorSpeed, 60);
    EXPECT_FLOAT_EQ(joint().motor().maxMotorTorque, 120) << "the torque is the template's";
    EXPECT_FALSE(tailgate().enabled()) << "the tailgate opens at once";
    runFor(1.5);
    EXPECT_NEAR(bedAngle(), 50, 2.5f);

    hinge().DetermineMotor();
    EXPECT_FALSE(hinge().isOpen);
    EXPECT_TRUE(joint().useMotor()) << "the motor holds it down";
    EXPECT_FLOAT_EQ(joint().motor().motorSpeed, -60);
    EXPECT_TRUE(tailgate().enabled());
    runFor(1.5);
    EXPECT_NEAR(bedAngle(), 0, 2.5f);
}

struct ToggleCase {
    const char* name;
    std::vector<double> toggles;                    // seconds after the first
    std::vector<std::pair<double, bool>> expected;  // the gap filler's state at these times
    bool everOnBeforeLastCheck;                     // may it have been on at some frame
};

class QuickToggles : public DumpBed, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(QuickToggles, TheGapFillerFollowsOnlyTheLastToggleOneSecondLater) {
    const ToggleCase& c = GetParam();
    const double t0 = h->clock().time();
    std::size_t next = 0, check = 0;
    bool everOn = false;
    while (check < c.expected.size()) {
        const double t = h->clock().time() - t0;
        if (next < c.toggles.size() && t >= c.toggles[next] - 1e-9) {
            hinge().DetermineMotor();
            ++next;
        }
        if (t >= c.expected[check].first - 1e-9) {
            EXPECT_EQ(wedge().enabled(), c.expected[check].second)
                << "at " << c.expected[check].first << " s";
            ++check;
        }
        everOn = everOn || wedge().enabled();
        frames(1);
    }
    EXPECT_EQ(everOn, c.everOnBeforeLastCheck);
}

INSTANTIATE_TEST_SUITE_P(
    Timings, QuickToggles,
    ::testing::Values(
        ToggleCase{"one_toggle", {0}, {{0.95, false}, {1.05, true}}, true},
        ToggleCase{"open_and_close_within_a_second",
                   {0, 0.5},
                   {{1.05, false}, {1.45, false}, {1.6, false}},
                   false},
        ToggleCase{"a_second_apart", {0, 1.2}, {{1.05, true}, {2.15, true}, {2.25, false}}, true},
        ToggleCase{"three_quick_toggles",
                   {0, 0.3, 0.6},
                   {{1.05, false}, {1.55, false}, {1.65, true}},
                   true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(DumpBed, KeepsItsStopsWhenTheTruckIsSwitchedOffAndOnTipped) {
    hinge().DetermineMotor();
    runFor(1.5);
    ASSERT_NEAR(bedAngle(), 50, 2.5f);
    platform::Object& root = obj("DumpTruck");
    root.setActive(false);
    EXPECT_NEAR(obj("Body/Bed").localRotation(), 0, 1e-3f)
        << "switched off in the pose it was built in";
    frames(2);
    root.setActive(true);
    frames(2);
    EXPECT_NEAR(bedAngle(), 50, 2.5f) << "back where it stood";
    EXPECT_NEAR(joint().jointAngle(), 50, 2.5f) << "and the hinge reads it as tipped";
    // Closed again it comes all the way down: the hinge's zero did not move to the tipped pose.
    hinge().DetermineMotor();
    runFor(1.5);
    EXPECT_NEAR(bedAngle(), 0, 2.5f);
}

struct DropCase {
    const char* name;
    const char* templ;
};

class DropOnTippedBed : public DumpBed, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropOnTippedBed, ALoadDroppedInFrontOfTheTippedBedDoesNotWedge) {
    hinge().DetermineMotor();
    runFor(1.5);  // up, and the gap filler is on
    ASSERT_TRUE(wedge().enabled());
    // Dropped just in front of the tipped bed's front end, above the cab's back.
    platform::Object& body = obj("DumpTruck/BodyPivot/Body");
    const platform::Vec2 from = body.transformPoint({-0.1f, 3.2f});
    platform::Object* load =
        h->instantiate(std::string("Prefabs/Collectibles/") + GetParam().templ, from, 0);
    ASSERT_NE(load, nullptr);
    runFor(4.0);
    auto* rb = load->getComponent<platform::Rigidbody2D>();
    ASSERT_NE(rb, nullptr);
    const platform::Vec2 at = body.inverseTransformPoint(load->position().xy());
    // Wedged would be: below the cab's roof, between the tipped bed and the cab.
    const bool inTheGap = at.y < 1.55f && at.y > 0.15f && at.x > -1.5f && at.x < 0.45f;
    EXPECT_FALSE(inTheGap) << "stuck at " << at.x << ", " << at.y << " (truck space)";
}

INSTANTIATE_TEST_SUITE_P(Loads, DropOnTippedBed,
                         ::testing::Values(DropCase{"ball", "Ball"}, DropCase{"brick", "Brick"},
                                           DropCase{"dirt", "Dirt"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
