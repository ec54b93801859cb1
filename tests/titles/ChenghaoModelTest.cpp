// The collectible-title model: the shipped title table looked up by id, the
// title lists and news the loopback game-server peer sends, the push-tips
// (held back inside dungeons), title 17 worn at once, the channel test, the
// requests read byte for byte at the peer, and short replies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Layout.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/chenghao/model/ChenghaoModel.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"
#include "gamecore/systems/common/ui/tips/tanchuangTips.h"
#include "tests/support/SelfOpened.h"
#include "tests/support/ShotWindow.h"
#include "native/system/SystemHelpers.h"
#include "tests/control/ControlTest.h"

namespace {

using testsupport::Body;
using testsupport::SentFrame;

// Fixture for the title model. The model, the tips, the queue and the dungeon state are shared by
// the whole process, so SetUp and TearDown both clear them and no test depends on the one that ran
// before.
class Titles : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // The push-tips go on the UI root, built from the shipped layout.
        useShippedLayouts("res/ui/csd/tanchuang_tips");
        UIManager::instance().switchScene(scene.get());
        model().fini();
        // fini() empties the titles but leaves the dot as it was, so the dot has to be cleared
        // separately or it would carry over from an earlier test.
        model().setNotice(false);
        tanchuangTips::destroy();
        tanchuangTips::forgetClosed();
        SelfOpenQueue::clear();
        testsupport::leaveDungeon();
        // The log capture starts last and is released first in TearDown, so banner() sees only
        // what was logged while the test itself ran.
        log = std::make_unique<native::ScopedLogCapture>();
    }
    void TearDown() override {
        log.reset();
        tanchuangTips::destroy();
        SelfOpenQueue::clear();
        testsupport::leaveDungeon();
        model().fini();
        ControlTest::TearDown();
    }
    static ChenghaoModel& model() { return ChenghaoModel::instance(); }
    // The dispatcher logs this text when handling a packet of system 43 fails. It is how a test
    // tells a rejected packet from one that was accepted without effect.
    bool banner() const { return log->contains("PacketDispatcher Error Begin--sid=43"); }

    // (43, 1): worn, special, then {id, seconds left, state}...
    static Body list(int current, int special, const std::vector<ChenghaoEntry>& entries) {
        // Three 16-bit fields come first, then 7 bytes for each entry: a 16-bit id, 32-bit seconds
        // and an 8-bit state. A list with one entry is therefore 6 + 7 = 13 bytes long.
        Body b;
        b.u16(static_cast<std::uint16_t>(current)).u16(static_cast<std::uint16_t>(special));
        b.u16(static_cast<std::uint16_t>(entries.size()));
        for (const auto& e : entries) b.u16(static_cast<std::uint16_t>(e.id)).i32(e.leftTime).u8(static_cast<std::uint8_t>(e.state));
        return b;
    }
    static Body news(const std::vector<int>& ids) {
        Body b;
        // The count is a single byte here, unlike the 16-bit count of the list, so one news packet
        // can name at most 255 titles.
        b.u8(static_cast<std::uint8_t>(ids.size()));
        for (int id : ids) b.u16(static_cast<std::uint16_t>(id));
        return b;
    }

    std::unique_ptr<native::ScopedLogCapture> log;
};

TEST_F(Titles, TheTableIsLookedUpByIdAndKeepsItsOrder) {
    const auto* prize = model().getConfById(1);
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->Desc, "开服活动坐骑排行第一");
    EXPECT_EQ(prize->attrs, (AttributeList{{5, 2250}, {7, 750}, {3, 15000}}));
    EXPECT_EQ(prize->titleType, 2);
    ASSERT_NE(model().getConfById(61064), nullptr) << "a large id is no list position";
    EXPECT_EQ(model().getConfById(61064)->id, 61064);
    // Id 6 has no row, although the table has far more than six positions' worth of ids. The
    // lookup must go by the id field and answer null for a gap, not return whichever row lies
    // nearby.
    EXPECT_EQ(model().getConfById(6), nullptr);
    EXPECT_EQ(model().getConf().front().id, 1);
    EXPECT_EQ(model().getConf()[4].id, 5);
}

