/*
 * Runs small physics scenes and compares the trigger events that log components record with the
 * events the overlap calls for. A pair gets one enter, then a stay for each further step, then one
 * exit. The scenes vary what could upset that order: kinematic bodies, two sensors, a side that is
 * hidden, disabled or destroyed, switching inside the callback, a sleeping body and a collider on
 * a child. Tests that loop over cases build a new headless engine per pass, so no object or pair
 * carries over.
 */
#include <gtest/gtest.h>

#include <box2d/b2_world.h>

#include "PhysicsFixture.h"
#include "platform/Collider2D.h"

using namespace platform;
using physics_test::ContactLog;
using physics_test::PhysicsTest;

namespace {

// The comparisons are strict: boxes that only share an edge do not count as overlapping.
bool overlaps(const Bounds2D& a, const Bounds2D& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Hides its own object and shows it again at once when it enters a trigger (what a tunnel
// does to the vehicle it moves), or switches a collider off and on.
class HideAndShow : public Component {
public:
    // Null picks the whole-object route; otherwise this collider alone is switched.
    Collider2D* toggle = nullptr;
    int entered = 0;
    void onTriggerEnter2D(Collider2D&) override {
        // Counted before the switching, so a second enter caused by it would show up as 2.
        ++entered;
        if (toggle) {
            toggle->setEnabled(false);
            toggle->setEnabled(true);
        } else {
            object().setActive(false);
            object().setActive(true);
        }
    }
};

}  // namespace

TEST_F(PhysicsTest, BoxFallingThroughATriggerGetsEnterStayEachStepAndExit) {
    Object& zone = staticBox("Zone", {0, 0}, {4, 1}, true);
    Object& box = this->box("Box", {0, 3}, {0.5f, 0.5f});
    ContactLog& boxLog = log(box);
    ContactLog& zoneLog = log(zone);
    const Collider2D* zoneShape = zone.getComponent<Collider2D>();
    const Collider2D* boxShape = box.getComponent<Collider2D>();

    // Box2D works out contacts at the start of a step, from where the shapes stood after the
    // step before: each step's notifications follow the overlap of the poses it started from.
    bool before = false;
    int stepsInside = 0;
    for (int i = 0; i < 150; ++i) {
        // Taken before the step, since that step's events follow from these poses. The box is 0.5
        // high and the zone reaches from -0.5 to 0.5, so they overlap while the box's centre is
        // between -0.75 and 0.75.
        const bool now = overlaps(boxShape->bounds(), zoneShape->bounds());
        // Only the box's log is emptied, to judge each step alone; the zone's keeps growing for
        // the totals after the loop.
        boxLog.events.clear();
        steps(1);
        std::vector<std::string> expected;
        // With overlap read as no, yes, yes, no on successive steps, the events are none, enter,
        // stay, exit.
        if (now && !before) expected = {"trigger-enter:Zone"};
        if (now && before) expected = {"trigger-stay:Zone"};
        if (!now && before) expected = {"trigger-exit:Zone"};
        ASSERT_EQ(boxLog.events, expected) << "step " << i;
        stepsInside += now ? 1 : 0;
        before = now;
    }
    EXPECT_GT(stepsInside, 3);
    EXPECT_EQ(box.position().y < -1, true) << "the box fell through";
    EXPECT_EQ(zoneLog.count("trigger-enter:Box"), 1);
    // The first step inside brings enter instead of stay, hence one less.
    EXPECT_EQ(zoneLog.count("trigger-stay:Box"), stepsInside - 1);
    EXPECT_EQ(zoneLog.count("trigger-exit:Box"), 1);
}

// Box2D makes no contacts unless a body is dynamic; a carried (kinematic) load must still be
// seen by static trigger areas, and kinematic sensors by each other.
TEST_F(PhysicsTest, KinematicBodiesEnterStaticAndKinematicTriggers) {
    struct Case {
        const char* what;
        bool zoneKinematic, moverTrigger;
    };
    const Case cases[] = {{"kinematic solid into a static trigger", false, false},
                          {"kinematic trigger into a static trigger", false, true},
                          {"kinematic solid into a kinematic trigger", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::HeadlessEngine eng;
        eng->addModule<PhysicsWorld>(eng.engine());
        Object& zone = eng->createObject("Zone");
        // Without a rigid body the zone's collider counts as static.
        if (c.zoneKinematic) zone.addComponent<Rigidbody2D>()->setBodyType(BodyType::Kinematic);
        zone.addComponent<BoxCollider2D>()->setTrigger(true);
        ContactLog* zoneLog = zone.addComponent<ContactLog>();
        Object& mover = eng->createObject("Load");
        mover.setPosition(Vec2{-3, 0});
        mover.addComponent<Rigidbody2D>()->setBodyType(BodyType::Kinematic);
        mover.addComponent<BoxCollider2D>()->setTrigger(c.moverTrigger);
        ContactLog* moverLog = mover.addComponent<ContactLog>();

        for (int i = 0; i < 30; ++i) {  // moved by code, step by step, from x -3 to x 3
            // The first move lands on -2.8 and the last on 3; moves of 0.2 leave several poses
            // inside the zone.
            mover.setPosition(Vec2{-3.0f + 0.2f * static_cast<float>(i + 1), 0});
            eng.frames(1, 0.02);
        }
        // The stays are left out of changes(), so this checks the order and that neither event
        // repeats; stays are counted separately below.
        EXPECT_EQ(zoneLog->changes(),
                  (std::vector<std::string>{"trigger-enter:Load", "trigger-exit:Load"}));
        EXPECT_EQ(moverLog->changes(),
                  (std::vector<std::string>{"trigger-enter:Zone", "trigger-exit:Zone"}));
        EXPECT_GT(zoneLog->count("trigger-stay:Load"), 3);
    }
}

TEST_F(PhysicsTest, SensorAgainstSensorOnADynamicBodyReportsOverlap) {
    staticBox("Site", {0, 0}, {2, 2}, true);
    Object& sensor = box("Event", {0, 0.5f}, {0.5f, 0.5f}, BodyType::Dynamic, true);
    // Without gravity the sensor stays inside, so three steps give one enter and two stays.
    sensor.getComponent<Rigidbody2D>()->setGravityScale(0);
    ContactLog& l = log(sensor);
    steps(3);
    EXPECT_EQ(l.changes(), std::vector<std::string>{"trigger-enter:Site"});
    EXPECT_EQ(l.count("trigger-stay:Site"), 2);
}

TEST_F(PhysicsTest, HidingAndShowingInsideACallbackSendsNoExitOrEnter) {
    for (const bool toggleCollider : {false, true}) {
        SCOPED_TRACE(toggleCollider ? "collider switched off and on" : "object hidden and shown");
        testing_support::HeadlessEngine eng;
        eng->addModule<PhysicsWorld>(eng.engine());
        Object& zone = eng->createObject("Zone");
        zone.addComponent<BoxCollider2D>()->setSize({4, 4});
        zone.getComponent<BoxCollider2D>()->setTrigger(true);
        ContactLog* zoneLog = zone.addComponent<ContactLog>();
        Object& v = eng->createObject("Vehicle");
        v.setPosition(Vec2{0, 1});
        v.addComponent<Rigidbody2D>()->setGravityScale(0);
        auto* shape = v.addComponent<BoxCollider2D>();
        auto* hider = v.addComponent<HideAndShow>();
        if (toggleCollider) hider->toggle = shape;
        ContactLog* vLog = v.addComponent<ContactLog>();
        eng.frames(5, 0.02);
        EXPECT_EQ(hider->entered, 1);
        EXPECT_EQ(vLog->changes(), std::vector<std::string>{"trigger-enter:Zone"});
        EXPECT_EQ(zoneLog->changes(), std::vector<std::string>{"trigger-enter:Vehicle"});
        // Five steps with one enter: the other four must each bring a stay, so the switching may
        // not cost a step.
        EXPECT_EQ(zoneLog->count("trigger-stay:Vehicle"), 4);
    }
}

TEST_F(PhysicsTest, ASideThatGoesAwayEndsItsPairsOnce) {
    // hidden: the other side hears exit at the next step, the hidden side nothing.
    // destroyed: the other side hears exit when it goes (end of the frame), once.
    // collider disabled: both sides hear exit at the next step.
    enum class How { Hide, Destroy, DisableCollider };
    for (How how : {How::Hide, How::Destroy, How::DisableCollider}) {
        SCOPED_TRACE(static_cast<int>(how));
        testing_support::HeadlessEngine eng;
        eng->addModule<PhysicsWorld>(eng.engine());
        Object& zone = eng->createObject("Zone");
        zone.addComponent<BoxCollider2D>()->setTrigger(true);
        ContactLog* zoneLog = zone.addComponent<ContactLog>();
        Object& load = eng->createObject("Load");
        load.addComponent<Rigidbody2D>()->setGravityScale(0);
        load.addComponent<BoxCollider2D>();
        ContactLog* loadLog = load.addComponent<ContactLog>();
        // The pair must exist before it can end; the assert stops the test if it never formed.
        eng.frames(2, 0.02);
        ASSERT_EQ(zoneLog->changes(), std::vector<std::string>{"trigger-enter:Load"});

        if (how == How::Hide) load.setActive(false);
        if (how == How::Destroy) eng->destroy(&load);
        if (how == How::DisableCollider) load.getComponent<BoxCollider2D>()->setEnabled(false);
        // More frames than the exit needs, so a repeated exit would show in the log.
        eng.frames(3, 0.02);
        EXPECT_EQ(zoneLog->changes(),
                  (std::vector<std::string>{"trigger-enter:Load", "trigger-exit:Load"}));
        // After Destroy the load's log has gone with its object, so loadLog is not read in that
        // case.
        if (how == How::DisableCollider) {
            EXPECT_EQ(loadLog->changes(),
                      (std::vector<std::string>{"trigger-enter:Zone", "trigger-exit:Zone"}));
        } else if (how == How::Hide) {
            EXPECT_EQ(loadLog->changes(), std::vector<std::string>{"trigger-enter:Zone"});
        }
        EXPECT_EQ(world->touchingPairCount(), 0);
    }
}

TEST_F(PhysicsTest, ShowingAnObjectInsideATriggerEntersAgain) {
    Object& zone = staticBox("Zone", {0, 0}, {2, 2}, true);
    ContactLog& zoneLog = log(zone);
    Object& load = box("Load", {0, 0}, {0.5f, 0.5f});
    load.getComponent<Rigidbody2D>()->setGravityScale(0);
    steps(2);
    // Unlike hiding and showing within one callback, steps pass while the load is away, so an exit
    // and a second enter are due.
    load.setActive(false);
    steps(2);
    load.setActive(true);
    steps(2);
    EXPECT_EQ(zoneLog.changes(),
              (std::vector<std::string>{"trigger-enter:Load", "trigger-exit:Load",
                                        "trigger-enter:Load"}));
}

TEST_F(PhysicsTest, ATriggerSwitchedOnAroundASleepingBodySeesIt) {
    staticBox("Ground", {0, -0.5f}, {10, 1});
    // Half the crate's height is 0.25, so it starts 0.01 above the ground's top at 0.
    Object& crate = box("Crate", {0, 0.26f}, {0.5f, 0.5f});
    steps(150);  // settles and falls asleep
    ASSERT_FALSE(crate.getComponent<Rigidbody2D>()->isAwake());
    Object& zone = staticBox("Zone", {0, 0.5f}, {2, 2}, true);
    ContactLog& zoneLog = log(zone);
    steps(2);
    // The ground also reaches into the zone, from -0.5 to 0, but two static colliders make no
    // pair.
    EXPECT_EQ(zoneLog.changes(), std::vector<std::string>{"trigger-enter:Crate"});
}

TEST_F(PhysicsTest, NotificationsReachTheBodysObjectForAChildCollider) {
    staticBox("Zone", {0, 0}, {4, 4}, true);
    Object& vehicle = body("Vehicle", {0, 0});
    vehicle.getComponent<Rigidbody2D>()->setGravityScale(0);
    // The collider sits on the child while the rigid body is on the parent; the event must reach
    // both objects, once each.
    Object& sensor = h->createObject("Sensor", &vehicle);
    sensor.addComponent<BoxCollider2D>();
    ContactLog& vehicleLog = log(vehicle);
    ContactLog& sensorLog = log(sensor);
    steps(1);
    EXPECT_EQ(sensorLog.changes(), std::vector<std::string>{"trigger-enter:Zone"});
    EXPECT_EQ(vehicleLog.changes(), std::vector<std::string>{"trigger-enter:Zone"});
}
