#include "frontend/ModalPanel.h"

#include <map>

#include "platform/ComponentRegistry.h"
#include "platform/UIPanelGroup.h"

namespace wheelwise {

WHEELWISE_REGISTER(ModalPanel) {
    f.field("behind", &ModalPanel::behind);
}

namespace {
// Per group, how many showing panels cover it. A group leaves the map when the last goes.
std::map<const platform::UIPanelGroup*, int>& covers() {
    static std::map<const platform::UIPanelGroup*, int> m;
    return m;
}
}  // namespace

int ModalPanel::coveredBy(const platform::UIPanelGroup* group) {
    auto it = covers().find(group);
    return it == covers().end() ? 0 : it->second;
}

void ModalPanel::onEnable() {
    for (const auto& ref : behind) {
        platform::UIPanelGroup* g = ref.get();
        if (!g) continue;
        ++covers()[g];
        g->interactable = false;
        covering_.push_back({ref, g});
    }
}

void ModalPanel::onDisable() {
    for (const Covered& c : covering_) {
        auto it = covers().find(c.key);
        if (it == covers().end()) continue;
        if (--it->second > 0) continue;
        covers().erase(it);
        if (platform::UIPanelGroup* g = c.group.get()) g->interactable = true;
    }
    covering_.clear();
}

}  // namespace wheelwise
