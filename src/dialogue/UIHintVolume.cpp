/*
 * Opens the shared hint box for one line and later closes it. The direct calls and the trigger
 * events all meet in startHint, which finds the box, applies the refusal rules and hands text and
 * voice to TextBox. When the voice is done, the box calls back into CloseTextBoxCheck, and the
 * closing runs through closeAfter, CloseTextBox and hideAfterClose. The flags isSpeaking,
 * isLeaving and isMultiple live on the box, so volumes sharing it see each other's state, while
 * triggerOnce_ belongs to this line alone.
 */
#include "dialogue/UIHintVolume.h"

#include "dialogue/TextBox.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"

namespace wheelwise {

namespace {
constexpr double kHideAfterClose = 1.0;  // seconds of closing animation before the box hides
constexpr const char* kBoxTag = "TextBox";
constexpr const char* kEventTag = "Event";
}  // namespace

TextBox* UIHintVolume::box() {
    platform::Object* o = textBoxObject.get();
    return o ? o->getComponent<TextBox>() : nullptr;
}

// Tries once, on the first update, to fill anim from a box set in the scene; startHint looks up
// whatever is still empty.
void UIHintVolume::update() {
    if (!gotCanvas_) {
        gotCanvas_ = true;
        GetCanvas();
    }
}

void UIHintVolume::FindCanvas() {
    platform::Object* found = engine().findWithTag(kBoxTag);
    // The hint box is hidden (switched off) between hints, and a tag search sees only active
    // objects: look through the hidden ones too, or a volume could never open a closed box.
    if (!found)
        for (const auto& o : engine().objects())
            if (!o->destroyed() && o->compareTag(kBoxTag)) {
                found = o.get();
                break;
            }
    // Without a match this empties both textBoxObject and anim, and startHint then warns and gives
    // up.
    textBoxObject = found;
    platform::Object* o = textBoxObject.get();
    anim = o ? o->getComponent<platform::Animator>() : nullptr;
}

void UIHintVolume::GetCanvas() {
    platform::Object* o = textBoxObject.get();
    if (!o) return;
    anim = o->getComponent<platform::Animator>();
    platform::Log::info(std::string("Hint box animator: ") + (anim ? o->name() : "none"));
}

void UIHintVolume::ResetCanvas() {
    platform::Object* old = textBoxObject.get();
    platform::Object* parent = old ? old->parent() : nullptr;
    // The old box is hidden before the template is checked, so a failed replacement leaves it
    // hidden but still referenced, and the next accepted line switches it on again.
    if (old) old->setActive(false);
    if (prefabTextBox.empty()) {
        platform::Log::warning("UIHintVolume on '" + object().name() +
                               "' has no hint box template");
        return;
    }
    platform::Object* fresh = engine().instantiate(prefabTextBox, parent);
    if (!fresh) return;  // the engine logged why
    textBoxObject = fresh;
    anim = fresh->getComponent<platform::Animator>();
}

void UIHintVolume::StartTextBox() {
    startHint(Start::Direct, nullptr);
}

void UIHintVolume::NutsBoltsText() {
    startHint(Start::Unchecked, nullptr);
}

void UIHintVolume::StartTextBox(platform::Collider2D& other) {
    startEntering(other.object());
}

void UIHintVolume::onTriggerEnter2D(platform::Collider2D& other) {
    startEntering(other.object());
}

void UIHintVolume::onTriggerExit2D(platform::Collider2D& /*other*/) {
    leaving();
}

void UIHintVolume::startEntering(platform::Object& body) {
    if (!body.compareTag(kEventTag)) return;
    startHint(Start::Entering, &body);
}

// Entering and Direct starts pass the checks below, while Unchecked skips them all. For example,
// while another line is spoken outside a chain, a tagged body entering the area cuts in, but a
// direct StartTextBox() returns without touching the box.
void UIHintVolume::startHint(Start how, platform::Object* /*body*/) {
    if (textBoxObject.empty()) FindCanvas();
    TextBox* hintBox = box();
    platform::Object* boxObject = textBoxObject.get();
    if (!hintBox || !boxObject) {
        platform::Log::warning("UIHintVolume on '" + object().name() + "' finds no hint box");
        return;
    }
    if (anim.empty()) anim = boxObject->getComponent<platform::Animator>();

    if (how != Start::Unchecked) {
        // The follow-up lines of a chain come through here after isMultiple is set, so each of
        // them needs priorityLine on.
        if (!priorityLine && hintBox->isMultiple) return;
        if (triggerOnce_) return;
        if (how == Start::Direct && (hintBox->isSpeaking || hintBox->isLeaving)) return;
    }
    if (how != Start::Entering) platform::Log::info("isSpeakingisfalse");
    // Nothing on the box is changed before this point, so a refused line leaves the current text
    // and voice alone.
    if (platform::Object* back = hintBox->dropZoneBack.get()) back->setActive(useBorder);
    boxObject->setActive(true);

    hintBox->RadioOnSound();
    if (platform::Animator* a = anim.get()) {
        a->setBool("Talk", true);
        a->setBool("Close", false);
        a->setBool("Idle", false);
    }
    hintBox->showText(enterText);
    hintBox->Speak(voToPlay, &object());
    // Speak does not set this itself. It counts from the start of the lead-in, so direct starts
    // are refused before the voice is heard.
    hintBox->isSpeaking = true;
    triggerOnce_ = true;
}

// Reached when the line has been spoken and also when a body leaves the area, so leaving early can
// cut the voice short. With hideAfterSeconds at 2, the box is hidden 3 s after the call: 2 s of
// waiting and 1 s of closing animation.
void UIHintVolume::CloseTextBoxCheck() {
    if (!nextLine.empty()) return;
    startSequence("CloseWait", closeAfter(hideAfterSeconds));
}

platform::Sequence UIHintVolume::closeAfter(float seconds) {
    co_await platform::seconds(seconds);
    CloseTextBox();
}

void UIHintVolume::CloseTextBox() {
    if (anim.empty()) FindCanvas();
    platform::Log::info("Closing textbox");
    if (platform::Animator* a = anim.get()) {
        a->setBool("Idle", false);
        a->setBool("Talk", false);
        a->setBool("Close", true);
    }
    TextBox* hintBox = box();
    if (hintBox) {
        // Emptying the clip also tells a talk sequence still waiting on a voice that the player is
        // no longer its own.
        hintBox->StopVO();
        hintBox->isLeaving = true;
    }
    // Closing again during the animation restarts the one-second wait, so a single hide is pending
    // for this line.
    stopSequence("Hide");
    startSequence("Hide", hideAfterClose());
}

platform::Sequence UIHintVolume::hideAfterClose() {
    co_await platform::seconds(kHideAfterClose);
    // Another close wait of this line may still be pending (the vehicle left and the line
    // ended); the box has closed now, so it has nothing left to do.
    stopSequence("CloseWait");
    TextBox* hintBox = box();
    if (platform::Object* o = textBoxObject.get()) o->setActive(false);
    // From here the line may start again; clearing it earlier would let the line restart while its
    // box is still closing.
    triggerOnce_ = false;
    if (hintBox) {
        hintBox->isLeaving = false;
        hintBox->isMultiple = false;
    }
    // Comes last, after the box and its flags are reset, since those steps still use this object's
    // members.
    if (destroyOnExit) engine().destroy(&object());
}

void UIHintVolume::leaving() {
    platform::Log::info("Close text?");
    CloseTextBoxCheck();
}

WHEELWISE_REGISTER(UIHintVolume) {
    f.field("TextBox", &UIHintVolume::textBoxObject);
    f.field("PrefabTextBox", &UIHintVolume::prefabTextBox);
    f.field("enterText", &UIHintVolume::enterText);
    f.field("voToPlay", &UIHintVolume::voToPlay);
    f.field("destroyOnExit", &UIHintVolume::destroyOnExit);
    f.field("priorityLine", &UIHintVolume::priorityLine);
    f.field("nextLine", &UIHintVolume::nextLine);
    f.field("hideAfterSeconds", &UIHintVolume::hideAfterSeconds);
    f.field("useBorder", &UIHintVolume::useBorder);
    // The cast picks the overload without arguments, as the bare name would be ambiguous.
    f.op("StartTextBox", static_cast<void (UIHintVolume::*)()>(&UIHintVolume::StartTextBox));
    f.op("CloseTextBoxCheck", &UIHintVolume::CloseTextBoxCheck);
    f.op("CloseTextBox", &UIHintVolume::CloseTextBox);
    f.op("NutsBoltsText", &UIHintVolume::NutsBoltsText);
    f.op("FindCanvas", &UIHintVolume::FindCanvas);
    f.op("GetCanvas", &UIHintVolume::GetCanvas);
    f.op("ResetCanvas", &UIHintVolume::ResetCanvas);
}

}  // namespace wheelwise
