// Collectibles in a running level: landing and leaving the ground (layers, hint arrow,
// outline), the thump, the approach line, the quick tap to the drop area, the highlight for
// the current vehicle's job, and the ways a collectible leaves play.
#include "LevelFixture.h"

#include "dialogue/NewTextBox.h"
#include "jobs/Collectible.h"
#include "jobs/HintIcon.h"
#include "jobs/JobSite.h"
#include "jobs/SiteMission.h"
#include "platform/BoxCollider2D.h"
#include "platform/Collision2D.h"
#include "platform/Log.h"

using namespace wheelwise;
using level_test::LevelFixture;

namespace {

// A crate resting on the ground (its bottom at y = 0 when y is 0.5), with its outline.
std::string crate(const std::string& name = "Crate", float y = 0.5f, int layer = 13,
                  const std::string& extra = "") {
    // Gives one JSON object without a trailing comma, so callers join several with ",". The name
    // is used twice, for the object and in the "@name/Outline" reference. "extra" lands inside the
    // Collectible's braces and so must begin with a comma, as in , "tapOk": false. x is 0 for each
    // crate: a test with several moves them apart before time runs.
    return R"({"name": ")" + name + R"(", "tag": "Deliver", "layer": )" + std::to_string(layer) +
           R"(, "position": [0, )" + std::to_string(y) + R"(], "components": [
        {"class": "Rigidbody2D", "mass": 2, "linearDamping": 0.3, "angularDamping": 0.2},
        {"class": "BoxCollider2D", "size": [1, 1]},
        {"class": "Collectible", "type": "crate_tools", "highlightedObj": "@)" +
           name + R"(/Outline", "originalMass": 2)" + extra + R"(}],
      "children": [{"name": "Outline", "components": [{"class": "Animator", "controller": "Animations/Flags.json"}]}]})";
}

class CollectibleTest : public LevelFixture {
protected:
    Collectible& col(const std::string& name = "Crate") { return comp<Collectible>(name); }
    platform::Collision2D groundContact() {
        platform::Collision2D c;
        c.collider = &comp<platform::BoxCollider2D>("Ground");
        return c;
    }
    // A contact made by hand, with only the collider filled in, so that a test can call the
    // collision handler directly without bringing the two bodies together.
    platform::Collision2D otherContact(const std::string& path) {
        platform::Collision2D c;
        c.collider = &comp<platform::BoxCollider2D>(path);
        return c;
    }
};

// --- the kinds ------------------------------------------------------------------------------

TEST(CollectibleKinds, SixtyOneKindsByNameAndNumber) {
    // The argument only selects the enum; its value is not what is asked about. The size is
    // asserted before the loop because the loop indexes the list.
    const auto names = enumNames(ObjectType{});
    ASSERT_EQ(names.size(), 61u);
    for (int i = 0; i < kObjectTypeCount; ++i) {
        // Entry i must hold the value i, so the list has no gaps and is in numeric order.
        EXPECT_EQ(static_cast<int>(names[static_cast<std::size_t>(i)].second), i);
        EXPECT_STREQ(objectTypeName(static_cast<ObjectType>(i)),
                     names[static_cast<std::size_t>(i)].first);
    }
    // Scenes and saved jobs name kinds by these numbers: a shifted table breaks every level.
    struct Known {
        const char* name;
        int value;
    };
    // Fixed pairs, because the loop above compares the tables only with each other: two kinds
    // swapped in both the enum and its names would still pass there, but not here.
    for (Known k :
         {Known{"nonspecific", 0}, Known{"crate_tools", 2}, Known{"dirt", 13}, Known{"clock", 17},
          Known{"statue_elephant", 19}, Known{"lumber_bunch", 22}, Known{"column", 45},
          Known{"brick", 48}, Known{"obelisk", 49}, Known{"telescope_lens_heli", 56},
          Known{"soccerball", 58}, Known{"barrel_special", 60}})
        EXPECT_STREQ(objectTypeName(static_cast<ObjectType>(k.value)), k.name);
    // The numbers run from 0 to 60, so 61 is the first one outside, and it must give a name rather
    // than read past the table.
    EXPECT_STREQ(objectTypeName(static_cast<ObjectType>(61)), "unknown");
}

