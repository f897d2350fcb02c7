// Writes an MS-NRBF stream record by record, in the order the caller gives, with the same
// bytes a .NET binary formatter writes for the same records. The caller owns the object
// graph and the id numbering; the writer owns the encoding and one choice the formatter
// makes on its own: the first object of a class carries the class layout in full, every
// later one refers back to it (ClassWithId).
//
// Use: header, library records before the first record that names them, then objects; for
// a class object, classRecord() followed by exactly one value per member in member order
// (int32Value/booleanValue for primitive members, a record for the others: a nested
// classRecord() for a value written inline, memberReference() or nulls(1)); for an array,
// binaryArray() followed by its elements (references, inline records or null runs) up to
// its length; then messageEnd().
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/nrbf/NrbfModel.h"

namespace platform {

class NrbfWriter {
public:
    void header(std::int32_t rootId, std::int32_t headerId = -1);
    void library(std::int32_t libraryId, std::string_view name);
    // A system class when layout.libraryId is empty, else a class of that library.
    void classRecord(std::int32_t objectId, const NrbfClassLayout& layout);
    // A single-dimension array of this element type and length (its capacity).
    void binaryArray(std::int32_t objectId, std::int32_t length, const NrbfMemberType& elementType);
    void int32Value(std::int32_t value);
    void booleanValue(bool value);
    void memberReference(std::int32_t objectId);
    // count consecutive null slots (count >= 1), in the formatter's records: ObjectNull for
    // one, ObjectNullMultiple256 up to 255, ObjectNullMultiple beyond.
    void nulls(std::int32_t count);
    void messageEnd();

    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const noexcept { return out_; }
    [[nodiscard]] std::vector<std::uint8_t> take() noexcept { return std::move(out_); }

private:
    void byte(std::uint8_t b) { out_.push_back(b); }
    void int32(std::int32_t v);
    void string(std::string_view text);
    void memberTypeInfo(const NrbfMemberType& type);

    std::vector<std::uint8_t> out_;
    // Class name and library (-1 for system) -> id of the object that carried the layout.
    std::map<std::pair<std::string, std::int64_t>, std::int32_t> layouts_;
};

}  // namespace platform
