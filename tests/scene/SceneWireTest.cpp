// The wire pieces the world messages share: display names, buff records with
// a signed or an unsigned component count, direction and move-type bytes,
// and handles as registry keys.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gamecore/entity/EntityEnums.h"
#include "gamecore/scene/GameSceneModelWire.h"
#include "native/net/NetPacket.h"
#include "native/system/SystemHelpers.h"
#include "tests/support/WireBody.h"

namespace {

using testsupport::Body;
using namespace scenewire;

// Every reader here works on the packet's body, so one fixed set of leading arguments serves all
// the tests.
native::NetPacket packetOf(const Body& body) {
    return native::NetPacket::incoming(1, 0, 2, body.bytes());
}

// The name is split at backslashes and empty parts are dropped: the first part left is shown, the
// second is the master, and a third is ignored. In these literals "\\" is one backslash on the
// wire.
TEST(SceneWire, DisplayNames) {
    struct Case {
        std::string wire;
        std::string shown;
        std::optional<std::string> master;
    };
    const std::vector<Case> cases = {
        {"小白\\青云子", "小白", "青云子"},      // a pet and its master
        {"村长", "村长", std::nullopt},          // no backslash: used whole
        {"\\青云子", "青云子", std::nullopt},    // a leading backslash: the part after it
        {"小白\\\\青云子", "小白", "青云子"},    // empty parts are skipped
        {"甲\\乙\\丙", "甲", "乙"},
        {"", "", std::nullopt},
        {"\\", "", std::nullopt},
    };
    for (const auto& c : cases) {
        const DisplayName name = parseDisplayName(c.wire);
        EXPECT_EQ(name.shown(), c.shown) << c.wire;
        EXPECT_EQ(name.master(), c.master) << c.wire;
    }
    // The 9 is a guard byte: it comes back only if the reader stops exactly at the end of the
    // string.
    auto packet = packetOf(Body().str("小白\\青云子").u8(9));
    EXPECT_EQ(readDisplayName(packet).parts, (std::vector<std::string>{"小白", "青云子"}));
    EXPECT_EQ(packet.readByte(), 9) << "the string is read and nothing after it";
}

// A record with two components, one a boss shield with a negative change.
Body twoComponents() {
    // The fixed fields take 17 bytes and each component 9, so with the guard byte the body is 17 +
    // 2 * 9 + 1 = 36 bytes. The count must match the components that follow it.
    return Body()
        .i32(3001)       // buff id
        .i32(2)          // level
        .u32(4500)       // end time, milliseconds left
        .u32(17)         // start time
        .u8(2)           // component count
        .i8(8)           // a boss shield
        .i32(-5)         // change
        .i32(100000)     // maximum
        .i8(-1)          // a type out of the ordinary
        .i32(7)
        .i32(9)
        .u8(0xAB);       // the next field of the message
}

// A count of 2 is below 128, so both widths must give the same record.
TEST(SceneWire, BuffRecordWithEitherCountWidthReadsAllItsComponents) {
    for (CountWidth width : {CountWidth::Signed, CountWidth::Unsigned}) {
        auto packet = packetOf(twoComponents());
        const BuffRecord r = readBuffRecord(packet, width, 90000.0);
        EXPECT_EQ(r.buffId, 3001);
        EXPECT_EQ(r.buffLV, 2);
        EXPECT_EQ(r.endTime, 4500u);
        EXPECT_EQ(r.startTime, 17u);
        // 90000.0 + 4500 / 1000 = 90004.5.
        EXPECT_DOUBLE_EQ(r.endtimeStamp, 90004.5) << "server clock plus the time left in seconds";
        ASSERT_EQ(r.arr.size(), 2u);
        EXPECT_EQ(r.arr[0].bufftype, 8);
        // The change is stored unsigned, so -5 is held as 4294967291 and only the cast back shows
        // the sign.
        EXPECT_EQ(static_cast<std::int32_t>(r.arr[0].change), -5) << "the change keeps its bits";
        EXPECT_EQ(r.arr[0].maxnumber, 100000u);
        EXPECT_EQ(r.arr[1].bufftype, 255) << "type -1 keeps its bits";
        EXPECT_EQ(r.arr[1].change, 7u);
        EXPECT_EQ(r.arr[1].maxnumber, 9u);
        EXPECT_TRUE(hasBossShield(r));
        EXPECT_EQ(packet.readByte(), 0xAB) << "the record ends where it should";
    }
}

// 129 is the byte 0x81, and 129 - 256 = -127 when signed. The caller has to pass the width its
// message uses, since the bytes alone don't tell which is meant.
TEST(SceneWire, AComponentCountOfOneHundredAndTwentyNineIsNoneSignedAndAllUnsigned) {
    Body body;
    body.i32(1).i32(1).u32(0).u32(0).u8(129);
    for (int i = 0; i < 129; ++i) body.i8(3).i32(i).i32(1000);
    body.u8(0xCD);

    auto signedRead = packetOf(body);
    const BuffRecord s = readBuffRecord(signedRead, CountWidth::Signed, 0.0);
    EXPECT_TRUE(s.arr.empty()) << "read signed, 129 is -127: no component";
    // Four 4-byte fields and the count byte make 17. The 129 * 9 = 1161 component bytes stay
    // unread in the packet.
    EXPECT_EQ(signedRead.position(), 17u) << "nothing is read after the count";
    EXPECT_FALSE(hasBossShield(s));

    auto unsignedRead = packetOf(body);
    const BuffRecord u = readBuffRecord(unsignedRead, CountWidth::Unsigned, 0.0);
    ASSERT_EQ(u.arr.size(), 129u);
    EXPECT_EQ(u.arr[128].change, 128u);
    EXPECT_EQ(unsignedRead.readByte(), 0xCD);
}

// The width argument governs only the component count inside each record. Read signed, the list's
// own 130 would be -126 and the list would come out empty.
TEST(SceneWire, BuffListsReadTheirRecordCountUnsigned) {
    Body body;
    body.u8(130);  // 130 records: the count is never read signed
    for (int i = 0; i < 130; ++i) body.i32(i + 1).i32(1).u32(2000).u32(0).u8(1).i8(8).i32(3).i32(4);
    body.u8(0xEF);
    auto packet = packetOf(body);
    const auto list = readBuffList(packet, CountWidth::Signed, 10.0);
    ASSERT_EQ(list.size(), 130u);
    EXPECT_EQ(list[129].buffId, 130);
    // 10.0 + 2000 / 1000 = 12.0.
    EXPECT_DOUBLE_EQ(list[129].endtimeStamp, 12.0);
    EXPECT_TRUE(hasBossShield(list[0]));
    EXPECT_EQ(packet.readByte(), 0xEF);
}

TEST(SceneWire, ATruncatedBuffRecordIsAReadError) {
    auto bytes = twoComponents().bytes();
    // Of 36 bytes 30 remain: the second component keeps its type and three of the four bytes of
    // its change, so the read fails in the middle of a field and no partial record is returned.
    bytes.resize(bytes.size() - 6);
    auto packet = native::NetPacket::incoming(1, 0, 2, bytes);
    EXPECT_THROW(readBuffRecord(packet, CountWidth::Unsigned, 0.0), native::PacketReadError);
}

TEST(SceneWire, DirectionBytes) {
    for (int d = OBJECT_DIR::UP; d <= OBJECT_DIR::STOP; ++d) {
        auto packet = packetOf(Body().u8(static_cast<std::uint8_t>(d)));
        EXPECT_EQ(readDirection(packet), d);
    }
    for (int bad : {9, 200, 255}) {
        // A new capture for each value, so a line logged for an earlier one can't satisfy the
        // check.
        native::ScopedLogCapture log;
        auto packet = packetOf(Body().u8(static_cast<std::uint8_t>(bad)));
        EXPECT_EQ(readDirection(packet), OBJECT_DIR::STOP) << bad;
        EXPECT_TRUE(log.contains("direction " + std::to_string(bad) + " is no facing")) << log.text();
    }
    // No unsigned byte gives -1, so the lower bound is checked on the conversion itself.
    EXPECT_EQ(toDirection(-1), OBJECT_DIR::STOP);
}

// Unlike a direction, an unknown move type such as 200 gets no fallback value.
TEST(SceneWire, MoveTypeBytesArePassedOnWhatever) {
    for (int t : {MoveType::mtMove, MoveType::mtJumpPoint, MoveType::mtRapid, MoveType::mtSkillJump,
                  MoveType::mtOther, 200}) {
        auto packet = packetOf(Body().u8(static_cast<std::uint8_t>(t)));
        EXPECT_EQ(readMoveType(packet), t);
    }
}

TEST(SceneWire, HandlesAsRegistryKeys) {
    EXPECT_EQ(entityKey(Value(std::int64_t{-5})), -5);
    EXPECT_EQ(entityKey(Value(std::uint64_t{42})), 42);
    // Keys are signed 64-bit and an unsigned handle keeps its bits, so 2^64 - 1 becomes -1. Text
    // is refused even when it spells a number.
    EXPECT_EQ(entityKey(Value(std::uint64_t{0xFFFF'FFFF'FFFF'FFFFULL})), -1);
    EXPECT_THROW(entityKey(Value("7")), ValueError);
}

}  // namespace
