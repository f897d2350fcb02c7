/*
 * Turns an object's name into a screen point for the input script. The call operator asks find()
 * for the object, then takes a control's rectangle or the camera's view of its position, and flips
 * y to count from the top.
 */
#include "app/ScriptLooker.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/UIRect.h"

namespace wheelwise {

namespace {

// "Body/Bed" fits "Truck/Body/Bed" but not "Truck/OldBody/Bed", as a slash must come before the
// match. The strict size test keeps that slash's index in range.
bool endsWithPath(const std::string& full, const std::string& name) {
    return full.size() > name.size() &&
           full.compare(full.size() - name.size(), name.size(), name) == 0 &&
           full[full.size() - name.size() - 1] == '/';
}

}  // namespace

platform::Object* ScriptLooker::find(const std::string& name) {
    // Kept while it lasts: an object switched off is still the one the script means.
    if (platform::Object* known = found_[name].get(); known && !known->destroyed()) return known;
    // The whole path first ("Beam" is the loose beam, not "Museum/Ribbon/Beam"), then its end.
    for (const bool whole : {true, false})
        for (const auto& o : engine_.objects()) {
            if (o->destroyed()) continue;
            const std::string full = o->path();
            if (whole ? full == name : endsWithPath(full, name)) {
                found_[name] = o.get();
                return o.get();
            }
        }
    // A miss is searched again next time, so an object created later is still found.
    return nullptr;
}

std::optional<platform::Vec2> ScriptLooker::operator()(const std::string& name) {
    platform::Object* o = find(name);
    if (!o || !o->activeInHierarchy()) return std::nullopt;
    const float height = static_cast<float>(engine_.input().screenHeight());
    if (auto* rect = o->getComponent<platform::UIRect>()) {
        const platform::Vec2 c = rect->screenBounds().center();
        // At height 720, a y of 700 becomes 20.
        return platform::Vec2{c.x, height - c.y};
    }
    platform::Camera* cam = platform::Camera::main(engine_);
    if (!cam) return std::nullopt;
    const platform::Vec2 s = cam->worldToScreen(o->position().xy());
    return platform::Vec2{s.x, height - s.y};
}

}  // namespace wheelwise
