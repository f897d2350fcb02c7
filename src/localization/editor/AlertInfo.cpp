/*
 * Runs one message panel: Init fills and shows it, OK calls the stored callback, and closing
 * forgets the callback and hides the panel.
 */
#include "localization/editor/AlertInfo.h"

#include "platform/ComponentRegistry.h"
#include "platform/Object.h"
#include "platform/UIText.h"

namespace wheelwise {

void AlertInfo::Init(const std::string& message) {
    if (platform::UIText* label = msgLbl.get()) label->SetText(message);
    // Runs even without a label; the panel then opens without the new message.
    object().setActive(true);
}

void AlertInfo::Init(const std::string& message, std::function<void(const std::string&)> onOk) {
    Init(message);
    // Replaces the callback of an earlier question, so OK answers the latest one.
    callback = std::move(onOk);
}

void AlertInfo::OnBtnPressed() {
    // A copy: the callback may replace itself.
    if (auto call = callback) call("Yeah");
}

void AlertInfo::OnBackBtnPressed() {
    callback = nullptr;
    object().setActive(false);
}

WHEELWISE_REGISTER(AlertInfo) {
    f.field("msgLbl", &AlertInfo::msgLbl);
    f.op("OnBtnPressed", &AlertInfo::OnBtnPressed);
    f.op("OnBackBtnPressed", &AlertInfo::OnBackBtnPressed);
}

}  // namespace wheelwise
