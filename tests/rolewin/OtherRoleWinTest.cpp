// Another player's panel: the role rows with the viewer's gates, the slots
// without the guardian gear, the advancement page and its late replies, the
// soul-fusion colours and the dragon-soul button.
#include <gtest/gtest.h>

#include "common/helpers/EngineUIHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/equip/view/EquipSuitWin.h"
#include "gamecore/systems/role/view/OtherRoleWin.h"
#include "tests/rolewin/RoleFixture.h"

namespace rolewintest {
namespace {

// Feeds raw server replies to the client and checks what the other player's panel then shows and
// sends. The view() helper delivers the 7, 5 reply that opens the panel and returns the open
// window, while line() delivers the 7, 20 reply that fills the advancement page. Each test calls
// hero() before view(), because the viewer's open words decide which rows show their values. Both
// helpers write the fields in wire order, so a changed order or width shifts everything after it.
class OtherRoleWinTest : public RoleFixture {
protected:
    // The panel reply of a player: 22 attribute positions (position p holds p
    // unless given), the lines, the worn pieces.
    std::shared_ptr<OtherRoleWin> view(const std::map<int, std::int32_t>& attrs, const std::vector<std::int8_t>& lines = {},
                                       const std::vector<std::shared_ptr<UserItem>>& worn = {},
                                       const std::string& name = "<b>夜</b>{c=red}") {
        Body b;
        b.i32(kPlayer).str(name).str("").str("").i8(1).i32(22);
        // The count 22 was written just before, so this loop has to write exactly 22 values. The
        // default value p lets a test recognise a position it did not set: position 9 reads "9".
        for (int p = 1; p <= 22; ++p) b.i32(attrs.count(p) ? attrs.at(p) : p);
        b.i8(static_cast<std::int8_t>(lines.size()));
        for (auto l : lines) b.i8(l);
        // The lists carry a one-byte count ahead of their entries, and each worn piece follows as
        // a full item record.
        b.u8(static_cast<std::uint8_t>(worn.size()));
        for (const auto& w : worn) b.raw(itemBytes(*w));
        deliver(7, 5, b.bytes());
        return OtherRoleWin::find();
    }
    // A line reply (7, 20).
    void line(std::int32_t stage, std::int32_t fight, const std::vector<std::pair<int, int>>& attrs,
              const std::vector<std::pair<int, std::shared_ptr<UserItem>>>& equips = {}) {
        Body b;
        b.i32(kPlayer).i32(stage).i32(3001).i32(fight).u8(static_cast<std::uint8_t>(attrs.size()));
        // Each attribute is a type and value pair, so the reader can match by type whatever the
        // order.
        for (auto [t, v] : attrs) b.i8(static_cast<std::int8_t>(t)).i32(v);
        b.i8(static_cast<std::int8_t>(equips.size()));
        for (const auto& [pos, item] : equips) b.u8(static_cast<std::uint8_t>(pos)).raw(itemBytes(*item));
        deliver(7, 20, b.bytes());
    }
    // The same id goes into the replies and into the expected requests, which ties a line request
    // to the player whose panel is open.
    static constexpr std::int32_t kPlayer = 5005;
};

TEST_F(OtherRoleWinTest, TheRoleRowsShowTheRecordWithTheViewersGates) {
    // The high word holds ids 32 to 63, hence the subtraction of 32 before the shift.
    hero(60, bit(SystemIDS::siXiuwei) | bit(SystemIDS::siJinjie), 1u << (SystemIDS::siZhuansheng - 32));
    // Position 22 packs the step in the upper 16 bits and the star in the lower 16: 1 x 65536 + 2
    // is step 1, star 2, and step 1 of the names is 真仙.
    auto w = view({{3, 77}, {8, 98765}, {17, 150}, {19, 15000}, {20, 4}, {21, 1}, {22, 1 * 65536 + 2}});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(textOf(*w, "Text_LV"), "77");
    EXPECT_EQ(textOf(*w, "Text_name"), "<b>夜</b>{c=red}") << "a name is plain text";
    EXPECT_EQ(textOf(*w, "ZhanliNumber"), "98765");
    // Position 9 was not given and keeps its default; the next row does the same with position 16.
    EXPECT_EQ(textOf(*w, "Text_hp_data"), "9");
    EXPECT_EQ(textOf(*w, "Text_renxing_data"), "16");
    // Rates arrive in hundredths of a percent: 150 reads 1.5% and 15000 reads 150%.
    EXPECT_EQ(textOf(*w, "Text_more_hurt"), "1.5%");
    EXPECT_EQ(textOf(*w, "Text_baoji_hurt"), "150%");
    EXPECT_EQ(textOf(*w, "Text_xiuwei_value"), "初期");
    EXPECT_EQ(textOf(*w, "text_feisheng_value"), "一转");
    EXPECT_EQ(textOf(*w, "text_xianjie_value"), "真仙二星");
    EXPECT_EQ(textOf(*w, "text_guild_name"), "尚未加入仙宗");
    EXPECT_EQ(textOf(*w, "text_marry_name"), "暂无仙侣");
    EXPECT_FALSE(shown(*w, "Panel_upstep"));
    UIManager::instance().hide_window(OtherRoleWin::kWindowName);

    // Position 22 = 3 x 65536 + 2: the fourth step (past the three-step table) and the viewer's closed gates.
    XianjieConfig::setStars(std::vector<XianjieConfig::StepRow>(5, XianjieConfig::StepRow(10)));
    // With five steps, step 3 is no longer at or past the table's last index, 4, so it shows its
    // own name and star.
    XianjieConfig::setStepNames({"散仙", "真仙", "玄仙", "金仙", "太乙"});
    w = view({{22, 3 * 65536 + 2}});
    EXPECT_EQ(textOf(*w, "text_xianjie_value"), "金仙二星");
    UIManager::instance().hide_window(OtherRoleWin::kWindowName);
    // Both open words are sent again as zero, which closes the gates that the first call opened.
    hero(60);
    // The record still carries real values for these rows, so the default texts below can come
    // from nothing but the closed gates.
    w = view({{20, 4}, {21, 1}, {22, 3 * 65536 + 2}});
    EXPECT_EQ(textOf(*w, "text_xianjie_value"), "散仙零星");
    EXPECT_EQ(textOf(*w, "text_feisheng_value"), "剑侠客");
    EXPECT_FALSE(shown(*w, "image_xiuwei"));
}

TEST_F(OtherRoleWinTest, SlotsShowTheWornPiecesWithoutTheGuardianGear) {
    hero(60);
    auto weapon = piece(1, kWeapon, 7, 9);
    // The last argument gives the clothes two legend stars, which is what makes panel_cq_2 visible
    // below.
    auto clothes = piece(2, kClothes, 0, 0, 2);
    // The guardian gear sits between the two other pieces, so leaving it out must also close the
    // gap: the clothes move from index 2 to index 1.
    auto w = view({}, {}, {weapon, piece(3, kGuardian, 3), clothes});
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->worn().size(), 2u);
    EXPECT_EQ(w->worn()[0]->itemId, kWeapon);
    EXPECT_EQ(w->worn()[1]->itemId, kClothes) << "the guardian gear is left out";
    EXPECT_EQ(w->worn()[0]->series, 1);
    EXPECT_EQ(w->worn()[1]->series, 2);
    auto slot = [&](int k) { return w->seekWidgetByName<engine::ImageView>("Button_" + std::to_string(k)); };
    EXPECT_EQ(slot(1)->getRenderFile(), "ui/role_win/equip_bg6.png") << "colorLv 7";
    EXPECT_EQ(slot(2)->getRenderFile(), "ui/role_win/equip_bg1.png") << "colorLv 0";
    EXPECT_EQ(textOf(*w, "Text_1"), "+9");
    EXPECT_TRUE(shown(*w, "image_text_bg_1"));
    // The clothes have strong 0, so no "+0" is drawn.
    EXPECT_FALSE(shown(*w, "Text_2"));
    EXPECT_TRUE(shown(*w, "panel_cq_2"));
    EXPECT_FALSE(shown(*w, "panel_cq_1"));
    // An empty slot takes no touch, so a tap there cannot ask for a tooltip.
    EXPECT_FALSE(slot(3)->isTouchEnabled());

