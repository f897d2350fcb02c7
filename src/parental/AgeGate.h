// The birth-year gate in front of everything meant for grown-ups: the parents' page, the
// privacy policy and the maker's pages, a store page or trailer of another app. The gate asks
// for the year of birth on a number pad; after `verifyDelay` seconds it closes and either lets
// the adult through or quietly refuses.
//
// A year passes when CUTOFF_YEAR <= year <= currentYear - PASSING_AGE (the player reaches the
// minimum age this calendar year at the latest); fewer than four digits make a small number,
// which fails. The three numbers come from the settings (ParentalSettings).
//
// Every opening starts clean: the digits go, the year is read again, the pad is unlocked, and
// the caller's mode is set by Activate each time (so a pass never opens what an earlier caller
// asked for). Closing the gate during the pause cancels the check: it neither passes later nor
// leaves the pad locked. The typed digits are never logged.
#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

namespace platform {
class UIText;
}

namespace wheelwise {

class Settings;

class AgeGate : public platform::Component {
public:
    // What a pass does: open the parents' page (Settings.Open), run the caller's pass action,
    // or open the maker's more-apps page for this store.
    enum class Mode { Settings, PassAction, MakerMoreApps };

    platform::Ref<platform::UIText> inputYear;  // the digits typed so far, at most 4
    float verifyDelay = -1;                     // seconds; below 0: the settings' value
    platform::Ref<Settings> settings;           // the parents' page a pass may open
    bool isSettings = true;
    bool isMoreApps = false;
    int PASSING_AGE = 18;
    int CUTOFF_YEAR = 1900;

    std::function<void()> passAction, failAction, closeAction;

    // Opens the gate for a caller whose pass runs `pass` (each action may be empty).
    void Activate(std::function<void()> pass, std::function<void()> fail,
                  std::function<void()> close) {
        Activate(std::move(pass), std::move(fail), std::move(close), Mode::PassAction);
    }
    void Activate(std::function<void()> pass, std::function<void()> fail,
                  std::function<void()> close, Mode mode);
    // One key of the pad: a single digit "0".."9"; anything else, a fifth digit and digits
    // during the pause are ignored.
    void AppendNumber(const std::string& aNumber);
    // The check key: nothing typed, nothing happens; otherwise the pad locks for the pause.
    void ActivateAgeCheck();
    // Closes the gate (its close button, the back key): runs the close action, hands the focus
    // back. Does nothing while the gate is closed.
    void Deactivate();
    void SetIsOptions() { isOptionsButton_ = true; }

    [[nodiscard]] bool passes(int year) const noexcept {
        return year >= CUTOFF_YEAR && year <= currentYear_ - PASSING_AGE;
    }
    [[nodiscard]] bool isCheckingAge() const noexcept { return isCheckingAge_; }
    [[nodiscard]] bool isOptionsButton() const noexcept { return isOptionsButton_; }
    [[nodiscard]] int currentYear() const noexcept { return currentYear_; }
    [[nodiscard]] const std::string& typed() const noexcept { return typed_; }
    [[nodiscard]] bool isOpen() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void prepare();
    void showTyped();
    platform::Sequence check(float delay);

    std::string typed_;
    int currentYear_ = 0;
    bool isCheckingAge_ = false;
    bool isOptionsButton_ = false;
    Mode mode_ = Mode::Settings;
};

}  // namespace wheelwise
