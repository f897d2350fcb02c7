// A small scene drawn headless: camera, a red box, a blue circle, a yellow box over the red
// one, world text and a UI panel; the picture (read back and from the PNG) has the right
// colours where each thing is.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "DrawFixture.h"
#include "platform/Log.h"

namespace draw_test {
namespace {

// 320 x 180 pixels, orthographic size 5: 18 pixels per world unit, centre (160, 90).
const char* kScene = R"({"objects": [
  {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"class": "Camera", "orthographicSize": 5, "backgroundColor": "#202020"}]},
  {"name": "YellowOnTop", "position": [-5, -1],
   "components": [{"class": "ShapeRenderer", "shape": "box", "size": [1, 1], "fillColor": "#ffff00",
                   "orderInLayer": 5}]},
  {"name": "RedBox", "position": [-6, 0],
   "components": [{"class": "ShapeRenderer", "shape": "box", "size": [4, 4], "fillColor": "#ff0000"}]},
  {"name": "BlueCircle", "position": [4, 1],
   "components": [{"class": "ShapeRenderer", "shape": "circle", "size": [4, 4], "fillColor": "#0000ff",
                   "outlineColor": "#ffffff", "outlineWidth": 0.25}]},
  {"name": "Hull", "position": [0, 3],
   "components": [{"class": "ShapeRenderer", "shape": "polygon", "fillColor": "#00ffff",
                   "points": [[-1, -1], [1, -1], [1, 1], [0, 0], [-1, 1]]}]},
  {"name": "Canvas", "components": [{"class": "Canvas", "referenceResolution": [320, 180]}],
   "children": [
     {"name": "Panel", "components": [
        {"class": "UIRect", "anchorMin": [1, 0], "anchorMax": [1, 0], "anchoredPosition": [-40, 25],
         "sizeDelta": [60, 30]},
        {"class": "UIImage", "color": "#00ff00"}]},
     {"name": "Label", "components": [
        {"class": "UIRect", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
         "anchoredPosition": [4, -4], "sizeDelta": [120, 30]},
        {"class": "UIText", "text": "<b>Go!</b>", "fontSize": 24, "color": "#ffffff", "alignment": "left",
         "verticalAlignment": "top"}]}
   ]}
]})";

struct Probe {
    const char* what;
    int x, y;  // pixels from the top left
    int r, g, b;
};

constexpr Probe kProbes[] = {
    {"background", 150, 170, 0x20, 0x20, 0x20},
    {"red box", 30, 90, 255, 0, 0},
    {"yellow box over the red one (higher order)", 70, 108, 255, 255, 0},
    {"blue circle centre", 232, 72, 0, 0, 255},
    {"blue circle's white outline", 232 + 36, 72, 255, 255, 255},
    {"outside the circle", 232 + 44, 72, 0x20, 0x20, 0x20},
    {"non-convex polygon, left lobe", 150, 30, 0, 255, 255},
    {"non-convex polygon, the notch", 160, 24, 0x20, 0x20, 0x20},
    {"UI panel (bottom right)", 280, 155, 0, 255, 0},
};

class Screenshot : public DrawFixture {};

TEST_F(Screenshot, DrawsTheSceneWithTheExpectedColours) {
    h.writeScene("Shot", kScene);
    ASSERT_TRUE(h->loadSceneNow("Shot")) << h->lastError();
    frame();
    for (const Probe& p : kProbes) EXPECT_TRUE(near(pixel(p.x, p.y), p.r, p.g, p.b)) << p.what;

    // The label's text leaves white pixels in its box at the top left, and nothing outside it.
    int white = 0;
    for (int y = 4; y < 34; ++y)
        for (int x = 4; x < 124; ++x) {
            auto px = pixel(x, y);
            if (px.r > 200 && px.g > 200 && px.b > 200) ++white;
        }
    EXPECT_GT(white, 30) << "the label drew no text";
}

TEST_F(Screenshot, PngHasTheSamePixels) {
    h.writeScene("Shot", kScene);
    ASSERT_TRUE(h->loadSceneNow("Shot")) << h->lastError();
    frame();
    const std::string file = (h.content().path() / "frame.png").string();
    ASSERT_TRUE(renderer->saveScreenshot(file));
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, kWidth);
    EXPECT_EQ(s->h, kHeight);
    for (const Probe& p : kProbes) {
        const auto* px = static_cast<const Uint8*>(s->pixels) + p.y * s->pitch + p.x * 4;
        EXPECT_TRUE(near({px[0], px[1], px[2], px[3]}, p.r, p.g, p.b)) << p.what;
        EXPECT_EQ(px[3], 255) << p.what << ": the picture is opaque";
    }
    SDL_FreeSurface(s);
}

// A screenshot that is not on disk afterwards is a failure, and nothing is made on the way.
TEST_F(Screenshot, AFailedWriteIsAFailureAndMakesNoFolder) {
    frame();
    const std::string blocker = h.content().write("file-not-folder", "x").string();
    const std::string missing = (h.content().path() / "no-such-folder").string();
    const std::pair<const char*, std::string> cases[] = {
        {"a folder under a file", blocker + "/shot.png"},
        {"a missing folder", missing + "/shot.png"},
        {"a full disk", "/dev/full"},
    };
    for (const auto& [what, path] : cases) {
        platform::LogCapture log;
        EXPECT_FALSE(renderer->saveScreenshot(path)) << what;
        EXPECT_TRUE(log.hasContaining(platform::LogLevel::Error, "cannot write")) << what;
    }
    EXPECT_FALSE(std::filesystem::exists(missing)) << "the missing folder was made";
}

}  // namespace
}  // namespace draw_test
