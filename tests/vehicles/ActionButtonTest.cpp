// The action button's kinds and locks against the tools it calls, and the garbage lift's
// timeline.
#include <gtest/gtest.h>

#include "frontend/Pause.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "support/Headless.h"
#include "tools/Bulldozer.h"
#include "tools/CementTruck.h"
#include "tools/Crane.h"
#include "tools/FireTruck.h"
#include "tools/GarbageTruck.h"
#include "tools/WreckingBall.h"
#include "vehicles/ActionButton.h"
#include "vehicles/CarController2D.h"

using namespace wheelwise;

namespace {

// The wrecking ball's swings, as its log tells them.
class SwingCounter {
public:
    // The count comes from the log text, not from WreckingBall itself, so changing the wording
    // "Swing!" breaks these tests even if the ball still swings.
    [[nodiscard]] int swings() const { return log_.count("Swing!"); }

private:
    platform::LogCapture log_;
};

// The car, button and pause pointers stay null until make() has run, and they point to components
// of objects created through h. A test therefore calls make() first, with the tool types it later
// asks tool() for.
class ButtonTest : public ::testing::Test {
protected:
    // A vehicle of kind v with its tool(s) and a button starting in `initial`.
    template <class... Tools>
    void make(VehicleType v, ActionType initial) {
        platform::Object& body = h->createObject("Vehicle");
        body.addComponent<platform::Rigidbody2D>();
        car = body.addComponent<CarController2D>();
        car->vehicleID = v;
        car->isHelicopter = true;  // no wheels needed: only the button's side is tested
        (body.addComponent<Tools>(), ...);
        platform::Object& b = h->createObject("Button");
        button = b.addComponent<ActionButton>();
        button->initialState = initial;
        button->playerVehicle = &body;
        car->actionButton = button;
        pause = h->createObject("Pause").addComponent<Pause>();
        button->pauseButton = pause;
        // The frame runs last, so the first update already finds the vehicle kind, the initial
        // state and the links between button, vehicle and pause in place.
        h.frames(1);
    }
    template <class T>
    T* tool() {
        return car->object().getComponent<T>();
    }
    void wait(double s) { h.runFor(s, 0.02); }

    testing_support::HeadlessEngine h;
    CarController2D* car = nullptr;
    ActionButton* button = nullptr;
    Pause* pause = nullptr;
};

}  // namespace

