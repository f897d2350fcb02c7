// The job list of the job board: its heading, which job buttons may be used, and the
// job-number buttons (SelectJob) that leave for the chosen job's scene after the click.
//
// The scene name a job number gives is the vehicle identifier (PersistentVehicleIdentifier),
// "_" and the number, "_2" while no vehicle is named. The game's level buttons name their
// scenes themselves (StartButton.PressLevelButton); see docs/content.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

namespace platform {
class AudioSource;
class UIButton;
class UIText;
}  // namespace platform

namespace wheelwise {

class MenuSounds;

class JobBoard : public platform::Component {
public:
    bool unlockAllLevels = false;  // false: only the first clearCount + 1 buttons stay usable
    platform::Ref<platform::UIText> headerText;                 // may be empty
    std::vector<platform::Ref<platform::UIButton>> jobButtons;  // in job order
    platform::Ref<platform::Object> MenuSFX;
    platform::Ref<platform::AudioSource> MusicPlayer;
    platform::Ref<platform::Object> loadingScreen;  // may be empty

    // "Dump Truck" for "dumptruck" and so on; "Other" (logged) for anything else.
    [[nodiscard]] static std::string GetFancyName(std::string_view vName);

    // A job button: `destination` is the job number in decimal digits.
    void SelectJob(const std::string& destination);

    [[nodiscard]] const std::string& sceneName() const noexcept { return sceneName_; }
    [[nodiscard]] platform::Object* persistentVehicleIdentifier() const {
        return persistent_.get();
    }

    void start() override;

private:
    platform::Sequence leave(float seconds, std::string destination);

    platform::Ref<platform::AudioSource> sfx_;
    platform::Ref<MenuSounds> sounds_;
    platform::Ref<platform::Object> persistent_;
    int clearCount_ = 0;
    bool pushOnce_ = false;
    std::string sceneName_;
};

}  // namespace wheelwise
