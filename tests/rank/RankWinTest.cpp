// The ranking lists: what the ranking model and window send, how a page of
// the server fills the six rows, paging, the selection and its pop-up, the
// looks, and what goes on to the server-opening events.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/systems/openserver/model/OpenServerActivityModel.h"
#include "gamecore/systems/rank/model/RankModel.h"
#include "gamecore/systems/rank/view/RankWin.h"
#include "tests/support/StandInNotes.h"
#include "tests/state/StateTest.h"

namespace {

using testsupport::Body;

// Plays the game server against the ranking window. A test opens the window through RankModel,
// feeds it list pages (26, 98) or looks (26, 100) from the captured peer, and then checks the
// widgets and the requests the client sent. The sent messages pile up, and a page that arrives can
// itself set off a look request for its first row, so tests clear them just before the step they
// measure. win() finds the window by name and gives null until one is open, so text() and
// shownLook() need an opened window.
class Ranking : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
        RankModel::instance().init_equip_cc();
        // Clearing comes last, so nothing sent during the setup counts in the tests that expect an
        // exact number of messages.
        capture->clearSent();
    }
    std::shared_ptr<RankWin> win() const {
        return std::dynamic_pointer_cast<RankWin>(UIManager::instance().find_window(RankModel::kWindowName));
    }
    // A page of `count` entries, ranks from `first`.
    void page(int type, int pageNo, int pages, int count, int first = 1, int camp = 1) {
        Body b;
        b.u8(static_cast<std::uint8_t>(type)).u16(static_cast<std::uint16_t>(pageNo)).u16(static_cast<std::uint16_t>(pages))
            .u8(static_cast<std::uint8_t>(count));
        // With first = 1, the entry at i = 1 carries id 502, rank 2, the name 玩家2 and the value
        // 89999; the tests below rely on these numbers.
        for (int i = 0; i < count; ++i) {
            b.i32(500 + first + i).i32(first + i).str("玩家" + std::to_string(first + i)).str("青云宗").i32(0).i32(5)
                .i32(90000 - i).i8(static_cast<std::int8_t>(camp));
        }
        // The page goes out under the same number, 98, as the client's own request, and is settled
        // here so that callers can check the rows at once.
        capture->peer.send(26, 98, b.bytes());
        settle();
    }
    std::string text(const std::string& row, const char* name) const {
        auto panel = win()->seekWidgetByName(row);
        auto t = std::dynamic_pointer_cast<engine::Text>(engineUIHelperSeek(panel.get(), name));
        return t ? t->getString() : "<none>";
    }
    static engine::WidgetPtr engineUIHelperSeek(engine::Node* root, const char* name);
    // The figure drawn in the look panel, none while no look shows.
    std::shared_ptr<ShowModelNode> shownLook() const {
        // The loop does not stop at a match, so with several figures in the panel the last child
        // wins.
        std::shared_ptr<ShowModelNode> look;
        for (const auto& child : win()->seekWidgetByName("panel_hero")->getChildren()) {
            if (auto m = std::dynamic_pointer_cast<ShowModelNode>(child)) look = m;
        }
        return look;
    }
};

// Looks through the direct children only. The rows share child names such as Text_name, so the
// search has to start at the wanted row and not at the window.
engine::WidgetPtr Ranking::engineUIHelperSeek(engine::Node* root, const char* name) {
    for (const auto& c : root->getChildren()) {
        auto w = std::dynamic_pointer_cast<engine::Widget>(c);
        if (w && w->getName() == name) return w;
    }
    return nullptr;
}

TEST_F(Ranking, OpeningAsksForTheOwnRankAndTheFirstPage) {
    RankModel::instance().openRankWin();
    ASSERT_NE(win(), nullptr);
    const auto sent = capture->sent();
    // Guards the two indexes counted from the end; earlier messages are allowed. The own rank (99)
    // has to go out directly before the first page (98).
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[sent.size() - 2].sub, 99);
    EXPECT_EQ(sent[sent.size() - 2].body, Body().u8(1).bytes());
    EXPECT_EQ(sent.back().sub, 98);
    EXPECT_EQ(sent.back().body, Body().u8(1).u16(1).u8(0).bytes());
}

