// One row of the language editor: a key field and a text field, and a button that removes
// the row. The key is kept exactly as typed: the game matches keys exactly, case and blanks
// included, and its keys are lower case.
#pragma once

#include <string>
#include <utility>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class UITextInput;
}

namespace wheelwise {

class ClueHolder;

class ClueItem : public platform::Component {
public:
    platform::Ref<platform::UITextInput> number;  // the key
    platform::Ref<platform::UITextInput> data;    // the text
    platform::Ref<ClueHolder> holder;             // set by the list that made the row

    // Fills the fields: the key as given, the text.
    void SetData(const std::string& hintIndex, const std::string& hintDesc);
    // The key field's end of editing: the key stays as typed; one with blanks at either end,
    // which no lookup of the game would find, is logged.
    void UpdateData();
    // The key and the text as they stand in the fields.
    [[nodiscard]] std::pair<std::string, std::string> GetData() const;
    // The row's remove button: takes this row out of its list.
    void RemoveRow();
};

}  // namespace wheelwise