    tap(*slot(1));
    auto tip = testsupport::shownTip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->window, EquipTips::kWindowName);
    // The series identifies the tapped piece, so the tooltip is about the weapon and not just
    // about some worn item.
    EXPECT_EQ(tip->series, 1);
    EXPECT_TRUE(tip->buttons.empty()) << "another player's piece gets no buttons";

    // Soul fusion recolours the slots it names, from replies while the panel is
    // open: level 70 is the table's entry 7, colour 3; below level 10 there is no colour.
    deliver(7, 55, Body().u8(2).u8(2).i32(9).u8(1).i32(70).bytes());
    // The reply names slot 2 with level 9 first and slot 1 with level 70 second, so the slot
    // number and not the order picks the frame.
    EXPECT_EQ(slot(1)->getRenderFile(), "ui/role_win/ronghun_3.png");
    EXPECT_EQ(slot(2)->getRenderFile(), "ui/role_win/equip_bg1.png") << "level 9 keeps the frame";
}

TEST_F(OtherRoleWinTest, TheAdvancementPageFillsTheLineSelectedLast) {
    hero(60);
    // The arguments are page, stage and attribute list. The fourth entry of the list becomes the
    // critical row, and its type decides between percent and plain number.
    MountModel::instance().setAttrs(3, 4, {{3, 100}, {5, 50}, {7, 20}, {15, 500}});
    MountModel::instance().setAttrs(1, 2, {{3, 100}, {5, 50}, {7, 20}, {9, 500}});
    // Stage 5 of the mount has a single attribute, to reach the case of a missing fourth one.
    MountModel::instance().setAttrs(1, 5, {{3, 100}});
    ShenbingConfig::setMountName(4, "破军");
    auto w = view({}, {9, 6, 40, 13});
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->lines().size(), 2u) << "feature ids outside 6 to 12 are skipped";
    EXPECT_EQ(w->lines()[0].label, "神兵");
    EXPECT_EQ(w->lines()[1].page, 1);

    // Clears the frames captured so far, so the comparison below sees just the request made by
    // this tap.
    forget();
    tap(*w->seekWidgetByName("Button_upstep"));
    EXPECT_TRUE(shown(*w, "Panel_upstep"));
    EXPECT_FALSE(shown(*w, "Panel_playerdata"));
    EXPECT_EQ(sentOf(7, 20), (std::vector<SentFrame>{{7, 20, Body().i32(kPlayer).i32(9).bytes()}}));
    // The attributes come as type 5 before type 3 and without type 7. Equipment positions count
    // from 0 and the frames from 1, so position 2 lands in equipBg_3.
    line(4, 8800, {{5, 321}, {3, 654}}, {{0, piece(8, kWeapon)}, {2, piece(9, kShoes)}, {7, piece(10, kShoes)}});
    EXPECT_EQ(textOf(*w, "nowfightValue"), "8800");
    EXPECT_EQ(textOf(*w, "attackValue"), "321");
    EXPECT_EQ(textOf(*w, "lifeValue"), "654");
    EXPECT_EQ(textOf(*w, "defenceValue"), "0") << "a missing type reads 0";
    // The value comes from the stage 4 entry set above, not from the reply: 500 hundredths are 5%.
    EXPECT_EQ(textOf(*w, "criticalValue"), "+5%") << "type 15, 500";
    EXPECT_TRUE(shown(*w, "criticalTxt"));
    EXPECT_EQ(textOf(*w, "stageNum"), "四\n阶");
    EXPECT_EQ(textOf(*w, "avatarName"), "破军");
    EXPECT_EQ(w->seekWidgetByName("equipBg_1")->getChildrenCount(), 1u);
    EXPECT_EQ(w->seekWidgetByName("equipBg_2")->getChildrenCount(), 0u);
    EXPECT_EQ(w->seekWidgetByName("equipBg_3")->getChildrenCount(), 1u) << "position 7 is skipped";

    // The mount tab; its reply fills the mount's page, a non-percent fourth value shows as a number.
    w->selectLine(1);
    // line() names no feature, so the reply belongs to the line selected last, now the mount at
    // stage 2.
    line(2, 100, {});
    EXPECT_EQ(textOf(*w, "criticalValue"), "+500");
    EXPECT_EQ(textOf(*w, "avatarName"), "2阶坐骑");
    line(5, 100, {});
    EXPECT_FALSE(shown(*w, "criticalTxt")) << "no fourth attribute";
    EXPECT_EQ(textOf(*w, "criticalValue"), "");
    line(25, 100, {});
    EXPECT_EQ(textOf(*w, "stageNum"), "") << "a stage outside 1 to 20 has no numeral";

    // Back to the player data and to the advancement tab: the first line again.
    tap(*w->seekWidgetByName("Button_attributes"));
    EXPECT_TRUE(shown(*w, "Panel_playerdata"));
    EXPECT_TRUE(shown(*w, "panel_role_btn"));
    EXPECT_FALSE(shown(*w, "Panel_upstep"));
    forget();
    tap(*w->seekWidgetByName("Button_upstep"));
    EXPECT_EQ(w->currentPageIndex(), 3);
    // The tab starts over with the first line, feature 9 on page 3, although the mount was
    // selected before, and it asks the server again.
    EXPECT_EQ(sentOf(7, 20), (std::vector<SentFrame>{{7, 20, Body().i32(kPlayer).i32(9).bytes()}}));

    // A reply after the panel closed changes nothing.
    UIManager::instance().hide_window(OtherRoleWin::kWindowName);
    line(3, 1, {});
    EXPECT_EQ(OtherRoleWin::find(), nullptr);
    // The model still stores the late reply; what must not happen is a panel opening because of
    // it.
    EXPECT_EQ(OtherRoleModel::instance().getOtherPlayerSystemData()->jieshu, 3);
}