// --- landing and leaving the ground ---------------------------------------------------------

struct LandingCase {
    // Separate from objectName, since an object name such as "Tree Log 1" has spaces, which a test
    // name may not have.
    const char* name;
    const char* objectName;
    int layerBefore;
    int layerAfter;
};

class Landing : public CollectibleTest, public ::testing::WithParamInterface<LandingCase> {};

// Drops the object from y = 2 and compares its layer after the landing. The outline's flags must
// be the same in every case; only the layer depends on what the object is.
TEST_P(Landing, PutsItOnTheGroundLayerUnlessCarriedOrALog) {
    const auto& p = GetParam();
    load(crate(p.objectName, 2.0f, p.layerBefore));
    const std::string name = p.objectName;
    h.runFor(1.0);  // a fall of 1.5 units takes about 0.55 s
    EXPECT_EQ(obj(name).layer(), p.layerAfter);
    EXPECT_TRUE(flag(name + "/Outline", "NoOutline"));
    EXPECT_TRUE(flag(name + "/Outline", "PlussOutline"));
    EXPECT_TRUE(flag(name + "/Outline", "FullOutline"));
}

// Layers 13 and 0 both end at 11, while 14 (carried) and 26 (tree log) must come through the
// landing unchanged.
INSTANTIATE_TEST_SUITE_P(Layers, Landing,
                         ::testing::Values(LandingCase{"loose", "Crate", 13, 11},
                                           LandingCase{"default_layer", "Crate", 0, 11},
                                           LandingCase{"carried", "Crate", 14, 14},
                                           LandingCase{"tree_log", "Tree Log 1", 26, 26}),
                         [](const auto& p) { return std::string(p.param.name); });

// Looks at 0.4 s and again at 0.6 s, one on each side of the half second: first only
// preparingHint() is true, then the arrow exists.
TEST_F(CollectibleTest, TheHintArrowComesHalfASecondAfterLandingAndSitsOverIt) {
    load(crate("Crate", 0.52f));
    Collectible& c = col();
    // The landing is within the first step; the arrow is on its way, not there yet.
    h.runFor(0.4);
    EXPECT_TRUE(c.preparingHint());
    EXPECT_EQ(c.hintArrow(), nullptr);
    h.runFor(0.2);
    platform::Object* arrow = c.hintArrow();
    ASSERT_NE(arrow, nullptr);
    // The arrow is a child of the crate and also points back to it through parentObj; both links
    // have to name the same object.
    EXPECT_EQ(arrow->parent(), &obj("Crate"));
    auto* icon = arrow->getComponent<HintIcon>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->parentObj.get(), &obj("Crate"));
    // In view: the arrow points at the crate, 3 units over it.
    h.frames(2);
    EXPECT_EQ(icon->dir, HintDirection::on);
    EXPECT_NEAR(arrow->position().y, obj("Crate").position().y + 3, 0.05);
    EXPECT_NEAR(arrow->rotation(), 0, 1e-3);
    // Only one arrow, however long it lies there.
    h.runFor(2.0);
    // Counted over all objects rather than through hintArrow(), which can show only one and would
    // hide a second. Destroyed objects may still be in the list, so they are skipped.
    int arrows = 0;
    for (auto& o : h->objects())
        if (!o->destroyed() && o->getComponent<HintIcon>() && o->parent() == &obj("Crate"))
            ++arrows;
    EXPECT_EQ(arrows, 1);
}

