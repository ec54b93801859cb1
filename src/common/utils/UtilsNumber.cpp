// Utils: number conversions and bit groups.
#include <fmt/format.h>

#include <cmath>

#include "common/utils/Utils.h"

double Utils::math_round(double x) {
    if (std::isnan(x)) return 0.0;
    const double down = std::floor(x);
    // Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2, where std::round gives -3.
    // Comparing the fraction avoids adding 0.5 to x, which would lift 0.49999999999999994 to 1.
    return x - down >= 0.5 ? down + 1 : down;
}

int Utils::complement_to_num(int c) {
    // Only the low byte counts, read as two's complement: 127 stays 127, 200 gives -56 and 255
    // gives -1.
    return static_cast<std::int8_t>(static_cast<std::uint8_t>(c & 0xFF));
}

std::string Utils::hex_to_dec(std::int64_t n) {
    // Formats the low byte as two lowercase hex digits: 10 gives "0a" and 300 gives "2c".
    return fmt::format("{:02x}", static_cast<std::uint64_t>(n) & 0xFFu);
}

std::string Utils::c3_dec_to_hex(std::int64_t n) {
    return fmt::format("{:06x}", static_cast<std::uint64_t>(n) & 0xFFFFFFu);
}

std::uint32_t Utils::low_word(std::uint32_t v) {
    return v & 0xFFFFu;
}
std::uint32_t Utils::high_word(std::uint32_t v) {
    return (v >> 16) & 0xFFFFu;
}
std::uint32_t Utils::low_byte(std::uint32_t v) {
    return v & 0xFFu;
}
std::uint32_t Utils::high_byte(std::uint32_t v) {
    return (v >> 8) & 0xFFu;
}

std::int64_t Utils::get_byte_by_position(std::int64_t v, int n) {
    // floor(v / 256^(n-1)) mod 256: for n below 1 the quotient is v times a
    // power of 256, which leaves 0; past the 8th byte only the sign remains.
    if (n < 1) return 0;
    if (n > 8) return v < 0 ? 0xFF : 0;
    // Position 1 is the lowest byte: 0x1234 with n = 2 is shifted by 8 and gives 0x12.
    return (v >> (8 * (n - 1))) & 0xFF;
}

std::int64_t Utils::get_bit_by_position(std::int64_t v, int n) {
    if (n < 1) return 0;
    if (n > 64) return v < 0 ? 1 : 0;
    return (v >> (n - 1)) & 1;
}

std::uint64_t Utils::get_long_long_value_index_stept_info(std::uint64_t info, int index, int step) {
    if (step < 1 || step > 64 || index < 0) return 0;
    // Widened before multiplying, so a large index cannot overflow int.
    const long long shift = static_cast<long long>(index) * step;
    if (shift >= 64) return 0;
    // Shifting a 64-bit number by 64 is undefined, so the full-width mask is a case of its own.
    // For info 0xABCD, index 1 and step 4, the shift is 4, the mask 0xF and the result 0xC.
    const std::uint64_t mask = step == 64 ? ~0ull : ((1ull << step) - 1);
    return (info >> shift) & mask;
}
