/*
 * Sends editor messages to the log and then to an AlertInfo panel, reached through a factory that
 * is looked up in the scene once and then cached.
 */
#include "localization/editor/AlertFactory.h"

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace wheelwise {

platform::Ref<AlertFactory> AlertFactory::_instance;

AlertFactory* AlertFactory::instance(const platform::Engine& engine) {
    if (AlertFactory* found = _instance.get()) return found;
    AlertFactory* found = engine.findObjectOfType<AlertFactory>(true);
    // A failed search stores an empty reference, so the next call searches again and can find a
    // factory that appears later.
    _instance = found;
    return found;
}

void AlertFactory::DisplayAlert(const std::string& msg) {
    platform::Log::info("Alert: " + msg);
    if (AlertInfo* panel = alertDialog.get()) panel->Init(msg);
}

void AlertFactory::DisplayConfirmation(const std::string& msg,
                                       std::function<void(const std::string&)> callback) {
    platform::Log::info("Confirm: " + msg);
    // Without a confirmation panel the callback is dropped uncalled, so a caller must not count on
    // getting an answer.
    if (AlertInfo* panel = confirmation.get()) panel->Init(msg, std::move(callback));
}

void displayEditorAlert(const platform::Engine& engine, const std::string& msg) {
    if (AlertFactory* alerts = AlertFactory::instance(engine))
        alerts->DisplayAlert(msg);
    else
        platform::Log::info("Alert: " + msg);
}

WHEELWISE_REGISTER(AlertFactory) {
    f.field("alertDialog", &AlertFactory::alertDialog);
    f.field("confirmation", &AlertFactory::confirmation);
    f.op("DisplayAlert", &AlertFactory::DisplayAlert);
}

}  // namespace wheelwise
