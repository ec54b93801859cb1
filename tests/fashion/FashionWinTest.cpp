// The fashion window against the loopback game-server peer: the display
// order by state, the list reply selecting the worn fashion, the rows (grey
// by each fashion's own entry), the details per state, the time-left text,
// the combat power with the suit rate, the suit labels, the stars and the
// material of the next star, and the buttons' requests.
#include <gtest/gtest.h>

#include <vector>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/clothes/model/ClothesModel.h"
#include "gamecore/systems/clothes/view/ClothesWin.h"
#include "gamecore/systems/common/ui/EquipDialog.h"
#include "tests/control/ControlTest.h"
#include "tests/fashion/FashionBodies.h"
#include "tests/support/BagItems.h"

namespace {

using testsupport::Body;
using testsupport::SentFrame;
using namespace fashiontest;

// Opens ClothesWin through ClothesModel, delivers list and star replies, and checks the widgets by
// their layout names or the requests the taps send. The display order is fixed when the window is
// built, so tests that depend on it deliver a list before opening. A list that arrives while the
// window is open refreshes it and normally selects the worn fashion. Rows are addressed by
// position, so a fashion id goes through indexOf first, whereas updateSelect takes the id itself.
// The window and the models live in singletons, which are cleared around each test.
class FashionWin : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        useShippedLayouts("res/ui/clothes");
        useShippedLayouts("res/ui/csd/clothes");
        // The equip prompt needs this directory too: the model tests open that dialog with these
        // layouts alone.
        useShippedLayouts("res/ui/csd/main");
        UIManager::instance().reset();
        UIManager::instance().switchScene(scene.get());
        ClothesModel::instance().reset();
        ItemModel::instance().fini();
    }
    void TearDown() override {
        // The window is closed before the models it shows are reset.
        UIManager::instance().hide_window(ClothesWinView::kWindowName);
        ClothesModel::instance().reset();
        ItemModel::instance().fini();
        UIManager::instance().reset();
        ControlTest::TearDown();
    }
    // A touch that begins and ends at the widget's centre, then one frame.
    void tap(const engine::Widget& target) {
        const engine::Size size = target.getContentSize();
        // The centre is taken in the widget's own coordinates and then converted, so position and
        // scrolling are accounted for. A row must have been laid out by a frame first, or the
        // point would miss it.
        const engine::Vec2 where = target.convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
        backend.input().touchBegan(1, where);
        backend.input().touchEnded(1, where);
        run(kFrame);
    }
    std::shared_ptr<ClothesWin> open() {
        ClothesModel::instance().openClothesWin();
        // Looked up after opening instead of returned by the model, so the result may be null and
        // tests assert it before use.
        return ClothesWin::find();
    }
    template <class T>
    static std::shared_ptr<T> at(const ClothesWin& win, const char* name) {
        return win.seekWidgetByName<T>(name);
    }
    // The name must belong to a Text in the layout, because the looked-up pointer is used without
    // a check.
    static std::string text(const ClothesWin& win, const char* name) { return at<engine::Text>(win, name)->getString(); }
    static std::vector<int> order(const ClothesWin& win) {
        std::vector<int> ids;
        for (const auto* row : win.displayOrder()) ids.push_back(row->id);
        return ids;
    }
    template <class T>
    static std::shared_ptr<T> inItem(const ClothesWin& win, int id, const char* name) {
        // The id must be in the display order, since the optional from indexOf is dereferenced
        // directly. The search stays inside that row, because the rows repeat the same widget
        // names.
        return std::dynamic_pointer_cast<T>(engineUIHelper::seekWidgetByName(win.listItem(*win.indexOf(id)).get(), name));
    }
    // Whether the selection's rim is drawn round the fashion's row.
    static bool rimmed(const ClothesWin& win, int id) {
        // Only direct children of the row count, and an image must be visible and show the
        // selection file, so a hidden rim is read as no rim.
        auto row = win.listItem(*win.indexOf(id));
        for (const auto& child : row->getChildren()) {
            auto image = std::dynamic_pointer_cast<engine::ImageView>(child);
            if (image && image->isVisible() && image->getRenderFile() == ClothesWin::kSelectImage) return true;
        }
        return false;
    }
};

