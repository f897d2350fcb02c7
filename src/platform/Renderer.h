// The drawing module. Each frame (after late updates) it asks every active, enabled Drawable
// for its items and every screen source (the UI) for screen items, sorts them — world before
// screen, then by sorting layer rank, then order in layer, then submission order — and draws
// them: world items through the main camera, screen items on the canvas. Polygons (convex
// or not), circles and rounded boxes are filled triangles with an optional outline and a
// one-pixel soft edge; pictures come from the TextureCache, text from the FontCache.
//
// Motion between physics steps: the renderer keeps the pose of every drawn object (and every
// camera) at the last two physics steps. An object that moved only in physics steps is drawn
// between those two poses by the fraction of a step that has passed since the last one
// ((time - fixedTime) / fixedDeltaTime), so a 60, 120 or 144 Hz display shows smooth motion
// from 50 Hz physics. An object moved outside physics steps (a warp, an animation) is drawn
// where it is.
//
// Settings from content/project.json:
//   "render": {"sortingLayers": ["Background", "Default", "Foreground", "UI"],
//              "clearColor": "#87ceeb", "font": "Fonts/Game.ttf"}
// Cost: a loop over the enabled drawables (the engine's list, no walk of the scene) per frame
// and per physics step, nothing for those out of view, a sort of the items, and the triangles
// themselves; text, pictures, non-convex triangulations and stretched opaque pictures are
// cached.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "BakedDrawings.h"
#include "DrawList.h"
#include "EngineModule.h"
#include "Handle.h"
#include "Math.h"
#include "Transform.h"

struct SDL_FRect;
struct SDL_Texture;

namespace platform {

class Engine;
class Object;
class ProjectSettings;
class RenderTarget;
class TextureCache;
class FontCache;
struct TextBlockLayout;

struct RenderSettings {
    std::vector<std::string> sortingLayers{"Default"};
    Color clearColor{0.53f, 0.81f, 0.92f, 1};
    std::string font;  // full path of a font file to prefer; "" for the packaged ones

    // Reads the "render" section (a missing or bad entry keeps the default, with a warning).
    [[nodiscard]] static RenderSettings fromProject(const ProjectSettings& project,
                                                    const std::string& contentDir);
};

// Something that adds screen items each frame (the UI system).
class ScreenDrawSource {
public:
    virtual ~ScreenDrawSource() = default;
    virtual void submitScreenItems(DrawList& out) = 0;
};

class Renderer : public EngineModule {
public:
    Renderer(Engine& engine, RenderSettings settings, std::unique_ptr<RenderTarget> target);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // --- sorting ---------------------------------------------------------------------------
    // The rank of a sorting layer (its index in the project's list). An unknown name ranks as
    // "Default" (logged once per name).
    [[nodiscard]] int sortingLayerRank(std::string_view name);
    [[nodiscard]] const RenderSettings& settings() const noexcept { return settings_; }

    // --- screen sources (not owned; remove before the source goes) ----------------------------
    void addScreenSource(ScreenDrawSource* source);
    void removeScreenSource(ScreenDrawSource* source);

    // --- the frame ---------------------------------------------------------------------------
    void frameStart() override;
    void physicsStep(float dt) override;
    void draw() override;
    void sceneLoaded() override;
    // Headless runs that only want pictures now and then: each frame's items are still
    // collected (and drawables asked), but pixels are made only for a screenshot or pixel
    // read through rasterize(). Off by default.
    void setRasterizeOnDemand(bool on) noexcept { onDemand_ = on; }
    // Makes the pixels of the last collected frame now if they are not made yet.
    void rasterize();
    // Shows the drawn frame (the window); call after any screenshot of this frame.
    void present();
    // Writes the last drawn frame as a PNG. False, logged, when it cannot be written, down
    // to a full disk; a missing folder is not made (a mistyped path is a failure).
    bool saveScreenshot(const std::string& path);
    [[nodiscard]] RenderTarget& target() noexcept { return *target_; }

