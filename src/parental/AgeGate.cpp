/*
 * Collects up to four digits, waits, and turns the year they make into a pass or a refusal.
 * Activate stores the caller's actions and mode and switches the object on; AppendNumber fills
 * typed_; ActivateAgeCheck starts the sequence "Check", which closes the gate through Deactivate
 * before it acts on the result. isCheckingAge_ is the lock they share: it is set when the check
 * starts and cleared by prepare, by onDisable and at the end of the check.
 */
#include "parental/AgeGate.h"

#include "frontend/SceneControllerJobBoard.h"
#include "frontend/SceneControllerTitle.h"
#include "frontend/Settings.h"
#include "parental/ParentalSettings.h"
#include "parental/Platform.h"
#include "platform/ComponentRegistry.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/UIText.h"

namespace wheelwise {

WHEELWISE_REGISTER(AgeGate) {
    f.field("inputYear", &AgeGate::inputYear);
    f.field("verifyDelay", &AgeGate::verifyDelay);
    f.field("settings", &AgeGate::settings);
    f.field("isSettings", &AgeGate::isSettings);
    f.field("isMoreApps", &AgeGate::isMoreApps);
    f.op("AppendNumber", &AgeGate::AppendNumber);
    f.op("ActivateAgeCheck", &AgeGate::ActivateAgeCheck);
    f.op("Deactivate", &AgeGate::Deactivate);
    f.op("SetIsOptions", &AgeGate::SetIsOptions);
}

void AgeGate::awake() {
    const ParentalSettings& s = ParentalSettings::current();
    PASSING_AGE = s.passingAge;
    CUTOFF_YEAR = s.cutoffYear;
    // Only a negative delay is replaced, so a 0 set in the scene stays and means no pause.
    if (verifyDelay < 0) verifyDelay = s.verifyDelay;
}

bool AgeGate::isOpen() const {
    return object().activeInHierarchy();
}

// Runs from onEnable and also straight from Activate, so a gate that is already open starts afresh
// for its new caller. Running it twice in one opening does no harm.
void AgeGate::prepare() {
    stopSequence("Check");
    isCheckingAge_ = false;
    typed_.clear();
    showTyped();
    currentYear_ = platform::Device::currentYear();
}

void AgeGate::onEnable() {
    prepare();
}

void AgeGate::onDisable() {
    // A check waiting for its result ends with the gate: no pass after closing, no lock left.
    stopSequence("Check");
    isCheckingAge_ = false;
}

void AgeGate::Activate(std::function<void()> pass, std::function<void()> fail,
                       std::function<void()> close, Mode mode) {
    passAction = std::move(pass);
    failAction = std::move(fail);
    closeAction = std::move(close);
    mode_ = mode;
    // check() reads these two flags, not mode_. Settings gives true/false, PassAction gives
    // false/true, and MakerMoreApps leaves both false, which is the last branch there. Despite its
    // name, isMoreApps stands for the caller's pass action.
    isSettings = mode == Mode::Settings;
    isMoreApps = mode == Mode::PassAction;
    prepare();
    object().setActive(true);
}

void AgeGate::showTyped() {
    if (platform::UIText* t = inputYear.get()) t->text = typed_;
}

void AgeGate::AppendNumber(const std::string& aNumber) {
    if (isCheckingAge_ || typed_.size() >= 4) return;
    if (aNumber.size() != 1 || aNumber[0] < '0' || aNumber[0] > '9') {
        platform::Log::warning("AgeGate.AppendNumber takes one digit");
        return;
    }
    typed_ += aNumber;
    showTyped();
}

void AgeGate::ActivateAgeCheck() {
    if (typed_.empty() || isCheckingAge_ || !isOpen()) return;
    isCheckingAge_ = true;
    startSequence("Check", check(verifyDelay));
}

platform::Sequence AgeGate::check(float delay) {
    co_await platform::seconds(delay);
    int year = 0;
    // Must be done before Deactivate, which empties typed_. "1985" grows as 1, 19, 198, 1985;
    // AppendNumber lets in only digits and at most four, so the result cannot exceed 9999.
    for (char c : typed_) year = year * 10 + (c - '0');
    // What a pass does is settled before closing: the close action may reopen the gate for
    // someone else.
    const bool toSettings = isSettings, toPassAction = isMoreApps;
    std::function<void()> pass = passAction, fail = failAction;
    Settings* page = settings.get();
    Deactivate();
    // With the default limits 18 and 1900 and a current year of 2024, the years 1900 to 2006 pass;
    // 2007 fails, and so does an unfinished "198".
    if (!passes(year)) {
        if (fail) fail();
    } else if (page) {
        if (toSettings)
            page->Open();
        else if (toPassAction) {
            if (pass) pass();
        } else {
            Platform::OpenURL(engine(), Platform::makerMoreAppsPage());
        }
    }
    isCheckingAge_ = false;
}

void AgeGate::Deactivate() {
    if (!isOpen()) return;
    typed_.clear();
    showTyped();
    isOptionsButton_ = false;
    // Runs a copy, because the action may call Activate and so replace closeAction while it is
    // still running.
    if (std::function<void()> close = closeAction) close();
    object().setActive(false);
    // The title scene comes first; the job board gets the focus only when there is no title
    // controller.
    if (SceneControllerTitle* title = SceneControllerTitle::instance.get()) {
        Settings* page = settings.get();
        if (page && page->isOpen())
            title->FocusParentsPage();
        else
            title->FocusHome();
    } else if (SceneControllerJobBoard* board = SceneControllerJobBoard::instance.get()) {
        board->FocusVehicle();
    }
}

}  // namespace wheelwise
