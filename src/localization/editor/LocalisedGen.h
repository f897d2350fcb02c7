// The language editor's screen (the scene "Language Editor", reached only with
// `wheelwise --scene "Language Editor"`): rows of key and text loaded from a language file of
// the editor's folder (SerializeJSON), edited, added and removed, and saved back as indented
// JSON in row order. Keys are saved exactly as typed; of two rows with the same key the first
// is saved and the second logged ("Key error ...") and left out.
#pragma once

#include <string>
#include <vector>

#include "localization/editor/ClueHolder.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class UITextInput;
}

namespace wheelwise {

class LocalisedGen : public platform::Component {
public:
    platform::Ref<platform::UITextInput> fileNameInp;          // the file name
    platform::Ref<ClueHolder> mAcross;                         // the rows
    std::vector<platform::Ref<platform::UITextInput>> inputs;  // extra fields, emptied at start
    platform::Ref<platform::UITextInput> ipPrefab, tagInp;     // not used by the editor's logic

    // The save button: the rows into the file named in fileNameInp.
    void SaveLevelInfo();
    // The load button: the screen cleared, then the rows of the file named in fileNameInp.
    void LoadData();
    // Every row gone, the file name and the extra fields emptied.
    void CleanData();
    // The rows of the file named in fileNameInp, after what is there.
    void FillUIData();
    // Empties the extra fields.
    void Init();

    void start() override;

private:
    [[nodiscard]] std::string fileName() const;
};

}  // namespace wheelwise
