/*
 * Moves a key and its text between plain strings and two input fields; a field that is not set is
 * skipped when writing and reads as empty.
 */
#include "localization/editor/ClueItem.h"

#include "localization/editor/ClueHolder.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/UITextInput.h"

namespace wheelwise {

void ClueItem::SetData(const std::string& hintIndex, const std::string& hintDesc) {
    if (platform::UITextInput* key = number.get()) key->SetText(hintIndex);
    if (platform::UITextInput* text = data.get()) text->SetText(hintDesc);
}

void ClueItem::UpdateData() {
    const std::string key = GetData().first;
    // The empty test comes first because front() and back() are undefined on an empty string. "
    // menu" is logged, "main menu" is not.
    if (!key.empty() && (key.front() == ' ' || key.back() == ' '))
        platform::Log::warning("Key '" + key + "' has a blank at its start or end");
}

std::pair<std::string, std::string> ClueItem::GetData() const {
    const platform::UITextInput* key = number.get();
    const platform::UITextInput* text = data.get();
    return {key ? key->text : std::string(), text ? text->text : std::string()};
}

void ClueItem::RemoveRow() {
    // The list does the removal, since it must also drop its reference and move the other rows. It
    // destroys this row's object, so keep this the last step.
    if (ClueHolder* list = holder.get()) list->RemoveClue(this);
}

WHEELWISE_REGISTER(ClueItem) {
    f.field("number", &ClueItem::number);
    f.field("data", &ClueItem::data);
    f.op("UpdateData", &ClueItem::UpdateData);
    f.op("GetData", &ClueItem::UpdateData);  // the key field's event, as UpdateData
    f.op("RemoveRow", &ClueItem::RemoveRow);
}

}  // namespace wheelwise
