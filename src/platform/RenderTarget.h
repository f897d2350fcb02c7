// Where the renderer draws: an SDL renderer over a window, or over an offscreen RGBA surface
// (headless runs and tests; needs no display). Owns the SDL renderer; the window, when there
// is one, belongs to the Window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace platform {

class RenderTarget {
public:
    // An offscreen surface of w x h pixels drawn by SDL's software renderer.
    // nullptr (with the reason in `error`) when SDL cannot make it.
    [[nodiscard]] static std::unique_ptr<RenderTarget> offscreen(int width, int height,
                                                                 std::string& error);
    // A renderer for the window: accelerated with vsync when the driver has it, else software.
    [[nodiscard]] static std::unique_ptr<RenderTarget> forWindow(SDL_Window* window, bool vsync,
                                                                 std::string& error);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    [[nodiscard]] SDL_Renderer* renderer() const noexcept { return renderer_; }
    [[nodiscard]] bool headless() const noexcept { return surface_ != nullptr; }
    // The offscreen surface drawn on (nullptr for a window).
    [[nodiscard]] const SDL_Surface* surface() const noexcept { return surface_; }
    // Drawing size in pixels (the window's may change when it is resized).
    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    // Offscreen only: a new surface of this size (the renderer is made again; textures made
    // for the old one must be dropped by the caller first). False when SDL cannot.
    bool resize(int width, int height);

    void clear(Color c);
    // Shows the frame in the window (nothing offscreen). After this the window's picture can
    // no longer be read back.
    void present();
    [[nodiscard]] bool presentedSinceClear() const noexcept { return presented_; }

    // The frame as RGBA bytes, rows from the top. False when the pixels cannot be read.
    bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const;
    // One pixel (x from the left, y from the top); components 0..255.
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
    };
    [[nodiscard]] Pixel pixel(int x, int y) const;
    // Writes the frame as a PNG. False (and an error line in the log) when it cannot.
    bool savePng(const std::string& path) const;

    // True for SDL's software renderer (offscreen, or a window without a GPU driver).
    [[nodiscard]] bool software() const;
    // True when presenting waits for the display's refresh.
    [[nodiscard]] bool vsync() const;
    // A readable name of the SDL renderer in use ("software", "opengl", ...).
    [[nodiscard]] std::string driverName() const;

private:
    RenderTarget() = default;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen only
    bool presented_ = false;
};

}  // namespace platform
