// The props a child meets on the course, touched as a finger does (through the camera and
// the engine's touch moments): the door, the poked animal, the cake, the ball, the sign and
// the toy with its pop-up.
#include <gtest/gtest.h>

#include "SceneryFixture.h"
#include "dialogue/NewTextBox.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "platform/UISlider.h"
#include "scenery/Cake.h"
#include "scenery/KnockableDoor.h"
#include "scenery/NutsandBoltsActor.h"
#include "scenery/SoftTouchActor.h"
#include "vehicles/CarController2D.h"

using namespace scenery_test;

namespace {

// A camera over (0, 0): 1280 x 720 pixels show 17.8 x 10 units; world (0, 0) is pixel (640, 360).
const char* kCamera = R"({"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
    "components": [{"class": "Camera", "orthographicSize": 5}]})";

// The finger for these tests. `tap` is a whole touch, while `press` and `release` split it so that
// a test can let time pass in between. They all go through `pixels`, which needs the main camera,
// so a scene must be loaded with kCamera before anything is touched.
class Props : public SceneryWorld {
protected:
    // A tap on the world point (x, y): down, a tenth of a second, up.
    void tap(float x, float y) {
        // Worked out once, so the finger goes up on the pixel where it went down even if the
        // camera moves in the frames between.
        const platform::Vec2 at = pixels(x, y);
        h->input().pushPointerDown(at);
        frames(5);
        h->input().pushPointerUp(at);
        frames(1);
    }
    void press(float x, float y) {
        h->input().pushPointerDown(pixels(x, y));
        frames(1);
    }
    // The point may differ from the one pressed; no pointer move is sent on the way there.
    void release(float x, float y) {
        h->input().pushPointerUp(pixels(x, y));
        frames(1);
    }
    // The camera counts y from the bottom of the screen and the input from the top, hence 720 - y.
    // At 72 pixels a unit, world (5, 4) is 1000, 648 for the camera and pixel (1000, 72) for the
    // finger.
    platform::Vec2 pixels(float x, float y) {
        platform::Camera* cam = platform::Camera::main(*h);
        EXPECT_NE(cam, nullptr);
        const platform::Vec2 s = cam->worldToScreen({x, y});
        return {s.x, 720 - s.y};
    }
};

}  // namespace

TEST_F(Props, TheDoorAnswersOnEveryMaxKnocksthKnockAndCountsAgainFromZero) {
    load(
        std::string(kCamera) + "," +
        prop(
            "Door", 0, 0,
            R"({"class": "KnockableDoor", "maxKnocks": 3, "audioSource": "@Knock", "audioSource2": "@Answer"})") +
        R"(, {"name": "Knock", "components": [{"class": "AudioSource", "clip": "Audio/knock.wav"}]},
             {"name": "Answer", "components": [{"class": "AudioSource", "clip": "Audio/answer.wav"}]})");
    auto* door = comp<wheelwise::KnockableDoor>("Door");
    // Nine knocks make three full rounds, which shows that the count starts again after each
    // answer. After knock 5, for example, there has been 5 / 3 = 1 answer and 5 % 3 = 2 knocks are
    // counted towards the next.
    for (int knock = 1; knock <= 9; ++knock) {
        SCOPED_TRACE("knock " + std::to_string(knock));
        tap(0, 0);
        EXPECT_EQ(started("knock"), knock);
        EXPECT_EQ(started("answer"), knock / 3) << "the 3rd, 6th and 9th answer";
        EXPECT_EQ(door->knocks(), knock % 3);
    }
    tap(5, 4);  // beside the door
    EXPECT_EQ(started("knock"), 9);
}

TEST_F(Props, ADoorWithNoKnocksToWaitForAnswersEveryKnock) {
    load(
        std::string(kCamera) + "," +
        prop(
            "Door", 0, 0,
            R"({"class": "KnockableDoor", "maxKnocks": 0, "audioSource": "@Knock", "audioSource2": "@Answer"})") +
        R"(, {"name": "Knock", "components": [{"class": "AudioSource", "clip": "Audio/knock.wav"}]},
             {"name": "Answer", "components": [{"class": "AudioSource", "clip": "Audio/answer.wav"}]})");
    // With maxKnocks at 0 there is no round to fill: each tap is answered at once and the count is
    // back at 0 afterwards.
    tap(0, 0);
    tap(0, 0);
    EXPECT_EQ(started("answer"), 2);
    EXPECT_EQ(comp<wheelwise::KnockableDoor>("Door")->knocks(), 0);
}

