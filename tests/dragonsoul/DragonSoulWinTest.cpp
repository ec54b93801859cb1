// The dragon-soul window over the shipped layout: the five part states and
// their panels, activation and breakthrough with their refusals, the value
// texts, the runes and the rate, the two-step close, and the suit skills.
#include <functional>
#include <set>

#include "common/ui/StandInWin.h"
#include "engine/base/Log.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/dragonSoul/view/DragonSoulLook.h"
#include "gamecore/systems/dragonSoul/view/DragonSoulWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/role/view/RoleWinView.h"
#include "gamecore/systems/role/view/SkillTips.h"
#include "tests/dragonsoul/DragonSoulTest.h"
#include "tests/support/Pump.h"
#include "tests/support/BagItems.h"
#include "tests/support/RichTextWords.h"

namespace dragonsoultest {
namespace {

namespace look = dragonsoullook;
using State = look::State;

// Pins the rounding and the units of the text helpers, without a window or the fixture. Values in
// server units and values from the table use different scales for the same kind, so the two
// functions cannot stand in for each other.
TEST(DragonSoulTexts, ValuesInServerAndTableUnitsAndRates) {
    struct Case {
        int isPercent;
        long long value;
        const char* text;
    };
    // Server units round up. Kind 0 is divided by 100, so 2500001 becomes 25000.01 and shows
    // 25001. Kind 1 is divided by 10000, so 150 is 0.015 and shows 1%. Kind 2 is a whole
    // percentage already.
    for (const Case& c : {Case{0, 2500000, "25000"}, Case{0, 2500001, "25001"}, Case{0, 0, "0"}, Case{1, 150, "1%"},
                          Case{1, 20000, "2%"}, Case{2, 6, "6%"}}) {
        EXPECT_EQ(look::serverValueText(c.isPercent, c.value), c.text) << c.isPercent << "/" << c.value;
    }
    // A stored fraction shows its whole percentage with no floating slip.
    for (int p = 5; p <= 11; ++p) {
        // In doubles 0.07 * 100 comes out slightly above 7, so a bare round-up would show 8%; the
        // loop runs over the neighbouring percentages as well.
        const double stored = p / 100.0;
        EXPECT_EQ(look::tableValueText(2, {stored, stored}), std::to_string(p) + "%") << stored;
    }
    EXPECT_EQ(look::tableValueText(2, {0.07, 0.07}), "7%");
    // Two different ends make a range, equal ends a single value. Percentages are joined by one
    // dash, plain numbers by two.
    EXPECT_EQ(look::tableValueText(2, {0.05, 0.06}), "5%-6%");
    // In the table kind 1 counts hundredths of a percent: 150 is 1.5 and shows 2%, 250 is 2.5 and
    // shows 3%.
    EXPECT_EQ(look::tableValueText(1, {150, 150}), "2%");
    EXPECT_EQ(look::tableValueText(1, {100, 250}), "1%-3%");
    EXPECT_EQ(look::tableValueText(0, {12500, 12500}), "12500");
    EXPECT_EQ(look::tableValueText(0, {100, 150}), "100--150");
    // Rates count in ten-thousandths, so 1234 is 12.34%. Zeros at the end of the fraction are
    // dropped: 1250 gives 12.5% and 5000 gives 50%.
    for (const auto& [rate, text] : std::vector<std::pair<long long, std::string>>{
             {5000, "50%"}, {1250, "12.5%"}, {10000, "100%"}, {1234, "12.34%"}, {5, "0.05%"}, {0, "0%"}}) {
        EXPECT_EQ(look::rateText(rate), text) << rate;
    }
    // Slots are numbered from 1 to 10, one more than the position on the wire; 11 lies just past
    // the end and yields an empty name.
    EXPECT_EQ(look::slotName(1), "武器");
    EXPECT_EQ(look::slotName(10), "鞋子");
    EXPECT_EQ(look::slotName(11), "");
}

// Adds a hero at the opening level and the helpers for reading the window. Parts are addressed
// here by their number in the window, 1 to 10, while the lists sent use positions 0 to 9.
class DragonSoulWindow : public DragonSoulTest {
protected:
    void SetUp() override {
        DragonSoulTest::SetUp();
        heroLevel(kOpenLevel);
        // The boss hall the "get" button leads to opens empty here.
        UIManager::instance().registerWindow<StandInWin>("kfBossHallWin", StandInWin::kLayoutPath);
    }
    // Uses EXPECT_TRUE because the ASSERT macros need a function returning void. A failed opening
    // is reported here and the null pointer still goes back to the caller.
    std::shared_ptr<DragonSoulWin> open() {
        auto w = UIManager::instance().showWindowAs<DragonSoulWin>(DragonSoulWinView::kWindowName);
        EXPECT_TRUE(w);
        return w;
    }
    // Lets the parts' marks follow their states.
    void settle() { step(2, 0.05f); }
    // Gives an empty string when no notice is up, so a comparison with an expected text fails
    // plainly instead of throwing.
    static std::string notice() { return CenterNotice::current().value_or(""); }
    // A row without the wanted label adds "?" rather than being skipped, which keeps the indexes
    // of the result in step with the rows of the list.
    static std::vector<std::string> rowTexts(const engine::ListView& list, const char* column) {
        std::vector<std::string> out;
        for (const auto& row : list.getItems()) {
            auto t = row->getChildByName<engine::Text>(column);
            out.push_back(t ? t->getString() : "?");
        }
        return out;
    }
};

// Follows the summary from the request, through a list with nothing activated, to a list with one
// activated part.
TEST_F(DragonSoulWindow, OpeningAsksForTheListAndShowsTheSummary) {
    forget();
    auto win = open();
    // The request travels through a real loopback socket, so the test has to pump until it arrives
    // before it can look at it.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !sent7().empty(); }));
    // The request for the hero's list has no body, and it has the same number pair as the reply.
    EXPECT_EQ(sent7().front(), (SentFrame{7, 45, {}}));
    EXPECT_EQ(win->curState(), State::DEFUALT);
    EXPECT_TRUE(win->ring().summaryPanel()->isVisible());
    EXPECT_FALSE(win->widgets().partPanel->isVisible());

    // No activated part: fighting power 0 and the empty note.
    sendHero(0, 0, tenParts({}));
    // tenParts({}) gives ten parts at level 0 without attributes, so there is nothing to add up
    // and no row to draw.
    EXPECT_EQ(win->ring().fightText()->getString(), "0");
    EXPECT_TRUE(win->ring().emptyNote()->isVisible());
    EXPECT_TRUE(win->ring().summaryList()->getItems().empty());

    // The weapon at level 2 with a worn sword: the sums and the base row.
    wear(kWeapon);
    // The weapon's attack of 2500000 is in server units. Level 2 adds 20% of the worn sword's
    // attack of 180, which is 180 x 20 = 3600 in the same units, making 2503600 and so 25036 on
    // screen. The second part is at level 0 and adds nothing.
    sendHero(0, 0, {{0, 2, {{5, 2500000}, {75, 6}}}, {1, 0, {}}});
    EXPECT_FALSE(win->ring().emptyNote()->isVisible());
    const auto names = rowTexts(*win->ring().summaryList(), "Text_rowName");
    const auto values = rowTexts(*win->ring().summaryList(), "Text_rowValue");
    ASSERT_EQ(names.size(), 3u) << "attack, critical rate and the weapon's base row; type 13 is not a dragon-soul type";
    EXPECT_EQ(names[0], "攻击");
    EXPECT_EQ(values[0], "25036") << "(2500000 + 180 x 20) / 100";
    EXPECT_EQ(names[1], "暴击率");
    EXPECT_EQ(values[1], "6%");
    EXPECT_EQ(names[2], "武器基础属性");
    EXPECT_EQ(values[2], "+20%");
    // Checks just that there is some power, so a change to the power formula does not break this
    // test.
    EXPECT_NE(win->ring().fightText()->getString(), "0");
}

// The road from the role window's dragon-soul button: the window opens with
// every picture it draws shipped (the part frames and pictures, their marks,
// the level arrow and the summary rows' icons), and each part shows its own
// picture.
TEST_F(DragonSoulWindow, FromTheRoleWindowItsPartsAndRowsMissNoPicture) {
    std::vector<std::string> missing;
    // Missing pictures show up as log lines, so the sink gathers those from here on, the opening
    // of the role window included. It writes to the local vector by reference.
    engine::setLogSink([&](engine::LogLevel, std::string_view line) {
        if (line.find("is missing") != std::string::npos) missing.emplace_back(line);
    });
    auto role = UIManager::instance().showWindow(RoleWinView::kWindowName);
    ASSERT_TRUE(role);
    auto button = role->seekWidgetByName("btn_dragonSoul");
    ASSERT_TRUE(button && button->isVisible());
    // Goes through the touch path at the button's own spot rather than calling a click method, so
    // a button that is covered or out of reach fails the test.
    ASSERT_FALSE(engine::tapAt(engine::tapPoint(*button)).empty());
    auto win = std::dynamic_pointer_cast<DragonSoulWin>(UIManager::instance().find_window(DragonSoulWinView::kWindowName));
    ASSERT_TRUE(win) << "the button opens the dragon souls";
    wear(kWeapon);
    // Type 5 and types 75 to 80 together give the summary seven attributes besides the weapon's
    // base row, so more of the row icons have to be loaded than a single attribute would need.
    sendHero(0, 0, {{0, 2, {{5, 2500000}, {75, 6}, {76, 3}, {77, 4}, {78, 1}, {79, 2}, {80, 5}}}, {1, 0, {}}});
    settle();
    ASSERT_FALSE(win->ring().summaryList()->getItems().empty());
    // A set keeps one copy of each file name, so two parts sharing a picture would leave it with
    // fewer than ten entries.
    std::set<std::string> pictures;
    for (int k = 1; k <= 10; ++k) {
        auto icon = win->seekWidgetByName<engine::ImageView>("Image_icon" + std::to_string(k));
        ASSERT_TRUE(icon) << k;
        pictures.insert(icon->getRenderFile());
    }
    EXPECT_EQ(pictures.size(), 10u) << "each part its own picture";
    // A part with a level to gain shows the level arrow.
    ASSERT_FALSE(engine::tapAt(engine::tapPoint(*win->seekWidgetByName("Panel_part1"))).empty());
    settle();
    // Takes the sink off again, since it refers to a vector that lives no longer than this test.
    engine::setLogSink({});
    // The message is evaluated on failure alone, so front() is not called on an empty vector when
    // nothing is missing.
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, the first: " << missing.front();
}

// Checks the marks around the ring first, then the panel that opens for a part in each state. The
// number of a part is its position plus one, so the ring at position 5 is part 6.
TEST_F(DragonSoulWindow, EachStateShowsItsPanelAndMarks) {
    auto win = open();
    LianTiModel::instance().setVein(3);
    testsupport::holdItems(kAttackMaterial, 3);
    // weapon 0 (activate), clothes 0 without defence material (none), ring
    // (pos 5) at 2 with 3 materials and body refining 3 >= 2 (up), necklace
    // (pos 6) at 4 needing 5 (over), ornament (pos 7) at the top (over).
    auto parts = tenParts({0, 0, 0, 0, 0, 2, 4, 7});
    sendHero(0, 0, parts);
    settle();
    struct Case {
        int k;
        State state;
        bool arrow, add, level, frameGrey, iconGrey;
    };
    // ACTIVATE greys the picture but not the frame, NONE greys both, and the activated states grey
    // neither. UP and OVER differ in the arrow alone, and OVER covers both a part short of
    // material and a part at the top.
    for (const Case& c :
         {Case{1, State::ACTIVATE, false, true, false, false, true},
          Case{2, State::NONE, false, false, false, true, true}, Case{6, State::UP, true, false, true, false, false},
          Case{7, State::OVER, false, false, true, false, false},
          Case{8, State::OVER, false, false, true, false, false}}) {
        const auto& p = win->ring().part(c.k);
        EXPECT_EQ(p.state, c.state) << c.k;
        EXPECT_EQ(p.arrow->isVisible(), c.arrow) << c.k;
        EXPECT_EQ(p.add->isVisible(), c.add) << c.k;
        EXPECT_EQ(p.level->isVisible(), c.level) << c.k;
        EXPECT_EQ(p.grey, c.frameGrey) << c.k;
        EXPECT_EQ(p.iconGrey, c.iconGrey) << c.k;
    }

    // There is no defence material in the bag, so the clothes cannot be activated, yet touching
    // them still opens the panel with the attributes they would give.
    win->touchPart(2);
    EXPECT_EQ(win->curState(), State::NONE);
    EXPECT_TRUE(win->widgets().activatePanel->isVisible());
    EXPECT_FALSE(win->widgets().activate->isVisible()) << "NONE hides both buttons";
    EXPECT_FALSE(win->widgets().get->isVisible());
    EXPECT_EQ(win->widgets().header->getString(), "可获得以下属性");

    win->touchPart(1);
    EXPECT_EQ(win->curState(), State::ACTIVATE);
    EXPECT_TRUE(win->widgets().activate->isVisible());
    EXPECT_TRUE(win->widgets().get->isVisible());
    EXPECT_EQ(win->widgets().partTitle->getString(), "龙魂·攻初醒");
    // An unactivated part previews its attribute names and the base row.
    const auto preview = rowTexts(*win->widgets().attrs, "Text_rowName");
    // The list sent carries no attributes for a part at level 0, so these names cannot come from
    // the message.
    EXPECT_EQ(preview, (std::vector<std::string>{"攻击", "暴击率", "龙魂伤害", "武器基础属性"}));

    win->touchPart(6);
    EXPECT_EQ(win->curState(), State::UP);
    EXPECT_TRUE(win->widgets().upPanel->isVisible());
    EXPECT_FALSE(win->widgets().activatePanel->isVisible());
    EXPECT_EQ(win->widgets().curLevel->getString(), "2阶");
    EXPECT_EQ(win->widgets().nextLevel->getString(), "3阶");
    // The material held over the material needed. Going from level 2 to 3 takes three, and holding
    // exactly that many already counts as enough, hence the green.
    EXPECT_EQ(win->widgets().materialCount->getString(), "3/3");
    EXPECT_EQ(win->widgets().materialCount->getTextColor(), (engine::Color4B{0, 255, 0, 255}));
    EXPECT_EQ(win->widgets().returnText->getString(), "(突破失败可获得龙魂神武*2)");
    EXPECT_EQ(win->widgets().rate->getString(), "75%") << "row 3's 7500";
    EXPECT_EQ(win->ring().part(6).light->isVisible(), true);
    EXPECT_EQ(win->ring().part(1).light->isVisible(), false);

    win->touchPart(7);
    // Level 4 needs five for the next step, so the same three in the bag now fall short and the
    // count turns red.
    EXPECT_EQ(win->widgets().materialCount->getString(), "3/5");
    EXPECT_EQ(win->widgets().materialCount->getTextColor(), (engine::Color4B{255, 0, 0, 255}));
}

// Clicks activate once on a part that qualifies and once on one that does not, then checks that a
// single request left.
TEST_F(DragonSoulWindow, ActivationGoesOutOnlyInTheActivateState) {
    auto win = open();
    testsupport::holdItems(kAttackMaterial, 1);
    LianTiModel::instance().setVein(std::nullopt);  // activation does not ask for it
    sendHero(0, 0, tenParts({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Drops what was captured so far, so that the opening's own (7, 45) request does not count in
    // the comparison at the end.
    forget();
    win->touchPart(6);  // the ring, attack kind, material there
    ASSERT_EQ(win->curState(), State::ACTIVATE);
    win->clickActivate();
    win->touchPart(2);  // clothes: no defence material
    win->clickActivate();
    // The refusal comes from the client at once, as a notice, with no reply needed.
    EXPECT_EQ(notice(), DragonSoulWin::kCannotActivate);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !sent7().empty(); }));
    // Pumps some frames more after the first request is in, so that a second one sent by mistake
    // would have time to arrive and spoil the exact comparison.
    testsupport::pumpFrames(3);
    // The body names the position, 5 for part 6, followed by a rune id of 0 because none is
    // chosen.
    EXPECT_EQ(sent7(), (std::vector<SentFrame>{{7, 46, Body().u8(5).i32(0)}}));
}

// Takes a breakthrough through its three refusals, body refining too low, level at the top and no
// material, with two requests that do go out in between and after. The last comparison shows that
// the refusals sent nothing.
TEST_F(DragonSoulWindow, BreakthroughRefusalsAndRequests) {
    auto win = open();
    testsupport::holdItems(kAttackMaterial, 1);
    testsupport::holdItems(kRune, 1);
    // weapon at 2 (needs body refining 2), ring at the top, necklace at 1.
    sendHero(0, 0, tenParts({2, 0, 0, 0, 0, 7, 1}));
    forget();

    // Body refining known and too low: the box.
    LianTiModel::instance().setVein(1);
    win->touchPart(1);
    win->clickBreakthrough();
    auto boxes = Popup::openPopups();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front()->content(), "需要灵体达到【灵体二重】才可突破");
    EXPECT_EQ(boxes.front()->captions(), (std::vector<std::string>{"提升灵体", "取消"}));
    EXPECT_EQ(boxes.front()->title(), "提示");
    EXPECT_EQ(boxes.front()->contentSize(), 320.0f);
    boxes.front()->clickOk();
    EXPECT_TRUE(UIManager::instance().find_window("XiuLianWin"));
    EXPECT_FALSE(UIManager::instance().find_window(DragonSoulWinView::kWindowName)) << "raising it hides this window";

