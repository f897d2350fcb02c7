/*
 * Keeps the layer of collectibles in step with the blade. Contact with the trigger moves them to
 * their carried layer, and ReleaseChildren puts held objects on their released layer and detaches
 * them. Both paths recognise logs by name alone, so renaming such an object changes its layer.
 */
#include "tools/bzScoop.h"

#include <string>
#include <vector>

#include "jobs/Collectible.h"
#include "jobs/ContactBody.h"
#include "platform/ComponentRegistry.h"
#include "platform/Object.h"
#include "tools/Bulldozer.h"

namespace wheelwise {

WHEELWISE_REGISTER(bzScoop) {
    f.field("dozer", &bzScoop::dozer);
    f.op("ReleaseChildren", &bzScoop::ReleaseChildren);
}

namespace {

bool isTreeLog(const platform::Object& o) {
    return o.name().find("Tree Log") != std::string::npos;
}

}  // namespace

void bzScoop::onTriggerStay2D(platform::Collider2D& other) {
    Bulldozer* d = dozer.get();
    Collectible* c = componentOnBody<Collectible>(other);
    // Checked on every stay event, not just on entry, so a piece already in the area when the
    // blade comes down is still taken.
    if (!d || !c || d->pushUp) return;
    platform::Object& o = c->object();
    o.setLayer(isTreeLog(o) ? kLayerTreeLog : kLayerCarried);
}

void bzScoop::ReleaseChildren() {
    // Copied first: unparenting changes the list being walked.
    const std::vector<platform::Object*> held = object().children();
    for (platform::Object* child : held) {
        if (child->destroyed()) continue;
        child->setLayer(isTreeLog(*child) ? kLayerTreeLog : kLayerOnGround);
        child->setParent(nullptr);
    }
}

}  // namespace wheelwise
