/*
 * Takes a site with two jobs through choosing, announcing, finishing and saving them. Most tests
 * call a trigger callback or JobDone directly and then step the engine clock to check what
 * follows. A finished job reports to its site, at once or after a special ending, and the site
 * records the progress, locks the controls, moves the camera, shows the overlay and brings up the
 * next job. The profile and the vehicle in use are static state that the site reads, so tests set
 * progress before loading the level. Physics is added only where a test needs real bodies or
 * overlaps.
 */
#include "JobSiteFixture.h"

#include "jobs/DestinationJob.h"
#include "jobs/ResetJobInfo.h"
#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/Log.h"
#include "platform/PhysicsWorld.h"
#include "platform/Rigidbody2D.h"
#include "platform/audio/WavBytes.h"
#include "support/SavedProfile.h"
#include "vehicles/BackVehicle.h"
#include "vehicles/FollowPlayer.h"

using namespace wheelwise;
using jobs_test::JobSiteTest;

using testing_support::savedProfile;

// Both jobs suit the dump truck, so list order decides and job A wins. Choosing it also shows its
// setup object and switches on its trigger area, while job B's stays off.
TEST_F(JobSiteTest, PicksTheFirstJobForTheCurrentVehicleAndShowsItsIcon) {
    load();
    EXPECT_EQ(site().activeMission.get(), &jobA());
    EXPECT_TRUE(obj("Site/Bubble/IconA").activeSelf());
    EXPECT_FALSE(obj("Site/Bubble/IconB").activeSelf());
    EXPECT_TRUE(obj("SetupA").activeSelf());
    // only the active job's area listens
    EXPECT_TRUE(obj("JobA").getComponent<platform::Collider2D>()->enabled());
    EXPECT_FALSE(obj("JobB").getComponent<platform::Collider2D>()->enabled());
}

// The spoken key comes from the message component that sits beside the SiteMission on job A.
TEST_F(JobSiteTest, TheRightVehicleDrivingInShowsTheBubbleAndSpeaksTheJob) {
    load();
    site().onTriggerEnter2D(sensor());
    EXPECT_EQ(speakingKey(), "zv_job_a");
}

// The vehicle changes after loading, so job A is still the active one and the refusal has to come
// from a comparison made on entry.
TEST_F(JobSiteTest, TheWrongVehicleDrivingInChangesNothing) {
    load();
    VehicleSwitch::currentVehicle = VehicleType::bulldozer;
    platform::LogCapture log;
    site().onTriggerEnter2D(sensor());
    EXPECT_TRUE(log.has("Wrong vehicle"));
    EXPECT_EQ(speaking(), nullptr);
}

// The garbage truck's collider carries the same "Event" tag as the dump truck's sensor; its
// GarbageTruckEvent component is what sets it apart. Two entries must leave a single log line.
TEST_F(JobSiteTest, TheGarbageTruckTextPlaysOncePerScene) {
    std::string scene = jobs_test::kLevel;
    // 26 is the length of the text searched for, comma included, so the replacement puts the pair
    // back and adds a field after it.
    scene.replace(scene.find(R"("siteName": "observatory",)"), 26,
                  R"("siteName": "observatory", "garbageTruckJobText": "@GarbageText",)");
    // A length of 0 makes this a pure insertion in front of the Flag object.
    scene.replace(
        scene.find(R"({"name": "Flag")"), 0,
        R"({"name": "GarbageText", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_garbage"}]},
                     {"name": "GarbageTruck", "tag": "Event", "components": [{"class": "GarbageTruckEvent"}, {"class": "BoxCollider2D", "isTrigger": true}]},
                     )");
    load(scene);
    platform::LogCapture log;
    auto& truckCollider = *obj("GarbageTruck").getComponent<platform::Collider2D>();
    site().onTriggerEnter2D(truckCollider);
    EXPECT_EQ(speakingKey(), "zv_garbage");
    site().onTriggerEnter2D(truckCollider);
    EXPECT_EQ(log.count("garbage text"), 1);
}

