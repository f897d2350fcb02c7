// Everything an MS-NRBF stream held, as read by NrbfReader: its objects by id, the class
// layouts they use, the libraries named, and the root id from the header. Every reference
// in a document that NrbfReader returns points at an object of the document, and the root
// object exists.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/nrbf/NrbfModel.h"

namespace platform {

class NrbfDocument {
public:
    [[nodiscard]] std::int32_t rootId() const noexcept { return rootId_; }
    [[nodiscard]] std::size_t objectCount() const noexcept { return objects_.size(); }

    // Null when there is no object with this id (or it is of another kind).
    [[nodiscard]] const NrbfObject* object(std::int32_t id) const;
    [[nodiscard]] const NrbfClassObject* classObject(std::int32_t id) const;
    [[nodiscard]] const NrbfArrayObject* arrayObject(std::int32_t id) const;
    [[nodiscard]] const NrbfStringObject* stringObject(std::int32_t id) const;

    [[nodiscard]] const NrbfClassLayout& layoutOf(const NrbfClassObject& object) const {
        return layouts_[object.layout];
    }
    // Null when no library record had this id.
    [[nodiscard]] const std::string* libraryName(std::int32_t id) const;
    // The text of a Decimal value; empty for any other value.
    [[nodiscard]] std::string decimalText(const NrbfValue& value) const;

private:
    friend class NrbfReader;

    std::int32_t rootId_ = 0;
    std::unordered_map<std::int32_t, NrbfObject> objects_;
    std::deque<NrbfClassLayout> layouts_;  // a deque: references stay valid while it grows
    std::unordered_map<std::int32_t, std::size_t>
        layoutOfObject_;  // object id -> layout, for ClassWithId
    std::unordered_map<std::int32_t, std::string> libraries_;
    std::vector<std::string> decimals_;
};

}  // namespace platform