TEST_F(Titles, ListsMergeByIdAndSetTheDot) {
    deliver(43, 1, list(3, 0, {{1, 0, 1}, {3, 0, 1}, {18, 3600, 0}}));
    EXPECT_EQ(model().getCurrentId(), 3);
    EXPECT_EQ(model().getInfo().size(), 3u);
    EXPECT_TRUE(model().getNotice()) << "title 18 waits to be activated";

    // This list names only title 18. Its entry is replaced, titles 1 and 3 stay, and the worn and
    // special ids are taken over as sent. With 18 now in state 1 nothing waits any more, so the
    // dot goes out.
    deliver(43, 1, list(18, 20, {{18, 3500, 1}}));
    EXPECT_EQ(model().getInfoById(18), (ChenghaoEntry{18, 3500, 1}));
    EXPECT_EQ(model().getInfo().size(), 3u) << "entries not named stay";
    EXPECT_EQ(model().getSpecialCurrentId(), 20);
    EXPECT_FALSE(model().getNotice());

    // An empty list still carries the worn id, so it takes the title off. It removes none of the
    // three entries, because lists merge and do not replace.
    deliver(43, 1, list(0, 0, {}));
    EXPECT_EQ(model().getCurrentId(), 0);
    EXPECT_EQ(model().getInfo().size(), 3u);
    EXPECT_FALSE(model().getNotice());

    model().setNotice(true);
    model().fini();
    EXPECT_TRUE(model().getInfo().empty());
    EXPECT_TRUE(model().getNotice()) << "the dot stays until the next list";
}

TEST_F(Titles, AnActivationIsPendingUntilTheNextListAndClosesItsTip) {
    deliver(43, 2, news({10}));
    ASSERT_NE(tanchuangTips::titleTip(10), nullptr);
    // Frames sent so far are dropped, so the comparison below holds just the activation request.
    forget();
    model().reqActive(10);
    EXPECT_EQ(model().pendingActivation(), 10);
    EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{{43, 3, Body().u16(10)}}));
    // The answer to an activation is an ordinary list. Its arrival sets the pending id back to -1,
    // which stands for none, and closes the tip of the title.
    deliver(43, 1, list(0, 0, {{10, 0, 1}}));
    EXPECT_EQ(model().pendingActivation(), -1);
    EXPECT_EQ(tanchuangTips::titleTip(10), nullptr);
}

TEST_F(Titles, NewsShowTipsOutdoorsAndHoldTheLastOneBackInDungeons) {
    deliver(43, 2, news({10, 11}));
    EXPECT_EQ(tanchuangTips::titleTipCount(), 1u) << "one tip at a time, in the corner they share";
    ASSERT_NE(tanchuangTips::titleTip(10), nullptr);
    ASSERT_TRUE(testsupport::tapToClose(tanchuangTips::titleTipKey(10)));
    // Title 11 has been waiting in the queue since the news came. Closing the first tip frees the
    // place, and pumping the queue brings up the next one.
    SelfOpenQueue::pump();
    EXPECT_EQ(tanchuangTips::titleTipCount(), 1u);
    EXPECT_NE(tanchuangTips::titleTip(11), nullptr) << "the next when the player closed the first";
    tanchuangTips::destroy();

    enter(7);
    // Inside a dungeon there is room for one id only, and each title overwrites the one before: of
    // 10, 11 and 12 just 12 is kept for later.
    deliver(43, 2, news({10, 11, 12}));
    EXPECT_EQ(tanchuangTips::titleTipCount(), 0u);
    EXPECT_EQ(model().deferredTip(), 12);
    // The callback checks the scene itself. Called while still in a dungeon it must keep the id,
    // or the tip would be lost before the player could see it.
    model().enterSceneCB();
    EXPECT_EQ(tanchuangTips::titleTipCount(), 0u) << "still in a dungeon";

    enter(0);
    model().enterSceneCB();
    EXPECT_EQ(tanchuangTips::titleTipCount(), 1u);
    EXPECT_NE(tanchuangTips::titleTip(12), nullptr);
    EXPECT_EQ(model().deferredTip(), std::nullopt);
}

