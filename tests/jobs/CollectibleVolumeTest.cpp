// Delivery zones (collect, count, the zone's line and the button's light), the draggable
// radius around the vehicle, the hint arrow's own placement and the tips table.
#include "LevelFixture.h"

#include "dialogue/TextBox.h"
#include "jobs/Collectible.h"
#include "jobs/CollectibleVolume.h"
#include "jobs/DraggableRadius.h"
#include "jobs/HintIcon.h"
#include "jobs/Mission.h"
#include "platform/BoxCollider2D.h"
#include "platform/Log.h"
#include "platform/UIText.h"

using namespace wheelwise;
using level_test::LevelFixture;

namespace {

// A bare list of scene objects with no trailing comma, which lets zone() append one more. The
// truck and the load are kinematic and parked far to the left, so they reach the zone only when a
// test hands their colliders to it. The crate is a free body hung at (5, 8), straight above the
// place where zone() puts its trigger. Its line sits third in objectText, and the CallText test
// relies on that slot matching the type crate_tools.
const char* kZoneLevel = R"(
  {"name": "Tally", "components": [{"class": "UIText"}]},
  {"name": "Mission", "components": [{"class": "Mission", "deliverableCount": 2, "collectTally": "@Tally"}]},
  {"name": "HintBox", "tag": "TextBox", "components": [{"class": "TextBox"}]},
  {"name": "Tips", "tag": "UITips", "components": [{"class": "CollectibleText",
     "objectText": [null, null, "@CrateLine"], "destinationText": ["@ZoneLine"]}]},
  {"name": "ZoneLine", "components": [{"class": "UIHintVolume", "enterText": "Tip it out here!"}]},
  {"name": "CrateLine", "components": [{"class": "UIHintVolume", "enterText": "A crate of tools"}]},
  {"name": "Button", "components": [{"class": "ActionButton"}, {"class": "Animator", "controller": "Animations/Flags.json"}]},
  {"name": "Truck", "tag": "Player", "position": [-30, 3], "components": [
     {"class": "Rigidbody2D", "bodyType": "Kinematic"}, {"class": "BoxCollider2D"},
     {"class": "CarController2D", "enabled": false, "isHelicopter": true, "actionButton": "@Button"}]},
  {"name": "Load", "tag": "Player", "position": [-40, 3], "components": [
     {"class": "Rigidbody2D", "bodyType": "Kinematic"}, {"class": "BoxCollider2D"}]},
  {"name": "Crate", "tag": "Deliver", "position": [5, 8], "components": [
     {"class": "Rigidbody2D"}, {"class": "BoxCollider2D"}, {"class": "Collectible", "type": "crate_tools"}]})";

// Builds the zone object to be joined to kZoneLevel, hence the leading comma. The fields land
// right after the class name, so non-empty text must begin with its own comma; an empty string
// gives a zone with default settings. Centred on (5, 3) and 3 units wide and high, the trigger
// spans y 1.5 to 4.5.
std::string zone(const std::string& fields) {
    return R"(, {"name": "Zone", "position": [5, 3], "components": [
        {"class": "BoxCollider2D", "isTrigger": true, "size": [3, 3]}, {"class": "CollectibleVolume")" +
           fields + "}]}";
}

class ZoneTest : public LevelFixture {
protected:
    CollectibleVolume& volume() { return comp<CollectibleVolume>("Zone"); }
    platform::Collider2D& collider(const std::string& path) {
        return comp<platform::BoxCollider2D>(path);
    }
};

// Uses real falling rather than a direct call: the crate starts at y 8 and has to drop to the
// trigger's top edge at 4.5, for which 1.5 s is enough. One crate taken out of a deliverableCount
// of 2 makes the tally read 1.
TEST_F(ZoneTest, ACollectibleFallingInIsCollectedAndCounted) {
    load(std::string(kZoneLevel) + zone(R"(, "tagToCheck": "Deliver", "missionObj": "@Mission")"));
    platform::LogCapture log;
    h.runFor(1.5);
    EXPECT_TRUE(log.has("Delivered Collectible"));
    EXPECT_FALSE(exists("Crate"));
    EXPECT_EQ(comp<platform::UIText>("Tally").text, "1");
    EXPECT_EQ(generalPlayer().clip, delivered);
}

