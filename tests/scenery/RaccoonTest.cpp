// The raccoon in a trash can: its jump out, in two legs of 0.3 s after half a second of its
// "Jump" animation, ends with exactly one draggable raccoon where it landed.
#include <gtest/gtest.h>

#include "SceneryFixture.h"
#include "platform/Log.h"
#include "scenery/Animal.h"
#include "tools/Trashcan.h"

using namespace scenery_test;
using wheelwise::Animal;

namespace {

const char* kDraggable = R"({"object": {"name": "Raccoon Draggable", "components": [
    {"class": "Rigidbody2D", "gravityScale": 0}, {"class": "CircleCollider2D", "radius": 0.4}]}})";

std::string scene(const std::string& type, const std::string& draggable) {
    return R"({"name": "Can", "position": [0, 0], "children": [
                {"name": "Raccoon", "position": [0, 1], "components": [
                   {"class": "Animator", "controller": "Animations/Props.json"},
                   {"class": "Animal", "type": ")" +
           type + R"(", "destination": "@Up", "destinationB": "@Down",
                    "raccoonDraggable": ")" +
           draggable + R"("}]}]},
              {"name": "Up", "position": [1.5, 3]},
              {"name": "Down", "position": [3, 0.5]})";
}

class Raccoon : public SceneryWorld {
protected:
    void SetUp() override {
        SceneryWorld::SetUp();
        h.writeTemplate("Prefabs/Test/RaccoonDraggable", kDraggable);
    }
};

}  // namespace

TEST_F(Raccoon, TwoLegsThenOneDraggableRaccoonAbout03SecondsIntoTheSecond) {
    load(scene("raccoon", "Prefabs/Test/RaccoonDraggable"));
    Animal* animal = comp<Animal>("Raccoon");
    platform::Object* raccoon = &obj("Can/Raccoon");
    animal->JumpOut();
    EXPECT_TRUE(animBool("Can/Raccoon", "Jump"));
    runFor(0.48);
    EXPECT_FALSE(animal->leaping()) << "the jump animation plays for half a second first";
    EXPECT_FLOAT_EQ(raccoon->position().x, 0);

    // The first leg: to `destination` in 0.3 s.
    double firstLegEnd = -1;
    for (int i = 0; i < 60 && firstLegEnd < 0; ++i) {
        frames(1);
        if (animal->leaping() && !animal->firstLeg()) firstLegEnd = h->clock().time();
    }
    ASSERT_GT(firstLegEnd, 0);
    EXPECT_EQ(raccoon->parent(), nullptr) << "out of the can";
    EXPECT_NEAR(raccoon->position().x, 1.5f, 1e-4f);
    EXPECT_NEAR(raccoon->position().y, 3.0f, 1e-4f);
    frames(1);
    EXPECT_TRUE(animBool("Raccoon", "Land"));

    // The second leg: one draggable raccoon about 0.3 s later, and the animal gone.
    double made = -1;
    for (int i = 0; i < 60 && made < 0; ++i) {
        frames(1);
        if (liveObjectsNamed("Raccoon Draggable") > 0) made = h->clock().time();
    }
    ASSERT_GT(made, 0) << "a draggable raccoon was made";
    EXPECT_NEAR(made - firstLegEnd, 0.3, 0.05);
    EXPECT_EQ(liveObjectsNamed("Raccoon Draggable"), 1);
    platform::Object* d = h->find("Raccoon Draggable");
    ASSERT_NE(d, nullptr);
    EXPECT_NEAR(d->position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(d->position().y, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(d->rotation(), 0) << "upright";
    EXPECT_EQ(liveObjectsNamed("Raccoon"), 0) << "the animal is replaced";

    runFor(2);
    EXPECT_EQ(liveObjectsNamed("Raccoon Draggable"), 1) << "exactly one, ever";
}

TEST_F(Raccoon, AskedAgainWhileJumpingItJumpsOnce) {
    load(scene("raccoon", "Prefabs/Test/RaccoonDraggable"));
    Animal* animal = comp<Animal>("Raccoon");
    animal->JumpOut();
    runFor(0.3);
    animal->JumpOut();  // the can touched again, or lifted by the truck
    runFor(2);
    EXPECT_EQ(liveObjectsNamed("Raccoon Draggable"), 1);
}

TEST_F(Raccoon, ACowDoesNotJump) {
    load(scene("cow", "Prefabs/Test/RaccoonDraggable"));
    comp<Animal>("Raccoon")->JumpOut();
    runFor(2);
    EXPECT_FALSE(animBool("Can/Raccoon", "Jump"));
    EXPECT_EQ(liveObjectsNamed("Raccoon Draggable"), 0);
    EXPECT_FLOAT_EQ(obj("Can/Raccoon").position().x, 0);
}

TEST_F(Raccoon, WithoutItsTemplateTheRaccoonStaysWhereItLandedAndSaysWhy) {
    platform::LogCapture log;
    load(scene("raccoon", "Prefabs/Test/Missing"));
    comp<Animal>("Raccoon")->JumpOut();
    runFor(2);
    EXPECT_EQ(liveObjectsNamed("Raccoon"), 1);
    EXPECT_NEAR(obj("Raccoon").position().x, 3.0f, 1e-4f);
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "cannot make"));
}

TEST_F(Raccoon, TheGarbageTrucksCanKicksItOutOnce) {
    // A site's trash can with the raccoon in it: the truck's grab (or the can's first tap)
    // calls the can's KickRaccoon, which asks the raccoon to jump out.
    load(scene("raccoon", "Prefabs/Test/RaccoonDraggable") + R"(,
        {"name": "TrashCan", "position": [0, 0], "components": [
           {"class": "Rigidbody2D", "bodyType": "Kinematic"}, {"class": "Trashcan", "raccoon": "@Can/Raccoon"}]})");
    auto* can = comp<wheelwise::Trashcan>("TrashCan");
    ASSERT_NE(can, nullptr);
    can->KickRaccoon();
    EXPECT_TRUE(animBool("Can/Raccoon", "Jump"));
    can->KickRaccoon();
    runFor(2);
    EXPECT_EQ(liveObjectsNamed("Raccoon Draggable"), 1);
}
