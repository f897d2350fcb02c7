// The parents' page of the title and what it leads to. Only an adult reaches it, through the
// age gate (OpenAgeGate); from there: the language panel, deleting the progress, the credits,
// the feedback panel, the catalogue of the maker's other apps, and links to the maker's
// contact page, the certifier's page and the social page (opened at once: the page itself is
// behind the gate), the privacy policy and the maker's more-apps page (behind the gate again).
// Web addresses come from ParentalSettings; the paths are fixed.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class AgeGate;

class Settings : public platform::Component {
public:
    platform::Ref<platform::Object> ageGateCanvas;  // carries the AgeGate
    platform::Ref<platform::Object> settingsCanvas;
    platform::Ref<platform::Object> giveFeedbackCanvas, privacyPolicyCanvas, creditsCanvas;
    platform::Ref<platform::Object> keepInTouch;

    // The gate in front of the parents' page: a pass opens it.
    void OpenAgeGate();
    // The gate in front of the privacy policy's web page, and of the maker's more-apps page.
    void OpenAgeGatePriacyPolicy();
    void OpenAgeGateMoreApps();
    void MoreAppsAgeGateSucces() {}

    void Open();
    void Close();
    [[nodiscard]] bool isOpen() const;

    void KeepInTouch();    // the maker's contact page
    void PrivacyPolicy();  // the maker's privacy policy
    void MoreApps();       // the maker's more-apps page for this store
    void SealClicked();    // the privacy certifier's page on the maker
    void FaceBook();       // the maker's social page
    void CloseKeepInTouchPopup();
    void GiveFeedback();
    void StartCredits();

private:
    [[nodiscard]] AgeGate* gate() const;
};

}  // namespace wheelwise