// The same fall as above, but tagToCheck is left out, so the crate's tag "Deliver" does not match.
// The crate must survive and the mission's count must stay at its starting 2.
TEST_F(ZoneTest, TheZoneTakesOnlyItsTag) {
    load(std::string(kZoneLevel) + zone(R"(, "missionObj": "@Mission")"));  // "DeliverA" by default
    h.runFor(1.5);
    EXPECT_TRUE(exists("Crate"));
    EXPECT_EQ(comp<Mission>("Mission").deliverableCount, 2);
}

// A missing mission is reported in the log but must not stop the collecting: the crate still goes.
TEST_F(ZoneTest, AZoneWithoutAMissionStillCollects) {
    load(std::string(kZoneLevel) + zone(R"(, "tagToCheck": "Deliver")"));
    platform::LogCapture log;
    h.runFor(1.5);
    EXPECT_TRUE(log.has("No mission obj found. This is a problem...."));
    EXPECT_FALSE(exists("Crate"));
}

// Calls the trigger callbacks directly, without moving the truck, so enter and exit come in a
// known order. The first entry speaks the line, lights the button and sets flashed(); while that
// is set, a further entry must not light the button again. Leaving raises "Pressed" and clears
// flashed().
TEST_F(ZoneTest, TheVehicleHearsTheZoneOnceAndItsButtonLightsUntilItLeaves) {
    load(std::string(kZoneLevel) + zone(R"(, "tagToCheck": "Deliver", "missionObj": "@Mission")"));
    volume().onTriggerEnter2D(collider("Truck"));
    EXPECT_EQ(comp<TextBox>("HintBox").shownText(), "Tip it out here!");
    EXPECT_TRUE(flag("Button", "TurnGreen"));
    EXPECT_TRUE(volume().flashed());
    // Nothing has run to use up the trigger, so it is cleared by hand; otherwise the check after
    // the second entry would see the flag left from the first.
    comp<platform::Animator>("Button").resetTrigger("TurnGreen");
    volume().onTriggerEnter2D(collider("Truck"));
    EXPECT_FALSE(flag("Button", "TurnGreen"));
    volume().onTriggerExit2D(collider("Truck"));
    EXPECT_TRUE(flag("Button", "Pressed"));
    EXPECT_FALSE(volume().flashed());
}

// The load has the Player tag but no CarController2D, and so no action button to reach. The zone
// must still track flashed() on entry and exit, and the truck's button must stay unlit.
TEST_F(ZoneTest, ACarriedLoadTaggedPlayerHasNoButtonToLight) {
    load(std::string(kZoneLevel) + zone(R"(, "tagToCheck": "Deliver", "missionObj": "@Mission")"));
    volume().onTriggerEnter2D(collider("Load"));
    EXPECT_TRUE(volume().flashed());
    volume().onTriggerExit2D(collider("Load"));
    EXPECT_FALSE(volume().flashed());
    EXPECT_FALSE(flag("Button", "TurnGreen"));
}

// The collectible finds its own line through the tips table by its type and shows it in the text
// box. The zone takes no part, so it keeps its default fields.
TEST_F(ZoneTest, CallTextSpeaksTheHintOfItsKind) {
    load(std::string(kZoneLevel) + zone(""));
    comp<Collectible>("Crate").CallText();
    EXPECT_EQ(comp<TextBox>("HintBox").shownText(), "A crate of tools");
}

// --- the radius around the vehicle -----------------------------------------------------------

