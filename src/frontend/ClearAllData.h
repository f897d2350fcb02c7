// The parents' page's delete-progress button. A press only asks (AskToClear shows the
// confirmation panel); the progress goes only when the confirmation's red button is held down
// for `holdSeconds`, its bar filling meanwhile, so no tap or run of taps can delete it. Letting
// go early empties the bar again.
//
// Deleting sets the whole progress record to zero (every site's jobs, the level totals, the
// stars, and the vehicle, which becomes the dump truck) and saves it; the language choice in
// the settings store stays. The button's child label shows "zv_parentspage_deletesavedata",
// then "zv_parentspage_savedeleted".
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class Selectable;
class UIRect;
class UIText;
}  // namespace platform

namespace wheelwise {

class ClearAllData : public platform::Component {
public:
    platform::Ref<platform::UIText> label;  // empty: the first UIText below the button
    platform::Ref<platform::Object> confirmPanel;
    platform::Ref<platform::Selectable> holdButton;
    platform::Ref<platform::UIRect> holdFill;  // scaled across from 0 to 1 while held
    float holdSeconds = 3;                     // unscaled seconds

    void AskToClear();
    void CancelClear();
    // Deletes the progress at once (the hold ends here).
    void ClearAll();

    [[nodiscard]] float heldFor() const noexcept { return held_; }
    [[nodiscard]] bool deleted() const noexcept { return deleted_; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void showLabel();
    void showFill();

    float held_ = 0;
    bool deleted_ = false;
    int listener_ = 0;
};

}  // namespace wheelwise
