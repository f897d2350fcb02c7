// The renderer's order of drawing, its settings, pictures, and the interpolation of things
// that move in physics steps.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "DrawFixture.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/ProjectSettings.h"
#include "platform/ShapeRenderer.h"
#include "platform/SpriteRenderer.h"

namespace draw_test {
namespace {

using platform::Color;
using platform::DrawItem;
using platform::ShapeRenderer;

// Sets up objects in a headless engine, runs frames, and checks the renderer through its item
// list, counters, log lines and pixels. These describe the latest frame, so each change to a scene
// is followed by a frame before it is checked. The view is 10 units high on 180 rows, which makes
// 18 pixels a unit with the camera's centre at (160, 90). The interpolation tests choose the frame
// length themselves, so that frames fall at known points between the 0.02 second physics steps.
platform::Camera* addCamera(platform::Engine& e, float size = 5) {
    platform::Object& o = e.createObject("Camera");
    o.setTag("MainCamera");
    o.setLocalPosition({0, 0, -10});
    auto* c = o.addComponent<platform::Camera>();
    c->orthographicSize = size;
    return c;
}

// Sets neither position nor size, so boxes made here lie on top of each other; the sorting tests
// therefore read the item list and not the pixels.
ShapeRenderer* addBox(platform::Engine& e, const char* name, const std::string& layer, int order,
                      Color fill) {
    auto* s = e.createObject(name).addComponent<ShapeRenderer>();
    s->sortingLayer = layer;
    s->orderInLayer = order;
    s->fillColor = fill;
    return s;
}

class Sorting : public DrawFixture {};

TEST_F(Sorting, LayerRankThenOrderThenSubmission) {
    addCamera(h.engine());
    // The red component of each box is its expected place in the drawing order, / 8.
    addBox(h.engine(), "fg", "Foreground", -5, {6 / 8.0f, 0, 0, 1});
    // def2a and def2b share layer and order, so only the order they were added in can put 3 before
    // 4.
    addBox(h.engine(), "def2a", "Default", 2, {3 / 8.0f, 0, 0, 1});
    addBox(h.engine(), "bg9", "Background", 9, {1 / 8.0f, 0, 0, 1});
    addBox(h.engine(), "def2b", "Default", 2, {4 / 8.0f, 0, 0, 1});
    addBox(h.engine(), "bg0", "Background", 0, {0 / 8.0f, 0, 0, 1});
    addBox(h.engine(), "defneg", "Default", -1, {2 / 8.0f, 0, 0, 1});
    platform::LogCapture log;
    addBox(h.engine(), "unknown", "NoSuchLayer", 3,
           {5 / 8.0f, 0, 0, 1});  // drawn in Default, order 3
    frame();
    // A second frame, so that a warning repeated on each frame would be counted twice below.
    frame();
    const auto items = renderer->drawnItems();
    ASSERT_EQ(items.size(), 7u);
    // Multiplying by 8 gives back the expected place: "fg" has 6 / 8 and must be item 6, even
    // though its order of -5 is the lowest of all, because the layer's rank is compared first.
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_FLOAT_EQ(items[i]->fill.r * 8, static_cast<float>(i));
    EXPECT_EQ(log.count("Unknown sorting layer 'NoSuchLayer': drawn in Default"), 1)
        << "logged once, not every frame";
}

TEST_F(Sorting, ScreenItemsComeAfterWorldItems) {
    addCamera(h.engine());
    addBox(h.engine(), "world", "Foreground", 1000, {1, 0, 0, 1});
    // Submits with the lowest numbers while the world box has order 1000, so only the drawing
    // space can put the circle last.
    struct Source : platform::ScreenDrawSource {
        void submitScreenItems(platform::DrawList& out) override {
            out.begin(-1000, -1000, platform::DrawSpace::Screen);
            out.circle({10, 10}, 5, {0, 1, 0, 1});
        }
    } source;
    renderer->addScreenSource(&source);
    frame();
    // The source is a local object whose address the renderer holds. It is taken out before the
    // first ASSERT, which could leave the test early with the pointer still registered.
    renderer->removeScreenSource(&source);
    const auto items = renderer->drawnItems();
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items.front()->space, platform::DrawSpace::World);
    EXPECT_EQ(items.back()->space, platform::DrawSpace::Screen);
}

TEST_F(Sorting, OnDemandMakesPixelsOnlyWhenAsked) {
    addCamera(h.engine());
    ShapeRenderer* box = addBox(h.engine(), "box", "Default", 0, {1, 0, 0, 1});
    box->size = {20, 20};  // covers the view
    renderer->setRasterizeOnDemand(true);
    frame();
    EXPECT_TRUE(near(pixel(160, 90), 0, 0, 0)) << "nothing drawn yet";
    box->fillColor = {0, 1, 0, 1};
    frame();
    // Green proves that the newest frame's items are drawn: the red of the first frame was never
    // turned into pixels and must not appear.
    renderer->rasterize();
    EXPECT_TRUE(near(pixel(160, 90), 0, 255, 0)) << "the last frame's items, drawn when asked";
    const std::string file = (h.content().path() / "od.png").string();
    box->fillColor = {0, 0, 1, 1};
    frame();
    ASSERT_TRUE(renderer->saveScreenshot(file));
    EXPECT_TRUE(near(pixel(160, 90), 0, 0, 255)) << "a screenshot draws the pending frame first";
}

class Shapes : public DrawFixture {};

TEST_F(Shapes, ConcaveOutlinesAreTriangulatedOnceWhileTheyStayTheSame) {
    platform::Camera* cam = addCamera(h.engine());
    auto* s = h->createObject("Hill").addComponent<ShapeRenderer>();
    s->shape = platform::ShapeKind::Polygon;
    for (int i = 0; i <= 400; ++i)  // a long wavy ground, as a hill terrain draws it
        s->points.push_back(
            {-20 + 0.1f * static_cast<float>(i), std::sin(0.3f * static_cast<float>(i))});
    s->points.push_back({20, -3});
    s->points.push_back({-20, -3});
    frame();
    // The counter covers one frame only, which is why it can read 0 after the next frame.
    EXPECT_EQ(renderer->stats().triangulations, 1u);
    cam->object().setLocalPosition({3, 1, -10});  // the camera moving does not change the triangles
    frame();
    EXPECT_EQ(renderer->stats().triangulations, 0u);
    // The outline has 401 wave points and 2 bottom corners, so 403 - 2 = 401 triangles. They must
    // still be drawn when none are computed anew.
    EXPECT_GT(renderer->stats().triangles, 400u);
    // With the camera at (3, 1), row 150 is 60 pixels below the centre: y = 1 - 60 / 18, about
    // -2.33. That lies between the wave's lowest point, -1, and the bottom edge at -3.
    EXPECT_TRUE(near(pixel(160, 150), 255, 255, 255)) << "ground below the wave";
    s->object().setLocalPosition({0, 0.5f});  // moved: new world outline
    frame();
    EXPECT_EQ(renderer->stats().triangulations, 1u);
}

TEST(RenderSettings, ReadFromTheProjectWithDefaultsForBadEntries) {
    platform::ProjectSettings p;
    p.setDocument(nlohmann::json::parse(
        R"({"render": {"sortingLayers": ["Background", "UI"], "clearColor": "#336699", "font": "Fonts/Kid.ttf"}})"));
    auto s = platform::RenderSettings::fromProject(p, "/content");
    // A list that leaves out Default gets it in front, so it ranks lowest here, and the listed
    // layers keep their own order.
    EXPECT_EQ(s.sortingLayers, (std::vector<std::string>{"Default", "Background", "UI"}))
        << "Default always exists";
    EXPECT_NEAR(s.clearColor.g, 0x66 / 255.0f, 1e-4f);
    EXPECT_EQ(s.font, "/content/Fonts/Kid.ttf");

    // Capturing starts after the good document was read, so the two lines counted below come from
    // the bad one.
    platform::LogCapture log;
    p.setDocument(nlohmann::json::parse(
        R"({"render": {"sortingLayers": [1, 2], "clearColor": "blue-ish"}})"));
    auto bad = platform::RenderSettings::fromProject(p, "/content");
    EXPECT_EQ(bad.sortingLayers, (std::vector<std::string>{"Default"}));
    EXPECT_EQ(bad.clearColor, platform::RenderSettings{}.clearColor);
    EXPECT_EQ(log.lines().size(), 2u);
}

// --- pictures -----------------------------------------------------------------------------------

// A 2 x 1 picture: red on the left, blue on the right.
void writeTwoColourPng(const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint8*>(s->pixels);
    const Uint8 data[8] = {255, 0, 0, 255, 0, 0, 255, 255};
    // With a single row there is no padding to step over, so the eight bytes can be copied
    // straight to the start of the pixels.
    std::copy(data, data + 8, px);
    // A failed ASSERT returns from this helper only, not from the test that called it, and it
    // needs the helper to return void.
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
}

class Pictures : public DrawFixture {};

TEST_F(Pictures, SpriteShowsThePictureAndFlips) {
    std::filesystem::create_directories(h.content().path() / "Pictures");
    writeTwoColourPng((h.content().path() / "Pictures" / "two.png").string());
    addCamera(h.engine());
    platform::Object& o = h->createObject("Sprite");
    auto* sprite = o.addComponent<platform::SpriteRenderer>();
    sprite->picture = "Pictures/two.png";
    sprite->pixelsPerUnit = 0.25f;  // 2 x 1 pixels -> 8 x 4 world units
    frame();
    // The sprite is 8 units or 144 pixels wide and covers columns 88 to 232, so 120 and 200 fall
    // well inside the two halves and 240 falls outside.
    EXPECT_TRUE(near(pixel(160 - 40, 90), 255, 0, 0)) << "left half red";
    EXPECT_TRUE(near(pixel(160 + 40, 90), 0, 0, 255)) << "right half blue";
    EXPECT_TRUE(near(pixel(160 + 80, 90), 0, 0, 0)) << "outside the sprite";
    sprite->flipX = true;
    frame();
    EXPECT_TRUE(near(pixel(160 - 40, 90), 0, 0, 255)) << "flipped: left half blue";
    sprite->color = {1, 1, 1, 0.5f};
    frame();
    // The flip is still on, so the left half is blue: 255 x 0.5 over black is about 128.
    EXPECT_TRUE(near(pixel(160 - 40, 90), 0, 0, 128, 8)) << "half opacity over black";
}

TEST_F(Pictures, TurnedSpriteTurnsCounterClockwise) {
    std::filesystem::create_directories(h.content().path() / "Pictures");
    writeTwoColourPng((h.content().path() / "Pictures" / "two.png").string());
    addCamera(h.engine());
    platform::Object& o = h->createObject("Sprite");
    o.setLocalRotation(90);  // the picture's left (red) half now points down
    auto* sprite = o.addComponent<platform::SpriteRenderer>();
    sprite->picture = "Pictures/two.png";
    sprite->pixelsPerUnit = 0.25f;
    frame();
    // Turned on its side, the 144 pixel length covers rows 18 to 162, so rows 130 and 50 each lie
    // inside one colour.
    EXPECT_TRUE(near(pixel(160, 90 + 40), 255, 0, 0)) << "red below the centre";
    EXPECT_TRUE(near(pixel(160, 90 - 40), 0, 0, 255)) << "blue above";
    sprite->flipX = true;  // mirrored left to right, then turned: red on top
    frame();
    EXPECT_TRUE(near(pixel(160, 90 - 40), 255, 0, 0));
    EXPECT_TRUE(near(pixel(160, 90 + 40), 0, 0, 255));
}

TEST_F(Pictures, MissingPictureIsLoggedOnceAndDrawsNothing) {
    addCamera(h.engine());
    platform::LogCapture log;
    auto* sprite = h->createObject("Sprite").addComponent<platform::SpriteRenderer>();
    sprite->picture = "Pictures/none.png";
    // An explicit size gives the sprite an area over the centre even though no picture can supply
    // one, so the black pixel below means that nothing was drawn.
    sprite->size = {4, 4};
    h.frames(5);
    int lines = 0;
    for (const auto& l : log.lines())
        if (l.text.find("Pictures/none.png") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(near(pixel(160, 90), 0, 0, 0));
    sprite->picture = "../outside.png";
    frame();
    EXPECT_TRUE(
        log.hasContaining(platform::LogLevel::Warning, "not a path inside the content folder"));
}

TEST_F(Pictures, PictureFromBytesDrawsByName) {
    const std::string file = (h.content().path() / "bytes.png").string();
    writeTwoColourPng(file);
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(renderer->addPicture("download:app1", bytes.data(), bytes.size()));
    // 13 is the length of the text without its end mark. Bytes that do not decode must be refused
    // with false.
    EXPECT_FALSE(renderer->addPicture("download:bad", "not a picture", 13));
    EXPECT_EQ(renderer->pictureSize("download:app1"), (platform::Vec2{2, 1}));
}

// A scene of a camera and, when `picture` is given, one sprite 30 x 30 units big (540 pixels
// square here: big enough for the software renderer to keep it stretched).
std::string sceneShowing(const std::string& picture) {
    // The picture name goes into the JSON text unescaped, so it must not contain quotes or
    // backslashes.
    std::string s = R"({"objects": [{"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
        "components": [{"class": "Camera", "orthographicSize": 5}]})";
    if (!picture.empty())
        s += R"(, {"name": "Sky", "components": [{"class": "SpriteRenderer", "picture": ")" +
             picture + R"(", "size": [30, 30]}]})";
    return s + "]}";
}