// Follows one completion from JobDone on: 0 s save and lock, 1 s next icon, 1.5 s camera pan, 3 s
// overlay, 5 s unlock, 6 s pause button. Each step is checked 0.02 s before and after its time, a
// little more than one frame of 1/60 s, so a delay that shifts by a few frames fails here.
TEST_F(JobSiteTest, CompletionTimelineOnTheEngineClock) {
    load();
    auto& slider = *obj("UI/Drive").getComponent<platform::UISlider>();
    auto& pause = *obj("UI/PauseButton").getComponent<platform::UIButton>();
    platform::Object& focus = obj("Truck/Focus");
    platform::LogCapture log;
    const double t0 = h->clock().time();
    jobA().JobDone(nullptr);  // an "ignore" ending: the site is told at once

    // t = 0: recorded and saved, controls locked, what the job built shows
    auto saved = savedProfile(data_.str());
    // Read back from the data folder, not from memory, which proves that the save happened within
    // the JobDone call.
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->observatory.dt, 1);
    EXPECT_EQ(saved->dtLvl1, 1);
    EXPECT_EQ(saved->lvl1Total, 1);
    EXPECT_FALSE(slider.interactable);
    EXPECT_FALSE(pause.interactable);
    EXPECT_TRUE(BackVehicle::disableTap);
    EXPECT_TRUE(obj("BuiltA").activeSelf());
    EXPECT_FALSE(obj("SetupA").activeSelf());
    // Job B is active at once, although its icon appears a second later.
    EXPECT_EQ(site().activeMission.get(), &jobB());

    runUntil(t0, 0.98);
    EXPECT_FALSE(obj("Site/Bubble/IconB").activeSelf());
    runUntil(t0, 1.02);
    EXPECT_TRUE(obj("Site/Bubble/IconB").activeSelf()) << "next icon at 1 s";

    runUntil(t0, 1.48);
    EXPECT_FALSE(log.has("Moving Camera"));
    runUntil(t0, 1.52);
    EXPECT_TRUE(log.has("Moving Camera")) << "pan at 1.5 s";
    // The truck's focus point is itself moved to EndA at x 100, and the camera follows it there.
    EXPECT_NEAR(focus.position().x, 100, 1e-3);
    EXPECT_EQ(obj("Camera").getComponent<FollowPlayer>()->panSpeed, 2);

    runUntil(t0, 2.98);
    EXPECT_FALSE(obj("Overlay").activeSelf());
    runUntil(t0, 3.02);
    EXPECT_TRUE(obj("Overlay").activeSelf()) << "overlay at 3 s";

    runUntil(t0, 4.98);  // 3 s + the 2 s closing wait (no voice clip)
    EXPECT_FALSE(slider.interactable);
    runUntil(t0, 5.02);
    EXPECT_TRUE(slider.interactable) << "unlocked at 5 s";
    EXPECT_TRUE(log.has("Returning to old camera position"));
    EXPECT_FALSE(BackVehicle::disableTap);
    // The slow pan speed of 2 must not outlast the shot; normal following is back at 15.
    EXPECT_EQ(obj("Camera").getComponent<FollowPlayer>()->panSpeed, 15);
    EXPECT_EQ(speakingKey(), "zv_job_b") << "the next job's line";

    runUntil(t0, 5.98);
    EXPECT_FALSE(pause.interactable);
    // The pause button comes back a second after the driving controls: 4 s plus the 2 s closing
    // wait.
    runUntil(t0, 6.02);
    EXPECT_TRUE(pause.interactable) << "pause usable at 4 s + the wait";
}

