// Text that shrinks to fit its box: the size fitText picks (the largest that fits, never below
// the smallest allowed, a word too long for the width counting as overflow), and a label with
// bestFit drawn inside its rectangle where the same label without it spills out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DrawFixture.h"
#include "platform/FontCache.h"
#include "platform/TextLayout.h"

namespace {

// Checks the size search by laying its answer out a second time. The fixture builds one request
// for fitText and the same request for a plain layout, so a returned size can be tried at its own
// value and one pixel above it. The later part goes through the whole drawing path instead: a
// scene written as JSON is loaded and drawn, and the picture is scanned for lit rows outside the
// label's rectangle.
class TextFit : public ::testing::Test {
protected:
    platform::FontCache fonts{platform::FontCache::defaultFontCandidates("")};
    platform::TextFit fit(const std::string& text, int px, float w, float h, int minPx) {
        platform::TextLayoutRequest req;
        req.text = &text;
        req.px = px;
        req.wrapPx = w;
        return platform::fitText(fonts, req, h, minPx);
    }
    // Lays the text out at exactly px, with no shrinking, so it can confirm or contradict what
    // fit() returned.
    bool fitsAt(const std::string& text, int px, float w, float h) {
        platform::TextLayoutRequest req;
        req.text = &text;
        req.px = px;
        req.wrapPx = w;
        return platform::fitsBox(platform::layoutText(fonts, req), w, h);
    }
};

const std::string kLong =
    "¡Camión volquete, lleva las cajas de herramientas al observatorio, por favor!";

TEST_F(TextFit, PicksTheLargestSizeThatFits) {
    ASSERT_TRUE(fonts.available())
        << "no font installed (scripts/setup installs fonts-dejavu-core)";
    struct Case {
        const char* what;
        std::string text;
        int px, minPx;
        float w, h;
        bool fits;
    } cases[] = {
        {"short: its own size", "Go!", 36, 20, 400, 60, true},
        {"long: shrunk onto the lines there are", kLong, 36, 16, 400, 120, true},
        {"a word longer than the box", "Supercalifragilisticexpialidocious", 36, 10, 300, 200,
         true},
        {"too long even at the smallest size", kLong + " " + kLong + " " + kLong, 36, 30, 300, 80,
         false},
        {"an empty text", "", 36, 20, 100, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // c.px is the upper limit and c.minPx the lower; the two checks on f.px below hold even
        // when nothing fits.
        const platform::TextFit f = fit(c.text, c.px, c.w, c.h, c.minPx);
        EXPECT_EQ(f.fits, c.fits);
        EXPECT_LE(f.px, c.px);
        EXPECT_GE(f.px, c.minPx);
        if (!c.fits) {
            EXPECT_EQ(f.px, c.minPx) << "as small as allowed";
            continue;
        }
        EXPECT_TRUE(fitsAt(c.text, f.px, c.w, c.h));
        // Half a pixel of slack keeps rounding in the measured sizes from failing the case.
        EXPECT_LE(f.block.widestLine, c.w + 0.5f);
        EXPECT_LE(f.block.height, c.h + 0.5f);
        // Only a shrunk text has a larger size left to try. If 36 came down to 30, 31 must
        // overflow; a text still at 36 was not allowed to grow.
        if (f.px < c.px) {
            EXPECT_FALSE(fitsAt(c.text, f.px + 1, c.w, c.h)) << "not the largest";
        }
    }
}

// A label 240 x 48 pixels in the middle of the picture, white text on black.
std::string label(bool bestFit) {
    // The two variants differ only in the bestFit value, so a difference in the picture comes from
    // that alone.
    return std::string(R"({"objects": [{"name": "Canvas", "components": [
        {"class": "Canvas", "scaleMode": "constantPixelSize"}], "children": [
        {"name": "Label", "components": [
          {"class": "UIRect", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [240, 48]},
          {"class": "UIText", "color": "#ffffff", "fontSize": 24, "minFontSize": 8, "bestFit": )") +
           (bestFit ? "true" : "false") + R"(,
           "text": "¡Camión volquete, lleva las cajas de herramientas al observatorio!"}]}]}]})";
}

class FittedLabel : public draw_test::DrawFixture {
protected:
    // Rows of the picture with lit pixels above or below the label's rectangle.
    int litRowsOutside() {
        int rows = 0;
        for (int y = 0; y < draw_test::kHeight; ++y) {
            // Skips the label's own rows: 48 high around row 90, so 66 to 113.
            if (y >= 90 - 24 && y < 90 + 24) continue;
            for (int x = 0; x < draw_test::kWidth; ++x)
                if (pixel(x, y).r > 60) {
                    // One lit pixel is enough for a row; leaving the inner loop here counts it
                    // once however wide the text is.
                    ++rows;
                    break;
                }
        }
        return rows;
    }
};

TEST_F(FittedLabel, StaysInItsRectangleWhereTheSameLabelWithoutBestFitSpills) {
    // The run without bestFit shows that this text really overflows at 24 px. Without it, zero
    // rows outside would prove nothing.
    for (bool bestFit : {false, true}) {
        SCOPED_TRACE(bestFit ? "best fit" : "as set");
        h.writeScene("Label", label(bestFit));
        ASSERT_TRUE(h->loadSceneNow("Label")) << h->lastError();
        frame();
        frame();
        if (bestFit) {
            EXPECT_EQ(litRowsOutside(), 0);
        } else {
            EXPECT_GT(litRowsOutside(), 5) << "the test's text should not fit at 24 px";
        }
    }
}

}  // namespace