    // --- interpolation -------------------------------------------------------------------------
    // Fraction of a physics step since the last step (0 inside a step).
    [[nodiscard]] float interpolationAlpha() const;
    // Where an object is drawn this frame (its world matrix, or the interpolated one).
    [[nodiscard]] Affine2 drawnMatrix(const Object& object) const;
    void setInterpolation(bool on) noexcept { interpolate_ = on; }

    // --- baked drawings ----------------------------------------------------------------------
    // Drawings that stay the same are drawn once into a texture and copied from there (see
    // BakedDrawings.h). On by default in SDL's software renderer, where triangles are dear.
    void setBaking(bool on);
    [[nodiscard]] bool baking() const noexcept { return baking_; }
    [[nodiscard]] bool interpolation() const noexcept { return interpolate_; }

    // --- pictures and text ---------------------------------------------------------------------
    // Makes a picture from encoded bytes (PNG, JPEG) that items can name like a file.
    bool addPicture(const std::string& name, const void* bytes, std::size_t size);
    // Forgets a picture made from bytes (items naming it draw nothing, logged once).
    void removePicture(const std::string& name);
    // Pixel size of a picture; (0, 0) when it cannot be loaded.
    [[nodiscard]] Vec2 pictureSize(const std::string& name);
    // Pictures held decoded (each scene change lets go of those not drawn lately).
    [[nodiscard]] std::size_t picturesHeld() const;
    // Pictures kept stretched to the size they are drawn at (software only).
    [[nodiscard]] std::size_t stretchedPictures() const noexcept { return stretched_.size(); }
    // Size in pixels of text laid out as a Text item would be at `px` pixels per unit.
    [[nodiscard]] Vec2 measureText(const std::string& text, float px, bool bold, bool italic,
                                   bool rich, float wrapPx);
    [[nodiscard]] bool fontAvailable() const;

    // --- what was drawn (tests and benchmarks) ---------------------------------------------
    struct Stats {
        std::size_t items = 0, triangles = 0, batches = 0;
        std::size_t triangulations = 0;  // non-convex outlines triangulated afresh this frame
        std::size_t baked = 0;           // drawings copied from their baked texture
        std::size_t bakes = 0;           // drawings baked this frame
    };
    [[nodiscard]] const Stats& stats() const noexcept { return stats_; }
    // The last frame's items in drawing order.
    [[nodiscard]] std::vector<const DrawItem*> drawnItems() const;

private:
    struct Pose {
        Ref<const Object> object;
        Affine2 prev, curr;
        std::uint64_t version = 0;
        std::uint64_t step = 0;
    };
    struct Vertex;
    struct CachedLayout;
    // The triangles of a non-convex outline, kept while it does not change (ground, fixed
    // shapes): ear clipping is quadratic, and a long hill outline has thousands of points.
    struct CachedTriangles {
        std::vector<Vec2> source;            // the outline as given
        std::vector<Vec2> points;            // without repeated points
        std::vector<std::uint32_t> indices;  // ear clipping, into points
        // Vertical slabs (when a vertical line crosses the outline once), for opaque fills.
        std::vector<Vec2> slabPoints;
        std::vector<std::uint32_t> slabIndices;
        std::uint64_t lastUse = 0;
    };
    const CachedTriangles& concaveTriangles(const std::vector<Vec2>& outline);