// A job's own sound (Level 4's gulls, the boat's horn, ...) plays as the job is done; a job
// done on an earlier visit shows what it built at the start, with no sound.
TEST_F(JobSiteTest, AJobsOwnSoundPlaysWhenItIsDoneNotWhenItIsRestored) {
    // Added before the level loads, so the audio system is there when the level's sound source
    // starts.
    auto* audio = &h->addModule<platform::AudioSystem>(*h, platform::AudioOutput::Headless);
    h.content().write("Audio/gulls.wav", audio_test::wavBytes(8000, 1, 16, 0.5));
    std::string scene = jobs_test::kLevel;
    const std::string endA = R"("cameraEndPosition": "@EndA"})";
    ASSERT_NE(scene.find(endA), std::string::npos);
    // Two edits work together: this one names the sound on job A, and the next gives job A the
    // child object that the name refers to.
    scene.replace(scene.find(endA), endA.size(),
                  R"("cameraEndPosition": "@EndA", "doneSound": "@JobA/Sound"})");
    const std::string textA = R"("enterText": "zv_job_a"}]})";
    ASSERT_NE(scene.find(textA), std::string::npos);
    scene.replace(scene.find(textA), textA.size(),
                  R"("enterText": "zv_job_a"}], "children": [{"name": "Sound", "components": [
                       {"class": "AudioSource", "clip": "Audio/gulls.wav"}]}]})");
    // Counts the plays in the whole history, which keeps growing across both loads, so the final 1
    // also proves that neither start made a sound.
    auto gulls = [&] {
        int n = 0;
        for (const auto& s : audio->history())
            if (s.clip == "gulls") ++n;
        return n;
    };

    // Must come before load(), as the site restores finished work while it starts.
    Game::current->userA.observatory.dt = 1;  // the dump truck's jobs here, done last time
    load(scene);
    EXPECT_TRUE(obj("BuiltA").activeSelf());
    h.frames(10);
    EXPECT_EQ(gulls(), 0);

    // A fresh game drops the finished job, so the same scene now opens with job A still to do.
    Game::current = std::make_shared<Game>();
    load(scene);
    ASSERT_EQ(site().activeMission.get(), &jobA());
    h.frames(10);
    EXPECT_EQ(gulls(), 0);
    jobA().JobDone(nullptr);
    h.frames(1);
    EXPECT_EQ(gulls(), 1);
    EXPECT_TRUE(obj("JobA/Sound").getComponent<platform::AudioSource>()->isPlaying());
}

// Starts at 15 so that the two jobs bring the level's total to 17, at which the vehicle's done
// line is spoken. The flag, the drop zone and the bubble change at once, while the line waits 5 s.
TEST_F(JobSiteTest, TheLastJobOfTheLevelStartsTheDoneLineAtFiveSeconds) {
    Game::current->userA.lvl1Total = 15;
    load();
    jobA().JobDone(nullptr);
    // Counted from time 0: the first completion starts just after loading and ends about 6 s
    // later, so by 7 s none of its steps can mix with the second one.
    runUntil(0, 7);  // the first completion has closed
    const double t0 = h->clock().time();
    jobB().JobDone(nullptr);
    EXPECT_EQ(Game::current->userA.lvl1Total, 17);
    EXPECT_TRUE(site().missions.empty());
    EXPECT_TRUE(obj("Flag").activeSelf());
    EXPECT_FALSE(obj("DropZone").activeSelf());
    EXPECT_FALSE(obj("Site/Bubble").activeSelf());
    runUntil(t0, 4.9);
    EXPECT_NE(speakingKey(), "zv_done");
    runUntil(t0, 5.05);
    EXPECT_EQ(speakingKey(), "zv_done");
}

TEST_F(JobSiteTest, TheLevelsOwnDoneLineFollowsTheVehiclesLine) {
    Game::current->userA.lvl1Total = 15;
    load();
    // Made in code, as kLevel has no such line. It is handed to the site before the last job ends,
    // well ahead of the moment when the site needs it.
    auto* line = h->createObject("LevelDone").addComponent<NewTextBoxMessage>();
    line->textBox = obj("Box").getComponent<NewTextBox>();
    line->enterText = "zv_level1_done";
    site().levelDoneText = line;
    jobA().JobDone(nullptr);
    runUntil(0, 7);
    const double t0 = h->clock().time();
    jobB().JobDone(nullptr);
    // The lines follow each other at 5 s and at 5 + 2 + 1 = 8 s, so 5.05 s falls within the first
    // one.
    runUntil(t0, 5.05);
    EXPECT_EQ(speakingKey(), "zv_done") << "the vehicle's line comes first";
    // Its line has no clip, so 2 s are allowed for it, then a second's pause, then the level's.
    runUntil(t0, 7.9);
    EXPECT_NE(speakingKey(), "zv_level1_done");
    runUntil(t0, 8.1);
    EXPECT_EQ(speakingKey(), "zv_level1_done");
}

