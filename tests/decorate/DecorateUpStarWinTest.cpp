// The star-up and resolve windows: the first request and the refusals before
// a state, at the top and without material; the star states of star 0 and 10
// and of another kind; progress only; the resolve list in rows of six, the
// choice by tap and select-all, the total, the request and the rebuilt list
// after the reply; the long press opening the tooltip every second.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/Timer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/decorate_up_star/model/DecorateUpStarModel.h"
#include "gamecore/systems/decorate_up_star/view/DecorateResolveWin.h"
#include "gamecore/systems/decorate_up_star/view/DecorateUpStarWin.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "tests/decorate/DecorateFixture.h"
#include "tests/support/TipReader.h"

namespace decoratetest {
namespace {

// Drives the star-up and resolve windows through server frames, taps and direct handler calls,
// then reads back their widgets and the frames they send. A star-up window asks for its state on
// opening and acts on presses only once a state of its own kind has arrived. The resolve window
// lists the matching bag stacks, keeps one chosen flag per stack and sends the chosen ones. Its
// reply makes it read the bag again, so tests must update the bag before delivering that reply.
constexpr int kMaterial = 50065;

class DecorateUpStarWinTest : public DecorateFixture {
protected:
    // Earlier frames are dropped before the window opens, so capture then holds just what the
    // opening itself sends. Call forget() again before checking a later press.
    std::shared_ptr<DecorateUpStarWin> openUpStar(int type) {
        forget();
        return UIManager::instance().showWindowAs<DecorateUpStarWin>(DecorateUpStarWin::kWindowName, type);
    }
    std::shared_ptr<DecorateResolveWin> openResolve(int type) {
        forget();
        return UIManager::instance().showWindowAs<DecorateResolveWin>(DecorateResolveWin::kWindowName, type);
    }
    // Both state frames share this layout: kind, star, then a four-byte progress. Sub 146 answers
    // the opening request and 147 an upgrade.
    void state(int sub, int type, int star, int progress) {
        deliver(26, static_cast<std::uint8_t>(sub),
                Body().u8(static_cast<std::uint8_t>(type)).u8(static_cast<std::uint8_t>(star)).i32(progress));
    }
    template <typename T>
    static std::string text(const GUIWindow& w, const std::string& name) {
        return w.seekWidgetByName<T>(name)->getString();
    }
    static bool visible(const GUIWindow& w, const std::string& name) { return w.seekWidgetByName(name)->isVisible(); }
    static std::string starImage(const GUIWindow& w, int i) {
        return w.seekWidgetByName<engine::ImageView>("Image_stars" + std::to_string(i))->getRenderFile();
    }
    static float bar(const GUIWindow& w) { return w.seekWidgetByName<engine::LoadingBar>("LoadingBar_exp")->getPercent(); }
};

TEST_F(DecorateUpStarWinTest, BeforeTheFirstStateNothingIsSent) {
    auto win = openUpStar(2);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{{26, 146, Body().u8(2)}}));
    EXPECT_EQ(text<engine::Text>(*win, "text_title"), "头像框升级");
    EXPECT_EQ(bar(*win), 0.0f);
    forget();
    // With nine materials in the bag, the missing state is the one thing left to stop the press.
    // It is ignored silently, without a notice.
    fillBag({stack(1, kMaterial, 9)});
    win->pressUpgrade();
    EXPECT_TRUE(capture->sent().empty());
    EXPECT_TRUE(notices().empty());
}

TEST_F(DecorateUpStarWinTest, StarZeroShowsZerosAndRowOne) {
    fillBag({stack(1, kMaterial, 3)});
    auto win = openUpStar(1);
    ASSERT_NE(win, nullptr);
    state(146, 1, 0, 0);
    EXPECT_EQ(win->shownStar(), 0);
    // Star 0 has no table row, so the current side has to show zeros instead of reading a row.
    EXPECT_EQ(text<engine::Text>(*win, "text_cur_fight"), "0");
    // The head's star 1: 200000 of type 3, 30000 of type 5 and 10000 of type 7.
    EXPECT_EQ(text<engine::Text>(*win, "text_next_fight"), "62000");
    EXPECT_TRUE(visible(*win, "image_fight_up"));
    const std::vector<std::string> names{"生命", "攻击", "防御"};
    const std::vector<std::string> next{"200000", "30000", "10000"};
    for (int i = 1; i <= 3; ++i) {
        const auto n = std::to_string(i);
        EXPECT_EQ(text<engine::Text>(*win, "cur_txt_" + n), names[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(text<engine::Text>(*win, "cur_value_" + n), "0");
        EXPECT_EQ(text<engine::Text>(*win, "next_value_" + n), next[static_cast<std::size_t>(i - 1)]);
        EXPECT_TRUE(visible(*win, "upFlag_" + n));
    }
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(starImage(*win, i), DecorateUpStarWin::kGreyStar) << i;
    // The need comes from the row aimed at, star 1, and the owned number from the bag: 1 needed, 3
    // owned.
    EXPECT_EQ(text<engine::Text>(*win, "item_need_count"), "x 1 (拥有3个)");
    EXPECT_EQ(text<engine::Text>(*win, "itemName"), "分解精华");
    EXPECT_EQ(win->materialSlot()->getItemId(), kMaterial);
    EXPECT_EQ(bar(*win), 0.0f);

    forget();
    win->pressUpgrade();
    // The request names only the kind; neither the star nor the material count is sent.
    EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{{26, 147, Body().u8(1)}}));
}

