/*
 * Carries out the title scene's button operations: hiding panels, moving the control focus and
 * opening the certifier's page. The operations work on references registered as fields, and an
 * empty panel or button reference makes its operation do nothing. Hiding a panel and moving the
 * focus are separate steps, so closing one takes both operations. The certifier's page has two
 * entries: OpenCOPPA_Link opens it directly, while OpenAgeGateCOPPA hands that call to the age
 * gate to make later.
 */
#include "frontend/SceneControllerTitle.h"

#include "parental/AgeGate.h"
#include "parental/ParentalSettings.h"
#include "parental/Platform.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Selectable.h"
#include "platform/UIButton.h"
#include "platform/UIScrollArea.h"

namespace wheelwise {

platform::Ref<SceneControllerTitle> SceneControllerTitle::instance;

WHEELWISE_REGISTER(SceneControllerTitle) {
    f.field("buttonStart", &SceneControllerTitle::buttonStart);
    f.field("buttonAgeGateSettings", &SceneControllerTitle::buttonAgeGateSettings);
    f.field("buttonAgeGateMoreApps", &SceneControllerTitle::buttonAgeGateMoreApps);
    f.field("buttonParentsPage", &SceneControllerTitle::buttonParentsPage);
    f.field("buttonMoreApps", &SceneControllerTitle::buttonMoreApps);
    f.field("buttonBackAgeGate", &SceneControllerTitle::buttonBackAgeGate);
    f.field("buttonBackParentsPage", &SceneControllerTitle::buttonBackParentsPage);
    f.field("buttonBackMoreAppsLoading", &SceneControllerTitle::buttonBackMoreAppsLoading);
    f.field("buttonBackMoreApps", &SceneControllerTitle::buttonBackMoreApps);
    f.field("buttonBackFeedback", &SceneControllerTitle::buttonBackFeedback);
    f.field("buttonBackPrivacyPolicy", &SceneControllerTitle::buttonBackPrivacyPolicy);
    f.field("buttonBackCredits", &SceneControllerTitle::buttonBackCredits);
    f.field("gameObjectFeedback", &SceneControllerTitle::gameObjectFeedback);
    f.field("gameObjectPrivacyPolicy", &SceneControllerTitle::gameObjectPrivacyPolicy);
    f.field("scrollRectPrivacyPolicy", &SceneControllerTitle::scrollRectPrivacyPolicy);
    f.field("ageGate", &SceneControllerTitle::ageGate);
    f.op("OpenCOPPA_Link", &SceneControllerTitle::OpenCOPPA_Link);
    f.op("OpenAgeGateCOPPA", &SceneControllerTitle::OpenAgeGateCOPPA);
    f.op("CloseFeedback", &SceneControllerTitle::CloseFeedback);
    f.op("ClosePrivacyPolicy", &SceneControllerTitle::ClosePrivacyPolicy);
    f.op("FocusHome", &SceneControllerTitle::FocusHome);
    f.op("FocusMoreApps", &SceneControllerTitle::FocusMoreApps);
    f.op("FocusAgeGateSettings", &SceneControllerTitle::FocusAgeGateSettings);
    f.op("FocusAgeGateMoreApps", &SceneControllerTitle::FocusAgeGateMoreApps);
    f.op("FocusParentsPage", &SceneControllerTitle::FocusParentsPage);
    f.op("FocusFeedback", &SceneControllerTitle::FocusFeedback);
    f.op("FocusPrivacyPolicy", &SceneControllerTitle::FocusPrivacyPolicy);
    f.op("FocusCredits", &SceneControllerTitle::FocusCredits);
}

// Leaves the focus alone; a Focus operation has to move it to a control that is still showing.
void SceneControllerTitle::CloseFeedback() {
    if (platform::Object* o = gameObjectFeedback.get()) o->setActive(false);
}

void SceneControllerTitle::ClosePrivacyPolicy() {
    if (platform::Object* o = gameObjectPrivacyPolicy.get()) o->setActive(false);
}

// Has no age check of its own; OpenAgeGateCOPPA is the entry that puts the gate first. The address
// is read from the settings at the moment of the call.
void SceneControllerTitle::OpenCOPPA_Link() {
    Platform::OpenURL(engine(), ParentalSettings::current().certifierPage);
}

void SceneControllerTitle::OpenAgeGateCOPPA() {
    AgeGate* gate = ageGate.get();
    // Without a gate the page stays closed. Going on to OpenCOPPA_Link here would open it with no
    // check at all.
    if (!gate) {
        platform::Log::warning(
            "SceneControllerTitle: no age gate in front of the certifier's link");
        return;
    }
    // The gate keeps the callback for later, when this controller may be gone with its scene. The
    // Ref then gives null and nothing opens, where a captured `this` would dangle.
    platform::Ref<SceneControllerTitle> self(this);
    // Only the first callback does anything; the other two are passed empty, so this class does
    // not react to them.
    gate->Activate(
        [self] {
            if (SceneControllerTitle* t = self.get()) t->OpenCOPPA_Link();
        },
        {}, {});
}

// The target is fixed: the focus goes to the start button, not back to the control that had it
// earlier.
void SceneControllerTitle::FocusHome() {
    if (platform::Selectable* s = buttonStart.get()) s->Select();
}

// With no button set, the focus stays where it was.
void SceneControllerTitle::FocusParentsPage() {
    if (platform::Selectable* s = buttonParentsPage.get()) s->Select();
}

}  // namespace wheelwise
