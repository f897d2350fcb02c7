/*
 * Handles what enters and leaves a delivery zone through two separate tests, one for collectibles
 * with the wanted tag and one for bodies tagged "Player". A delivery collects the object and then
 * has the mission check whether it is won. For the player, flashOnce_ pairs an entry with the exit
 * that ends it.
 */
#include "jobs/CollectibleVolume.h"

#include "dialogue/UIHintVolume.h"
#include "jobs/Collectible.h"
#include "jobs/CollectibleText.h"
#include "jobs/ContactBody.h"
#include "jobs/Mission.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "vehicles/ActionButton.h"
#include "vehicles/CarController2D.h"

namespace wheelwise {

WHEELWISE_REGISTER(CollectibleVolume) {
    f.field("tagToCheck", &CollectibleVolume::tagToCheck);
    f.field("missionObj", &CollectibleVolume::missionObj);
}

namespace {
// The action button of the vehicle a body belongs to. A helicopter's load is tagged "Player"
// while it hangs from the hook but has no drive controller: nullptr then.
ActionButton* actionButtonOf(const platform::Collider2D& c) {
    auto* car = componentOnBody<CarController2D>(c);
    return car ? car->actionButton.get() : nullptr;
}
}  // namespace

void CollectibleVolume::start() {
    if (platform::Object* t = engine().findWithTag("UITips"))
        tips_ = t->getComponent<CollectibleText>();
}

void CollectibleVolume::onTriggerEnter2D(platform::Collider2D& other) {
    if (Collectible* col = componentOnBody<Collectible>(other);
        col && bodyTagged(other, tagToCheck)) {
        platform::Log::info("Delivered Collectible");
        // The collectible is collected even when no mission is set; only the win check is then
        // left out.
        col->Collected();
        platform::Object* m = missionObj.get();
        if (Mission* mission = m ? m->getComponent<Mission>() : nullptr) {
            mission->CheckWinConditions();
        } else {
            platform::Log::info("No mission obj found. This is a problem....");
        }
    }
    // While the flag is set, a second collider of the same vehicle does not start the line again.
    if (bodyTagged(other, "Player") && !flashOnce_) {
        if (CollectibleText* tips = tips_.get())
            if (UIHintVolume* line = tips->destinationLine()) line->StartTextBox();
        if (ActionButton* button = actionButtonOf(other)) button->PressDisplay(true);
        flashOnce_ = true;
    }
}

void CollectibleVolume::onTriggerExit2D(platform::Collider2D& other) {
    if (!bodyTagged(other, "Player") || !flashOnce_) return;
    if (ActionButton* button = actionButtonOf(other)) button->ClearDisplay();
    // Cleared so that the next drive in speaks the line and lights the button again.
    flashOnce_ = false;
}

}  // namespace wheelwise
