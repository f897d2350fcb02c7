/*
 * Holds one line's settings and hands itself to its text box, which reads the text, voice,
 * priority and next message from it.
 */
#include "dialogue/NewTextBoxMessage.h"

#include "dialogue/NewTextBox.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Object.h"

namespace wheelwise {

void NewTextBoxMessage::StartTextBox() {
    NewTextBox* box = textBox.get();
    if (!box) {
        platform::Log::warning("NewTextBoxMessage on '" + object().name() + "' has no text box");
        return;
    }
    // The box may refuse this message because of its priority, and nothing is reported back, so
    // callers cannot assume that it is showing.
    box->SetMessage(this);
}

WHEELWISE_REGISTER(NewTextBoxMessage) {
    f.field("textBox", &NewTextBoxMessage::textBox);
    f.field("enterText", &NewTextBoxMessage::enterText);
    f.field("voToPlay", &NewTextBoxMessage::voToPlay);
    f.field("priority", &NewTextBoxMessage::priority);
    f.field("nextMessage", &NewTextBoxMessage::nextMessage);
    f.field("hideAfterSeconds", &NewTextBoxMessage::hideAfterSeconds);
    f.field("useBorder", &NewTextBoxMessage::useBorder);
    f.op("StartTextBox", &NewTextBoxMessage::StartTextBox);
}

}  // namespace wheelwise
