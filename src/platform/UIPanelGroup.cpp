/*
 * Exposes the group's four settings as named fields and three setters as named operations; it adds
 * no behaviour of its own.
 */
#include "UIPanelGroup.h"

#include "ComponentRegistry.h"

namespace platform {

WHEELWISE_REGISTER(UIPanelGroup) {
    f.field("alpha", &UIPanelGroup::alpha);
    f.field("interactable", &UIPanelGroup::interactable);
    f.field("blocksTouches", &UIPanelGroup::blocksTouches);
    f.field("ignoreParentGroups", &UIPanelGroup::ignoreParentGroups);
    f.op("SetAlpha", &UIPanelGroup::SetAlpha);
    f.op("SetInteractable", &UIPanelGroup::SetInteractable);
    f.op("SetBlocksTouches", &UIPanelGroup::SetBlocksTouches);
}

}  // namespace platform
