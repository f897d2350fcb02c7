#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "SaveFileSamples.h"
#include "platform/AtomicFile.h"
#include "platform/BackgroundWriter.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "progress/SaveFileReader.h"
#include "progress/SaveFileWriter.h"
#include "progress/SaveLoad.h"
#include "support/Headless.h"

using namespace wheelwise;
using namespace save_test;
using platform::LogLevel;

namespace {

class SaveLoadTest : public testing::Test {
protected:
    void SetUp() override {
        platform::DataFolder::setOverride(dir.str());
        Game::current = std::make_shared<Game>();
        SaveLoad::savedGames.clear();
    }
    void TearDown() override {
        platform::AtomicFile::setBeforeRenameHook(nullptr);
        platform::DataFolder::setOverride("");
        Game::current = std::make_shared<Game>();
        SaveLoad::savedGames.clear();
    }

    std::string savePath() const { return dir.str() + "/savedGames.gd"; }
    // Saves are written off the main thread: wait for them (and their log lines) first.
    Bytes saved() const {
        platform::BackgroundWriter::flush();
        return nrbf_test::readFile(savePath());
    }
    // Writes the file behind the game's back, once its own saves have landed.
    void store(const Bytes& bytes) const {
        platform::BackgroundWriter::flush();
        std::ofstream(savePath(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    static Game::Profile progressProfile() {
        return *SaveFileReader::read(progressFile()).content->userA;
    }

    testing_support::TempDir dir;
    platform::LogCapture log;
};

}  // namespace

TEST_F(SaveLoadTest, FirstRunCreatesTheFileWithABlankRecord) {
    ASSERT_FALSE(std::filesystem::exists(savePath()));
    SaveLoad::Load();
    EXPECT_EQ(saved(), blankFile());
    EXPECT_TRUE(log.has("No Saved data found. Creating..."));
    EXPECT_TRUE(log.has("Game saved to " + dir.str()));
    ASSERT_EQ(SaveLoad::savedGames.size(), 1u);
    EXPECT_EQ(SaveLoad::savedGames[0], Game::current);
    EXPECT_EQ(SaveLoad::LanguageSelected, "LanguageSelected");
}

TEST_F(SaveLoadTest, FirstRunCreatesTheDataFolderToo) {
    platform::DataFolder::setOverride(dir.str() + "/new/deeper");
    SaveLoad::Load();
    platform::BackgroundWriter::flush();
    EXPECT_EQ(nrbf_test::readFile(dir.str() + "/new/deeper/savedGames.gd"), blankFile());
}

TEST_F(SaveLoadTest, LoadReplacesTheCurrentRecordWithAFreshCopy) {
    store(progressFile());
    std::shared_ptr<Game> before = Game::current;
    SaveLoad::Load();
    EXPECT_TRUE(log.has("Successfully Loaded Saved Data"));
    EXPECT_NE(Game::current, before);
    EXPECT_EQ(Game::current->userA, progressProfile());
    ASSERT_EQ(SaveLoad::savedGames.size(), 1u);
    EXPECT_EQ(SaveLoad::savedGames[0], Game::current);
    EXPECT_EQ(saved(), progressFile()) << "loading never writes";
}

TEST_F(SaveLoadTest, SaveWritesTheCurrentRecordAndLoadBringsItBack) {
    Game::current->userA = progressProfile();
    SaveLoad::Save();
    EXPECT_EQ(saved(), progressFile());
    EXPECT_EQ(log.count("Game saved to " + dir.str()), 1);
    EXPECT_FALSE(std::filesystem::exists(platform::AtomicFile::temporaryPath(savePath())));

    Game::current->userA.sawmill.bz = 1;
    SaveLoad::Save();
    Bytes once = saved();
    SaveLoad::Save();
    EXPECT_EQ(saved(), once) << "saving twice without a change writes the same bytes";

    Game::current = std::make_shared<Game>();
    SaveLoad::Load();
    EXPECT_EQ(Game::current->userA.sawmill.bz, 1);
    EXPECT_EQ(Game::current->userA.lvl1Total, 17);
}

TEST_F(SaveLoadTest, ClearingAllDataLeavesOneRecordOfZeros) {
    store(progressFile());
    SaveLoad::Load();
    std::shared_ptr<Game> record = Game::current;
    record->userA = Game::Profile{};  // in place, as the parents' page does
    SaveLoad::Save();
    EXPECT_EQ(Game::current, record);
    SaveFileRead file = SaveFileReader::read(saved());
    ASSERT_TRUE(file) << file.error;
    EXPECT_EQ(*file.content, (SaveFileContent{1, 1, Game::Profile{}}));
    EXPECT_EQ(saved(), blankFile());
}

TEST_F(SaveLoadTest, AListOfSeveralSlotsLoadsAsItsFirstElement) {
    auto first = std::make_shared<Game>();
    first->userA = progressProfile();
    auto other = std::make_shared<Game>();
    other->userA.currentVehicle = 3;
    std::vector<std::shared_ptr<Game>> slots{first, first, other, nullptr};
    store(SaveFileWriter::write(slots));
    SaveLoad::Load();
    EXPECT_EQ(Game::current->userA, progressProfile());
    EXPECT_EQ(SaveLoad::savedGames.size(), 1u);
    SaveLoad::Save();
    EXPECT_EQ(saved(), progressFile()) << "the next save writes the one-element list";
}

TEST_F(SaveLoadTest, AnUnreadableFileIsMovedAsideAndTheGameGoesOnBlank) {
    Bytes cut = slice(blankFile(), 0, 1000);
    Bytes wrongRoot = blankFile();
    wrongRoot[at::kListName + 30] = 'X';
    Bytes tooLarge = progressFile();
    tooLarge.resize(SaveLoad::kMaxFileBytes + 1, 0);
    const std::pair<const char*, Bytes> cases[] = {
        {"cut short", cut},
        {"not a save file", Bytes{'h', 'e', 'l', 'l', 'o'}},
        {"empty file", Bytes{}},
        {"empty list", SaveFileWriter::write(std::span<const std::shared_ptr<Game>>{})},
        {"slot 0 null", *SaveFileWriter::write(SaveFileContent{1, 0, std::nullopt})},
        {"wrong root", wrongRoot},
        {"too large", tooLarge},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove(savePath() + ".damaged");
        log.clear();
        Game::current->userA = progressProfile();  // whatever was in memory goes
        store(bytes);

        SaveLoad::Load();
        EXPECT_EQ(nrbf_test::readFile(savePath() + ".damaged"), bytes)
            << "the damaged file is kept as it was";
        EXPECT_TRUE(log.hasContaining(LogLevel::Error, "moved it to " + savePath() + ".damaged"));
        EXPECT_FALSE(log.has("Successfully Loaded Saved Data"));
        EXPECT_EQ(Game::current->userA, Game::Profile{});
        EXPECT_EQ(saved(), blankFile()) << "a blank file takes its place";
    }
}

TEST_F(SaveLoadTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
    store({'o', 'n', 'e'});
    SaveLoad::Load();
    store({'t', 'w', 'o'});
    SaveLoad::Load();
    EXPECT_EQ(nrbf_test::readFile(savePath() + ".damaged"), (Bytes{'o', 'n', 'e'}));
    EXPECT_EQ(nrbf_test::readFile(savePath() + ".damaged-2"), (Bytes{'t', 'w', 'o'}));
}

TEST_F(SaveLoadTest, StoredValuesThatWouldBreakALevelStartReadAsZero) {
    const std::pair<std::int32_t, std::int32_t> vehicles[] = {
        {0, 0}, {6, 6}, {7, 7}, {8, 0}, {-1, 0}, {INT_MAX, 0}, {INT_MIN, 0}};
    for (auto [stored, loaded] : vehicles) {
        Game::Profile p;
        p.currentVehicle = stored;
        store(*SaveFileWriter::write(SaveFileContent::single(p)));
        SaveLoad::Load();
        EXPECT_EQ(Game::current->userA.currentVehicle, loaded) << stored;
    }

    Game::Profile negative;
    for (const ProfileField& field : ProfileSchema::fields()) {
        if (field.kind == ProfileField::Kind::Int32) negative.*field.intField = -5;
        if (field.kind == ProfileField::Kind::Site)
            field.writeSite(negative, {-1, INT_MIN, -7, -2});
    }
    negative.lvl2Total = 18;
    negative.dtLvl3 = INT_MAX;  // large counts are kept: they are never loop bounds
    log.clear();
    store(*SaveFileWriter::write(SaveFileContent::single(negative)));
    SaveLoad::Load();
    Game::Profile expected;
    expected.lvl2Total = 18;
    expected.dtLvl3 = INT_MAX;
    EXPECT_EQ(Game::current->userA, expected);
    EXPECT_TRUE(log.hasContaining(LogLevel::Warning, "out of range"));
    EXPECT_TRUE(log.has("Successfully Loaded Saved Data"));
}

TEST_F(SaveLoadTest, ASaveInterruptedBeforeTheRenameLeavesTheOldFile) {
    store(progressFile());
    SaveLoad::Load();
    Game::current->userA = Game::Profile{};
    platform::AtomicFile::setBeforeRenameHook([] { std::_Exit(0); });
    // The save runs in a child process, on the child's own writer thread, which dies at the
    // worst moment.
    EXPECT_EXIT(
        {
            SaveLoad::Save();
            platform::BackgroundWriter::flush();
        },
        testing::ExitedWithCode(0), "");
    platform::AtomicFile::setBeforeRenameHook(nullptr);

    EXPECT_EQ(saved(), progressFile());
    EXPECT_TRUE(std::filesystem::exists(platform::AtomicFile::temporaryPath(savePath())));
    Game::current = std::make_shared<Game>();
    SaveLoad::Load();
    EXPECT_EQ(Game::current->userA, progressProfile());

    // The leftover temporary file does no harm to the next save.
    Game::current->userA.star4 = true;
    SaveLoad::Save();
    EXPECT_TRUE(SaveFileReader::read(saved()).content->userA->star4);
    EXPECT_FALSE(std::filesystem::exists(platform::AtomicFile::temporaryPath(savePath())));
}

TEST_F(SaveLoadTest, ASaveThatCannotBeWrittenIsLoggedAndKeepsTheRecord) {
    std::ofstream(dir.str() + "/file") << "x";
    platform::DataFolder::setOverride(dir.str() + "/file/sub");  // a folder under a file
    Game::current->userA.star2 = true;
    SaveLoad::Save();
    EXPECT_TRUE(log.hasContaining(LogLevel::Error, "Game could not be saved"));
    EXPECT_FALSE(log.hasContaining(LogLevel::Info, "Game saved to"));
    EXPECT_TRUE(Game::current->userA.star2);
}

// No record is saved over a file the run has not read: a run that starts in a level (or
// anywhere but the title) would otherwise replace the player's progress with a blank record.
TEST_F(SaveLoadTest, ASaveBeforeTheFileIsReadIsRefusedAndLosesNothing) {
    store(progressFile());
    Game::current->userA.currentVehicle = 2;  // a blank record with one change
    SaveLoad::Save();
    EXPECT_EQ(saved(), progressFile()) << "the stored progress is untouched";
    EXPECT_TRUE(log.hasContaining(LogLevel::Error, "Game not saved: " + savePath()));
    EXPECT_FALSE(log.hasContaining(LogLevel::Info, "Game saved to"));

    // Once read, saving works again, from the stored record.
    SaveLoad::Load();
    Game::current->userA.currentVehicle = 2;
    SaveLoad::Save();
    Game::Profile expected = progressProfile();
    expected.currentVehicle = 2;
    EXPECT_EQ(SaveFileReader::read(saved()).content->userA, expected);

    // With no file there is nothing to lose: the first save of a fresh run writes.
    std::filesystem::remove(savePath());
    SaveLoad::savedGames.clear();
    SaveLoad::Save();
    EXPECT_EQ(SaveFileReader::read(saved()).content->userA, Game::current->userA);
}

// With every name for a damaged file taken, the damaged file stays where it is, unread, and
// is never written over: the run goes on blank, without saving.
TEST_F(SaveLoadTest, ADamagedFileThatCannotBeMovedAsideIsKeptAndNotOverwritten) {
    std::ofstream(savePath() + ".damaged") << "old";
    for (int n = 2; n <= 1000; ++n)
        std::ofstream(savePath() + ".damaged-" + std::to_string(n)) << "old";
    const Bytes damaged{'d', 'a', 'm', 'a', 'g', 'e', 'd'};
    store(damaged);
    Game::current->userA = progressProfile();
    SaveLoad::Load();
    EXPECT_TRUE(log.hasContaining(LogLevel::Error, "nor moved aside"));
    EXPECT_EQ(Game::current->userA, Game::Profile{});

    Game::current->userA.star1 = true;  // the game goes on, and saves after a change
    SaveLoad::Save();
    EXPECT_EQ(saved(), damaged) << "the damaged file was overwritten";
    EXPECT_TRUE(log.hasContaining(LogLevel::Error, "Game not saved"));
    EXPECT_TRUE(Game::current->userA.star1) << "the record stays usable";
}

// A link to nothing in the save file's place is no file: the first run creates the file.
TEST_F(SaveLoadTest, ADanglingLinkForTheSaveFileIsNoFile) {
    std::filesystem::create_symlink(dir.str() + "/gone", savePath());
    SaveLoad::Load();
    EXPECT_TRUE(log.has("No Saved data found. Creating..."));
    EXPECT_EQ(saved(), blankFile());
    EXPECT_FALSE(std::filesystem::is_symlink(savePath()));
}

// A named pipe in the save file's place does not block the game: it is moved aside like any
// file that is not a save file, and a fresh save takes its place.
TEST_F(SaveLoadTest, ANamedPipeForTheSaveFileIsMovedAside) {
    ASSERT_EQ(::mkfifo(savePath().c_str(), 0600), 0);
    SaveLoad::Load();
    EXPECT_TRUE(log.hasContaining(LogLevel::Error, "not a regular file"));
    EXPECT_EQ(std::filesystem::status(savePath() + ".damaged").type(),
              std::filesystem::file_type::fifo);
    EXPECT_EQ(saved(), blankFile());
}

// The save's temporary file planted as a link: the writer thread does not follow it.
TEST_F(SaveLoadTest, APlantedTemporaryLinkIsNotFollowedBySaves) {
    const std::string victim = dir.write("victim", "precious").string();
    std::filesystem::create_symlink(victim, platform::AtomicFile::temporaryPath(savePath()));
    SaveLoad::Load();  // no file: creates it
    EXPECT_EQ(saved(), blankFile());
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious");
}

// Load comes after every save asked for: reading while a save is on its way would bring
// back the record before it.
TEST_F(SaveLoadTest, LoadReadsTheLastSaveEvenWhileItIsBeingWritten) {
    SaveLoad::Load();
    for (int n = 1; n <= 30; ++n) {
        Game::current->userA.dtLvl2 = n;
        SaveLoad::Save();
    }
    Game::current = std::make_shared<Game>();
    SaveLoad::Load();
    EXPECT_EQ(Game::current->userA.dtLvl2, 30);
}
