// One thing to say: a line of text (a language key), the voice clip that speaks it, how
// urgent it is, and the line that follows it. Messages sit on the objects that have
// something to say (a job, a collectible, a puzzle step, a vehicle); any of them starts its
// line with StartTextBox(), which hands it to its speech box (NewTextBox).
//
// Fields are set by the scene; the defaults below come from construction.
#pragma once

#include <string>

#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class NewTextBox;

class NewTextBoxMessage : public platform::Component {
public:
    platform::Ref<NewTextBox> textBox;  // the speech box that shows this message
    std::string enterText;              // language key of the line (looked up when shown)
    platform::AudioClipRef voToPlay;    // the spoken line (its English clip); may be empty
    // Lower is more urgent: while a line is being spoken, only a message with the same or a
    // lower number may cut in.
    int priority = 0;
    platform::Ref<NewTextBoxMessage> nextMessage;  // follows this one in the same box; may be empty
    float hideAfterSeconds = 0;  // seconds the box stays open after the last line of a chain
    bool useBorder = true;       // show the box's back panel

    // Hands this message to its speech box, which shows it now or refuses it by priority.
    // Without a speech box set, logs a warning and does nothing.
    void StartTextBox();
};

}  // namespace wheelwise
