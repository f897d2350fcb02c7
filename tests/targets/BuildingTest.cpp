// An old building of loose pieces and the wrecking ball, on real bodies: a piece counts as
// hit when the ball touches it (only with a hit effect) or comes into the building's area;
// each hit piece that lands raises one dust cloud and goes 1 s later; a piece that landed
// before the hit stays; the building reports once when its last piece has gone.
#include <gtest/gtest.h>

#include <string>

#include "platform/Collider2D.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "targets/BuildingManager.h"
#include "targets/BuildingPiece.h"
#include "tools/JobLevel.h"
#include "tools/WreckingBall.h"

using namespace wheelwise;
using tools_test::JobLevel;

namespace {

// A piece: a solid box and, a little larger, the trigger that learns what it meets.
std::string piece(const std::string& name, float x, float y, bool withVfx, bool withDust = true) {
    std::string s = R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " +
                    std::to_string(y) + R"(], "components": [
      {"class": "Rigidbody2D", "mass": 0.5},
      {"class": "BoxCollider2D", "size": [1, 1]},
      {"class": "BoxCollider2D", "isTrigger": true, "size": [1.1, 1.1], "density": 0},
      {"class": "BuildingPiece", "bMan": "@Building")";
    if (withDust) s += R"(, "dustFX": "Prefabs/Test/Dust")";
    if (withVfx) s += R"(, "vfx": "@)" + name + R"(/Puff")";
    s += "}]";
    if (withVfx) s += R"(, "children": [{"name": "Puff", "active": false}])";
    return s + "}";
}

const std::string kBuilding = R"(
  {"name": "MainCamera", "tag": "MainCamera", "position": [0, 2, -10], "components": [{"class": "Camera"}]},
  {"name": "Ground", "components": [
     {"class": "EdgeCollider2D", "points": [[-40, 0], [40, 0]]}, {"class": "TerrainInfo"}]},
  {"name": "Ball", "position": [-20, 8], "components": [
     {"class": "Rigidbody2D", "bodyType": "Kinematic"}, {"class": "CircleCollider2D", "radius": 0.5},
     {"class": "WreckingBall"}]},
  {"name": "Building", "position": [0, 3], "components": [
     {"class": "BoxCollider2D", "isTrigger": true, "size": [8, 6], "density": 0},
     {"class": "BuildingManager", "pieces": ["@Plain", "@Puffy", "@Dustless"]}]},
)" + piece("Plain", -2, 0.5, false) +
                              ",\n" + piece("Puffy", 0, 0.5, true) + ",\n" +
                              piece("Dustless", 2, 0.5, false, false);

class Building : public JobLevel {
protected:
    void SetUp() override {
        JobLevel::SetUp();
        h.writeTemplate("Prefabs/Test/Dust", R"({"object": {"name": "Dust"}})");
        load(kBuilding);
        comp<BuildingManager>("Building")
            .onCleared.addListener([this](const platform::OperationArg&) { ++cleared; });
        runFor(0.5);  // the pieces stand on the ground: landed before any hit
    }
    BuildingPiece& piece(const std::string& name) { return comp<BuildingPiece>(name); }
    BuildingManager& building() { return comp<BuildingManager>("Building"); }
    // The ball comes to a place (kinematic: it is put there, as a swing or a drag would).
    void ballTo(platform::Vec2 at) {
        obj("Ball").setPosition(at);
        runFor(0.1);
    }
    void drop(const std::string& name, float height = 2.5f) {
        platform::Object& p = obj(name);
        p.setPosition(platform::Vec2{p.position().x, height});
        p.getComponent<platform::Rigidbody2D>()->setVelocity({0, 0});
    }
    int dustClouds() {
        int n = 0;
        for (auto& o : h->objects())
            if (!o->destroyed() && o->name() == "Dust") ++n;
        return n;
    }
    int cleared = 0;
};

TEST_F(Building, PiecesThatLandBeforeTheHitStay) {
    EXPECT_FALSE(piece("Plain").hasBeenHit);
    drop("Plain");
    runFor(2.0);
    EXPECT_NE(find("Plain"), nullptr);
    EXPECT_EQ(dustClouds(), 0);
    EXPECT_EQ(building().pieces.size(), 3u);
}

TEST_F(Building, TheBallTouchingAPieceMarksItOnlyWithAHitEffect) {
    comp<platform::Collider2D>("Building").setEnabled(false);  // only the pieces feel the ball
    platform::LogCapture log;
    ballTo(obj("Plain").position().xy() + platform::Vec2{0, 0.9f});
    EXPECT_TRUE(log.has("HIIIIIT"));
    EXPECT_FALSE(piece("Plain").hasBeenHit) << "no effect: not marked by the touch";
    ballTo({-20, 8});
    log.clear();
    ballTo(obj("Puffy").position().xy() + platform::Vec2{0, 0.9f});
    EXPECT_TRUE(log.has("ACTIBOO"));
    EXPECT_TRUE(piece("Puffy").hasBeenHit);
    EXPECT_TRUE(obj("Puffy/Puff").activeSelf());
    runFor(1.0);
    EXPECT_FALSE(obj("Puffy/Puff").activeSelf()) << "the effect shows for 1 s";
    EXPECT_FALSE(piece("Plain").hasBeenHit) << "the ball never entered the building's area";
    comp<platform::Collider2D>("Building").setEnabled(true);
    ballTo({0, 5.5f});
    EXPECT_TRUE(piece("Plain").hasBeenHit) << "now it did";
}

TEST_F(Building, AfterTheBallEntersTheBuildingEveryPieceThatLandsGoesASecondLater) {
    ballTo({0, 5.5f});  // inside the building's area, above the pieces
    for (const char* name : {"Plain", "Puffy", "Dustless"}) EXPECT_TRUE(piece(name).hasBeenHit);
    ballTo({-20, 8});
    drop("Plain");
    ASSERT_TRUE(runUntil([&] { return piece("Plain").doOnce; }, 2.0)) << "it landed";
    EXPECT_EQ(dustClouds(), 1);
    platform::Object* cloud = piece("Plain").dust.get();
    ASSERT_NE(cloud, nullptr);
    EXPECT_NEAR(cloud->position().y, obj("Plain").position().y - 1.5f, 1e-4f);
    // Dropped again before it goes: still one cloud.
    drop("Plain", 1.8f);
    runFor(0.5);
    EXPECT_EQ(dustClouds(), 1);
    runFor(0.6);
    EXPECT_EQ(find("Plain"), nullptr) << "removed 1 s after landing";
    EXPECT_EQ(building().pieces.size(), 2u);

    drop("Puffy");
    drop("Dustless");
    runFor(2.5);
    EXPECT_EQ(find("Puffy"), nullptr);
    EXPECT_NE(find("Dustless"), nullptr) << "a piece without dust is never removed";
    EXPECT_EQ(cleared, 0);
    EXPECT_FALSE(building().cleared());
}

TEST_F(Building, TheLastPieceGoneReportsOnce) {
    building().pieces = {&piece("Plain")};
    ballTo({0, 5.5f});
    drop("Plain");
    runFor(2.5);
    EXPECT_TRUE(building().pieces.empty());
    EXPECT_TRUE(building().cleared());
    EXPECT_EQ(cleared, 1);
    building().RemovePiece(nullptr);
    EXPECT_EQ(cleared, 1) << "once";
}

}  // namespace
