/*
 * Runs particle emitters inside a real physics world and checks where their particles go, whom
 * they hit and how they are drawn. Time moves in frames of 0.02 s, so a rate of 50 per second
 * gives one particle per step, and the expected counts and distances follow from that. Hits are
 * read from a ContactLog on the struck object, while positions and velocities come from the
 * emitter's own particle list. Emitters start playing when added, so settings are written before
 * the first step. Drawing is checked by filling a DrawList, with no window involved.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/DrawList.h"
#include "platform/ParticleEmitter.h"

using namespace platform;
using physics_test::ContactLog;
using physics_test::PhysicsTest;

namespace {

// Speed and lifetime have equal minimum and maximum, which takes chance out of them: a particle
// flies 0.2 units per step in a straight line and lives 2 s, long enough to cover 20 units.
ParticleEmitter& hose(Object& o) {
    auto* e = o.addComponent<ParticleEmitter>();
    e->rate = 50;
    e->speedMin = e->speedMax = 10;
    e->lifetimeMin = e->lifetimeMax = 2;
    e->gravityScale = 0;
    e->collisions = true;
    return *e;
}

// Copies the positions out by value, so the result can be compared after the emitter and its
// engine are gone.
std::vector<Vec2> positions(const ParticleEmitter& e) {
    std::vector<Vec2> out;
    for (const auto& p : e.particles()) out.push_back(p.position);
    return out;
}

}  // namespace

TEST_F(PhysicsTest, ParticlesThatHitAColliderTellItsObjectWhoSentThem) {
    Object& fire = staticBox("Fire", {5, 0}, {1, 2}, true);
    ContactLog& fireLog = log(fire);
    Object& wall = staticBox("Wall", {5, 5}, {1, 1});
    ContactLog& wallLog = log(wall);
    Object& nozzle = h->createObject("Hose");
    ParticleEmitter& water = hose(nozzle);
    // The fire is a trigger, so without this flag the water would fly through it and no hit would
    // be logged.
    water.collideWithTriggers = true;
    steps(50);
    ASSERT_FALSE(fireLog.particleHits.empty());
    for (const auto& name : fireLog.particleHits) EXPECT_EQ(name, "Hose");
    // The wall covers y 4.5 to 5.5, while the jet runs along y 0.
    EXPECT_TRUE(wallLog.particleHits.empty()) << "out of the line of fire";
    // A particle dies where it hits: none got past the fire.
    for (const auto& p : water.particles()) EXPECT_LT(p.position.x, 4.6f);
    // One hit per particle sent in the second, less those still on their way: 4.5 units at
    // 10 units per second is 0.45 s of particles.
    EXPECT_NEAR(static_cast<float>(fireLog.particleHits.size()), 50 - 0.45f * 50, 3);
}

TEST_F(PhysicsTest, ParticlesPassTriggersUnlessAskedAndIgnoreTheirOwnBody) {
    Object& zone = staticBox("Zone", {3, 0}, {1, 1}, true);
    ContactLog& zoneLog = log(zone);
    Object& truck = box("Truck", {0, 0}, {2, 1}, BodyType::Kinematic);
    Object& nozzle = h->createObject("Hose", &truck);
    // The nozzle is a child at the truck's centre, so its particles are born inside the truck's
    // collider and must cross it. The flag collideWithTriggers is left at its default here, which
    // is what lets them through the zone.
    hose(nozzle);
    ContactLog& truckLog = log(truck);
    // In 0.6 s the first particles fly about 6 units, well past the zone's far side at 3.5, so an
    // empty log cannot mean that they had not arrived yet.
    steps(30);
    EXPECT_TRUE(zoneLog.particleHits.empty());
    EXPECT_TRUE(truckLog.particleHits.empty()) << "shot from inside its own truck";
}

TEST_F(PhysicsTest, ParticlesOnlyHitTheirCollisionLayersAndCanBounce) {
    // The floor's top is at -1 + 0.25 = -0.75 and its underside at -1.25.
    Object& floor = staticBox("Floor", {0, -1}, {20, 0.5f});
    floor.setLayer(4);
    Object& dust = h->createObject("Dust");
    ParticleEmitter& e = hose(dust);
    e.direction = -90;
    e.speedMin = e.speedMax = 5;
    e.collisionLayers = {3};
    // At 5 units per second for 0.4 s the oldest particles get about 2 units down, clear of the
    // underside.
    steps(20);
    EXPECT_LT(e.particles().front().position.y, -1.5f) << "not on layer 3: passed through";

    // Particles that already went through the floor have to be removed, or they would fail the
    // height check below. Clearing also stops emission, hence the later call to play().
    e.stopAndClear();
    e.collisionLayers = {4};
    e.onHit = ParticleHitResponse::Bounce;
    e.bounciness = 1;
    e.play();
    steps(20);
    bool bounced = false;
    for (const auto& p : e.particles()) {
        EXPECT_GT(p.position.y, -0.76f) << "never below the floor's top";
        // With bounciness 1 the speed of 5 is kept and only its direction turns, so a bounced
        // particle rises at about 5. The floor is reached after 0.75 / 5 = 0.15 s, which leaves
        // time for this within the 0.4 s.
        bounced = bounced || p.velocity.y > 4.9f;
    }
    EXPECT_TRUE(bounced);
}

TEST_F(PhysicsTest, EmissionIsBoundedRepeatableAndEndsWithTheObject) {
    // Builds a separate engine per call, so that the seed is the only difference between two runs
    // and nothing carries over from the fixture's engine. The random ranges for direction, speed
    // and spawn place are left open on purpose, since they are what the seed must decide.
    auto run = [](std::uint32_t seed) {
        platform::EngineConfig cfg;
        cfg.seed = seed;
        Engine eng(cfg);
        eng.addModule<PhysicsWorld>(eng);
        Object& o = eng.createObject("Dust");
        auto* e = o.addComponent<ParticleEmitter>();
        e->rate = 50;  // one per step
        e->spread = 90;
        e->speedMin = 1;
        e->speedMax = 3;
        e->spawnRadius = 0.5f;
        for (int i = 0; i < 25; ++i) eng.runFrame(0.02);
        return positions(*e);
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
    EXPECT_EQ(run(7).size(), 25u) << "50 per second for half a second";

    Object& o = h->createObject("Spray");
    ParticleEmitter& e = hose(o);
    e.maxParticles = 12;
    // 1000 per second is 20 particles per step, so the cap of 12 is already reached in the first
    // step. None expires in the 0.2 s run, so the list stays full and the burst finds no room.
    e.rate = 1000;
    steps(10);
    EXPECT_EQ(e.particleCount(), 12);
    e.burst(5);
    EXPECT_EQ(e.particleCount(), 12);
    // Disabling the object both drops the live particles and ends playing; enabling it starts
    // emission again without a call to play().
    o.setActive(false);
    EXPECT_EQ(e.particleCount(), 0);
    EXPECT_FALSE(e.isPlaying());
    o.setActive(true);
    EXPECT_TRUE(e.isPlaying()) << "plays again on enable";
}

TEST_F(PhysicsTest, StopLetsParticlesFinishAndANonLoopingEmitterStopsByItself) {
    Object& o = h->createObject("Puff");
    auto* e = o.addComponent<ParticleEmitter>();
    e->lifetimeMin = e->lifetimeMax = 0.5f;
    e->gravityScale = 0;
    // 0.4 s is shorter than the 0.5 s lifetime, so no particle has died of age when stop() is
    // called.
    steps(20);
    const int live = e->particleCount();
    ASSERT_GT(live, 0);
    e->stop();
    steps(1);
    EXPECT_GT(e->particleCount(), 0);
    // 0.6 s outlasts the youngest particle, which had at most 0.5 s to live.
    steps(30);
    EXPECT_EQ(e->particleCount(), 0);

    e->looping = false;
    e->duration = 0.2f;
    e->play();
    // Emission ends after 0.2 s and the last particle dies 0.5 s later, so 0.7 s is enough and one
    // second leaves a margin.
    steps(50);
    EXPECT_FALSE(e->isPlaying());
    EXPECT_EQ(e->particleCount(), 0);
}

TEST_F(PhysicsTest, ParticlesDrawAsCirclesBetweenSteps) {
    Object& o = h->createObject("Dust");
    auto* e = o.addComponent<ParticleEmitter>();
    e->gravityScale = 0;
    e->startSize = 0.2f;
    e->endSize = 0;
    e->startColor = {1, 0, 0, 0.5f};
    e->endColor = {1, 0, 0, 0};
    steps(10);
    // Half a step of time: no new physics step runs, and drawing falls midway between the previous
    // and the current position. The mean of the two checked below holds only for this half-way
    // frame.
    h->runFrame(0.01);
    DrawList list;
    e->draw(list);
    ASSERT_EQ(list.items().size(), e->particles().size());
    const DrawItem& first = list.items().front();
    EXPECT_EQ(first.kind, DrawItem::Kind::Circle);
    EXPECT_LT(first.fill.a, 0.5f) << "fading out over its life";
    EXPECT_GT(first.fill.a, 0.0f);
    const auto& p = e->particles().front();
    EXPECT_NEAR(first.center.x, (p.previous.x + p.position.x) / 2, 1e-4);
    // Half of startSize is 0.1, and shrinking towards endSize 0 has already begun.
    EXPECT_LT(first.radius, 0.1f);
}

TEST_F(PhysicsTest, ABoxSpreadsParticlesOverItsWidthAndAStreakDrawsALine) {
    Object& cloud = h->createObject("Rain");
    cloud.setPosition(Vec2{10, 5});
    auto* e = cloud.addComponent<ParticleEmitter>();
    // With no steady emission, the burst is the only source of particles. Speed and gravity are
    // zero as well, so the positions read below are the spawn points themselves.
    e->rate = 0;
    e->spawnBox = {20, 2};
    e->spawnRadius = 100;  // the box wins
    e->speedMin = e->speedMax = 0;
    e->gravityScale = 0;
    e->burst(400);
    // Starting at opposite extremes lets the first particle set both limits. The box is centred on
    // the object, so 20 x 2 around (10, 5) spans x 0 to 20 and y 4 to 6.
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& p : e->particles()) {
        EXPECT_GE(p.position.x, 0 - 1e-4f);
        EXPECT_LE(p.position.x, 20 + 1e-4f);
        EXPECT_GE(p.position.y, 4 - 1e-4f);
        EXPECT_LE(p.position.y, 6 + 1e-4f);
        minX = std::min(minX, p.position.x);
        maxX = std::max(maxX, p.position.x);
    }
    // With 400 particles spread evenly, missing a whole tenth of the width has a chance of 0.9 to
    // the power 400, which is practically nil.
    EXPECT_LT(minX, 2) << "the whole width is used";
    EXPECT_GT(maxX, 18);

    e->stopAndClear();
    e->spawnBox = {0, 0};
    e->spawnRadius = 0;
    e->speedMin = e->speedMax = 10;
    e->direction = -90;
    e->streak = 0.05f;
    e->burst(1);
    DrawList out;
    e->draw(out);
    ASSERT_EQ(out.items().size(), 1u);
    const DrawItem& line = out.items().front();
    EXPECT_EQ(line.kind, DrawItem::Kind::Polyline);
    ASSERT_EQ(line.points.size(), 2u);
    // The first point is the upper end: the particle flies down, so its streak trails above it.
    EXPECT_NEAR(line.points[0].y - line.points[1].y, 0.5f, 1e-4f) << "10 units/s x 0.05 s, above";
}