TEST_F(FashionWin, TheListIsSortedByStateWhenTheWindowIsBuilt) {
    auto before = open();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(order(*before), (std::vector<int>{1, 2, 3, 4, 5, 6})) << "before any list every row is not gained";
    EXPECT_EQ(before->listView()->getItems().size(), 6u);
    // Lets go of the test's own reference, so that it does not keep the first window alive after
    // hiding; the next open has to build and sort anew.
    before.reset();
    UIManager::instance().hide_window(ClothesWinView::kWindowName);
    run(0.1f);

    // 6 expired, 2 worn, 5 can be activated, 1 can be worn; 3 and 4 not gained.
    deliver(163, 1, list(2, {{6, 0, 1, 1, 0}, {2, 0, 0, 1, 0}, {5, 0, 0, 0, 0}, {1, 0, 0, 1, 0}}));
    auto win = open();
    ASSERT_NE(win, nullptr);
    // The ranks run: can be activated, worn, can be worn, expired, not gained. Within one rank the
    // lower id comes first here, as 3 before 4 shows. The order of the entries in the reply plays
    // no part.
    EXPECT_EQ(order(*win), (std::vector<int>{5, 2, 1, 6, 3, 4}));
    // The list keeps its order while open; a new list only moves the selection.
    deliver(163, 1, list(1, {{1, 0, 0, 1, 0}}));
    EXPECT_EQ(order(*win), (std::vector<int>{5, 2, 1, 6, 3, 4}));
    // Fashion 1 is now worn and the others have lost their entries, which a fresh sort would put
    // differently; the rows stay, and just the selected position changes.
    EXPECT_EQ(win->curIndex(), *win->indexOf(1));
}

TEST_F(FashionWin, WithNothingWornTheListReplySelectsNoRowAndFillsNothing) {
    auto win = open();
    ASSERT_NE(win, nullptr);
    // Worn id 0 matches no row, so the refresh has nothing to select even though fashion 1 is
    // owned.
    deliver(163, 1, list(0, {{1, 0, 0, 1, 0}}));
    EXPECT_EQ(text(*win, "text_desc"), "");
    EXPECT_EQ(inItem<engine::Text>(*win, 1, "text_name")->getString(), "");
    // A tap on a row fills it.
    win->setSelectClothes(*win->indexOf(1), false);
    EXPECT_EQ(text(*win, "text_desc"), "基础时装");
    EXPECT_EQ(inItem<engine::Text>(*win, 1, "text_name")->getString(), "仙风道骨");
}

TEST_F(FashionWin, EachStateSetsItsMarkAndMainButton) {
    deliver(163, 1, list(2, {{1, 0, 0, 1, 0}, {2, 0, 0, 1, 0}, {3, 0, 1, 1, 0}, {4, 0, 0, 0, 0}}));
    auto win = open();
    ASSERT_NE(win, nullptr);
    struct Case {
        int id;
        const char* mark;  // nullptr: hidden
        const char* button;  // nullptr: hidden
    };
    // The button appears in the two states where the player can act, to wear or to activate. Worn,
    // expired and not gained show a mark instead, so in these cases mark and button exclude each
    // other.
    for (const Case c : {Case{1, nullptr, "穿上"}, Case{2, "ui/clothes/puton.png", nullptr},
                         Case{3, "ui/clothes/pass_tip.png", nullptr}, Case{4, nullptr, "激活"},
                         Case{5, "ui/clothes/unget.png", nullptr}}) {
        win->updateSelect(c.id);
        auto mark = at<engine::ImageView>(*win, "Image_state");
        EXPECT_EQ(mark->isVisible(), c.mark != nullptr) << c.id;
        if (c.mark) {
            EXPECT_EQ(mark->getRenderFile(), c.mark) << c.id;
        }
        EXPECT_EQ(win->wearButton()->isVisible(), c.button != nullptr) << c.id;
        if (c.button) {
            EXPECT_EQ(win->wearButton()->getTitleText(), c.button) << c.id;
        }
        EXPECT_FALSE(at<engine::Widget>(*win, "Button_goto")->isVisible());
    }
    // Drops what was sent so far, so the comparison below sees the requests of the two taps alone.
    forget();
    win->updateSelect(1);
    tap(*win->wearButton());
    win->updateSelect(4);
    tap(*win->wearButton());
    run(0.1f);
    // One button sends two different requests: sub-message 2 for a wearable fashion and 3 for one
    // awaiting activation, chosen by the state of the selected fashion at the tap.
    EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{{163, 2, Body().u16(1)}, {163, 3, Body().u16(4)}}));
}

