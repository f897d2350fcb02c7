/*
 * Wraps an SDL renderer that draws either into a window or into a surface in memory, and reads the
 * finished frame back as RGBA bytes or a PNG. Whether surface_ is set tells the two kinds apart,
 * and nearly every method branches on it. A frame runs from clear through drawing to present; a
 * window's pixels should be read before present, since SDL does not promise the back buffer's
 * contents afterwards. Saving goes through readPixels, then an in-memory PNG encoder, then the
 * file writer.
 */
#include "RenderTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "BinaryFile.h"
#include "Log.h"

namespace platform {
namespace {

// Clamps, then rounds to nearest by adding a half before the cast truncates: 0.5 becomes 127.5 +
// 0.5 = 128, and 1 becomes 255.5, cut to 255.
Uint8 channel(float v) {
    return static_cast<Uint8>(clamp01(v) * 255.0f + 0.5f);
}

// SDL_image writes PNGs through an SDL_RWops; this one appends to a vector, so the file
// itself is written by BinaryFile::write, which reports a failed write (SDL's file writer
// does not report one that fails at the end, on a full disk).
size_t appendToVector(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size * count);
    // SDL expects the number of items written, not bytes; a smaller number would read as a failed
    // write.
    return count;
}

bool encodePng(SDL_Surface* surface, std::vector<std::uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->type = SDL_RWOPS_UNKNOWN;
    // The stream is write-only: size and seek answer -1 and read gives nothing, as the encoder
    // just writes from front to back.
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = appendToVector;
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    // The stream only borrows the vector, which must outlive the save call below.
    rw->hidden.unknown.data1 = &out;
    // The last argument makes SDL_image close the stream when done, which runs the close handler
    // above and frees it; freeing it here as well would be a double free.
    return IMG_SavePNG_RW(surface, rw, 1) == 0;
}

}  // namespace

std::unique_ptr<RenderTarget> RenderTarget::offscreen(int width, int height, std::string& error) {
    std::unique_ptr<RenderTarget> t(new RenderTarget());
    if (!t->resize(width, height)) {
        error = std::string("cannot make an offscreen picture: ") + SDL_GetError();
        return nullptr;
    }
    return t;
}

std::unique_ptr<RenderTarget> RenderTarget::forWindow(SDL_Window* window, bool vsync,
                                                      std::string& error) {
    std::unique_ptr<RenderTarget> t(new RenderTarget());
    // Vsync is requested only for the accelerated renderer; the software fallback asks for no such
    // flag. Callers can learn the outcome from vsync() and software().
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    t->renderer_ = SDL_CreateRenderer(window, -1, flags);
    if (!t->renderer_) {
        Log::warning(std::string("No accelerated renderer (") + SDL_GetError() +
                     "); drawing in software");
        t->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!t->renderer_) {
        error = std::string("cannot make a renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    // SDL's default draw mode overwrites, so without this, translucent fills and lines would
    // replace what lies under them.
    SDL_SetRenderDrawBlendMode(t->renderer_, SDL_BLENDMODE_BLEND);
    return t;
}

// The renderer goes first because an offscreen one draws into surface_.
RenderTarget::~RenderTarget() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// Builds the new surface and renderer completely before letting go of the old pair, so a failure
// leaves the target usable at its former size. Sizes are clamped, not refused: 0 becomes 1 and
// 20000 becomes 16384. The new picture starts without the old one's contents, and anything tied to
// the old renderer, such as its textures, goes with it.
bool RenderTarget::resize(int width, int height) {
    if (renderer_ && !surface_) return false;  // a window's renderer follows the window
    width = std::clamp(width, 1, 16384);
    height = std::clamp(height, 1, 16384);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        SDL_FreeSurface(s);
        return false;
    }
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = s;
    renderer_ = r;
    // The blend mode belongs to the renderer, so each new one needs it set again.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

int RenderTarget::width() const {
    if (surface_) return surface_->w;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

// For a window this is the renderer's output size in pixels, which can differ from the window's
// size on high-DPI displays.
int RenderTarget::height() const {
    if (surface_) return surface_->h;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void RenderTarget::clear(Color c) {
    SDL_SetRenderDrawColor(renderer_, channel(c.r), channel(c.g), channel(c.b), 255);
    SDL_RenderClear(renderer_);
    presented_ = false;
}

// An offscreen picture has nothing to show, so only the flag changes.
void RenderTarget::present() {
    if (!surface_) SDL_RenderPresent(renderer_);
    presented_ = true;
}

// Fills rgba with tightly packed rows, top row first, four bytes a pixel in R, G, B, A order.
bool RenderTarget::readPixels(std::vector<std::uint8_t>& rgba, int& w, int& h) const {
    w = width();
    h = height();
    if (w <= 0 || h <= 0) return false;
    rgba.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    if (surface_) {
        // SDL may still hold batched draw commands; without the flush the surface could lack the
        // latest drawing.
        SDL_RenderFlush(renderer_);
        if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
        const auto* src = static_cast<const std::uint8_t*>(surface_->pixels);
        // Copied row by row because the surface's pitch may exceed w * 4, while the output has no
        // padding: at w = 100, row 2 starts at byte 800.
        for (int y = 0; y < h; ++y)
            std::copy_n(src + static_cast<std::ptrdiff_t>(y) * surface_->pitch,
                        static_cast<std::size_t>(w) * 4,
                        rgba.begin() + static_cast<std::ptrdiff_t>(y) * w * 4);
        if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
        return true;
    }
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) ==
           0;
}

RenderTarget::Pixel RenderTarget::pixel(int x, int y) const {
    Pixel p;
    // A point outside the picture gives the default Pixel, as does a failed read below.
    if (x < 0 || y < 0 || x >= width() || y >= height()) return p;
    if (surface_) {
        SDL_RenderFlush(renderer_);
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) +
                          static_cast<std::ptrdiff_t>(y) * surface_->pitch;
        const std::uint8_t* px = row + static_cast<std::ptrdiff_t>(x) * 4;
        return {px[0], px[1], px[2], px[3]};
    }
    SDL_Rect r{x, y, 1, 1};
    std::uint8_t buf[4] = {};
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, buf, 4) == 0)
        p = {buf[0], buf[1], buf[2], buf[3]};
    return p;
}

bool RenderTarget::savePng(const std::string& path) const {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (!readPixels(rgba, w, h)) {
        Log::error("Screenshot " + path + ": cannot read the frame: " + SDL_GetError());
        return false;
    }
    // The frame is opaque: a PNG with alpha would show holes where blending left it below 1.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    // This surface borrows rgba's memory instead of copying it, so rgba must stay alive and
    // unresized until the surface is freed.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::error("Screenshot " + path + ": " + SDL_GetError());
        return false;
    }
    std::vector<std::uint8_t> png;
    const bool encoded = encodePng(s, png);
    SDL_FreeSurface(s);
    if (!encoded) {
        Log::error("Screenshot " + path + ": cannot encode: " + IMG_GetError());
        return false;
    }
    if (auto error = BinaryFile::write(path, png)) {
        Log::error("Screenshot " + path + ": cannot write: " + *error);
        return false;
    }
    return true;
}

bool RenderTarget::software() const {
    SDL_RendererInfo info{};
    // Offscreen targets are always built with SDL's software renderer, so there is no need to ask.
    if (surface_) return true;
    return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool RenderTarget::vsync() const {
    SDL_RendererInfo info{};
    return !surface_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

std::string RenderTarget::driverName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

}  // namespace platform