// With both jobs done, three late reports are tried: a destination, ReadyNextMission and JobDone
// itself. The profile is copied beforehand and compared as a whole, so a change to any counter it
// compares shows up.
TEST_F(JobSiteTest, AfterTheLastJobALateReportCountsNothing) {
    load();
    jobA().JobDone(nullptr);
    runUntil(0, 7);
    jobB().JobDone(nullptr);
    const Game::Profile after = Game::current->userA;
    // the finished job stays "active"; a destination passed again must not count it twice
    auto& dest = *h->createObject("Dest").addComponent<DestinationJob>();
    dest.vehicleNeeded = VehicleType::dumptruck;
    dest.connectedSite = &site();
    auto& truckBody = *obj("Truck").addComponent<platform::BoxCollider2D>();
    dest.onTriggerEnter2D(truckBody);
    site().ReadyNextMission();
    jobB().JobDone(nullptr);
    EXPECT_EQ(Game::current->userA, after);
}

// A destination names a site and not a job, so each pass finishes the job that is active then. Job
// B becomes active within the first call, which is why the second pass needs no frames in between.
TEST_F(JobSiteTest, ADestinationPassedTwiceFinishesTheNextJobToo) {
    load();
    auto& dest = *h->createObject("Dest").addComponent<DestinationJob>();
    dest.vehicleNeeded = VehicleType::dumptruck;
    dest.connectedSite = &site();
    auto& truckBody = *obj("Truck").addComponent<platform::BoxCollider2D>();
    dest.onTriggerEnter2D(truckBody);
    EXPECT_EQ(site().missions.size(), 1u);
    dest.onTriggerEnter2D(truckBody);
    EXPECT_TRUE(site().missions.empty());
    EXPECT_EQ(Game::current->userA.lvl1Total, 2);
    dest.vehicleNeeded = VehicleType::bulldozer;  // wrong vehicle: nothing
    dest.onTriggerEnter2D(truckBody);
    EXPECT_EQ(Game::current->userA.lvl1Total, 2);
}

// Without forceLinearJob the site would skip to job B, the first one for the dump truck. With it,
// job A stays active and shows its icon, but its setup stays hidden and the dump truck is turned
// away on entry.
TEST_F(JobSiteTest, LinearModeKeepsListOrderAndHidesSetupForOtherVehicles) {
    std::string scene = jobs_test::kLevel;
    scene.replace(scene.find(R"("siteName": "observatory",)"), 26,
                  R"("siteName": "observatory", "forceLinearJob": true,)");
    // The search stops at the first match, which is job A; job B remains the dump truck's.
    scene.replace(scene.find(R"("jobVehicle": "dumptruck",)"), 26,
                  R"("jobVehicle": "bulldozer",)");  // job A
    load(scene);
    EXPECT_EQ(site().activeMission.get(), &jobA()) << "the first job, though it is the bulldozer's";
    EXPECT_TRUE(obj("Site/Bubble/IconA").activeSelf());
    EXPECT_FALSE(obj("SetupA").activeSelf());
    platform::LogCapture log;
    site().onTriggerEnter2D(sensor());
    EXPECT_TRUE(log.has("Wrong vehicle"));
}

// A brick is what job B wants, but it is offered to job A's area and must change nothing. The
// crate matches jobObject, and with no special ending the job finishes within the same call.
TEST_F(JobSiteTest, DeliveryOfTheRightKindFinishesTheJob) {
    load();
    platform::Object& wrong = h->createObject("Brick");
    wrong.addComponent<Collectible>()->type = ObjectType::brick;
    auto& wrongCol = *wrong.addComponent<platform::BoxCollider2D>();
    jobA().onTriggerEnter2D(wrongCol);
    EXPECT_EQ(site().missions.size(), 2u) << "a collectible of another kind is ignored";

    platform::Object& crate = h->createObject("Crate");
    crate.addComponent<Collectible>()->type = ObjectType::crate_tools;
    auto& crateCol = *crate.addComponent<platform::BoxCollider2D>();
    jobA().onTriggerEnter2D(crateCol);
    EXPECT_EQ(site().missions.size(), 1u);
    EXPECT_TRUE(crate.destroyed()) << "the delivered collectible is found and leaves play";
}