    // Confirming the box hid the window, so it is opened anew and given the list again; forget()
    // then leaves just the breakthrough requests to compare.
    win = open();
    sendHero(0, 0, tenParts({2, 0, 0, 0, 0, 7, 1}));
    forget();
    // Not known: the request goes out (one of three materials is enough to ask).
    LianTiModel::instance().setVein(std::nullopt);
    win->touchPart(1);
    EXPECT_EQ(win->curState(), State::OVER);
    win->clickBreakthrough();

    // At the top: "已满级" twice, every next value "已升满", no arrow.
    win->touchPart(6);
    EXPECT_EQ(win->widgets().nextLevel->getString(), DragonSoulWin::kFull);
    EXPECT_EQ(win->widgets().up->getTitleText(), DragonSoulWin::kFull);
    EXPECT_FALSE(win->widgets().levelArrow->isVisible());
    const auto next = rowTexts(*win->widgets().attrs, "Text_rowNext");
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(next[0], DragonSoulWin::kNextFull);
    // The attack row has no next value at the top, but the base row repeats its rate: ten percent
    // a level, so 70% at level 7.
    EXPECT_EQ(next[1], "70%") << "the base row shows the same rate twice";
    EXPECT_EQ(rowTexts(*win->widgets().attrs, "Text_rowValue")[1], "70%");
    win->clickBreakthrough();
    EXPECT_EQ(notice(), DragonSoulWin::kAtTop);

