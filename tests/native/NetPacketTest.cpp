/*
 * Checks how packet fields are laid out in bytes, and that bad input raises an error without
 * changing the packet. Fields are written one after another and read back in the same order from a
 * separate read position. The body carries no type marks, so a reader must use the same sequence
 * of types as the writer. Received packets are built with NetPacket::incoming, which takes the
 * header apart from the body and makes them read-only. Many tests hand it short or odd bodies and
 * then check that a failed read left the position where it was.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "native/net/NetPacket.h"

namespace {

using native::NetPacket;
using native::PacketReadError;
using native::PacketWriteError;
using Bytes = std::vector<std::uint8_t>;

template <typename T>
using Limits = std::numeric_limits<T>;

TEST(NetPacket, IntegersRoundTripAtTheirExtremes) {
    NetPacket p;
    p.writeByte(0);
    p.writeByte(Limits<std::uint8_t>::max());
    p.writeChar(Limits<std::int8_t>::min());
    p.writeChar(Limits<std::int8_t>::max());
    // A bool goes out as one byte, 1 or 0, and is read back below as a number.
    p.writeChar(true);
    p.writeChar(false);
    p.writeWord(Limits<std::uint16_t>::max());
    p.writeShort(Limits<std::int16_t>::min());
    p.writeShort(Limits<std::int16_t>::max());
    p.writeInt(Limits<std::int32_t>::min());
    p.writeInt(Limits<std::int32_t>::max());
    p.writeUInt(Limits<std::uint32_t>::max());
    p.writeInt64(Limits<std::int64_t>::min());
    p.writeInt64(Limits<std::int64_t>::max());
    p.writeInt64(std::int64_t{9007199254740993});  // 2^53 + 1: not representable as a double
    p.writeUint64(Limits<std::uint64_t>::max());
    p.writeUint64(std::uint64_t{0});

    // One term per type in the order written, 64 bytes in all: two bytes, four chars, a word, two
    // shorts, two ints, a uint, three int64 and two uint64. Any padding or type mark would change
    // the sum.
    EXPECT_EQ(p.size(), 2u + 4u + 2u + 4u + 8u + 4u + 24u + 16u);
    EXPECT_EQ(p.readByte(), 0);
    EXPECT_EQ(p.readByte(), Limits<std::uint8_t>::max());
    EXPECT_EQ(p.readChar(), Limits<std::int8_t>::min());
    EXPECT_EQ(p.readChar(), Limits<std::int8_t>::max());
    EXPECT_EQ(p.readChar(), 1);
    EXPECT_EQ(p.readChar(), 0);
    EXPECT_EQ(p.readWord(), Limits<std::uint16_t>::max());
    EXPECT_EQ(p.readShort(), Limits<std::int16_t>::min());
    EXPECT_EQ(p.readShort(), Limits<std::int16_t>::max());
    EXPECT_EQ(p.readInt(), Limits<std::int32_t>::min());
    EXPECT_EQ(p.readInt(), Limits<std::int32_t>::max());
    EXPECT_EQ(p.readUInt(), Limits<std::uint32_t>::max());
    EXPECT_EQ(p.readInt64(), Limits<std::int64_t>::min());
    EXPECT_EQ(p.readInt64(), Limits<std::int64_t>::max());
    EXPECT_EQ(p.readInt64(), std::int64_t{9007199254740993});
    EXPECT_EQ(p.readUint64(), Limits<std::uint64_t>::max());
    EXPECT_EQ(p.readUint64(), 0u);
    EXPECT_EQ(p.remaining(), 0u);
}

TEST(NetPacket, FieldsAreLittleEndianAndStringsCarryAByteLength) {
    NetPacket p;
    p.writeInt(0x01020304);
    p.writeWord(0xA1B2);
    p.writeShort(-2);
    p.writeInt64(std::int64_t{-2});
    p.writeFloat(1.0f);
    p.writeString("\xC3\xA9");  // é, two bytes in UTF-8
    // Traced: 0x01020304 becomes 04 03 02 01, -2 becomes FE FF as a short, and 1.0f (0x3F800000)
    // becomes 00 00 80 3F. The string starts with 02 00, its length in bytes, although it is a
    // single character.
    const Bytes expected{0x04, 0x03, 0x02, 0x01, 0xB2, 0xA1, 0xFE, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF,
                         0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x3F, 0x02, 0x00, 0xC3, 0xA9};
    EXPECT_EQ(p.data(), expected);
}

// Text lets a caller pass values a double cannot hold: 9007199254740993 would turn into
// 9007199254740992 on the way through one. Leading zeros are accepted, so "007" reads back as 7.
TEST(NetPacket, SixtyFourBitDecimalTextIsExactOverTheWholeRange) {
    struct Case {
        const char* text;
        bool isSigned;
    };
    const Case cases[] = {
        {"-9223372036854775808", true}, {"9223372036854775807", true},   {"0", true},  {"-1", true},
        {"9007199254740993", true},     {"18446744073709551615", false}, {"0", false}, {"007", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        NetPacket p;
        if (c.isSigned) {
            p.writeInt64(c.text);
            EXPECT_EQ(p.readInt64(), std::stoll(c.text));
        } else {
            // Passes a std::string where the signed case passes a C string, so both argument kinds
            // are used.
            p.writeUint64(std::string(c.text));
            EXPECT_EQ(p.readUint64(), std::stoull(c.text));
        }
    }
}

// Stricter than std::stoll, which skips leading blanks, takes a "+" and stops quietly at the "a"
// of "12a". The range ends are tested one step outside, such as 18446744073709551616, which is
// 2^64. Unsigned text may not carry a minus at all, not even "-0".
TEST(NetPacket, InvalidDecimalTextIsAWriteErrorAndWritesNothing) {
    const char* signedBad[] = {"", "abc", "12a", " 1", "1 ", "+1", "1.5", "9223372036854775808", "-9223372036854775809",
                               "-"};
    const char* unsignedBad[] = {"", "-1", "-0", "0x10", "18446744073709551616", "99999999999999999999999"};
    for (const char* text : signedBad) {
        SCOPED_TRACE(text);
        NetPacket p;
        EXPECT_THROW(p.writeInt64(text), PacketWriteError);
        EXPECT_EQ(p.size(), 0u);
    }
    for (const char* text : unsignedBad) {
        SCOPED_TRACE(text);
        NetPacket p;
        EXPECT_THROW(p.writeUint64(text), PacketWriteError);
        EXPECT_EQ(p.size(), 0u);
    }
}

TEST(NetPacket, FloatsRoundTripBitForBit) {
    const float values[] = {0.0f,
                            -0.0f,
                            1.5f,
                            -3.25e-7f,
                            Limits<float>::max(),
                            Limits<float>::lowest(),
                            Limits<float>::min(),
                            Limits<float>::denorm_min(),
                            Limits<float>::infinity(),
                            -Limits<float>::infinity(),
                            Limits<float>::quiet_NaN()};
    NetPacket p;
    for (float v : values) p.writeFloat(v);
    for (float v : values) {
        // Bits are compared because == would be wrong both ways: NaN never equals itself, and -0.0
        // equals 0.0 although the sign bit differs.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(p.readFloat()), std::bit_cast<std::uint32_t>(v));
    }
}

TEST(NetPacket, StringsRoundTripFromEmptyToTheLengthLimit) {
    // The third text mixes three-byte and four-byte characters. The fourth needs its explicit
    // length of 3, or it would end at the zero byte.
    const std::string texts[] = {"", "role", "\xE4\xBD\xA0\xE5\xA5\xBD\xF0\x9F\x99\x82", std::string("a\0b", 3),
                                 std::string(NetPacket::kMaxStringBytes, 'x')};
    NetPacket p;
    for (const auto& t : texts) p.writeString(t);
    for (const auto& t : texts) EXPECT_EQ(p.readString(), t);
    EXPECT_EQ(p.remaining(), 0u);
}

TEST(NetPacket, StringOverTheLengthLimitIsAWriteError) {
    NetPacket p;
    EXPECT_THROW(p.writeString(std::string(NetPacket::kMaxStringBytes + 1, 'x')), PacketWriteError);
    // The length is checked before anything is written, so no stray length field stays behind.
    EXPECT_EQ(p.size(), 0u);
}

TEST(NetPacket, EveryReadOfATruncatedBodyRaisesTheReadErrorAndKeepsThePosition) {
    struct Case {
        const char* name;
        // The fewest bytes the read needs. For readString that is 2, its length field, so here the
        // length itself is cut off.
        std::size_t width;
        std::function<void(NetPacket&)> read;
    };
    const std::vector<Case> cases = {
        {"readByte", 1, [](NetPacket& p) { p.readByte(); }},   {"readChar", 1, [](NetPacket& p) { p.readChar(); }},
        {"readWord", 2, [](NetPacket& p) { p.readWord(); }},   {"readShort", 2, [](NetPacket& p) { p.readShort(); }},
        {"readInt", 4, [](NetPacket& p) { p.readInt(); }},     {"readUInt", 4, [](NetPacket& p) { p.readUInt(); }},
        {"readInt64", 8, [](NetPacket& p) { p.readInt64(); }}, {"readUint64", 8, [](NetPacket& p) { p.readUint64(); }},
        {"readFloat", 4, [](NetPacket& p) { p.readFloat(); }}, {"readString", 2, [](NetPacket& p) { p.readString(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One leading byte that is read first, then one byte short of the field.
        Bytes body(1 + c.width - 1, 0x00);
        NetPacket p = NetPacket::incoming(1, 2, 3, body);
        // Moves the position to 1, so that an error reporting 1 cannot be confused with a default
        // of 0.
        p.readByte();
        try {
            c.read(p);
            ADD_FAILURE() << "no error";
        } catch (const PacketReadError& e) {
            // The message must contain the name of the method called, so the names in the table
            // have to match the methods exactly.
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("position 1"), std::string::npos) << e.what();
            EXPECT_EQ(e.position(), 1u);
        }
        EXPECT_EQ(p.position(), 1u);
    }
}

TEST(NetPacket, StringWhoseLengthRunsPastTheEndIsAReadError) {
    // Length 5, three bytes of text.
    NetPacket p = NetPacket::incoming(0, 0, 0, Bytes{0x05, 0x00, 'a', 'b', 'c'});
    EXPECT_THROW(p.readString(), PacketReadError);
    // The two length bytes had been read when the text turned out short; the position goes back
    // before them, and readWord can read the same 5 again.
    EXPECT_EQ(p.position(), 0u);
    EXPECT_EQ(p.readWord(), 5u);
}

// The count rule: a count the bytes after it can hold is read; one they
// cannot hold is a read error with the position back before the count; a
// negative count reads as none; entries of 0 bytes count as 1.
TEST(NetPacket, ACountIsReadOnlyWhenTheBytesLeftCanHoldItsEntries) {
    struct Case {
        const char* name;
        // std::function hides the count type, so one table can mix counts of one, two and four
        // bytes.
        std::function<std::size_t(NetPacket&)> read;
        Bytes body;
        std::size_t expected;  // the count, or kRefused
    };
    // The largest size_t, a value no count in the table reaches, so it can stand for "must throw".
    constexpr std::size_t kRefused = static_cast<std::size_t>(-1);
    // Each helper takes the bytes per entry and returns the reader. The inner lambda copies each,
    // since the parameter is gone once the helper returns.
    const auto u8 = [](std::size_t each) { return [each](NetPacket& p) { return p.readCount<std::uint8_t>(each); }; };
    const auto u16 = [](std::size_t each) {
        return [each](NetPacket& p) { return p.readCount<std::uint16_t>(each); };
    };
    const auto i8 = [](std::size_t each) { return [each](NetPacket& p) { return p.readCount<std::int8_t>(each); }; };
    const auto i32 = [](std::size_t each) {
        return [each](NetPacket& p) { return p.readCount<std::int32_t>(each); };
    };
    const auto u32 = [](std::size_t each) {
        return [each](NetPacket& p) { return p.readCount<std::uint32_t>(each); };
    };
    // A count passes if count times entry size is at most the bytes after it. Two entries of 3
    // need 6: with 6 left the count is read, with 5 it is refused. Entries of 0 bytes are charged
    // 1 each, so a count of 3 with 2 bytes left is refused. The bytes 01 00 00 10 give 0x10000001
    // entries of 16 bytes, over four billion bytes against 3.
    const Case cases[] = {
        {"exactly enough", u8(3), {2, 1, 1, 1, 2, 2, 2}, 2},
        {"one byte short", u8(3), {2, 1, 1, 1, 2, 2}, kRefused},
        {"more than enough", u16(2), {1, 0, 7, 7, 9}, 1},
        {"zero with nothing after it", u16(4), {0, 0}, 0},
        {"255 one-byte entries", u8(1), [] {
             // The highest one-byte count, followed by exactly the 255 bytes it asks for.
             Bytes b(256, 0);
             b[0] = 255;
             return b;
         }(), 255},
        {"negative int8 reads as none", i8(1), {0xFF}, 0},
        {"negative int32 reads as none", i32(9), {0x00, 0x00, 0x00, 0x80}, 0},
        {"entries of 0 bytes count as 1", u8(0), {3, 0, 0}, kRefused},
        {"int32 count beyond any packet", i32(1), {0xFF, 0xFF, 0xFF, 0x7F, 1}, kRefused},
        {"uint32 count far past the bytes", u32(0x10), {0x01, 0x00, 0x00, 0x10, 1, 2, 3}, kRefused},
        {"no count at all", u16(1), {0x01}, kRefused},
    };
    for (const Case& c : cases) {
        NetPacket p = NetPacket::incoming(0, 0, 0, c.body);
        if (c.expected == kRefused) {
            EXPECT_THROW(c.read(p), PacketReadError) << c.name;
            EXPECT_EQ(p.position(), 0u) << c.name << ": back before the count";
        } else {
            EXPECT_EQ(c.read(p), c.expected) << c.name;
        }
    }

    // A count read before is held to the same rule, naming where it was read.
    NetPacket p = NetPacket::incoming(0, 0, 0, Bytes{9, 1, 2, 3, 4});
    p.skip(1);
    // Four bytes are left after the skip, just enough for two entries of two.
    EXPECT_EQ(p.checkCount(2, 2), 2u);
    try {
        // Three entries of two need 6 bytes and 4 are left. The third argument is the position to
        // name in the error, here where the count stood, and not the current position of 1.
        p.checkCount(3, 2, 0);
        ADD_FAILURE() << "three entries of two bytes in four";
    } catch (const PacketReadError& e) {
        EXPECT_EQ(e.position(), 0u);
        EXPECT_EQ(p.position(), 1u) << "the read position stays";
    }
}

TEST(NetPacket, SkipAndSeekAreCheckedAgainstTheEnd) {
    NetPacket p = NetPacket::incoming(0, 0, 0, Bytes{1, 2, 3, 4});
    p.skip(1);
    // From position 1 a skip of 4 would end at 5, past the 4 bytes. It is refused as a whole, not
    // shortened to what is left.
    EXPECT_THROW(p.skip(4), PacketReadError);
    EXPECT_EQ(p.position(), 1u);
    p.skip(3);
    EXPECT_EQ(p.remaining(), 0u);
    EXPECT_THROW(p.skip(1), PacketReadError);

    p.seek(2);
    EXPECT_EQ(p.readByte(), 3);
    // The end itself is a valid position with nothing left to read; 5 is the first one refused.
    p.seek(4);
    EXPECT_EQ(p.remaining(), 0u);
    EXPECT_THROW(p.seek(5), PacketReadError);
    EXPECT_EQ(p.position(), 4u);
    p.seek(0);
    EXPECT_EQ(p.readInt(), 0x04030201);
}

TEST(NetPacket, ReceivedPacketIsReadOnlyAndCarriesItsHeader) {
    // The arguments are series, system id, sub id and body. The three ids do not count into size()
    // or position(), which cover the body alone.
    NetPacket p = NetPacket::incoming(-7, 255, 9, Bytes{0x2A});
    EXPECT_TRUE(p.isReadOnly());
    EXPECT_EQ(p.series(), -7);
    EXPECT_EQ(p.systemId(), 255);
    EXPECT_EQ(p.subId(), 9);
    EXPECT_EQ(p.position(), 0u);
    EXPECT_EQ(p.size(), 1u);
    EXPECT_THROW(p.writeByte(1), PacketWriteError);
    EXPECT_THROW(p.writeString("x"), PacketWriteError);
    EXPECT_THROW(p.writeInt64("1"), PacketWriteError);
    // None of the refused writes left anything in the body.
    EXPECT_EQ(p.size(), 1u);
    EXPECT_EQ(p.readByte(), 0x2A);
}

// An outgoing packet has no separate header: the first int and the two bytes after it are reported
// as series, system id and sub id. Those three must therefore be written first and in this order;
// the string after them does not affect the ids.
TEST(NetPacket, OutgoingPacketReportsTheHeaderItWasGiven) {
    NetPacket p;
    EXPECT_FALSE(p.isReadOnly());
    // Before any header byte is written the id reads as 0 instead of raising an error.
    EXPECT_EQ(p.systemId(), 0);
    p.writeInt(123456);
    p.writeByte(139);
    p.writeByte(64);
    p.writeString("pfid");
    EXPECT_EQ(p.series(), 123456);
    EXPECT_EQ(p.systemId(), 139);
    EXPECT_EQ(p.subId(), 64);
}

}  // namespace