// The player taps a row: the stamp over the figure and the kind mark beside
// it say in words what they mean, and the worn row's badge says so too.
TEST_F(FashionWin, TheStampAndTheMarksSayTheirStateInWords) {
    deliver(163, 1, list(2, {{1, 0, 0, 1, 0}, {2, 0, 0, 1, 0}, {3, 0, 1, 1, 0}, {6, 86400, 0, 1, 0}}));
    auto win = open();
    ASSERT_NE(win, nullptr);
    // The same list again: the first one set the order for building, and this one reaches the open
    // window and fills it.
    deliver(163, 1, list(2, {{1, 0, 0, 1, 0}, {2, 0, 0, 1, 0}, {3, 0, 1, 1, 0}, {6, 86400, 0, 1, 0}}));
    run(kFrame);  // the list lays its rows out
    struct Case {
        int id;
        const char* stamp;  // nullptr: no stamp
        const char* kind;
    };
    // The kind does not depend on ownership or state: 3 is expired and 5 not gained, and both
    // still read 永久.
    for (const Case c : {Case{2, "已穿戴", "永久"}, Case{3, "已过期", "永久"}, Case{1, nullptr, "永久"},
                         Case{5, "未获得", "永久"}, Case{6, nullptr, "限时"}}) {
        SCOPED_TRACE(c.id);
        const auto index = win->indexOf(c.id);
        ASSERT_TRUE(index);
        auto row = win->listItem(*index);
        // Fashion 5 is not gained and comes last in the order, beyond the rows on screen, so a tap
        // could not reach it.
        if (*index < 5) {
            tap(*row);  // on screen: the player's tap
        } else {
            win->updateSelect(c.id);
        }
        // Checks that the tap landed on the intended row before its details are compared.
        ASSERT_EQ(win->curIndex(), *index);
        auto stamp = at<engine::ImageView>(*win, "Image_state");
        EXPECT_EQ(stamp->isVisible(), c.stamp != nullptr);
        if (c.stamp) {
            auto word = stamp->getChildByName<engine::Text>("Text_state");
            ASSERT_NE(word, nullptr);
            EXPECT_EQ(word->getString(), c.stamp);
            EXPECT_TRUE(word->isVisible());
        }
        // Widget names are case-sensitive: image_state holds the kind mark, while Image_state
        // above is the stamp.
        auto kind = at<engine::ImageView>(*win, "image_state")->getChildByName<engine::Text>("Text_kind");
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->getString(), c.kind);
    }
    auto badge = inItem<engine::ImageView>(*win, 2, "Image_weared");
    ASSERT_TRUE(badge && badge->isVisible());
    auto badgeWord = badge->getChildByName<engine::Text>("Text_weared");
    ASSERT_NE(badgeWord, nullptr);
    EXPECT_EQ(badgeWord->getString(), "穿");
    auto limited = inItem<engine::ImageView>(*win, 6, "Image_xianshi");
    ASSERT_TRUE(limited && limited->isVisible());
    EXPECT_EQ(limited->getChildByName<engine::Text>("Text_xianshi")->getString(), "限");
}

TEST_F(FashionWin, AListAfterAnActivationSelectsTheWornFashionAndAnExpiredWornOneKeepsTheWornMark) {
    auto win = open();
    ASSERT_NE(win, nullptr);
    deliver(163, 1, list(1, {{1, 0, 0, 1, 0}, {4, 0, 0, 0, 0}}));
    win->updateSelect(4);
    tap(*win->wearButton());
    // The worn id is still 1, so the selection leaves fashion 4 although that is the one just
    // activated.
    deliver(163, 1, list(1, {{1, 0, 0, 1, 0}, {4, 0, 0, 1, 0}}));
    EXPECT_EQ(win->curIndex(), *win->indexOf(1));

    // Fashion 1 is both worn and expired here, and being worn decides the mark, so the expired
    // stamp does not appear.
    deliver(163, 1, list(1, {{1, 0, 1, 1, 0}}));
    EXPECT_EQ(at<engine::ImageView>(*win, "Image_state")->getRenderFile(), "ui/clothes/puton.png");
    EXPECT_FALSE(win->wearButton()->isVisible());
}

