// Another player's data: the three requests of a view, the panel reply that
// opens the panel and asks for the dragon souls, the advancement-line,
// slot-upgrade and soul-fusion replies, and replies that are not whole.
#include <gtest/gtest.h>

#include "gamecore/systems/role/model/OtherRoleModel.h"
#include "gamecore/systems/role/view/OtherRoleWin.h"
#include "tests/rolewin/RoleFixture.h"

namespace rolewintest {
namespace {

// A panel reply (7, 5) for a player with the given id, name and attributes.
Body panel(std::int32_t id, const std::string& name, const std::vector<std::int32_t>& attrs = {},
           const std::vector<std::int8_t>& lines = {}, const std::vector<std::shared_ptr<UserItem>>& worn = {},
           std::optional<std::int32_t> attrCount = std::nullopt) {
    // Fields are written in wire order: strings first, then three lists with counts of different
    // widths, 32 bits for attributes, 8 for lines and worn pieces.
    Body b;
    b.i32(id).str(name).str("青云宗").str("小青").i8(1);
    // attrCount replaces only the written count, not the values, which lets a test announce more
    // or fewer attributes than follow.
    b.i32(attrCount.value_or(static_cast<std::int32_t>(attrs.size())));
    for (auto v : attrs) b.i32(v);
    b.i8(static_cast<std::int8_t>(lines.size()));
    for (auto l : lines) b.i8(l);
    b.u8(static_cast<std::uint8_t>(worn.size()));
    for (const auto& w : worn) b.raw(itemBytes(*w));
    return b;
}

class OtherRoleModelTest : public RoleFixture {
protected:
    static OtherRoleModel& model() { return OtherRoleModel::instance(); }
};

TEST_F(OtherRoleModelTest, AViewSendsThePanelUpgradeAndSoulFusionRequestsInOrder) {
    forget();
    model().sendOtherPlayerData(4321);
    const auto id = Body().i32(4321).bytes();
    std::vector<SentFrame> want = {{7, 5, id}, {7, 52, id}, {7, 55, id}};
    std::vector<SentFrame> got;
    // Frames of other systems are left out, while the order within system 7 is kept and compared.
    for (auto& f : capture->sent()) {
        if (f.sys == 7) got.push_back(f);
    }
    EXPECT_EQ(got, want);

    forget();
    model().sendOtherPlayerSystemData(4321, 9);
    EXPECT_EQ(sentOf(7, 20), (std::vector<SentFrame>{{7, 20, Body().i32(4321).i32(9).bytes()}}));
}

TEST_F(OtherRoleModelTest, ThePanelReplyKeepsTheRecordOpensThePanelAndAsksForTheDragonSouls) {
    hero(50);
    forget();
    auto weapon = piece(11, kWeapon, 3, 5);
    deliver(7, 5, panel(77, "张三", {1, 2, 60}, {6, 9}, {weapon}).bytes());
    const auto* d = model().getOtherPlayerData();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->id, 77);
    EXPECT_EQ(d->name, "张三");
    EXPECT_EQ(d->guid, "青云宗");
    EXPECT_EQ(d->marryName, "小青");
    // Attributes are numbered from 1: the third of {1, 2, 60} is 60, and the fourth is absent
    // rather than 0.
    EXPECT_EQ(d->attribute(3), 60);
    EXPECT_EQ(d->attribute(4), std::nullopt);
    EXPECT_EQ(d->SystemData, (std::vector<std::int8_t>{6, 9}));
    ASSERT_EQ(d->EquitData.size(), 1u);
    EXPECT_EQ(d->EquitData[0]->series, 11);
    EXPECT_EQ(d->EquitData[0]->strong, 5);
    EXPECT_TRUE(isOpen(OtherRoleWin::kWindowName));
    // The follow-up request takes its id from the reply, so it asks about player 77.
    EXPECT_EQ(sentOf(7, 47), (std::vector<SentFrame>{{7, 47, Body().i32(77).bytes()}}));

