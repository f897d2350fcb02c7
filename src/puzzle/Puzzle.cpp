/*
 * Checks that a puzzle's lists line up, so that GameManager can use one step number as the index
 * into all of them. GameManager calls problem() before showing a puzzle and plays it only on an
 * empty answer.
 */
#include "puzzle/Puzzle.h"

#include "dialogue/NewTextBoxMessage.h"
#include "platform/Collider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Object.h"

namespace wheelwise {

WHEELWISE_REGISTER(Puzzle) {
    f.field("piecesSprites", &Puzzle::piecesSprites);
    f.field("multiPieceSprites", &Puzzle::multiPieceSprites);
    f.field("puzzleSprites", &Puzzle::puzzleSprites);
    f.field("textBoxes", &Puzzle::textBoxes);
}

std::vector<platform::Collider2D*> Puzzle::targets() const {
    return object().getComponentsInChildren<platform::Collider2D>(true);
}

std::string Puzzle::problem() const {
    const std::size_t n = piecesSprites.size();
    const std::string steps = std::to_string(n);
    if (n == 0) return "it has no pieces";
    // Empty entries count too: a step without a held picture still needs its "" to keep later
    // steps aligned.
    if (multiPieceSprites.size() != n)
        return std::to_string(multiPieceSprites.size()) + " held pictures for " + steps + " pieces";
    // For 3 pieces, 4 pictures: before steps 0, 1 and 2, then the finished one.
    if (puzzleSprites.size() != n + 1)
        return std::to_string(puzzleSprites.size()) + " pictures for " + steps +
               " pieces (one more than the pieces, the finished one last)";
    if (textBoxes.size() != n)
        return std::to_string(textBoxes.size()) + " lines for " + steps + " pieces";
    // An extra collider on any child counts as a target, so it gets the puzzle refused.
    if (const std::size_t t = targets().size(); t != n)
        return std::to_string(t) + " drop targets for " + steps + " pieces";
    return "";
}

}  // namespace wheelwise
