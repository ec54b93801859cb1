// Message bodies for the tests, written byte by byte in the wire's layout
// (integers little-endian, a string as its uint16 byte count and the bytes),
// independent of the code under test.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "native/net/Framing.h"

namespace testsupport {

class Body {
public:
    using Bytes = std::vector<std::uint8_t>;

    Body& u8(std::uint8_t v) { return le(v, 1); }
    Body& i8(std::int8_t v) { return le(static_cast<std::uint8_t>(v), 1); }
    Body& u16(std::uint16_t v) { return le(v, 2); }
    Body& i16(std::int16_t v) { return le(static_cast<std::uint16_t>(v), 2); }
    Body& u32(std::uint32_t v) { return le(v, 4); }
    Body& i32(std::int32_t v) { return le(static_cast<std::uint32_t>(v), 4); }
    Body& u64(std::uint64_t v) { return le(v, 8); }
    Body& i64(std::int64_t v) { return le(static_cast<std::uint64_t>(v), 8); }
    Body& f32(float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, 4);
        return le(bits, 4);
    }
    Body& str(std::string_view s) {
        le(s.size(), 2);
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        return *this;
    }
    Body& raw(const Bytes& b) {
        bytes_.insert(bytes_.end(), b.begin(), b.end());
        return *this;
    }
    const Bytes& bytes() const { return bytes_; }
    operator Bytes() const { return bytes_; }  // NOLINT

private:
    Body& le(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    Bytes bytes_;
};

// A frame of the given ids and body (series 0), as a peer sends or records it.
inline native::Frame frame(std::uint8_t sys, std::uint8_t sub, std::vector<std::uint8_t> body = {}) {
    native::Frame f;
    f.systemId = sys;
    f.subId = sub;
    f.body = std::move(body);
    return f;
}

}  // namespace testsupport