TEST_F(FashionWin, RowsAreGreyByTheirOwnEntry) {
    // The first rows of the display order are owned, but 6 is expired.
    deliver(163, 1, list(1, {{1, 0, 0, 1, 0}, {6, 0, 1, 1, 0}}));
    auto win = open();
    ASSERT_NE(win, nullptr);
    // Then the list changes: 3 is gained, which the order built at the start puts far down.
    deliver(163, 1, list(1, {{1, 0, 0, 1, 0}, {6, 0, 1, 1, 0}, {3, 0, 0, 1, 0}}));
    // The entries come as 1, 6, 3 while the rows stand as 1, 6, 2, 3. Matching them by position
    // would colour row 2 and grey row 3, so each row has to find its entry by id.
    for (const auto& [id, grey] : std::vector<std::pair<int, bool>>{{1, false}, {6, true}, {3, false}, {2, true}}) {
        // A grey icon is recognised by being drawn with a program other than the standard one.
        EXPECT_EQ(inItem<engine::ImageView>(*win, id, "text_icon")->getProgram() != engine::kStandardProgram, grey) << id;
    }
    EXPECT_TRUE(inItem<engine::Widget>(*win, 1, "Image_weared")->isVisible());
    // The badge belongs to the fashion and not to the entry's time: t is 0 here and the badge
    // still shows.
    EXPECT_TRUE(inItem<engine::Widget>(*win, 6, "Image_xianshi")->isVisible()) << "time-limited";
}

TEST_F(FashionWin, AWornTimeLimitedFashionShowsItsTimeLeft) {
    auto win = open();
    ASSERT_NE(win, nullptr);
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, and the odd second is dropped. Units
    // that are zero are left out, so 7200 reads 2小时 with no days or minutes.
    for (const auto& [t, shown] : std::vector<std::pair<int, std::string>>{
             {86400 + 3600 + 60 + 1, "剩余时间: 1天1小时1分钟"}, {30, "剩余时间: 不到1分钟"}, {7200, "剩余时间: 2小时"}}) {
        // The list reply selects the worn fashion and fills the details.
        deliver(163, 1, list(6, {{6, t, 0, 1, 0}}));
        EXPECT_EQ(text(*win, "text_left_time"), shown);
        EXPECT_EQ(at<engine::ImageView>(*win, "image_state")->getRenderFile(), "ui/clothes/xianshi.png");
    }
    // Not worn: no time text.
    deliver(163, 1, list(1, {{1, 0, 0, 1, 0}, {6, 500, 0, 1, 0}}));
    win->updateSelect(6);
    // Fashion 6 has 500 seconds left, but the text goes with the worn fashion and 1 is worn now.
    EXPECT_EQ(text(*win, "text_left_time"), "");
    EXPECT_EQ(ClothesWin::getTimeString(0), "不到1分钟");
    EXPECT_EQ(ClothesWin::getTimeString(86400), "1天");
    // Zero and negative times take the same text as 30 seconds, so a countdown that has run past
    // its end shows no negative number.
    EXPECT_EQ(ClothesWin::getTimeString(-5), "不到1分钟");
}

TEST_F(FashionWin, TheSuitLabelsAndTheCombatPowerWithTheSuitRate) {
    auto win = open();
    ASSERT_NE(win, nullptr);
    deliver(163, 1, list(1, {{1, 0, 0, 1, 0}, {2, 0, 0, 1, 0}, {4, 0, 0, 1, 0}}));
    // The labels look ahead: with 3 owned they show the next row, count 4 with rate 10, and not
    // the 7 % already in force.
    EXPECT_EQ(text(*win, "text_suit_count"), "(3/4)");
    EXPECT_EQ(text(*win, "text_suit_add"), "10%");
    EXPECT_EQ(text(*win, "text_suit_text"), "集齐4件时装");
    // Three owned: the 7 % row is reached, for every fashion shown, owned or
    // not: fashion 1's lines are worth 205 and fashion 3's 299 by the valuation table.
    for (const auto& [id, shown] : {std::pair{1, "219"}, std::pair{3, "319"}}) {
        win->updateSelect(id);
        // The result is cut, not rounded: 205 * 1.07 = 219.35 gives 219, and 299 * 1.07 = 319.93
        // gives 319.
        EXPECT_EQ(text(*win, "text_fightvalue"), shown) << id;
    }
    win->updateSelect(1);
    // The table value as it stands; the suit rate goes into the combat power and not into the
    // attribute lines.
    EXPECT_EQ(text(*win, "attr_value1"), "100");
    EXPECT_EQ(text(*win, "attr_text1"), std::string(getAttributeTypeText(5).value_or("?")));
}