TEST_F(OtherRoleWinTest, ASecondPlayersPanelReplacesAnOpenPanel) {
    hero(60);
    auto first = view({{3, 50}}, {}, {}, "甲");
    ASSERT_NE(first, nullptr);
    // The first panel is deliberately left open here. Holding it in first keeps its address in
    // use, so the inequality below proves a new window.
    auto second = view({{3, 70}}, {}, {}, "乙");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(textOf(*second, "Text_name"), "乙");
    EXPECT_EQ(textOf(*second, "Text_LV"), "70");
}

TEST_F(OtherRoleWinTest, APlayerWithoutLinesKeepsThePlayerDataPage) {
    hero(60);
    auto w = view({});
    ASSERT_NE(w, nullptr);
    forget();
    tap(*w->seekWidgetByName("Button_upstep"));
    EXPECT_EQ(notices(), (std::vector<std::string>{"该玩家尚未开启该系统"}));
    EXPECT_FALSE(shown(*w, "Panel_upstep"));
    EXPECT_TRUE(shown(*w, "Panel_playerdata"));
    // The refusal comes before any request, so the server is not asked for a line the player
    // lacks.
    EXPECT_TRUE(sentOf(7, 20).empty());
}

TEST_F(OtherRoleWinTest, TheDragonButtonIsGatedOnTheViewedPlayersLevel) {
    // The viewer is well above 118, so the refusal at the viewed level 100 cannot come from the
    // viewer's own level.
    hero(150);
    auto w = view({{3, 100}});
    ASSERT_NE(w, nullptr);
    forget();
    tap(*w->seekWidgetByName("Button_dragon"));
    EXPECT_EQ(notices(), (std::vector<std::string>{"龙魂套装118级开放"}));
    EXPECT_FALSE(isOpen("dragonSuitWatchWin"));
    EXPECT_TRUE(sentOf(7, 47).empty());
    UIManager::instance().hide_window(OtherRoleWin::kWindowName);

    // Exactly 118 is the lowest level that passes.
    w = view({{3, 118}});
    forget();
    tap(*w->seekWidgetByName("Button_dragon"));
    EXPECT_TRUE(isOpen("dragonSuitWatchWin"));
    EXPECT_EQ(sentOf(7, 47), (std::vector<SentFrame>{{7, 47, Body().i32(kPlayer).bytes()}}));
}


