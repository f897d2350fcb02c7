// Out-of-bounds areas push a lost deliverable back into play; a carried load passes through.
#include "LevelFixture.h"

#include "jobs/KillBox.h"

using namespace wheelwise;
using level_test::LevelFixture;

namespace {

// Drops a load into a trigger area and checks where one push leaves it. Each table row gives the
// side, the load's tag and layer, and the expected shift, and the parameterised test builds its
// scene from that row. A separate test reads the push values straight from the component.
struct PushCase {
    const char* name;
    const char* dir;
    const char* tag;
    int layer;
    platform::Vec2 moved;
};

class KillBoxPush : public LevelFixture, public ::testing::WithParamInterface<PushCase> {};

TEST_P(KillBoxPush, MovesADeliverableByThePushOfItsSide) {
    const auto& p = GetParam();
    load(std::string(R"({"name": "Bounds", "position": [20, 20], "components": [
           {"class": "BoxCollider2D", "isTrigger": true, "size": [4, 4]}, {"class": "KillBox", "dir": ")") +
         p.dir + R"("}]},
        {"name": "Load", "tag": ")" +
         p.tag + R"(", "layer": )" + std::to_string(p.layer) +
         R"(, "position": [30, 30, 2], "components": [
           {"class": "Rigidbody2D", "gravityScale": 0}, {"class": "BoxCollider2D", "size": [1, 1]}]})");
    // Dropped into the area: it enters at the next step.
    obj("Load").setPosition(platform::Vec3{20, 20, 2});
    // The area spans 18 to 22 on both axes and the smallest nonzero push is 30, so one push
    // carries the load clear and later frames add no second. Gravity is off, so the push alone
    // accounts for the shift.
    h.frames(3);
    const platform::Vec3 at = obj("Load").position();
    EXPECT_NEAR(at.x, 20 + p.moved.x, 1e-3);
    EXPECT_NEAR(at.y, 20 + p.moved.y, 1e-3);
    EXPECT_NEAR(at.z, 2, 1e-6);  // its depth stays
}

// The last two rows each differ from the first in one value, the layer or the tag, and either is
// enough to leave the load unmoved.
INSTANTIATE_TEST_SUITE_P(
    Sides, KillBoxPush,
    ::testing::Values(PushCase{"below", "below", "Deliver", 13, {0, 30}},
                      PushCase{"above", "above", "Deliver", 13, {0, -70}},
                      PushCase{"right", "right", "Deliver", 13, {-30, 0}},
                      PushCase{"left", "left", "Deliver", 13, {30, 0}},
                      PushCase{"tunnel_left", "tunnel_left", "Deliver", 13, {40, 10}},
                      PushCase{"tunnel_right", "tunnel_right", "Deliver", 13, {-40, 10}},
                      PushCase{"carried_passes", "below", "Deliver", 14, {0, 0}},
                      PushCase{"not_a_deliverable", "below", "Untagged", 13, {0, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(LevelFixture, AKillBoxTakesItsPushFromItsSideAtItsFirstUpdate) {
    load(R"({"name": "Bounds", "components": [{"class": "KillBox", "dir": "tunnel_right"}]})");
    // load() has already run a frame, so the first update is past.
    auto& box = comp<KillBox>("Bounds");
    EXPECT_EQ(box.modifierX, -40);
    EXPECT_EQ(box.modifierY, 10);
}

}  // namespace
