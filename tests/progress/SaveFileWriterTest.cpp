/*
 * Checks the save writer from both sides: its bytes must equal the stored fixtures, and what it
 * writes must come back unchanged through SaveFileReader. The byte comparison matters because a
 * mistake shared by writer and reader would still survive a round trip. Content that no list could
 * hold must give no bytes at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "SaveFileSamples.h"
#include "progress/SaveFileReader.h"
#include "progress/SaveFileWriter.h"

using namespace wheelwise;
using namespace save_test;

TEST(SaveFileWriter, ReproducesTheFixturesByteForByte) {
    auto game = std::make_shared<Game>();
    std::vector<std::shared_ptr<Game>> list{game};
    EXPECT_EQ(SaveFileWriter::write(list), blankFile());

    // The list shares this pointer, so the change reaches slot 0 without rebuilding the list.
    game->userA = *SaveFileReader::read(progressFile()).content->userA;
    EXPECT_EQ(SaveFileWriter::write(list), progressFile());
    EXPECT_EQ(SaveFileWriter::write(SaveFileContent::single(game->userA)), progressFile());
}

TEST(SaveFileWriter, SizesTheArrayAsAListGrowsByAdding) {
    // Capacity starts at 4 and doubles until the count fits: 300 passes 256 and so gets 512.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0}, {1, 4},  {4, 4},
                                                           {5, 8}, {9, 16}, {300, 512}};
    for (auto [count, capacity] : cases)
        EXPECT_EQ(SaveFileWriter::capacityFor(count), capacity) << count;

    // 600 slots of one record: 600 references, then the 424 empty slots of a capacity of
    // 1024 as one null run with an Int32 count, then the Game record.
    auto game = std::make_shared<Game>();
    std::vector<std::shared_ptr<Game>> slots(600, game);
    Bytes file = SaveFileWriter::write(slots);
    // The count is little-endian: 0x01a8 is 424, or 1024 - 600. The closing 0x05 opens the Game
    // record, so the match also fixes what follows the run.
    const Bytes run{0x0e, 0xa8, 0x01, 0, 0, 0x05};
    EXPECT_NE(std::search(file.begin(), file.end(), run.begin(), run.end()), file.end());
    EXPECT_EQ(*SaveFileReader::read(file).content, (SaveFileContent{600, 600, Game::Profile{}}));
}

TEST(SaveFileWriter, RoundTripsRandomRecords) {
    std::mt19937 rng(20240611);
    for (int i = 0; i < 300; ++i) {
        SaveFileContent content;
        content.count = static_cast<std::int32_t>(rng() % 12);
        // About one non-empty list in eight keeps no record; otherwise sameAsFirst falls in
        // 1..count, since slot 0 counts itself.
        if (content.count > 0 && rng() % 8 != 0) {
            content.userA = randomProfile(rng);
            content.sameAsFirst =
                1 + static_cast<std::int32_t>(rng() % static_cast<std::uint32_t>(content.count));
        }
        auto bytes = SaveFileWriter::write(content);
        // The message is evaluated only on failure, so problem() is dereferenced only once write
        // has refused the content.
        ASSERT_TRUE(bytes) << *content.problem();
        SaveFileRead back = SaveFileReader::read(*bytes);
        ASSERT_TRUE(back) << back.error;
        ASSERT_EQ(*back.content, content) << "record " << i;
    }
}

TEST(SaveFileWriter, RefusesValuesNoListCanHold) {
    // Each row breaks one rule, so no other fault can hide a missing check.
    const SaveFileContent cases[] = {
        {-1, 0, std::nullopt},   {SaveFileContent::kMaxCount + 1, 1, Game::Profile{}},
        {0, 0, Game::Profile{}},  // a record in an empty list
        {2, 0, Game::Profile{}},  // a record that is in no slot
        {2, 3, Game::Profile{}},  // in more slots than there are
        {2, 1, std::nullopt},     // no record, yet slots holding it
    };
    for (const SaveFileContent& c : cases) {
        EXPECT_TRUE(c.problem()) << c.count << "/" << c.sameAsFirst;
        EXPECT_FALSE(SaveFileWriter::write(c));
    }
}
