// Every line fits its box: each line of each language file, laid out as the renderer lays it
// out (the project's font, the box's text rectangle, the label's size shrunk to fit but never
// below a readable size), in the level's speech box and in its hint box, at every screen shape
// the game supports; the hint volumes' own texts in the hint box too. A line that overflows
// (too many lines for the box, or a word too long for it) fails, naming the shape, the box,
// the language and the key.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/EngineSetup.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/FontCache.h"
#include "platform/Object.h"
#include "platform/ProjectSettings.h"
#include "platform/RenderTarget.h"
#include "platform/Renderer.h"
#include "platform/TextLayout.h"
#include "platform/UIRect.h"
#include "platform/UIText.h"
#include "support/Headless.h"

namespace fs = std::filesystem;

namespace {

struct Shape {
    const char* name;
    int width, height;
};
// Tablets (4:3, 3:2, 16:10), desktops and TVs (16:9) and phones (19.5:9 to 21:9).
const Shape kShapes[] = {{"4:3", 1024, 768},   {"3:2", 1440, 960},   {"16:10", 1280, 800},
                         {"16:9", 1280, 720},  {"16:9", 1920, 1080}, {"19.5:9", 2532, 1170},
                         {"20:9", 2400, 1080}, {"21:9", 2520, 1080}};

// The smallest text a parent reads over a child's shoulder: 30 units of the 1920 x 1080
// layout (20 pixels at 1280 x 720).
constexpr float kReadable = 30;

struct Box {
    const char* name;
    const char* templateName;
    const char* panel;  // the box, and below it its text
    const char* text;
};
const Box kBoxes[] = {{"speech box", "Prefabs/Level/SpeechBox", "SpeechBox", "SpeechBox/Text"},
                      {"hint box", "Prefabs/Level/HintBox", "HintBox", "HintBox/Text"}};

struct Line {
    std::string where;  // language and key, or the scene and object of a hint volume
    std::string text;
};

std::vector<Line> languageLines(const fs::path& content) {
    std::vector<Line> lines;
    for (const char* language : {"english", "french", "spanish", "portuguese"}) {
        std::ifstream in(content / "Languages" / (std::string(language) + ".json"));
        const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
        EXPECT_TRUE(table.is_object()) << language;
        if (!table.is_object()) continue;
        for (const auto& [key, text] : table.items()) {
            // The grown-ups' corner's texts never go into these boxes: its panels have text
            // areas of their own (the privacy policy and the credits scroll).
            if (key.starts_with("zv_parentspage_") || key.starts_with("zv_agegate_") ||
                key.starts_with("zv_moreapps_"))
                continue;
            if (text.is_string()) lines.push_back({std::string(language) + " " + key, text});
        }
    }
    return lines;
}

// The texts hint volumes show as written, wherever a scene or a template puts them.
void hintTexts(const nlohmann::json& j, const std::string& file, std::vector<Line>& out) {
    if (j.is_object()) {
        if (j.value("class", "") == "UIHintVolume" && j.contains("enterText") &&
            j["enterText"].is_string())
            out.push_back({file + " hint", j["enterText"]});
        if (auto set = j.find("set"); set != j.end() && set->is_object())
            for (const auto& [target, fields] : set->items())
                if (target.ends_with("UIHintVolume") && fields.contains("enterText") &&
                    fields["enterText"].is_string())
                    out.push_back({file + " " + target, fields["enterText"]});
        for (const auto& [k, v] : j.items()) hintTexts(v, file, out);
    } else if (j.is_array()) {
        for (const auto& v : j) hintTexts(v, file, out);
    }
}

std::vector<Line> hintVolumeLines(const fs::path& content) {
    std::vector<Line> lines;
    for (const char* dir : {"scenes", "Prefabs"})
        for (const auto& e : fs::recursive_directory_iterator(content / dir)) {
            if (e.path().extension() != ".json") continue;
            std::ifstream in(e.path());
            const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
            hintTexts(j, fs::relative(e.path(), content).string(), lines);
        }
    return lines;
}

// The boxes as the game shows them at one screen size.
class Boxes {
public:
    explicit Boxes(const Shape& shape) {
        platform::EngineConfig cfg;
        cfg.contentDir = testing_support::projectContentDir();
        engine = std::make_unique<platform::Engine>(cfg);
        engine->input().setScreenSize(shape.width, shape.height);
        std::string error;
        EXPECT_TRUE(settings.load(cfg.contentDir, error)) << error;
        wheelwise::installEngineModules(*engine, settings, wheelwise::EngineSetupOptions{});
        for (const Box& b : kBoxes) {
            platform::Object* root = engine->instantiate(b.templateName);
            EXPECT_NE(root, nullptr) << b.templateName;
            if (!root) continue;
            if (platform::Object* panel = root->findChild(b.panel)) panel->setActive(true);
            roots.push_back(root);
        }
        // Lays the canvases out; the boxes pop open over their first half second.
        for (int i = 0; i < 60; ++i) engine->runFrame(1.0 / 60);
    }
    std::unique_ptr<platform::Engine> engine;
    platform::ProjectSettings settings;
    std::vector<platform::Object*> roots;
};

TEST(TextBoxFit, EveryLineOfEveryLanguageFitsItsBoxOnEveryScreen) {
    const fs::path content = testing_support::projectContentDir();
    const std::vector<Line> lines = languageLines(content);
    std::vector<Line> hints = hintVolumeLines(content);
    ASSERT_GT(lines.size(), 100u);

    platform::ProjectSettings project;
    std::string error;
    ASSERT_TRUE(project.load(content.string(), error)) << error;
    platform::FontCache fonts(platform::FontCache::defaultFontCandidates(
        platform::RenderSettings::fromProject(project, content.string()).font));
    ASSERT_TRUE(fonts.available())
        << "no font installed (scripts/setup installs fonts-dejavu-core)";

    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(std::string(shape.name) + " " + std::to_string(shape.width) + "x" +
                     std::to_string(shape.height));
        Boxes boxes(shape);
        ASSERT_EQ(boxes.roots.size(), 2u);
        for (std::size_t b = 0; b < 2; ++b) {
            const Box& box = kBoxes[b];
            SCOPED_TRACE(box.name);
            platform::Object* textObject = boxes.roots[b]->findChild(box.text);
            platform::Object* panelObject = boxes.roots[b]->findChild(box.panel);
            ASSERT_NE(textObject, nullptr);
            ASSERT_NE(panelObject, nullptr);
            auto* label = textObject->getComponent<platform::UIText>();
            auto* rect = textObject->getComponent<platform::UIRect>();
            auto* panelRect = panelObject->getComponent<platform::UIRect>();
            ASSERT_TRUE(label && rect && panelRect);
            platform::Canvas* canvas = rect->canvas();
            ASSERT_NE(canvas, nullptr);

            EXPECT_TRUE(label->bestFit) << "the text does not shrink to fit";
            EXPECT_TRUE(label->wrap);
            EXPECT_GE(label->minFontSize, kReadable) << "shrinks below a readable size";
            const platform::UIBox area = rect->screenBounds();
            const platform::UIBox panel = panelRect->screenBounds();
            ASSERT_NEAR(panel.size().x, panelRect->sizeDelta.x * canvas->scaleFactor(), 1.0f)
                << "the box is not open at its full size";
            EXPECT_GE(area.size().x, 0.6f * panel.size().x)
                << "the text uses " << area.size().x << " of the box's " << panel.size().x
                << " pixels";
            EXPECT_GE(area.min.x, panel.min.x);
            EXPECT_LE(area.max.x, panel.max.x);
            EXPECT_GE(area.min.y, panel.min.y);
            EXPECT_LE(area.max.y, panel.max.y);

            // As the renderer sizes it: canvas units times the canvas's scale, whole pixels.
            const float scale = canvas->scaleFactor();
            const int px = std::max(1, static_cast<int>(std::lround(label->fontSize * scale)));
            const int minPx =
                label->bestFit
                    ? std::clamp(static_cast<int>(std::lround(
                                     std::min(label->minFontSize, label->fontSize) * scale)),
                                 1, px)
                    : px;
            std::vector<const Line*> todo;
            for (const Line& l : lines) todo.push_back(&l);
            if (b == 1)
                for (const Line& l : hints) todo.push_back(&l);
            int overflowing = 0;
            for (const Line* line : todo) {
                platform::TextLayoutRequest req;
                req.text = &line->text;
                req.rich = label->richText;
                req.px = px;
                req.bold = label->bold;
                req.italic = label->italic;
                req.wrapPx = area.size().x;
                req.align = label->alignment;
                const platform::TextFit fit = platform::fitText(fonts, req, area.size().y, minPx);
                if (!fit.fits && ++overflowing <= 20)
                    ADD_FAILURE() << line->where << " overflows: \"" << line->text << "\" takes "
                                  << fit.block.lines << " lines, " << fit.block.widestLine << " x "
                                  << fit.block.height << " px at " << fit.px
                                  << " px; the box holds " << area.size().x << " x "
                                  << area.size().y;
            }
            EXPECT_EQ(overflowing, 0) << "lines overflow";
        }
    }
}

}  // namespace

namespace {

// "Job done!" comes up while the job's done line is being said: both boxes draw over the
// job-complete overlay (its dimming and its star), never under it.
TEST(TextBoxFit, TheBoxesAreReadOverTheJobCompleteOverlay) {
    platform::EngineConfig cfg;
    cfg.contentDir = testing_support::projectContentDir();
    platform::Engine engine(cfg);
    auto order = [&](const char* templateName) {
        platform::Object* root = engine.instantiate(templateName);
        EXPECT_NE(root, nullptr) << templateName;
        auto* canvas = root ? root->getComponent<platform::Canvas>() : nullptr;
        EXPECT_NE(canvas, nullptr) << templateName;
        return canvas ? canvas->sortingOrder : 0;
    };
    const int overlay = order("Prefabs/Level/JobComplete");
    EXPECT_GT(order("Prefabs/Level/SpeechBox"), overlay);
    EXPECT_GT(order("Prefabs/Level/HintBox"), overlay);
}

}  // namespace
