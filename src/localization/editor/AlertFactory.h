// The language editor's message service: shows a message on the alert panel, or a question on
// the confirmation panel. One per editor screen; `instance()` finds it in the scene the first
// time it is asked for and keeps it (empty once that scene is gone, then looked for again).
#pragma once

#include <functional>
#include <string>

#include "localization/editor/AlertInfo.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class AlertFactory : public platform::Component {
public:
    platform::Ref<AlertInfo> alertDialog;   // may be empty
    platform::Ref<AlertInfo> confirmation;  // may be empty

    // The screen's factory, or nullptr when the scene has none. `engine` is where to look.
    [[nodiscard]] static AlertFactory* instance(const platform::Engine& engine);

    // Shows the message on the alert panel (nothing without one). The message is also logged,
    // so a run without a window still tells what the editor said.
    void DisplayAlert(const std::string& msg);
    void DisplayConfirmation(const std::string& msg,
                             std::function<void(const std::string&)> callback);

private:
    static platform::Ref<AlertFactory> _instance;
};

// Shows an alert through the scene's factory; only logs when there is none.
void displayEditorAlert(const platform::Engine& engine, const std::string& msg);

}  // namespace wheelwise