TEST_F(LevelFixture, TheDraggableRadiusMakesBodiesInReachDraggable) {
    // The circle has radius 3 around (0, 5), and both bodies start well outside it. With
    // gravityScale 0 they stay at the height they are given, so only setPosition decides whether
    // they are in reach.
    load(R"({"name": "Radius", "position": [0, 5], "components": [
              {"class": "Rigidbody2D", "bodyType": "Kinematic"},
              {"class": "CircleCollider2D", "isTrigger": true, "radius": 3}, {"class": "DraggableRadius"}]},
            {"name": "Block", "tag": "DragPassive", "position": [10, 5], "components": [
              {"class": "Rigidbody2D", "gravityScale": 0}, {"class": "BoxCollider2D"}]},
            {"name": "Crate", "tag": "Deliver", "position": [12, 5], "components": [
              {"class": "Rigidbody2D", "gravityScale": 0}, {"class": "BoxCollider2D"}]})");
    obj("Block").setPosition(platform::Vec2{1, 5});
    obj("Crate").setPosition(platform::Vec2{-1, 5});
    // Moving an object does not by itself report an overlap; physics has to step before the radius
    // hears of it.
    h.frames(3);
    EXPECT_EQ(obj("Block").tag(), "DragActive");
    EXPECT_EQ(obj("Crate").tag(), "Deliver");  // other tags are left alone
    // At 10 units the block is beyond the radius of 3, and leaving must give it back the tag it
    // had at the start.
    obj("Block").setPosition(platform::Vec2{10, 5});
    h.frames(3);
    EXPECT_EQ(obj("Block").tag(), "DragPassive");
}

// --- the hint arrow ----------------------------------------------------------------------------

TEST_F(LevelFixture, TheHintArrowSitsOverItsParentOrAtTheBottomOfTheScreenAndNeverTurns) {
    load(R"({"name": "Thing", "position": [2, 1, 0]},
            {"name": "On", "position": [0, 0, 3], "components": [{"class": "HintIcon", "parentObj": "@Thing", "dir": "on"},
                                                                 {"class": "Animator", "controller": "Animations/Flags.json"}]},
            {"name": "Below", "components": [{"class": "HintIcon", "parentObj": "@Thing", "dir": "below"}]},
            {"name": "Right", "position": [7, 7], "components": [{"class": "HintIcon", "parentObj": "@Thing"}]},
            {"name": "Loose", "position": [8, 8], "components": [{"class": "HintIcon", "dir": "on"}]})");
    // Parented as well as named in parentObj, so that turning Thing later would turn the arrow too
    // if it did not hold itself upright.
    obj("On").setParent(&obj("Thing"));
    h.frames(1);
    EXPECT_NEAR(obj("On").position().x, 2, 1e-4);
    // Three units above the parent: Thing is at y 1, so the arrow goes to 4.
    EXPECT_NEAR(obj("On").position().y, 4, 1e-4);
    EXPECT_TRUE(flag("On", "Down"));
    // The camera sees 17.8 x 10 units around (0, 0): the viewport point (0.55, 0.1) is there.
    EXPECT_NEAR(obj("Below").position().x, 0.05f * 2 * 5 * 1280.0f / 720.0f, 1e-3);
    // The viewport height 0.1 is 0.4 below the middle, and 0.4 of the 10 units seen gives -4.
    EXPECT_NEAR(obj("Below").position().y, -4, 1e-3);
    EXPECT_NEAR(obj("Below").position().z, -9, 1e-3);
    EXPECT_NEAR(obj("Right").position().x, 7, 1e-6);  // the other sides stay where they are
    EXPECT_NEAR(obj("Loose").position().y, 8, 1e-6);  // no parent: ignored
    obj("Thing").setRotation(60);
    h.frames(1);
    EXPECT_NEAR(obj("On").rotation(), 0, 1e-3);
    // Fading out removes the arrow; its path now runs through the parent it was given above.
    comp<HintIcon>("On").OnFadeOut();
    h.frames(1);
    EXPECT_FALSE(exists("Thing/On"));
}

}  // namespace