// The title's effect (placed at 89, 70 of the tip's picture box, the jade's
// slot at its centre) stands in the middle of the tip, between its heading
// and its line, so the heading stays readable.
TEST_F(Titles, ATitleTipsEffectStandsInTheMiddleOfTheTipClearOfItsTexts) {
    deliver(43, 2, news({10}));
    const auto tip = tanchuangTips::titleTip(10);
    ASSERT_NE(tip, nullptr);
    const auto widget = [&](const char* name) {
        const auto found = engineUIHelper::seekWidgetByName(tip.get(), name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    };
    const auto picture = widget("Image_1");
    ASSERT_NE(picture, nullptr);
    const engine::Rect panel = testsupport::windowBox(*widget("Panel_Tips"));
    const engine::Rect heading = testsupport::windowBox(*widget("Text_equipname"));
    const engine::Rect line = testsupport::windowBox(*widget("textSaid"));
    // Both points are local to the picture, so they are converted to world space before being
    // compared with the window boxes of the texts.
    const engine::Vec2 effect = picture->convertToWorldSpace({89, 70});
    const engine::Size size = picture->getContentSize();
    const engine::Vec2 centre = picture->convertToWorldSpace({size.width / 2, size.height / 2});
    EXPECT_NEAR(effect.x, panel.getMidX(), 4.0f) << "the effect at the tip's middle";
    EXPECT_NEAR(effect.x, centre.x, 1.0f) << "where the jade's slot is";
    EXPECT_NEAR(effect.y, centre.y + 10.0f, 1.0f) << "the slot stands 10 px over the centre";
    // Our title plates are about 40 px high at the tip's scale.
    EXPECT_LE(effect.y + 20.0f, heading.getMinY()) << "the plate under the heading";
    // World y grows upwards, so the line lies below the effect. Half of the 40 px plate is 20,
    // which is taken off the effect's centre to get the lower edge of the plate.
    EXPECT_GE(effect.y - 20.0f, line.getMaxY()) << "the plate over the line";
}

// A HUD built again while a tip shows (back from a dungeon) does not cover
// it: the tip lies above the HUD and under the windows.
TEST_F(Titles, ATitleTipStaysAboveAHudBuiltAfterIt) {
    deliver(43, 2, news({10}));
    const auto tip = tanchuangTips::titleTip(10);
    ASSERT_NE(tip, nullptr);
    auto hud = engine::Layout::create();
    UIManager::instance().get_ui_root()->addChild(hud, UIManager::kMainZOrder);
    const auto& order = UIManager::instance().get_ui_root()->getChildren();
    const auto at = [&](const engine::NodePtr& node) { return std::find(order.begin(), order.end(), node) - order.begin(); };
    // The HUD was added last, so the child list may still have it behind the tip. Sorting puts the
    // children in z order, and only then does a position in the list tell what is drawn later.
    UIManager::instance().get_ui_root()->sortAllChildren();
    EXPECT_GT(at(tip), at(hud)) << "drawn after the HUD";
    EXPECT_LT(tip->getLocalZOrder(), UIManager::kWindowZOrder) << "under the windows";
    // The UI root is shared, so the HUD is taken off again and does not stay among its children
    // for later tests.
    hud->removeFromParent();
}

TEST_F(Titles, TitleSeventeenIsActivatedAndWornAtOnceEvenInADungeon) {
    // In a dungeon other news would be held back. Title 17 skips both the tip and the deferred
    // slot: the activation goes out first and the wear request follows at once, without waiting
    // for an answer.
    enter(7);
    forget();
    deliver(43, 2, news({17}));
    EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{{43, 3, Body().u16(17)}, {43, 2, Body().u16(17).i8(0)}}));
    EXPECT_EQ(model().deferredTip(), std::nullopt);
    EXPECT_EQ(tanchuangTips::titleTipCount(), 0u);
}

TEST_F(Titles, RequestsAreByteExact) {
    forget();
    model().reqInfo();
    model().reqSelect(20, 1);
    // Leaving out the second argument sends 0 for it. The byte is still written, so a wear request
    // has the same length in both forms.
    model().reqSelect(0);
    EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{{43, 1, {}}, {43, 2, Body().u16(20).i8(1)}, {43, 2, Body().u16(0).i8(0)}}));
}

TEST_F(Titles, TheChannelTestNeedsBothIdsAndAMatchingRow) {
    struct Case {
        int ditch, plat;
        bool want;
    };
    // Only 1001 on platform 1 matches a row. 1002 has the right platform but no row, and a zero in
    // either place fails even though the other id is a good one.
    for (const Case& c : {Case{1001, 1, true}, Case{1002, 1, false}, Case{0, 1, false}, Case{1001, 0, false}}) {
        EXPECT_EQ(model().isHaveDitchTitle(c.ditch, c.plat), c.want) << c.plat << "-" << c.ditch;
    }
}

TEST_F(Titles, AShortListChangesNothing) {
    deliver(43, 1, list(3, 0, {{1, 0, 1}}));
    // The count says two entries but only one follows. That entry is complete, yet neither title 2
    // nor the new worn id 4 may be stored: the packet has to be read to its end before the model
    // changes.
    deliver(43, 1, Body().u16(4).u16(0).u16(2).u16(2).i32(0).u8(0));
    EXPECT_TRUE(banner());
    EXPECT_EQ(model().getCurrentId(), 3);
    EXPECT_FALSE(model().getInfoById(2));
}

}  // namespace
