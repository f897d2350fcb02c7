/*
 * Checks which layers may collide, from the settings text down to falling bodies. Settings are
 * parsed into a symmetric table, and each bad entry adds a line to a list of problems while the
 * rest is still read. The world tests then change that table and look at both positions and
 * notifications, since a pair kept apart must neither push nor be reported. The last test reads
 * the project's real settings file.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PhysicsFixture.h"
#include "platform/LayerMatrix.h"
#include "platform/ProjectSettings.h"

using namespace platform;
using physics_test::ContactLog;
using physics_test::PhysicsTest;

TEST(LayerMatrix, ReadsPairsBothWaysAndSkipsBadEntries) {
    struct Case {
        const char* json;
        std::vector<std::pair<int, int>> apart;  // the pairs that must not collide (a <= b)
        std::size_t problems;
    };
    // Layers run from 0 to 31, so "32", "x" and "-1" count as three problems. Only true and false
    // are accepted as values, which makes the 0 and the list [1] two more, and a layerCollisions
    // that is not an object is a single problem. "11" with "13" and "13" with "11" name the same
    // pair, so the second entry overwrites the first.
    const Case cases[] = {
        {R"({})", {}, 0},
        {R"({"layerCollisions": {"11": {"13": false, "14": false}}})", {{11, 13}, {11, 14}}, 0},
        {R"({"layerCollisions": {"26": {"26": false}}})", {{26, 26}}, 0},
        {R"({"layerCollisions": {"11": {"13": false}, "13": {"11": true}}})",
         {},
         0},  // the later wins
        {R"({"layerCollisions": {"32": {"1": false}, "x": {"1": false}, "2": {"-1": false}}})",
         {},
         3},
        {R"({"layerCollisions": {"3": {"4": 0}, "5": [1]}})", {}, 2},
        {R"({"layerCollisions": [[1, 2]]})", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::vector<std::string> problems;
        LayerMatrix m = LayerMatrix::fromSettings(nlohmann::json::parse(c.json), problems);
        EXPECT_EQ(problems.size(), c.problems);
        int expected = 0;
        for (auto [a, b] : c.apart) {
            EXPECT_FALSE(m.collides(a, b)) << a << " " << b;
            EXPECT_FALSE(m.collides(b, a)) << b << " " << a;
            // The bit mask is a second view of the same table and has to agree with collides().
            EXPECT_EQ(m.mask(a) & layerBit(b), 0u);
            expected += a == b ? 1 : 2;  // both ways in the table
        }
        // Counting the whole table catches pairs that were switched off by mistake. Every ordered
        // pair is visited, so {11, 13} and {11, 14} count as 4, while {26, 26} lies on the
        // diagonal and counts once.
        int apart = 0;
        for (int a = 0; a < kLayerCount; ++a)
            for (int b = 0; b < kLayerCount; ++b)
                if (!m.collides(a, b)) ++apart;
        EXPECT_EQ(apart, expected) << "nothing else changed";
    }
    LayerMatrix m;
    // A layer outside the range collides with nothing, on either side of the pair.
    EXPECT_FALSE(m.collides(-1, 0));
    EXPECT_FALSE(m.collides(0, 32));
}

TEST(PhysicsSettings, ReadFromTheProjectFile) {
    ProjectSettings project;
    // The text given for positionIterations is the one problem expected; the values around it are
    // still taken over.
    project.setDocument(nlohmann::json::parse(
        R"({"physics": {"gravity": [0, -20], "velocityIterations": 6, "positionIterations": "x",
            "layerCollisions": {"1": {"2": false}}}})"));
    std::vector<std::string> problems;
    PhysicsSettings s = PhysicsSettings::fromProject(project, problems);
    EXPECT_EQ(s.gravity, (Vec2{0, -20}));
    EXPECT_EQ(s.velocityIterations, 6);
    EXPECT_EQ(s.positionIterations, 3) << "a bad value keeps the default";
    EXPECT_EQ(problems.size(), 1u);
    EXPECT_FALSE(s.layers.collides(2, 1));
}

TEST_F(PhysicsTest, TheLayerMatrixStopsTwoLayersColliding) {
    world->setLayerCollision(11, 13, false);
    Object& ground = staticBox("Ground", {0, -0.5f}, {20, 1});
    ground.setLayer(11);
    Object& ghost = box("Ghost", {0, 1}, {1, 1});
    ghost.setLayer(13);
    // The control: it falls onto the same ground from the same height, which shows that the ground
    // is solid for other layers.
    Object& solid = box("Solid", {5, 1}, {1, 1});
    solid.setLayer(14);
    ContactLog& ghostLog = log(ghost);
    // In 1.2 s of free fall the ghost drops about 7 units, far below the limit of -2.
    steps(60);
    EXPECT_LT(ghost.position().y, -2) << "layer 13 falls through layer 11";
    EXPECT_TRUE(ghostLog.events.empty()) << "and hears nothing of it";
    EXPECT_NEAR(solid.position().y, 0.5f, 0.02f) << "layer 14 rests on it";
}

TEST_F(PhysicsTest, ChangingAnObjectsLayerTakesEffectAtTheNextStep) {
    world->setLayerCollision(0, 13, false);
    Object& ground = staticBox("Ground", {0, -0.5f}, {20, 1});
    Object& crate = box("Crate", {0, 0.5f}, {1, 1});
    ContactLog& l = log(crate);
    // Still on its first layer, the crate has to touch the ground first, so that the change of
    // layer must end a contact that already exists and not just prevent a new one.
    steps(10);
    ASSERT_NEAR(crate.position().y, 0.5f, 0.02f);
    crate.setLayer(13);  // what a dump bed does to a load that slides out
    // In 0.6 s the crate falls about 1.8 units, from 0.5 to well below 0.
    steps(30);
    EXPECT_LT(crate.position().y, 0) << "no longer held by the ground";
    EXPECT_EQ(l.changes(),
              (std::vector<std::string>{"collision-enter:Ground", "collision-exit:Ground"}));
    (void)ground;
}

TEST_F(PhysicsTest, TriggersFollowTheLayerMatrixToo) {
    world->setLayerCollision(5, 6, false);
    Object& zone = staticBox("Zone", {0, 0}, {4, 4}, true);
    zone.setLayer(5);
    Object& a = box("A", {-1, 0}, {1, 1});
    a.setLayer(6);
    // Without gravity both boxes stay inside the zone and apart from each other, so the layer is
    // what decides that only B is reported.
    a.getComponent<Rigidbody2D>()->setGravityScale(0);
    Object& b = box("B", {1, 0}, {1, 1});
    b.getComponent<Rigidbody2D>()->setGravityScale(0);
    ContactLog& zoneLog = log(zone);
    steps(2);
    EXPECT_EQ(zoneLog.changes(), std::vector<std::string>{"trigger-enter:B"});
}

TEST(PhysicsSettings, TheProjectsOwnSettingsReadWithoutProblems) {
    ProjectSettings project;
    std::string error;
    // Nothing below means anything if the file does not load, so the test stops here and shows the
    // loader's error.
    ASSERT_TRUE(project.load(testing_support::projectContentDir(), error)) << error;
    std::vector<std::string> problems;
    PhysicsSettings s = PhysicsSettings::fromProject(project, problems);
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
    EXPECT_LT(s.gravity.y, 0);
}
