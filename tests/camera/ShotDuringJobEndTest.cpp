// A camera shot that starts while a job is ending: the job is still credited to the vehicle in
// use, and when both are over the camera follows that vehicle's own focus point again, which
// is back where it belongs on the vehicle.
#include <gtest/gtest.h>

#include "camera/CameraOperator.h"
#include "jobs/JobSiteFixture.h"
#include "vehicles/FollowPlayer.h"

using jobs_test::JobSiteTest;

namespace {

// The test level, its truck tagged like a vehicle's body, and a camera shot of a statue.
std::string levelWithAShot() {
    std::string scene = jobs_test::kLevel;
    const std::string truck = R"({"name": "Truck", )";
    scene.replace(scene.find(truck), truck.size(), truck + R"("tag": "Player", )");
    const std::string tail = "\n]})";
    const std::string shot = R"(,
  {"name": "Statue", "position": [60, 8]},
  {"name": "Shot", "components": [{"class": "CameraOperator", "destinationObj": "@Statue", "holdTime": 3}]})";
    const auto end = scene.rfind(']');
    scene.insert(end, shot);
    return scene;
}

}  // namespace

TEST_F(JobSiteTest, AShotDuringAJobsEndChangesNothingAboutWhoIsCredited) {
    load(levelWithAShot());
    platform::Object& focus = obj("Truck/Focus");
    platform::Object& statue = obj("Statue");
    auto& follow = *obj("Camera").getComponent<wheelwise::FollowPlayer>();
    const platform::Vec3 focusLocal = focus.localPosition();
    const platform::Vec3 statueAt = statue.position();
    auto& slider = *obj("UI/Drive").getComponent<platform::UISlider>();
    obj("Shot").getComponent<wheelwise::CameraOperator>()->CameraEvent();  // a shot begins ...
    EXPECT_EQ(follow.player.get(), &statue);
    runUntil(h->clock().time(), 0.5);
    const double t0 = h->clock().time();
    jobA().JobDone(nullptr);  // ... and the job ends while the camera shows the statue
    EXPECT_FALSE(slider.interactable) << "the job's end holds the truck, shot or no shot";
    runUntil(t0, 2);
    EXPECT_FALSE(slider.interactable);

    runUntil(t0, 8);  // the job's end (5 s) and the shot (3 s) are both over
    EXPECT_TRUE(slider.interactable) << "and lets it go again";
    const auto& p = wheelwise::Game::current->userA;
    EXPECT_EQ(p.observatory.dt, 1) << "the dump truck's job";
    EXPECT_EQ(p.dtLvl1, 1);
    EXPECT_EQ(p.lvl1Total, 1);
    EXPECT_EQ(p.observatory.bz + p.observatory.ft + p.observatory.h, 0);
    EXPECT_EQ(follow.player.get(), &focus) << "the camera follows the truck again";
    EXPECT_NEAR(focus.localPosition().x, focusLocal.x, 1e-4) << "its focus is where it was";
    EXPECT_NEAR(focus.localPosition().y, focusLocal.y, 1e-4);
    EXPECT_NEAR(statue.position().x, statueAt.x, 1e-4) << "and so is the statue";
    EXPECT_NEAR(statue.position().y, statueAt.y, 1e-4);
}

TEST_F(JobSiteTest, AfterAJobsEndTheFocusIsBackOnTheVehicleThatRolledOn) {
    load(levelWithAShot());
    platform::Object& focus = obj("Truck/Focus");
    const platform::Vec3 focusLocal = focus.localPosition();
    const double t0 = h->clock().time();
    jobA().JobDone(nullptr);
    runUntil(t0, 2);  // the job's end has moved the focus to where the camera looks
    EXPECT_NEAR(focus.position().x, 100, 1e-3);
    obj("Truck").setPosition(platform::Vec2{3, 0});  // the truck rolls on while held
    runUntil(t0, 6);
    EXPECT_NEAR(focus.localPosition().x, focusLocal.x, 1e-4) << "on the truck, not where it was";
    EXPECT_NEAR(focus.localPosition().y, focusLocal.y, 1e-4);
}
