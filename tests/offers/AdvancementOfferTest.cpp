// The time-limited advancement offers: buttons from the server's offer list
// with their countdowns, the auto-opening at an offer's start, and the offer
// window's awards, price, fight values and own countdown.
#include "common/ui/WindowNames.h"
#include "common/utils/Utils.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Tap.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"
#include "engine/ui/Text.h"
#include "outside/MountModel.h"
#include "tests/offers/OffersTest.h"
#include "tests/support/ScreenBox.h"

namespace offerstest {
namespace {

using Offers = std::vector<std::tuple<int, int, int>>;

std::vector<std::uint8_t> offerList(const Offers& offers) {
    Body b;
    b.u8(static_cast<std::uint8_t>(offers.size()));
    for (auto [kind, stage, seconds] : offers) b.u8(static_cast<std::uint8_t>(kind)).u8(static_cast<std::uint8_t>(stage)).i32(seconds);
    return b.bytes();
}

std::vector<std::uint8_t> kindAwards(int kind, int stage, int n) {
    Body b;
    b.u8(static_cast<std::uint8_t>(kind)).u8(static_cast<std::uint8_t>(stage)).u8(static_cast<std::uint8_t>(n));
    for (int k = 0; k < n; ++k) award(b, 38001, k + 1);
    return b.bytes();
}

// Stage 1 of every kind lasts two days (the shipped table).
constexpr int kStage1Keep = 172800;

class AdvancementOffer : public OffersTest {
protected:
    static JinJieTeHuiModel& model() { return JinJieTeHuiModel::instance(); }
    static const JinJieTeHuiModel::Row& row(int kind) { return model().rows()[static_cast<std::size_t>(kind - 1)]; }
    static std::shared_ptr<JinJieBaseWin> win() { return windowOf<JinJieBaseWin>(winnames::JinJieBaseWin); }
    static std::string label(int kind) {
        auto l = row(kind).btn->timeLabel();
        return l ? l->getString() : "";
    }
};

TEST_F(AdvancementOffer, TheKindsAndLinesOfTheOffers) {
    EXPECT_EQ(JinJieTeHuiModel::getTypeForUpsetp(2), 3);
    EXPECT_EQ(JinJieTeHuiModel::getTypeForUpsetp(3), 2);
    for (int k : {1, 4, 5, 6, 7}) EXPECT_EQ(JinJieTeHuiModel::getTypeForUpsetp(k), k);
    EXPECT_STREQ(row(2).btnName, "神兵特惠");
    EXPECT_EQ(row(7).activityIndex, OperationalActivitiesConfig::JINJIETEHUI_7);
    ASSERT_TRUE(model().getConfByTypeAndStage(1, 1));
    EXPECT_EQ(model().getConfByTypeAndStage(1, 1)->keepTime, kStage1Keep);
    EXPECT_EQ(model().getConfByTypeAndStage(8, 1), nullptr);
    EXPECT_EQ(model().getConfByTypeAndStage(1, 9), nullptr);
    EXPECT_EQ(model().getConfByTypeAndStage(0, 0), nullptr);
}

TEST_F(AdvancementOffer, TheListMakesButtonsWithHoursModuloADayAndALaterEntryWins) {
    hudUp();
    deliver(151, 214, offerList({{2, 2, 25 * 3600}, {5, 2, 100}, {5, 3, 3700}}));
    ASSERT_TRUE(row(2).btn->held());
    EXPECT_EQ(label(2), "01:00:00") << "hours modulo 24";
    ASSERT_TRUE(row(5).btn->held());
    EXPECT_EQ(label(5), "01:01:40") << "the later entry of kind 5";
    EXPECT_FALSE(row(1).btn->held());
    EXPECT_FALSE(win()) << "no offer just begun";
    run(2.0f);
    EXPECT_EQ(label(5), "01:01:38") << "each label counts down";
    EXPECT_TRUE(model().timerRunning());

    deliver(151, 214, offerList({}));
    for (int k = 1; k <= 7; ++k) EXPECT_FALSE(row(k).btn->held()) << k;
    EXPECT_FALSE(model().timerRunning()) << "stopped at its first tick";
}

TEST_F(AdvancementOffer, AKindWithNoTimeLeftComesAndGoesAtOnce) {
    hudUp();
    deliver(151, 214, offerList({{3, 1, 0}}));
    EXPECT_FALSE(row(3).btn->held());
    EXPECT_EQ(row(3).remainTime, 0.0);
    EXPECT_FALSE(MainPanel::find()->findThirdRowBtn(OperationalActivitiesConfig::JINJIETEHUI_3));
}

TEST_F(AdvancementOffer, AnOfferJustBegunOpensItsWindowAndAStageTheTableLacksDoesNot) {
    hudUp();
    deliver(151, 214, offerList({{4, 9, 500}, {6, 1, kStage1Keep - 1}}));
    EXPECT_FALSE(win()) << "an unknown stage cannot tell its start; a running offer does not open";
    deliver(151, 214, offerList({{4, 1, kStage1Keep}}));
    auto w = win();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->getCurJinJieType(), 4);
    EXPECT_FALSE(row(6).btn->held()) << "no longer listed";
    EXPECT_EQ(sentSettled(151, 216), (std::vector<SentFrame>{{151, 216, {4}}}));
}

// The window asks for the list as it opens; the answer, within the offer's
// first second, still reads the whole time, and may come after the player
// has closed the window. The beginning opens the window once: closed by its
// X, it stays closed; a later beginning (the offer begun again) opens it.
TEST_F(AdvancementOffer, AnOffersBeginningOpensItsWindowOnceThoughTheListComesAgainInItsFirstSecond) {
    hudUp();
    deliver(151, 214, offerList({{1, 1, kStage1Keep}}));
    ASSERT_TRUE(win());
    EXPECT_EQ(sentSettled(151, 214).size(), 1U) << "the window asks for the list as it opens";
    auto close = win()->seekWidgetByName<engine::Widget>("btn_close");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(engine::tapAt(engine::tapPoint(*close)).empty()) << "the X takes the tap";
    close.reset();
    ASSERT_FALSE(win());
    // The answer to the window's own request, still in the first second.
    deliver(151, 214, offerList({{1, 1, kStage1Keep}}));
    SelfOpenQueue::pump();
    EXPECT_FALSE(win()) << "the same beginning opened the offer again after its X";
    // The offer runs on, then begins again.
    deliver(151, 214, offerList({{1, 1, kStage1Keep - 5}}));
    SelfOpenQueue::pump();
    EXPECT_FALSE(win());
    deliver(151, 214, offerList({{1, 1, kStage1Keep}}));
    SelfOpenQueue::pump();
    EXPECT_TRUE(win()) << "a new beginning opens it";
}

TEST_F(AdvancementOffer, TheWindowShowsItsOfferCountsDownAndClosesItself) {
    hudUp();
    auto w = UIManager::instance().showWindowAs<JinJieBaseWin>(winnames::JinJieBaseWin, 4);
    ASSERT_TRUE(w);
    EXPECT_EQ(sentSettled(151, 214).size(), 1u);
    deliver(151, 214, offerList({{4, 1, 3700}}));
    auto remain = w->seekWidgetByName<engine::Text>("Text_RemainTime");
    EXPECT_EQ(remain->getString(), "1小时1分40秒");
    deliver(151, 216, kindAwards(4, 1, 4));
    EXPECT_EQ(w->seekWidgetByName<engine::ListView>("ListView_2")->getItems().size(), 4u);
    ASSERT_EQ(w->awardSlots().size(), 4u);
    for (const auto& slot : w->awardSlots()) {
        EXPECT_NE(slot->view->getParent(), nullptr) << "each slot stands in its row";
        EXPECT_EQ(slot->getItemId(), 38001);
    }
    EXPECT_EQ(w->seekWidgetByName<engine::Text>("text_consunme")->getString(), "300元宝");
    EXPECT_NE(w->seekWidgetByName<engine::Text>("fightValue1")->getString(), "0");
    EXPECT_NE(w->seekWidgetByName<engine::Text>("fightValue2")->getString(), "0") << "line 4 at grade 3";
    deliver(151, 216, kindAwards(2, 1, 1));
    EXPECT_EQ(w->seekWidgetByName<engine::ListView>("ListView_2")->getItems().size(), 4u) << "another kind's awards";

    // Opened again on another kind: the one window shows it.
    JinJieTeHuiModel::openWindow(2);
    EXPECT_EQ(win(), w);
    EXPECT_EQ(w->getCurJinJieType(), 2);
    deliver(151, 214, offerList({{2, 1, 59}, {4, 1, 3000}}));
    EXPECT_EQ(remain->getString(), "59秒");
    run(60.0f);
    EXPECT_FALSE(win()) << "closed at zero";
    EXPECT_FALSE(row(2).btn->held());
    EXPECT_TRUE(row(4).btn->held());
}

// The second fight value is the line's at the offered grade, from the line's
// stage table: the pet line (4) at grade 3 and the divine weapon's line (3,
// offer kind 2) with its fourth attribute, each reached by the HUD button's tap.
TEST_F(AdvancementOffer, TheAdvancementFightValueIsTheLinesAtTheOfferedGrade) {
    hudUp();
    deliver(151, 214, offerList({{4, 1, 3700}, {2, 1, 3700}}));
    struct Case {
        int kind;
        AttributeList lineAtGrade3;  // the shipped stage table's third row of the kind's line
    };
    const Case cases[] = {{4, {{3, 27200}, {5, 4000}, {7, 1360}}},
                          {2, {{3, 27200}, {5, 4000}, {7, 1360}, {13, 480}}}};
    for (const auto& c : cases) {
        ASSERT_TRUE(row(c.kind).btn->held()) << c.kind;
        engine::tapAt(engine::tapPoint(*row(c.kind).btn->widget()));
        auto w = win();
        ASSERT_TRUE(w) << c.kind;
        ASSERT_EQ(w->getCurJinJieType(), c.kind);
        deliver(151, 216, kindAwards(c.kind, 1, 2));
        const auto value = w->seekWidgetByName<engine::Text>("fightValue2")->getString();
        EXPECT_NE(value, "0") << c.kind;
        EXPECT_EQ(value, std::to_string(ItemModel::countFightValue(c.lineAtGrade3))) << c.kind;
        UIManager::instance().hideWindow(winnames::JinJieBaseWin);
    }
}

// The offer window as the HUD button opens it: its pictures, labels, list and
// button each stand in the window and clear of one another (the equipment
// picture of the sword aura's offer above its 装备战力).
TEST_F(AdvancementOffer, TheWindowsPartsStandApartInsideIt) {
    hudUp();
    deliver(151, 214, offerList({{6, 1, 3700}}));
    ASSERT_TRUE(row(6).btn->held());
    engine::tapAt(engine::tapPoint(*row(6).btn->widget()));
    auto w = win();
    ASSERT_TRUE(w);
    deliver(151, 216, kindAwards(6, 1, 3));
    run(0.5f);
    const char* names[] = {"image_type_name1", "panel_model", "image_equip", "image_grade", "fight_head1",
                           "fightValue1", "fight_head2", "fightValue2", "ListView_2", "price_head",
                           "text_consunme", "time_head", "Text_RemainTime", "btn_buy", "btn_close"};
    auto frame = w->seekWidgetByName<engine::Widget>("Panel_bg");
    ASSERT_TRUE(frame);
    const engine::Rect inside = testsupport::screenBox(*frame);
    std::vector<std::pair<std::string, engine::Rect>> parts;
    for (const char* name : names) {
        auto widget = w->seekWidgetByName<engine::Widget>(name);
        ASSERT_TRUE(widget) << name;
        const engine::Rect box = testsupport::screenBox(*widget);
        EXPECT_TRUE(testsupport::inside(box, inside)) << name << " runs out of the window";
        parts.emplace_back(name, box);
    }
    for (std::size_t a = 0; a < parts.size(); ++a) {
        for (std::size_t b = a + 1; b < parts.size(); ++b) {
            EXPECT_FALSE(testsupport::covers(parts[a].second, parts[b].second))
                << parts[a].first << " and " << parts[b].first << " overlap";
        }
    }
}

TEST_F(AdvancementOffer, DescriptionLinesAndPrices) {
    EXPECT_EQ(JinJieBaseWin::describeMarkup("<c=2669a8>3阶<c=32373b>丹"), "{c=32373b}{c=2669a8}3阶{c=32373b}丹");
    EXPECT_EQ(JinJieBaseWin::priceText(300, 3), "300元宝");
    EXPECT_EQ(JinJieBaseWin::priceText(20, 9), "20精魄");
    EXPECT_EQ(JinJieBaseWin::priceText(20, 42), "20") << "an unknown currency: the amount alone";
    EXPECT_EQ(Utils::formatTime(90061), "1天1小时1分1秒");
}

}  // namespace
}  // namespace offerstest
