// The title scene's controller: the scene's one `instance` (other parts test it to learn
// whether the title is the loaded scene), the title's controls, and the closing of the
// feedback and privacy panels. The parents' page, the age gate and the more-apps catalogue
// open their panels themselves and call the Focus operations when they hand control back.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class Selectable;
class UIButton;
class UIScrollArea;
}  // namespace platform

namespace wheelwise {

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

    void CloseFeedback();
    void ClosePrivacyPolicy();

    // A panel hands the control focus back. Home puts it on the start button, so a keyboard
    // or gamepad player can go on at once; the panels of the parents' corner have no focus
    // of their own yet.
    void FocusHome();
    void FocusMoreApps() {}
    void FocusAgeGateSettings() {}
    void FocusAgeGateMoreApps() {}
    void FocusParentsPage() {}
    void FocusFeedback() {}
    void FocusPrivacyPolicy() {}
    void FocusCredits() {}

    void awake() override { instance = this; }
};

}  // namespace wheelwise
