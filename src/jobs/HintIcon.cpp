/*
 * Places the hint arrow every frame and holds its world rotation fixed. start decides once whether
 * the arrow is ignored; update then moves it, and lateUpdate undoes any turn the frame has
 * brought, until OnFadeOut destroys the whole object.
 */
#include "jobs/HintIcon.h"

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"

namespace wheelwise {

WHEELWISE_REGISTER(HintIcon) {
    f.field("parentObj", &HintIcon::parentObj);
    f.field("dir", &HintIcon::dir);
    f.op("OnFadeOut", &HintIcon::OnFadeOut);
}

void HintIcon::awake() {
    rotation_ = object().rotation();
}

void HintIcon::start() {
    camera_ = platform::Camera::main(engine());
    // Tested only here: a parentObj set after start leaves the arrow ignored.
    if (parentObj) ignore_ = false;
    anim_ = object().getComponent<platform::Animator>();
}

void HintIcon::update() {
    if (ignore_) return;
    if (dir == HintDirection::below) {
        // Near the bottom of the screen, one unit in front of the camera.
        if (platform::Camera* cam = camera_.get())
            object().setPosition(cam->viewportToWorldPoint({0.55f, 0.1f, 1.0f}));
    } else if (dir == HintDirection::on) {
        platform::Object* parent = parentObj.get();
        if (!parent) return;
        const platform::Vec3 p = parent->position();
        object().setPosition(platform::Vec3{p.x, p.y + 3, object().position().z});
    } else {
        // left, right and above neither move the arrow nor set Down.
        return;
    }
    if (platform::Animator* a = anim_.get()) a->setBool("Down", true);
}

void HintIcon::lateUpdate() {
    object().setRotation(rotation_);
}

void HintIcon::OnFadeOut() {
    engine().destroy(&object());
}

}  // namespace wheelwise