TEST_F(Ranking, APageOfFourHidesTheLastRowsAndAsksForRowOne) {
    RankModel::instance().openRankWin();
    capture->clearSent();
    page(1, 1, 3, 4);
    EXPECT_TRUE(win()->seekWidgetByName("Panel_rank4")->isVisible());
    EXPECT_FALSE(win()->seekWidgetByName("Panel_rank5")->isVisible());
    EXPECT_FALSE(win()->seekWidgetByName("Panel_rank6")->isVisible());
    EXPECT_EQ(text("Panel_rank1", "Text_name"), "玩家1");
    EXPECT_EQ(text("Panel_rank1", "Text_guild"), "[神]青云宗");
    EXPECT_TRUE(win()->seekWidgetByName("Panel_rank1")->getChildByName("Image_rank")->isVisible());
    EXPECT_FALSE(win()->seekWidgetByName("Panel_rank4")->getChildByName("Image_rank")->isVisible());
    EXPECT_EQ(win()->seekWidgetByName<engine::Text>("Text_page")->getString(), "1/3");
    const auto sent = capture->sent();
    // The page alone causes this request: the window selects row 1 by itself and asks for the look
    // of id 501, the first entry's id.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].sub, 100);
    EXPECT_EQ(sent[0].body, Body().u8(1).i32(501).bytes());

    capture->clearSent();
    // Row 1 is already selected by the page, so this one call counts as the second tap, and the
    // look is not asked for again.
    win()->onPlayerSelect(1);
    EXPECT_TRUE(win()->subMenuOpen()) << "a second tap opens the pop-up";
    EXPECT_TRUE(capture->sent().empty());
}

TEST_F(Ranking, PagingStopsAtBothEnds) {
    RankModel::instance().openRankWin();
    capture->clearSent();
    win()->onNextPageClick();
    EXPECT_TRUE(capture->sent().empty()) << "no page count yet";
    page(1, 1, 2, 6);
    // The page just received made the window ask for row 1's look; without clearing, that request
    // would spoil the empty check that follows.
    capture->clearSent();
    win()->onPrePageClick();
    EXPECT_TRUE(capture->sent().empty()) << "previous on page 1";
    win()->onNextPageClick();
    // No answer for page 2 arrives between the two clicks, yet the second must send nothing: page
    // 2 of 2 was already asked for by the first.
    win()->onNextPageClick();
    const auto sent = capture->sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, Body().u8(1).u16(2).u8(0).bytes());
}

TEST_F(Ranking, RowRulesAndLooks) {
    // These rules are static and need no window. A value without an icon or look kind gives an
    // empty optional, so 0 must not be mistaken for an icon number.
    EXPECT_EQ(RankWin::headTitleIcon(5), 2);
    EXPECT_EQ(RankWin::headTitleIcon(3), 1);
    EXPECT_FALSE(RankWin::headTitleIcon(0).has_value());
    EXPECT_EQ(RankWin::campPrefix(2), "[魔]");
    EXPECT_EQ(RankWin::campPrefix(-1), "[魔]");
    EXPECT_EQ(RankWin::campPrefix(0), "[无]");
    EXPECT_EQ(RankModel::lookKindOf(3), 1);
    EXPECT_EQ(RankModel::lookKindOf(9), 7);
    EXPECT_FALSE(RankModel::lookKindOf(1).has_value());

    RankModel::instance().openRankWin();
    // Body 1001 with -1 for the other parts: the weapon falls back to model 1000, while the wing
    // stays absent.
    capture->peer.send(26, 100, Body().u8(1).i32(1001).i32(-1).i32(-1).bytes());
    settle();
    const auto look = shownLook();
    ASSERT_NE(look, nullptr);
    // The weapon loads once the body has.
    for (int i = 0; i < 40 && look->getPart(ShowModelNode::Part::Weapon) == nullptr; ++i) step(1, 0.05f);
    const auto& body = look->getPart(ShowModelNode::Part::Body);
    const auto& weapon = look->getPart(ShowModelNode::Part::Weapon);
    // If the weapon has not loaded after the 40 steps above, the loop ends and the assertions
    // report it, so a failed load cannot hang the test.
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->getFilePath(), "frame_res/csb/uishow/human/1001/act_all.csb");
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->getFilePath(), "frame_res/csb/uishow/weapon/1000/act_all.csb")
        << "weapon -1 shows the default look";
    EXPECT_EQ(look->getPart(ShowModelNode::Part::Wing), nullptr);
}

