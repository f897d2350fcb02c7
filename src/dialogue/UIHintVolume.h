// A hint: one line of text (shown as written, never looked up in the language files), an
// optional voice clip and an optional next line, spoken in the scene's hint box (TextBox, on
// the object tagged "TextBox"). A hint volume is a trigger area the vehicle drives into, or an
// object other game code calls directly (collectibles, job intros, tunnel facts).
//
// Rules of use:
// - StartTextBox(other) from a body entering the area: only a body tagged "Event" starts the
//   line, and it cuts into a line being spoken. StartTextBox() called directly does nothing
//   while the box speaks or closes. Either way a line that started does not start again until
//   the box has closed (or, with destroyOnExit, ever).
// - CloseTextBoxCheck() starts the closing wait of hideAfterSeconds, unless the line has a
//   nextLine (a chain keeps the box open). Empty nextLine first to close after the line.
// - All waits run on scaled game time.
#pragma once

#include <string>

#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class Animator;
class Collider2D;
class Object;
}  // namespace platform

namespace wheelwise {

class TextBox;

class UIHintVolume : public platform::Component {
public:
    // The hint box's object (scene field "TextBox"); when empty, found by the tag "TextBox".
    platform::Ref<platform::Object> textBoxObject;
    std::string prefabTextBox;             // template of a hint box (scene field "PrefabTextBox")
    std::string enterText;                 // the hint text, shown as it is
    platform::AudioClipRef voToPlay;       // may be empty: the box then talks for 5 s
    bool destroyOnExit = false;            // remove this object once its box has closed
    bool priorityLine = true;              // may start while a chain of lines is in progress
    platform::Ref<UIHintVolume> nextLine;  // the line that follows (an object with a UIHintVolume)
    float hideAfterSeconds = 0;  // seconds the box stays after the line ends or the vehicle leaves
    bool useBorder = true;

    // The hint box's animator, taken from the box when first needed.
    platform::Ref<platform::Animator> anim;

    // Starts the line from a direct call (no body): see the rules above.
    void StartTextBox();
    // Starts the line for a body entering the area (only a body tagged "Event" does).
    void StartTextBox(platform::Collider2D& other);
    void startEntering(platform::Object& body);
    // Starts the closing wait unless the line has a nextLine.
    void CloseTextBoxCheck();
    // Closes the box now (1 s of closing animation, then hidden).
    void CloseTextBox();
    // Starts the line without the checks (for props that are touched).
    void NutsBoltsText();
    // textBoxObject = the object tagged "TextBox" (also while the box is hidden); anim = its
    // animator.
    void FindCanvas();
    // anim from textBoxObject (the text goes through the box's TextBox).
    void GetCanvas();
    // Hides the hint box and puts a new copy of prefabTextBox in its place.
    void ResetCanvas();

    void update() override;
    void onTriggerEnter2D(platform::Collider2D& other) override;
    void onTriggerExit2D(platform::Collider2D& other) override;

private:
    enum class Start { Entering, Direct, Unchecked };
    void startHint(Start how, platform::Object* body);
    void leaving();
    TextBox* box();
    platform::Sequence closeAfter(float seconds);
    platform::Sequence hideAfterClose();

    bool triggerOnce_ = false;
    bool gotCanvas_ = false;
};

}  // namespace wheelwise
