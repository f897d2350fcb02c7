// The rows of the language editor, top to bottom. Rows are built from the row template
// (`clueTemplate`, a template file) into the parent of `cluePrefab` (the row placed in the
// scene to show the look, hidden when the list starts), `rowHeight` canvas units apart from the
// parent's top; the parent's height becomes the rows' total, so a scroll area around it scrolls
// through them all.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "localization/editor/ClueItem.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class ClueHolder : public platform::Component {
public:
    platform::Ref<platform::Object> cluePrefab;  // the template row in the scene
    std::string clueTemplate;                    // the row's template file ("Prefabs/Editor/Row")
    float rowHeight = 90;                        // canvas units

    // A new empty row at the end (the add button).
    void AddClue();
    // A new row at the end holding this key and text, named after its position.
    void AddClue(const std::string& hintId, const std::string& hintData);
    // Removes the last row (the remove button); nothing when there is none.
    void RemoveClue();
    // Removes this row, wherever it is; the rows below move up.
    void RemoveClue(ClueItem* row);
    // Removes every row.
    void Clear();
    // One row per member, in the given order.
    void PopulateData(const std::vector<std::pair<std::string, std::string>>& mClues);

    // The rows in order (rows destroyed from outside are skipped).
    [[nodiscard]] std::vector<ClueItem*> clues() const;

    void start() override;

private:
    ClueItem* addRow();
    void layOut();

    std::vector<platform::Ref<ClueItem>> _clues;
};

}  // namespace wheelwise