// A tapped row's look stands inside the look panel, not off its corner over
// the list and the own rank below it.
TEST_F(Ranking, ATappedRowsLookStandsInsideTheLookPanel) {
    // The tap goes to a point on the screen and not straight to the row's handler, so these
    // windows are hidden to keep them from getting in its way.
    for (const char* name : {"loginWin", "enterWin"}) UIManager::instance().hide_window(name);
    RankModel::instance().openRankWin();
    page(1, 1, 1, 3);
    // Drops the request for row 1 that the page caused, which leaves the tap on row 2 as the
    // source of the single message expected.
    capture->clearSent();
    engine::tapAt(engine::tapPoint(*win()->seekWidgetByName("Panel_rank2")));
    settle();
    const auto sent = capture->sent();
    ASSERT_EQ(sent.size(), 1u) << "the tap asks for the row's look";
    EXPECT_EQ(sent[0].body, Body().u8(1).i32(502).bytes());
    capture->peer.send(26, 100, Body().u8(1).i32(1001).i32(-1).i32(-1).bytes());
    settle();
    auto panel = win()->seekWidgetByName("panel_hero");
    const auto look = shownLook();
    ASSERT_NE(look, nullptr) << "the look is drawn";
    // A body is drawn about 110 px above and below its origin.
    const engine::Size size = panel->getContentSize();
    // The look is a child of the panel, so its position can be compared with the panel's size: the
    // middle half across, and at least 110 from the top and bottom edges.
    const engine::Vec2 at = look->getPosition();
    EXPECT_GE(at.x, size.width * 0.25f);
    EXPECT_LE(at.x, size.width * 0.75f);
    EXPECT_GE(at.y, 110.0f);
    EXPECT_LE(at.y, size.height - 110.0f);
    // Under the look the panel still says whose it is and what the list ranks.
    for (const auto& [name, shown] : {std::pair{"Text_pname", "玩家2"}, std::pair{"text_fightvalue", "89999"},
                                      std::pair{"Text_showAttrText", "战力:"}}) {
        auto t = std::dynamic_pointer_cast<engine::Text>(win()->seekWidgetByName(name));
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->getString(), shown) << name;
    }
}

TEST_F(Ranking, MenuPositionsSixAndSevenListSectsAndTheHandbook) {
    // The menu position is not the list type: position 7 opens type 15 and position 6 opens type
    // 14.
    RankModel::instance().openRankWinEx(7);
    EXPECT_EQ(win()->currentType(), 15);
    RankModel::instance().openRankWinEx(6);
    EXPECT_EQ(win()->currentType(), 14);
    // Camp 0 gives the prefix [无]. In this list the two columns swap, so the prefix moves with the
    // sect into the name column.
    page(14, 1, 1, 1, 1, 0);
    EXPECT_EQ(text("Panel_rank1", "Text_name"), "[无]青云宗") << "the sect in the name column";
    EXPECT_EQ(text("Panel_rank1", "Text_guild"), "玩家1");
    EXPECT_EQ(win()->seekWidgetByName<engine::Text>("Text_gang")->getString(), "仙宗名");
    capture->clearSent();
    // Position 3 with child 2 resolves to type 4, and the last request must ask for page 1 of that
    // type, not of the list shown before.
    RankModel::instance().openRankWinEx(3, 2);
    EXPECT_EQ(win()->currentType(), 4) << "a preselected child asks for its own list";
    const auto sent = capture->sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().body, Body().u8(4).u16(1).u8(0).bytes());
}

}  // namespace
