// Puzzle time played with keys (or a gamepad, or a switch) in the game's own scene: the focus
// reaches the piece from the puzzle buttons, Enter picks it up, the arrows hop it between the
// empty places, Enter drops it through the same drop test as a finger; a wrong place fails as
// a finger's wrong drop does, and a hold ends cleanly when something else takes over.
#include <cmath>
#include <string>

#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Input.h"
#include "platform/Selectable.h"
#include "platform/SpriteRenderer.h"
#include "platform/UIRect.h"
#include "platform/UISystem.h"
#include "puzzle/DraggableObject.h"
#include "puzzle/GameManager.h"
#include "puzzle/Puzzle.h"
#include "puzzle/PuzzlePieceFocus.h"
#include "support/TitleScene.h"

using platform::Key;

namespace {

class PuzzleKeys : public testing_support::TitleScene {
protected:
    void open() {
        start("Puzzle Time");
        run(0.3);  // the buttons' delayed focus
        game = wheelwise::GameManager::instance.get();
        ASSERT_NE(game, nullptr);
        pieceFocus = engine->findObjectOfType<wheelwise::PuzzlePieceFocus>();
        ASSERT_NE(pieceFocus, nullptr);
        ui = engine->module<platform::UISystem>();
        ASSERT_NE(ui, nullptr);
    }
    [[nodiscard]] platform::Selectable* focused() const { return ui->focused(); }
    [[nodiscard]] platform::Vec2 piece() { return find("Piece")->position().xy(); }
    [[nodiscard]] platform::Vec2 place(int step) {
        return game->puzzleColliders().at(static_cast<std::size_t>(step))->bounds().center();
    }
    [[nodiscard]] bool at(platform::Vec2 p) {
        return std::abs(piece().x - p.x) < 1e-3f && std::abs(piece().y - p.y) < 1e-3f;
    }
    // Arrows, the way a child would press them, until the held piece is over `target`.
    void hopTo(platform::Vec2 target) {
        for (int i = 0; i < 12 && !at(target); ++i) {
            const platform::Vec2 d = target - piece();
            key(std::abs(d.x) >= std::abs(d.y) ? (d.x > 0 ? Key::Right : Key::Left)
                                               : (d.y > 0 ? Key::Up : Key::Down));
        }
        ASSERT_TRUE(at(target));
    }
    platform::Camera* camera() { return platform::Camera::main(*engine); }
    // A world point as the input takes it: screen pixels from the top left.
    platform::Vec2 fromTopLeft(platform::Vec2 world) {
        const platform::Vec2 s = camera()->worldToScreen(world);
        return {s.x, static_cast<float>(engine->input().screenHeight()) - s.y};
    }
    [[nodiscard]] int started(const std::string& clip) const {
        int n = 0;
        for (const auto& s : engine->module<platform::AudioSystem>()->history())
            if (s.clip == clip) ++n;
        return n;
    }
    [[nodiscard]] int successes() const { return started("success_1") + started("success_2"); }
    [[nodiscard]] int fails() const { return started("fail_1") + started("fail_2"); }
    [[nodiscard]] std::string piecePicture() {
        return find("Piece")->getComponent<platform::SpriteRenderer>()->picture;
    }
    // From the puzzle buttons to the piece: one press to the right.
    void focusThePiece() {
        ASSERT_NE(focused(), nullptr);
        key(Key::Right);
        ASSERT_EQ(focused(), pieceFocus);
    }