// The collider's own object carries no Collectible, so the job has to go from the shape to the
// body it is attached to and look there.
TEST_F(JobSiteTest, AThingWhoseShapeIsOnAChildIsDeliveredWhole) {
    // A towable cart keeps its frame and wheels on a child of its body (on a layer of its own):
    // that child coming into the area is the cart coming in.
    h->addModule<platform::PhysicsWorld>(h.engine());
    load();
    platform::Object& cart = h->createObject("Cart");
    cart.addComponent<platform::Rigidbody2D>()->setBodyType(platform::BodyType::Kinematic);
    cart.addComponent<Collectible>()->type = ObjectType::crate_tools;
    platform::Object& frame = h->createObject("Frame");
    frame.setParent(&cart);
    auto& frameCol = *frame.addComponent<platform::BoxCollider2D>();
    // The frame gives physics the chance to attach the child's shape to the cart's body. The
    // ASSERT below stops the test if that link is missing, since the rest would then prove
    // nothing.
    h.frames(1);
    ASSERT_EQ(frameCol.attachedRigidbody(), cart.getComponent<platform::Rigidbody2D>());
    jobA().onTriggerEnter2D(frameCol);
    EXPECT_EQ(site().missions.size(), 1u) << "the cart, not its frame, is what was delivered";
    EXPECT_TRUE(cart.destroyed());
}

TEST_F(JobSiteTest, ARescuedItemFinishesOnlyAFireTrucksJob) {
    // The ball rescued by ladder is a collectible too; its kind is never compared, so riding
    // down through another vehicle's job area it must not finish that job.
    load();
    platform::Object& ball = h->createObject("Ball");
    ball.setTag("LadderItem");
    ball.addComponent<Collectible>()->type = ObjectType::soccerball;
    auto& ballCol = *ball.addComponent<platform::BoxCollider2D>();
    ASSERT_EQ(jobA().jobVehicle, VehicleType::dumptruck);
    jobA().onTriggerEnter2D(ballCol);
    EXPECT_EQ(site().missions.size(), 2u) << "the dump truck's job is not the ball's";
    // Only the job's vehicle changes; ball and area are the same, and the ball is still no
    // crate_tools. So the vehicle alone decides for a LadderItem.
    jobA().jobVehicle = VehicleType::firetruck;
    jobA().onTriggerEnter2D(ballCol);
    EXPECT_EQ(site().missions.size(), 1u) << "the fire truck's job takes it, whatever its kind";
}

// One special ending with its expected delay. The name becomes part of the test's name, so it may
// hold only letters and digits.
struct EndingCase {
    const char* name;
    SpecialEvent ending;
    bool withObject;
    double doneBy;  // seconds after JobDone, or < 0 for never
};

class SpecialEndings : public JobSiteTest, public ::testing::WithParamInterface<EndingCase> {};

// Checks that the controls lock at once while the site still counts two jobs, then that the count
// drops within 0.05 s of the expected time. For an ending that never reports by itself, 5 s must
// pass with both jobs still listed.
TEST_P(SpecialEndings, TellTheSiteLaterAndHoldThePlayerMeanwhile) {
    const EndingCase& c = GetParam();
    load();
    jobA().sEvent = c.ending;
    platform::Object* delivered = nullptr;
    if (c.withObject) {
        delivered = &h->createObject("Speedboat");
        delivered->addComponent<platform::BoxCollider2D>();
    }
    // The reference empties itself when the object is removed, so it can be tested at the end,
    // when the plain pointer must no longer be used.
    platform::Ref<platform::Object> deliveredRef(delivered);
    const double t0 = h->clock().time();
    jobA().JobDone(delivered);
    EXPECT_FALSE(obj("UI/Drive").getComponent<platform::UISlider>()->interactable)
        << "locked meanwhile";
    if (c.doneBy < 0) {
        runUntil(t0, 5);
        EXPECT_EQ(site().missions.size(), 2u);
        return;
    }
    runUntil(t0, c.doneBy - 0.05);
    EXPECT_EQ(site().missions.size(), 2u);
    runUntil(t0, c.doneBy + 0.05);
    EXPECT_EQ(site().missions.size(), 1u);
    if (c.withObject) {
        EXPECT_TRUE(deliveredRef.empty()) << "the delivered object is removed";
    }
}

