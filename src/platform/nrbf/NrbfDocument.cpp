/*
 * Looks up what a reader stored: objects and libraries by id, decimal texts by index, array
 * elements by position. The typed getters go through object and then test the variant, so an
 * unknown id and an object of another kind both give nullptr.
 */
#include "platform/nrbf/NrbfDocument.h"

#include <algorithm>

namespace platform {

NrbfValue NrbfArrayObject::at(std::int32_t index) const noexcept {
    auto it =
        std::lower_bound(elements.begin(), elements.end(), index,
                         [](const auto& element, std::int32_t i) { return element.first < i; });
    // The search stops at the first element not below the index: with elements at 2 and 5, index 3
    // lands on 5, which is no match and so a null slot.
    if (it == elements.end() || it->first != index) return NrbfValue::null();
    return it->second;
}

const NrbfObject* NrbfDocument::object(std::int32_t id) const {
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : &it->second;
}

const NrbfClassObject* NrbfDocument::classObject(std::int32_t id) const {
    const NrbfObject* o = object(id);
    return o ? std::get_if<NrbfClassObject>(o) : nullptr;
}

const NrbfArrayObject* NrbfDocument::arrayObject(std::int32_t id) const {
    const NrbfObject* o = object(id);
    return o ? std::get_if<NrbfArrayObject>(o) : nullptr;
}

const NrbfStringObject* NrbfDocument::stringObject(std::int32_t id) const {
    const NrbfObject* o = object(id);
    return o ? std::get_if<NrbfStringObject>(o) : nullptr;
}

const std::string* NrbfDocument::libraryName(std::int32_t id) const {
    auto it = libraries_.find(id);
    return it == libraries_.end() ? nullptr : &it->second;
}

std::string NrbfDocument::decimalText(const NrbfValue& value) const {
    // For a Decimal, bits is an index into decimals_, not the number itself.
    if (value.kind != NrbfValue::Kind::Primitive ||
        value.primitiveType != NrbfPrimitiveType::Decimal || value.bits >= decimals_.size()) {
        return {};
    }
    return decimals_[value.bits];
}

}  // namespace platform
