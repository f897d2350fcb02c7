// The game's own collectible templates, hint arrow and their animations: every template builds
// into a deliverable that lands on the ground, and the outline and arrow animations do what the
// code asks of them.
#include <filesystem>
#include <string>

#include "LevelFixture.h"
#include "jobs/Collectible.h"
#include "jobs/HintIcon.h"
#include "platform/Collider2D.h"
#include "platform/ShapeRenderer.h"

using namespace wheelwise;
using level_test::LevelFixture;

namespace {

// One template under Prefabs/Collectibles and the kind and tag it must have once built. The name
// also becomes part of the test's name, so it must be unique and valid there.
struct TemplateCase {
    const char* name;
    ObjectType type;
    const char* tag;
};

class CollectibleTemplates : public LevelFixture {
protected:
    // Copies the project's content into the folder the harness loads from, in the constructor so
    // that it is there before a test body loads a scene.
    CollectibleTemplates() {
        namespace fs = std::filesystem;
        const fs::path from = testing_support::projectContentDir();
        const fs::path to = h.content().path();
        for (const char* dir :
             {"Prefabs/Collectibles", "Prefabs/Hints", "Animations/Collectibles"}) {
            // fs::copy makes the last folder of a path but not its parents, so Prefabs and
            // Animations have to exist first.
            fs::create_directories(to / dir);
            fs::copy(from / dir, to / dir,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
    }
    // Places the template as "Thing", whatever its own name, 2 units up so that it has to fall.
    // For "Brick" the path becomes Prefabs/Collectibles/Brick.
    void loadOne(const std::string& name) {
        load(R"({"name": "Thing", "template": "Prefabs/Collectibles/)" + name +
             R"(", "position": [0, 2]})");
    }
};

// WithParamInterface rather than TestWithParam, because LevelFixture already brings the test base
// class and TestWithParam would add a second one.
class EveryTemplate : public CollectibleTemplates,
                      public ::testing::WithParamInterface<TemplateCase> {};

// Checks the object as built, before any time runs, then again after its landing. ASSERT ends the
// test where a null pointer would be used further down.
TEST_P(EveryTemplate, IsADeliverableThatLandsAndGetsItsArrow) {
    const auto& p = GetParam();
    loadOne(p.name);
    platform::Object& o = obj("Thing");
    auto* c = o.getComponent<Collectible>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->type, p.type);
    EXPECT_EQ(o.tag(), p.tag);
    EXPECT_EQ(o.layer(), kLayerLoose);
    auto* rb = o.getComponent<platform::Rigidbody2D>();
    ASSERT_NE(rb, nullptr);
    EXPECT_FLOAT_EQ(rb->mass(), c->originalMass);
    auto* col = o.getComponent<platform::Collider2D>();
    ASSERT_NE(col, nullptr);
    EXPECT_TRUE(col->hasShape());
    platform::Object* outline = c->highlightedObj.get();
    ASSERT_NE(outline, nullptr);
    auto* anim = outline->getComponent<platform::Animator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->hasController());
    EXPECT_FALSE(outline->getComponentsInChildren<platform::ShapeRenderer>().empty());
    EXPECT_GE(o.getComponentsInChildren<platform::ShapeRenderer>().size(),
              2u);  // a drawing, not a box
    h.runFor(2.0);
    EXPECT_EQ(o.layer(), kLayerOnGround);
    ASSERT_NE(c->hintArrow(), nullptr);
    EXPECT_NE(c->hintArrow()->getComponent<HintIcon>(), nullptr);
    EXPECT_LT(o.position().y, 1.9f);  // it fell
}

