/*
 * Checks the bytes NrbfWriter produces, first against literal bytes and then by reading them back
 * with NrbfReader. The literal checks matter because a mistake shared by writer and reader would
 * survive a round trip. The writer keeps state between calls: it remembers the class layouts it
 * has written, so the bytes of a class record depend on the records before it. Calls must follow
 * stream order, with a class record followed by its member values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/NrbfBytes.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

using namespace platform;
using nrbf_test::Bytes;

namespace {

// Passing no library makes Pair a class of the core library, and otherwise it belongs to the
// library with that id.
NrbfClassLayout pairLayout(std::optional<std::int32_t> library) {
    return {"Pair",
            library,
            {"a", "flag"},
            {NrbfMemberType::primitive(NrbfPrimitiveType::Int32),
             NrbfMemberType::primitive(NrbfPrimitiveType::Boolean)}};
}

std::vector<std::uint8_t> tail(const std::vector<std::uint8_t>& all, std::size_t from) {
    return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
}

}  // namespace

TEST(NrbfWriter, WritesNullRunsAsTheFormatterDoes) {
    struct Case {
        std::int32_t count;
        std::vector<std::uint8_t> bytes;
    };
    // The rows sit on the borders between encodings: no bytes for zero, a plain null record for
    // one, a one-byte count up to 255 and a four-byte little-endian count from 256. 70000 is
    // 0x00011170, hence 70 11 01 00.
    const Case cases[] = {
        {0, {}},
        {1, {0x0a}},
        {2, {0x0d, 0x02}},
        {7, {0x0d, 0x07}},
        {255, {0x0d, 0xff}},
        {256, {0x0e, 0x00, 0x01, 0x00, 0x00}},
        {70000, {0x0e, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        NrbfWriter w;
        w.nulls(c.count);
        EXPECT_EQ(w.bytes(), c.bytes) << c.count << " nulls";
    }
}

TEST(NrbfWriter, WritesStringLengthsSevenBitsAtATime) {
    struct Case {
        std::size_t length;
        std::vector<std::uint8_t> prefix;
    };
    // Each prefix byte holds seven bits, lowest first, with the top bit set when more follow. 300
    // gives 0x2c with that bit, 0xac, then 300 >> 7 = 2. 16384 is the first length to need three
    // bytes.
    const Case cases[] = {{0, {0x00}},
                          {66, {0x42}},
                          {127, {0x7f}},
                          {128, {0x80, 0x01}},
                          {200, {0xc8, 0x01}},
                          {300, {0xac, 0x02}},
                          {16384, {0x80, 0x80, 0x01}}};
    for (const Case& c : cases) {
        NrbfWriter w;
        w.library(2, std::string(c.length, 'x'));
        // The prefix comes from the table because Bytes::str writes two length bytes at most, too
        // few for 16384.
        std::vector<std::uint8_t> expected = Bytes().u8(0x0c).i32(2).data();
        expected.insert(expected.end(), c.prefix.begin(), c.prefix.end());
        expected.insert(expected.end(), c.length, 'x');
        EXPECT_EQ(w.bytes(), expected) << c.length;

        // The reader decodes the same lengths back.
        NrbfWriter stream;
        // A library record is not an object, so a small Pair with id 1 is added to give the header
        // its root.
        stream.header(1);
        stream.library(2, std::string(c.length, 'x'));
        stream.classRecord(1, pairLayout(2));
        stream.int32Value(0);
        stream.booleanValue(false);
        stream.messageEnd();
        NrbfReadResult r = NrbfReader::read(stream.bytes());
        ASSERT_TRUE(r) << r.error;
        EXPECT_EQ(r.document->libraryName(2)->size(), c.length);
    }
}

TEST(NrbfWriter, RepeatsALayoutByIdOnly) {
    NrbfWriter w;
    w.classRecord(-6, pairLayout(2));
    w.int32Value(1);
    w.booleanValue(true);
    std::size_t first = w.bytes().size();
    w.classRecord(-23, pairLayout(2));
    w.int32Value(-1);
    w.booleanValue(false);
    // ClassWithId: the new id, then the id of the record that carried the layout.
    EXPECT_EQ(tail(w.bytes(), first), Bytes().u8(0x01).i32(-23).i32(-6).i32(-1).u8(0x00).data());

    // The same class name in the core library is another class: written in full, without a library
    // id.
    std::size_t second = w.bytes().size();
    w.classRecord(40, pairLayout(std::nullopt));
    // Record type 0x04 is the form for core library classes. The sum below counts type, id, "Pair"
    // with its length byte, member count, "a", "flag", two member types and two primitive types:
    // 25 bytes.
    EXPECT_EQ(w.bytes()[second], 0x04);
    EXPECT_EQ(w.bytes().size() - second, 1u + 4 + 5 + 4 + 2 + 5 + 2 + 2);
}

TEST(NrbfWriter, OutputReadsBackAsWritten) {
    NrbfWriter w;
    w.header(1);
    w.library(2, "Lib");
    NrbfClassLayout holder{"Holder",
                           2,
                           {"pairs", "count"},
                           {NrbfMemberType::userClass("Pair[]", 2),
                            NrbfMemberType::primitive(NrbfPrimitiveType::Int32)}};
    w.classRecord(1, holder);
    w.memberReference(3);
    // Written as a subtraction because 2147483648 does not fit an int literal.
    w.int32Value(-2147483647 - 1);
    // The five slots are filled by reference, null, reference and two nulls. Object 4 is written
    // only after the array, so both references point forward to the same object.
    w.binaryArray(3, 5, NrbfMemberType::userClass("Pair", 2));
    w.memberReference(4);
    w.nulls(1);
    w.memberReference(4);
    w.nulls(2);
    w.classRecord(4, pairLayout(2));
    w.int32Value(2147483647);
    w.booleanValue(true);
    w.messageEnd();

    NrbfReadResult r = NrbfReader::read(w.bytes());
    ASSERT_TRUE(r) << r.error;
    const NrbfDocument& doc = *r.document;
    EXPECT_EQ(doc.layoutOf(*doc.classObject(1)), holder);
    EXPECT_EQ(doc.classObject(1)->members[1].asInt32(), -2147483647 - 1);
    const NrbfArrayObject* array = doc.arrayObject(3);
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->length, 5);
    EXPECT_EQ(array->at(0), NrbfValue::reference(4));
    EXPECT_TRUE(array->at(1).isNull());
    EXPECT_EQ(array->at(2), NrbfValue::reference(4));
    EXPECT_TRUE(array->at(4).isNull());
    const NrbfClassObject* pair = doc.classObject(4);
    EXPECT_EQ(doc.layoutOf(*pair), pairLayout(2));
    EXPECT_EQ(pair->members[0].asInt32(), 2147483647);
    EXPECT_EQ(pair->members[1].asBoolean(), true);
}