    // A second player replaces the first, and is asked for in turn.
    forget();
    deliver(7, 5, panel(78, "李四").bytes());
    EXPECT_EQ(model().getOtherPlayerData()->id, 78);
    EXPECT_EQ(model().getOtherPlayerData()->name, "李四");
    EXPECT_TRUE(model().getOtherPlayerData()->EquitData.empty());
    EXPECT_EQ(sentOf(7, 47), (std::vector<SentFrame>{{7, 47, Body().i32(78).bytes()}}));
}

TEST_F(OtherRoleModelTest, APanelReplyThatIsNotWholeChangesNothing) {
    hero(50);
    deliver(7, 5, panel(77, "张三", {1, 2, 60}).bytes());
    // The window is hidden so that a rejected reply which opened it again would be noticed below.
    UIManager::instance().hide_window(OtherRoleWin::kWindowName);
    forget();
    struct Case {
        const char* what;
        std::vector<std::uint8_t> body;
    };
    auto cut = panel(90, "王五", {1, 2, 3}).bytes();
    // The two empty lists at the end take one byte each, so removing three bytes also cuts the
    // last attribute.
    cut.resize(cut.size() - 3);
    auto worn = panel(90, "王五", {}, {}, {piece(1, kWeapon)}).bytes();
    worn.resize(worn.size() - 10);
    // The last case announces a million attributes and carries one, so the count has to be checked
    // against the bytes left. In all three the record of player 77 must stay untouched.
    for (const Case& c : {Case{"cut inside the lists", cut}, Case{"a worn piece cut short", worn},
                          Case{"a count past the bytes", panel(90, "王五", {1}, {}, {}, 1000000).bytes()}}) {
        SCOPED_TRACE(c.what);
        deliver(7, 5, c.body);
        EXPECT_EQ(model().getOtherPlayerData()->id, 77);
        EXPECT_FALSE(isOpen(OtherRoleWin::kWindowName));
    }
    EXPECT_TRUE(sentOf(7, 47).empty());
    // A negative count reads as none.
    deliver(7, 5, panel(91, "赵六", {}, {}, {}, -5).bytes());
    EXPECT_EQ(model().getOtherPlayerData()->id, 91);
    EXPECT_TRUE(model().getOtherPlayerData()->attributesData.empty());
}

TEST_F(OtherRoleModelTest, TheUpgradeReplyFillsBothMapsByPosition) {
    // Two star entries, position 0 with 3 and position 4 with 7, are followed by one enchant
    // entry, position 9 with level 12. A position that was not sent is null, not a zero entry.
    deliver(7, 52, Body().i8(2).i8(0).u8(3).i8(4).u8(7).i8(1).i8(9).i16(12).bytes());
    ASSERT_NE(model().getHuancaiInfoByPos(0), nullptr);
    EXPECT_EQ(model().getHuancaiInfoByPos(0)->star, 3);
    EXPECT_EQ(model().getHuancaiInfoByPos(4)->star, 7);
    EXPECT_EQ(model().getHuancaiInfoByPos(1), nullptr);
    ASSERT_NE(model().getFumoInfoByPos(9), nullptr);
    EXPECT_EQ(model().getFumoInfoByPos(9)->fumoLv, 12);

    // A reply cut in its second list changes neither map.
    deliver(7, 52, Body().i8(1).i8(2).u8(5).i8(2).i8(3).i16(1).bytes());
    // The first list of that reply was complete, with position 2 at star 5, but the second
    // announced two entries and held one. Both lists must be read before either map is replaced.
    EXPECT_EQ(model().getHuancaiInfoByPos(0)->star, 3);
    EXPECT_EQ(model().getHuancaiInfoByPos(2), nullptr);

    // Both counts 0: every slot without enchant and star colour.
    deliver(7, 52, Body().i8(0).i8(0).bytes());
    EXPECT_EQ(model().getHuancaiInfoByPos(0), nullptr);
    EXPECT_EQ(model().getFumoInfoByPos(9), nullptr);
}

TEST_F(OtherRoleModelTest, SoulFusionEntriesAreFoundByTheirSlotTypeInAnyOrder) {
    // Entries are pairs of type and level, here (7, 4), (1, 9) and (3, 0). Type 3 at level 0 is
    // still an entry, whereas type 2 was not sent and gives null.
    deliver(7, 55, Body().u8(3).u8(7).i32(4).u8(1).i32(9).u8(3).i32(0).bytes());
    ASSERT_EQ(model().rongHunData.size(), 3u);
    EXPECT_EQ(model().getRongHunDataByType(1)->level, 9);
    EXPECT_EQ(model().getRongHunDataByType(7)->level, 4);
    EXPECT_EQ(model().getRongHunDataByType(3)->level, 0);
    EXPECT_EQ(model().getRongHunDataByType(2), nullptr);
    deliver(7, 55, Body().u8(0).bytes());
    EXPECT_TRUE(model().rongHunData.empty());
}

TEST_F(OtherRoleModelTest, ALineReplyWithThePanelClosedIsKeptAndShowsNothing) {
    auto saddle = piece(5, kWeapon);
    Body line;
    // After id, stage, model and fight come two pairs, 5 with 900 and 3 with 4000, then one worn
    // piece preceded by its position, 2.
    line.i32(77).i32(3).i32(2001).i32(5500).u8(2).i8(5).i32(900).i8(3).i32(4000).i8(1).u8(2).raw(itemBytes(*saddle));
    deliver(7, 20, line.bytes());
    const auto* r = model().getOtherPlayerSystemData();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->jieshu, 3);
    EXPECT_EQ(r->modelId, 2001);
    EXPECT_EQ(r->fight, 5500);
    EXPECT_EQ(r->Data.at(5).value, 900);
    EXPECT_EQ(r->Data.at(3).value, 4000);
    ASSERT_EQ(r->EquitData.size(), 1u);
    EXPECT_EQ(r->EquitData[0].pos, 2);
    EXPECT_EQ(r->EquitData[0].item->series, 5);
    // Unlike the panel reply, a line reply does not open the window; the record is merely kept.
    EXPECT_FALSE(isOpen(OtherRoleWin::kWindowName));
}

}  // namespace
}  // namespace rolewintest
