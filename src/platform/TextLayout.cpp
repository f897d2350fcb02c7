/*
 * Turns text into positioned runs in three passes: spans are cut into words, spaces and breaks;
 * these pieces are gathered into lines, wrapping at a width; then each line's pieces are merged by
 * style, measured and placed. Alignment comes last because it needs the width of the whole block.
 * Near the wrap limit the line breaking measures merged runs just as the placing does, so the two
 * agree on what fits. fitText repeats the whole layout at different sizes and lets fitsBox judge
 * each one.
 */
#include "TextLayout.h"

#include <algorithm>
#include <cmath>

#include "FontCache.h"
#include "RichText.h"

namespace platform {
namespace {

// `span` is an index into the span list, through which the style is found later. A Break carries
// no text.
struct Token {
    std::size_t span = 0;
    std::string text;
    enum Kind { Word, Space, Break } kind = Word;
};

// Cuts each span separately, so a token has exactly one style. "a  b\n" gives Word "a", Space of
// two, Word "b", Break.
std::vector<Token> tokenize(const std::vector<TextSpan>& spans) {
    std::vector<Token> out;
    for (std::size_t s = 0; s < spans.size(); ++s) {
        const std::string& t = spans[s].text;
        std::size_t i = 0;
        while (i < t.size()) {
            Token tok;
            tok.span = s;
            if (t[i] == '\n') {
                tok.kind = Token::Break;
                ++i;
            } else if (t[i] == ' ' || t[i] == '\t') {
                tok.kind = Token::Space;
                std::size_t j = i;
                while (j < t.size() && (t[j] == ' ' || t[j] == '\t')) ++j;
                // Tabs become one space each, so the trimming at a wrap needs to look for ' '
                // only.
                tok.text.assign(j - i, ' ');
                i = j;
            } else {
                std::size_t j = i;
                while (j < t.size() && t[j] != ' ' && t[j] != '\t' && t[j] != '\n') ++j;
                tok.text = t.substr(i, j - i);
                i = j;
            }
            out.push_back(std::move(tok));
        }
    }
    return out;
}

}  // namespace

TextBlockLayout layoutText(FontCache& fonts, const TextLayoutRequest& req) {
    TextBlockLayout block;
    // Without text or fonts the result is an empty block: no runs, zero lines, zero size.
    if (!req.text || req.text->empty() || !fonts.available()) return block;
    const float basePx = static_cast<float>(std::max(req.px, 1));
    std::vector<TextSpan> spans;
    if (req.rich) {
        spans = parseRichText(*req.text, basePx, req.bold, req.italic);
    } else {
        TextSpan s;
        s.text = *req.text;
        s.bold = req.bold;
        s.italic = req.italic;
        s.size = basePx;
        spans.push_back(std::move(s));
    }
    // The one place where a span's size becomes whole pixels. Measuring, comparing and drawing
    // must all use it, or widths would belong to another size than the one drawn.
    auto pxOf = [](const TextSpan& s) {
        return std::clamp(static_cast<int>(std::lround(s.size)), 1, 512);
    };

    struct Piece {
        std::size_t span;
        std::string text;
        float width;
    };
    // Sizes are compared after rounding, so 15.6 and 16.2 count as the same 16. Colours matter
    // only when the spans set one.
    auto sameStyle = [&](std::size_t a, std::size_t b) {
        const TextSpan& x = spans[a];
        const TextSpan& y = spans[b];
        return pxOf(x) == pxOf(y) && x.bold == y.bold && x.italic == y.italic &&
               x.hasColor == y.hasColor && (!x.hasColor || x.color == y.color);
    };
    std::vector<std::vector<Piece>> lines(1);
    std::vector<float> widths(1, 0.0f);
    // The width the line will have once drawn with `next` on its end: its pieces merged into
    // runs and measured whole, as below (kerning across words makes that differ from the sum
    // of the pieces by a few pixels).
    std::string run;
    auto drawnWidth = [&](const std::vector<Piece>& line, const Piece& next) {
        float width = 0;
        run.clear();
        std::size_t runSpan = 0;
        auto add = [&](const Piece& p) {
            if (!run.empty() && !sameStyle(runSpan, p.span)) {
                const TextSpan& rs = spans[runSpan];
                width += static_cast<float>(fonts.measure(run, pxOf(rs), rs.bold, rs.italic));
                run.clear();
            }
            if (run.empty()) runSpan = p.span;
            run += p.text;
        };
        for (const Piece& p : line) add(p);
        add(next);
        // add() measures a run only when the style changes, so the last run is still open here and
        // is measured now.
        const TextSpan& rs = spans[runSpan];
        return width + static_cast<float>(fonts.measure(run, pxOf(rs), rs.bold, rs.italic));
    };
    const std::vector<Token> tokens = tokenize(spans);
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const Token& t = tokens[k];
        // A break opens a new line at once, so a text ending in '\n' gets an empty last line,
        // which counts in the height.
        if (t.kind == Token::Break) {
            lines.emplace_back();
            widths.push_back(0);
            continue;
        }
        const TextSpan& s = spans[t.span];
        const float w = static_cast<float>(fonts.measure(t.text, pxOf(s), s.bold, s.italic));
        auto& line = lines.back();
        // The sum of the pieces decides, unless it is too close to the width to tell.
        const float sum = widths.back() + w;
        // With wrapPx 200, a sum of 150 stays and 230 wraps without further measuring; only sums
        // between about 180 and 220 pay for measuring the whole line again.
        const bool close = sum > req.wrapPx * 0.9f && sum < req.wrapPx * 1.1f;
        // Only a word can start a new line; spaces that overrun the width stay where they are. A
        // word on an empty line is kept however long it is, since another break would not help.
        if (req.wrapPx > 0 && t.kind == Token::Word && !line.empty() &&
            (close ? drawnWidth(line, Piece{t.span, t.text, w}) > req.wrapPx : sum > req.wrapPx)) {
            // Break before this word; the spaces at the end of the line do not count.
            while (!line.empty() && line.back().text.find_first_not_of(' ') == std::string::npos) {
                widths.back() -= line.back().width;
                line.pop_back();
            }
            lines.emplace_back();
            widths.push_back(0);
        }
        lines.back().push_back({t.span, t.text, w});
        widths.back() += w;
    }

