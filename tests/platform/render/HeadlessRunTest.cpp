// The game program run headless end to end: scripted input presses a UI button whose click
// hides a panel; the script's screenshot shows the panel, the one at the end does not.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "support/Headless.h"

namespace {

// Builds a content folder in a temporary place, points the game at it through an environment
// variable, and runs the whole program from its command line. kScene is the only scene and kScript
// the input played into it; pngPixel then reads the pictures the run left on disk. The folder and
// the variable must be in place before runGame, and the pictures can be checked only after it
// returns. The second test uses the same scene to check the exit code when the final picture
// cannot be written.
const char* kScene = R"({"objects": [
  {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"class": "Camera"}]},
  {"name": "Canvas", "components": [{"class": "Canvas", "referenceResolution": [320, 180]}], "children": [
    {"name": "Red", "components": [
       {"class": "UIRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [60, 90], "sizeDelta": [80, 80]},
       {"class": "UIImage", "color": "#ff0000", "raycastTarget": false}]},
    {"name": "Hide", "components": [
       {"class": "UIRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [240, 90], "sizeDelta": [80, 80]},
       {"class": "UIImage", "color": "#0000ff"},
       {"class": "UIButton", "onClick": [{"target": "@Canvas/Red", "call": "SetActive", "arg": false}]}]}
  ]}
]})";

// SHOTS stands for the output folder and is filled in by the test. The first picture is taken
// before the tap, and the time between tap and quit lets the click take effect before the end
// picture. The tap's y of 90 is half of 180, so it is the same row counted from the top or the
// bottom.
const char* kScript = R"({"events": [
  {"t": 0, "type": "screenshot", "file": "SHOTS/first.png"},
  {"t": 0.05, "type": "tap", "x": 240, "y": 90},
  {"t": 0.4, "type": "quit"}
]})";

// The -1 defaults lie outside 0..255, so a picture that could not be read fails the colour checks
// instead of passing as black.
struct Rgb {
    int r = -1, g = -1, b = -1;
};

Rgb pngPixel(const std::string& file, int x, int y) {
    Rgb out;
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) return out;
    // Whatever format the PNG loads as, this gives four bytes a pixel in the order red, green,
    // blue, alpha, which the address sum below relies on.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) return out;
    if (x < c->w && y < c->h) {
        // The pitch is the length of a row in bytes and may include padding, so it is used instead
        // of width x 4.
        const auto* p = static_cast<const Uint8*>(c->pixels) + y * c->pitch + x * 4;
        out = {p[0], p[1], p[2]};
    }
    SDL_FreeSurface(c);
    return out;
}

TEST(HeadlessRun, ScriptedTapClicksAndScreenshotsAreWritten) {
    testing_support::TempDir content;
    content.write(
        "project.json",
        R"({"title": "Test", "firstScene": "Buttons", "render": {"clearColor": "#000000"}})");
    content.write("scenes/Buttons.json", kScene);
    const std::string shots = (content.path() / "out").string();
    // The program makes no folder for a screenshot, as the next test checks, so this one must
    // exist before the run.
    std::filesystem::create_directory(shots);
    std::string script = kScript;
    script.replace(script.find("SHOTS"), 5, shots);
    const std::string scriptFile = content.write("script.json", script).string();

    ::setenv("WHEELWISE_CONTENT", content.str().c_str(), 1);
    std::string error;
    auto options = wheelwise::parseCommandLine({"--headless", "--size", "320x180", "--input",
                                                scriptFile, "--screenshot", shots + "/end.png"},
                                               error);
    ASSERT_TRUE(options) << error;
    // The result is kept and checked only after the variable is cleared, because a failed ASSERT
    // leaves the test at once.
    const int rc = wheelwise::runGame(*options, "wheelwise");
    ::unsetenv("WHEELWISE_CONTENT");
    ASSERT_EQ(rc, 0);

    const Rgb before = pngPixel(shots + "/first.png", 60, 90);
    EXPECT_EQ(before.r, 255) << "the red panel shows before the tap";
    const Rgb after = pngPixel(shots + "/end.png", 60, 90);
    EXPECT_EQ(after.r, 0) << "the tap on the button hid it";
    const Rgb button = pngPixel(shots + "/end.png", 240, 90);
    EXPECT_GT(button.b, 150) << "the button is still there";
}

// A screenshot asked for and not written fails the run, whichever way the write fails.
TEST(HeadlessRun, AScreenshotThatCannotBeWrittenFailsTheRun) {
    testing_support::TempDir content;
    content.write("project.json", R"({"firstScene": "Buttons"})");
    content.write("scenes/Buttons.json", kScene);
    const std::string blocker = content.write("not-a-folder", "x").string();
    const std::string missing = (content.path() / "missing").string();
    ::setenv("WHEELWISE_CONTENT", content.str().c_str(), 1);
    // Three ways to fail: the parent is a plain file, the parent does not exist, and a Linux
    // device that opens but reports a full disk on writing.
    for (const std::string& file :
         {blocker + "/end.png", missing + "/end.png", std::string("/dev/full")}) {
        std::string error;
        auto options = wheelwise::parseCommandLine(
            {"--headless", "--size", "320x180", "--frames", "2", "--screenshot", file}, error);
        ASSERT_TRUE(options) << error;
        EXPECT_EQ(wheelwise::runGame(*options, "wheelwise"), 1) << file;
    }
    ::unsetenv("WHEELWISE_CONTENT");
    EXPECT_FALSE(std::filesystem::exists(missing)) << "no folder is made for a screenshot";
}

}  // namespace
