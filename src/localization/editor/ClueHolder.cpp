/*
 * Keeps an ordered list of editor rows in step with their objects in the scene. Adding goes
 * through addRow, which builds the object, links it to this list and lays the rows out; removing
 * drops the reference, destroys the object and lays out again. _clues holds references that may go
 * empty, so the other methods read the rows through clues().
 */
#include "localization/editor/ClueHolder.h"

#include <algorithm>

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/UIRect.h"

namespace wheelwise {

void ClueHolder::start() {
    if (platform::Object* shown = cluePrefab.get()) shown->setActive(false);
}

ClueItem* ClueHolder::addRow() {
    platform::Object* shown = cluePrefab.get();
    // The scene row is also how the list's parent is found, so it must stay in the scene although
    // it is hidden.
    platform::Object* parent = shown ? shown->parent() : nullptr;
    if (!parent) {
        platform::Log::error("ClueHolder on '" + object().path() + "': no row template in a list");
        return nullptr;
    }
    platform::Object* row = engine().instantiate(clueTemplate, parent);
    ClueItem* item = row ? row->getComponent<ClueItem>() : nullptr;
    if (!item) {
        platform::Log::error("ClueHolder: the row template '" + clueTemplate + "' has no ClueItem");
        // Removes the object just made, so a template without a ClueItem leaves no stray row under
        // the parent.
        if (row) engine().destroy(row);
        return nullptr;
    }
    row->setLocalScale({1, 1});
    row->setActive(true);
    // ClueItem::RemoveRow does nothing without this link.
    item->holder = this;
    _clues.emplace_back(item);
    layOut();
    return item;
}

void ClueHolder::AddClue() {
    addRow();
}

void ClueHolder::AddClue(const std::string& hintId, const std::string& hintData) {
    // Counted before the row is added, so the first is named "0". Removing rows does not rename
    // the others; the name is no index into the list.
    const std::size_t position = clues().size();
    ClueItem* item = addRow();
    if (!item) return;
    item->SetData(hintId, hintData);
    item->object().setName(std::to_string(position));
}

void ClueHolder::RemoveClue() {
    std::vector<ClueItem*> rows = clues();
    if (!rows.empty()) RemoveClue(rows.back());
}

void ClueHolder::RemoveClue(ClueItem* row) {
    if (!row) return;
    // The reference goes before the object, so layOut cannot count the row whenever the
    // destruction takes effect.
    std::erase_if(_clues, [row](const platform::Ref<ClueItem>& r) { return r.get() == row; });
    engine().destroy(&row->object());
    layOut();
}

void ClueHolder::Clear() {
    // clues() returns a separate vector, so the loop does not walk _clues while objects go away.
    for (ClueItem* row : clues()) engine().destroy(&row->object());
    _clues.clear();
    layOut();
}

// Appends to the rows already there; a caller that wants a fresh list calls Clear first.
void ClueHolder::PopulateData(const std::vector<std::pair<std::string, std::string>>& mClues) {
    for (const auto& [key, text] : mClues) AddClue(key, text);
}

std::vector<ClueItem*> ClueHolder::clues() const {
    std::vector<ClueItem*> out;
    for (const auto& r : _clues)
        if (ClueItem* item = r.get()) out.push_back(item);
    return out;
}

void ClueHolder::layOut() {
    std::vector<ClueItem*> rows = clues();
    // Positions count the living rows, so no gaps remain. With rowHeight 90, three rows sit at 0,
    // -90 and -180, and the parent becomes 270 high.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (auto* rect = rows[i]->object().getComponent<platform::UIRect>())
            rect->anchoredPosition.y = -static_cast<float>(i) * rowHeight;
    platform::Object* shown = cluePrefab.get();
    platform::Object* parent = shown ? shown->parent() : nullptr;
    if (auto* list = parent ? parent->getComponent<platform::UIRect>() : nullptr)
        list->sizeDelta.y = static_cast<float>(rows.size()) * rowHeight;
}

WHEELWISE_REGISTER(ClueHolder) {
    f.field("cluePrefab", &ClueHolder::cluePrefab);
    f.field("clueTemplate", &ClueHolder::clueTemplate);
    f.field("rowHeight", &ClueHolder::rowHeight);
    f.op("AddClue", static_cast<void (ClueHolder::*)()>(&ClueHolder::AddClue));
    f.op("RemoveClue", static_cast<void (ClueHolder::*)()>(&ClueHolder::RemoveClue));
    f.op("Clear", &ClueHolder::Clear);
}

}  // namespace wheelwise