// Exactly one %d is accepted, and %% counts as a literal percent sign. No placeholder, a second
// one, another conversion or a lone percent sign gives nullopt, so text that does not fit a single
// integer is never formatted.
TEST_F(FashionWin, TheSuitFormatTakesOneIntegerOrStaysUnfilled) {
    EXPECT_EQ(ClothesWin::formatOneInt("集齐%d件", 4), "集齐4件");
    EXPECT_EQ(ClothesWin::formatOneInt("%d%%", 4), "4%");
    EXPECT_EQ(ClothesWin::formatOneInt("集齐件", 4), std::nullopt);
    EXPECT_EQ(ClothesWin::formatOneInt("%d/%d", 4), std::nullopt);
    EXPECT_EQ(ClothesWin::formatOneInt("%s", 4), std::nullopt);
    EXPECT_EQ(ClothesWin::formatOneInt("100%", 4), std::nullopt);
}

TEST_F(FashionWin, StarsFollowTheSelectedFashionAndTheNextStarsMaterial) {
    testsupport::holdItems(102, 2);
    // 5 has five star levels (at 1), 4 three (at 3, the last).
    deliver(163, 1, list(5, {{5, 0, 0, 1, 1}, {4, 0, 0, 1, 3}, {1, 0, 0, 1, 0}}));
    auto win = open();
    ASSERT_NE(win, nullptr);
    deliver(163, 1, list(5, {{5, 0, 0, 1, 1}, {4, 0, 0, 1, 3}, {1, 0, 0, 1, 0}}));
    auto stars = at<engine::Widget>(*win, "Panel_stars");
    auto material = at<engine::Widget>(*win, "Panel_material");
    // The order 4, 5, 1 takes the panel from three stars to five and then to none, which shows
    // that it is rebuilt and not added to.
    win->updateSelect(4);
    EXPECT_EQ(stars->getChildrenCount(), 3u);
    EXPECT_FALSE(material->isVisible()) << "the last level";
    for (int i = 1; i <= 3; ++i) {
        auto star = std::dynamic_pointer_cast<engine::ImageView>(stars->getChildByName("star" + std::to_string(i)));
        EXPECT_EQ(star->getRenderFile(), ClothesWin::kStarOn);
    }
    win->updateSelect(5);
    EXPECT_EQ(stars->getChildrenCount(), 5u) << "exactly five after three";
    EXPECT_EQ(win->starImages(), 5);
    EXPECT_TRUE(material->isVisible());
    // Two of item 102 are held, and fashion 5 at star 1 needs two for star 2.
    EXPECT_EQ(text(*win, "Text_m_num"), "2/2");
    auto holder = at<engine::Widget>(*win, "Panel_m_item");
    // The list reply had already selected fashion 5 once, so a single child also shows that the
    // earlier slot was replaced.
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    EXPECT_EQ(holder->getChildren().front()->getName(), "bagSlot") << "the item slot of the material";
    EXPECT_TRUE(at<engine::Widget>(*win, "up_arrow_1")->isVisible()) << "attack bonus of star 1";
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(
                  engineUIHelper::seekWidgetByName(at<engine::Widget>(*win, "up_arrow_1").get(), "up_value"))
                  ->getString(),
              "25");
    EXPECT_FALSE(at<engine::Widget>(*win, "up_arrow_2")->isVisible()) << "no defence in the star";
    win->updateSelect(1);
    EXPECT_EQ(stars->getChildrenCount(), 0u);
    // The window's own count has to fall to zero together with the panel's children.
    EXPECT_EQ(win->starImages(), 0);
    EXPECT_FALSE(material->isVisible());

    forget();
    win->updateSelect(5);
    tap(*win->upStarButton());
    run(0.1f);
    // The request names the fashion alone; the level to reach is not sent.
    EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{{163, 5, Body().u16(5)}}));
    deliver(163, 5, Body().i16(5).u8(2));
    EXPECT_EQ(win->curIndex(), *win->indexOf(5));
    // Looked up again after the reply, since a refresh may have replaced the star images; level 2
    // must light the second one.
    auto second = std::dynamic_pointer_cast<engine::ImageView>(stars->getChildByName("star2"));
    EXPECT_EQ(second->getRenderFile(), ClothesWin::kStarOn);
}

