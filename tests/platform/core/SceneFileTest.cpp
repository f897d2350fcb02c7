/*
 * Loads scene files, and the templates they use, from JSON the tests write, and checks either what
 * was built or the message left by a refusal. Good files are judged by the resulting objects and
 * fields, including references, events and template overrides. Bad files go through one
 * parameterised test that wants a telling message and no objects left behind. Kitchen and its
 * Wheel record give the loader a mix of field kinds to fill, and the names they are registered
 * under are the keys the JSON has to use.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/ComponentRegistry.h"
#include "platform/Event.h"
#include "platform/Log.h"
#include "support/Headless.h"

using core_test::Recorder;
using platform::Object;

namespace {

// Being scoped, the enumerator Object does not clash with the platform::Object brought in above.
enum class Mode { Drive, Hose, Object };
// These strings are what a scene file writes for the enum. Another one, such as "Fly" in the
// BadEnum case, fails the load.
WHEELWISE_ENUM_NAMES(Mode, {"Drive", Mode::Drive}, {"Hose", Mode::Hose}, {"Object", Mode::Object})

struct Wheel {
    float mass = 1;
    platform::Ref<Object> pivot;
};
// Names a Wheel's fields for the loader, so that a list of wheels can be read as JSON objects.
// Wheel is a plain record, not a component, and is not registered as a class.
inline void describe(platform::StructFields<Wheel>& f) {
    f.field("mass", &Wheel::mass);
    f.field("pivot", &Wheel::pivot);
}

class Kitchen : public platform::Component {
public:
    Mode mode = Mode::Drive;
    std::vector<int> numbers;
    std::vector<Wheel> wheels;
    platform::Vec2 offset;
    platform::Color colour;
    platform::Event onPress;
    // A path here resolves to the Recorder on the named object, not to the object, so that object
    // must have one; the ReferenceWithoutComponent case shows the refusal for a single reference.
    std::vector<platform::Ref<Recorder>> recorders;
};

// A key that is not registered for its class fails the load, so a new member needs a line here
// before a scene can set it.
WHEELWISE_REGISTER(Kitchen) {
    f.field("mode", &Kitchen::mode);
    f.field("numbers", &Kitchen::numbers);
    f.field("wheels", &Kitchen::wheels);
    f.field("offset", &Kitchen::offset);
    f.field("colour", &Kitchen::colour);
    f.field("onPress", &Kitchen::onPress);
    f.field("recorders", &Kitchen::recorders);
}

}  // namespace

TEST(SceneFiles, SetFieldsOfEveryKindAndWireEvents) {
    testing_support::HeadlessEngine h;
    // k comes first but refers to rig, front and panel further down, so its references can be
    // filled in only once those objects exist. The event entries differ on purpose in form: one
    // names the class, one leaves it out, and one calls SetActive, which belongs to the object
    // itself.
    h.writeScene("S", R"({"objects": [
      {"name": "k", "position": [1, 2], "rotation": 30, "scale": 2, "tag": "Player", "layer": 13,
       "components": [{"class": "Kitchen", "mode": "Hose", "numbers": [1, 2, 3], "offset": [0.5, -1],
                       "colour": "#ff8000", "wheels": [{"mass": 3, "pivot": "@rig/front"}],
                       "recorders": ["@rig/front", "@rig"],
                       "onPress": [{"target": "@rig", "class": "Recorder", "call": "Add", "arg": 5},
                                   {"target": "@rig/front", "call": "Ping"},
                                   {"target": "@panel", "call": "SetActive", "arg": false}]}]},
      {"name": "rig", "components": [{"class": "Recorder", "label": "rig"}],
       "children": [{"name": "front", "components": [{"class": "Recorder", "label": "front"}]}]},
      {"name": "panel"}
    ]})");
    ASSERT_TRUE(h->loadSceneNow("S")) << h->lastError();
    Object* k = h->find("k");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->tag(), "Player");
    EXPECT_EQ(k->layer(), 13);
    EXPECT_FLOAT_EQ(k->localRotation(), 30);
    // A single number for scale sets both axes.
    EXPECT_EQ(k->localScale(), (platform::Vec2{2, 2}));
    auto* kitchen = k->getComponent<Kitchen>();
    EXPECT_EQ(kitchen->mode, Mode::Hose);
    EXPECT_EQ(kitchen->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(kitchen->wheels.size(), 1u);
    EXPECT_FLOAT_EQ(kitchen->wheels[0].mass, 3);
    EXPECT_EQ(kitchen->wheels[0].pivot.get(), h->find("rig/front"));
    ASSERT_EQ(kitchen->recorders.size(), 2u);
    EXPECT_EQ(kitchen->recorders[1]->label, "rig");
    // The green byte of "#ff8000" is hexadecimal 80, which is 128, so the channel becomes 128/255,
    // about 0.502.
    EXPECT_NEAR(kitchen->colour.g, 128 / 255.0f, 1e-6);

    // Runs the three wired calls: Add takes rig's count from 0 to 5, Ping writes to the journal,
    // and SetActive hides the panel from find.
    kitchen->onPress.invoke();
    EXPECT_EQ(h->find("rig")->getComponent<Recorder>()->count, 5);
    EXPECT_EQ(h->find("panel"), nullptr) << "SetActive(false) switched the panel off";
}

TEST(SceneFiles, TemplatesNestAndTakeOverrides) {
    testing_support::HeadlessEngine h;
    // The peer path starts with the template's own root name, Wheel. It has to go on working when
    // an instance is renamed, as Front and Back are below.
    h.writeTemplate("Prefabs/Wheel", R"({"object": {"name": "Wheel", "components": [
        {"class": "Recorder", "label": "wheel", "peer": "@Wheel/Hub"}],
        "children": [{"name": "Hub", "components": [{"class": "Recorder", "label": "hub"}]}]}})");
    // Only Back carries overrides. The key "Recorder" means the component on the instance's root,
    // while "Hub:Recorder" means the one on the child at path Hub. Front keeps the template's
    // values.
    h.writeTemplate("Prefabs/Truck", R"({"object": {"name": "Truck", "children": [
        {"template": "Prefabs/Wheel", "name": "Front", "position": [1, 0]},
        {"template": "Prefabs/Wheel", "name": "Back", "position": [-1, 0],
         "set": {"Recorder": {"label": "back"}, "Hub:Recorder": {"count": 7}}}]}})");
    h.writeScene("S", R"({"objects": [{"template": "Prefabs/Truck", "position": [5, 0]}]})");
    ASSERT_TRUE(h->loadSceneNow("S")) << h->lastError();
    Object* back = h->find("Truck/Back");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getComponent<Recorder>()->label, "back");
    EXPECT_EQ(h->find("Truck/Back/Hub")->getComponent<Recorder>()->count, 7);
    // each instance's inner references point into that instance
    EXPECT_EQ(back->getComponent<Recorder>()->peer.get(),
              h->find("Truck/Back/Hub")->getComponent<Recorder>());
    EXPECT_EQ(h->find("Truck/Front")->getComponent<Recorder>()->peer.get(),
              h->find("Truck/Front/Hub")->getComponent<Recorder>());
    // The truck stands at x = 5 and Back sits at -1 within it, so its world x is 4.
    EXPECT_NEAR(back->position().x, 4, 1e-5);

    // and at run time
    Object* w = h->instantiate("Prefabs/Wheel", platform::Vec2{3, 3}, 0);
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(w->position().y, 3, 1e-5);
    // Catches the error expected from the next call: an unknown template gives a null result and a
    // log entry naming it.
    platform::LogCapture log;
    EXPECT_EQ(h->instantiate("Prefabs/Nothing"), nullptr);
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Error, "Prefabs/Nothing"));
}

TEST(SceneFiles, AnInstanceSwitchesPartsOfItsTemplateOnAndOff) {
    testing_support::HeadlessEngine h;
    h.writeTemplate("Prefabs/Menu", R"({"object": {"name": "Menu", "children": [
        {"name": "Row", "children": [{"name": "Extra", "active": false}, {"name": "Plain"}]}]}})");
    // Each override turns the template's own state round: Extra starts off and Plain starts on, so
    // neither check could pass if the override were ignored.
    h.writeScene("S", R"({"objects": [{"template": "Prefabs/Menu", "set": {
        "Row/Extra": {"active": true}, "Row/Plain": {"active": false}}}]})");
    ASSERT_TRUE(h->loadSceneNow("S")) << h->lastError();
    // (looked up from the root: a switched-off object is not found by its scene path)
    auto part = [&h](const char* path) { return h->find("Menu")->findChild(path); };
    ASSERT_NE(part("Row/Extra"), nullptr);
    ASSERT_NE(part("Row/Plain"), nullptr);
    EXPECT_TRUE(part("Row/Extra")->activeSelf());
    EXPECT_FALSE(part("Row/Plain")->activeSelf());

    // A direct child as "/Child"; only {"active": bool} is taken, and only for a part that is
    // there.
    const struct {
        // One entry for the instance's "set" block, pasted between its braces below.
        const char* set;
        bool loads;
        // Text the error must contain; not used for a case that loads.
        const char* mention;
    } cases[] = {{R"("/Row": {"active": false})", true, ""},
                 {R"("Row/Missing": {"active": true})", false, "Row/Missing"},
                 {R"("Row/Extra": {"active": 1})", false, "active"},
                 {R"("Row/Extra": {"active": true, "name": "x"})", false, "active"}};
    // The number 1 is not accepted in place of true, and a second key beside "active" is refused
    // as well. Both messages have to mention "active".
    for (const auto& c : cases) {
        h.writeScene("T", std::string(R"({"objects": [{"template": "Prefabs/Menu", "set": {)") +
                              c.set + "}}]}");
        EXPECT_EQ(h->loadSceneNow("T"), c.loads) << c.set;
        if (c.loads) {
            ASSERT_NE(part("Row"), nullptr) << c.set;
            EXPECT_FALSE(part("Row")->activeSelf()) << c.set;
        } else {
            EXPECT_NE(h->lastError().find(c.mention), std::string::npos)
                << c.set << ": " << h->lastError();
        }
    }
}

struct BadCase {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters, digits or underscores, as GoogleTest requires.
    const char* name;
    const char* scene;
    // Each fragment must occur somewhere in the message; their order is not checked.
    std::vector<const char*> mustMention;
};

class BadSceneFiles : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadSceneFiles, FailWithOneMessageNamingFileObjectAndField) {
    testing_support::HeadlessEngine h;
    // Self has itself as a child and would nest without end if the loader did not notice. Both
    // templates are written for every case, though only a few cases use them.
    h.writeTemplate("Prefabs/Self",
                    R"({"object": {"name": "Self", "children": [{"template": "Prefabs/Self"}]}})");
    // 3e38 still fits in a float, whose largest value is about 3.4e38, so it takes the loader's
    // own narrower limit on positions to refuse it.
    h.writeTemplate("Prefabs/Far", R"({"object": {"name": "Far", "position": [0, 3e38]}})");
    h.writeScene("Bad", GetParam().scene);
    EXPECT_FALSE(h->loadSceneNow("Bad"));
    const std::string& msg = h->lastError();
    // The scene file is named even when the trouble lies in a template: HugeNumberInATemplate
    // wants Prefabs/Far.json in the message besides this.
    EXPECT_NE(msg.find("Bad.json"), std::string::npos) << msg;
    for (const char* part : GetParam().mustMention)
        EXPECT_NE(msg.find(part), std::string::npos) << msg;
    // Destroyed objects leave at the end of a frame, so one frame is run before counting what
    // remains.
    h.frames(1);
    EXPECT_TRUE(h->objects().empty()) << "nothing of a bad file is left behind";
}

// Each case pairs one broken scene with the fragments its message must hold. Fragments with single
// quotes pin the exact name: "'a/b'" is the object's path from its root, not just b. The large
// numbers test two limits: 1e39 is more than a float can hold, while 1e20 fits in a float and is
// still out of range. The lambda at the end names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSceneFiles,
    ::testing::Values(
        BadCase{"NotJson", "{", {"not valid JSON"}},
        BadCase{"NoObjects", R"({"things": []})", {"objects"}},
        BadCase{
            "WrongFieldType",
            R"({"objects": [{"name": "a", "children": [{"name": "b", "components": [{"class": "Recorder", "count": "x"}]}]}]})",
            {"'a/b'", "'Recorder'", "'count'", "whole number"}},
        BadCase{
            "UnknownField",
            R"({"objects": [{"name": "a", "components": [{"class": "Recorder", "colour": 1}]}]})",
            {"'a'", "'colour'"}},
        BadCase{"UnknownClass",
                R"({"objects": [{"name": "a", "components": [{"class": "Nope"}]}]})",
                {"'a'", "'Nope'"}},
        BadCase{
            "MissingReference",
            R"({"objects": [{"name": "a", "components": [{"class": "Recorder", "other": "@ghost"}]}]})",
            {"'a'", "'other'", "ghost"}},
        BadCase{
            "ReferenceWithoutComponent",
            R"({"objects": [{"name": "a", "components": [{"class": "Recorder", "peer": "@b"}]}, {"name": "b"}]})",
            {"'peer'", "Recorder"}},
        BadCase{
            "BadEnum",
            R"({"objects": [{"name": "a", "components": [{"class": "Kitchen", "mode": "Fly"}]}]})",
            {"'mode'", "Fly"}},
        BadCase{
            "EventToMissingOperation",
            R"({"objects": [{"name": "a", "components": [{"class": "Kitchen", "onPress": [{"target": "@a", "call": "Nope"}]}]}]})",
            {"'onPress'", "Nope"}},
        BadCase{
            "LayerOutOfRange", R"({"objects": [{"name": "a", "layer": 40}]})", {"'a'", "layer"}},
        BadCase{"TemplateContainsItself",
                R"({"objects": [{"template": "Prefabs/Self"}]})",
                {"contains itself"}},
        BadCase{"TemplateMissing",
                R"({"objects": [{"name": "x", "children": [{"template": "Prefabs/Missing"}]}]})",
                {"Prefabs/Missing"}},
        BadCase{"TemplateEscapesContent",
                R"({"objects": [{"template": "../../etc/passwd"}]})",
                {"not allowed"}},
        // Numbers past what a float holds, or what the physics can take, are bad fields.
        BadCase{"PositionPastAFloat",
                R"({"objects": [{"name": "a", "position": [1e39, 0]}]})",
                {"'a'", "'position'", "out of range"}},
        BadCase{"RotationHuge",
                R"({"objects": [{"name": "a", "rotation": 1e308}]})",
                {"'a'", "'rotation'", "out of range"}},
        BadCase{"ScaleHuge",
                R"({"objects": [{"name": "a", "scale": -1e20}]})",
                {"'a'", "'scale'", "out of range"}},
        BadCase{
            "FloatFieldHuge",
            R"({"objects": [{"name": "a", "components": [{"class": "Recorder", "speed": 1e20}]}]})",
            {"'a'", "'Recorder'", "'speed'", "out of range"}},
        BadCase{
            "FloatInARecordPastAFloat",
            R"({"objects": [{"name": "a", "components": [{"class": "Kitchen", "wheels": [{"mass": 1e39}]}]}]})",
            {"'a'", "'Kitchen'", "'wheels'", "out of range"}},
        BadCase{
            "Vec2Huge",
            R"({"objects": [{"name": "a", "components": [{"class": "Kitchen", "offset": [0, -1e300]}]}]})",
            {"'Kitchen'", "'offset'", "out of range"}},
        BadCase{
            "ColourHuge",
            R"({"objects": [{"name": "a", "components": [{"class": "Kitchen", "colour": [1, 1e39, 0]}]}]})",
            {"'Kitchen'", "'colour'", "out of range"}},
        BadCase{"HugeNumberInATemplate",
                R"({"objects": [{"name": "x", "children": [{"template": "Prefabs/Far"}]}]})",
                {"Prefabs/Far.json", "'x/Far'", "'position'", "out of range"}}),
    [](const auto& p) { return p.param.name; });

TEST(SceneFiles, SceneNamesStayInsideTheContentFolder) {
    testing_support::HeadlessEngine h;
    // The last name starts inside the folder but goes one level down and two up, so it would end
    // outside. A check of the first characters alone would let it through.
    for (const char* name : {"../x", "/etc/passwd", "", "a/../../b"}) {
        EXPECT_FALSE(h->loadSceneNow(name)) << name;
        EXPECT_NE(h->lastError().find("not allowed"), std::string::npos) << name;
    }
    // The space is no obstacle, so this load gets as far as wanting the file, and the message
    // names that file and not a forbidden name.
    EXPECT_FALSE(h->loadSceneNow("Job Board"));  // allowed name, missing file
    EXPECT_NE(h->lastError().find("Job Board.json"), std::string::npos);
}

TEST(SceneFiles, AFailedSceneChangeKeepsTheOldSceneAndIsFatal) {
    testing_support::HeadlessEngine h;
    h.writeScene("A", R"({"objects": [{"name": "a"}]})");
    ASSERT_TRUE(h->loadSceneNow("A"));
    platform::LogCapture log;
    // The request itself reports nothing. The failure comes out when the change is carried out in
    // the next frame, as a log entry and the fatal state.
    h->requestScene("Missing");
    h.frames(1);
    EXPECT_TRUE(h->fatal());
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Error, "Missing.json"));
    // The failed change has not cost the old scene its objects.
    EXPECT_NE(h->find("a"), nullptr);
}
