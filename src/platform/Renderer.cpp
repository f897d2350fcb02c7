/*
 * Turns the enabled drawables and the registered screen sources into one sorted item list per
 * frame and draws that list through SDL. Each draw() collects and sorts, then renders at once or,
 * in on-demand mode, leaves the pixels pending until rasterize() or saveScreenshot() needs them.
 * While rendering, shapes are mapped to pixels and gathered in one shared vertex batch, which has
 * to be flushed before the texture, clip or blending changes. Physics steps record object poses
 * beforehand, so that a drawing between two steps can blend them. Layouts, fitted sizes,
 * triangulations and stretched pictures outlive the frame and carry the frame number of their last
 * use, which decides what is dropped.
 */
#include "Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Camera.h"
#include "Canvas.h"
#include "Drawable.h"
#include "Engine.h"
#include "FontCache.h"
#include "Log.h"
#include "ProjectSettings.h"
#include "RenderTarget.h"
#include "RichText.h"
#include "TextLayout.h"
#include "TextureCache.h"
#include "Triangulate.h"

namespace platform {

// Must hold one SDL_Vertex and nothing more: flush() hands the array of these to SDL as an array
// of SDL_Vertex, and its static_assert stops the build if the sizes differ.
struct Renderer::Vertex {
    SDL_Vertex v;
};

// A finished text layout with the frame that last asked for it, which layout() renews on each use
// and draw() reads when it drops old entries.
struct Renderer::CachedLayout {
    TextBlockLayout block;
    std::uint64_t lastUse = 0;
};

namespace {

constexpr float kFeatherPx = 1.0f;  // the soft edge around filled shapes and lines
// A threshold for clean-up, not a hard cap: above it draw() drops entries that have gone unused,
// so a frame that needs more layouts than this keeps them. The fitted sizes use the same number.
constexpr std::size_t kMaxLayouts = 1024;
constexpr std::size_t kMaxTriangulations = 256;
constexpr float kCullMargin = 0.1f;  // of the view's size, on every side
// Opaque pictures stretched to at least this many pixels are kept stretched (software only).
constexpr int kMinStretchedPixels = 256 * 256;
// Each kept copy is a full-size texture, so the number is small; when it is reached, the copy
// unused for longest makes room.
constexpr std::size_t kMaxStretched = 4;

// Clamps before scaling, since a component above 1 would not fit the byte. Adding 0.5 rounds to
// the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to 255.
SDL_Color toSdl(Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(clamp01(v) * 255.0f + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

Color multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Index in the upper 32 bits, generation in the lower: two handles that share an index but differ
// in generation get separate poses.
std::uint64_t poseKey(const Object& o) {
    return static_cast<std::uint64_t>(o.handleId().index) << 32 | o.handleId().generation;
}

// Blends position, rotation and scale apart from each other. Averaging the matrix entries instead
// would shrink a turning object on the way: halfway between 0 and 90 degrees it would be about
// 0.71 of its size.
Affine2 lerpPose(const Affine2& a, const Affine2& b, float t) {
    const Vec2 sa = a.scale(), sb = b.scale();
    const float ra = a.rotation(), rb = b.rotation();
    return Affine2::fromTRS(lerp(Vec2{a.tx, a.ty}, Vec2{b.tx, b.ty}, t),
                            ra + deltaAngle(ra, rb) * t, lerp(sa, sb, t));
}

// Exact comparison on purpose: it recognises poses that were copied from one another, and even the
// smallest real movement still counts as a difference.
bool samePose(const Affine2& a, const Affine2& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

// Moves positions alone; radius, line widths and font size keep their values. All the position
// fields are moved whatever the item's kind.
void transformItem(DrawItem& d, const Affine2& m) {
    for (Vec2& p : d.points) p = m.point(p);
    d.center = m.point(d.center);
    for (Vec2& q : d.quad) q = m.point(q);
}

}  // namespace

// --- settings -----------------------------------------------------------------------------------

RenderSettings RenderSettings::fromProject(const ProjectSettings& project,
                                           const std::string& contentDir) {
    // Starts from the defaults and replaces them key by key. A missing key keeps its default
    // silently, a malformed one keeps it with a warning, and neither stops the other keys from
    // being read.
    RenderSettings s;
    const nlohmann::json& r = project.section("render");
    if (auto it = r.find("sortingLayers"); it != r.end()) {
        std::vector<std::string> layers;
        bool ok = it->is_array();
        if (ok)
            for (const auto& l : *it) {
                // One entry that is empty or not a string rejects the whole list: skipping just
                // that entry would shift the rank of every layer after it.
                if (!l.is_string() || l.get<std::string>().empty()) {
                    ok = false;
                    break;
                }
                layers.push_back(l.get<std::string>());
            }
        if (ok && !layers.empty()) {
            // sortingLayerRank() falls back to "Default", so the list has to contain it. Put in
            // front, it lies behind the named layers: Sky, Actors becomes Default, Sky, Actors
            // with ranks 0, 1, 2.
            if (std::find(layers.begin(), layers.end(), "Default") == layers.end())
                layers.insert(layers.begin(), "Default");
            s.sortingLayers = std::move(layers);
        } else {
            Log::warning("project.json: render.sortingLayers must be a list of names");
        }
    }
    if (auto it = r.find("clearColor"); it != r.end()) {
        Color c;
        if (it->is_string() && parseColorText(it->get<std::string>(), c))
            s.clearColor = c;
        else
            Log::warning("project.json: render.clearColor must be a colour \"#rrggbb\"");
    }
    if (auto it = r.find("font"); it != r.end()) {
        if (it->is_string() && !it->get<std::string>().empty())
            s.font = contentDir + "/" + it->get<std::string>();
        else
            Log::warning("project.json: render.font must be a file name under the content folder");
    }
    return s;
}

// --- the module ---------------------------------------------------------------------------------

Renderer::Renderer(Engine& engine, RenderSettings settings, std::unique_ptr<RenderTarget> target)
    : engine_(engine), settings_(std::move(settings)), target_(std::move(target)) {
    // The texture cache and the bakes are built on the target's SDL renderer, so the target must
    // exist before them and outlive them; the destructor keeps to that order.
    textures_ = std::make_unique<TextureCache>(target_->renderer(), engine_.config().contentDir);
    // A stretched copy is found by its picture's texture: a texture freed and another made at
    // the same address would otherwise show the old picture's copy.
    textures_->setOnDestroy([this](SDL_Texture* t) { forgetStretched(t); });
    fonts_ = std::make_unique<FontCache>(FontCache::defaultFontCandidates(settings_.font));
    // Separating opaque from see-through triangles costs extra batches, so it is done just for the
    // software renderer. Baking starts out by the same test, but setBaking() can change it later.
    splitOpaque_ = target_->software();
    bakes_ = std::make_unique<BakedDrawings>(target_->renderer());
    baking_ = target_->software();
}

void Renderer::setBaking(bool on) {
    baking_ = on;
    // Dropping the bakes here means that switching baking on again starts from fresh drawings, not
    // from pictures made before the pause.
    if (!on) bakes_->clear();
}

Renderer::~Renderer() {
    // Textures belong to the SDL renderer: free them before it goes.
    for (Stretched& s : stretched_) SDL_DestroyTexture(s.texture);
    // Emptied before the texture cache goes: if that reports its textures as destroyed,
    // forgetStretched() finds no entry whose copy was already freed above.
    stretched_.clear();
    bakes_.reset();
    layouts_.clear();
    fittedSizes_.clear();
    fonts_.reset();
    textures_.reset();
    target_.reset();
}

// The rank is the name's position in the settings list, and lower ranks are drawn first, that is,
// further back. An unknown name takes the rank of "Default"; the set of names already reported
// keeps the warning to one per name, although this runs for each collected drawable in every
// frame.
int Renderer::sortingLayerRank(std::string_view name) {
    for (std::size_t i = 0; i < settings_.sortingLayers.size(); ++i)
        if (settings_.sortingLayers[i] == name) return static_cast<int>(i);
    if (unknownLayers_.insert(std::string(name)).second)
        Log::warning("Unknown sorting layer '" + std::string(name) + "': drawn in Default");
    for (std::size_t i = 0; i < settings_.sortingLayers.size(); ++i)
        if (settings_.sortingLayers[i] == "Default") return static_cast<int>(i);
    return 0;
}

// Null and repeated sources are ignored, so a source submits once per frame. The pointer is not
// owned: a source has to be removed before it is destroyed, or the next collect() calls into freed
// memory.
void Renderer::addScreenSource(ScreenDrawSource* source) {
    if (source && std::find(sources_.begin(), sources_.end(), source) == sources_.end())
        sources_.push_back(source);
}

void Renderer::removeScreenSource(ScreenDrawSource* source) {
    std::erase(sources_, source);
}

// --- interpolation ------------------------------------------------------------------------------

float Renderer::interpolationAlpha() const {
    const GameClock& c = engine_.clock();
    if (c.inPhysicsStep() || c.fixedDeltaTime() <= 0) return 0;
    // The share of a fixed step that has passed since the last one: with steps of 0.02 s, a fixed
    // time of 1.00 and a time of 1.015 the result is 0.75, three quarters of the way from the
    // previous pose to the current one. The clamp keeps a late frame from running past the current
    // pose.
    return clamp01(static_cast<float>((c.time() - c.fixedTime()) / c.fixedDeltaTime()));
}

// Keeps the poses of the last two steps as prev and curr. With version 7 at step 10 and version 8
// at step 11, prev is the matrix of step 10 and curr that of step 11. An unchanged version means
// the object rested, so both become the same pose and drawnMatrix() has nothing to blend.
void Renderer::recordPose(const Object& o) {
    const std::uint64_t v = o.chainVersion();
    const Affine2 m = o.worldMatrix();
    auto [it, fresh] = poses_.try_emplace(poseKey(o));
    Pose& p = it->second;
    if (fresh) p.object = &o;
    // A pose last recorded at step 4 and seen again at step 7 has a gap: blending from it would
    // squeeze the movement of several steps into one.
    if (fresh || p.step + 1 != step_) {
        p.prev = p.curr = m;  // new, or not seen at the step before: nothing to blend from
    } else if (v != p.version) {
        p.prev = p.curr;
        p.curr = m;
    } else {
        p.prev = p.curr;
    }
    p.version = v;
    p.step = step_;
}

void Renderer::frameStart() {
    // Whatever moved since the last step or drawing did so outside physics (an update, a
    // warp): the next step blends from where it is now, not from where it was.
    for (auto& [key, p] : poses_) {
        const Object* o = p.object.get();
        if (!o) continue;
        const std::uint64_t v = o->chainVersion();
        // With an equal version the stored pose still holds, so world matrices are worked out here
        // just for the objects that changed.
        if (v == p.version) continue;
        p.prev = p.curr = o->worldMatrix();
        p.version = v;
    }
}

void Renderer::physicsStep(float) {
    // Counted even while interpolation is off, so that poses recorded before the pause are seen as
    // out of date when it is switched on again.
    ++step_;
    if (!interpolate_) return;
    // Drawables out of view at the last drawing need no pose to blend from: one that comes
    // into view is drawn where it is for a frame (it is still outside the picture then, within
    // the culling margin).
    for (Drawable* d : engine_.enabled<Drawable>())
        if (d->inView_) recordPose(d->object());
    // Cameras are recorded without a view test, as inView_ belongs to drawables.
    for (Camera* c : engine_.enabled<Camera>()) recordPose(c->object());
    // Clean-up runs at every 64th step to spare the scan. At step 64 a pose recorded at step 63
    // stays, while one from step 62 or of a destroyed object goes.
    if (step_ % 64 == 0)
        std::erase_if(poses_, [this](const auto& kv) {
            return kv.second.step + 1 < step_ || !kv.second.object;
        });
}

// The pose to draw the object with. The real world matrix is the answer whenever there is no valid
// pair to blend: interpolation is off, a physics step is running, no pose was recorded at the
// latest step, or the object has changed since then.
Affine2 Renderer::drawnMatrix(const Object& o) const {
    if (!interpolate_ || engine_.clock().inPhysicsStep()) return o.worldMatrix();
    auto it = poses_.find(poseKey(o));
    if (it == poses_.end() || it->second.step != step_ || it->second.version != o.chainVersion())
        return o.worldMatrix();
    const Pose& p = it->second;
    // A resting object gets its matrix back bit for bit. Taking it apart and building it again
    // could round it differently, and collect() would then correct items that have not moved.
    if (samePose(p.prev, p.curr)) return p.curr;
    return lerpPose(p.prev, p.curr, interpolationAlpha());
}

// Does for one object what frameStart() does for all of them, catching changes made later in the
// frame. The step number is left alone: the pose still counts as recorded at the last step, so
// recordPose() can blend from it at the next one.
void Renderer::rebaseIfMovedOutside(const Object& o) {
    auto it = poses_.find(poseKey(o));
    if (it == poses_.end()) return;
    const std::uint64_t v = o.chainVersion();
    if (it->second.version == v) return;
    // Moved since the last step by something other than physics: that is where it is now,
    // and the next step blends from here.
    it->second.prev = it->second.curr = o.worldMatrix();
    it->second.version = v;
}

// Items carry the address of their drawable as bake key, and a drawable of the new scene may be
// placed at an address used before; clearing the bakes keeps it from being matched with an old
// drawing.
void Renderer::sceneLoaded() {
    poses_.clear();
    bakes_->clear();
    textures_->sceneChanged();
}

// --- collecting ---------------------------------------------------------------------------------

bool Renderer::viewBox(Vec2& min, Vec2& max, float margin) {
    // Without a camera there is no view to test against; collect() then keeps every drawable.
    const Camera* cam = Camera::main(engine_);
    if (!cam) return false;
    const int w = target_->width(), h = target_->height();
    // The four corners of the picture are taken back into the world and boxed in, which also holds
    // for a turned camera: a square view of 10 units turned by 45 degrees needs a box of about
    // 14.1 units.
    const Affine2 toWorld = cam->worldToScreenMatrix(w, h).inverse();
    // The box starts inside out, so that the first corner sets both ends.
    min = {1e30f, 1e30f};
    max = {-1e30f, -1e30f};
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    for (Vec2 c : {Vec2{0, 0}, Vec2{fw, 0}, Vec2{fw, fh}, Vec2{0, fh}}) {
        const Vec2 p = toWorld.point(c);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    // Items are drawn where they are between physics steps (and their soft edges reach a
    // pixel out): a margin keeps anything that might show.
    const Vec2 pad = (max - min) * margin + Vec2{1, 1};
    // The margin is a share of the view plus one unit: a view of 20 x 10 units with a margin of
    // 0.1 grows by 3 units on the left and right and by 2 at the top and bottom.
    min -= pad;
    max += pad;
    return true;
}

// Fills list_ and the drawing order for this frame. Both stay as they are until the next call,
// because rasterize() and saveScreenshot() may render from them later.
void Renderer::collect() {
    list_.clear();
    Vec2 viewMin, viewMax;
    const bool cull = viewBox(viewMin, viewMax, kCullMargin);
    for (Drawable* d : engine_.enabled<Drawable>()) {
        if (cull && d->followsObject) {
            Vec2 lo, hi;
            // A drawable that gives no bounds counts as in view, and so does one that just touches
            // the box. physicsStep() reads the flag later to decide whose pose to record.
            d->inView_ = !d->worldBounds(lo, hi) || !(hi.x < viewMin.x || lo.x > viewMax.x ||
                                                      hi.y < viewMin.y || lo.y > viewMax.y);
            if (!d->inView_) continue;  // out of view: no items, no geometry
        } else {
            d->inView_ = true;
        }
        // Everything appended from this index on came from this drawable, which is how its tint
        // and its pose correction find their items.
        const std::size_t first = list_.items().size();
        list_.begin(sortingLayerRank(d->sortingLayer), d->orderInLayer, DrawSpace::World);
        d->draw(list_);
        auto& items = list_.items();
        if (items.size() == first) continue;
        const Object& o = d->object();
        rebaseIfMovedOutside(o);
        bool correct = false;
        Affine2 correction;
        if (interpolate_ && d->followsObject) {
            const Affine2 drawn = drawnMatrix(o);
            const Affine2 actual = o.worldMatrix();
            if (!samePose(drawn, actual)) {
                // The items are already placed by the actual pose. The inverse takes them back to
                // the object's own space and the drawn pose places them again: with the object at
                // x = 10 and its blended pose at x = 9.6, every point moves by -0.4.
                correction = drawn * actual.inverse();
                correct = true;
            }
        }
        for (std::size_t i = first; i < items.size(); ++i) {
            DrawItem& it = items[i];
            // Marks the items of one drawable so that render() can find a run of them and offer it
            // to drawBaked() as a whole.
            it.bakeKey = d;
            it.fill = multiply(it.fill, d->color);
            it.outline = multiply(it.outline, d->color);
            // Screen items of a drawable stay put, since the correction is a movement in world
            // units.
            if (correct && it.space == DrawSpace::World) transformItem(it, correction);
        }
    }
    for (Camera* c : engine_.enabled<Camera>()) rebaseIfMovedOutside(c->object());
    for (ScreenDrawSource* s : sources_) {
        // Screen sources start at layer 0 and order 0, so items left at these values are drawn in
        // the order in which the sources were added.
        list_.begin(0, 0, DrawSpace::Screen);
        s->submitScreenItems(list_);
    }
    const auto& items = list_.items();
    order_.resize(items.size());
    for (std::uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
    // Sorts indices, so the items themselves stay where they are. World comes before screen, then
    // layer, then order: layer 0 with order 5 is drawn before layer 1 with order -3. The index
    // breaks ties, as std::sort does not keep equal elements in place and overlapping items could
    // otherwise swap.
    std::sort(order_.begin(), order_.end(), [&items](std::uint32_t a, std::uint32_t b) {
        const DrawItem& x = items[a];
        const DrawItem& y = items[b];
        if (x.space != y.space) return x.space == DrawSpace::World;
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.order != y.order) return x.order < y.order;
        return a < b;
    });
}

// The pointers lead into list_ and are valid until the next collect().
std::vector<const DrawItem*> Renderer::drawnItems() const {
    std::vector<const DrawItem*> out;
    out.reserve(order_.size());
    for (std::uint32_t i : order_) out.push_back(&list_.items()[i]);
    return out;
}

float Renderer::defaultScreenScale() const {
    // The first canvas sets the scale for screen items that bring none of their own.
    if (const Canvas* c = Canvas::first(engine_)) return c->scaleFactor();
    return 1.0f;
}

// --- drawing ------------------------------------------------------------------------------------

void Renderer::draw() {
    // Counted first, because every cache stamps its entries with this number during the frame.
    ++frame_;
    collect();
    if (onDemand_)
        pendingPixels_ = true;
    else
        render();
    fonts_->endFrame();
    // The caches are scanned only once they are over their limit. An entry last used in frame 10
    // survives frames 11 and 12 and goes in frame 13, so something that skips a frame or two is
    // not worked out again.
    if (triangleCache_.size() > kMaxTriangulations)
        std::erase_if(triangleCache_,
                      [this](const auto& kv) { return kv.second.lastUse + 2 < frame_; });
    if (layouts_.size() > kMaxLayouts)
        std::erase_if(layouts_, [this](const auto& kv) { return kv.second->lastUse + 2 < frame_; });
    if (fittedSizes_.size() > kMaxLayouts)
        std::erase_if(fittedSizes_,
                      [this](const auto& kv) { return kv.second.lastUse + 2 < frame_; });
}

// Draws what collect() left behind without changing it, so it can run again for the same frame.
// The statistics start from zero on each run.
void Renderer::render() {
    pendingPixels_ = false;
    stats_ = {};
    const int w = target_->width(), h = target_->height();
    const Camera* cam = Camera::main(engine_);
    clearColor_ = settings_.clearColor;
    haveCamera_ = cam != nullptr;
    if (cam) {
        // A camera background with alpha 0 means it sets none, and the project's clear colour
        // stays.
        if (cam->backgroundColor.a > 0) clearColor_ = cam->backgroundColor;
        // Screen pixels with the origin at the top left, as SDL draws.
        const Affine2 flip{1, 0, 0, -1, 0, static_cast<float>(h)};
        worldToPixels_ = flip * cam->worldToScreenMatrix(w, h);
        // The view is twice orthographicSize high: 720 pixels and a size of 5 give 72 pixels per
        // unit. The lower limit avoids a division by zero.
        pixelsPerUnit_ = static_cast<float>(h) / (2.0f * std::max(cam->orthographicSize, 1e-4f));
    } else if (!missingCameraLogged_) {
        // A scene with nothing but screen items works without a camera, so the warning waits for a
        // world item and is then given once.
        bool anyWorld = false;
        for (const DrawItem& d : list_.items()) anyWorld |= d.space == DrawSpace::World;
        if (anyWorld) {
            Log::warning("No camera in the scene: world objects are not drawn");
            missingCameraLogged_ = true;
        }
    }
    target_->clear(clearColor_);
    const float screenDefault = defaultScreenScale();
    const Affine2 screenFlip{1, 0, 0, -1, 0, static_cast<float>(h)};
    bakesThisFrame_ = 0;
    bakedPixelsThisFrame_ = 0;
    const auto& items = list_.items();
    for (std::size_t k = 0; k < order_.size();) {
        const DrawItem& first = items[order_[k]];
        // The items of one source follow each other in the drawing order.
        std::size_t end = k + 1;
        if (first.bakeKey)
            while (end < order_.size() && items[order_[end]].bakeKey == first.bakeKey) ++end;
        // Matrix and scale are chosen from the first item of the run and used for the whole run.
        Affine2 m = worldToPixels_;
        float s = pixelsPerUnit_;
        if (first.space == DrawSpace::Screen) {
            s = first.screenScale > 0 ? first.screenScale : screenDefault;
            m = screenFlip * Affine2{s, 0, 0, s, 0, 0};
        }
        const bool draw = first.space == DrawSpace::Screen || haveCamera_;
        // When drawBaked() returns true the run is done; otherwise its items are drawn one by one.
        // World items are passed over when there is no camera, as worldToPixels_ was not set for
        // this frame.
        if (draw && !(baking_ && first.bakeKey &&
                      drawBaked(k, end, m, s, first.hasClip ? &first : nullptr))) {
            for (std::size_t j = k; j < end; ++j) {
                const DrawItem& item = items[order_[j]];
                setClip(item.space == DrawSpace::Screen && item.hasClip ? &item : nullptr, s);
                renderItem(item, m, s);
            }
        }
        if (draw) stats_.items += end - k;
        k = end;
    }
    if (baking_ && frame_ % 30 == 0) bakes_->trim(frame_);
    flush();
    // The clip is state of the SDL renderer and would outlast the frame. It goes through setClip()
    // so that clipOn_ stays in step with it.
    setClip(nullptr, 1);
    flush();
}

// Turns a clip in screen units with y upwards into a pixel rectangle with y downwards, rounding
// outwards so that partly covered pixels are kept. With height 720 and scale 2, a clip from (10,
// 20) to (110, 70) becomes x 20, y 580, width 200, height 100. A clip turned inside out gets size
// 0, not a negative one.
void Renderer::setClip(const DrawItem* item, float scale) {
    int r[4] = {};
    const bool on = item != nullptr;
    if (on) {
        const float h = static_cast<float>(target_->height());
        r[0] = static_cast<int>(std::floor(item->clipMin.x * scale));
        r[1] = static_cast<int>(std::floor(h - item->clipMax.y * scale));
        r[2] = std::max(0, static_cast<int>(std::ceil(item->clipMax.x * scale)) - r[0]);
        r[3] = std::max(0, static_cast<int>(std::ceil(h - item->clipMin.y * scale)) - r[1]);
    }
    // An unchanged clip returns before the flush, which lets neighbouring items share a batch.
    // Otherwise the waiting triangles have to go out first, as they were queued under the old
    // clip.
    if (on == clipOn_ && (!on || std::equal(r, r + 4, clip_))) return;
    flush();
    clipOn_ = on;
    std::copy(r, r + 4, clip_);
    if (on) {
        SDL_Rect rect{r[0], r[1], r[2], r[3]};
        SDL_RenderSetClipRect(target_->renderer(), &rect);
    } else {
        SDL_RenderSetClipRect(target_->renderer(), nullptr);
    }
}

void Renderer::useTexture(void* texture) {
    if (texture != batchTexture_) {
        // The waiting triangles belong to the old texture and must be sent before it is replaced.
        flush();
        batchTexture_ = texture;
    }
}

// Sends the waiting vertices in one call without an index list, so each three in a row form a
// triangle. An empty batch costs nothing and is not counted.
void Renderer::flush() {
    if (verts_.empty()) return;
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
    // batchOpaque_ describes untextured batches and may be left over from an earlier one, hence
    // the texture test. SDL draws geometry without a texture in the renderer's own blend mode,
    // which is put back right after the call for the drawing that follows.
    const bool noBlend = splitOpaque_ && batchOpaque_ && !batchTexture_;
    if (noBlend) SDL_SetRenderDrawBlendMode(target_->renderer(), SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(target_->renderer(), static_cast<SDL_Texture*>(batchTexture_),
                       reinterpret_cast<const SDL_Vertex*>(verts_.data()),
                       static_cast<int>(verts_.size()), nullptr, 0);
    if (noBlend) SDL_SetRenderDrawBlendMode(target_->renderer(), SDL_BLENDMODE_BLEND);
    stats_.triangles += verts_.size() / 3;
    ++stats_.batches;
    verts_.clear();
}

void Renderer::untextured(bool opaque) {
    useTexture(nullptr);
    // SDL's software rasteriser fills opaque triangles several times faster without
    // blending: keep opaque and see-through triangles in separate batches there.
    if (splitOpaque_ && !verts_.empty() && opaque != batchOpaque_) flush();
    batchOpaque_ = opaque;
}

void Renderer::pushTriangle(Vec2 a, Vec2 b, Vec2 c, Color col) {
    untextured(col.a >= 1);
    const SDL_Color k = toSdl(col);
    verts_.push_back({{{a.x, a.y}, k, {0, 0}}});
    verts_.push_back({{{b.x, b.y}, k, {0, 0}}});
    verts_.push_back({{{c.x, c.y}, k, {0, 0}}});
}

// Joins two rows of points pairwise with quads of two triangles, shading from ca along row a to cb
// along row b; a cb with alpha 0 makes the fading edges. A closed strip of 4 points has 4 quads,
// the last leading back to the first point, and an open one has 3. Surplus points of the longer
// row are ignored.
void Renderer::strip(const std::vector<Vec2>& a, const std::vector<Vec2>& b, bool closed, Color ca,
                     Color cb) {
    const std::size_t n = std::min(a.size(), b.size());
    if (n < 2) return;
    // A strip that fades at either side needs blending, so both colours must be opaque for it to
    // join the opaque batch.
    untextured(ca.a >= 1 && cb.a >= 1);
    const SDL_Color ka = toSdl(ca), kb = toSdl(cb);
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const std::size_t j = (i + 1) % n;
        const SDL_Vertex quad[6] = {{{a[i].x, a[i].y}, ka, {0, 0}}, {{b[i].x, b[i].y}, kb, {0, 0}},
                                    {{b[j].x, b[j].y}, kb, {0, 0}}, {{a[i].x, a[i].y}, ka, {0, 0}},
                                    {{b[j].x, b[j].y}, kb, {0, 0}}, {{a[j].x, a[j].y}, ka, {0, 0}}};
        for (const SDL_Vertex& v : quad) verts_.push_back({v});
    }
}

const Renderer::CachedTriangles& Renderer::concaveTriangles(const std::vector<Vec2>& outline) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a over the coordinates
    for (const Vec2& p : outline) {
        std::uint32_t bits[2];
        // Copies the two coordinates as raw bits, which relies on Vec2 being exactly two 32-bit
        // floats.
        std::memcpy(bits, &p, sizeof bits);
        for (std::uint32_t b : bits) {
            h ^= b;
            h *= 1099511628211ull;
        }
    }
    auto it = triangleCache_.find(h);
    // The full outline is compared as well, since two outlines may share a hash. The newer one
    // then replaces the older, which costs another triangulation but never gives the wrong shape.
    if (it == triangleCache_.end() || it->second.source != outline) {
        CachedTriangles t;
        t.source = outline;
        t.points = outline;
        // Indices refer to the points left after this, not to the outline as given, so callers
        // have to place t.points.
        geometry::removeDuplicates(t.points, true);
        geometry::triangulate(t.points, t.indices);
        (void)geometry::triangulateSlabs(t.points, t.slabPoints, t.slabIndices);
        ++stats_.triangulations;
        it = triangleCache_.insert_or_assign(h, std::move(t)).first;
    }
    it->second.lastUse = frame_;
    return it->second;
}

// Fills and outlines a closed path given in pixels. Ready-made triangles index into px or, with
// fillPx, come as slabs of four corners each. With them px must already be free of duplicates:
// removing a point here would shift what the indices refer to, so that step runs just for paths
// without triangles.
void Renderer::fillPath(std::vector<Vec2>& px, Color fill, Color outline, float outlinePx,
                        const std::vector<std::uint32_t>* triangles,
                        const std::vector<Vec2>* fillPx) {
    if (!triangles) geometry::removeDuplicates(px, true);
    if (px.size() < 3) return;
    useTexture(nullptr);
    const float area = geometry::signedArea2(px);
    // A path folded flat has no inside or outside to offset towards, so neither its fill nor its
    // outline is drawn.
    if (std::fabs(area) < 1e-6f) return;
    const float out = area > 0 ? -1.0f : 1.0f;  // offsets to the right of travel point outwards
    if (fill.a > 0) {
        if (!triangles) {
            indices_.clear();
            fillScratch_.clear();
            // Slabs are tried for opaque paths of more than four points; when they are refused, or
            // for the rest, plain triangles over px are used. The results live in scratch buffers
            // that the next path overwrites.
            if (px.size() > 4 && fill.a >= 1 &&
                geometry::triangulateSlabs(px, fillScratch_, indices_))
                fillPx = &fillScratch_;
            else
                geometry::triangulate(px, indices_);
            triangles = &indices_;
        }
        const std::vector<std::uint32_t>& idx = *triangles;
        if (fillPx) {
            // Slabs: SDL's software rasteriser can miss the last column of a triangle, which
            // shows as a seam between two slabs. Opaque slabs reach one pixel into the next
            // (the last one stops at the shape's edge), which draws the same colour there.
            const std::vector<Vec2>& q = *fillPx;
            for (std::size_t s = 0; s + 3 < q.size(); s += 4) {
                Vec2 c[4] = {q[s], q[s + 1], q[s + 2], q[s + 3]};
                if (s + 4 < q.size()) {
                    const Vec2 top = c[1] - c[0], bottom = c[2] - c[3];
                    const float lt = top.length(), lb = bottom.length();
                    // Moves the right-hand corner one pixel along its own edge: a top edge from x
                    // = 10 to x = 30 ends at 31. An edge of almost no length has no direction to
                    // follow and is left alone.
                    if (lt > 1e-4f) c[1] += top / lt;
                    if (lb > 1e-4f) c[2] += bottom / lb;
                }
                pushTriangle(c[0], c[1], c[2], fill);
                pushTriangle(c[0], c[2], c[3], fill);
            }
        } else {
            const std::vector<Vec2>& at = fillPx ? *fillPx : px;
            for (std::size_t i = 0; i + 2 < idx.size(); i += 3)
                pushTriangle(at[idx[i]], at[idx[i + 1]], at[idx[i + 2]], fill);
        }
    }
    const bool hasOutline = outlinePx > 0 && outline.a > 0;
    // Outlines never get thinner than one pixel: 0.3 becomes 1, so half is 0.5.
    const float half = hasOutline ? std::max(outlinePx, 1.0f) * 0.5f : 0.0f;
    if (hasOutline) {
        // The outline is centred on the path: a width of 4 covers 2 pixels inwards and 2 outwards,
        // and the fading edge then runs from 2 to 3 pixels outside. Without an outline the fade
        // starts on the path itself.
        geometry::offsetPath(px, true, -half * out, scratchA_);
        geometry::offsetPath(px, true, half * out, scratchB_);
        strip(scratchA_, scratchB_, true, outline, outline);
    }
    // The soft edge: one pixel fading out, in the colour of whatever is outermost.
    const Color edge = hasOutline ? outline : fill;
    if (edge.a <= 0) return;
    geometry::offsetPath(px, true, half * out, scratchA_);
    geometry::offsetPath(px, true, (half + kFeatherPx) * out, scratchB_);
    strip(scratchA_, scratchB_, true, edge, edge.withAlpha(0));
}

// Draws a solid core with a fading strip along both sides: a width of 4 gives a core from -2 to 2
// and fades that end at -3 and 3. Duplicates go first, since two equal points have no direction to
// offset from.
void Renderer::strokeOpen(std::vector<Vec2>& px, Color color, float widthPx) {
    geometry::removeDuplicates(px, false);
    if (px.size() < 2 || color.a <= 0) return;
    useTexture(nullptr);
    const float half = std::max(widthPx, 1.0f) * 0.5f;
    geometry::offsetPath(px, false, -half, scratchA_);
    geometry::offsetPath(px, false, half, scratchB_);
    strip(scratchA_, scratchB_, false, color, color);
    geometry::offsetPath(px, false, half + kFeatherPx, scratchC_);
    strip(scratchB_, scratchC_, false, color, color.withAlpha(0));
    geometry::offsetPath(px, false, -half - kFeatherPx, scratchC_);
    strip(scratchA_, scratchC_, false, color, color.withAlpha(0));
}

// The matrix m places points in pixels, while scale is the matching factor for plain lengths such
// as radius, line width and font size; the two must describe the same mapping.
void Renderer::renderItem(const DrawItem& d, const Affine2& m, float scale) {
    switch (d.kind) {
        case DrawItem::Kind::Polygon: {
            std::vector<Vec2> px;
            if (d.points.size() > 3 && !geometry::isConvex(d.points)) {
                // Triangles do not change when the camera moves: work them out once, in the
                // item's own units.
                const CachedTriangles& t = concaveTriangles(d.points);
                px.reserve(t.points.size());
                for (Vec2 p : t.points) px.push_back(m.point(p));
                // Slabs only for opaque fills: where SDL leaves a column out between two
                // slabs, an opaque one covers it (see fillPath); a see-through one cannot.
                if (d.fill.a >= 1 && !t.slabPoints.empty()) {
                    placedFill_.clear();
                    for (Vec2 p : t.slabPoints) placedFill_.push_back(m.point(p));
                    fillPath(px, d.fill, d.outline, d.outlineWidth * scale, &t.slabIndices,
                             &placedFill_);
                } else {
                    fillPath(px, d.fill, d.outline, d.outlineWidth * scale, &t.indices);
                }
                break;
            }
            px.reserve(d.points.size());
            for (Vec2 p : d.points) px.push_back(m.point(p));
            fillPath(px, d.fill, d.outline, d.outlineWidth * scale);
            break;
        }
        case DrawItem::Kind::Circle: {
            const float r = d.radius * scale;
            if (r <= 0) break;
            std::vector<Vec2> px;
            // The number of segments comes from the radius in pixels, so it follows the zoom.
            geometry::circlePoints(m.point(d.center), r, geometry::circleSegments(r), px);
            fillPath(px, d.fill, d.outline, d.outlineWidth * scale);
            break;
        }
        case DrawItem::Kind::Polyline: {
            std::vector<Vec2> px;
            px.reserve(d.points.size());
            for (Vec2 p : d.points) px.push_back(m.point(p));
            // An open line has no inside: its colour is the outline colour, and fill is not used.
            strokeOpen(px, d.outline, d.outlineWidth * scale);
            break;
        }
        case DrawItem::Kind::Picture: {
            if (d.image.empty() || d.fill.a <= 0) break;
            const TextureCache::Entry& e = textures_->get(d.image);
            if (!e.texture) break;
            const Vec2 q[4] = {m.point(d.quad[0]), m.point(d.quad[1]), m.point(d.quad[2]),
                               m.point(d.quad[3])};
            drawPicture(e.texture, q, d.fill, e.opaque);
            break;
        }
        case DrawItem::Kind::Text:
            drawText(d, m.point(d.center), scale);
            break;
    }
}

// Finds or makes the layout for a text. The key lists what shapes it; colour and vertical
// alignment are left out because drawText() applies them afterwards. The separator keeps text and
// size apart: without it, "a" at size 12 and "a1" at size 2 would start with the same characters.
const TextBlockLayout& Renderer::layout(const DrawItem& d, int px, float wrapPx) {
    layoutKey_.assign(d.text);
    layoutKey_ += '\x1f';
    layoutKey_ += std::to_string(px);
    layoutKey_ += '/';
    layoutKey_ += std::to_string(static_cast<int>(std::lround(wrapPx)));
    layoutKey_ += d.bold ? 'b' : '-';
    layoutKey_ += d.italic ? 'i' : '-';
    layoutKey_ += d.rich ? 'r' : '-';
    layoutKey_ += static_cast<char>('0' + static_cast<int>(d.align));
    auto it = layouts_.find(layoutKey_);
    if (it == layouts_.end()) {
        // The layout is held by pointer, so the reference returned stays good while other layouts
        // are added; old ones are dropped in draw(), after rendering.
        auto c = std::make_unique<CachedLayout>();
        TextLayoutRequest req;
        req.text = &d.text;
        req.rich = d.rich;
        req.px = px;
        req.bold = d.bold;
        req.italic = d.italic;
        req.wrapPx = wrapPx;
        req.align = d.align;
        c->block = layoutText(*fonts_, req);
        it = layouts_.emplace(layoutKey_, std::move(c)).first;
    }
    it->second->lastUse = frame_;
    return it->second->block;
}

// Remembers the size that fitText() chose for this text and box, so the fitting is not repeated
// every frame. It shares the layoutKey_ buffer with layout(), which works because each finishes
// with the key before the other starts.
int Renderer::fittedSize(const DrawItem& d, int px, float wrapPx, float heightPx, int minPx) {
    layoutKey_.assign(d.text);
    layoutKey_ += '\x1f';
    for (int v : {px, static_cast<int>(std::lround(wrapPx)),
                  static_cast<int>(std::lround(heightPx)), minPx}) {
        layoutKey_ += std::to_string(v);
        layoutKey_ += '/';
    }
    layoutKey_ += d.bold ? 'b' : '-';
    layoutKey_ += d.italic ? 'i' : '-';
    layoutKey_ += d.rich ? 'r' : '-';
    auto it = fittedSizes_.find(layoutKey_);
    if (it == fittedSizes_.end()) {
        TextLayoutRequest req;
        req.text = &d.text;
        req.rich = d.rich;
        req.px = px;
        req.bold = d.bold;
        req.italic = d.italic;
        req.wrapPx = wrapPx;
        req.align = d.align;
        it = fittedSizes_.emplace(layoutKey_, FittedSize{fitText(*fonts_, req, heightPx, minPx).px})
                 .first;
    }
    it->second.lastUse = frame_;
    return it->second.px;
}

void Renderer::drawText(const DrawItem& d, Vec2 anchor, float scale) {
    if (d.text.empty() || d.fill.a <= 0 || !fonts_->available()) return;
    int px = std::clamp(static_cast<int>(std::lround(d.fontSize * scale)), 1, 512);
    if (d.fontSize * scale < 0.5f) return;  // too small to read
    const float wrapPx = d.wrapWidth > 0 ? d.wrapWidth * scale : 0.0f;
    if (d.fitHeight > 0 && wrapPx > 0) {
        // The smallest size is held to px at most, which keeps the range valid: with a minimum of
        // 24 and a wanted size of 18, both ends are 18.
        const int minPx = std::clamp(static_cast<int>(std::lround(d.minFontSize * scale)), 1, px);
        px = fittedSize(d, px, wrapPx, d.fitHeight * scale, minPx);
    }
    const TextBlockLayout& block = layout(d, px, wrapPx);
    // The part of the block's width that lies left of the anchor: for a block of 100 pixels, a
    // centred text starts 50 pixels before the anchor and a right-aligned one 100.
    const float share =
        d.align == TextAlign::Left ? 0.0f : (d.align == TextAlign::Center ? 0.5f : 1.0f);
    float x0 = anchor.x - block.width * share;
    float y0 = anchor.y;
    if (d.valign == TextVAlign::Middle)
        y0 -= block.height * 0.5f;
    else if (d.valign == TextVAlign::Bottom)
        y0 -= block.height;
    // The block starts on a whole pixel; a fractional start would make SDL place the glyph
    // pictures between pixels and blur or shift them.
    x0 = std::round(x0);
    y0 = std::round(y0);
    for (const TextRunLayout& r : block.runs) {
        const FontCache::Run& run =
            fonts_->run(target_->renderer(), r.text, r.px, r.bold, r.italic);
        if (!run.texture) continue;
        // A run's own colour replaces the item's, but its alpha is multiplied by the item's, so
        // coloured words fade out together with the rest.
        const Color c =
            r.hasColor ? Color{r.color.r, r.color.g, r.color.b, r.color.a * d.fill.a} : d.fill;
        // Glyphs are copied pixel for pixel: crisp in every backend.
        const SDL_FRect dst{x0 + r.x, y0 + r.y, static_cast<float>(run.width),
                            static_cast<float>(run.height)};
        copyTexture(run.texture, dst, 0, false, c);
    }
}

// SDL draws copies apart from the vertex batch, so the waiting triangles are flushed first;
// otherwise shapes submitted earlier would end up on top. Tint and opacity are state of the
// texture, which other items may share, so they are set on every call.
void Renderer::copyTexture(void* texture, const SDL_FRect& dst, double angle, bool mirrored,
                           Color c, bool opaque) {
    flush();
    auto* t = static_cast<SDL_Texture*>(texture);
    const SDL_Color k = toSdl(c);
    SDL_SetTextureColorMod(t, k.r, k.g, k.b);
    SDL_SetTextureAlphaMod(t, k.a);
    // An opaque picture at full opacity covers what is below: copied, not blended.
    const bool copy = opaque && k.a == 255;
    // The kept copy holds the picture untinted and upright, so a tint, a turn or a mirroring rules
    // it out.
    if (copy && angle == 0 && !mirrored && splitOpaque_ && k.r == 255 && k.g == 255 && k.b == 255) {
        // In software, a large opaque picture stretched the same way frame after frame (the
        // sky behind the camera) is stretched once and then copied row by row.
        if (SDL_Texture* s = stretched(t, dst)) {
            // Cut to whole pixels the same way as in stretched(), so a width of 640.7 is 640 in
            // both and the copy is not scaled again.
            const SDL_Rect at{static_cast<int>(dst.x), static_cast<int>(dst.y),
                              static_cast<int>(dst.w), static_cast<int>(dst.h)};
            SDL_RenderCopy(target_->renderer(), s, nullptr, &at);
            ++stats_.batches;
            stats_.triangles += 2;
            return;
        }
    }
    // Blending is off for this one copy and restored below, as the same texture may next be drawn
    // half transparent.
    if (copy) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    if (angle == 0 && !mirrored) {
        SDL_RenderCopyF(target_->renderer(), t, nullptr, &dst);
    } else {
        SDL_RenderCopyExF(target_->renderer(), t, nullptr, &dst, angle, nullptr,
                          mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
    if (copy) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    ++stats_.batches;
    stats_.triangles += 2;
}

// Returns a copy of t already scaled to the size of dst, or nullptr when the caller should draw it
// the usual way: the picture needs no scaling, the area is too small (256 x 255 falls just short),
// or SDL cannot make the texture.
SDL_Texture* Renderer::stretched(SDL_Texture* t, const SDL_FRect& dst) {
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    if (w <= 0 || h <= 0 || (w == tw && h == th) || w * h < kMinStretchedPixels) return nullptr;
    for (Stretched& s : stretched_)
        if (s.source == t && s.w == w && s.h == h) {
            s.lastUse = frame_;
            return s.texture;
        }
    SDL_Renderer* r = target_->renderer();
    // In the format of what it is drawn on, so each frame's copy is a plain copy of rows.
    Uint32 format = SDL_PIXELFORMAT_RGBA32;
    if (SDL_Texture* on = SDL_GetRenderTarget(r)) {
        SDL_QueryTexture(on, &format, nullptr, nullptr, nullptr);
    } else if (const SDL_Surface* s = target_->surface()) {
        format = s->format->format;
    }
    SDL_Texture* made = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!made) return nullptr;
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_NONE);
    // The copy is made in the middle of a frame, so the current target and clip are noted first
    // and put back afterwards, and drawing goes on where it was. The caller has flushed already,
    // so no waiting triangle lands on the new texture.
    SDL_Texture* before = SDL_GetRenderTarget(r);
    SDL_Rect clip;
    SDL_RenderGetClipRect(r, &clip);
    const SDL_bool clipped = SDL_RenderIsClipEnabled(r);
    SDL_SetRenderTarget(r, made);
    // Without blending, the new texture takes the picture's pixels as they are and its undefined
    // first contents cannot show through.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    const SDL_Rect all{0, 0, w, h};
    SDL_RenderCopy(r, t, nullptr, &all);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(r, before);
    SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
    if (stretched_.size() >= kMaxStretched) {
        auto oldest = std::min_element(
            stretched_.begin(), stretched_.end(),
            [](const Stretched& a, const Stretched& b) { return a.lastUse < b.lastUse; });
        SDL_DestroyTexture(oldest->texture);
        stretched_.erase(oldest);
    }
    stretched_.push_back({t, made, w, h, frame_});
    return made;
}

// Frees the copies inside the test itself, which works because erase_if applies it exactly once to
// each entry.
void Renderer::forgetStretched(SDL_Texture* source) {
    std::erase_if(stretched_, [source](const Stretched& s) {
        if (s.source != source) return false;
        SDL_DestroyTexture(s.texture);
        return true;
    });
}

void Renderer::drawPicture(void* texture, const Vec2 (&q)[4], Color tint, bool opaque) {
    // Corners are bottom left, bottom right, top right, top left of the picture, in pixels.
    const Vec2 ex = q[1] - q[0], ey = q[3] - q[0];
    const float w = ex.length(), h = ey.length();
    // An edge of almost no length has no direction to take an angle from, and nothing of the
    // picture would show.
    if (w < 1e-3f || h < 1e-3f) return;
    // Both tests allow for rounding: the edges may be off a right angle by about 0.06 degrees, and
    // the fourth corner may miss its place by one hundredth of the longer side.
    const bool rectangle = std::fabs(Vec2::dot(ex, ey)) <= 1e-3f * w * h &&
                           Vec2::distance(q[2], q[1] + ey) <= 1e-2f * std::max(w, h);
    if (rectangle) {
        // Copies are exact in every backend (triangles of a software renderer sample a little
        // off on small pictures): turned and mirrored as the quad says.
        const Vec2 c = (q[0] + q[2]) * 0.5f;
        const double angle = std::atan2(ex.y, ex.x) * 180.0 / 3.14159265358979323846;
        // An upright picture has ex = (w, 0) and ey = (0, -h), so the value is negative and
        // nothing is mirrored. Flipped left to right, ex is (-w, 0) and the value is positive: a
        // turn of 180 degrees and a vertical flip together give the left-right flip.
        const bool mirrored = ex.x * ey.y - ex.y * ey.x > 0;  // y points down in pixels
        copyTexture(texture, SDL_FRect{c.x - w * 0.5f, c.y - h * 0.5f, w, h}, angle, mirrored, tint,
                    opaque);
        return;
    }
    // Sheared by its parents: two textured triangles.
    useTexture(texture);
    // Here the tint travels in the vertices. Any tint that copyTexture() left on the texture has
    // to be reset, or the two would be multiplied.
    SDL_SetTextureColorMod(static_cast<SDL_Texture*>(texture), 255, 255, 255);
    SDL_SetTextureAlphaMod(static_cast<SDL_Texture*>(texture), 255);
    const SDL_Color k = toSdl(tint);
    // Texture rows run from the top, so the bottom left corner takes (0, 1).
    const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int idx : {0, 1, 2, 0, 2, 3}) verts_.push_back({{{q[idx].x, q[idx].y}, k, uv[idx]}});
}

// --- frame output -------------------------------------------------------------------------------

void Renderer::present() {
    target_->present();
}

void Renderer::rasterize() {
    // Does nothing when the frame has already been drawn, so calling it repeatedly is harmless.
    if (!pendingPixels_) return;
    pendingPixels_ = false;
    render();
}

bool Renderer::saveScreenshot(const std::string& path) {
    // A pending frame is drawn now. One that was drawn but not yet shown is still in the target
    // and is saved as it is.
    if (pendingPixels_) {
        rasterize();
    } else if (target_->presentedSinceClear()) {
        // The window's picture is gone once shown: draw the same items again, unshown.
        render();
    }
    const bool ok = target_->savePng(path);
    if (ok) Log::info("Screenshot " + path);
    return ok;
}

// --- pictures and text
// ----------------------------------------------------------------------------

bool Renderer::addPicture(const std::string& name, const void* bytes, std::size_t size) {
    return textures_->addEncoded(name, bytes, size);
}

void Renderer::removePicture(const std::string& name) {
    textures_->remove(name);
}

std::size_t Renderer::picturesHeld() const {
    return textures_->held();
}

Vec2 Renderer::pictureSize(const std::string& name) {
    const TextureCache::Entry& e = textures_->get(name);
    return {static_cast<float>(e.width), static_cast<float>(e.height)};
}

bool Renderer::fontAvailable() const {
    return fonts_->available();
}

// Measures through layout() with the same size limits as drawText(), so the result matches what is
// drawn and the cached layout can serve both. The size returned is in pixels, like px and wrapPx.
Vec2 Renderer::measureText(const std::string& text, float px, bool bold, bool italic, bool rich,
                           float wrapPx) {
    DrawItem d;
    d.text = text;
    d.bold = bold;
    d.italic = italic;
    d.rich = rich;
    const TextBlockLayout& b =
        layout(d, std::clamp(static_cast<int>(std::lround(px)), 1, 512), wrapPx);
    return {b.width, b.height};
}

}  // namespace platform
