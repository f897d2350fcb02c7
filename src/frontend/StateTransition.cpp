/*
 * Checks that a scene's file exists before asking the engine for it, and resets the time scale
 * once the request is made. All the ways in end in change, so the check cannot be bypassed through
 * this class.
 */
#include "frontend/StateTransition.h"

#include <filesystem>
#include <system_error>

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"

namespace wheelwise {

WHEELWISE_REGISTER(StateTransition) {
    f.op("BasicTransition", &StateTransition::BasicTransition);
}

bool StateTransition::sceneExists(const platform::Engine& engine, const std::string& name) {
    // The name is tested before it becomes part of a path. An accepted "Title" is looked up as
    // scenes/Title.json in the content folder.
    if (name.empty() || !platform::SceneLoader::safeName(name)) return false;
    std::error_code ec;
    const std::filesystem::path file =
        std::filesystem::path(engine.config().contentDir) / "scenes" / (name + ".json");
    // With the error code a failed look-up gives false instead of throwing.
    return std::filesystem::is_regular_file(file, ec);
}

bool StateTransition::change(platform::Engine& engine, const std::string& stateName) {
    // The engine treats a scene it cannot build as the end of the run; a missing level must
    // only be a button that does nothing.
    if (!sceneExists(engine, stateName)) {
        platform::Log::error("No scene named '" + stateName + "': staying in '" +
                             engine.sceneName() + "'");
        return false;
    }
    // A refused name never gets this far, so a paused game stays paused.
    engine.requestScene(stateName);
    engine.clock().setTimeScale(1);
    return true;
}

bool StateTransition::changeFrom(platform::Object& object, const std::string& stateName) {
    if (StateTransition* t = object.getComponent<StateTransition>())
        return change(t->engine(), stateName);
    platform::Log::warning("No StateTransition on '" + object.name() +
                           "'; changing scene directly");
    return change(object.engine(), stateName);
}

}  // namespace wheelwise