    void collect();
    // The main camera's view in world units (as drawn this frame), grown by `margin` of its
    // size on every side; false without a camera.
    bool viewBox(Vec2& min, Vec2& max, float margin);
    void recordPose(const Object& o);
    void rebaseIfMovedOutside(const Object& o);
    void render();
    void renderItem(const DrawItem& item, const Affine2& toPixels, float scale);
    // Draws the items [first, end) of the drawing order (one source's) from their baked
    // texture, baking it first where due; false when they must be drawn as they are.
    bool drawBaked(std::size_t first, std::size_t end, const Affine2& toPixels, float scale,
                   const DrawItem* clip);
    bool bake(BakedDrawings::Entry& e, std::size_t first, std::size_t end, const Affine2& toPixels,
              float scale, Vec2 ref, Vec2 bbMin, Vec2 bbMax);
    // `triangles`: indices into px made beforehand (px then has no repeated points), or into
    // `fillPx` when given.
    void fillPath(std::vector<Vec2>& px, Color fill, Color outline, float outlinePx,
                  const std::vector<std::uint32_t>* triangles = nullptr,
                  const std::vector<Vec2>* fillPx = nullptr);
    void strokeOpen(std::vector<Vec2>& px, Color color, float widthPx);
    void strip(const std::vector<Vec2>& a, const std::vector<Vec2>& b, bool closed, Color ca,
               Color cb);
    void drawText(const DrawItem& item, Vec2 anchorPx, float scale);
    const TextBlockLayout& layout(const DrawItem& item, int px, float wrapPx);
    // The size a shrink-to-fit text is drawn at (found once, then kept with its text).
    int fittedSize(const DrawItem& item, int px, float wrapPx, float heightPx, int minPx);
    void useTexture(void* texture);
    void untextured(bool opaque);
    void copyTexture(void* texture, const SDL_FRect& dst, double angle, bool mirrored, Color c,
                     bool opaque = false);
    void drawPicture(void* texture, const Vec2 (&quad)[4], Color tint, bool opaque);
    // The picture stretched to dst's size, made once and kept (software only); nullptr when
    // not worth it or not possible.
    SDL_Texture* stretched(SDL_Texture* texture, const SDL_FRect& dst);
    void forgetStretched(SDL_Texture* source);
    struct Stretched {
        SDL_Texture* source;
        SDL_Texture* texture;
        int w, h;
        std::uint64_t lastUse;
    };
    std::vector<Stretched> stretched_;
    void setClip(const DrawItem* item, float scale);
    void flush();
    void pushTriangle(Vec2 a, Vec2 b, Vec2 c, Color col);
    [[nodiscard]] float defaultScreenScale() const;

    Engine& engine_;
    RenderSettings settings_;
    std::unique_ptr<RenderTarget> target_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<FontCache> fonts_;
    std::vector<ScreenDrawSource*> sources_;

    DrawList list_;
    std::vector<std::uint32_t> order_;
    std::unordered_map<std::uint64_t, Pose> poses_;
    std::uint64_t step_ = 0;
    bool interpolate_ = true;
    bool onDemand_ = false;
    bool pendingPixels_ = false;
    std::unordered_set<std::string> unknownLayers_;
    std::unordered_map<std::string, std::unique_ptr<CachedLayout>> layouts_;
    struct FittedSize {
        int px = 0;
        std::uint64_t lastUse = 0;
    };
    std::unordered_map<std::string, FittedSize> fittedSizes_;
    std::unordered_map<std::uint64_t, CachedTriangles> triangleCache_;
    std::string layoutKey_;
    std::uint64_t frame_ = 0;
    Color clearColor_{};
    bool haveCamera_ = false;
    Affine2 worldToPixels_{};
    float pixelsPerUnit_ = 1;
    bool missingCameraLogged_ = false;

    // The current batch of triangles.
    std::vector<Vertex> verts_;
    void* batchTexture_ = nullptr;
    bool batchOpaque_ = false;
    bool splitOpaque_ = false;
    bool clipOn_ = false;
    int clip_[4] = {};
    std::vector<Vec2> scratchA_, scratchB_, scratchC_, fillScratch_, placedFill_;
    std::vector<std::uint32_t> indices_;
    Stats stats_;

    bool baking_ = false;
    std::unique_ptr<BakedDrawings> bakes_;
    std::vector<float> bakeShape_;
    std::size_t bakesThisFrame_ = 0;
    std::int64_t bakedPixelsThisFrame_ = 0;
};

}  // namespace platform
