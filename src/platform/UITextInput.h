// A one-line text field (the parents' gate year, names). A click or Enter starts editing:
// typed text goes in (from the window's text input, or UISystem::typeText in headless
// runs), Backspace removes the last character, Enter or a press elsewhere ends editing and
// sends onEndEdit(text). The text shows in `textComponent`, the `placeholder` label shows
// while the text is empty. digitsOnly keeps anything but 0-9 out.
#pragma once

#include <string>
#include <string_view>

#include "Event.h"
#include "Handle.h"
#include "Selectable.h"

namespace platform {

class UIText;

class UITextInput : public Selectable {
public:
    std::string text;
    Ref<UIText> textComponent;
    Ref<UIText> placeholder;
    int characterLimit = 0;  // 0: no limit (counted in characters, not bytes)
    bool digitsOnly = false;
    Event onValueChanged;  // (text) after each typed or removed character
    Event onEndEdit;       // (text)

    [[nodiscard]] bool editing() const noexcept { return editing_; }
    void beginEdit();
    void endEdit();
    void SetText(const std::string& value);

    // Editing (the UI system calls these for the focused field).
    void insert(std::string_view utf8);
    void eraseLast();

    void pointerUp(Vec2 screen, bool over) override;
    void submit() override;
    void focusChanged(bool focused) override;
    // Shows the text (with a blinking caret while editing) in the labels.
    void refreshLabels(double unscaledTime);
    void refreshVisuals(double unscaledTime) override { refreshLabels(unscaledTime); }

protected:
    void onDisable() override;

private:
    bool editing_ = false;
};

}  // namespace platform
