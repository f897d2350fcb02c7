/*
 * Turns text with inline tags into a flat list of styled spans. parseRichText scans the text once,
 * has readTag recognise a tag at each '<', and tracks open styles in two depth counters (bold,
 * italic) and two stacks (colours, sizes). Each accepted tag first flushes the text before it in
 * the old style, then changes the state. A tag that is not accepted stays in the output as
 * ordinary characters. stripRichText runs the same parser and joins the spans, so both agree on
 * what counts as a tag.
 */
#include "RichText.h"

#include <cstdlib>

namespace platform {
namespace {

int hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Named {
    const char* name;
    Color color;
};
constexpr Named kNames[] = {
    {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},
    {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
    {"orange", {1, 0.647f, 0, 1}},   {"white", {1, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},         {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"purple", {0.5f, 0, 0.5f, 1}},
};

// Reads a plain number or a percentage of `base`: "150%" with base 20 gives 30. `out` is written
// only on success.
bool parseSize(std::string_view v, float base, float& out) {
    if (v.empty()) return false;
    bool percent = v.back() == '%';
    if (percent) v.remove_suffix(1);
    if (v.empty() || v.size() > 16) return false;
    // strtod needs a terminated string, which a view into the text does not provide.
    std::string s(v);
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    // The whole value must be consumed, so "12px" fails; !(d > 0) turns away NaN as well as zero
    // and negatives. The 10000 limit applies before the percentage is worked out.
    if (end != s.c_str() + s.size() || !(d > 0) || d > 10000) return false;
    out = percent ? base * static_cast<float>(d) / 100.0f : static_cast<float>(d);
    return true;
}

enum class Tag { Bold, Italic, Colour, Size, Break, None };

struct Parsed {
    Tag tag = Tag::None;
    bool closing = false;
    std::string_view value;
};

// The tag at text[0] ('<'), its length in `len`; Tag::None when it is not one of ours.
Parsed readTag(std::string_view text, std::size_t& len) {
    Parsed p;
    std::size_t close = text.find('>');
    if (close == std::string_view::npos || close > 64) return p;
    std::string_view body = text.substr(1, close - 1);
    len = close + 1;
    if (!body.empty() && body.front() == '/') {
        p.closing = true;
        body.remove_prefix(1);
    }
    std::string_view name = body, value;
    if (auto eq = body.find('='); eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
        // The length test keeps a single quote character from counting as both ends of a pair.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
    }
    // Tag names in either case: <B> is <b>.
    if ((name == "b" || name == "B") && value.empty())
        p.tag = Tag::Bold;
    else if ((name == "i" || name == "I") && value.empty())
        p.tag = Tag::Italic;
    else if (name == "color" && (p.closing ? value.empty() : !value.empty()))
        p.tag = Tag::Colour;
    else if (name == "size" && (p.closing ? value.empty() : !value.empty()))
        p.tag = Tag::Size;
    else if ((name == "br" || name == "br/") && value.empty() && !p.closing)
        p.tag = Tag::Break;
    // This is a view into the caller's text, so it must not outlive that text.
    p.value = value;
    return p;
}

}  // namespace

bool parseColorText(std::string_view t, Color& out) {
    if (!t.empty() && t.front() == '#') {
        t.remove_prefix(1);
        int v[8] = {};
        for (std::size_t i = 0; i < t.size() && i < 8; ++i)
            if ((v[i] = hex(t[i])) < 0) return false;
        // Multiplying by 17 doubles a hex digit: 8 becomes 136, which is 0x88, and f becomes 255.
        if (t.size() == 3) {
            out = {static_cast<float>(v[0] * 17) / 255.0f, static_cast<float>(v[1] * 17) / 255.0f,
                   static_cast<float>(v[2] * 17) / 255.0f, 1};
            return true;
        }
        if (t.size() != 6 && t.size() != 8) return false;
        // Alpha stays 1 when only six digits are given.
        float c[4] = {1, 1, 1, 1};
        for (std::size_t k = 0; k < t.size() / 2; ++k)
            c[k] = static_cast<float>(v[2 * k] * 16 + v[2 * k + 1]) / 255.0f;
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    for (const Named& n : kNames)
        if (t == n.name) {
            out = n.color;
            return true;
        }
    return false;
}

std::vector<TextSpan> parseRichText(std::string_view text, float baseSize, bool bold, bool italic) {
    std::vector<TextSpan> out;
    int boldDepth = 0, italicDepth = 0;
    std::vector<Color> colours;
    std::vector<float> sizes;
    // Tags can add bold or italic but not switch off what the caller asked for. The innermost open
    // colour and size win.
    auto style = [&] {
        TextSpan s;
        s.bold = bold || boldDepth > 0;
        s.italic = italic || italicDepth > 0;
        s.hasColor = !colours.empty();
        if (s.hasColor) s.color = colours.back();
        s.size = sizes.empty() ? baseSize : sizes.back();
        return s;
    };
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        TextSpan s = style();
        if (!out.empty() && out.back().sameStyle(s)) {
            out.back().text += piece;
        } else {
            s.text = std::string(piece);
            out.push_back(std::move(s));
        }
    };
    std::size_t i = 0, start = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        std::size_t len = 0;
        Parsed p = readTag(text.substr(i), len);
        bool taken = true;
        Color c;
        float size = 0;
        switch (p.tag) {
            case Tag::Bold:
                // A closing tag with nothing open is refused and stays visible, which keeps the
                // depths from going negative and the stacks from being popped when empty.
                if (p.closing) taken = boldDepth > 0;
                break;
            case Tag::Italic:
                if (p.closing) taken = italicDepth > 0;
                break;
            case Tag::Colour:
                taken = p.closing ? !colours.empty() : parseColorText(p.value, c);
                break;
            case Tag::Size:
                // Percentages refer to baseSize, not the enclosing size: with base 20, "50%"
                // inside "200%" gives 10.
                taken = p.closing ? !sizes.empty() : parseSize(p.value, baseSize, size);
                break;
            case Tag::Break:
                break;
            case Tag::None:
                taken = false;
                break;
        }
        if (!taken) {
            // Advancing one character lets a real tag after a stray '<' be found, as in "a < b
            // <b>".
            ++i;
            continue;
        }
        // This must come before the state changes below, or the text ahead of the tag would take
        // the new style.
        append(text.substr(start, i - start));
        switch (p.tag) {
            case Tag::Bold:
                boldDepth += p.closing ? -1 : 1;
                break;
            case Tag::Italic:
                italicDepth += p.closing ? -1 : 1;
                break;
            case Tag::Colour:
                if (p.closing)
                    colours.pop_back();
                else
                    colours.push_back(c);
                break;
            case Tag::Size:
                if (p.closing)
                    sizes.pop_back();
                else
                    sizes.push_back(size);
                break;
            case Tag::Break:
                append("\n");
                break;
            case Tag::None:
                break;
        }
        i += len;
        start = i;
    }
    // Text after the last tag; styles left open simply run to the end.
    append(text.substr(start));
    return out;
}

std::string stripRichText(std::string_view text) {
    std::string s;
    // The base size of 1 has no effect on the result, since only the text is kept; breaks come out
    // as newlines.
    for (const TextSpan& span : parseRichText(text, 1)) s += span.text;
    return s;
}

}  // namespace platform