TEST_F(OtherRoleWinTest, TheSuitButtonsOpenTheSuitWindowOnTheViewedPiecesWithoutTheGoToButton) {
    // The fixture does not load the suit window's layouts, so they are added before the first tap.
    useShippedLayouts("res/ui/csd/equip");
    hero(60);
    auto weapon = piece(1, kWeapon, 7, 12);
    auto w = view({}, {}, {weapon, piece(3, kGuardian, 3)});
    ASSERT_NE(w, nullptr);
    const struct {
        const char* button;
        const char* title;
        int kind;
    } cases[] = {{"Button_qianghua", "强化套装加成", EquipSuitWin::kStrongSuit},
                 {"Button_equip", "镶嵌套装加成", EquipSuitWin::kGemSuit}};
    // The suit window is not closed between the cases: the second tap must switch the title and
    // kind to the gem suit.
    for (const auto& c : cases) {
        tap(*w->seekWidgetByName(c.button));
        auto suit =
            std::dynamic_pointer_cast<EquipSuitWin>(UIManager::instance().find_window(EquipSuitWin::kWindowName));
        ASSERT_NE(suit, nullptr) << c.button;
        EXPECT_EQ(suit->kind(), c.kind);
        EXPECT_EQ(textOf(*suit, "text_title"), c.title);
        EXPECT_EQ(textOf(*suit, "text_cur"), "无");
        EXPECT_FALSE(shown(*suit, "Button_1")) << "another player's pieces";
    }
    // After the loop the gem suit is showing. The weapon's strengthening of 12 does not count
    // there, and piece() sets no gems, so the value is 0.
    EXPECT_EQ(textOf(*UIManager::instance().find_window(EquipSuitWin::kWindowName), "text_cur_value"), "0");
}

}  // namespace
}  // namespace rolewintest
