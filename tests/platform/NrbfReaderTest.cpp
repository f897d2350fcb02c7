/*
 * Feeds NrbfReader two fixture files and streams built by hand with Bytes, then checks either the
 * document it returns or the text of its error. The document is a flat table of objects looked up
 * by id: a member or array slot holds a reference to an id, even when the object was written
 * inline at that spot, so the tests follow ids from the root downwards. Good streams must give
 * exact ids, layouts and values. Bad ones are rows of one parameterised table, each paired with a
 * part of the error it must cause.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/NrbfBytes.h"
#include "platform/NrbfFixture.h"
#include "platform/nrbf/NrbfReader.h"

using namespace platform;
using nrbf_test::Bytes;

namespace {

// Failure is recorded with EXPECT_TRUE because the ASSERT macros return without a value and so
// cannot be used in a function that returns one. The caller then gets an empty document and
// carries on, which is why the tests check looked-up pointers with ASSERT_NE before using most of
// them.
NrbfDocument readOk(const Bytes& b) {
    NrbfReadResult r = NrbfReader::read(b.span());
    EXPECT_TRUE(r) << r.error;
    return r ? std::move(*r.document) : NrbfDocument{};
}

}  // namespace

TEST(NrbfReader, ReadsTheBlankFixtureRecordByRecord) {
    auto bytes = nrbf_test::readFile(nrbf_test::fixturePath("blank.gd"));
    NrbfReadResult r = NrbfReader::read(bytes);
    ASSERT_TRUE(r) << r.error;
    const NrbfDocument& doc = *r.document;
    EXPECT_EQ(doc.rootId(), 1);
    ASSERT_NE(doc.libraryName(2), nullptr);
    EXPECT_EQ(*doc.libraryName(2),
              "JobSiteGame, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    // List 1, array 3, Game 4, Profile -5 and the sites -6 to -21.
    EXPECT_EQ(doc.objectCount(), 3u + 1u + 16u);

    // Object 1 is the root named by the header, and the rest of the test walks down from it: the
    // list's _items to array 3, slot 0 to Game 4, its first member to Profile -5.
    const NrbfClassObject* list = doc.classObject(1);
    ASSERT_NE(list, nullptr);
    const NrbfClassLayout& listLayout = doc.layoutOf(*list);
    // A class of the core library carries no library id, unlike Game and Game[], whose member
    // types name library 2.
    EXPECT_FALSE(listLayout.libraryId.has_value());
    EXPECT_EQ(listLayout.memberNames, (std::vector<std::string>{"_items", "_size", "_version"}));
    EXPECT_EQ(listLayout.memberTypes[0], NrbfMemberType::userClass("Game[]", 2));
    EXPECT_EQ(list->members[0], NrbfValue::reference(3));
    EXPECT_EQ(list->members[1].asInt32(), 1);
    EXPECT_EQ(list->members[2].asInt32(), 1);

    const NrbfArrayObject* items = doc.arrayObject(3);
    ASSERT_NE(items, nullptr);
    // The array has four slots, but only the one before the trailing nulls is stored. Its size is
    // therefore length, not elements.size(), and at() gives null for a slot past the stored ones.
    EXPECT_EQ(items->length, 4);
    EXPECT_EQ(items->elementType, NrbfMemberType::userClass("Game", 2));
    ASSERT_EQ(items->elements.size(), 1u);
    EXPECT_EQ(items->at(0), NrbfValue::reference(4));
    EXPECT_TRUE(items->at(3).isNull());

    const NrbfClassObject* game = doc.classObject(4);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->members[0], NrbfValue::reference(-5));  // the Profile, written inline
    const NrbfClassObject* profile = doc.classObject(-5);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(doc.layoutOf(*profile).memberNames.size(), 41u);
    EXPECT_EQ(profile->members[0], NrbfValue::reference(-6));
    // The sites take ids -6 down to -21, sixteen in all, so finding the last one by id and name
    // shows that no site before it threw the reader out of step.
    const NrbfClassObject* last = doc.classObject(-21);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(doc.layoutOf(*last).name, "Game+ConstructionAirport");
}

TEST(NrbfReader, EveryCutOfARealFileIsAnError) {
    auto bytes = nrbf_test::readFile(nrbf_test::fixturePath("progress.gd"));
    // The exact size also proves that the fixture was found: readFile gives an empty vector for a
    // file it cannot open, and the loop below would then pass without testing a single cut.
    ASSERT_EQ(bytes.size(), 2335u);
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        // The span covers the first n bytes, from none at all up to 2334, where just the last byte
        // is gone. Even that cut must fail, since a stream is whole only once its end record has
        // been read.
        NrbfReadResult r = NrbfReader::read(std::span(bytes.data(), n));
        ASSERT_FALSE(r) << "a cut at " << n << " read as a whole stream";
        EXPECT_FALSE(r.error.empty());
    }
}

TEST(NrbfReader, AcceptsWhatDotNetWritersMayUse) {
    // One stream with forward references, negative ids, a ClassWithId with a negative
    // metadata id, a library record between member values, all three null records, typed
    // primitives and strings in an object array, a primitive array and a long name.
    const std::string longName(200, 'n');
    // Holder's member type names library 6, written just before Holder; the member's value
    // is a Pair of yet another library, written inline after that library's record.
    // clang-format off
    Bytes b;
    // The header names 7 as the root, so the root need not be object 1. The array takes values
    // until its six slots are full: reference, null, Int32, string and a run of two nulls make 1 +
    // 1 + 1 + 1 + 2 = 6. What follows, from library 5 on, is therefore read as top-level records
    // and not as elements. Changing a slot or the length shifts that border and breaks the rest of
    // the stream.
    b.header(7)
        .u8(0x10).i32(7).i32(6)                       // ArraySingleObject 7, six slots:
        .u8(0x09).i32(-3)                             //   0: a forward reference
        .u8(0x0a)                                     //   1: null
        .u8(0x08).u8(0x08).i32(42)                    //   2: Int32 42, typed inline
        .u8(0x06).i32(9).str("text")                  //   3: a string
        .u8(0x0d).u8(0x02)                            //   4-5: two nulls
        .library(5, longName)
        .intClass(-3, "Pair", {"a", "b"}, 5).i32(1).i32(2)
        .u8(0x01).i32(-4).i32(-3).i32(3).i32(4)       // ClassWithId -4 reusing -3's layout
        .u8(0x0f).i32(20).i32(3).u8(0x08).i32(1).i32(2).i32(3)  // Int32[3]
        .library(6, "Other")
        .u8(0x05).i32(21).str("Holder").i32(1).str("inner").u8(0x04).str("Pair").i32(6).i32(6)
        .library(8, "Late")                           // inside Holder, before its value
        .intClass(-22, "Pair", {"a", "b"}, 8).i32(5).i32(6)
        .end();
    // clang-format on
    NrbfDocument doc = readOk(b);

    // The name's 200 characters need a two-byte length prefix: 200 & 0x7f is 0x48, which with the
    // continuation bit gives 0xc8, and 200 >> 7 gives 0x01.
    ASSERT_NE(doc.libraryName(5), nullptr);
    EXPECT_EQ(*doc.libraryName(5), longName);
    const NrbfArrayObject* slots = doc.arrayObject(7);
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(slots->length, 6);
    // Object -3 comes after the array in the stream, so an id not yet seen cannot be an error at
    // the moment the reference is read.
    EXPECT_EQ(slots->at(0), NrbfValue::reference(-3));
    EXPECT_TRUE(slots->at(1).isNull());
    EXPECT_EQ(slots->at(2).asInt32(), 42);
    ASSERT_NE(doc.stringObject(9), nullptr);
    // The string was written inside slot 3 but is an object in its own right, found by its id 9.
    EXPECT_EQ(doc.stringObject(9)->text, "text");
    EXPECT_TRUE(slots->at(5).isNull());

    const NrbfClassObject* reused = doc.classObject(-4);
    ASSERT_NE(reused, nullptr);
    EXPECT_EQ(doc.layoutOf(*reused).name, "Pair");
    // Object -4 has no names or types of its own in the stream. It borrows them from -3, while its
    // values 3 and 4 are its own.
    EXPECT_EQ(reused->members[1].asInt32(), 4);
    const auto* ints = std::get_if<NrbfPrimitiveArrayObject>(doc.object(20));
    ASSERT_NE(ints, nullptr);
    EXPECT_EQ(ints->length, 3);
    // Primitive arrays are kept as raw bytes instead of separate values: three Int32 of four bytes
    // each make 12.
    EXPECT_EQ(ints->bytes.size(), 12u);
    const NrbfClassObject* holder = doc.classObject(21);
    ASSERT_NE(holder, nullptr);
    // The library record between Holder's layout and its value must not be taken for the value.
    // The member ends up as a reference to -22, the Pair written after that record.
    EXPECT_EQ(holder->members[0], NrbfValue::reference(-22));
    EXPECT_EQ(doc.classObject(-22)->members[0].asInt32(), 5);
}

TEST(NrbfReader, NullRunsCostNothingHoweverLongTheArray) {
    // clang-format off
    Bytes b;
    // A single-dimension array of class T with 0x7fffffff slots. The reference fills one, the long
    // run 0x7ffffff0 and the short run 14, which add up to exactly 0x7fffffff. One null more would
    // run past the end of the array, and one fewer would leave a slot for the end record to fill.
    b.header(1).library(2)
        .u8(0x07).i32(1).u8(0x00).i32(1).i32(0x7fffffff).u8(0x04).str("T").i32(2)
        .u8(0x09).i32(1)                 // slot 0 refers to the array itself
        .u8(0x0e).i32(0x7ffffff0)        // a two-billion slot run in five bytes
        .u8(0x0d).u8(0x0e)               // and the last fourteen
        .end();
    // clang-format on
    NrbfDocument doc = readOk(b);
    const NrbfArrayObject* a = doc.arrayObject(1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->length, 0x7fffffff);
    // Storage follows the non-null slots: one element is kept for two billion slots, and the last
    // index, 0x7ffffffe, still reads as null.
    EXPECT_EQ(a->elements.size(), 1u);
    EXPECT_TRUE(a->at(0x7ffffffe).isNull());
}

TEST(NrbfReader, IgnoresBytesAfterTheEndRecord) {
    Bytes b;
    // The string is the root object itself, which makes this a whole stream in three records. The
    // two bytes after the end record would be an unknown record type if the reader went on.
    b.header(1).u8(0x06).i32(1).str("x").end().bytes({0xde, 0xad});
    EXPECT_EQ(readOk(b).stringObject(1)->text, "x");
}

// One row of the table of broken streams. The label in what also becomes the test's name, so it
// has to be unique in the table.
struct BadStream {
    const char* what;
    Bytes bytes;
    const char* reason;  // part of the error text: it failed for this reason, not another
};

class NrbfReaderRejects : public testing::TestWithParam<BadStream> {};

// Besides the expected reason, each error has to say where in the stream reading stopped, hence
// the search for "at byte".
TEST_P(NrbfReaderRejects, WithAnErrorValue) {
    NrbfReadResult r = NrbfReader::read(GetParam().bytes.span());
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find(GetParam().reason), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("at byte"), std::string::npos) << r.error;
}

// Lets a table row start with a valid header in one expression. Bytes::header returns a reference
// to the temporary, and returning by value copies it before the temporary is destroyed.
Bytes header(std::int32_t root = 1) {
    return Bytes().header(root);
}

// Deeply nested inline objects: each Node's only member is another Node.
Bytes nested(int depth) {
    Bytes b = header(1);
    b.library(2);
    // Node 1 is written in full and carries the layout: one member, next, of class Node from
    // library 2. Its value is whatever record comes next.
    b.u8(0x05).i32(1).str("Node").i32(1).str("next").u8(0x04).str("Node").i32(2).i32(2);
    // Each ClassWithId record reuses the layout of id 1 and stands where the value of the previous
    // node's next belongs, so each one goes a level deeper. With depth 3, node 2 lies inside node
    // 1 and node 3 inside node 2.
    for (int i = 2; i <= depth; ++i) b.u8(0x01).i32(i).i32(1);
    // A single null is enough: it fills the innermost next, and that completes all the enclosing
    // nodes at once.
    return b.u8(0x0a).end();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Garbage, NrbfReaderRejects,
    testing::Values(
        BadStream{"empty", Bytes(), "not an MS-NRBF stream: no header record"},
        BadStream{"no header", Bytes().u8(0x0b), "not an MS-NRBF stream: no header record"},
        BadStream{"header cut", Bytes().u8(0x00).i32(1).i32(-1), "the header is cut short"},
        BadStream{"version 2.0", Bytes().u8(0x00).i32(1).i32(-1).i32(2).i32(0).end(), "unsupported format version"},
        BadStream{"root id 0", header(0).u8(0x06).i32(1).str("x").end(), "the header names no root object"},
        BadStream{"no end record", header().u8(0x06).i32(1).str("x"), "the stream ends before its end record"},
        BadStream{"root missing", header(5).u8(0x06).i32(1).str("x").end(), "the stream does not hold its root object"},
        BadStream{"unknown record", header().u8(0x20).end(), "unexpected record type 0x20"},
        BadStream{"second header", header().header().end(), "unexpected record type 0x00"},
        BadStream{"class without types", header().u8(0x03).i32(1).str("C").i32(0).i32(2).end(), "class records without member types are not supported"},
        BadStream{"system class without types", header().u8(0x02).i32(1).str("C").i32(0).end(), "class records without member types are not supported"},
        BadStream{"remoting call", header().u8(0x15).end(), "unexpected record type 0x15"},
        BadStream{"reference at top level", header().u8(0x09).i32(1).end(), "unexpected record type 0x09"},
        BadStream{"same id twice", header().u8(0x06).i32(1).str("a").u8(0x06).i32(1).str("b").end(), "two objects have the same id"},
        BadStream{"object id 0", header().u8(0x06).i32(0).str("a").end(), "an object has id 0"},
        BadStream{"reference to nothing",
                  header().library(2).u8(0x05).i32(1).str("C").i32(1).str("m").u8(0x02).i32(2).u8(0x09).i32(77).end(), "a reference names an object the stream does not hold"},
        BadStream{"reference to id 0",
                  header().library(2).u8(0x05).i32(1).str("C").i32(1).str("m").u8(0x02).i32(2).u8(0x09).i32(0).end(), "a reference is cut short or names id 0"},
        BadStream{"ClassWithId without layout", header().u8(0x01).i32(1).i32(5).end(), "a ClassWithId record refers to no earlier class record"},
        BadStream{"unknown library", header().intClass(1, "C", {"a"}, 9).i32(0).end(), "a class refers to a library the stream has not named"},
        BadStream{"library id twice", header().library(2).library(2).u8(0x06).i32(1).str("x").end(), "a library id is zero or used twice"},
        BadStream{"member count too large", header().library(2).u8(0x05).i32(1).str("C").i32(0x7fffffff).end(), "a class record's member count does not fit the stream"},
        BadStream{"negative member count", header().library(2).u8(0x05).i32(1).str("C").i32(-1).i32(2).end(), "a class record's member count does not fit the stream"},
        BadStream{"string longer than the stream", header().u8(0x06).i32(1).u8(0x7f).bytes({'a', 'b'}).end(), "a string record is cut short"},
        BadStream{"string length of six bytes",
                  header().u8(0x06).i32(1).bytes({0xff, 0xff, 0xff, 0xff, 0xff, 0x01}).end(), "a string record is cut short"},
        BadStream{"string length over 31 bits",
                  header().u8(0x06).i32(1).bytes({0xff, 0xff, 0xff, 0xff, 0x0f}).end(), "a string record is cut short"},
        BadStream{"unknown member type", header().library(2).u8(0x05).i32(1).str("C").i32(1).str("m").u8(0x08).end(), "unknown member type 0x08"},
        BadStream{"primitive type String", header().library(2).u8(0x05).i32(1).str("C").i32(1).str("m").u8(0x00)
                                               .u8(18).i32(2).end(), "invalid primitive type 0x12"},
        BadStream{"primitive type Null", header().library(2).u8(0x05).i32(1).str("C").i32(1).str("m").u8(0x00)
                                             .u8(17).i32(2).end(), "invalid primitive type 0x11"},
        BadStream{"primitive type 4", header().u8(0x10).i32(1).i32(1).u8(0x08).u8(4).end(), "invalid primitive type 0x04"},
        BadStream{"member type naming a later library",
                  header().library(2).u8(0x05).i32(1).str("C").i32(1).str("m").u8(0x04).str("D").i32(3).i32(2)
                      .library(3).intClass(-2, "D", {"x"}, 3).i32(0).end(), "a class refers to a library the stream has not named"},
        BadStream{"value cut short", header().library(2).intClass(1, "C", {"a", "b"}, 2).i32(1).end(), "a primitive value is cut short"},
        BadStream{"rank 2 array", header().library(2).u8(0x07).i32(1).u8(0x02).i32(2).i32(1).i32(1).u8(0x02).end(), "only single-dimension arrays are supported"},
        BadStream{"jagged array", header().u8(0x07).i32(1).u8(0x01).i32(1).i32(1).u8(0x05).u8(0x0a).end(), "only single-dimension arrays are supported"},
        BadStream{"negative array length", header().u8(0x10).i32(1).i32(-1).end(), "an array record is cut short or invalid"},
        BadStream{"null run past the end", header().u8(0x10).i32(1).i32(3).u8(0x0d).u8(0x04).end(), "a null run goes past the end of its array"},
        BadStream{"empty null run", header().u8(0x10).i32(1).i32(1).u8(0x0d).u8(0x00).u8(0x0a).end(), "a null run is cut short or empty"},
        BadStream{"negative null run", header().u8(0x10).i32(1).i32(1).u8(0x0e).i32(-5).end(), "a null run is cut short or empty"},
        BadStream{"null run as a member",
                  header().library(2).u8(0x05).i32(1).str("C").i32(1).str("m").u8(0x02).i32(2).u8(0x0d).u8(0x01).end(), "a null run outside an array"},
        BadStream{"primitive array larger than the stream", header().u8(0x0f).i32(1).i32(0x40000000).u8(0x08).end(), "an array's values do not fit the stream"},
        BadStream{"primitive elements larger than the stream",
                  header().u8(0x07).i32(1).u8(0x00).i32(1).i32(1000).u8(0x00).u8(0x08).i32(1).end(), "an array's values do not fit the stream"},
        BadStream{"bad UTF-8 char", header().u8(0x0f).i32(1).i32(1).u8(0x03).u8(0xff).end(), "a Char value is not UTF-8"},
        BadStream{"nested too deeply", nested(NrbfReader::kMaxDepth + 5), "records are nested too deeply"}),
    [](const testing::TestParamInfo<BadStream>& param) {
        // Test names may not hold spaces or punctuation, so "version 2.0" becomes "version_2_0".
        // Two labels that differ only in such characters would collide, and GoogleTest requires
        // unique names.
        std::string name = param.param.what;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });
// clang-format on

TEST(NrbfReader, NestingUpToTheLimitIsRead) {
    // Exactly kMaxDepth nodes must still be read. With the table's row of kMaxDepth + 5, this
    // holds the limit from both sides.
    NrbfReadResult r = NrbfReader::read(nested(NrbfReader::kMaxDepth).span());
    EXPECT_TRUE(r) << r.error;
}
