/*
 * Loads up to four font files into memory at construction and serves line metrics, widths and
 * textures of text from them. All of these go through face(), which opens one face per size and
 * style and closes the least recently used when its table is full. Textures live in a second
 * cache. Both caches stamp their entries with frame_, which endFrame() advances, so ageing works
 * only if endFrame() is called once a frame. Textures belong to the renderer they were made with
 * and must be dropped before it changes.
 */
#include "FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "BinaryFile.h"
#include "Log.h"

namespace platform {
namespace {

constexpr std::size_t kMaxFaces = 48;
constexpr std::size_t kMaxRuns = 1024;
constexpr std::uint64_t kKeepFrames = 120;
constexpr std::size_t kMaxFontBytes = 64u * 1024u * 1024u;

bool readAll(const std::string& path, std::vector<unsigned char>& out) {
    BinaryFileRead file = BinaryFile::read(path, kMaxFontBytes);
    out = std::move(file.bytes);
    // Callers judge success by emptiness alone, so bytes that came with a failed read must not
    // stay.
    if (file.status != BinaryFileRead::Status::Ok) out.clear();
    return !out.empty();
}

// "…/DejaVuSans.ttf" -> "…/DejaVuSans-Bold.ttf" and the like.
std::string variant(const std::string& path, const char* suffix) {
    auto dot = path.rfind('.');
    if (dot == std::string::npos) return {};
    std::string base = path.substr(0, dot);
    // Roboto-Regular.ttf with "-Bold" becomes Roboto-Bold.ttf: the 8 characters of "-Regular" go
    // first, or the result would be Roboto-Regular-Bold.ttf.
    if (base.size() > 8 && base.ends_with("-Regular")) base.resize(base.size() - 8);
    return base + suffix + path.substr(dot);
}

}  // namespace

std::vector<std::string> FontCache::defaultFontCandidates(const std::string& projectFont) {
    std::vector<std::string> c;
    if (!projectFont.empty()) c.push_back(projectFont);
    c.insert(c.end(), {
                          "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                          "/usr/share/fonts/dejavu/DejaVuSans.ttf",
                          "/usr/share/fonts/TTF/DejaVuSans.ttf",
                          "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
                          "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
                          "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
                          "/system/fonts/Roboto-Regular.ttf",
                      });
    return c;
}

FontCache::FontCache(const std::vector<std::string>& candidates) {
    if (TTF_Init() != 0) {
        Log::error(std::string("Text cannot be drawn: ") + TTF_GetError());
        return;
    }
    ttfReady_ = true;
    for (const std::string& path : candidates) {
        if (!readAll(path, regular_.bytes)) continue;
        regular_.path = path;
        break;
    }
    if (!available()) {
        Log::error("No font file found: text is not drawn");
        return;
    }
    // Bold and italic faces of the same family when they are installed; else SDL_ttf's
    // synthetic styles on the regular face.
    const char* boldNames[] = {"-Bold", "Bold"};
    const char* italicNames[] = {"-Oblique", "-Italic", "Oblique", "Italic"};
    const char* boldItalicNames[] = {"-BoldOblique", "-BoldItalic", "BoldOblique", "BoldItalic"};
    // The first suffix that yields a readable file wins: for FreeSans.ttf, FreeSans-Bold.ttf is
    // tried before FreeSansBold.ttf.
    for (const char* s : boldNames)
        if (bold_.bytes.empty() && readAll(variant(regular_.path, s), bold_.bytes))
            bold_.path = variant(regular_.path, s);
    for (const char* s : italicNames)
        if (italic_.bytes.empty() && readAll(variant(regular_.path, s), italic_.bytes))
            italic_.path = variant(regular_.path, s);
    for (const char* s : boldItalicNames)
        if (boldItalic_.bytes.empty() && readAll(variant(regular_.path, s), boldItalic_.bytes))
            boldItalic_.path = variant(regular_.path, s);
}

// Order matters: faces read from the byte buffers, which are members and outlive this body, and
// they have to be closed before TTF_Quit.
FontCache::~FontCache() {
    dropTextures();
    for (auto& [k, f] : faces_)
        if (f.font) TTF_CloseFont(f.font);
    faces_.clear();
    if (ttfReady_) TTF_Quit();
}

TTF_Font* FontCache::face(int px, bool bold, bool italic) {
    if (!available()) return nullptr;
    px = std::clamp(px, 1, 512);
    // Size in the upper bits, style in the lowest two: 16 px bold gives 16 * 4 + 1 = 65, bold
    // italic 67.
    const std::uint32_t key =
        static_cast<std::uint32_t>(px) << 2 | (bold ? 1u : 0u) | (italic ? 2u : 0u);
    if (auto it = faces_.find(key); it != faces_.end()) {
        it->second.lastUse = frame_;
        return it->second.font;
    }
    if (faces_.size() >= kMaxFaces) {
        auto oldest = std::min_element(
            faces_.begin(), faces_.end(),
            [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
        // Runs keep only textures, not faces, so a face can go at any time.
        if (oldest->second.font) TTF_CloseFont(oldest->second.font);
        faces_.erase(oldest);
    }
    const FontFile* file = &regular_;
    int synthetic = TTF_STYLE_NORMAL;
    // A real file is preferred to a synthetic style. Bold italic without its own file slants the
    // bold face or, failing that, styles the regular one; the italic file is not used for it.
    if (bold && italic) {
        if (!boldItalic_.bytes.empty())
            file = &boldItalic_;
        else if (!bold_.bytes.empty()) {
            file = &bold_;
            synthetic = TTF_STYLE_ITALIC;
        } else {
            synthetic = TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
        }
    } else if (bold) {
        if (!bold_.bytes.empty())
            file = &bold_;
        else
            synthetic = TTF_STYLE_BOLD;
    } else if (italic) {
        if (!italic_.bytes.empty())
            file = &italic_;
        else
            synthetic = TTF_STYLE_ITALIC;
    }
    // SDL reads straight from this memory without copying, so the file buffers must stay unchanged
    // while a face is open. The 1 passed below makes TTF_OpenFontRW close rw itself, also on
    // failure.
    SDL_RWops* rw = SDL_RWFromConstMem(file->bytes.data(), static_cast<int>(file->bytes.size()));
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
    if (!f) {
        Log::error("Font " + file->path + " cannot be opened: " + TTF_GetError());
        failed_ = true;  // do not try again every frame
        return nullptr;
    }
    TTF_SetFontStyle(f, synthetic);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    faces_[key] = {f, frame_};
    return f;
}

FontCache::Metrics FontCache::metrics(int px, bool bold, bool italic) {
    Metrics m;
    if (TTF_Font* f = face(px, bold, italic)) {
        m.ascent = TTF_FontAscent(f);
        m.lineSkip = TTF_FontLineSkip(f);
    }
    return m;
}

int FontCache::measure(const std::string& text, int px, bool bold, bool italic) {
    if (text.empty()) return 0;
    TTF_Font* f = face(px, bold, italic);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

const FontCache::Run& FontCache::run(SDL_Renderer* renderer, const std::string& text, int px,
                                     bool bold, bool italic) {
    static const Run empty;
    if (text.empty() || !renderer) return empty;
    // Clamped before the key is made, so sizes 512 and 600 share one texture.
    px = std::clamp(px, 1, 512);
    key_.assign(text);
    // Without the separator, "A1" at 2 px and "A" at 12 px would both begin with A12 and collide.
    key_ += '\x1f';
    key_ += std::to_string(px);
    key_ += bold ? 'b' : '-';
    key_ += italic ? 'i' : '-';
    if (auto it = runs_.find(key_); it != runs_.end()) {
        it->second.lastUse = frame_;
        return it->second.run;
    }
    CachedRun c;
    c.lastUse = frame_;
    if (TTF_Font* f = face(px, bold, italic)) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (s) {
            c.run.texture = SDL_CreateTextureFromSurface(renderer, s);
            c.run.width = s->w;
            c.run.height = s->h;
            SDL_FreeSurface(s);
            if (c.run.texture) SDL_SetTextureBlendMode(c.run.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // A failed rendering is stored too, with a null texture, so it is not tried again each frame.
    // The returned reference survives later insertions, but not the removal of its entry in
    // endFrame() or dropTextures().
    return runs_.emplace(key_, c).first->second.run;
}

void FontCache::endFrame() {
    ++frame_;
    if (runs_.size() <= kMaxRuns) return;
    for (auto it = runs_.begin(); it != runs_.end();) {
        // frame_ has already moved on: a run last used in frame 10 goes once frame_ reaches 131,
        // as 10 + 120 < 131.
        if (it->second.lastUse + kKeepFrames < frame_) {
            if (it->second.run.texture) SDL_DestroyTexture(it->second.run.texture);
            it = runs_.erase(it);
        } else {
            ++it;
        }
    }
    if (runs_.size() <= kMaxRuns) return;
    // Still too many live texts (a counter changing every frame): keep only this frame's.
    for (auto it = runs_.begin(); it != runs_.end();) {
        // Runs used in the frame just ended have lastUse equal to frame_ - 1 and stay, even if
        // they alone exceed kMaxRuns.
        if (it->second.lastUse + 1 < frame_) {
            if (it->second.run.texture) SDL_DestroyTexture(it->second.run.texture);
            it = runs_.erase(it);
        } else {
            ++it;
        }
    }
}

// Entries go along with their textures, so the next run() renders them again; open faces do not
// depend on the renderer and stay.
void FontCache::dropTextures() {
    for (auto& [k, c] : runs_)
        if (c.run.texture) SDL_DestroyTexture(c.run.texture);
    runs_.clear();
}

}  // namespace platform