TEST_F(DecorateUpStarWinTest, StarTenIsFullAndRefusesMore) {
    auto win = openUpStar(3);
    ASSERT_NE(win, nullptr);
    state(146, 3, 10, 2);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(starImage(*win, i), DecorateUpStarWin::kLitStar) << i;
    // At the top the bar is full whatever progress the server sends, here 2.
    EXPECT_EQ(bar(*win), 100.0f);
    EXPECT_FALSE(visible(*win, "image_fight_up"));
    for (int i = 1; i <= 3; ++i) {
        const auto n = std::to_string(i);
        EXPECT_FALSE(visible(*win, "upFlag_" + n));
        // The row aimed at is capped at star 10, so both columns read the same row and there is no
        // rise to flag.
        EXPECT_EQ(text<engine::Text>(*win, "cur_value_" + n), text<engine::Text>(*win, "next_value_" + n));
    }
    EXPECT_EQ(text<engine::Text>(*win, "item_need_count"), "x 4 (拥有0个)");
    forget();
    win->pressUpgrade();
    EXPECT_TRUE(capture->sent().empty());
    ASSERT_FALSE(notices().empty());
    // The bag is empty too, so this notice also fixes the order of the refusals: the top star is
    // checked before the material.
    EXPECT_EQ(notices().back(), "已达到满级");
}

TEST_F(DecorateUpStarWinTest, ShortMaterialAnotherKindAndProgressOnly) {
    fillBag({stack(1, kMaterial, 1)});
    auto win = openUpStar(1);
    ASSERT_NE(win, nullptr);
    // Star 4 aims at row 5, whose cost is more than the single material in the bag, so the press
    // below must be refused.
    state(146, 1, 4, 1);
    EXPECT_NEAR(bar(*win), 100.0f / 3.0f, 0.01f) << "1 of the 3 that star 5 needs";
    forget();
    win->pressUpgrade();
    EXPECT_TRUE(capture->sent().empty());
    ASSERT_FALSE(notices().empty());
    EXPECT_EQ(notices().back(), "物品不足");

    // The window was opened for kind 1. A frame for kind 3 must leave both star and bar alone, or
    // one kind's upgrade would overwrite another's display.
    state(147, 3, 7, 1);
    EXPECT_EQ(win->shownStar(), 4) << "another kind changes nothing";
    EXPECT_NEAR(bar(*win), 100.0f / 3.0f, 0.01f);

    const std::string fight = text<engine::Text>(*win, "text_cur_fight");
    // The star stays at 4 and only progress moves, 3 of 3, so the bar fills while the fight value
    // must not change.
    state(147, 1, 4, 3);
    EXPECT_EQ(bar(*win), 100.0f);
    EXPECT_EQ(text<engine::Text>(*win, "text_cur_fight"), fight);
    // Counted before the short frame below goes out, so it covers the well-formed ones alone.
    EXPECT_EQ(errorBanners(26), 0u);
    // Progress goes back to 0 first, which gives the short frame a known state to leave untouched.
    state(147, 1, 4, 0);
    // Kind and star are present but the four progress bytes are missing. Star 5 must not be taken
    // over before the whole body has been read.
    deliver(26, 147, Body().u8(1).u8(5));
    EXPECT_EQ(win->shownStar(), 4) << "a short reply changes nothing";
    EXPECT_EQ(bar(*win), 0.0f);
}