TEST(ActionButtonLocks, TimedKindsAndTheirLockTimes) {
    struct Case {
        ActionType t;
        float lock;
    };
    // A lock of 0 means no timed lock, not that the button stays free: gt_lift has 0 here, yet the
    // button is locked while the garbage lift runs its timeline.
    const Case cases[] = {{ActionType::c_swing, 1.5f}, {ActionType::tt_attach, 1.5f},
                          {ActionType::cm_pour, 4.2f}, {ActionType::dt_dump, 0},
                          {ActionType::all_wash, 0},   {ActionType::gt_crush, 0},
                          {ActionType::gt_lift, 0},    {ActionType::bz_push, 0},
                          {ActionType::ft_hose, 0},    {ActionType::ft_ladder, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ActionButton::lockTime(c.t), c.lock) << actionTypeName(c.t);
}

TEST_F(ButtonTest, SwingingTwiceWithinTheLockSwingsOnce) {
    make<Crane>(VehicleType::crane, ActionType::c_swing);
    SwingCounter counter;
    tool<Crane>()->wBall = h->createObject("Ball").addComponent<WreckingBall>();
    button->PreformAction(false);
    wait(1.0);
    button->PreformAction(false);
    EXPECT_EQ(counter.swings(), 1);
    // This is 1.0 + 0.6 = 1.6 s after the first press, just past the 1.5 s lock. Had the dropped
    // press at 1.0 s started the lock afresh, it would last until 2.5 s and the next check would
    // fail.
    wait(0.6);
    EXPECT_FALSE(button->locked());
    button->PreformAction(false);
    EXPECT_EQ(counter.swings(), 2);
}

TEST_F(ButtonTest, APourCannotBeStoppedWithinItsLockButMudUnlocksAtOnce) {
    make<CementTruck>(VehicleType::cementmixer, ActionType::cm_pour);
    button->PreformAction(false);
    EXPECT_TRUE(tool<CementTruck>()->isPouring);
    wait(4.0);
    button->PreformAction(false);
    EXPECT_TRUE(tool<CementTruck>()->isPouring) << "the second press within 4.2 s is dropped";
    button->ChangeState(ActionType::all_wash, true, true);  // mud on the screen
    EXPECT_FALSE(button->locked()) << "washing is always possible";
    // Now 4.0 + 0.4 = 4.4 s have passed since the pour began, so the last press falls outside its
    // 4.2 s. That press stops the pour: the same action both starts and ends it.
    wait(0.4);
    button->ChangeState(ActionType::cm_pour, false, false);
    button->PreformAction(false);
    EXPECT_FALSE(tool<CementTruck>()->isPouring);
}

TEST_F(ButtonTest, TheLadderWorksDuringALockAndAForcedPressIgnoresIt) {
    make<FireTruck, Crane>(VehicleType::firetruck, ActionType::c_swing);
    SwingCounter counter;
    tool<Crane>()->wBall = h->createObject("Ball").addComponent<WreckingBall>();
    button->PreformAction(false);  // locks for 1.5 s
    ASSERT_TRUE(button->locked());
    button->ChangeState(ActionType::ft_ladder, true, true);
    // No simulated time passes between the swing and this press, so it comes well inside the 1.5
    // s.
    button->PreformAction(false);
    EXPECT_TRUE(tool<FireTruck>()->isLadderActive);
    button->ChangeState(ActionType::c_swing, false, false);
    button->PreformAction(true);
    EXPECT_EQ(counter.swings(), 2) << "a press made by the game ignores the lock";
}

TEST_F(ButtonTest, ABulldozerForcedPressLowersOnlyALoweredBlade) {
    make<Bulldozer>(VehicleType::bulldozer, ActionType::bz_push);
    auto* dozer = tool<Bulldozer>();
    ASSERT_TRUE(dozer->pushUp);
    button->PreformAction(true);
    EXPECT_TRUE(dozer->pushUp) << "a raised blade stays raised";
    // Ordinary presses toggle pushUp, here from true to false and at the end from false to true.
    // The forced presses before and after this one leave it unchanged.
    button->PreformAction(false);
    EXPECT_FALSE(dozer->pushUp) << "the player's press lowers it";
    button->PreformAction(true);
    EXPECT_FALSE(dozer->pushUp) << "a lowered blade is lowered again";
    button->PreformAction(false);
    EXPECT_TRUE(dozer->pushUp);
}

TEST_F(ButtonTest, ChangingToTheSameKindKeepsItAndRecordsItAsPrevious) {
    make<Crane>(VehicleType::crane, ActionType::c_swing);
    // A change to the current kind still overwrites the previous state, so PrevState() need not
    // differ from CurrentState().
    button->ChangeState(ActionType::c_swing, false, false);
    EXPECT_EQ(button->CurrentState(), ActionType::c_swing);
    EXPECT_EQ(button->PrevState(), ActionType::c_swing);
}

TEST_F(ButtonTest, TheGarbageLiftRunsItsTimeline) {
    make<GarbageTruck>(VehicleType::garbagetruck, ActionType::gt_lift);
    platform::Object& can = h->createObject("Can");
    platform::Object& arm = h->createObject("Arm");
    arm.setPosition(platform::Vec2{0, 3});
    auto* gt = tool<GarbageTruck>();
    gt->bin = &can;
    gt->arm = &arm;
    button->PreformAction(false);
    EXPECT_FALSE(pause->allowGamePause) << "no pausing from the press";
    EXPECT_TRUE(button->locked());
    EXPECT_NE(car->space, 0) << "the truck brakes";
    EXPECT_TRUE(car->Enabled);
    wait(1.1);
    EXPECT_FALSE(car->Enabled) << "the drive stops at 1 s";
    EXPECT_EQ(can.parent(), &arm) << "the can rides on the arm";
    // 1.1 + 3.7 = 4.8 s since the press, shortly before the lift ends at 5 s.
    wait(3.7);
    EXPECT_FALSE(pause->allowGamePause) << "still lifting at 4.8 s";
    EXPECT_TRUE(button->locked());
    // A press during the lift must have no effect. If it began the timeline again, the button
    // would still be locked and pausing still forbidden at the checks below, 5.2 s after the first
    // press.
    button->PreformAction(false);
    wait(0.4);
    EXPECT_TRUE(pause->allowGamePause) << "pausing allowed again at 5 s";
    EXPECT_FALSE(button->locked());
    EXPECT_EQ(button->CurrentState(), ActionType::gt_crush) << "the can was let go";
    // The truck gives up its reference to the can, while the can object itself is still there.
    EXPECT_TRUE(gt->bin.empty());
    EXPECT_TRUE(car->Enabled) << "a can without a landing of its own lets the truck drive";
}