TEST_F(Props, APokedAnimalIsGrabbedWhenHeldForASecond) {
    load(std::string(kCamera) + "," +
         prop("Cow", 0, 0,
              R"({"class": "AnimalSpecial"}, {"class": "AudioSource", "clip": "Audio/moo.wav"})"));
    press(0, 0);
    EXPECT_TRUE(animBool("Cow", "Poke"));
    EXPECT_EQ(started("moo"), 1) << "it moos";
    // The finger stays down from `press` until `release`, so the two waits add up: 0.9 s is short
    // of the second the grab needs, 1.1 s is past it.
    runFor(0.9);
    EXPECT_FALSE(animBool("Cow", "Grab")) << "not yet a second";
    runFor(0.2);
    EXPECT_TRUE(animBool("Cow", "Grab"));
    release(3, 3);  // let go anywhere: the animal that was pressed hears it
    EXPECT_FALSE(animBool("Cow", "Poke"));
    EXPECT_FALSE(animBool("Cow", "Grab"));
    EXPECT_TRUE(animBool("Cow", "Idle"));

    // A quick poke: no grab while poked; the grab timer still goes off later, and the next
    // release clears it.
    tap(0, 0);
    EXPECT_EQ(started("moo"), 2) << "a moo for every poke";
    EXPECT_FALSE(animBool("Cow", "Grab"));
    // The finger is already up, yet the grab comes: the release did not stop the timer that the
    // tap's press had started.
    runFor(1.0);
    EXPECT_TRUE(animBool("Cow", "Grab"));
    // The release in this tap clears the grab. The tap's own press is far less than a second old,
    // so no new grab can be due at the check below.
    tap(0, 0);
    EXPECT_FALSE(animBool("Cow", "Grab"));
}

TEST_F(Props, TheCakePopsOnEveryDriveInAndIsGoneTwoSecondsAfterTheFirst) {
    // The truck carries a box and a circle so that two colliders enter the cake in one drive. The
    // sensor has a body too, but its collider is a trigger and its tag is "Event". The cake's
    // sound uses knock.wav, so started("knock") counts the cake's squish here.
    load(std::string(kCamera) + R"(,
        {"name": "Cake", "position": [0, 0], "components": [
           {"class": "BoxCollider2D", "isTrigger": true, "size": [1, 1]},
           {"class": "Animator", "controller": "Animations/Props.json"},
           {"class": "Cake", "audioSource": "@Cake/Squish"}],
         "children": [{"name": "Squish", "components": [{"class": "AudioSource", "clip": "Audio/knock.wav"}]}]},
        {"name": "Truck", "tag": "Player", "position": [-5, 0], "components": [
           {"class": "Rigidbody2D", "bodyType": "Kinematic"}, {"class": "BoxCollider2D", "size": [1, 1]},
           {"class": "CircleCollider2D", "radius": 0.3, "offset": [0.3, 0]}]},
        {"name": "Sensor", "tag": "Event", "position": [-5, 0], "components": [
           {"class": "Rigidbody2D", "bodyType": "Kinematic"}, {"class": "BoxCollider2D", "isTrigger": true}]})");
    platform::LogCapture log;
    auto* cake = comp<wheelwise::Cake>("Cake");
    // The sensor is left on the cake for the rest of the test, so the pops counted later come with
    // it still inside.
    obj("Sensor").setPosition(platform::Vec2{0, 0});
    frames(2);
    EXPECT_EQ(cake->pops(), 0) << "only the vehicle's body pops it";
    obj("Truck").setPosition(platform::Vec2{0, 0});
    frames(2);
    EXPECT_EQ(cake->pops(), 1) << "one vehicle, two colliders: one pop";
    EXPECT_EQ(log.count("Play Cake Anim"), 1);
    EXPECT_EQ(started("knock"), 1);
    EXPECT_TRUE(animBool("Cake", "Pop"));
    runFor(0.5);
    obj("Truck").setPosition(platform::Vec2{-5, 0});  // back out and in again
    frames(2);
    obj("Truck").setPosition(platform::Vec2{0, 0});
    frames(2);
    EXPECT_EQ(cake->pops(), 2) << "a pop per entry";
    runFor(1.3);  // 1.9 s after the first pop
    EXPECT_NE(h->find("Cake"), nullptr);
    // About 2.1 s after the first pop and 1.5 s after the second. Had the second pop started the
    // wait anew, the cake would still be here. It is looked up by name because `cake` must not be
    // used once the object is gone.
    runFor(0.2);
    EXPECT_EQ(h->find("Cake"), nullptr) << "gone 2 s after the first pop";
}