// A file that cannot be opened gives an empty vector, not an error, so callers notice only when
// the bytes are used.
std::vector<char> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A game goes through many scenes: the pictures of those left behind must not stay decoded for
// good, but going back and forth between two scenes must not load them again each time.
TEST_F(Pictures, PicturesNoRecentSceneDrewAreLetGoAndLoadedAgainWhenDrawn) {
    std::filesystem::create_directories(h.content().path() / "Pictures");
    writeTwoColourPng((h.content().path() / "Pictures" / "two.png").string());
    const std::vector<char> bytes =
        fileBytes((h.content().path() / "Pictures" / "two.png").string());
    ASSERT_TRUE(renderer->addPicture("download:app1", bytes.data(), bytes.size()));
    platform::LogCapture log;

    // Each scene is given a frame before the next is loaded, because it is drawing that marks a
    // picture as used. The download is never drawn here, so it would be the first to go if
    // pictures made from bytes aged like those from files.
    ASSERT_TRUE(h->loadSceneFromText(sceneShowing("Pictures/two.png"), "sky"));
    frame();
    // The download and two.png. The missing picture adds nothing to the count, which is still 2
    // after its scene.
    EXPECT_EQ(renderer->picturesHeld(), 2u);
    EXPECT_EQ(renderer->stretchedPictures(), 1u);
    ASSERT_TRUE(h->loadSceneFromText(sceneShowing("Pictures/none.png"), "missing"));
    frame();
    ASSERT_TRUE(h->loadSceneFromText(sceneShowing(""), "empty"));
    frame();
    EXPECT_EQ(renderer->picturesHeld(), 2u) << "drawn two scenes ago: kept";
    ASSERT_TRUE(h->loadSceneFromText(sceneShowing(""), "empty again"));
    frame();
    EXPECT_EQ(renderer->picturesHeld(), 1u) << "drawn three scenes ago: let go, the download kept";
    EXPECT_EQ(renderer->stretchedPictures(), 0u) << "its stretched copy goes with it";

    ASSERT_TRUE(h->loadSceneFromText(sceneShowing("Pictures/two.png"), "sky again"));
    frame();
    EXPECT_EQ(renderer->picturesHeld(), 2u);
    // The sprite is 540 pixels wide around column 160, so it overfills the 320 columns and its
    // colours meet at the middle of the view.
    EXPECT_TRUE(near(pixel(10, 90), 255, 0, 0)) << "loaded again: left half red";
    EXPECT_TRUE(near(pixel(310, 90), 0, 0, 255)) << "right half blue";
    // One scene more than it took to let two.png go above.
    for (const char* name : {"a", "b", "c", "d"}) {
        ASSERT_TRUE(h->loadSceneFromText(sceneShowing(""), name));
        frame();
    }
    EXPECT_EQ(renderer->pictureSize("download:app1"), (platform::Vec2{2, 1}))
        << "a picture made from bytes stays until it is removed";
    ASSERT_TRUE(h->loadSceneFromText(sceneShowing("Pictures/none.png"), "missing again"));
    frame();
    int lines = 0;
    for (const auto& l : log.lines())
        if (l.text.find("Pictures/none.png") != std::string::npos) ++lines;
    // The failure is remembered for longer than a picture is held: many scenes lie between the two
    // that ask for this file.
    EXPECT_EQ(lines, 1) << "a missing picture is still logged once";
}

