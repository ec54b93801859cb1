// The hand-written wire records: item, buff, task, role, skill, player
// properties and scene entities.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/Log.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/OtherEntity.h"
#include "gamecore/struct/BuffStruct.h"
#include "gamecore/struct/PlayerEntity.h"
#include "gamecore/struct/TaskStruct.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/struct/UserRole.h"
#include "gamecore/struct/UserSkill.h"
#include "native/system/SystemHelpers.h"
#include "tests/engine/EngineTest.h"
#include "tests/protocol/CatalogueSession.h"

namespace {

using cattest::Body;
using cattest::Bytes;

// Wraps raw body bytes as a received packet whose read position starts at the first byte of the
// body, so position() in the tests counts body bytes alone. Tests keep the packet in a named
// variable because a record advances it and the test then looks at what is left.
native::NetPacket packetOf(const Bytes& body) {
    return native::NetPacket::incoming(1, 0, 0, body);
}

// One legend slot as the tests describe it. isFloat chooses which member reaches the wire, f or n,
// and the other is ignored. Both are four bytes wide, so a slot takes five bytes with its type
// either way.
struct Legend {
    std::uint8_t type;
    bool isFloat;
    float f;
    std::int32_t n;
};

// An item laid out by offset, as the server writes it.
Body itemBytes(std::uint32_t deadline, std::vector<std::uint16_t> holes, const std::vector<Legend>& legend) {
    // The caller passes four holes, since indexes 0 to 3 are read without a check, and at most
    // five legend entries. The layout then adds up to 137 bytes whatever the arguments hold.
    Body b;
    // The added 3 shows whether all 64 bits survive: at this size a double can hold only multiples
    // of 256, so passing through one would lose it.
    b.i64((std::int64_t{1} << 60) + 3);                                                          // 0 series
    b.u16(40001);                                                                                // 8 itemId
    b.u8(4);                                                                                     // 10 colorLv
    b.u8(12);                                                                                    // 11 strong
    b.u16(90);                                                                                   // 12 duration
    b.u16(100);                                                                                  // 14 duration_max
    b.u16(1);                                                                                    // 16 count
    b.u8(1 | 8);                                                                                 // 18 flag
    b.u32(deadline);                                                                             // 19 deadline
    b.u16(holes[0]).u16(holes[1]).u16(holes[2]);                                                 // 23 holes 1-3
    b.u8(2);                                                                                     // 29 smith_num
    // Each smith takes 2 + 1 + 1 + 4 = 8 bytes, so six of them end at 30 + 48 = 78. Ids and values
    // change with the index, so a shifted or swapped entry is noticed.
    for (int i = 0; i < 6; ++i) b.u16(static_cast<std::uint16_t>(100 + i)).u8(3).u8(1).i32(-i);  // 30 smiths
    for (int i = 0; i < 10; ++i) b.u8(static_cast<std::uint8_t>(50 + i));                        // 78 void bytes
    b.u16(holes[3]);                                                                             // 88 hole 4
    b.u8(1);                                                                                     // 90 jingliancount
    for (int i = 0; i < 3; ++i) b.u8(static_cast<std::uint8_t>(7 + i)).i32(1000 * i);            // 91 jinglian
    b.u8(9).u8(8).u8(7).u8(6);                                                                   // 106 unused
    b.u8(3);                                                                                     // 110 stars
    // The count tells how many legend entries are real, while the loop below writes five slots
    // regardless. With an empty list the count is 0 and 25 zero bytes still follow.
    b.u8(static_cast<std::uint8_t>(legend.size()));                                              // 111
    for (std::size_t i = 0; i < 5; ++i) {                                                        // 112 legend
        const Legend l = i < legend.size() ? legend[i] : Legend{0, false, 0, 0};
        b.u8(l.type);
        if (l.isFloat) {
            b.f32(l.f);
        } else {
            b.i32(l.n);
        }
    }
    return b;
}

TEST(UserItemRecord, ReadsItsLayoutFieldByFieldAndLeavesThePacketAt137) {
    // The type decides how a value is shown, not just isFloat: types 15 and 5 both carry integers,
    // but 150 becomes percent text and 300 stays a plain number.
    const std::vector<Legend> legend = {
        {10, true, 0.25f, 0}, {15, false, 0, 150}, {5, false, 0, 300}, {53, true, 0.07f, 0}, {87, false, 0, -5}};
    // The top bit of the deadline is a marker laid over the real value, 86400. A hole value of 0
    // means an empty hole, so 301 and 304 make two gems.
    Body b = itemBytes(0x80000000u + 86400, {301, 0, 0, 304}, legend);
    ASSERT_EQ(b.bytes().size(), UserItem::kBytes);
    b.u32(0xA1B2C3D4);  // what follows the record
    auto p = packetOf(b);
    const UserItem item(p);
    EXPECT_EQ(p.position(), 137u);
    EXPECT_EQ(p.readUInt(), 0xA1B2C3D4u);

    EXPECT_EQ(item.series, (std::int64_t{1} << 60) + 3);
    EXPECT_EQ(item.itemId, 40001);
    EXPECT_EQ(item.colorLv, 4);
    EXPECT_EQ(item.strong, 12);
    EXPECT_EQ(item.duration, 90);
    EXPECT_EQ(item.duration_max, 100);
    EXPECT_EQ(item.count, 1);
    EXPECT_EQ(item.flag, 9);
    EXPECT_EQ(item.deadline, 86400u) << "the marker bit is removed";
    // Hole 4 lies at offset 88, apart from the first three at 23, yet the list holds all four in
    // hole order.
    EXPECT_EQ(item.holes, (std::vector<std::uint16_t>{301, 0, 0, 304}));
    EXPECT_EQ(item.smith_num, 2);
    ASSERT_EQ(item.smiths.size(), 6u);
    EXPECT_EQ(item.smiths[5].attrId, 105);
    EXPECT_EQ(item.smiths[5].value, -5);
    EXPECT_EQ(item.void_bytes_tab[0], 50);
    EXPECT_EQ(item.void_bytes_tab[9], 59);
    EXPECT_EQ(item.jingliancount, 1);
    ASSERT_EQ(item.jinglian.size(), 3u);
    EXPECT_EQ(item.jinglian[2].type, 9);
    EXPECT_EQ(item.jinglian[2].value, 2000);
    // The four bytes at offset 106 are 9, 8, 7, 6. The level matches the first of them, and index
    // 3 of the unused table is the last.
    EXPECT_EQ(item.zhuling_level, 9);
    EXPECT_EQ(item.void_bytes_tab_unused[3], 6);
    EXPECT_EQ(item.legendStarNum, 3);
    EXPECT_EQ(item.legendAttrsNum, 5);
    ASSERT_EQ(item.legendAttr.size(), 5u);
    // orignValue keeps the number as read, with a float held as short decimal text, and value is
    // the form for display: 0.25 times 100 gives 25%. Integer percentages are hundredths of a
    // percent, so 150 gives 1.5% and -5 gives -0.05%.
    EXPECT_EQ(item.legendAttr[0].orignValue, Value("0.25"));
    EXPECT_EQ(item.legendAttr[0].value, Value("25%"));
    EXPECT_EQ(item.legendAttr[1].orignValue, Value(150));
    EXPECT_EQ(item.legendAttr[1].value, Value("1.5%"));
    EXPECT_EQ(item.legendAttr[2].orignValue, Value(300));
    EXPECT_EQ(item.legendAttr[2].value, Value(300));
    EXPECT_EQ(item.legendAttr[3].orignValue, Value("0.07"));
    EXPECT_EQ(item.legendAttr[3].value, Value("7%"));
    EXPECT_EQ(item.legendAttr[4].value, Value("-0.05%"));
    EXPECT_TRUE(item.equip_addattr.empty());

    EXPECT_EQ(item.isTest(), true);
    EXPECT_EQ(item.getGemCount(), 2);
    // Holes are numbered from 1, so hole 1 is holes[0] with 301 in it. Hole 5 does not exist and
    // is reported as empty instead of failing.
    EXPECT_FALSE(item.isEmptyHole(1));
    EXPECT_TRUE(item.isEmptyHole(2));
    EXPECT_TRUE(item.isEmptyHole(5));

    native::NetPacket out;
    // The match requires the writer to put back the marker bit that reading took off the deadline,
    // and to write legend values as raw numbers rather than their display text.
    item.write_pack(out);
    EXPECT_EQ(out.data(), Bytes(b.bytes().begin(), b.bytes().begin() + 137)) << "written back byte for byte";
}

TEST(UserItemRecord, DeadlineZeroNeverExpiresAndAShortPacketFails) {
    // With no legend entries the record still has its full length, so it reads without error. A
    // deadline of 0 has no marker bit, hence deadlineMarked is false.
    auto p = packetOf(itemBytes(0, {0, 0, 0, 0}, {}));
    const UserItem item(p);
    EXPECT_EQ(item.deadline, 0u);
    EXPECT_FALSE(item.deadlineMarked);
    EXPECT_EQ(item.getGemCount(), 0);

    Bytes cut = itemBytes(0, {0, 0, 0, 0}, {}).bytes();
    // One byte short of 137, which cuts into the last legend slot. That slot is unused here, as
    // the count is 0, but it must still be present.
    cut.pop_back();
    auto q = packetOf(cut);
    // The braces matter: UserItem(q) as a statement would declare a new variable named q instead
    // of building a record from the packet.
    EXPECT_THROW(UserItem{q}, native::PacketReadError);
}

TEST(UserItemRecord, AnEmptyRecordHasOnlyItsEmptyLists) {
    const UserItem empty;
    // Printing has to be on before isTest runs, because the missing flag is reported through the
    // log as well as by nullopt. It is silenced again right after the check.
    Log::setPrintToRelease();
    native::ScopedLogCapture log;
    EXPECT_EQ(empty.isTest(), std::nullopt);
    EXPECT_TRUE(log.contains("error: userItem.flag is null"));
    Log::silencePrint();
    // The list of holes has no elements here, so isEmptyHole has to cope with an index beyond its
    // end.
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(empty.isEmptyHole(i));
    EXPECT_EQ(empty.getGemCount(), 0);
    EXPECT_TRUE(empty.holes.empty() && empty.smiths.empty() && empty.legendAttr.empty() && empty.equip_addattr.empty());
    native::NetPacket out;
    empty.write_pack(out);
    // The lists are empty, yet the writer fills their fixed slots, so the record keeps its wire
    // length.
    EXPECT_EQ(out.size(), UserItem::kBytes);
}

// The value has no length of its own on the wire; its type byte alone tells how many bytes to
// take. The name follows directly, so a wrong width would garble the name and the closing 0xEE.
TEST(BuffRecord, TheValueWidthFollowsItsType) {
    struct Case {
        std::uint8_t type;
        Bytes value;
        Value expected;
    };
    // Values lie near or beyond the limits of the neighbouring types: 250 would turn negative as a
    // signed byte, 60000 as a signed short and 4000000000 as a signed int. Types 9 and 0 carry no
    // value bytes and read as nil.
    const std::vector<Case> cases = {
        {1, Body().i8(-3), -3},
        {2, Body().u8(250), 250},
        {3, Body().i16(-300), -300},
        {4, Body().u16(60000), 60000},
        {5, Body().i32(-70000), -70000},
        {6, Body().u32(4000000000u), 4000000000u},
        {7, Body().f32(1.25f), 1.25},
        {9, {}, Value()},
        {0, {}, Value()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Body b;
        b.u8(3).u8(4).i32(60).u8(c.type).raw(c.value).str("中毒").u8(0xEE);
        auto p = packetOf(b);
        const BuffStruct buff(p);
        EXPECT_EQ(buff.buff_type, 3);
        EXPECT_EQ(buff.buff_group, 4);
        EXPECT_EQ(buff.alive_time, 60);
        EXPECT_EQ(buff.buff_value, c.expected);
        EXPECT_EQ(buff.buff_name, "中毒");
        EXPECT_EQ(p.readByte(), 0xEE);
        native::NetPacket out;
        buff.write_pack(out);
        // The last byte is the 0xEE marker, which is not part of the record and is left out of the
        // comparison.
        EXPECT_EQ(out.data(), Bytes(b.bytes().begin(), b.bytes().end() - 1));
    }
}

TEST(TaskRecord, ReadsItsProgressValuesByItsCount) {
    // The second number is the count, so three 32-bit values are taken and the 7 stays in the
    // packet.
    auto p = packetOf(Body().u16(1001).u16(3).i32(1).i32(-2).i32(3600).u8(7));
    const TaskStruct task(p);
    EXPECT_EQ(task.task_id, 1001);
    EXPECT_EQ(task.progress_value, (std::vector<std::int32_t>{1, -2, 3600}));
    EXPECT_EQ(p.readByte(), 7);

    auto zero = packetOf(Body().u16(5).u16(0));
    EXPECT_TRUE(TaskStruct(zero).progress_value.empty());

    // The count asks for 65535 * 4 = 262140 bytes while four are there. Reading must fail rather
    // than return a partly filled list.
    auto tooMany = packetOf(Body().u16(5).u16(65535).i32(1));
    EXPECT_THROW(TaskStruct{tooMany}, native::PacketReadError);
}

TEST(RoleAndSkillRecords, ReadTheirFieldsInOrder) {
    auto p = packetOf(Body()
                          .i32(77)
                          .str("侠客")
                          .u8(3)
                          .u8(1)
                          .u8(60)
                          .u8(2)
                          .u8(1)
                          .u16(501)
                          .u8(9)
                          .u16(12)
                          .i32(-1)
                          .i32(300)
                          .u32(4000000000u)
                          .u8(1));
    const UserRole role(p);
    EXPECT_EQ(role.id, 77);
    EXPECT_EQ(role.name, "侠客");
    EXPECT_EQ(role.icon, 3);
    EXPECT_EQ(role.sex, 1);
    EXPECT_EQ(role.level, 60);
    EXPECT_EQ(role.job, 2);
    EXPECT_EQ(role.camp, 1);
    // The skill is read from the same packet, starting where the role stopped, so a role that took
    // too few or too many bytes would spoil the fields below.
    const UserSkill skill = UserSkill::read(p);
    EXPECT_EQ(skill.skillId, 501);
    EXPECT_EQ(skill.level, 9);
    EXPECT_EQ(skill.mijiId, 12);
    EXPECT_EQ(skill.cd, 0.0);  // a negative remaining cooldown reads as ready
    EXPECT_EQ(skill.exp, 300);
    EXPECT_EQ(skill.mijiTime, 4000000000u);
    EXPECT_EQ(skill.skillStop, 1);
    EXPECT_EQ(p.remaining(), 0u);
    const UserRole empty;
    EXPECT_EQ(empty.id, 0);
    EXPECT_TRUE(empty.name.empty());
}

TEST(PlayerEntityRecord, ReadsOneValuePerPropertyRow) {
    // The row's type name selects how its four bytes are read. The "text" row yields nil and takes
    // no bytes, so mp still finds the 9 that follows the float.
    const PlayerEntity::PropertyTable rows = {
        {"hp", "int"}, {"exp", "uint"}, {"speed", "float"}, {"note", "text"}, {"mp", "int"}};
    auto p = packetOf(Body().i32(-5).u32(4000000000u).f32(0.5f).i32(9).u8(1));
    const PlayerEntity e(p, rows);
    EXPECT_EQ(e.get("hp"), Value(-5));
    EXPECT_EQ(e.get("exp"), Value(4000000000u));
    EXPECT_EQ(e.get("speed"), Value(0.5));
    EXPECT_TRUE(e.get("note").isNil());
    EXPECT_EQ(e.get("mp"), Value(9));
    EXPECT_EQ(p.remaining(), 1u);
}

TEST(PlayerEntityRecord, ReadsTheActorPropertyTableInIndexOrder) {
    const auto& table = Actor::GAMEOBJECT_PROPERTYS();
    ASSERT_EQ(table.size(), 26u);
    Body b;
    // Row i holds i * 10 - 5, so a value reveals the index it came from: hp at 65 is row 7, and
    // zhouYinModel at 245 is row 25, the last of the 26.
    for (std::size_t i = 0; i < table.size(); ++i) b.i32(static_cast<std::int32_t>(i) * 10 - 5);
    b.u8(0xEE);
    auto p = packetOf(b);
    const PlayerEntity e(p);
    EXPECT_EQ(e.get("id"), Value(-5));
    EXPECT_EQ(e.get("hp"), Value(65));
    EXPECT_EQ(e.get("zhouYinModel"), Value(245));
    EXPECT_EQ(e.properties.size(), table.size());
    EXPECT_EQ(p.readByte(), 0xEE) << "one 32-bit value per row, nothing more";
}

// An entity as the server writes it; `kind` picks the optional groups.
Body entityBytes(std::int32_t type, bool level, bool masterHandle, int buffs, int effects) {
    // The flags must fit the type, because the reader chooses the optional groups from the type
    // alone. A level given to a collectable, for example, would shift the fields behind it.
    Body b;
    b.str("花妖\\boss\\2").i32(3001).i64(-(std::int64_t{1} << 55)).i32(type);
    b.i32(10).i32(20).i32(30).i32(40);  // x, y, tx, ty
    // No extra bytes are written for a face: the kinds that expect one use this same layout.
    b.i32(5);                           // body
    b.u8(2);                            // dir
    if (level) b.u8(45);
    b.u32(100).u32(50).u32(200).u32(80);  // hp, mp, max hp, max mp
    b.i16(-120).u16(900).u32(7);          // move speed, attack speed, state
    b.u32(0xFF0000);                      // name colour
    b.u8(3).i32(4).i32(5).i32(6).i32(7);  // wing, func, attack sprite, title, pet title
    b.u8(1).u8(2).i16(-1);                // is_new, new_type, void_byte
    // Larger than a signed 64-bit integer can hold, so the master handle has to be read as
    // unsigned, unlike the entity's own handle, which is negative here.
    if (masterHandle) b.u64(18446744073709551000u);
    b.u8(static_cast<std::uint8_t>(buffs));
    // Same layout as a single buff record: type, group, time, value type 5 with its 32-bit value,
    // then the name.
    for (int i = 0; i < buffs; ++i) b.u8(1).u8(2).i32(3).u8(5).i32(4).str("b");
    b.u8(static_cast<std::uint8_t>(effects));
    for (int i = 0; i < effects; ++i) b.u8(1).u16(2).u32(3);
    return b;
}

// The entity registry the record asks whether the handle is already in view.
class OtherEntityRecord : public enginetest::EngineTest {
protected:
    // The registry is a single shared instance. A handle left in it would make a later record with
    // that handle stop after its type.
    void TearDown() override {
        EntityManager::instance().reset();
        EngineTest::TearDown();
    }
};

TEST_F(OtherEntityRecord, ReadsTheGroupsOfItsKind) {
    struct Case {
        const char* name;
        std::int32_t type;
        bool level;
        bool face;
        bool pet;
    };
    const std::vector<Case> cases = {
        {"monster", 1, true, false, false}, {"elite monster", 12, true, false, false}, {"npc", 2, true, true, false},
        {"pet", 4, true, false, true},      {"collectable", 7, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The five cases share one handle and each expects a full read, so building a record must
        // not register its handle.
        Body b = entityBytes(c.type, c.level, c.pet, 2, 3);
        b.u8(0xEE);
        auto p = packetOf(b);
        const OtherEntity e(p);
        EXPECT_TRUE(e.date);
        EXPECT_EQ(p.readByte(), 0xEE) << "the record consumed exactly its bytes";
        EXPECT_EQ(e.name, "花妖");
        EXPECT_EQ(e.name_table, (std::vector<std::string>{"花妖", "boss", "2"}));
        EXPECT_EQ(e.entity_id, 3001);
        EXPECT_EQ(e.entity_handle, -(std::int64_t{1} << 55));
        // A pet arrives as type 4 but is stored as -2, with is_pet set; the other kinds keep the
        // type they came with.
        EXPECT_EQ(e.entity_type, c.pet ? -2 : c.type);
        EXPECT_EQ(e.is_pet, c.pet);
        EXPECT_EQ(e.attris.ty, 40);
        EXPECT_EQ(e.attris.face.has_value(), c.face);
        EXPECT_EQ(e.attris.level.has_value(), c.level);
        if (c.level) {
            EXPECT_EQ(*e.attris.level, 45);
        }
        EXPECT_EQ(e.attris.maxMp, 80u);
        EXPECT_EQ(e.attris.moveSpeed, -120);
        EXPECT_EQ(e.attris.wing, 3);
        EXPECT_EQ(e.attris.pet_titile_id, 7);
        EXPECT_EQ(e.attris.void_byte, -1);
        EXPECT_EQ(e.master_handle.has_value(), c.pet);
        if (c.pet) {
            EXPECT_EQ(*e.master_handle, 18446744073709551000u);
        }
    }
}

TEST_F(OtherEntityRecord, AnEntityAlreadyPresentConsumesOnlyItsNameIdHandleAndType) {
    // The handle equals the one entityBytes writes, and it has to be registered before the record
    // is built, since the lookup happens during reading.
    EntityManager::instance().create_entity(-(std::int64_t{1} << 55), EntityConfig::TYPE_MONSTER);
    Body b = entityBytes(1, true, false, 0, 0);
    auto p = packetOf(b);
    const OtherEntity e(p);
    EXPECT_FALSE(e.date);
    // The string takes a two-byte length plus its bytes, then come id, handle and type. In UTF-8
    // the name is 13 bytes, so reading stops at 2 + 13 + 16 = 31 and leaves the rest to the
    // caller.
    EXPECT_EQ(p.position(), 2u + std::string("花妖\\boss\\2").size() + 4 + 8 + 4);
    EXPECT_FALSE(OtherEntity().date);
}

TEST_F(OtherEntityRecord, ANameWithoutBackslashIsItsOwnTable) {
    Body b;
    b.str("").i32(0).i64(0).i32(0);
    auto p = packetOf(b);
    // The packet ends after the type, so handle 0 must already be registered; otherwise the record
    // would go on to fields that are not there.
    EntityManager::instance().create_entity(0, EntityConfig::TYPE_NPC);
    const OtherEntity e(p);
    EXPECT_EQ(e.name, "");
    EXPECT_EQ(e.name_table, std::vector<std::string>{""});
}

}  // namespace
