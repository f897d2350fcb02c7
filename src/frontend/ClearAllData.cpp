/*
 * Guards the deletion of saved progress behind a timed hold. AskToClear opens the panel, update
 * adds up the time the button is held, and ClearAll replaces the profile, saves it and closes the
 * panel through CancelClear. The held time drives both the fill bar and the trigger, so each
 * change to it is followed by showFill.
 */
#include "frontend/ClearAllData.h"

#include <algorithm>
#include <memory>

#include "localization/Localizer.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Selectable.h"
#include "platform/UIRect.h"
#include "platform/UIText.h"
#include "progress/Game.h"
#include "progress/SaveLoad.h"

namespace wheelwise {

WHEELWISE_REGISTER(ClearAllData) {
    f.field("label", &ClearAllData::label);
    f.field("confirmPanel", &ClearAllData::confirmPanel);
    f.field("holdButton", &ClearAllData::holdButton);
    f.field("holdFill", &ClearAllData::holdFill);
    f.field("holdSeconds", &ClearAllData::holdSeconds);
    f.op("AskToClear", &ClearAllData::AskToClear);
    f.op("CancelClear", &ClearAllData::CancelClear);
    f.op("ClearAll", &ClearAllData::ClearAll);
}

void ClearAllData::awake() {
    if (!label.get()) label = object().getComponentInChildren<platform::UIText>(true);
}

void ClearAllData::onEnable() {
    // Each showing of the button starts over with the delete text, even after an earlier deletion.
    deleted_ = false;
    showLabel();
    if (Localizer* l = Localizer::instance.get()) {
        // The listener keeps a handle and not a bare pointer, so a call after this component is
        // gone does nothing.
        platform::Ref<ClearAllData> self(this);
        listener_ = l->addLanguageChangedListener([self] {
            if (ClearAllData* c = self.get()) c->showLabel();
        });
    }
}

void ClearAllData::onDisable() {
    if (Localizer* l = Localizer::instance.get(); l && listener_)
        l->removeLanguageChangedListener(listener_);
    // Zero stands for no registration, so nothing is removed twice.
    listener_ = 0;
    CancelClear();
}

void ClearAllData::showLabel() {
    if (platform::UIText* t = label.get())
        t->text = Localizer::Localize(deleted_ ? "zv_parentspage_savedeleted"
                                               : "zv_parentspage_deletesavedata");
}

void ClearAllData::showFill() {
    if (platform::UIRect* r = holdFill.get()) {
        // Held for 1.5 s of 3, the bar is scaled to 0.5. A holdSeconds of zero or less shows a
        // full bar and avoids the division.
        const float f = holdSeconds > 0 ? std::clamp(held_ / holdSeconds, 0.0f, 1.0f) : 1.0f;
        r->object().setLocalScale({f, 1});
    }
}

void ClearAllData::AskToClear() {
    held_ = 0;
    showFill();
    platform::setActiveIfSet(confirmPanel, true);
}

void ClearAllData::CancelClear() {
    held_ = 0;
    showFill();
    platform::setActiveIfSet(confirmPanel, false);
}

void ClearAllData::update() {
    platform::Object* panel = confirmPanel.get();
    if (!panel || !panel->activeInHierarchy()) return;
    platform::Selectable* hold = holdButton.get();
    if (!hold || !hold->isPressed()) {
        if (held_ > 0) {
            held_ = 0;
            showFill();
        }
        return;
    }
    // Unscaled time lets the hold progress even when the game clock is stopped.
    held_ += engine().clock().unscaledDeltaTime();
    showFill();
    if (held_ >= holdSeconds) ClearAll();
}

void ClearAllData::ClearAll() {
    // A record is only saved over a file this run has read.
    if (SaveLoad::savedGames.empty()) SaveLoad::Load();
    if (!Game::current) Game::current = std::make_shared<Game>();
    Game::current->userA = Game::Profile{};
    SaveLoad::Save();
    platform::Log::info("Saved progress deleted");
    deleted_ = true;
    showLabel();
    // Hiding the panel and zeroing the held time also keeps update from deleting again on the next
    // frame while the button is still down.
    CancelClear();
}

}  // namespace wheelwise
