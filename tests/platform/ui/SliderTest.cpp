// The slider: drags set its value, its release event fires once per release, and a slider
// that is not interactable ignores the pointer.
#include <vector>

#include "UiFixture.h"
#include "platform/UISlider.h"

namespace ui_test {
namespace {

using platform::UISlider;

class Slider : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A 200 x 40 slider centred at (160, 90): its track runs from x 60 to 260.
        platform::Object& s = element("Slider", 160, 90, 200, 40);
        slider = s.addComponent<UISlider>();
        slider->minValue = -1;
        slider->maxValue = 1;
        platform::Object& handle = element("Handle", 0, 20, 20, 40, &s);
        slider->handleRect = handle.getComponent<platform::UIRect>();
        slider->onRelease.addListener([this](const platform::OperationArg&) { ++releases; });
        slider->onValueChanged.addListener(
            [this](const platform::OperationArg& a) { changes.push_back(a.f); });
        frame();
    }
    UISlider* slider = nullptr;
    int releases = 0;
    std::vector<float> changes;
};

TEST_F(Slider, ReleaseFiresOncePerRelease) {
    press(100, 90);
    for (float x : {120.0f, 150.0f, 200.0f, 240.0f}) drag(x, 90);
    EXPECT_EQ(releases, 0) << "not while held";
    h.frames(10);  // held still
    EXPECT_EQ(releases, 0);
    release(240, 90);
    EXPECT_EQ(releases, 1);
    h.frames(5);
    EXPECT_EQ(releases, 1) << "a release is one event, not one per frame after it";

    // Let go far off the slider: still one release.
    press(160, 90);
    drag(300, 170);
    release(300, 170);
    EXPECT_EQ(releases, 2);

    // A press and release elsewhere is not the slider's.
    press(10, 10);
    release(10, 10);
    EXPECT_EQ(releases, 2);
}

TEST_F(Slider, DraggingSetsTheValueAlongTheTrack) {
    press(60, 90);  // the left end
    EXPECT_NEAR(slider->value, -1, 1e-4f);
    drag(160, 90);
    EXPECT_NEAR(slider->value, 0, 1e-4f);
    drag(210, 95);  // three quarters; the height does not matter
    EXPECT_NEAR(slider->value, 0.5f, 1e-4f);
    drag(400, 90);  // past the end: clamped
    EXPECT_FLOAT_EQ(slider->value, 1);
    release(400, 90);
    ASSERT_FALSE(changes.empty());
    EXPECT_FLOAT_EQ(changes.back(), 1);
    EXPECT_TRUE(slider->isSelected()) << "a pressed control takes the focus";
}

TEST_F(Slider, GrabbingTheHandleKeepsItUnderTheFinger) {
    slider->setValueWithoutNotify(0);  // handle centred at x 160
    frame();
    press(165, 90);  // on the handle, 5 units right of its centre
    EXPECT_FLOAT_EQ(slider->value, 0) << "grabbing does not jump";
    drag(215, 90);
    EXPECT_NEAR(slider->value, 0.5f, 1e-4f);
    release(215, 90);
    EXPECT_TRUE(changes.size() >= 1);
}

TEST_F(Slider, NotInteractableIgnoresThePointerButStillBlocksIt) {
    slider->interactable = false;
    const float before = slider->value;
    press(100, 90);
    EXPECT_TRUE(h->input().pointerTakenByUI()) << "the world under it does not get the touch";
    drag(250, 90);
    release(250, 90);
    EXPECT_FLOAT_EQ(slider->value, before);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(releases, 0);
}

TEST_F(Slider, LockedDuringAPressStopsFollowingButStillReleases) {
    press(100, 90);
    const float before = slider->value;
    slider->interactable = false;  // the level locks its controls mid-drag
    drag(250, 90);
    EXPECT_FLOAT_EQ(slider->value, before);
    release(250, 90);
    EXPECT_EQ(releases, 1);
}

TEST_F(Slider, ArrowKeysStepTheFocusedSlider) {
    slider->Select();
    slider->SetValue(0);
    changes.clear();
    key(platform::Key::Right);
    EXPECT_NEAR(slider->value, 0.2f, 1e-4f) << "a tenth of the range";
    key(platform::Key::Left);
    key(platform::Key::Left);
    EXPECT_NEAR(slider->value, -0.2f, 1e-4f);
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(Slider, WholeNumbersAndReversedDirection) {
    slider->wholeNumbers = true;
    slider->minValue = 0;
    slider->maxValue = 4;
    slider->direction = platform::SliderDirection::RightToLeft;
    frame();        // the handle moves to the new place of the value
    press(60, 90);  // the left end is the maximum now
    EXPECT_FLOAT_EQ(slider->value, 4);
    drag(135, 90);  // 37.5 % from the left: 2.5, rounded away from zero
    EXPECT_FLOAT_EQ(slider->value, 3);
    release(135, 90);
    slider->SetValue(1.4f);
    EXPECT_FLOAT_EQ(slider->value, 1);
}

TEST_F(Slider, SetValueClampsAndNotifiesOnlyOnChange) {
    slider->SetValue(5);
    EXPECT_FLOAT_EQ(slider->value, 1);
    slider->SetValue(1);
    EXPECT_EQ(changes.size(), 1u);
    slider->setValueWithoutNotify(0.25f);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_FLOAT_EQ(slider->value, 0.25f);
}

}  // namespace
}  // namespace ui_test
