// Little-endian encoding of the wire's fixed-size fields, independent of the
// host's byte order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace native::byteorder {

template <typename Unsigned>
inline void appendLE(std::vector<std::uint8_t>& out, Unsigned value) {
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

template <typename Unsigned>
inline Unsigned loadLE(const std::uint8_t* bytes) {
    Unsigned value = 0;
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
        value = static_cast<Unsigned>(value | (static_cast<Unsigned>(bytes[i]) << (8 * i)));
    }
    return value;
}

}  // namespace native::byteorder
