// The device's back key (Escape on a desktop, the gamepad's B / Back / Start). The scene's
// flags say what kind of scene this is; in the frame the key goes down it tries, in order:
//  1. an open age gate: close it ("Deactivate" on the gate's object);
//     then, on the parents' page, the catalogue of other apps if it is open (CancelMoreApps),
//     else the last open of its pop-ups (`popupObjects`: language, keep in touch, the
//     delete confirmation) is hidden;
//  2. an open parents' page: close it with its privacy and feedback panels, and end the
//     credits if they show ("EndCredits" on the credits' object);
//  3. the job board: go to "Title" (and go on with 4);
//  4. a job site that is not paused: pause;
//  5. the pause panel showing: unpause and leave for "Job Board" after the click sound;
//  6. puzzle time: leave for "Job Board" after the click sound;
//  7. the title: quit the game.
// The object also carries a StateTransition and a StartButton (the click and the wait).
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class MoreApps;
class Pause;
class StartButton;

class BackButtonController : public platform::Component {
public:
    static platform::Ref<BackButtonController> instance;

    bool exitGame = false;
    bool isInJobBoard = false;
    bool isInJob = false;
    bool isPuzzleTime = false;
    // Each may be empty. With settingsObject set, privacy, feedback and credits must be too.
    platform::Ref<platform::Object> ageGateObject, settingsObject, privacyObject, feedbackObject,
        pauseObject, creditsObject;
    platform::Ref<Pause> pScript;
    // The parents' page's catalogue and pop-ups, closed one at a time before the page itself.
    platform::Ref<MoreApps> moreApps;
    std::vector<platform::Ref<platform::Object>> popupObjects;

    // One press of the back key, as described above.
    void pressBack();

    void awake() override { instance = this; }
    void update() override;

private:
    void leaveFor(StartButton* button, const std::string& destination);
};

}  // namespace wheelwise
