/*
 * Shows and hides the panels behind the parents' page, opens the web pages and puts the age gate
 * in front of what needs it. A gated request finds the gate through its canvas and hands it a
 * callback, a mode or both, so what follows a pass is settled when the gate is activated. Whether
 * the page is open is read from its canvas, not kept in a flag.
 */
#include "frontend/Settings.h"

#include "parental/AgeGate.h"
#include "parental/ParentalSettings.h"
#include "parental/Platform.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Object.h"

namespace wheelwise {

// The strings are the names these members are looked up by, odd spellings included, so renaming a
// C++ method must not change its string.
WHEELWISE_REGISTER(Settings) {
    f.field("ageGateCanvas", &Settings::ageGateCanvas);
    f.field("settingsCanvas", &Settings::settingsCanvas);
    f.field("giveFeedbackCanvas", &Settings::giveFeedbackCanvas);
    f.field("privacyPolicyCanvas", &Settings::privacyPolicyCanvas);
    f.field("creditsCanvas", &Settings::creditsCanvas);
    f.field("keepInTouch", &Settings::keepInTouch);
    f.op("OpenAgeGate", &Settings::OpenAgeGate);
    f.op("OpenAgeGatePriacyPolicy", &Settings::OpenAgeGatePriacyPolicy);
    f.op("OpenAgeGateMoreApps", &Settings::OpenAgeGateMoreApps);
    f.op("MoreAppsAgeGateSucces", &Settings::MoreAppsAgeGateSucces);
    f.op("Open", &Settings::Open);
    f.op("Close", &Settings::Close);
    f.op("KeepInTouch", &Settings::KeepInTouch);
    f.op("PrivacyPolicy", &Settings::PrivacyPolicy);
    f.op("MoreApps", &Settings::MoreApps);
    f.op("SealClicked", &Settings::SealClicked);
    f.op("FaceBook", &Settings::FaceBook);
    f.op("CloseKeepInTouchPopup", &Settings::CloseKeepInTouchPopup);
    f.op("GiveFeedback", &Settings::GiveFeedback);
    f.op("StartCredits", &Settings::StartCredits);
}

// An unset canvas gives nullptr silently; a canvas without a gate is also logged. Callers test the
// result, so the request is then dropped.
AgeGate* Settings::gate() const {
    platform::Object* o = ageGateCanvas.get();
    if (!o) return nullptr;
    AgeGate* g = o->getComponent<AgeGate>();
    if (!g) g = o->getComponentInChildren<AgeGate>(true);
    if (!g) platform::Log::warning("Settings: the age gate canvas has no AgeGate");
    return g;
}

void Settings::OpenAgeGate() {
    // All three callbacks are empty: the mode alone tells the gate what was asked for.
    if (AgeGate* g = gate()) g->Activate({}, {}, {}, AgeGate::Mode::Settings);
}

void Settings::OpenAgeGatePriacyPolicy() {
    // The callback may run after this component has gone with its scene, so it holds a handle and
    // tests it instead of capturing this.
    platform::Ref<Settings> self(this);
    if (AgeGate* g = gate())
        g->Activate(
            [self] {
                if (Settings* s = self.get()) s->PrivacyPolicy();
            },
            {}, {});
}

void Settings::OpenAgeGateMoreApps() {
    platform::Ref<Settings> self(this);
    if (AgeGate* g = gate())
        g->Activate(
            [self] {
                if (Settings* s = self.get()) s->MoreAppsAgeGateSucces();
            },
            {}, {}, AgeGate::Mode::MakerMoreApps);
}

void Settings::Open() {
    platform::setActiveIfSet(settingsCanvas, true);
}

void Settings::Close() {
    platform::setActiveIfSet(settingsCanvas, false);
}

bool Settings::isOpen() const {
    platform::Object* o = settingsCanvas.get();
    // A canvas that is on under a switched-off parent counts as closed.
    return o && o->activeInHierarchy();
}

void Settings::KeepInTouch() {
    // The path brings its own slash, so makerSite has to end without one.
    Platform::OpenURL(engine(), ParentalSettings::current().makerSite + "/contact-us");
}

void Settings::PrivacyPolicy() {
    Platform::OpenURL(engine(), ParentalSettings::current().makerSite + "/privacy-policy/");
}

void Settings::MoreApps() {
    Platform::OpenURL(engine(), Platform::makerMoreAppsPage());
}

void Settings::SealClicked() {
    Platform::OpenURL(engine(), ParentalSettings::current().certifierPage);
}

void Settings::FaceBook() {
    Platform::OpenURL(engine(), ParentalSettings::current().socialPage);
}

void Settings::CloseKeepInTouchPopup() {
    platform::setActiveIfSet(keepInTouch, false);
}

void Settings::GiveFeedback() {
    platform::setActiveIfSet(giveFeedbackCanvas, true);
}

void Settings::StartCredits() {
    platform::setActiveIfSet(creditsCanvas, true);
}

}  // namespace wheelwise
