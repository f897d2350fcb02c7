// A trigger area that starts a message when the vehicle's sensor body (tag "Event") enters
// it; with playOnce, only the first time in the scene.
#pragma once

#include "dialogue/NewTextBoxMessage.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class NewTextBoxCollider : public platform::Component {
public:
    platform::Ref<NewTextBoxMessage> text;  // the message to start
    bool playOnce = false;

    [[nodiscard]] bool doPlay() const noexcept { return doPlay_; }

    void onTriggerEnter2D(platform::Collider2D& other) override;

private:
    bool doPlay_ = true;
};

}  // namespace wheelwise
