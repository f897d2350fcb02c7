#include "frontend/ModalPanel.h"

#include <map>

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Selectable.h"
#include "platform/UIPanelGroup.h"
#include "platform/UISystem.h"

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
    if (platform::UISystem* ui = engine().module<platform::UISystem>())
        focusBefore_ = ui->focused();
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
    platform::UISystem* ui = engine().module<platform::UISystem>();
    platform::Selectable* before = focusBefore_.get();
    focusBefore_ = nullptr;
    if (!ui || !before || !before->isInteractable()) return;
    // The panel's own controls go off after this (children after their parent), so a focus
    // inside the panel counts as gone already.
    platform::Selectable* now = ui->focused();
    bool inside = false;
    for (const platform::Object* o = now ? &now->object() : nullptr; o && !inside; o = o->parent())
        inside = o == &object();
    if (now && !inside && now->isInteractable()) return;
    ui->setFocus(before);
}

}  // namespace wheelwise