TEST_F(CollectibleTest, NoHintArrowWhileHeldOrWhenSwitchedOff) {
    load(crate("Held") + "," + crate("NoArrow", 0.5f, 13, R"(, "enableHintArrow": false)") +
         R"(, {"name": "Spacer", "position": [5, 0]})");
    // Both crates are loaded at x = 0; this moves one away before time runs, so that they don't
    // push each other.
    obj("NoArrow").setPosition(platform::Vec2{3, 0.5f});
    // Set before the crate has had its half second on the ground, so the arrow must be held back
    // by this flag. The last check makes sure that none is still on its way either.
    col("Held").holding = true;
    h.runFor(1.0);
    EXPECT_EQ(col("Held").hintArrow(), nullptr);
    EXPECT_EQ(col("NoArrow").hintArrow(), nullptr);
    EXPECT_FALSE(col("Held").preparingHint());
}

TEST_F(CollectibleTest, LeavingTheGroundInViewFadesTheArrowAndMakesItLoose) {
    // All three start on layer 13. "Tree Log 2" differs from "Crate" in its name and place only,
    // so the tree log layer it ends on comes from its name.
    load(crate() + "," + crate("Tree Log 2") + "," + crate("Carried"));
    obj("Tree Log 2").setPosition(platform::Vec2{-3, 0.5f});
    obj("Carried").setPosition(platform::Vec2{3, 0.5f});
    h.runFor(1.0);
    platform::Object* arrow = col().hintArrow();
    ASSERT_NE(arrow, nullptr);
    // Changed after the landing, as when a vehicle takes it: leaving the ground must not turn a
    // carried object back into a loose one.
    obj("Carried").setLayer(kLayerCarried);
    for (const char* n : {"Crate", "Tree Log 2", "Carried"})
        comp<platform::Rigidbody2D>(n).setVelocity({0, 6});
    // At 6 units per second the crates rise about one unit in this time, clear of the ground but
    // still in the camera's view.
    h.runFor(0.2);
    EXPECT_EQ(col().hintArrow(), nullptr);
    EXPECT_TRUE(arrow->getComponent<platform::Animator>()->getBool("FadeOut"));
    EXPECT_EQ(obj("Crate").layer(), kLayerLoose);
    EXPECT_EQ(obj("Tree Log 2").layer(), kLayerTreeLog);
    EXPECT_EQ(obj("Carried").layer(), kLayerCarried);
    // The arrow's own animation ends it.
    arrow->getComponent<HintIcon>()->OnFadeOut();
    h.frames(1);
    EXPECT_FALSE(exists("Crate/Arrow"));
}

// The same push as in the test above, but with the camera 100 units away: the arrow and the ground
// layer must both stay as they were.
TEST_F(CollectibleTest, LeavingTheGroundOutOfViewChangesNothing) {
    load(crate());
    h.runFor(1.0);
    obj("Camera").setPosition(platform::Vec3{100, 0, -10});
    comp<platform::Rigidbody2D>("Crate").setVelocity({0, 6});
    h.runFor(0.2);
    EXPECT_NE(col().hintArrow(), nullptr);
    EXPECT_EQ(obj("Crate").layer(), kLayerOnGround);
}

// Switching an object off can interrupt two waits: the one before the arrow appears and the one
// that holds a tapped crate still. Neither may leave the crate stuck when it is switched on again.
TEST_F(CollectibleTest, SwitchedOffHalfwayItStillGetsItsArrowAndComesBackFree) {
    load(crate("Crate", 0.52f) + R"(, {"name": "Drop", "tag": "DropArea", "position": [4, 3]})");
    h.runFor(0.2);  // landed; the arrow is on its way
    ASSERT_TRUE(col().preparingHint());
    obj("Crate").setActive(false);  // its vehicle was switched away
    // The crate is inactive through the moment its arrow was due, so the arrow can come only if
    // the wait is taken up again afterwards.
    h.runFor(1.0);
    obj("Crate").setActive(true);
    h.runFor(1.0);
    EXPECT_NE(col().hintArrow(), nullptr);
    // Tapped to the drop area and switched off within the 0.1 s it is held still.
    press({0, 0.5f});
    h.frames(1);
    release({0, 0.5f});
    h.frames(1);
    ASSERT_TRUE(comp<platform::Rigidbody2D>("Crate").freezeY());
    obj("Crate").setActive(false);
    h.runFor(0.5);
    obj("Crate").setActive(true);
    // Asked with no frame in between: the crate must already be free when it is switched on, not
    // some time later.
    EXPECT_FALSE(comp<platform::Rigidbody2D>("Crate").freezeY());
}