// Ball is the one case with another tag, LadderItem. TelescopeLens builds as telescope_lens_heli,
// which a level can override, as the last test does.
INSTANTIATE_TEST_SUITE_P(
    LevelOne, EveryTemplate,
    ::testing::Values(TemplateCase{"CrateTools", ObjectType::crate_tools, "Deliver"},
                      TemplateCase{"Brick", ObjectType::brick, "Deliver"},
                      TemplateCase{"BeamTall", ObjectType::beam_tall, "Deliver"},
                      TemplateCase{"LumberBunch", ObjectType::lumber_bunch, "Deliver"},
                      TemplateCase{"Dirt", ObjectType::dirt, "Deliver"},
                      TemplateCase{"TelescopeLens", ObjectType::telescope_lens_heli, "Deliver"},
                      TemplateCase{"Clock", ObjectType::clock, "Deliver"},
                      TemplateCase{"Column", ObjectType::column, "Deliver"},
                      TemplateCase{"Obelisk", ObjectType::obelisk, "Deliver"},
                      TemplateCase{"StatueElephant", ObjectType::statue_elephant, "Deliver"},
                      TemplateCase{"Ball", ObjectType::soccerball, "LadderItem"}),
    [](const auto& p) { return std::string(p.param.name); });

// Drives the outline's states by its flags alone: Pulse, Full, still Full, None. The two frames
// after each change let the animator move on before it is asked.
TEST_F(CollectibleTemplates, TheOutlinePulsesOnTheGroundAndShinesWhileHeld) {
    loadOne("CrateTools");
    h.runFor(1.0);
    auto& anim = *comp<Collectible>("Thing").highlightedObj->getComponent<platform::Animator>();
    EXPECT_TRUE(anim.isInState("Pulse"));
    // What the dragging code sets when it takes and lets go of the crate.
    anim.setBool("PlussOutline", false);
    anim.setBool("FullOutline", true);
    h.frames(2);
    EXPECT_TRUE(anim.isInState("Full"));
    // FullOutline has to win over NoOutline while both are set; the outline goes dark only when
    // FullOutline is cleared below.
    anim.setBool("NoOutline", true);
    h.frames(2);
    EXPECT_TRUE(anim.isInState("Full"));  // still lit while it falls
    anim.setBool("FullOutline", false);
    h.frames(2);
    EXPECT_TRUE(anim.isInState("None"));
}

TEST_F(CollectibleTemplates, TheArrowFadesAndRemovesItselfWhenItsCrateIsPickedUp) {
    loadOne("Brick");
    h.runFor(1.5);
    Collectible& c = comp<Collectible>("Thing");
    platform::Object* arrow = c.hintArrow();
    ASSERT_NE(arrow, nullptr);
    comp<platform::Rigidbody2D>("Thing").setVelocity({0, 8});
    h.runFor(0.1);
    // The collectible drops its pointer early, but the arrow object lives on until its fade ends,
    // so the two are checked separately.
    EXPECT_EQ(c.hintArrow(), nullptr);  // faded and forgotten
    EXPECT_TRUE(exists("Thing/HintArrow"));
    h.runFor(0.6);  // the fade's 0.4 s and its closing event
    EXPECT_FALSE(exists("Thing/HintArrow"));
}

// The "set" block must beat the template's values: type goes from telescope_lens_heli to
// telescope_lens, and "@Site" becomes a pointer to the scene's object.
TEST_F(CollectibleTemplates, APlacedTemplateTakesTheLevelsOwnValues) {
    load(R"({"name": "Site"},
            {"name": "Lens", "template": "Prefabs/Collectibles/TelescopeLens", "position": [4, 2],
             "set": {"Collectible": {"type": "telescope_lens", "jobSitePosition": "@Site", "tapOk": false}}})");
    auto& c = comp<Collectible>("Lens");
    EXPECT_EQ(c.type, ObjectType::telescope_lens);
    EXPECT_EQ(c.jobSitePosition.get(), &obj("Site"));
    EXPECT_FALSE(c.tapOk);
    // The outline reference inside the template has to lead to this copy's own child, under the
    // name Lens that the level gave it.
    EXPECT_EQ(c.highlightedObj.get(), &obj("Lens/Outline"));
    EXPECT_NEAR(c.originalPosition.x, 4, 1e-5);
}

}  // namespace
