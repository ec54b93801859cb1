// Little-endian encoding of the wire's fixed-size fields, independent of the
// host's byte order.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace native::byteorder {

template <typename Unsigned>
inline void appendLE(std::vector<std::uint8_t>& out, Unsigned value) {
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// On a little-endian host one unaligned load (the compiler does not always
// merge the byte loop into one); elsewhere the bytes one by one.
template <typename Unsigned>
inline Unsigned loadLE(const std::uint8_t* bytes) {
    if constexpr (std::endian::native == std::endian::little) {
        Unsigned value;
        std::memcpy(&value, bytes, sizeof(Unsigned));
        return value;
    } else {
        Unsigned value = 0;
        for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
            value = static_cast<Unsigned>(value | (static_cast<Unsigned>(bytes[i]) << (8 * i)));
        }
        return value;
    }
}

}  // namespace native::byteorder