TEST_F(FashionWin, OpeningOnAFashionHighlightsItsRowWithoutFillingIt) {
    ClothesModel::instance().openClothesWinById(3);
    auto win = ClothesWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->curIndex(), *win->indexOf(3));
    EXPECT_TRUE(rimmed(*win, 3));
    EXPECT_FALSE(rimmed(*win, 1));
    // No list has come yet, so the row is highlighted while the details stay empty.
    EXPECT_EQ(text(*win, "text_desc"), "");
}

TEST_F(FashionWin, TheFirstPaintReadsTheSuitsGoalAndATapOnARowMovesTheRimAndFillsIt) {
    auto win = open();
    ASSERT_NE(win, nullptr);
    // Without a list the owned count is 0 and the next row is the first one. The expected texts
    // are built from it, so they follow the table.
    const SuitConf* next = ClothesModel::instance().getNextSuitData();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(text(*win, "text_suit_text"), "集齐" + std::to_string(next->count) + "件时装")
        << "no format left unfilled before the first refresh";
    EXPECT_EQ(text(*win, "text_suit_count"), "(0/" + std::to_string(next->count) + ")");
    EXPECT_TRUE(rimmed(*win, 1)) << "the first row";

    // Before this frame the rows have no final place, and the tap below aims at the row's centre.
    run(kFrame);  // the list lays its rows out
    tap(*win->listItem(*win->indexOf(2)));
    EXPECT_EQ(win->curIndex(), *win->indexOf(2));
    EXPECT_TRUE(rimmed(*win, 2));
    // The rim must leave the old row as well, or two rows would look selected.
    EXPECT_FALSE(rimmed(*win, 1));
    EXPECT_EQ(inItem<engine::Text>(*win, 2, "text_name")->getString(), "仙剑问情");
    EXPECT_EQ(text(*win, "text_desc"), "完成开服7天目标兑换");
}

// The server offers a fashion to activate; the prompt's 前往 leads to the
// fashion window, and the list that opening asks for (which names the worn
// fashion) fills the window on the offered fashion, not on the worn one.
TEST_F(FashionWin, ThePromptsGoButtonShowsTheOfferedFashionOnceTheListComes) {
    deliver(163, 4, news({4}));
    auto prompt = std::dynamic_pointer_cast<ClothesDialog>(UIManager::instance().find_window(ClothesDialog::kWindowName));
    ASSERT_NE(prompt, nullptr);
    // The button is kept and the prompt released before the tap, so that the test does not hold
    // the dialog alive while the tap closes it.
    auto go = prompt->equipButton();
    prompt.reset();
    engine::tapAt(engine::tapPoint(*go));
    go.reset();
    run(kFrame);
    // Fashion 1 is worn and 4 awaits activation, so the two ways of choosing a row give different
    // answers: the worn id says 1 and the prompt says 4.
    deliver(163, 1, list(1, {{1, 0, 0, 1, 0}, {4, 0, 0, 0, 0}}));
    auto win = ClothesWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(rimmed(*win, 4));
    EXPECT_FALSE(rimmed(*win, 1)) << "the worn fashion";
    EXPECT_EQ(text(*win, "text_desc"), "使用流云霓裳获得") << "fashion 4's";
    ASSERT_TRUE(win->wearButton()->isVisible());
    // The main button must act on the offered fashion too, so it reads 激活 and is not hidden as it
    // would be for the worn one.
    EXPECT_EQ(win->wearButton()->getTitleText(), "激活");

    // Later lists (an activation's, say) select the worn fashion as before.
    deliver(163, 1, list(1, {{1, 0, 0, 1, 0}, {4, 0, 0, 1, 0}}));
    // The offered id serves for one list only; after that the worn fashion decides the selection
    // again.
    EXPECT_TRUE(rimmed(*win, 1));
    EXPECT_EQ(text(*win, "text_desc"), "基础时装") << "fashion 1's";
}

}  // namespace