    // No material at all: the toast; with a rune chosen the id goes out.
    testsupport::holdItems(kAttackMaterial, 0);
    win->touchPart(7);
    // A refining level of 9 rules out the box, so the refusal that follows can come from the empty
    // bag alone.
    LianTiModel::instance().setVein(9);
    win->clickBreakthrough();
    EXPECT_EQ(notice(), DragonSoulWin::kNoMaterial);
    testsupport::holdItems(kAttackMaterial, 1);
    win->clickRuneSlot();
    EXPECT_TRUE(win->widgets().runeListPanel->isVisible());
    // Choosing a rune closes the list, and the choice goes along with the next breakthrough
    // request as its id.
    win->clickRuneInList(kRune);
    EXPECT_FALSE(win->widgets().runeListPanel->isVisible());
    win->clickBreakthrough();

    // Two requests are expected, so the wait is for the second; the frames pumped afterwards would
    // bring in a third.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sent7().size() >= 2; }));
    testsupport::pumpFrames(3);
    // The first request is the weapon at position 0 without a rune, the second the necklace at
    // position 6 with the rune.
    EXPECT_EQ(sent7(), (std::vector<SentFrame>{{7, 46, Body().u8(0).i32(0)}, {7, 46, Body().u8(6).i32(kRune)}}));
}

// The current values come from the message in server units and the next ones from the table's row
// for level 3, so this also checks that both scales meet in the same text: 2500000 sent shows
// 25000, beside 50000 from the table.
TEST_F(DragonSoulWindow, NextValuesOfAnActivatedPart) {
    auto win = open();
    sendHero(0, 0, {{0, 2, {{5, 2500000}, {75, 6}, {79, 2500000}}}});
    win->touchPart(1);
    EXPECT_EQ(rowTexts(*win->widgets().attrs, "Text_rowName"),
              (std::vector<std::string>{"攻击", "暴击率", "龙魂伤害", "武器基础属性"}));
    EXPECT_EQ(rowTexts(*win->widgets().attrs, "Text_rowValue"),
              (std::vector<std::string>{"25000", "6%", "25000", "20%"}));
    EXPECT_EQ(rowTexts(*win->widgets().attrs, "Text_rowNext"),
              (std::vector<std::string>{"50000", "7%", "50000", "30%"}));
}

// The chosen rune and its effect on the rate are separate: the choice lasts until it is removed,
// while the bonus counts as long as the bag holds the rune.
TEST_F(DragonSoulWindow, RunesRaiseTheShownRateWhileTheBagHoldsThem) {
    auto win = open();
    testsupport::holdItems(kAttackMaterial, 9);
    testsupport::holdItems(kRune, 2);
    LianTiModel::instance().setVein(9);
    // Lists the weapon alone; tenParts fills the other nine parts with level 0.
    sendHero(0, 0, tenParts({3}));  // next: level 4, rate 6250; the rune's row 4 adds 2000
    win->touchPart(1);
    EXPECT_EQ(win->widgets().rate->getString(), "62.5%");
    EXPECT_TRUE(win->widgets().runeHint->isVisible());

    win->clickRuneSlot();
    // Two runes of one id make one entry in the list, not two.
    ASSERT_EQ(win->widgets().runeList->getItems().size(), 1u);
    win->clickRuneInList(kRune);
    EXPECT_EQ(win->posyId(), kRune);
    // The base rate of 6250 and the rune's 2000 add up to 8250, shown as 82.5%.
    EXPECT_EQ(win->widgets().rate->getString(), "82.5%");
    EXPECT_EQ(win->widgets().runeCount->getString(), "2/2");
    EXPECT_TRUE(win->widgets().runeRemove->isVisible());
    EXPECT_FALSE(win->widgets().runeHint->isVisible());

    // The bag runs out after a breakthrough: the base rate, the choice stays.
    testsupport::holdItems(kRune, 0);
    // The same list sent again stands for the reply after a breakthrough that failed: the level
    // stays at 3, and the window redraws against the bag, now empty of runes.
    sendHero(0, 0, tenParts({3}));
    EXPECT_EQ(win->widgets().rate->getString(), "62.5%");
    EXPECT_FALSE(win->widgets().runeIcon->isVisible());
    EXPECT_TRUE(win->widgets().runeRemove->isVisible());
    EXPECT_EQ(win->posyId(), kRune);

    win->clickRuneRemove();
    // The id is an optional, and removing the rune empties it rather than setting it to 0.
    EXPECT_FALSE(win->posyId());
    EXPECT_FALSE(win->widgets().runeRemove->isVisible());
    EXPECT_TRUE(win->widgets().runeListPanel->isVisible()) << "the list opens again";
    win->clickBackground();
    EXPECT_FALSE(win->widgets().runeListPanel->isVisible());
}

// The list is the only answer to an activation that the window gets here, so the selected part has
// to take its new state from it without being touched again.
TEST_F(DragonSoulWindow, AReplyMovesTheSelectedPartToItsNewPanel) {
    auto win = open();
    testsupport::holdItems(kAttackMaterial, 9);
    LianTiModel::instance().setVein(9);
    sendHero(0, 0, tenParts({0}));
    win->touchPart(1);
    ASSERT_EQ(win->curState(), State::ACTIVATE);
    // Level 1 with nine materials and refining 9 meets what the next step asks, so the part passes
    // from ACTIVATE straight to UP and the panels swap.
    sendHero(0, 0, tenParts({1}));
    EXPECT_EQ(win->curState(), State::UP);
    EXPECT_TRUE(win->widgets().upPanel->isVisible());
    EXPECT_EQ(win->widgets().curLevel->getString(), "1阶");
}

// The first click drops the selection and leaves both windows open; the second, with nothing
// selected, closes this window together with the role window.
TEST_F(DragonSoulWindow, TheCloseButtonFirstDeselectsThenClosesWithTheRoleWindow) {
    // A plain window registered under the role window's name is enough here, as the test looks
    // just at whether it is still open.
    auto role = dotWindow(RoleWinView::kWindowName, {"btn_dragonSoul"});
    auto win = open();
    sendHero(0, 0, tenParts({1}));
    win->touchPart(1);
    win->clickClose();
    EXPECT_EQ(win->curState(), State::DEFUALT);
    // Position 0 means no part is selected, which works because the window's part numbers begin at
    // 1.
    EXPECT_EQ(win->curPos(), 0);
    for (int k = 1; k <= 10; ++k) EXPECT_FALSE(win->ring().part(k).light->isVisible()) << k;
    EXPECT_TRUE(UIManager::instance().find_window(RoleWinView::kWindowName));
    win->clickClose();
    EXPECT_FALSE(UIManager::instance().find_window(DragonSoulWinView::kWindowName));
    EXPECT_FALSE(UIManager::instance().find_window(RoleWinView::kWindowName));
}

// Leaves two delayed actions pending, the highlight's loop and the marks, and closes the window
// before either is due.
TEST_F(DragonSoulWindow, ItsDelayedMarksAndHighlightStopWithTheWindow) {
    useShippedLayouts("res/ui/csd/kfbossfuben");  // the boss hall opens as itself
    auto win = open();
    sendHero(0, 0, tenParts({1, 2}));
    win->touchPart(2);  // the highlight's loop starts 0.45 s later
    win->clickGet();
    EXPECT_TRUE(UIManager::instance().find_window("kfBossHallWin")) << "the cross-server boss hall";
    sendHero(0, 0, tenParts({1, 3}));  // the marks follow 0.02 s later
    UIManager::instance().hide_window(DragonSoulWinView::kWindowName);
    // Gives up the test's own reference. Holding it would keep the window alive and hide a delayed
    // action that still reaches for it.
    win.reset();
    // Four steps of 0.25 s make one second, well past both delays of 0.45 s and 0.02 s.
    step(4, 0.25f);  // nothing runs on the closed window
    EXPECT_FALSE(UIManager::instance().find_window(DragonSoulWinView::kWindowName));

    // Reopened, the window starts from the summary with the model's list.
    win = open();
    EXPECT_EQ(win->curState(), State::DEFUALT);
    EXPECT_EQ(win->curPos(), 0);
    EXPECT_FALSE(win->ring().summaryList()->getItems().empty());
}

// No list has arrived yet, so part 3 has nothing to show and the touch must leave both the
// selection and the summary as they were.
TEST_F(DragonSoulWindow, TouchingAPartWithoutDataDoesNothing) {
    auto win = open();
    win->touchPart(3);
    EXPECT_EQ(win->curPos(), 0);
    EXPECT_EQ(win->curState(), State::DEFUALT);
}

// A suit skill lights when its five parts are activated, whatever their levels.
TEST_F(DragonSoulWindow, SuitSkillsLightAtExactlyFiveAndOpenTheirTips) {
    auto win = open();
    // The attack parts at positions 0, 4, 5, 6 and 7 stand at 3, 5, 2, 4 and 6, so that suit is
    // complete. Of the defence parts, 1, 2 and 3 are activated while 8 and 9 are at level 0.
    sendHero(4, 2, tenParts({3, 1, 1, 1, 5, 2, 4, 6}));
    const auto& ring = win->ring();
    EXPECT_EQ(ring.attackSkill()->getColor(), (engine::Color3B{255, 255, 255}));
    // The label shows the level sent at the head of the list, 4, and not the lowest level among
    // the parts, which is 2 here.
    EXPECT_EQ(ring.attackLevel()->getString(), "等级4");
    EXPECT_EQ(ring.defenceSkill()->getColor(), (engine::Color3B{80, 80, 80})) << "three defence parts";
    win->clickSkill(DragonSoulModel::kAttackKind);
    auto tips = UIManager::instance().find_window(SkillTips::kWindowName);
    ASSERT_TRUE(tips);
}

// A finger on each suit skill opens its tip, which reads the suit's effect
// at the level shown (the lowest of the kind's parts) and at the next.
TEST_F(DragonSoulWindow, EachSuitSkillsTipReadsWhatTheSuitGivesAtItsLevelAndTheNext) {
    auto win = open();
    // Attack parts (weapon, trousers, ring, necklace, ornament) lowest at 3,
    // defence parts lowest at 2.
    sendHero(3, 2, tenParts({3, 2, 2, 2, 4, 3, 5, 3, 2, 6}));
    settle();
    struct Case {
        std::shared_ptr<engine::ImageView> icon;
        std::string now;
        std::string next;
    };
    // The effects grow with the level by 2% for the first attribute and 3% for the second: level 3
    // gives 6% and 9%, level 4 gives 8% and 12%. The defence suit follows the same steps from
    // level 2.
    const Case cases[] = {
        {win->ring().attackSkill(), "全套达到通灵（3阶）：攻击提升6%，龙魂伤害提升9%",
         "全套达到化形（4阶）：攻击提升8%，龙魂伤害提升12%"},
        {win->ring().defenceSkill(), "全套达到觉醒（2阶）：物理防御提升4%，龙魂减伤提升6%",
         "全套达到通灵（3阶）：物理防御提升6%，龙魂减伤提升9%"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.icon, nullptr);
        engine::tapAt(engine::tapPoint(*c.icon));
        auto tips = UIManager::instance().find_window(SkillTips::kWindowName);
        ASSERT_NE(tips, nullptr) << c.now;
        std::string text;
        // Walks the tip's whole tree and joins the words of its rich texts, so the check does not
        // depend on which node holds them. It is a std::function because a lambda cannot call
        // itself by the name of an auto variable.
        const std::function<void(const engine::Node&)> read = [&](const engine::Node& node) {
            if (const auto* rich = dynamic_cast<const engine::RichText*>(&node)) {
                text += testsupport::richTextWords(*rich, true);
            }
            for (const auto& child : node.getChildren()) read(*child);
        };
        read(*tips->view);
        // The heading and the effect are matched as one piece, so the current effect appearing
        // under the next level's heading would not pass.
        EXPECT_NE(text.find("当前等级：\n技能效果：" + c.now), std::string::npos) << text;
        EXPECT_NE(text.find("下一等级：\n技能效果：" + c.next), std::string::npos) << text;
        // Closes the tip through its own button. The step lets the closing take effect, so the
        // second round finds a newly opened tip and not the one left from the first.
        engine::tapAt(engine::tapPoint(*tips->seekWidgetByName("skill_upgrade")));
        step(1);
        EXPECT_EQ(UIManager::instance().find_window(SkillTips::kWindowName), nullptr) << "its button closes it";
    }
}

}  // namespace
}  // namespace dragonsoultest
