/*
 * Changes case by walking the bytes once: mapText decodes a code point, passes it through upper or
 * lower, and encodes the result. Both mappings turn one code point into one code point, so a
 * letter without a single-character partner in the tables, such as ß, stays as it is.
 */
#include "localization/TextCase.h"

#include <cstdint>

namespace wheelwise {

namespace {

// Decodes one code point at `i`; returns its byte count, 0 when the bytes there are not a
// well-formed sequence (the caller then copies the byte as it is).
int decode(std::string_view s, std::size_t i, char32_t& cp) {
    // char may be signed; without the cast a byte such as 0xC3 could turn negative and fail the
    // tests below.
    auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
    std::uint8_t b = byte(i);
    int n = b < 0x80             ? 1
            : (b & 0xE0) == 0xC0 ? 2
            : (b & 0xF0) == 0xE0 ? 3
            : (b & 0xF8) == 0xF0 ? 4
                                 : 0;
    // Rejects a stray continuation byte and a sequence cut off by the end of the text, before any
    // byte past the end is read.
    if (n == 0 || i + static_cast<std::size_t>(n) > s.size()) return 0;
    if (n == 1) {
        cp = b;
        return 1;
    }
    // Keeps the payload bits of the lead byte. For é (C3 A9), n is 2 and the mask 0x1F, so v
    // starts at 3; the loop then makes (3 << 6) | 0x29 = 0xE9.
    char32_t v = b & (0x7F >> n);
    for (int k = 1; k < n; ++k) {
        std::uint8_t c = byte(i + static_cast<std::size_t>(k));
        if ((c & 0xC0) != 0x80) return 0;
        v = (v << 6) | (c & 0x3F);
    }
    static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    // kMin refuses overlong forms: C0 80 would decode to 0, below the 0x80 that two bytes must
    // reach. Surrogates and values above 0x10FFFF are refused too.
    if (v < kMin[n] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
    cp = v;
    return n;
}

void encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Latin Extended-A pairs its letters upper then lower, starting on an even code point in
// these runs and on an odd one in the others.
bool evenUpperRun(char32_t cp) {
    // The gaps between the runs are deliberate limits: 0x130, 0x131, 0x138, 0x149 and 0x17F have
    // no neighbour as a case partner.
    return (cp >= 0x100 && cp <= 0x12F) || (cp >= 0x132 && cp <= 0x137) ||
           (cp >= 0x14A && cp <= 0x177);
}
bool oddUpperRun(char32_t cp) {
    return (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
}

char32_t upper(char32_t cp) {
    if (cp >= 'a' && cp <= 'z') return cp - 32;
    // 0xF7 is the division sign, in the middle of the letters; lower skips the multiplication sign
    // 0xD7 likewise.
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 32;
    if (cp == 0xFF) return 0x178;
    // œ (0x153) is odd in an even run and becomes 0x152; ž (0x17E) is even in an odd run and
    // becomes 0x17D.
    if (evenUpperRun(cp) && (cp & 1) == 1) return cp - 1;
    if (oddUpperRun(cp) && (cp & 1) == 0) return cp - 1;
    return cp;
}

char32_t lower(char32_t cp) {
    if (cp >= 'A' && cp <= 'Z') return cp + 32;
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 32;
    if (cp == 0x178) return 0xFF;
    if (evenUpperRun(cp) && (cp & 1) == 0) return cp + 1;
    if (oddUpperRun(cp) && (cp & 1) == 1) return cp + 1;
    return cp;
}

template <class Map>
std::string mapText(std::string_view text, Map map) {
    std::string out;
    // Each mapped pair has the same UTF-8 length, so the output is as long as the input.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        int n = decode(text, i, cp);
        if (n == 0) {
            // Steps a single byte, so a valid character right after a bad byte is still decoded.
            out += text[i];
            ++i;
            continue;
        }
        encode(map(cp), out);
        i += static_cast<std::size_t>(n);
    }
    return out;
}

}  // namespace

std::string toUpperUtf8(std::string_view text) {
    return mapText(text, upper);
}
std::string toLowerUtf8(std::string_view text) {
    return mapText(text, lower);
}

}  // namespace wheelwise
