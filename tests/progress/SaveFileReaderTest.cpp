/*
 * Tests reading the binary save format, from real fixtures down to single altered bytes. Files are
 * built by patching a known file at named offsets or by running the writer, then read back and
 * compared with expected content. Patches that change lengths or the number of array slots must
 * adjust the matching counts in the file, or the reader would be refusing a broken file and not
 * testing the intended shape.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SaveFileSamples.h"
#include "platform/nrbf/NrbfReader.h"
#include "progress/SaveFileJson.h"
#include "progress/SaveFileReader.h"
#include "progress/SaveFileWriter.h"

using namespace wheelwise;
using namespace save_test;

namespace {

// Records a failure without stopping and then returns empty content, so the caller can still make
// its comparison.
SaveFileContent readOk(const Bytes& bytes) {
    SaveFileRead r = SaveFileReader::read(bytes);
    EXPECT_TRUE(r) << r.error;
    return r ? *r.content : SaveFileContent{};
}

// Gives the expected content from the JSON twin of a fixture, so the values do not come from the
// binary reader under test.
SaveFileContent fixtureJson(const std::string& name) {
    auto text = nrbf_test::readFile(nrbf_test::fixturePath(name));
    SaveFileJsonRead json = SaveFileJson::read(std::string(text.begin(), text.end()));
    EXPECT_TRUE(json.content) << json.error;
    return json.content.value_or(SaveFileContent{});
}

// Replaces the library name in both places it appears: its library record and inside the
// list's type name.
Bytes withLibrary(const Bytes& file, const std::string& name) {
    const std::string ours = std::string(SaveFileWriter::kLibraryName);
    std::string text(file.begin(), file.end());
    std::size_t library = text.find(ours);
    // The search starts one past the first match, which finds the copy inside the list's type
    // name.
    std::size_t inList = text.find(ours, library + 1);
    // The later copy is replaced first. Changing the earlier one would shift everything behind it
    // and make both inList and kListName wrong.
    text.replace(inList, ours.size(), name);
    // Strings carry their length in front. The type name is 109 long with our library name, so the
    // new length swaps one name's size for the other's. One byte holds lengths up to 127 only, so
    // a longer name would need a different prefix.
    text[at::kListName - 1] = static_cast<char>(109 - ours.size() + name.size());
    text.replace(library, ours.size(), name);
    text[library - 1] = static_cast<char>(name.size());
    return {text.begin(), text.end()};
}

}  // namespace

TEST(SaveFileReader, EveryFixtureReadsToItsJson) {
    for (const char* name : {"blank", "progress"}) {
        Bytes file = nrbf_test::readFile(nrbf_test::fixturePath(std::string(name) + ".gd"));
        SaveFileContent expected = fixtureJson(std::string(name) + ".json");
        EXPECT_EQ(readOk(file), expected) << name;
    }
    SaveFileContent progress = readOk(progressFile());
    ASSERT_TRUE(progress.userA);
    // Literal values, so the test does not rest only on the two readers agreeing with each other.
    EXPECT_EQ(progress.userA->observatory.dt, 3);
    EXPECT_EQ(progress.userA->lvl1Total, 17);
    EXPECT_TRUE(progress.userA->star1);
    EXPECT_EQ(progress.userA->currentVehicle, 6);
}

TEST(SaveFileReader, NeverGivesAPartialRecord) {
    Bytes file = progressFile();
    // Tries every shorter prefix, from no bytes to all but the last; each must be refused as a
    // whole.
    for (std::size_t n = 0; n < file.size(); ++n) {
        ASSERT_FALSE(SaveFileReader::read(slice(file, 0, n))) << "cut at " << n;
    }
    // A changed byte anywhere either still reads (a value changed) or is an error value.
    for (std::size_t i = 0; i < file.size(); ++i) {
        Bytes changed = file;
        // Flips all eight bits, so the byte is certain to differ from what it was.
        changed[i] ^= 0xff;
        SaveFileRead r = SaveFileReader::read(changed);
        EXPECT_TRUE(r || !r.error.empty()) << "changed byte " << i;
    }
}

TEST(SaveFileReader, AcceptsEveryListShapeADotNetWriterProduces) {
    const Game::Profile progress = *readOk(progressFile()).userA;
    struct Case {
        const char* what;
        Bytes file;
        SaveFileContent expected;
    };
    Bytes longer = progressFile();  // List(8): array of 8, seven nulls
    // The array length and the run of nulls have to agree: slot 0 plus seven nulls fill 8 slots.
    longer[at::kArrayLength] = 8;
    longer[at::kNullRun + 1] = 7;
    Bytes exact =
        splice(progressFile(), at::kNullRun, at::kNullRun + 2, {});  // no null record at all
    // Without the null run only slot 0 is left, so the array length drops to 1.
    exact[at::kArrayLength] = 1;
    Bytes version = progressFile();
    putInt32(version, at::kVersion, 123456);
    Bytes inlined = progressFile();  // the Game record inside the array instead of referenced
    // Puts the Game record where slot 0's reference stood. This also drops the null run that lay
    // between them, since everything up to the end record is replaced.
    inlined = splice(inlined, at::kSlot0, at::kEndRecord,
                     slice(inlined, at::kGameRecord, at::kEndRecord));
    // Puts the run of three nulls back after the inlined record and before the final byte, so that
    // the array again has 4 slots.
    inlined = splice(inlined, inlined.size() - 1, inlined.size() - 1, {0x0d, 0x03});
    Bytes sameThrice = splice(progressFile(), at::kNullRun, at::kNullRun + 2,
                              {0x09, 0x04, 0, 0, 0, 0x09, 0x04, 0, 0, 0, 0x0a});
    // Slot 0, two more references to its record and one null fill the 4 array slots; _size 3
    // leaves the null outside the list.
    putInt32(sameThrice, at::kSize, 3);
    Bytes otherRecords =
        splice(progressFile(), at::kNullRun, at::kNullRun + 2,
               {0x09, 0x01, 0, 0, 0, 0x0a, 0x09, 0x04, 0, 0, 0});  // the list, a null, element 0
    // All 4 slots count now, but only slot 0 and the last hold the first record, hence the
    // expected {4, 2}.
    putInt32(otherRecords, at::kSize, 4);
    Bytes slot0Null = splice(progressFile(), at::kSlot0, at::kSlot0 + 5, {0x0a});

    // Uses the writer for a list with two different records. The first sits in slots 0 and 3, so 4
    // slots and 2 matches are expected, together with its profile and not the one with vehicle 2.
    auto twoRecords = [&] {
        auto a = std::make_shared<Game>();
        auto b = std::make_shared<Game>();
        a->userA = progress;
        b->userA.currentVehicle = 2;
        std::vector<std::shared_ptr<Game>> slots{a, b, nullptr, a};
        return SaveFileWriter::write(slots);
    }();

    const Case cases[] = {
        {"array longer than _size", longer, {1, 1, progress}},
        {"array exactly _size", exact, {1, 1, progress}},
        {"any _version", version, {1, 1, progress}},
        {"another library",
         withLibrary(progressFile(),
                     "Kids, Version=2.1.0.0, Culture=neutral, PublicKeyToken=0123456789abcdef"),
         {1, 1, progress}},
        {"element 0 written inline", inlined, {1, 1, progress}},
        {"three slots, one record", sameThrice, {3, 3, progress}},
        {"other records after element 0", otherRecords, {4, 2, progress}},
        {"two distinct records", twoRecords, {4, 2, progress}},
        {"slot 0 null", slot0Null, {1, 0, std::nullopt}},
        {"empty list",
         SaveFileWriter::write(std::span<const std::shared_ptr<Game>>{}),
         {0, 0, std::nullopt}},
    };
    for (const Case& c : cases) {
        SaveFileRead r = SaveFileReader::read(c.file);
        ASSERT_TRUE(r) << c.what << ": " << r.error;
        EXPECT_EQ(*r.content, c.expected) << c.what;
    }
}

// Two objects with equal default contents are still two records, because the writer is given
// different pointers. The lower-level reader is used here to look at the record ids themselves.
TEST(SaveFileReader, SecondDistinctRecordReusesLayoutsByNegativeIds) {
    auto a = std::make_shared<Game>();
    auto b = std::make_shared<Game>();
    std::vector<std::shared_ptr<Game>> slots{a, b};
    Bytes file = SaveFileWriter::write(slots);
    platform::NrbfReadResult r = platform::NrbfReader::read(file);
    ASSERT_TRUE(r) << r.error;
    // Game 5 and its Profile and sites are ClassWithId records pointing back at Game 4's.
    const platform::NrbfClassObject* second = r.document->classObject(5);
    ASSERT_NE(second, nullptr);
    // The ids count down: if the first Profile is -6, its 16 sites take -7 to -22, the second
    // Profile is -23 and its last site -39.
    EXPECT_EQ(second->members[0], platform::NrbfValue::reference(-23));
    EXPECT_EQ(r.document->layoutOf(*second).name, "Game");
    EXPECT_EQ(r.document->layoutOf(*r.document->classObject(-23)).name, "Game+Profile");
    EXPECT_EQ(r.document->layoutOf(*r.document->classObject(-39)).name, "Game+ConstructionAirport");
    // Each of the 18 repeated records costs 9 bytes instead of its full layout.
    const Bytes classWithId{0x01, 0xe9, 0xff, 0xff, 0xff,
                            0xfa, 0xff, 0xff, 0xff};  // -23 reusing -6
    EXPECT_NE(std::search(file.begin(), file.end(), classWithId.begin(), classWithId.end()),
              file.end());
    // Two slot references instead of one (+5), then Game and Profile (9 each), 16 sites
    // (9 + 16 values each), 21 Int32 and 4 Boolean values.
    EXPECT_EQ(file.size(), blankFile().size() + 5 + 9 + 9 + 16 * (9 + 16) + 21 * 4 + 4);
}

TEST(SaveFileReader, RejectsAnythingButOurRecord) {
    struct Case {
        const char* what;
        Bytes file;
    };
    // Applies one change to a fresh blank file, so cases cannot affect each other. The edits
    // overwrite bytes in place, which keeps the lengths and offsets valid and leaves the altered
    // value as the only thing to refuse.
    auto edit = [](auto change) {
        Bytes b = blankFile();
        change(b);
        return b;
    };
    const Case cases[] = {
        {"root not a list", edit([](Bytes& b) { b[at::kListName + 30] = 'X'; })},
        {"root is the Game", edit([](Bytes& b) { putInt32(b, 1, 4); })},
        {"root is the array", edit([](Bytes& b) { putInt32(b, 1, 3); })},
        {"_items not an array", edit([](Bytes& b) { putInt32(b, at::kItemsReference, 4); })},
        {"array of another class", edit([](Bytes& b) { b[at::kElementClass + 3] = 'f'; })},
        {"element of another class", edit([](Bytes& b) { b[at::kGameName + 3] = 'f'; })},
        {"userA of another type", edit([](Bytes& b) { b[at::kUserAType + 11] = 'x'; })},
        {"a member renamed", edit([](Bytes& b) { b[at::kFirstMemberName] = 'x'; })},
        {"a star stored as Int32", edit([](Bytes& b) { b[at::kStar1Type] = 0x08; })},
        {"a site of another class", edit([](Bytes& b) { b[at::kObservatoryName + 5] = 'X'; })},
        {"_size above the array length", edit([](Bytes& b) { putInt32(b, at::kSize, 5); })},
        {"negative _size", edit([](Bytes& b) { putInt32(b, at::kSize, -1); })},
        {"not NRBF at all", Bytes{'{', '}', '\n'}},
        {"empty", Bytes{}},
    };
    for (const Case& c : cases) {
        SaveFileRead r = SaveFileReader::read(c.file);
        EXPECT_FALSE(r) << c.what;
        // A refusal must come with a reason, even for input of no bytes.
        EXPECT_FALSE(r.error.empty()) << c.what;
    }
}
