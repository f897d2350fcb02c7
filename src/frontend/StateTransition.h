// The one way the game changes scene. Every scene change (menu buttons, the job board, the
// back key, the splash) goes through here, so a change also unpauses the game: the new scene
// always starts with the time scale at 1.
//
// A name with no scene file behind it is refused: the change is logged and the current scene
// stays, so a wrong button never ends the game. The check is one file-system look-up.
#pragma once

#include <string>

#include "platform/Component.h"

namespace platform {
class Engine;
}

namespace wheelwise {

class StateTransition : public platform::Component {
public:
    // Scene operation: change to `stateName` at the end of this frame.
    void BasicTransition(const std::string& stateName) { change(engine(), stateName); }

    // The same for code that has no StateTransition at hand. True when the change was asked
    // for; false (logged) when no scene of that name exists.
    static bool change(platform::Engine& engine, const std::string& stateName);
    // Whether content/scenes/<name>.json exists (and the name stays inside the content).
    [[nodiscard]] static bool sceneExists(const platform::Engine& engine, const std::string& name);
    // Through the StateTransition on `object` when it has one, else directly.
    static bool changeFrom(platform::Object& object, const std::string& stateName);
};

}  // namespace wheelwise
