/*
 * Keeps a field's text as UTF-8 and edits it by whole characters. editing_ is the switch behind
 * it: beginEdit and endEdit flip it and tell UISystem, while insert and eraseLast do nothing
 * unless it is set. Clicks, submit and loss of focus lead to those two methods, and refreshLabels
 * copies the resulting state into the labels.
 */
#include "UITextInput.h"

#include <cmath>

#include "Engine.h"
#include "UISystem.h"
#include "UIText.h"

namespace platform {
namespace {

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx): "né" is 6E C3 A9 and
// gives 2.
std::size_t characterCount(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

WHEELWISE_REGISTER(UITextInput) {
    describeSelectable(f);
    f.field("text", &UITextInput::text);
    f.field("textComponent", &UITextInput::textComponent);
    f.field("placeholder", &UITextInput::placeholder);
    f.field("characterLimit", &UITextInput::characterLimit);
    f.field("digitsOnly", &UITextInput::digitsOnly);
    f.field("onValueChanged", &UITextInput::onValueChanged);
    f.field("onEndEdit", &UITextInput::onEndEdit);
    f.op("SetText", &UITextInput::SetText);
}

void UITextInput::beginEdit() {
    if (editing_ || !isInteractable()) return;
    editing_ = true;
    if (UISystem* ui = engine().module<UISystem>()) ui->textEditingChanged(this, true);
}

// Clears editing_ before calling out, so a nested endEdit, say through focusChanged(false),
// returns at once and onEndEdit is sent once per edit.
void UITextInput::endEdit() {
    if (!editing_) return;
    editing_ = false;
    if (UISystem* ui = engine().module<UISystem>()) ui->textEditingChanged(this, false);
    onEndEdit.invoke(OperationArg::ofString(text));
}

void UITextInput::SetText(const std::string& value) {
    text.clear();
    const bool was = editing_;
    editing_ = true;  // reuse the filters of typing
    insert(value);
    editing_ = was;
}

// Appends the characters that pass the filters and sends onValueChanged once per call, not per
// character: with characterLimit 4, "abcdef" typed into an empty field leaves "abcd" and sends one
// event.
void UITextInput::insert(std::string_view utf8) {
    if (!editing_) return;
    bool changed = false;
    std::size_t i = 0;
    while (i < utf8.size()) {
        // One whole character at a time, so a limit never splits one.
        std::size_t len = 1;
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead >= 0xF0)
            len = 4;
        else if (lead >= 0xE0)
            len = 3;
        else if (lead >= 0xC0)
            len = 2;
        // A sequence cut off at the end of the input is dropped, so text does not end in half a
        // character.
        if (i + len > utf8.size()) break;
        const std::string_view ch = utf8.substr(i, len);
        i += len;
        if (lead < 0x20 || lead == 0x7F) continue;  // control characters
        if (digitsOnly && !(len == 1 && lead >= '0' && lead <= '9')) continue;
        if (characterLimit > 0 && characterCount(text) >= static_cast<std::size_t>(characterLimit))
            break;
        text += ch;
        changed = true;
    }
    if (changed) onValueChanged.invoke(OperationArg::ofString(text));
}

void UITextInput::eraseLast() {
    if (!editing_ || text.empty()) return;
    // Steps back over continuation bytes to the lead byte: for "né", end goes from 2 to 1 and "n"
    // remains.
    std::size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.erase(end);
    onValueChanged.invoke(OperationArg::ofString(text));
}

void UITextInput::pointerUp(Vec2 screen, bool over) {
    const bool wasPressed = isPressed();
    Selectable::pointerUp(screen, over);
    if (wasPressed && over) beginEdit();
}

void UITextInput::submit() {
    if (editing_)
        endEdit();
    else
        beginEdit();
}

void UITextInput::focusChanged(bool focused) {
    if (!focused) endEdit();
}

// Stops editing without sending onEndEdit, unlike endEdit; UISystem is still told, so that it does
// not go on treating this field as edited.
void UITextInput::onDisable() {
    Selectable::onDisable();
    if (editing_) {
        editing_ = false;
        if (UISystem* ui = engine().module<UISystem>()) ui->textEditingChanged(this, false);
    }
}

void UITextInput::refreshLabels(double unscaledTime) {
    if (UIText* t = textComponent.get()) {
        // A caret that blinks twice a second while editing.
        const bool caret = editing_ && std::fmod(unscaledTime, 1.0) < 0.5;
        t->text = text + (caret ? "|" : "");
        t->richText = false;  // what the player typed is shown as typed
    }
    // An empty field hides its placeholder as soon as editing starts, leaving only the caret.
    if (UIText* p = placeholder.get()) p->setEnabled(text.empty() && !editing_);
}

}  // namespace platform
