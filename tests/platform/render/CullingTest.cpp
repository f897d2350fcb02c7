// Drawables out of the camera's view are not asked to draw; what may show still is.
#include "DrawFixture.h"
#include "platform/Camera.h"
#include "platform/ShapeRenderer.h"
#include "platform/SpriteRenderer.h"

namespace draw_test {
namespace {

using platform::Vec2;

// Counts the calls to draw and passes them on, so the shape still reaches the draw list.
class CountingShape : public platform::ShapeRenderer {
public:
    int draws = 0;
    void draw(platform::DrawList& out) override {
        ++draws;
        ShapeRenderer::draw(out);
    }
};

// No bounds of its own: the renderer cannot tell where it draws, so it always asks.
class Unbounded : public platform::Drawable {
public:
    int draws = 0;
    void draw(platform::DrawList& out) override {
        ++draws;
        // Far outside the view, so a call here shows that the renderer asks even when nothing can
        // be seen.
        out.circle({500, 500}, 1, {1, 1, 1, 1});
    }
};

// The camera at the origin sees x from -8.9 to 8.9 and y from -5 to 5; the cases below are placed
// against those edges.
class Culling : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        platform::Object& cam = h->createObject("Camera");
        cam.setTag("MainCamera");
        cam.setLocalPosition({0, 0, -10});
        cam.addComponent<platform::Camera>()->orthographicSize = 5;  // 17.8 x 10 units
    }
    CountingShape* box(Vec2 at, Vec2 size, platform::ShapeKind kind = platform::ShapeKind::Box) {
        platform::Object& o = h->createObject("Box");
        o.setPosition(at);
        auto* s = o.addComponent<CountingShape>();
        s->shape = kind;
        s->size = size;
        return s;
    }
};

TEST_F(Culling, OnlyWhatMayShowIsAskedToDraw) {
    struct Case {
        const char* what;
        Vec2 at, size;
        platform::ShapeKind kind;
        bool asked;
    };
    // Edges decide, not centres: the wide box at 40 has its left end at 40 - 35 = 5. The margin
    // case starts at 9.75, some 0.86 past the view, and is still asked.
    const Case cases[] = {
        {"in the middle", {0, 0}, {1, 1}, platform::ShapeKind::Box, true},
        {"half out on the right", {9, 0}, {1, 1}, platform::ShapeKind::Box, true},
        {"just past the edge, within the margin",
         {10, 0},
         {0.5f, 0.5f},
         platform::ShapeKind::Box,
         true},
        {"far to the right", {40, 0}, {1, 1}, platform::ShapeKind::Box, false},
        {"far below", {0, -30}, {1, 1}, platform::ShapeKind::Circle, false},
        {"centred far away but wide enough to reach in",
         {40, 0},
         {70, 1},
         platform::ShapeKind::RoundedBox,
         true},
    };
    std::vector<CountingShape*> shapes;
    for (const Case& c : cases) shapes.push_back(box(c.at, c.size, c.kind));
    auto* loose = h->createObject("Loose").addComponent<Unbounded>();
    frame();
    // The shapes were made in the order of the cases, so the index pairs them; one frame makes
    // each count 0 or 1.
    for (std::size_t i = 0; i < shapes.size(); ++i)
        EXPECT_EQ(shapes[i]->draws, cases[i].asked ? 1 : 0) << cases[i].what;
    EXPECT_EQ(loose->draws, 1);
}

TEST_F(Culling, ADrawableComingIntoViewIsDrawnThatFrameAndAMovingCameraSeesAhead) {
    CountingShape* s = box({40, 0}, {1, 1});
    frame();
    EXPECT_EQ(s->draws, 0);
    s->object().setPosition(Vec2{2, 0});
    frame();
    EXPECT_EQ(s->draws, 1);
    s->object().setPosition(Vec2{40, 0});
    frame();
    // The counter runs on over the frames, so an unchanged 1 means the box was not asked after it
    // left.
    EXPECT_EQ(s->draws, 1);
    // The camera goes there: the box is drawn again.
    h->findWithTag("MainCamera")->setPosition(platform::Vec3{38, 0, -10});
    // From x 38 the view covers about 29.1 to 46.9, which takes in the box at 40.
    frame();
    EXPECT_EQ(s->draws, 2);
}

TEST_F(Culling, APictureAndAnOutlineCountTheirWholeSize) {
    // A box whose outline alone reaches into view, and a picture beside the view.
    CountingShape* outlined = box({13, 0}, {1, 1});
    outlined->outlineWidth = 3;
    // It has the size and x of the outlined box, and y 3 is within the view's height, so the
    // outline width decides. Its left edge at 12.5 is 3.6 past the view, beyond the margin.
    CountingShape* bare = box({13, 3}, {1, 1});
    platform::Object& p = h->createObject("Picture");
    p.setPosition(Vec2{60, 0});
    auto* sprite = p.addComponent<platform::SpriteRenderer>();
    sprite->picture = "none.png";
    sprite->size = {100, 2};  // from 10 to 110: its left end is in view
    frame();
    EXPECT_EQ(outlined->draws, 1);
    EXPECT_EQ(bare->draws, 0);
    int pictures = 0;
    // The sprite has no counter, so its picture is looked for among the items the renderer drew.
    for (const platform::DrawItem* d : renderer->drawnItems())
        pictures += d->kind == platform::DrawItem::Kind::Picture ? 1 : 0;
    EXPECT_EQ(pictures, 1);
}

}  // namespace
}  // namespace draw_test
