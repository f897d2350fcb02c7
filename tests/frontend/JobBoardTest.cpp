/*
 * Checks the names the job board gives to vehicles, which of its buttons can be pressed, and the
 * change of scene that follows a selected job. The fixture builds a board scene as JSON text,
 * loads it and keeps a pointer to the board; the tests then call SelectJob and run time past the
 * click sound. The chosen vehicle and the job number are static, so they outlive a scene load and
 * are reset after each test.
 */
#include <string>

#include "FrontendFixture.h"
#include "frontend/JobBoard.h"
#include "platform/UIButton.h"
#include "platform/UIText.h"
#include "progress/PersistentVehicleIdentifier.h"

using frontend_test::FrontendFixture;
using frontend_test::kClickClip;
using frontend_test::kMenuSfx;
using wheelwise::JobBoard;
using wheelwise::PersistentVehicleIdentifier;

namespace {

TEST(JobBoardNames, EveryVehicleHasItsNameAndAnythingElseIsOther) {
    const struct {
        const char* id;
        const char* name;
    } cases[] = {{"dumptruck", "Dump Truck"},
                 {"garbagetruck", "Garbage Truck"},
                 {"bulldozer", "Bulldozer"},
                 {"cementmixer", "Cement Mixer"},
                 {"crane", "Crane"},
                 {"firetruck", "Fire Truck"},
                 {"towtruck", "Tow Truck"},
                 {"helicopter", "Helicopter"},
                 {"", "Other"},
                 {"DumpTruck", "Other"},
                 {"dumptruck ", "Other"},
                 {"alltruck", "Other"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // A fresh capture for each case, so the message logged for one unknown id cannot count for
        // the next.
        platform::LogCapture log;
        EXPECT_EQ(JobBoard::GetFancyName(c.id), c.name);
        // Checked both ways: "crane" must log nothing, while "alltruck" must get the fallback name
        // and the message.
        EXPECT_EQ(log.has("Unable to find vehicle name"), std::string(c.name) == "Other");
    }
}

class JobBoardTest : public FrontendFixture {
protected:
    void loadBoard(bool unlockAll, int buttons) {
        std::string objects = std::string(kMenuSfx) + R"(,
            {"name": "Persistent", "tag": "Persistent", "components": [{"class": "PersistentVehicleIdentifier"}]},
            {"name": "Canvas", "components": [{"class": "Canvas"}], "children": [
              {"name": "Header", "components": [{"class": "UIRect"}, {"class": "UIText"}]})";
        std::string list;
        // Each button brings its own leading comma because it follows the header in the children
        // array; the reference list takes one only from the second entry on. Two buttons give
        // "@Canvas/Job0", "@Canvas/Job1".
        for (int i = 0; i < buttons; ++i) {
            objects +=
                R"(, {"name": "Job)" + std::to_string(i) + R"(", "components": [{"class": "UIRect"},
                          {"class": "UIImage"}, {"class": "UIButton"}]})";
            list += std::string(i ? ", " : "") + "\"@Canvas/Job" + std::to_string(i) + "\"";
        }
        objects += R"(]},
            {"name": "Board", "components": [
              {"class": "JobBoard", "unlockAllLevels": )" +
                   std::string(unlockAll ? "true" : "false") + R"(,
               "headerText": "@Canvas/Header", "jobButtons": [)" +
                   list + R"(], "MenuSFX": "@MenuSFX"},
              {"class": "StateTransition"}]})";
        load("Board", "{\"objects\": [" + objects + "]}");
        board = get<JobBoard>("Board");
        ASSERT_NE(board, nullptr);
    }
    // A vehicle left over from one test would change the header text and the scene names that the
    // next one expects.
    void TearDown() override {
        PersistentVehicleIdentifier::vehicleIdentifier.clear();
        PersistentVehicleIdentifier::jobNumber = 0;
    }
    [[nodiscard]] bool usable(int i) {
        return get<platform::UIButton>("Canvas/Job" + std::to_string(i))->interactable;
    }
    JobBoard* board = nullptr;
};

TEST_F(JobBoardTest, LockedBoardsKeepOnlyTheFirstButtonAndUnlockedOnesKeepAll) {
    loadBoard(false, 5);
    EXPECT_TRUE(usable(0));
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(usable(i)) << i;
    EXPECT_EQ(get<platform::UIText>("Canvas/Header")->text, "Job Board - Other");
    // The scene text gives the board no reference to this object, so the board must have found it
    // by itself.
    EXPECT_EQ(board->persistentVehicleIdentifier(), object("Persistent"));

    loadBoard(true, 5);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(usable(i)) << i;

    loadBoard(false, 1);  // nothing beyond the first: nothing to lock
    EXPECT_TRUE(usable(0));
}

TEST_F(JobBoardTest, AJobNumberLeavesAfterTheClickForTheSceneItNames) {
    // The scene's name is the vehicle identifier, an underscore and the job number: "dumptruck"
    // with job 3 leads to "dumptruck_3", and a cleared identifier with job 2 to "_2".
    h.writeScene("_2", R"({"objects": [{"name": "Two"}]})");
    h.writeScene("dumptruck_3", R"({"objects": [{"name": "Three"}]})");
    loadBoard(true, 3);
    board->SelectJob("2");
    board->SelectJob("3");  // during the click: ignored
    EXPECT_EQ(clipsStarted("click"), 1);
    // Stops 0.05 s short of the clip's end, where the board must still be showing; the next run
    // ends 0.05 s past it.
    runFor(kClickClip - 0.05);
    EXPECT_EQ(h->sceneName(), "Board");
    runFor(0.1);
    EXPECT_EQ(h->sceneName(), "_2");
    EXPECT_EQ(PersistentVehicleIdentifier::jobNumber, 2);
    EXPECT_TRUE(log.has("Job number: 2"));

    PersistentVehicleIdentifier::vehicleIdentifier = "dumptruck";
    loadBoard(true, 3);
    EXPECT_EQ(get<platform::UIText>("Canvas/Header")->text, "Job Board - Dump Truck");
    board->SelectJob("3");
    runFor(kClickClip + 0.05);
    EXPECT_EQ(h->sceneName(), "dumptruck_3");
}

TEST_F(JobBoardTest, ADestinationThatIsNoNumberOrNoSceneKeepsTheBoardUsable) {
    loadBoard(true, 2);
    for (const char* bad : {"two", "2x", "", "9"}) {  // "_9" has no scene
        SCOPED_TRACE(bad);
        board->SelectJob(bad);
        runFor(kClickClip + 0.05);
        EXPECT_EQ(h->sceneName(), "Board");
    }
    EXPECT_FALSE(h->fatal());
    // Written only after the failed selections, and the board is not reloaded: a failure must not
    // leave it ignoring further selections, as it does during a click.
    h.writeScene("_1", R"({"objects": [{"name": "One"}]})");
    board->SelectJob("1");
    runFor(kClickClip + 0.05);
    EXPECT_EQ(h->sceneName(), "_1");
}

}  // namespace