// --- the thump ----------------------------------------------------------------------------

TEST_F(CollectibleTest, TheThumpPlaysOnceUntilItHasSounded) {
    // At y = 30 the crate falls through the whole test without reaching the ground, so the thumps
    // come only from the contacts made by hand.
    load(crate("Crate", 30) +
         R"(, {"name": "Wall", "position": [50, 0], "components": [{"class": "BoxCollider2D"}]})");
    Collectible& c = col();
    platform::AudioSource& player = generalPlayer();
    c.onCollisionEnter2D(otherContact("Wall"));
    EXPECT_EQ(player.clip, thump);
    EXPECT_TRUE(player.isPlaying());
    h.runFor(0.2);
    const float into = player.time();
    c.onCollisionEnter2D(otherContact("Wall"));
    EXPECT_GE(player.time(), into);  // not started again
    // 0.2 s and 0.35 s make 0.55 s, just past the clip's 0.5 s. The player's clip is cleared by
    // then, and that is what lets the next contact start it afresh.
    h.runFor(0.35);
    EXPECT_EQ(player.clip, nullptr);  // the clip's 0.5 s have passed
    c.onCollisionEnter2D(otherContact("Wall"));
    EXPECT_EQ(player.clip, thump);
    EXPECT_LT(player.time(), 0.05f);
}

// The player is shared by all collectibles. If clearing its clip were left to the crate that
// started the sound, destroying that crate would block the thump of every other one.
TEST_F(CollectibleTest, ACollectibleGoneDuringItsThumpDoesNotSilenceTheOthers) {
    load(crate("Crate", 30) + "," + crate("Other", 40) +
         R"(, {"name": "Wall", "position": [50, 0], "components": [{"class": "BoxCollider2D"}]})");
    col().onCollisionEnter2D(otherContact("Wall"));
    h->destroy(&obj("Crate"));
    h.runFor(0.6);
    comp<Collectible>("Other").onCollisionEnter2D(otherContact("Wall"));
    EXPECT_EQ(generalPlayer().clip, thump);
    EXPECT_TRUE(generalPlayer().isPlaying());
}

TEST_F(CollectibleTest, OverrideSFXKeepsItQuiet) {
    load(crate("Crate", 30, 13, R"(, "overrideSFX": true)") +
         R"(, {"name": "Wall", "position": [50, 0], "components": [{"class": "BoxCollider2D"}]})");
    col().onCollisionEnter2D(otherContact("Wall"));
    EXPECT_EQ(generalPlayer().clip, nullptr);
    EXPECT_FALSE(generalPlayer().isPlaying());
}

// --- the approach line ----------------------------------------------------------------------

