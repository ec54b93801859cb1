/*
 * Implements the packet as one byte buffer in which writes append at the end and reads advance a
 * separate position. The typed reads go through readLE() and take(), which checks the bytes left
 * before it moves, so a failed read leaves the position alone. The typed writes go through
 * checkWritable() before they touch the buffer. Signed and float values travel as the unsigned
 * integer with the same bits. A received packet keeps its header in fields, while an outgoing one
 * has it as the first six bytes of the buffer.
 */
#include "native/net/NetPacket.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>

#include "native/net/ByteOrder.h"
#include "native/net/Framing.h"

namespace native {

namespace {

// The whole text must be one number: from_chars takes no leading space or '+', and a '-' only for
// signed types. "12a" fails because parsing ends before the last character, and "-1" fails for an
// unsigned field.
template <typename Integer>
Integer parseDecimal(std::string_view text, std::string_view operation) {
    Integer value{};
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(first, last, value, 10);
    if (text.empty() || ec != std::errc{} || end != last) {
        // Length only: the text may be anything the caller was handed.
        throw PacketWriteError(
            fmt::format("{}: not a decimal number of the field's range ({} characters)", operation, text.size()));
    }
    return value;
}

}  // namespace

PacketReadError::PacketReadError(std::string_view operation, std::size_t position, std::size_t needed,
                                 std::size_t available)
    : std::runtime_error(fmt::format("{} past the end of the packet at position {} (needs {} bytes, {} left)",
                                     operation, position, needed, available)),
      position_(position) {}

PacketReadError::PacketReadError(const std::string& message, std::size_t position)
    : std::runtime_error(message), position_(position) {}

// The body is moved in without its header, so position 0 is the first body field.
NetPacket NetPacket::incoming(std::int32_t series, std::uint8_t systemId, std::uint8_t subId,
                              std::vector<std::uint8_t> body) {
    NetPacket packet;
    packet.bytes_ = std::move(body);
    packet.readOnly_ = true;
    packet.series_ = series;
    packet.systemId_ = systemId;
    packet.subId_ = subId;
    return packet;
}

// Divides the bytes left instead of multiplying the count, which could overflow. With 18 bytes
// left and 4 bytes each, 4 entries fit and a count of 5 throws. A count that passes is no larger
// than remaining(), so the cast loses nothing.
std::size_t NetPacket::checkCount(std::uint64_t n, std::size_t bytesEach, std::size_t countAt) const {
    const std::size_t each = bytesEach == 0 ? 1 : bytesEach;
    if (n > remaining() / each) {
        throw PacketReadError(fmt::format("a count of {} entries of {} bytes at position {} exceeds the {} bytes left",
                                          n, each, countAt, remaining()),
                              countAt);
    }
    return static_cast<std::size_t>(n);
}

// Compares with remaining() rather than adding to pos_, so a huge count cannot wrap. The pointer
// leads into bytes_ and is good only until the buffer changes.
const std::uint8_t* NetPacket::take(std::size_t count, std::string_view operation) {
    if (count > remaining()) throw PacketReadError(operation, pos_, count, remaining());
    const std::uint8_t* at = bytes_.data() + pos_;
    pos_ += count;
    return at;
}

void NetPacket::checkWritable(std::string_view operation) const {
    if (readOnly_) throw PacketWriteError(fmt::format("{} on a received (read-only) packet", operation));
}

template <typename Unsigned>
Unsigned NetPacket::readLE(std::string_view operation) {
    return byteorder::loadLE<Unsigned>(take(sizeof(Unsigned), operation));
}

// Appends whatever the read position is; pos_ does not move.
template <typename Unsigned>
void NetPacket::writeLE(Unsigned value, std::string_view operation) {
    checkWritable(operation);
    byteorder::appendLE(bytes_, value);
}

std::uint8_t NetPacket::readByte() {
    return readLE<std::uint8_t>("readByte");
}
std::int8_t NetPacket::readChar() {
    return static_cast<std::int8_t>(readLE<std::uint8_t>("readChar"));
}
std::uint16_t NetPacket::readWord() {
    return readLE<std::uint16_t>("readWord");
}
std::int16_t NetPacket::readShort() {
    return static_cast<std::int16_t>(readLE<std::uint16_t>("readShort"));
}
std::int32_t NetPacket::readInt() {
    return static_cast<std::int32_t>(readLE<std::uint32_t>("readInt"));
}
std::uint32_t NetPacket::readUInt() {
    return readLE<std::uint32_t>("readUInt");
}
std::int64_t NetPacket::readInt64() {
    return static_cast<std::int64_t>(readLE<std::uint64_t>("readInt64"));
}
std::uint64_t NetPacket::readUint64() {
    return readLE<std::uint64_t>("readUint64");
}
float NetPacket::readFloat() {
    return std::bit_cast<float>(readLE<std::uint32_t>("readFloat"));
}

// A string is read in two steps, so a failure in the second must undo the first. For the bytes 05
// 00 61 62 the length is 5 but 2 bytes are left: the position returns to the length field.
std::string NetPacket::readString() {
    const std::size_t start = pos_;
    const std::uint16_t length = readLE<std::uint16_t>("readString (length)");
    if (length > remaining()) {
        pos_ = start;
        // pos_ is back before the length, so remaining() counts its two bytes again; they are
        // taken off to report only the text bytes left.
        throw PacketReadError("readString (text)", start + sizeof(std::uint16_t), length, remaining() - 2);
    }
    const auto* text = reinterpret_cast<const char*>(take(length, "readString (text)"));
    return std::string(text, length);
}

void NetPacket::writeByte(std::uint8_t value) {
    writeLE(value, "writeByte");
}
void NetPacket::writeChar(std::int8_t value) {
    writeLE(static_cast<std::uint8_t>(value), "writeChar");
}
void NetPacket::writeChar(bool value) {
    writeLE(static_cast<std::uint8_t>(value ? 1 : 0), "writeChar");
}
void NetPacket::writeWord(std::uint16_t value) {
    writeLE(value, "writeWord");
}
void NetPacket::writeShort(std::int16_t value) {
    writeLE(static_cast<std::uint16_t>(value), "writeShort");
}
void NetPacket::writeInt(std::int32_t value) {
    writeLE(static_cast<std::uint32_t>(value), "writeInt");
}
void NetPacket::writeUInt(std::uint32_t value) {
    writeLE(value, "writeUInt");
}
void NetPacket::writeInt64(std::int64_t value) {
    writeLE(static_cast<std::uint64_t>(value), "writeInt64");
}
void NetPacket::writeUint64(std::uint64_t value) {
    writeLE(value, "writeUint64");
}
// Sends the bit pattern, not a rounded number: 1.0f is 0x3F800000 and goes out as 00 00 80 3F.
void NetPacket::writeFloat(float value) {
    writeLE(std::bit_cast<std::uint32_t>(value), "writeFloat");
}

// The writable check comes first, so a read-only packet is reported as such even when the text is
// bad too. Parsing ends before the first byte is appended, so a bad text leaves the packet
// unchanged.
void NetPacket::writeInt64(std::string_view decimal) {
    checkWritable("writeInt64");
    writeInt64(parseDecimal<std::int64_t>(decimal, "writeInt64"));
}

void NetPacket::writeUint64(std::string_view decimal) {
    checkWritable("writeUint64");
    writeUint64(parseDecimal<std::uint64_t>(decimal, "writeUint64"));
}

void NetPacket::writeString(std::string_view text) {
    checkWritable("writeString");
    // Must come before the append: a longer size would be cut by the 16-bit cast and the reader
    // would lose its place. The limit counts bytes, not characters.
    if (text.size() > kMaxStringBytes) {
        throw PacketWriteError(
            fmt::format("writeString: {} bytes exceed the limit of {} bytes", text.size(), kMaxStringBytes));
    }
    byteorder::appendLE(bytes_, static_cast<std::uint16_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void NetPacket::skip(std::size_t count) {
    if (count > remaining()) throw PacketReadError("skip", pos_, count, remaining());
    pos_ += count;
}

// The position just past the last byte is allowed and leaves nothing to read. The error carries
// the current position, which stays, while its text names the requested one.
void NetPacket::seek(std::size_t position) {
    if (position > bytes_.size()) {
        throw PacketReadError(
            fmt::format("seek to position {} past the end of the packet (size {})", position, bytes_.size()), pos_);
    }
    pos_ = position;
}

// A received packet's buffer starts with the body, so its header must come from the fields. For an
// outgoing one all six header bytes must be there: after writeInt(7) alone this still returns 0.
std::int32_t NetPacket::series() const {
    if (readOnly_) return series_;
    if (bytes_.size() < framing::kHeaderBytes) return 0;
    return static_cast<std::int32_t>(byteorder::loadLE<std::uint32_t>(bytes_.data()));
}

std::uint8_t NetPacket::systemId() const {
    if (readOnly_) return systemId_;
    return bytes_.size() < framing::kHeaderBytes ? 0 : bytes_[4];
}

std::uint8_t NetPacket::subId() const {
    if (readOnly_) return subId_;
    return bytes_.size() < framing::kHeaderBytes ? 0 : bytes_[5];
}

}  // namespace native
