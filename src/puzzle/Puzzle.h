// One picture puzzle of puzzle time: what the child drags in each step, what the picture shows
// before each step, and the line said when a step is done. Everything is set by the scene.
//
// For a puzzle of n steps (n = the number of pieces):
//   piecesSprites      n pictures: the piece to drag in each step;
//   multiPieceSprites  n pictures, each may be empty: shown on the piece while it is held in
//                      that step instead of the step's piece;
//   puzzleSprites      n + 1 pictures: the picture before each step, the last one finished;
//   textBoxes          n lines, each may be empty: said when that step is done.
// The drop targets are the 2D shapes of the puzzle's object and its children, in the object
// tree's order: the k-th shape is the place of the piece of step k, so there are n of them.
//
// A puzzle whose lists disagree with one another is not played: problem() says why, and the
// game logs it and leaves the puzzle out.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class Collider2D;
}

namespace wheelwise {

class NewTextBoxMessage;

class Puzzle : public platform::Component {
public:
    std::vector<std::string> piecesSprites;      // picture paths under content/
    std::vector<std::string> multiPieceSprites;  // "" where the piece keeps its picture
    std::vector<std::string> puzzleSprites;
    std::vector<platform::Ref<NewTextBoxMessage>> textBoxes;

    // The number of steps: the number of pieces.
    [[nodiscard]] int steps() const noexcept { return static_cast<int>(piecesSprites.size()); }
    // The drop targets in tree order, those of switched-off children and components included.
    [[nodiscard]] std::vector<platform::Collider2D*> targets() const;
    // "" when the puzzle can be played; otherwise what is wrong with it, for the log.
    [[nodiscard]] std::string problem() const;
};

}  // namespace wheelwise
