// UI tests: a 320 x 180 canvas on a 320 x 180 screen (one canvas unit per pixel) and helpers
// that build elements in code.
#pragma once

#include <string>

#include "platform/Canvas.h"
#include "platform/Object.h"
#include "platform/UIImage.h"
#include "platform/UIRect.h"
#include "platform/render/DrawFixture.h"

namespace ui_test {

class UiFixture : public draw_test::DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        canvasObject = &h->createObject("Canvas");
        canvas = canvasObject->addComponent<platform::Canvas>();
        canvas->referenceResolution = {320, 180};
    }

    // An element centred at (x, y) canvas units (origin bottom left) of w x h, with a
    // colour panel so it takes the pointer.
    platform::Object& element(const std::string& name, float x, float y, float w, float hgt,
                              platform::Object* parent = nullptr, bool panel = true) {
        platform::Object& o = h->createObject(name, parent ? parent : canvasObject);
        auto* r = o.addComponent<platform::UIRect>();
        if (parent && parent->getComponent<platform::UIRect>()) {
            r->anchorMin = r->anchorMax = {0, 0};  // positions from the parent's bottom left
        } else {
            r->anchorMin = r->anchorMax = {0, 0};
        }
        r->anchoredPosition = {x, y};
        r->sizeDelta = {w, hgt};
        if (panel) o.addComponent<platform::UIImage>();
        return o;
    }

    // Pointer helpers in canvas units (origin bottom left).
    void press(float x, float y) { down(x, 180 - y); }
    void drag(float x, float y) { moveTo(x, 180 - y); }
    void release(float x, float y) { up(x, 180 - y); }

    platform::Object* canvasObject = nullptr;
    platform::Canvas* canvas = nullptr;
};

}  // namespace ui_test
