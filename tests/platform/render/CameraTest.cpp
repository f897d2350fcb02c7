// Camera conversions: screen, viewport and world points map to each other and back, for
// moved, turned and zoomed cameras and for different screen shapes.
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "support/Headless.h"

namespace {

using platform::Camera;
using platform::Vec2;
using platform::Vec3;

// The size is half the height of the view in world units; w and h are the screen in pixels.
struct CameraCase {
    const char* name;
    Vec2 position;
    float rotation;
    float size;
    int w, h;
};

class CameraConversions : public ::testing::TestWithParam<CameraCase> {
protected:
    // The tag makes this the camera that Camera::main returns. The reference is good only as long
    // as the fixture's engine, which holds the camera's object.
    Camera& make(const CameraCase& c) {
        h->input().setScreenSize(c.w, c.h);
        platform::Object& o = h->createObject("Camera");
        o.setTag("MainCamera");
        o.setLocalPosition({c.position, -10});
        o.setLocalRotation(c.rotation);
        Camera* cam = o.addComponent<Camera>();
        cam->orthographicSize = c.size;
        return *cam;
    }
    testing_support::HeadlessEngine h;
};

TEST_P(CameraConversions, RoundTripAndEdges) {
    const CameraCase& c = GetParam();
    Camera& cam = make(c);
    EXPECT_EQ(Camera::main(h.engine()), &cam);
    // The casts keep the division from being done on integers, which would give 1 for 1280 by 720.
    EXPECT_FLOAT_EQ(cam.aspect(), static_cast<float>(c.w) / static_cast<float>(c.h));

    // The screen's centre is the camera's position; viewport (0.5, 0.5) too.
    const Vec2 centre = cam.screenToWorld({c.w * 0.5f, c.h * 0.5f});
    EXPECT_NEAR(centre.x, c.position.x, 1e-3f);
    EXPECT_NEAR(centre.y, c.position.y, 1e-3f);

    // Two corners, an off-centre point with unequal coordinates that would expose swapped axes,
    // and one scaled to the screen.
    for (Vec2 s : {Vec2{0, 0}, Vec2{static_cast<float>(c.w), 0}, Vec2{13, 71},
                   Vec2{c.w * 0.8f, c.h * 0.9f}}) {
        // The third number is the distance from the camera, not world z: with the camera at -10,
        // depth 4 is world z -6 and must come back as 4.
        const Vec3 world = cam.screenToWorldPoint({s, 4});
        EXPECT_NEAR(world.z, -10 + 4, 1e-4f) << "depth in front of the camera";
        const Vec3 back = cam.worldToScreenPoint(world);
        EXPECT_NEAR(back.x, s.x, 1e-2f);
        EXPECT_NEAR(back.y, s.y, 1e-2f);
        EXPECT_NEAR(back.z, 4, 1e-4f);
        const Vec3 vp = cam.worldToViewportPoint(world);
        EXPECT_NEAR(vp.x, s.x / static_cast<float>(c.w), 1e-4f);
        EXPECT_NEAR(vp.y, s.y / static_cast<float>(c.h), 1e-4f);
        const Vec3 again = cam.viewportToWorldPoint(vp);
        EXPECT_NEAR(again.x, world.x, 1e-3f);
        EXPECT_NEAR(again.y, world.y, 1e-3f);
    }

    // The view's height is twice the orthographic size, its width that times the aspect.
    const Vec2 bottomLeft = cam.viewportToWorldPoint({0, 0, 0}).xy();
    const Vec2 topLeft = cam.viewportToWorldPoint({0, 1, 0}).xy();
    const Vec2 bottomRight = cam.viewportToWorldPoint({1, 0, 0}).xy();
    // Distances between corners also hold for the turned camera, whose edges do not follow the
    // axes. The portrait case gives 24 high and 24 * 720 / 1280 = 13.5 wide.
    EXPECT_NEAR(Vec2::distance(bottomLeft, topLeft), 2 * c.size, 1e-3f);
    EXPECT_NEAR(Vec2::distance(bottomLeft, bottomRight), 2 * c.size * cam.aspect(), 1e-3f);
}

// The last argument names each instance after its case; GoogleTest accepts only letters, digits
// and underscores there and needs the names to differ.
INSTANTIATE_TEST_SUITE_P(Cameras, CameraConversions,
                         ::testing::Values(CameraCase{"at_origin", {0, 0}, 0, 5, 1280, 720},
                                           CameraCase{"moved", {37.5f, -4}, 0, 5, 1280, 720},
                                           CameraCase{
                                               "zoomed_out_portrait", {-3, 8}, 0, 12, 720, 1280},
                                           CameraCase{"turned", {2, 1}, 30, 7, 1024, 768}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Camera, UnrotatedPointsMapAsExpected) {
    testing_support::HeadlessEngine h;
    h->input().setScreenSize(1280, 720);
    platform::Object& o = h->createObject("Camera");
    o.setLocalPosition({10, 2, -10});
    Camera* cam = o.addComponent<Camera>();
    cam->orthographicSize = 5;  // 72 pixels per unit
    // The point is one unit right of and one above the camera, so both coordinates grow by 72:
    // screen y runs upwards.
    const Vec2 s = cam->worldToScreen({11, 3});
    EXPECT_NEAR(s.x, 640 + 72, 1e-3f);
    EXPECT_NEAR(s.y, 360 + 72, 1e-3f);
    // Half the width is 5 * 1280 / 720 = 8.89, so the view ends at x 18.89 and y 7.
    EXPECT_TRUE(cam->overlapsView({18, 6}, {19, 7}));   // the top right corner reaches (18.9, 7)
    EXPECT_FALSE(cam->overlapsView({19, 0}, {20, 1}));  // past the right edge
}

TEST(Camera, MainPrefersTheTaggedCameraAndSkipsDisabledOnes) {
    testing_support::HeadlessEngine h;
    EXPECT_EQ(Camera::main(h.engine()), nullptr);
    Camera* first = h->createObject("A").addComponent<Camera>();
    // An untagged camera will do while there is no tagged one.
    EXPECT_EQ(Camera::main(h.engine()), first);
    platform::Object& b = h->createObject("B");
    b.setTag("MainCamera");
    Camera* tagged = b.addComponent<Camera>();
    EXPECT_EQ(Camera::main(h.engine()), tagged);
    // Object B keeps its tag and only the component is off, so the search has to check the
    // camera's own state before preferring it.
    tagged->setEnabled(false);
    EXPECT_EQ(Camera::main(h.engine()), first);
}

}  // namespace