// The renderer keeps a large opaque picture stretched to the size it is drawn at, found by the
// picture's texture; a picture removed or replaced must take that copy with it (a new texture
// may be made at the freed one's address, and would show the old picture).
TEST_F(Pictures, APictureRemovedOrReplacedTakesItsStretchedCopyWithIt) {
    const std::string file = (h.content().path() / "two.png").string();
    writeTwoColourPng(file);
    // Read before the green picture is written to the same file, so both sets of bytes are at
    // hand.
    const std::vector<char> two = fileBytes(file);
    SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(green, nullptr, SDL_MapRGBA(green->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(green, file.c_str()), 0);
    SDL_FreeSurface(green);
    const std::vector<char> greenBytes = fileBytes(file);

    ASSERT_TRUE(renderer->addPicture("download:sky", two.data(), two.size()));
    ASSERT_TRUE(h->loadSceneFromText(sceneShowing("download:sky"), "sky"));
    frame();
    EXPECT_EQ(renderer->stretchedPictures(), 1u);
    ASSERT_TRUE(renderer->addPicture("download:sky", greenBytes.data(), greenBytes.size()));
    // Checked before the next frame, because drawing the sprite makes a new stretched copy and
    // would hide an old one left behind.
    EXPECT_EQ(renderer->stretchedPictures(), 0u) << "replaced";
    frame();
    EXPECT_TRUE(near(pixel(100, 90), 0, 255, 0)) << "the new picture is drawn";
    EXPECT_EQ(renderer->stretchedPictures(), 1u);
    renderer->removePicture("download:sky");
    EXPECT_EQ(renderer->stretchedPictures(), 0u) << "removed";
    // The loaded scene's sprite still names this picture, so adding it again is enough to show it
    // without loading the scene anew.
    ASSERT_TRUE(renderer->addPicture("download:sky", two.data(), two.size()));
    frame();
    EXPECT_TRUE(near(pixel(10, 90), 255, 0, 0));
    EXPECT_TRUE(near(pixel(310, 90), 0, 0, 255));
}

// --- interpolation ----------------------------------------------------------------------------

// Moves its object one unit to the right every physics step (50 units per second).
struct Stepper : platform::Component {
    // Changes x alone and keeps the rest, so a camera stays at z = -10 while it moves.
    void fixedUpdate() override {
        platform::Vec3 p = object().localPosition();
        p.x += 1;
        object().setLocalPosition(p);
    }
};

class Interpolation : public DrawFixture {};

TEST_F(Interpolation, CameraAndBodiesDrawBetweenTheLastTwoSteps) {
    platform::Camera* cam = addCamera(h.engine());
    cam->object().addComponent<Stepper>();
    platform::Object& box = h->createObject("Box");
    box.addComponent<Stepper>();
    auto* shape = box.addComponent<ShapeRenderer>();
    shape->size = {1, 1};
    // 100 Hz: a step every second frame.
    h.frames(4, 0.01);  // steps at 0.02 and 0.04: x went 0 -> 1 -> 2
    ASSERT_FLOAT_EQ(cam->object().position().x, 2);
    h.frames(1, 0.01);  // t = 0.05: half-way between the steps at 0.04 and 0.06
    // The blend runs from the step before last to the last one: x was 1 at 0.02 and 2 at 0.04, so
    // half-way gives 1 + 0.5 x (2 - 1) = 1.5, although the object itself already stands at 2.
    EXPECT_NEAR(renderer->interpolationAlpha(), 0.5f, 1e-3f);
    EXPECT_NEAR(cam->viewPosition().x, 1.5f, 1e-3f);
    // The box is drawn at the same blend, so it does not shift against the camera.
    const auto items = renderer->drawnItems();
    ASSERT_EQ(items.size(), 1u);
    float cx = 0;
    // The mean of the corners is the centre of the box, whichever corner comes first in the
    // outline.
    for (auto p : items[0]->points) cx += p.x / static_cast<float>(items[0]->points.size());
    EXPECT_NEAR(cx, 1.5f, 1e-3f);
}

TEST_F(Interpolation, DrawablesThatDoNotFollowTheirObjectAreDrawnAsGiven) {
    addCamera(h.engine());
    platform::Object& emitter = h->createObject("Emitter");
    emitter.addComponent<Stepper>();
    auto* shape = emitter.addComponent<ShapeRenderer>();
    shape->followsObject = false;  // as particles in world space do
    // The same five frames as in the test above: the object stands at 2, and a blended drawing
    // would be at 1.5.
    h.frames(5, 0.01);
    const auto items = renderer->drawnItems();
    ASSERT_EQ(items.size(), 1u);
    float cx = 0;
    for (auto p : items[0]->points) cx += p.x / static_cast<float>(items[0]->points.size());
    EXPECT_NEAR(cx, 2, 1e-3f) << "the current pose, not the blend (1.5)";
}

TEST_F(Interpolation, ObjectMovedOutsidePhysicsIsDrawnWhereItIs) {
    platform::Camera* cam = addCamera(h.engine());
    cam->object().addComponent<Stepper>();
    h.frames(5, 0.01);
    cam->object().setLocalPosition({100, 0, -10});  // a warp, as a tunnel does
    h.frames(1, 0.01);
    // Blending across the warp would put the view somewhere between the old place near 2 and 100.
    EXPECT_FLOAT_EQ(cam->viewPosition().x, 100);
    h.frames(1, 0.01);  // the next step blends from the warped place, not from before it
    // A step adds one unit, so a blend that starts at the warped place cannot pass 101, and one
    // that starts before the warp would fall below 100.
    EXPECT_GE(cam->viewPosition().x, 100);
    EXPECT_LE(cam->viewPosition().x, 101);
}

TEST_F(Interpolation, SteadyMotionAtDisplayRatesAbove50Hz) {
    for (double hz : {60.0, 120.0, 144.0}) {
        SCOPED_TRACE(hz);
        platform::Camera* cam = addCamera(h.engine());
        cam->object().addComponent<Stepper>();
        // Ten frames last at least 0.069 seconds even at 144 Hz, so more than two steps have run
        // and there is a pair to blend before measuring starts.
        h.frames(10, 1.0 / hz);
        float last = cam->viewPosition().x;
        // 50 units a second spread over the frames: about 0.833 a frame at 60 Hz and 0.347 at 144
        // Hz. The unblended position would move by 0 or 1 instead.
        const float expectedStep = static_cast<float>(50.0 / hz);
        for (int i = 0; i < 60; ++i) {
            h.frames(1, 1.0 / hz);
            const float x = cam->viewPosition().x;
            EXPECT_NEAR(x - last, expectedStep, 0.02f) << "frame " << i;
            last = x;
        }
        // Each rate makes its own camera, so the old one goes first; otherwise two objects would
        // carry the MainCamera tag.
        h->destroy(&cam->object());
        frame();
    }
}

TEST_F(Interpolation, SwitchedOffDrawsCurrentPoses) {
    platform::Camera* cam = addCamera(h.engine());
    cam->object().addComponent<Stepper>();
    renderer->setInterpolation(false);
    h.frames(5, 0.01);
    // After five frames of 0.01 seconds the blended view would be at 1.5 and the object at 2, so
    // the two can agree only with blending off.
    EXPECT_FLOAT_EQ(cam->viewPosition().x, cam->object().position().x);
}

}  // namespace
}  // namespace draw_test
