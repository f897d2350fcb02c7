/*
 * Turns a back key press into closing the topmost open thing or leaving the scene. pressBack walks
 * from the age gate down to quitting, and the branches that close a panel or pause return at once,
 * so one press removes one layer. The scene flags are read only after the panels, and leaving goes
 * through leaveFor or straight through StateTransition.
 */
#include "frontend/BackButtonController.h"

#include "frontend/Pause.h"
#include "frontend/StartButton.h"
#include "frontend/StateTransition.h"
#include "parental/MoreApps.h"
#include "platform/ComponentRegistry.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Operation.h"

namespace wheelwise {

// Set in awake, so the controller that woke last is the one found here.
platform::Ref<BackButtonController> BackButtonController::instance;

WHEELWISE_REGISTER(BackButtonController) {
    f.field("exitGame", &BackButtonController::exitGame);
    f.field("isInJobBoard", &BackButtonController::isInJobBoard);
    f.field("isInJob", &BackButtonController::isInJob);
    f.field("isPuzzleTime", &BackButtonController::isPuzzleTime);
    f.field("ageGateObject", &BackButtonController::ageGateObject);
    f.field("settingsObject", &BackButtonController::settingsObject);
    f.field("privacyObject", &BackButtonController::privacyObject);
    f.field("feedbackObject", &BackButtonController::feedbackObject);
    f.field("pauseObject", &BackButtonController::pauseObject);
    f.field("creditsObject", &BackButtonController::creditsObject);
    f.field("pScript", &BackButtonController::pScript);
    f.field("moreApps", &BackButtonController::moreApps);
    f.field("popupObjects", &BackButtonController::popupObjects);
}

namespace {
// An empty reference counts as not showing, and so does an object whose parent is switched off.
bool visible(const platform::Ref<platform::Object>& o) {
    platform::Object* obj = o.get();
    return obj && obj->activeInHierarchy();
}
void hide(const platform::Ref<platform::Object>& o) {
    if (platform::Object* obj = o.get()) obj->setActive(false);
}
}  // namespace

// With a StartButton, the button does the leaving; without one the scene still changes, only
// without the click and its wait.
void BackButtonController::leaveFor(StartButton* button, const std::string& destination) {
    if (button) {
        button->PressButton(destination);
        return;
    }
    platform::Log::warning("BackButtonController on '" + object().name() +
                           "' has no StartButton; leaving at once");
    StateTransition::changeFrom(object(), destination);
}

void BackButtonController::update() {
    if (engine().input().backPressed()) pressBack();
}

void BackButtonController::pressBack() {
    if (visible(ageGateObject)) {
        // Called by operation name, so the gate does its own closing and this class needs no
        // knowledge of its type.
        ageGateObject.get()->callOperation("Deactivate", platform::OperationArg{});
        return;
    }
    if (MoreApps* m = moreApps.get(); m && m->isOpen()) {
        m->CancelMoreApps();
        return;
    }
    // Runs from the back, so later entries are treated as lying on top: with entries 0 and 2 open,
    // the first press hides 2 and the next one hides 0.
    for (auto it = popupObjects.rbegin(); it != popupObjects.rend(); ++it) {
        if (!visible(*it)) continue;
        hide(*it);
        return;
    }
    if (visible(settingsObject)) {
        hide(settingsObject);
        hide(privacyObject);
        hide(feedbackObject);
        if (visible(creditsObject))
            creditsObject.get()->callOperation("EndCredits", platform::OperationArg{});
        return;
    }
    if (isInJobBoard) StateTransition::changeFrom(object(), "Title");
    // Without a pause panel this branch is passed over and the press goes on to the checks below.
    if (isInJob && pauseObject.get() && !visible(pauseObject)) {
        if (Pause* p = pScript.get()) p->PauseGame();
        return;
    }
    StartButton* leave = object().getComponent<StartButton>();
    if (visible(pauseObject)) {
        // The click-sound wait runs on game time, which stands still while paused.
        engine().clock().setTimeScale(1);
        leaveFor(leave, "Job Board");
    }
    if (isPuzzleTime) leaveFor(leave, "Job Board");
    if (exitGame) {
        platform::Log::info("Leaving App");
        platform::Device::quit(engine());
    }
}

}  // namespace wheelwise
