// A message panel of the language editor: a label for the message, an OK button
// (OnBtnPressed) and a close button (OnBackBtnPressed). Init shows the panel's object.
#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class UIText;
}

namespace wheelwise {

class AlertInfo : public platform::Component {
public:
    // Called with "Yeah" when the OK button is pressed; may be empty.
    std::function<void(const std::string&)> callback;
    platform::Ref<platform::UIText> msgLbl;

    // Shows the panel with this message (the callback stays as it was).
    void Init(const std::string& message);
    void Init(const std::string& message, std::function<void(const std::string&)> onOk);
    // OK: the callback gets "Yeah"; the panel stays open.
    void OnBtnPressed();
    // Close: the callback is dropped and the panel hidden.
    void OnBackBtnPressed();
};

}  // namespace wheelwise