// The harbor ending depends on its object: with one it reports after 2 s, without one not at all.
// The ladder ending waits for a call from outside, which the next test makes.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpecialEndings,
    ::testing::Values(EndingCase{"GenericWait", SpecialEvent::generic_wait, false, 1.5},
                      EndingCase{"HelicopterSpin", SpecialEvent::helicopter_spin, false, 1.5},
                      EndingCase{"Harbor", SpecialEvent::bulldozer_harbor, true, 2.0},
                      EndingCase{"HarborWithoutObject", SpecialEvent::bulldozer_harbor, false, -1},
                      EndingCase{"Ladder", SpecialEvent::firetruck_ladder, false, -1}),
    [](const auto& p) { return p.param.name; });

// JobDone alone leaves both jobs listed; HandleFireTruckLadder then finishes the job within its
// own call, with no frames run.
TEST_F(JobSiteTest, TheLadderEndingComesThroughHandleFireTruckLadder) {
    load();
    jobA().sEvent = SpecialEvent::firetruck_ladder;
    jobA().JobDone(nullptr);
    EXPECT_EQ(site().missions.size(), 2u);
    jobA().HandleFireTruckLadder();
    EXPECT_EQ(site().missions.size(), 1u);
}

// Level 1 at 16 is cleared, while level 2 at exactly 17 keeps its total. The counts per vehicle go
// to 0 in both levels, so dtLvl2 falls from 5 to 0 even though lvl2Total stays. The star and the
// chosen vehicle are not job information and are left alone.
TEST_F(JobSiteTest, JobInformationResetKeepsATotalOfExactlySeventeen) {
    Game::Profile& p = Game::current->userA;
    p.lvl1Total = 16;
    p.dtLvl1 = 3;
    p.lvl2Total = 17;
    p.dtLvl2 = 5;
    p.bzLvl2 = 4;
    p.observatory = {1, 2, 3, 4};
    p.star2 = true;
    p.currentVehicle = 6;
    platform::LogCapture log;
    h->createObject("Reset").addComponent<ResetJobInfo>();
    // The reset happens when the new component starts, so it needs a frame.
    h.frames(1);
    EXPECT_EQ(p.lvl1Total, 0);
    EXPECT_EQ(p.dtLvl1, 0);
    EXPECT_EQ(p.lvl2Total, 17);
    EXPECT_EQ(p.dtLvl2, 0);
    EXPECT_EQ(p.bzLvl2, 0);
    EXPECT_EQ(p.observatory, Game::Observatory{});
    EXPECT_TRUE(p.star2);
    EXPECT_EQ(p.currentVehicle, 6);
    EXPECT_TRUE(log.has("Job information reset"));
    auto saved = savedProfile(data_.str());
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, p);
}

// The site's calls that act on the player's vehicle must cope with finding none. The completion
// still has to run its course: after 8 s, past the whole timeline, one job is left.
TEST_F(JobSiteTest, NoVehicleBehindTheCameraFocusIsNoCrash) {
    load();
    // a scripted shot points the camera at a marker that belongs to no vehicle
    obj("Camera").getComponent<FollowPlayer>()->player = &obj("EndA");
    site().LockPlayer();
    site().ForceHose();
    site().CallHelicopterSpin();
    jobA().JobDone(nullptr);
    runUntil(0, 8);
    EXPECT_EQ(site().missions.size(), 1u);
}

// Here the overlap comes from physics and not from a direct call. The site's area reaches from -5
// to 5, so at x -50 the truck is outside and nothing may speak yet. Moving the truck to the origin
// carries its sensor child along, and that is what the site hears.
TEST_F(JobSiteTest, DrivingIntoTheSiteAreaOnRealPhysicsStartsTheJobLine) {
    h->addModule<platform::PhysicsWorld>(h.engine());
    std::string scene = jobs_test::kLevel;
    // the truck as a moving body, far left of the site
    scene.replace(
        scene.find(R"({"name": "Truck", "components": [)"), 33,
        R"({"name": "Truck", "position": [-50, 0], "components": [{"class": "Rigidbody2D", "bodyType": "Kinematic"},)");
    load(scene);
    h.frames(3);
    EXPECT_EQ(speaking(), nullptr);
    obj("Truck").setPosition(platform::Vec2{0, 0});
    h.frames(3);
    EXPECT_EQ(speakingKey(), "zv_job_a");
}