    wheelwise::GameManager* game = nullptr;
    wheelwise::PuzzlePieceFocus* pieceFocus = nullptr;
    platform::UISystem* ui = nullptr;
};

TEST_F(PuzzleKeys, EnterArrowsAndEnterAgainBuildTheWholeDumpTruck) {
    open();
    ASSERT_EQ(game->puzzleObj.get(), find("Puzzles/DumpTruck"));
    focusThePiece();
    // The ring is drawn round the piece: the control lies over it on the screen.
    const auto* rect = pieceFocus->object().getComponent<platform::UIRect>();
    ASSERT_NE(rect, nullptr);
    EXPECT_TRUE(rect->screenBounds().contains(camera()->worldToScreen(piece())));

    const int steps = game->MaxSteps();
    ASSERT_GT(steps, 1);
    for (int step = 0; step < steps; ++step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(game->CurrentStep(), step);
        const std::string own = piecePicture();
        key(step % 2 ? Key::Space : Key::Enter);  // either key, as from a switch
        ASSERT_TRUE(pieceFocus->holding());
        EXPECT_NE(piecePicture(), own);  // the held picture
        hopTo(place(step));
        const int before = successes();
        key(Key::Enter);
        EXPECT_FALSE(pieceFocus->holding());
        EXPECT_EQ(game->CurrentStep(), step + 1);
        EXPECT_EQ(successes(), before + 1);
        if (step + 1 < steps) {
            EXPECT_TRUE(at(game->PieceSpawn()));  // the next piece waits in the tray
            EXPECT_EQ(focused(), pieceFocus);
        }
    }
    // Finished: the piece hides and the next puzzle's button has the focus.
    EXPECT_FALSE(shown("Piece"));
    EXPECT_EQ(focused(), get<platform::Selectable>("Canvas/Puzzles/Content/Puzzle1"));
    EXPECT_FALSE(game->canContinue);
    run(wheelwise::GameManager::kPanelDelay + wheelwise::GameManager::kPanelSeconds + 0.2);
    key(Key::Enter);
    EXPECT_EQ(game->puzzleObj.get(), find("Puzzles/GarbageTruck"));
    EXPECT_TRUE(shown("Piece"));
    focusThePiece();
}

TEST_F(PuzzleKeys, APieceDroppedOffItsPlaceFailsAndGoesBack) {
    open();
    focusThePiece();
    struct Case {
        const char* what;
        int place;  // the step whose place it is dropped on; -1: not moved from the tray
    };
    for (const Case c : {Case{"on a later step's place", 2}, Case{"over the tray", -1}}) {
        SCOPED_TRACE(c.what);
        key(Key::Enter);
        ASSERT_TRUE(pieceFocus->holding());
        if (c.place >= 0) hopTo(place(c.place));
        const int before = fails();
        key(Key::Enter);
        EXPECT_EQ(fails(), before + 1);
        EXPECT_EQ(game->CurrentStep(), 0);
        EXPECT_TRUE(at(game->PieceSpawn()));
        EXPECT_EQ(piecePicture(), game->currentPuzzle()->piecesSprites[0]);
    }
}

TEST_F(PuzzleKeys, ArrowsOnlyHopBetweenThePlacesStillEmpty) {
    open();
    focusThePiece();
    // The first piece in by keys.
    key(Key::Enter);
    hopTo(place(0));
    key(Key::Enter);
    ASSERT_EQ(game->CurrentStep(), 1);
    // Picked up again, no press of any arrow brings it over the filled place.
    key(Key::Enter);
    for (Key k : {Key::Left, Key::Left, Key::Up, Key::Down, Key::Left, Key::Right, Key::Down,
                  Key::Up, Key::Left}) {
        key(k);
        EXPECT_FALSE(at(place(0)));
        EXPECT_EQ(focused(), pieceFocus);  // the arrows move the piece, not the focus
    }
}

TEST_F(PuzzleKeys, AHoldEndsWithoutADropWhenSomethingElseTakesOver) {
    open();
    focusThePiece();
    auto pickUpAndHop = [&] {
        key(Key::Enter);
        ASSERT_TRUE(pieceFocus->holding());
        hopTo(place(1));
    };
    const int failsBefore = fails(), successesBefore = successes();

    // Another puzzle chosen by a tap: the new puzzle's piece waits in the tray.
    pickUpAndHop();
    click("Canvas/Puzzles/Content/Puzzle2");
    run(0.05);
    EXPECT_FALSE(pieceFocus->holding());
    EXPECT_TRUE(at(game->PieceSpawn()));
    EXPECT_EQ(piecePicture(), game->currentPuzzle()->piecesSprites[0]);

    // The focus moved away (a button tapped) while held.
    ui->setFocus(pieceFocus, true);
    pickUpAndHop();
    ui->setFocus(get<platform::Selectable>("Canvas/StartOver"), false);
    EXPECT_FALSE(pieceFocus->holding());
    EXPECT_TRUE(at(game->PieceSpawn()));

    // A finger takes the held piece: from then on it is the finger's drag.
    ui->setFocus(pieceFocus, true);
    pickUpAndHop();
    const platform::Vec2 p = fromTopLeft(piece());
    engine->input().pushPointerDown(p);
    engine->runFrame(1.0 / 60.0);
    EXPECT_TRUE(find("Piece")->getComponent<wheelwise::DraggableObject>()->dragging());
    EXPECT_FALSE(pieceFocus->holding());
    key(Key::Enter);  // does nothing while the finger has it
    EXPECT_FALSE(pieceFocus->holding());
    engine->input().pushPointerUp(p);
    engine->runFrame(1.0 / 60.0);
    EXPECT_EQ(game->CurrentStep(), 0);  // let go over the wrong place: a fail, as any finger's
    EXPECT_TRUE(at(game->PieceSpawn()));

    EXPECT_EQ(successes(), successesBefore);
    EXPECT_EQ(fails(), failsBefore + 1);  // only the finger's drop
}

}  // namespace
