// Fonts and text pictures for the renderer, over SDL2_ttf. The font files are read once into
// memory (the first that exists of a list: the project's own font, DejaVu Sans from
// fonts-dejavu-core, then other common free fonts); faces are opened per pixel size and style
// as needed, and each rendered run of text is kept as a texture keyed by its text, size and
// style, so a label that does not change costs one hash look-up per frame.
// Without any font file, text is not drawn (logged once) and measures as zero.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

class FontCache {
public:
    // `candidates`: font files to try in order (see defaultFontCandidates).
    explicit FontCache(const std::vector<std::string>& candidates);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The regular font files looked for, after `projectFont` (a full path; may be empty).
    [[nodiscard]] static std::vector<std::string> defaultFontCandidates(
        const std::string& projectFont);

    [[nodiscard]] bool available() const noexcept { return !regular_.bytes.empty() && !failed_; }
    [[nodiscard]] const std::string& fontPath() const noexcept { return regular_.path; }

    struct Metrics {
        int ascent = 0, lineSkip = 0;
    };
    // Sizes are whole pixels, clamped to 1..512.
    [[nodiscard]] Metrics metrics(int px, bool bold, bool italic);
    // Width in pixels of one line of text.
    [[nodiscard]] int measure(const std::string& text, int px, bool bold, bool italic);

    struct Run {
        SDL_Texture* texture = nullptr;  // white glyphs on transparent; nullptr for empty text
        int width = 0, height = 0;
    };
    // The texture of one line of text (made on first use, then cached).
    const Run& run(SDL_Renderer* renderer, const std::string& text, int px, bool bold, bool italic);

    // Once per frame: textures unused for a while are freed when the cache grows large.
    void endFrame();
    // Drops every texture (the renderer is about to change).
    void dropTextures();
    [[nodiscard]] std::size_t textureCount() const noexcept { return runs_.size(); }

private:
    struct FontFile {
        std::string path;
        std::vector<unsigned char> bytes;
    };
    struct Face {
        TTF_Font* font = nullptr;
        std::uint64_t lastUse = 0;
    };
    struct CachedRun {
        Run run;
        std::uint64_t lastUse = 0;
    };
    TTF_Font* face(int px, bool bold, bool italic);

    FontFile regular_, bold_, italic_, boldItalic_;
    std::unordered_map<std::uint32_t, Face> faces_;
    std::unordered_map<std::string, CachedRun> runs_;
    std::string key_;  // reused to build look-up keys without allocating each time
    std::uint64_t frame_ = 1;
    bool ttfReady_ = false;
    bool failed_ = false;
};

}  // namespace platform