    // Merge neighbouring pieces of one span into runs, measured whole (kerning across words).
    float y = 0;
    std::vector<float> lineWidths;
    // Index in block.runs of each line's first run. The next line's start marks its end, which is
    // how the alignment pass below finds the runs to shift.
    std::vector<std::size_t> lineStart;
    for (auto& line : lines) {
        int ascent = 0, skip = 0;
        std::vector<TextRunLayout> runs;
        for (const Piece& p : line) {
            const TextSpan& s = spans[p.span];
            // The style is compared, not the span index, so neighbouring spans that look alike
            // join as well.
            if (!runs.empty() && runs.back().px == pxOf(s) && runs.back().bold == s.bold &&
                runs.back().italic == s.italic && runs.back().hasColor == s.hasColor &&
                (!s.hasColor || runs.back().color == s.color)) {
                runs.back().text += p.text;
                continue;
            }
            TextRunLayout r;
            r.text = p.text;
            r.px = pxOf(s);
            r.bold = s.bold;
            r.italic = s.italic;
            r.hasColor = s.hasColor;
            r.color = s.color;
            runs.push_back(std::move(r));
        }
        if (runs.empty()) {
            // An empty line still takes the height of the label's own size.
            FontCache::Metrics m = fonts.metrics(static_cast<int>(basePx), req.bold, req.italic);
            ascent = m.ascent;
            skip = m.lineSkip;
        }
        // The line's largest ascent must be known before a run can be placed, hence a pass of its
        // own.
        for (const auto& r : runs) {
            FontCache::Metrics m = fonts.metrics(r.px, r.bold, r.italic);
            ascent = std::max(ascent, m.ascent);
            skip = std::max(skip, m.lineSkip);
        }
        float x = 0;
        lineStart.push_back(block.runs.size());
        for (auto& r : runs) {
            FontCache::Metrics m = fonts.metrics(r.px, r.bold, r.italic);
            r.x = x;
            // Puts all runs of the line on one baseline: with a line ascent of 20, a run whose
            // ascent is 12 starts 8 pixels lower.
            r.y = y + static_cast<float>(ascent - m.ascent);
            x += static_cast<float>(fonts.measure(r.text, r.px, r.bold, r.italic));
            block.runs.push_back(std::move(r));
        }
        lineWidths.push_back(x);
        y += static_cast<float>(skip);
    }
    block.lines = static_cast<int>(lines.size());
    block.height = y;
    block.width = req.wrapPx > 0 ? req.wrapPx : 0;
    for (float w : lineWidths) block.widestLine = std::max(block.widestLine, w);
    block.width = std::max(block.width, block.widestLine);
    const float share =
        req.align == TextAlign::Left ? 0.0f : (req.align == TextAlign::Center ? 0.5f : 1.0f);
    for (std::size_t l = 0; l < lineWidths.size(); ++l) {
        const float shift = std::floor((block.width - lineWidths[l]) * share);
        const std::size_t end = l + 1 < lineStart.size() ? lineStart[l + 1] : block.runs.size();
        for (std::size_t r = lineStart[l]; r < end; ++r) block.runs[r].x += shift;
    }
    return block;
}

// Only the width has a value meaning "no limit"; a heightPx of 0 is a real limit.
bool fitsBox(const TextBlockLayout& block, float widthPx, float heightPx) noexcept {
    // Half a pixel of slack: sizes and widths are rounded to whole pixels on the way.
    if (widthPx > 0 && block.widestLine > widthPx + 0.5f) return false;
    return block.height <= heightPx + 0.5f;
}

// `req` is taken by value because each try overwrites its px. A minPx above the requested size is
// brought down to it, leaving a single size to try.
TextFit fitText(FontCache& fonts, TextLayoutRequest req, float heightPx, int minPx) {
    const int top = std::max(req.px, 1);
    const int bottom = std::clamp(minPx, 1, top);
    auto tryAt = [&](int px) {
        req.px = px;
        TextFit f;
        f.px = px;
        f.block = layoutText(fonts, req);
        f.fits = fitsBox(f.block, req.wrapPx, heightPx);
        return f;
    };
    TextFit best = tryAt(top);
    if (best.fits || top == bottom) return best;
    TextFit low = tryAt(bottom);
    // When even the smallest size overflows, the sizes between are not tried: the search relies on
    // a smaller size fitting wherever a larger one does.
    if (!low.fits) return low;
    // low fits, top does not: narrow the gap between them.
    int lo = bottom, hi = top;
    best = std::move(low);
    // lo always fits, hi never does, and `best` is the layout at lo. From 10 and 30: 20 fits, 25
    // does not, 22 fits, 23 does not, so 22 is returned.
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        TextFit f = tryAt(mid);
        if (f.fits) {
            lo = mid;
            best = std::move(f);
        } else {
            hi = mid;
        }
    }
    return best;
}

}  // namespace platform