TEST_F(CollectibleTest, TheFirstTouchSpeaksAndLaterOnesAboutFourInTen) {
    load(crate("Crate", 0.5f, 13, R"(, "approachText": "@Approach")") +
         R"(, {"name": "Box", "components": [{"class": "NewTextBox"}]},
             {"name": "Approach", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_hint_crate"}]})");
    auto& box = comp<NewTextBox>("Box");
    platform::LogCapture log;
    int shown = 0;
    bool firstShown = false;
    constexpr int kTouches = 300;
    for (int i = 0; i < kTouches; ++i) {
        // Clears what the last touch started, so that a running "Talk" sequence belongs to this
        // touch alone.
        box.ResetTextBox();
        press({0, 0.5f});
        h.frames(1);
        const bool spoke = box.isSequenceRunning("Talk");
        if (i == 0) firstShown = spoke;
        shown += spoke ? 1 : 0;
        release({0, 0.5f});
        h.frames(1);
    }
    EXPECT_TRUE(firstShown);
    // The first touch has its own path, marked by this log line, and may take it once only,
    // however many touches follow.
    EXPECT_EQ(log.count("Play first text"), 1);
    // 299 later touches at 0.4 give 120 on average; the bounds are far outside chance.
    EXPECT_GT(shown - 1, 80);
    EXPECT_LT(shown - 1, 160);
}

TEST_F(CollectibleTest, NoApproachLineWhileItsHighlightIsOff) {
    load(crate("Crate", 0.5f, 13, R"(, "approachText": "@Approach")") +
         R"(, {"name": "Box", "components": [{"class": "NewTextBox"}]},
             {"name": "Approach", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_hint_crate"}]})");
    col().disabledHighlight = true;
    platform::LogCapture log;
    press({0, 0.5f});
    h.frames(1);
    // The touch still goes through the first-touch path and is logged; only the message is held
    // back.
    EXPECT_TRUE(log.has("Play first text"));
    EXPECT_EQ(comp<NewTextBox>("Box").currentMessage(), nullptr);
}

TEST_F(CollectibleTest, ATouchHandlerCalledWithoutAPressDoesNothing) {
    load(crate("Crate", 0.5f, 13, R"(, "approachText": "@Approach")") +
         R"(, {"name": "Box", "components": [{"class": "NewTextBox"}]},
             {"name": "Approach", "components": [{"class": "NewTextBoxMessage", "textBox": "@Box", "enterText": "zv_hint_crate"}]})");
    platform::LogCapture log;
    // Called directly, with no press() before it, so the handler has to find out for itself that
    // nothing is being touched.
    col().onTouchDown();
    EXPECT_FALSE(log.has("Play first text"));
}

// --- the quick tap ----------------------------------------------------------------------------

struct TapCase {
    const char* name;
    int framesHeld;  // at 60 frames per second
    bool tapOk;
    bool dropArea;
    bool sent;
};

class QuickTap : public CollectibleTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(QuickTap, SendsItToTheDropArea) {
    const auto& p = GetParam();
    std::string scene = crate("Crate", 0.5f, 13, p.tapOk ? "" : R"(, "tapOk": false)");
    // Replaces exactly the 21 characters of "angularDamping": 0.2 with the same text plus a frozen
    // rotation. The crate then has a constraint of its own, which the tap must give back and not
    // clear. A change to that text in crate() has to be made here too.
    scene.replace(scene.find(R"("angularDamping": 0.2)"), 21,
                  R"("angularDamping": 0.2, "freezeRotation": true)");
    if (p.dropArea) scene += R"(, {"name": "Drop", "tag": "DropArea", "position": [4, 3]})";
    load(scene);
    h.runFor(0.7);  // landed, with its hint arrow
    ASSERT_NE(col().hintArrow(), nullptr);
    press({0, 0.5f});
    h.frames(p.framesHeld);
    release({0, 0.5f});
    h.frames(1);
    auto& rb = comp<platform::Rigidbody2D>("Crate");
    const platform::Vec3 at = obj("Crate").position();
    // A tap that does not count leaves the crate in place and its arrow up; the rest of the test
    // is for crates that were sent.
    if (!p.sent) {
        EXPECT_NEAR(at.x, 0, 0.05);
        EXPECT_NE(col().hintArrow(), nullptr);
        return;
    }
    EXPECT_NEAR(at.x, 4, 1e-3);
    EXPECT_NEAR(at.y, 3, 1e-3);
    EXPECT_EQ(col().hintArrow(), nullptr);
    // All three are frozen for the 0.1 s at the drop area. The checks at 0.05 s and 0.15 s fall on
    // either side of its end.
    EXPECT_TRUE(rb.freezeX() && rb.freezeY() && rb.freezeRotation());
    h.runFor(0.05);
    EXPECT_NEAR(obj("Crate").position().y, 3, 1e-3);  // held still
    h.runFor(0.1);
    EXPECT_FALSE(rb.freezeX());
    EXPECT_FALSE(rb.freezeY());
    EXPECT_TRUE(rb.freezeRotation());  // as it was placed
    h.runFor(0.3);
    EXPECT_LT(obj("Crate").position().y, 2.9f);  // falling again
}

// At 60 frames per second 2 frames are 0.03 s, 6 are 0.1 s and 18 are 0.3 s: a tap of a full tenth
// still counts. The last two cases are short enough but fail on tapOk or on the missing drop area.
INSTANTIATE_TEST_SUITE_P(Taps, QuickTap,
                         ::testing::Values(TapCase{"short", 2, true, true, true},
                                           TapCase{"exactly_a_tenth", 6, true, true, true},
                                           TapCase{"too_long", 18, true, true, false},
                                           TapCase{"tap_not_ok", 2, false, true, false},
                                           TapCase{"no_drop_area", 2, true, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// --- the highlight ---------------------------------------------------------------------------

struct HighlightCase {
    const char* name;
    // JSON text put into the scene as it stands, so it must be a whole array, even when empty.
    const char* missions;  // the site's list
    VehicleType current;
    bool shown;
};

class Highlight : public CollectibleTest, public ::testing::WithParamInterface<HighlightCase> {};

TEST_P(Highlight, ShowsOnlyForTheCurrentVehiclesJob) {
    const auto& p = GetParam();
    // A static value, read when the crate becomes active, so it has to be set before that happens.
    VehicleSwitch::currentVehicle = p.current;
    load(
        std::string(
            R"({"name": "Site", "components": [{"class": "JobSite", "siteName": "observatory", "missions": )") +
        p.missions + R"(}]},
        {"name": "JobA", "position": [20, 0], "components": [{"class": "BoxCollider2D", "isTrigger": true},
          {"class": "SiteMission", "jobSite": "@Site", "jobObjectIcon": "@Icon", "jobVehicle": "dumptruck", "jobObject": "crate_tools"}]},
        {"name": "Icon"},
        {"name": "Crate", "active": false, "position": [0, 0.5], "components": [
          {"class": "Rigidbody2D"}, {"class": "BoxCollider2D"},
          {"class": "Collectible", "type": "crate_tools", "highlightedObj": "@Crate/Outline", "jobSitePosition": "@Site"}],
         "children": [{"name": "Outline", "active": false}]})");
    // The crate is loaded inactive and switched on only now, when the site and its job exist. Its
    // outline also starts inactive, so a shown one must have been switched on by the crate itself.
    obj("Crate").setActive(true);
    EXPECT_EQ(obj("Crate/Outline").activeSelf(), p.shown);
    EXPECT_EQ(col().disabledHighlight, !p.shown);
}

// JobA is in the scene in all three cases; what counts is whether the site lists it and whether
// its vehicle is the current one.
INSTANTIATE_TEST_SUITE_P(
    Vehicles, Highlight,
    ::testing::Values(HighlightCase{"its_vehicle", R"(["@JobA"])", VehicleType::dumptruck, true},
                      HighlightCase{"other_vehicle", R"(["@JobA"])", VehicleType::bulldozer, false},
                      HighlightCase{"no_active_job", "[]", VehicleType::dumptruck, false}),
    [](const auto& p) { return std::string(p.param.name); });

// --- the hint arrow points only at what a job wants now ---------------------------------------

// A site with a dump-truck job for crates and a bulldozer job after it, and crates lying there.
std::string siteWithCrates(const char* missions) {
    // Both jobs are always in the scene, and "missions" decides which of them the site has and in
    // what order. Only JobA names an object, crate_tools. Both crates point to the site through
    // jobSitePosition, which ties them to its jobs.
    return std::string(
               R"({"name": "Site", "components": [{"class": "JobSite", "siteName": "observatory", "missions": )") +
           missions + R"(}]},
        {"name": "JobA", "position": [20, 0], "components": [{"class": "BoxCollider2D", "isTrigger": true},
          {"class": "SiteMission", "jobSite": "@Site", "jobObjectIcon": "@Icon", "jobVehicle": "dumptruck", "jobObject": "crate_tools"}]},
        {"name": "JobB", "position": [30, 0], "components": [{"class": "BoxCollider2D", "isTrigger": true},
          {"class": "SiteMission", "jobSite": "@Site", "jobObjectIcon": "@Icon", "jobVehicle": "bulldozer"}]},
        {"name": "Icon"},
        )" +
           crate("Crate", 0.52f, 13, R"(, "jobSitePosition": "@Site")") +
           R"(, {"name": "Crate2", "position": [4, 0.52], "components": [
          {"class": "Rigidbody2D"}, {"class": "BoxCollider2D", "size": [1, 1]},
          {"class": "Collectible", "type": "crate_tools", "highlightedObj": "@Crate2/Outline", "jobSitePosition": "@Site"}],
         "children": [{"name": "Outline"}]})";
}

// The site's list and the current vehicle, with one answer for both the arrow and the outline,
// since these must agree.
struct WantedCase {
    const char* name;
    const char* missions;
    VehicleType current;
    bool arrow;
};

class Wanted : public CollectibleTest, public ::testing::WithParamInterface<WantedCase> {};

TEST_P(Wanted, OnlyWhatTheSitesJobWantsNowGetsAnArrow) {
    const auto& p = GetParam();
    VehicleSwitch::currentVehicle = p.current;
    load(siteWithCrates(p.missions));
    h.runFor(1.0);
    EXPECT_EQ(col().hintArrow() != nullptr, p.arrow);
    // The outline starts active in this scene, unlike in the Highlight tests, so an unwanted crate
    // has to switch it off.
    EXPECT_EQ(obj("Crate/Outline").activeSelf(), p.arrow);
}

INSTANTIATE_TEST_SUITE_P(Sites, Wanted,
                         ::testing::Values(WantedCase{"its_vehicles_job", R"(["@JobA", "@JobB"])",
                                                      VehicleType::dumptruck, true},
                                           WantedCase{"another_vehicles_job", R"(["@JobB"])",
                                                      VehicleType::dumptruck, false},
                                           // Played again after the site's jobs were all done: the
                                           // crates are back, but nothing wants them.
                                           WantedCase{"site_done", "[]", VehicleType::dumptruck,
                                                      false}),
                         [](const auto& p) { return std::string(p.param.name); });

// Moves the site on from the crates' job to the bulldozer's while the dump truck stays current.
// Crate2 must have its arrow first, or its absence at the end would prove nothing.
TEST_F(CollectibleTest, WhenItsJobIsDoneTheCratesLeftOverLoseTheirArrows) {
    VehicleSwitch::currentVehicle = VehicleType::dumptruck;
    load(siteWithCrates(R"(["@JobA", "@JobB"])"));
    h.runFor(1.0);
    ASSERT_NE(col("Crate2").hintArrow(), nullptr);
    auto& site = comp<JobSite>("Site");
    ASSERT_EQ(site.activeMission.get(), &comp<SiteMission>("JobA"));
    // Called directly instead of delivering a crate, so both crates are still lying there when the
    // job changes.
    site.ReadyNextMission();  // one crate delivered: the crate job is done
    h.frames(2);
    EXPECT_EQ(site.activeMission.get(), &comp<SiteMission>("JobB"));
    EXPECT_EQ(col("Crate2").hintArrow(), nullptr) << "points at a job that takes nothing more";
    EXPECT_FALSE(obj("Crate2/Outline").activeSelf());
    EXPECT_TRUE(col("Crate2").disabledHighlight);
}

// --- leaving play ----------------------------------------------------------------------------

TEST_F(CollectibleTest, CollectedMakesTheFollowUpAndGoesWithASound) {
    h.writeTemplate("Prefabs/Pile", R"({"object": {"name": "Pile"}})");
    load(crate("Crate", 0.5f, 13,
               R"(, "spawnObjectOnCollected": true, "collectedObject": "@Pile")") +
         R"(, {"name": "Pile", "position": [90, 0]})");
    h.runFor(0.7);
    // Moved from x = 0 to x = 2, so that the new object shows whether it appears where the crate
    // is now or where it started.
    obj("Crate").setPosition(platform::Vec2{2, 0.5f});
    col().Collected();
    h.frames(1);
    EXPECT_FALSE(exists("Crate"));
    EXPECT_FALSE(exists("Crate/Arrow"));
    platform::Object* made = nullptr;
    for (auto& o : h->objects())
        if (!o->destroyed() && o->name() == "Pile" && o->position().x < 50) made = o.get();
    ASSERT_NE(made, nullptr);
    EXPECT_NEAR(made->position().x, 2, 1e-3);
    EXPECT_EQ(generalPlayer().clip, delivered);
}

// Two crates differ only in enableDieOnCollected and place; the call is the same, and the frame
// after it carries out the removal.
TEST_F(CollectibleTest, FoundCollectibleRemovesItOnlyWhenItIsMeantToGo) {
    load(crate("Stays", 0.5f, 13, R"(, "enableDieOnCollected": false)") + "," + crate("Goes"));
    obj("Goes").setPosition(platform::Vec2{3, 0.5f});
    comp<Collectible>("Stays").FoundCollectible();
    comp<Collectible>("Goes").FoundCollectible();
    h.frames(1);
    EXPECT_TRUE(exists("Stays"));
    EXPECT_FALSE(exists("Goes"));
}

TEST_F(CollectibleTest, ResetPositionPutsItBackWhereItStartedAtRest) {
    std::string here = crate("Here", 0.5f);
    // Swaps the 15 characters "position": [0, for the same text with 2, because crate() has no
    // parameter for x and a start at x = 0 would not be put back.
    here.replace(here.find(R"("position": [0,)"), 15, R"("position": [2,)");
    // A place with x = 0 reads as "not set": a collectible standing at x = 0 is never put back.
    load(here + "," + crate("Placed", 0.5f, 13, R"(, "originalPosition": [5, 1])") + "," +
         crate("AtZero"));
    // Moved away from its preset place (5, 1), so the reset shows that the preset is kept and not
    // replaced by where the crate stands.
    obj("Placed").setPosition(platform::Vec2{-3, 0.5f});
    h.frames(1);
    obj("AtZero").setPosition(platform::Vec2{40, 20});
    comp<Collectible>("AtZero").ResetPosition();
    EXPECT_NEAR(obj("AtZero").position().x, 40, 1e-4);
    // Each is thrown to (40, 20) with some speed and reset at once. No frame runs before the
    // checks, so gravity can't blur the place or the speed.
    for (const char* n : {"Here", "Placed"}) {
        obj(n).setPosition(platform::Vec2{40, 20});
        comp<platform::Rigidbody2D>(n).setVelocity({7, 7});
        comp<Collectible>(n).ResetPosition();
    }
    EXPECT_NEAR(obj("Here").position().x, 2, 1e-4);
    EXPECT_NEAR(obj("Here").position().y, 0.5, 1e-4);
    EXPECT_NEAR(obj("Placed").position().x, 5, 1e-4);
    EXPECT_NEAR(obj("Placed").position().y, 1, 1e-4);
    EXPECT_NEAR(comp<platform::Rigidbody2D>("Here").velocity().x, 0, 1e-4);
}

}  // namespace
