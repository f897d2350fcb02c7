// Builds MS-NRBF byte streams by hand for the reader's tests, independently of NrbfWriter,
// so a mistake shared by the writer and the reader cannot hide.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace nrbf_test {

class Bytes {
public:
    Bytes& u8(std::uint8_t b) {
        data_.push_back(b);
        return *this;
    }
    Bytes& bytes(std::initializer_list<std::uint8_t> bs) {
        data_.insert(data_.end(), bs);
        return *this;
    }
    Bytes& i32(std::int32_t v) {
        auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) data_.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
        return *this;
    }
    // LengthPrefixedString with a one- or two-byte length.
    Bytes& str(std::string_view s) {
        if (s.size() < 128) {
            u8(static_cast<std::uint8_t>(s.size()));
        } else {
            u8(static_cast<std::uint8_t>((s.size() & 0x7f) | 0x80))
                .u8(static_cast<std::uint8_t>(s.size() >> 7));
        }
        data_.insert(data_.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& header(std::int32_t root = 1) { return u8(0x00).i32(root).i32(-1).i32(1).i32(0); }
    Bytes& library(std::int32_t id, std::string_view name = "Lib") {
        return u8(0x0c).i32(id).str(name);
    }
    // ClassWithMembersAndTypes whose members are all Int32.
    Bytes& intClass(std::int32_t id, std::string_view name,
                    std::initializer_list<std::string_view> members, std::int32_t library) {
        u8(0x05).i32(id).str(name).i32(static_cast<std::int32_t>(members.size()));
        for (auto m : members) str(m);
        for (std::size_t i = 0; i < members.size(); ++i) u8(0x00);
        for (std::size_t i = 0; i < members.size(); ++i) u8(0x08);
        return i32(library);
    }
    Bytes& end() { return u8(0x0b); }

    [[nodiscard]] const std::vector<std::uint8_t>& data() const { return data_; }
    [[nodiscard]] std::span<const std::uint8_t> span() const { return data_; }

private:
    std::vector<std::uint8_t> data_;
};

}  // namespace nrbf_test
