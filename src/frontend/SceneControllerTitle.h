// The title scene's controller: the scene's one `instance` (other parts test it to learn
// whether the title is the loaded scene), the title's controls, the closing of the feedback
// and privacy panels, and the privacy certifier's link. The parents' page, the age gate and
// the more-apps catalogue open their panels themselves and call the Focus operations when
// they hand control back.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class Selectable;
class UIButton;
class UIScrollArea;
}  // namespace platform

namespace wheelwise {

class AgeGate;

class SceneControllerTitle : public platform::Component {
public:
    // The controller of the loaded title scene (empty once its scene is gone).
    static platform::Ref<SceneControllerTitle> instance;

    platform::Ref<platform::Selectable> buttonStart, buttonAgeGateSettings, buttonAgeGateMoreApps,
        buttonParentsPage, buttonMoreApps;
    platform::Ref<platform::UIButton> buttonBackAgeGate, buttonBackParentsPage,
        buttonBackMoreAppsLoading, buttonBackMoreApps, buttonBackFeedback, buttonBackPrivacyPolicy,
        buttonBackCredits;
    platform::Ref<platform::Object> gameObjectFeedback, gameObjectPrivacyPolicy;
    platform::Ref<platform::UIScrollArea> scrollRectPrivacyPolicy;
    // The gate in front of the certifier's link (a child can reach the title).
    platform::Ref<AgeGate> ageGate;

    void CloseFeedback();
    void ClosePrivacyPolicy();
    // The privacy certifier's page on the maker, in the browser (ParentalSettings).
    void OpenCOPPA_Link();
    // The title's seal: the age gate first, a pass opens the certifier's page.
    void OpenAgeGateCOPPA();

    // A panel hands the control focus back. Home puts it on the start button, the parents'
    // page on its first button, so a keyboard or gamepad player can go on at once; the other
    // panels take their focus themselves when they open.
    void FocusHome();
    void FocusMoreApps() {}
    void FocusAgeGateSettings() {}
    void FocusAgeGateMoreApps() {}
    void FocusParentsPage();
    void FocusFeedback() {}
    void FocusPrivacyPolicy() {}
    void FocusCredits() {}

    void awake() override { instance = this; }
};

}  // namespace wheelwise