TEST_F(Props, ABallThudsOnTheGroundButNotAgainWhileTheThudPlays) {
    // The ball drops straight down at x = 0, clear of the crate, whose left side is at 3.5. Its
    // audio source has no clip of its own; the clip is named on the Ball component.
    load(std::string(kCamera) + R"(,
        {"name": "Ground", "components": [{"class": "EdgeCollider2D", "points": [[-20, -3], [20, -3]]},
                                          {"class": "TerrainInfo"}]},
        {"name": "Crate", "position": [4, -2.5], "components": [{"class": "BoxCollider2D", "size": [1, 1]}]},
        {"name": "Ball", "position": [0, 2], "components": [
           {"class": "Rigidbody2D", "mass": 0.3}, {"class": "CircleCollider2D", "radius": 0.4, "bounciness": 0.8},
           {"class": "AudioSource"}, {"class": "Ball", "audioSource": "@Ball", "clip": "Audio/bounce.wav"}]})");
    // Every bounce is a new collision with the ground; each starts the thud unless it plays.
    std::vector<double> thuds;
    // Kept across frames, so that each entry of the history is looked at once, however many a
    // frame adds.
    std::size_t seen = 0;
    for (int i = 0; i < 300; ++i) {
        frames(1);
        const auto& hist = audio->history();
        for (; seen < hist.size(); ++seen)
            if (hist[seen].clip == "bounce") thuds.push_back(hist[seen].at);
    }
    // With fewer than two thuds the loop below would have no gap to compare and would pass without
    // checking anything.
    ASSERT_GE(thuds.size(), 2u) << "a bouncing ball thuds more than once";
    for (std::size_t i = 1; i < thuds.size(); ++i)
        EXPECT_GE(thuds[i] - thuds[i - 1], 0.4 - 1e-6) << "never over its own thud";
}

TEST_F(Props, TheSignTellsTheFactOfTheVehicleInUseAndNothingForTheCrane) {
    load(
        std::string(kCamera) + "," +
        prop(
            "Sign", 0, 0,
            R"({"class": "NutsandBoltsActor", "dtFact": "@Facts/Dt", "gtFact": "@Facts/Gt", "bzFact": "@Facts/Bz",
                  "heFact": "@Facts/He", "ftFact": "@Facts/Ft"})") +
        R"(, {"name": "Box", "components": [{"class": "NewTextBox"}]},
             {"name": "Facts", "children": [
               {"name": "Dt", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_dt"}]},
               {"name": "Gt", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_gt"}]},
               {"name": "Bz", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_bz"}]},
               {"name": "He", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_he"}]},
               {"name": "Ft", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_ft"}]}]})");
    using wheelwise::VehicleType;
    // Five vehicles have a fact and three have none; for those three currentFact() must be null.
    const struct {
        VehicleType vehicle;
        const char* fact;  // "" for none
    } cases[] = {{VehicleType::dumptruck, "Facts/Dt"}, {VehicleType::garbagetruck, "Facts/Gt"},
                 {VehicleType::bulldozer, "Facts/Bz"}, {VehicleType::helicopter, "Facts/He"},
                 {VehicleType::firetruck, "Facts/Ft"}, {VehicleType::crane, ""},
                 {VehicleType::towtruck, ""},          {VehicleType::cementmixer, ""}};
    auto* sign = comp<wheelwise::NutsandBoltsActor>("Sign");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(wheelwise::vehicleTypeName(c.vehicle)));
        // The vehicle changes while the same sign stays loaded, so the sign has to look it up anew
        // and not keep the first answer.
        wheelwise::VehicleSwitch::currentVehicle = c.vehicle;
        const wheelwise::NewTextBoxMessage* expected =
            *c.fact ? comp<wheelwise::NewTextBoxMessage>(c.fact) : nullptr;
        EXPECT_EQ(sign->currentFact(), expected);
        if (!expected) continue;
        tap(0, 0);
        // The one box serves all the cases, so each tap must replace the message left by the case
        // before: after Facts/Dt, the garbage truck's tap has to bring Facts/Gt.
        EXPECT_EQ(comp<wheelwise::NewTextBox>("Box")->currentMessage(), expected);
    }
}