TEST_F(DecorateUpStarWinTest, ResolveListsRowsOfSixAndSendsTheChosenStacksWhole) {
    ItemModel::BagList bag;
    // Seven heads, 62018 to 62024, with series 100 to 106. The first stack holds 5 so that totals
    // counted by stack and by item differ.
    for (int i = 0; i < 7; ++i) bag.push_back(stack(100 + i, 62018 + i, i == 0 ? 5 : 1));
    bag.push_back(stack(200, kMaterial, 4));
    fillBag(bag);
    // The star-up window stays open beneath, so the end of the test can check that the resolve
    // reply refreshes its owned count as well.
    auto up = openUpStar(1);
    state(146, 1, 0, 0);
    auto win = openResolve(1);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(text<engine::Text>(*win, "text_resolve_tip"),
              "头像道具可以分解成头像精华，\n分解后所选头像消失，请先激活头像！");
    EXPECT_EQ(win->stacks().size(), 7u);
    const auto& rows = win->seekWidgetByName<engine::ListView>("list_item")->getItems();
    ASSERT_EQ(rows.size(), 2u);
    // Seven stacks fill one row of six and leave one over; the material stack is not offered.
    EXPECT_EQ(rows[0]->getChildren().size(), 6u);
    EXPECT_EQ(rows[1]->getChildren().size(), 1u);
    EXPECT_EQ(text<engine::Text>(*win, "itemCount"), "0");

    win->pressResolve();
    // openResolve() dropped the earlier frames, so an empty list also shows that opening this
    // window sends nothing.
    EXPECT_TRUE(capture->sent().empty());
    ASSERT_FALSE(notices().empty());
    EXPECT_EQ(notices().back(), "请先选择分解物品");

    tap(*win->slots()[0]->view);
    EXPECT_TRUE(win->chosen()[0]);
    auto check = win->slots()[0]->view->getChildByName<engine::ImageView>("check_mark");
    EXPECT_TRUE(check->isVisible());
    EXPECT_EQ(check->getRenderFileType(), engine::TextureResType::Frame);
    EXPECT_NE(engine::SpriteFrameCache::getInstance().getSpriteFrameByName(DecorateResolveWin::kCheckMark), nullptr)
        << "the check mark comes from the sheet";
    EXPECT_EQ(text<engine::Text>(*win, "itemCount"), "5") << "one stack of 5";
    // Calls the release handler directly, without a press before it; the choice flips on release.
    // Stack 3 holds one head, so 5 + 1 gives 6.
    win->releaseSlot(3);
    EXPECT_EQ(text<engine::Text>(*win, "itemCount"), "6");
    forget();
    win->pressResolve();
    // Each chosen stack goes out with its full count, in list order: series 100 with 5, then 103
    // with 1.
    EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{{26, 148, Body().u8(2).u64(100).u16(5).u64(103).u16(1)}}));

    // The server took the two stacks: the reply rebuilds from the bag.
    fillBag({stack(200, kMaterial, 10), bag[1], bag[2]});
    deliver(26, 148);
    EXPECT_EQ(win->stacks().size(), 2u);
    // The flags are indexed by position, so they must be cleared and resized with the list; old
    // flags 0 and 3 would point at other stacks or past the end.
    EXPECT_EQ(win->chosen(), (std::vector<bool>{false, false}));
    EXPECT_EQ(text<engine::Text>(*win, "itemCount"), "0");
    EXPECT_EQ(text<engine::Text>(*up, "item_need_count"), "x 1 (拥有10个)");
}

TEST_F(DecorateUpStarWinTest, SelectAllAndAFreshOpeningChoosesNothing) {
    fillBag({stack(1, 62018, 2), stack(2, 62019, 3)});
    auto win = openResolve(1);
    ASSERT_NE(win, nullptr);
    auto box = win->seekWidgetByName<engine::CheckBox>("check_box");
    tap(*box);
    EXPECT_EQ(win->chosen(), (std::vector<bool>{true, true}));
    EXPECT_EQ(text<engine::Text>(*win, "itemCount"), "5");
    tap(*box);
    EXPECT_EQ(win->chosen(), (std::vector<bool>{false, false}));
    EXPECT_EQ(text<engine::Text>(*win, "itemCount"), "0");
    // Everything is chosen just before closing, so a choice carried over to the next opening would
    // be seen.
    win->setSelectAll(true);
    // Drops the test's own reference, so that it does not keep the window alive past the hide.
    win.reset();
    UIManager::instance().hide_window(DecorateResolveWin::kWindowName);
    win = openResolve(1);
    EXPECT_EQ(win->chosen(), (std::vector<bool>{false, false}));
    EXPECT_EQ(text<engine::Text>(*win, "itemCount"), "0");
    // The bag holds heads only, so this opening for bubbles has nothing to list and must still
    // succeed.
    EXPECT_TRUE(openResolve(3) != nullptr);
}

TEST_F(DecorateUpStarWinTest, HoldingASlotOpensTheTooltipEverySecond) {
    fillBag({stack(1, 62020, 1)});
    auto win = openResolve(1);
    ASSERT_NE(win, nullptr);
    win->pressSlot(0);
    EXPECT_TRUE(win->holding());
    // Each second of the hold opens the tooltip again.
    for (float seconds : {1.25f, 1.0f}) {
        testsupport::closeTips();
        advance(seconds);
        auto shown = testsupport::shownTip();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->itemId, 62020);
    }
    win->releaseSlot(0);
    EXPECT_FALSE(win->holding());
    EXPECT_TRUE(win->chosen()[0]) << "a release after a hold still flips the choice";
    win->pressSlot(0);
    // A cancel ends the hold like a release does, but must not flip the choice.
    win->cancelSlot();
    EXPECT_FALSE(win->holding());
    EXPECT_TRUE(win->chosen()[0]) << "a cancel leaves the choice";
    win->pressSlot(0);
    UIManager::instance().hide_window(DecorateResolveWin::kWindowName);
    testsupport::closeTips();
    // Two seconds would cover two ticks if the timer had outlived the window.
    advance(2.0f);
    EXPECT_FALSE(testsupport::shownTip()) << "closing stops the timer";
}

}  // namespace
}  // namespace decoratetest
