// The packet object of the game connection: a byte buffer with one read and
// one write per wire type, little-endian, strings as a uint16 byte length and
// that many UTF-8 bytes.
//
// An outgoing packet (NetPacket() / ClientSocketProxy::alloc()) is empty and
// writable; the session writes the header itself as ordinary writes
// (writeInt(series), writeByte(system id), writeByte(sub id)) and the body after
// it. A received packet (NetPacket::incoming) is read-only, holds the body only
// and starts at its first field; its header is exposed by series(), systemId()
// and subId().
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace native {

// A read beyond the end of the packet. The packet's position is left where the
// failed read started.
class PacketReadError : public std::runtime_error {
public:
    PacketReadError(std::string_view operation, std::size_t position, std::size_t needed, std::size_t available);
    PacketReadError(const std::string& message, std::size_t position);

    std::size_t position() const { return position_; }

private:
    std::size_t position_;
};

// A write the packet cannot make: a read-only packet, a string longer than its
// 16-bit length, a 64-bit decimal text that is not a number of the field's range.
// Nothing is written when it is thrown.
class PacketWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NetPacket {
public:
    static constexpr std::size_t kMaxStringBytes = 0xFFFF;

    // An empty writable packet.
    NetPacket() = default;

    // A read-only packet holding the body of a received frame.
    static NetPacket incoming(std::int32_t series, std::uint8_t systemId, std::uint8_t subId,
                              std::vector<std::uint8_t> body);

    std::uint8_t readByte();
    std::int8_t readChar();
    std::uint16_t readWord();
    std::int16_t readShort();
    std::int32_t readInt();
    std::uint32_t readUInt();
    std::int64_t readInt64();
    std::uint64_t readUint64();
    float readFloat();
    std::string readString();

    // The one rule for a count from the wire: a count of entries that are at
    // least `bytesEach` bytes each (0 counts as 1), read as a `Count`
    // (uint8, int8, uint16, int16, int32 or uint32). A negative count reads
    // as none. A count that the bytes left cannot hold throws
    // PacketReadError, with the position back before the count, so that a
    // forged count fails the whole message at once instead of reserving room
    // for it or reading half of it.
    template <typename Count = std::uint16_t>
    std::size_t readCount(std::size_t bytesEach) {
        const std::size_t at = pos_;
        std::int64_t count = 0;
        if constexpr (std::is_same_v<Count, std::uint8_t>) {
            count = readByte();
        } else if constexpr (std::is_same_v<Count, std::int8_t>) {
            count = readChar();
        } else if constexpr (std::is_same_v<Count, std::uint16_t>) {
            count = readWord();
        } else if constexpr (std::is_same_v<Count, std::int16_t>) {
            count = readShort();
        } else if constexpr (std::is_same_v<Count, std::int32_t>) {
            count = readInt();
        } else {
            static_assert(std::is_same_v<Count, std::uint32_t>, "a count is an 8, 16 or 32-bit integer");
            count = readUInt();
        }
        try {
            return checkCount(count < 0 ? 0 : static_cast<std::uint64_t>(count), bytesEach, at);
        } catch (const PacketReadError&) {
            pos_ = at;
            throw;
        }
    }
    // The same rule for a count read before (a record's field, a decoded
    // value; a negative one already taken as none): the count itself, or
    // PacketReadError naming `countAt`, the position where the count was
    // read (the read position stays).
    std::size_t checkCount(std::uint64_t count, std::size_t bytesEach, std::size_t countAt) const;
    std::size_t checkCount(std::uint64_t count, std::size_t bytesEach) const {
        return checkCount(count, bytesEach, pos_);
    }

    void writeByte(std::uint8_t value);
    void writeChar(std::int8_t value);
    void writeChar(bool value);
    void writeWord(std::uint16_t value);
    void writeShort(std::int16_t value);
    void writeInt(std::int32_t value);
    void writeUInt(std::uint32_t value);
    void writeInt64(std::int64_t value);
    // Decimal text, optional leading '-', nothing else around it.
    void writeInt64(std::string_view decimal);
    void writeUint64(std::uint64_t value);
    // Decimal digits only.
    void writeUint64(std::string_view decimal);
    void writeFloat(float value);
    void writeString(std::string_view text);

    // The read position, counted from the first byte the packet holds.
    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return bytes_.size() - pos_; }
    // Moves the read position; both throw PacketReadError beyond the end.
    void skip(std::size_t count);
    void seek(std::size_t position);

    // Every byte the packet holds: header and body of an outgoing packet as
    // written, the body of a received one.
    const std::vector<std::uint8_t>& data() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }

    bool isReadOnly() const { return readOnly_; }
    // The header of a received packet; of an outgoing one, what its first six
    // bytes say (0 while they are not written yet).
    std::int32_t series() const;
    std::uint8_t systemId() const;
    std::uint8_t subId() const;

private:
    const std::uint8_t* take(std::size_t count, std::string_view operation);
    void checkWritable(std::string_view operation) const;
    template <typename Unsigned>
    Unsigned readLE(std::string_view operation);
    template <typename Unsigned>
    void writeLE(Unsigned value, std::string_view operation);

    std::vector<std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool readOnly_ = false;
    std::int32_t series_ = 0;
    std::uint8_t systemId_ = 0;
    std::uint8_t subId_ = 0;
};

}  // namespace native
