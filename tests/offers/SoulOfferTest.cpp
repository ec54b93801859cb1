// The soul-blade and spirit-shield offers: the open checks and their order,
// the red-dot rule, the next grade and positions, the finished tests, the
// state message opening and redrawing the window's pages, the purchase
// dialogs, the claims, the property hook and the countdown.
#include <algorithm>
#include <cmath>

#include "common/ui/WindowNames.h"
#include "common/utils/Value.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/offers/OffersTest.h"

namespace offerstest {
namespace {

using Entries = std::vector<std::pair<int, int>>;  // claimed, stage

// Builds the body of a state message as the tests feed it to deliver. Each list is preceded by its
// length as a 32-bit count, so an empty list still takes four bytes and the fields after it keep
// their order. The claimed flag goes before the stage in every pair. With kFresh and four
// consumption states the body is 2 + 4 + 10 + 4 + 4 + 4 + 3 = 31 bytes.
std::vector<std::uint8_t> soul(int bought, int left, const Entries& jinjie, const std::vector<int>& consume,
                               int consumed, int last) {
    Body b;
    b.u8(static_cast<std::uint8_t>(bought)).u8(static_cast<std::uint8_t>(left)).i32(static_cast<int>(jinjie.size()));
    for (auto [got, stage] : jinjie) b.u8(static_cast<std::uint8_t>(got)).u8(static_cast<std::uint8_t>(stage));
    b.i32(static_cast<int>(consume.size()));
    for (int c : consume) b.u8(static_cast<std::uint8_t>(c));
    // The 1 and the 0 between the consumed amount and the final reward flag are the same for every
    // test; leaving either out would shift the final flag to the wrong place.
    b.i32(consumed).u8(1).u8(0).u8(static_cast<std::uint8_t>(last));
    return b.bytes();
}

// Stages 1 to 5, none claimed. The tests use it as the starting state and flip the first number of
// a pair to mark a stage as claimed.
const Entries kFresh{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}};

class SoulOffer_ : public OffersTest {
protected:
    static huiRenTeHuiModel& model() { return huiRenTeHuiModel::instance(); }
    static SoulOffer& blade() { return model().hunRen(); }
    static SoulOffer& shield() { return model().lingDun(); }
    // Looks the window up afresh on each call, so an empty result is how the tests see that it is
    // hidden or was never opened.
    static std::shared_ptr<hunRenTeHui> win() { return windowOf<hunRenTeHui>(winnames::hunRenTeHui); }
    // The blade's window, asked for through the model and answered.
    std::shared_ptr<hunRenTeHui> openBlade(const std::vector<std::uint8_t>& body) {
        // The request has to come before the answer: a state that nobody asked for updates the
        // offer but opens no window, and win() would then return nothing.
        running(68);
        blade().requestData();
        deliver(151, 134, body);
        return win();
    }
};

// Both records are already running when the level rises from 1 to 200, so a single level change
// has to add both buttons and their order in the row can be compared.
TEST_F(SoulOffer_, OneLevelChangeAddsTheShieldBeforeTheBlade) {
    hudUp();
    running(68);
    running(69);
    heroLevel(1);
    EXPECT_FALSE(blade().button().held()) << "below the open level";
    heroLevel(200);
    ASSERT_TRUE(blade().button().held());
    ASSERT_TRUE(shield().button().held());
    const auto& row = MainPanel::find()->thirdRowMenus();
    const auto at = [&](const engine::WidgetPtr& w) { return std::find(row.begin(), row.end(), w) - row.begin(); };
    // A smaller index means an earlier place in the third row, so the shield's button stands
    // before the blade's.
    EXPECT_LT(at(shield().button().widget()), at(blade().button().widget()));
    const std::size_t buttons = row.size();
    // Going from 200 to 201 is one more level change with both buttons held; the row must keep its
    // size.
    heroLevel(201);
    EXPECT_EQ(MainPanel::find()->thirdRowMenus().size(), buttons) << "no second buttons";
    // A click asks for the state; its answer opens the window on the blade's page.
    testsupport::tap(*blade().button().widget());
    EXPECT_EQ(sentSettled(151, 134).size(), 1u);
    deliver(151, 134, soul(0, 3, kFresh, {0, 0, 0, 0}, 0, 0));
    ASSERT_TRUE(win());
    // 1 stands for the blade's page and 2 for the shield's.
    EXPECT_EQ(win()->isShowType(), 1);
}

// Walks one offer through its stages. The dot is lit by any one of three things: a reached stage
// that is still unclaimed, the untaken final reward, or a consumption state of 1. Real grades 1, 7
// and 13 stand for stages 1, 3 and 5. No state is requested here, so no window may appear either.
TEST_F(SoulOffer_, TheRedDotAndNextGradeFollowTheStage) {
    hudUp();
    running(68);
    heroLevel(200);
    const auto btn = blade().button().widget();
    ASSERT_TRUE(btn);
    EXPECT_FALSE(btn->getNoticeVisibleState()) << "stage 0 is below the table's first stage";
    soulGrade(1, 1);  // stage 1
    // soulGrade only writes the grade into the other model, so the test calls checkRed itself
    // before it looks at the dot.
    blade().checkRed();
    EXPECT_TRUE(btn->getNoticeVisibleState()) << "before any state: the stage reached the first row";
    EXPECT_EQ(blade().getNextGrade(), 1);

    // Stages 1 and 2 are claimed, so 3 is the next one. The line is still at stage 1, which is
    // below 3, and no consumption state is 1, so the dot goes out.
    deliver(151, 134, soul(1, 3, {{1, 1}, {1, 2}, {0, 3}, {0, 4}, {0, 5}}, {0, 0}, 0, 0));
    EXPECT_EQ(blade().getNextGrade(), 3);
    EXPECT_FALSE(btn->getNoticeVisibleState());
    soulGrade(1, 7);  // stage 3 equals the next grade
    blade().checkRed();
    EXPECT_TRUE(blade().jinjieRed()) << "a stage equal to the next grade is claimable";
    EXPECT_TRUE(btn->getNoticeVisibleState());
    EXPECT_EQ(blade().jinJieIndex(3), 3);
    // A stage that is not in the list falls back to position 1.
    EXPECT_EQ(blade().jinJieIndex(42), 1);
    EXPECT_FALSE(win()) << "an unasked state opens no window";

    // Every stage claimed at stage 5: finished; the final reward is claimable until it is taken.
    soulGrade(1, 13);
    // With all five stages claimed there is no stage reward left to light the dot, so only the
    // final flag of 0 keeps it lit. The next message differs in that flag alone and puts it out.
    deliver(151, 134, soul(1, 3, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}, {0}, 0, 0));
    EXPECT_TRUE(blade().isJinJieEnd(5));
    EXPECT_FALSE(blade().jinjieRed());
    EXPECT_TRUE(blade().lastRewardRed());
    EXPECT_TRUE(btn->getNoticeVisibleState());
    deliver(151, 134, soul(1, 3, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}, {0}, 0, 1));
    EXPECT_FALSE(btn->getNoticeVisibleState());
    // A claimable consumption state lights it whatever the stages.
    deliver(151, 134, soul(1, 3, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}, {2, 1}, 0, 1));
    // Position 1 is already claimed (2) and position 2 is claimable (1); that one entry is enough,
    // although the stages and the final reward are all taken.
    EXPECT_TRUE(btn->getNoticeVisibleState());
}

// An empty list must not be read as "every stage claimed". The line stands at stage 5 here, so a
// wrong reading would offer the final reward at once.
TEST_F(SoulOffer_, AnEmptyAdvancementListCountsAsNone) {
    running(68);
    soulGrade(1, 13);
    deliver(151, 134, soul(1, 3, {}, {}, 0, 0));
    EXPECT_EQ(blade().getNextGrade(), 1) << "from the table's first row";
    EXPECT_EQ(blade().getMinGrade(), 1);
    // Even a stage far above the table does not finish an empty list.
    EXPECT_FALSE(blade().isJinJieEnd(99)) << "not finished";
    // The final flag is 0 and the stage is 5, yet nothing is lit: the final reward needs a
    // finished list as well.
    EXPECT_FALSE(blade().lastRewardRed());
    auto w = openBlade(soul(1, 3, {}, {}, 0, 0));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lastRewardState(), 0) << "no final reward offered";
    EXPECT_NE(w->progressMarkup().find("魂刃进阶至"), std::string::npos);
    EXPECT_EQ(w->progressMarkup().find("最高阶可领取"), std::string::npos);
}

// The shipped tables begin at stage 1: with nothing claimed yet, a line at
// stage 1 is offered that stage's reward, not the next one's.
TEST_F(SoulOffer_, NothingClaimedOffersTheFirstStage) {
    soulGrade(1, 1);  // stage 1
    auto w = openBlade(soul(1, 3, kFresh, {0, 0, 0, 0}, 0, 0));
    ASSERT_TRUE(w);
    EXPECT_EQ(blade().getNextGrade(), 1);
    // The searched text starts at the slash, so it pins the number after it to 1; a line offered
    // the next stage's reward would show 2 there.
    EXPECT_NE(w->progressMarkup().find("txt=/}{t=label,fs=20,c=2669A8,txt=1}"), std::string::npos)
        << "魂刃进阶至1/1阶: " << w->progressMarkup();
    const auto* conf = blade().conf();
    ASSERT_TRUE(conf);
    // The expected awards come from the first row of the loaded table, so the check follows the
    // table instead of repeating its item ids.
    const auto& first = conf->advancedGiftRewards.front().awards;
    ASSERT_EQ(w->advanceSlots().size(), first.size());
    for (std::size_t k = 0; k < first.size(); ++k) {
        if (first[k].type != 0) continue;  // a money award's slot carries no item
        EXPECT_EQ(w->advanceSlots()[k]->getItemId(), first[k].id) << "the first stage's award " << k;
    }
    EXPECT_TRUE(w->seekWidgetByName<engine::Widget>("Image_red1")->isVisible());
    auto lingqu1 = w->seekWidgetByName<engine::Button>("Button_lingqu1");
    // This has to hold before the tap, because the next check depends on the claim being sent.
    ASSERT_TRUE(lingqu1->isTouchEnabled()) << "stage 1 reached the first stage";
    testsupport::tap(*lingqu1);
    EXPECT_EQ(sentSettled(151, 137), (std::vector<SentFrame>{{151, 137, {1}}})) << "position 1 is claimed";

    // Once it is claimed the line is offered stage 2.
    deliver(151, 134, soul(1, 3, {{1, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}, {0, 0, 0, 0}, 0, 0));
    EXPECT_EQ(blade().getNextGrade(), 2);
    // The button was fetched before the second message, so this also shows that the open window is
    // redrawn in place. The grade has not changed: stage 1 was enough for stage 1 but is not
    // enough for stage 2.
    EXPECT_FALSE(lingqu1->isTouchEnabled()) << "stage 1 is below stage 2";
}

// Positions count from 1. The first state of 1 wins, even behind an unreached 0: {2, 0, 2, 1}
// gives 4, not 2. When all are 2 the last position is given, and when all are 0 the first.
TEST_F(SoulOffer_, ConsumptionPositions) {
    running(68);
    struct Case {
        std::vector<int> states;
        // The two differ only for a received empty list, where next is 0 and shown is raised to 1
        // so that it still names a position.
        int next, shown;
    };
    for (const Case& c : {Case{{}, 0, 1}, Case{{2, 2, 2, 2}, 4, 4}, Case{{2, 1, 0, 0}, 2, 2}, Case{{1, 1, 0, 0}, 1, 1},
                          Case{{2, 0, 2, 1}, 4, 4}, Case{{0, 0, 0, 0}, 1, 1}}) {
        deliver(151, 134, soul(1, 1, kFresh, c.states, 0, 0));
        EXPECT_EQ(blade().nextXiaoHaoIndex(), c.next) << c.states.size();
        EXPECT_EQ(blade().xiaoHaoIndex(), c.shown) << c.states.size();
    }
    // Dropping the list is not the same as receiving an empty one: after fini the next position is
    // 1, while the empty list in the first case gave 0.
    blade().fini();
    EXPECT_EQ(blade().nextXiaoHaoIndex(), 1) << "no list yet";

    // The claim button sends 1 for an empty list and the last position for a fully claimed one.
    auto w = openBlade(soul(1, 1, kFresh, {}, 0, 0));
    ASSERT_TRUE(w);
    auto lingqu2 = w->seekWidgetByName<engine::Button>("Button_lingqu2");
    // Enabled by hand so that the tap goes through whatever state the empty list left the button
    // in.
    lingqu2->setTouchEnabled(true);
    testsupport::tap(*lingqu2);
    // The position sent is 1, the shown position, and not the 0 that nextXiaoHaoIndex gives for an
    // empty list.
    EXPECT_EQ(sentSettled(151, 138), (std::vector<SentFrame>{{151, 138, {1}}}));
    deliver(151, 134, soul(1, 1, kFresh, {2, 2, 2, 2}, 500, 0));
    EXPECT_EQ(lingqu2->getTitleText(), "已领取");
    EXPECT_FALSE(lingqu2->isTouchEnabled());
}

// Takes one open window through a whole purchase: each delivered state redraws the same window, so
// the widgets fetched once are checked again after later messages.
TEST_F(SoulOffer_, PagesByStageAndPurchaseAndTheClaims) {
    auto w = openBlade(soul(0, 0, kFresh, {1, 0, 0, 0}, 30, 0));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->seekWidgetByName<engine::Widget>("Panel_page1")->isVisible()) << "stage 0, not bought";
    EXPECT_FALSE(w->seekWidgetByName<engine::Widget>("Panel_page2")->isVisible());
    EXPECT_EQ(w->seekWidgetByName<engine::Text>("Text_libaodes")->getString(), "魂刃激活大礼包");
    EXPECT_EQ(w->seekWidgetByName<engine::Text>("Text_shoujia")->getString(), "售价 288元宝");
    // The left count of 0 disables this button only; the activation dialog below is opened from
    // another one, Button_goumai.
    EXPECT_FALSE(w->seekWidgetByName<engine::Button>("Button_lijigoumai")->isTouchEnabled()) << "none left";
    // The first consumption state is 1, so the second claim has its dot from the start, before
    // anything is bought.
    EXPECT_TRUE(w->seekWidgetByName<engine::Widget>("Image_red2")->isVisible());

    // The activation dialog: "确定" sends and closes.
    testsupport::tap(*w->seekWidgetByName<engine::Button>("Button_goumai"));
    auto dialog = UIManager::instance().find_window("skillResetTips");
    ASSERT_TRUE(dialog);
    auto ok = dialog->seekWidgetByName<engine::Button>("Button_confirm");
    ASSERT_TRUE(ok);
    testsupport::tap(*ok);
    EXPECT_EQ(sentSettled(151, 135).size(), 1u);
    EXPECT_FALSE(UIManager::instance().find_window("skillResetTips"));

    deliver(151, 134, soul(1, 2, kFresh, {1, 0, 0, 0}, 30, 0));
    // The stage is still 0, so the bought flag alone is what turns the page.
    EXPECT_TRUE(w->seekWidgetByName<engine::Widget>("Panel_page2")->isVisible()) << "bought: page 2 at stage 0";
    EXPECT_EQ(w->seekWidgetByName<engine::Text>("Text_shengyu")->getString(), "剩余数量：2");
    // 30 is the consumed amount from the message; 20 is not in the message and is the client's own
    // figure.
    EXPECT_EQ(w->seekWidgetByName<engine::Text>("Text_xiaohao")->getString(), "30/20");
    ASSERT_EQ(w->advanceSlots().size(), 3u) << "the first stage's three awards";
    // The third slot must also be attached to the window, not merely exist in the list.
    EXPECT_NE(w->advanceSlots()[2]->view->getParent(), nullptr);
    EXPECT_EQ(w->consumeSlots().size(), 2u);

    // The final reward: finished at stage 5, claimable, then "已领取完".
    soulGrade(1, 13);
    deliver(151, 134, soul(1, 2, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}, {2, 2, 2, 2}, 500, 0));
    // 2 means the final reward can be claimed; an offer without one gives 0.
    EXPECT_EQ(w->lastRewardState(), 2);
    EXPECT_NE(w->progressMarkup().find("最高阶可领取"), std::string::npos);
    auto lingqu1 = w->seekWidgetByName<engine::Button>("Button_lingqu1");
    testsupport::tap(*lingqu1);
    // Button_lingqu1 has two jobs: it claims a stage with 137 while stages are left, and the final
    // reward with 153 once the list is finished. The check after this one makes sure that the
    // stage claim is not sent as well.
    EXPECT_EQ(sentSettled(151, 153).size(), 1u) << "the blade's final claim";
    EXPECT_TRUE(sentOf(151, 137).empty());
    deliver(151, 134, soul(1, 2, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}, {2, 2, 2, 2}, 500, 1));
    EXPECT_EQ(lingqu1->getTitleText(), "已领取完");
    EXPECT_FALSE(lingqu1->isTouchEnabled());
    EXPECT_FALSE(w->seekWidgetByName<engine::Widget>("Image_red1")->isVisible());

    // A shield state leaves the blade's page.
    deliver(151, 147, soul(0, 0, {}, {}, 0, 0));
    // The shield's answer arrives while the blade's page is open; it must neither switch the page
    // nor overwrite the blade's button text.
    EXPECT_EQ(w->isShowType(), 1);
    EXPECT_EQ(lingqu1->getTitleText(), "已领取完");
}

// The title's looping ring (22 on the blade's page, 32 on the shield's)
// frames the title plate from behind it and stays on the window: a ring
// as large as its own picture, centred on the plate, would cover the
// title's word and run over the HUD above the window.
TEST_F(SoulOffer_, TheTitleRingFramesThePlateFromBehindAndStaysOnTheWindow) {
    // The two ring effects are not among the layout folders the fixture's SetUp loads, so they are
    // added here, before any window is opened.
    useShippedLayouts("res/ui/frame_res/csb/new_uieffect/22");
    useShippedLayouts("res/ui/frame_res/csb/new_uieffect/32");
    hudUp();
    running(68);
    running(69);
    heroLevel(200);
    struct Case {
        // The record id, and below it the id of the message that answers this offer's request.
        int id;
        bool blade;
        int state;
    };
    for (const Case& c : {Case{68, true, 134}, Case{69, false, 147}}) {
        SCOPED_TRACE(c.id);
        // Closes the blade's window before the shield's turn, so that each pass opens its own page
        // from its own button.
        UIManager::instance().closeWindow(winnames::hunRenTeHui);
        SoulOffer& offer = c.blade ? blade() : shield();
        ASSERT_TRUE(offer.button().held());
        testsupport::tap(*offer.button().widget());
        deliver(151, c.state, soul(0, 0, kFresh, {0, 0, 0, 0}, 0, 0));
        auto w = win();
        ASSERT_TRUE(w);
        ASSERT_EQ(w->isShowType(), c.blade ? 1 : 2);
        auto title = w->seekWidgetByName<engine::Widget>("Image_title");
        auto body = w->seekWidgetByName<engine::Widget>("Panel_bg");
        ASSERT_TRUE(title && body);
        // The ring: the looping sprite on the plate, once its file is in.
        std::shared_ptr<engine::Node> ring;
        std::shared_ptr<engine::Node> holder;
        // Searches below every child of the plate. It keeps both the sprite, whose outline is
        // measured, and the direct child that holds it, because the drawing order against the
        // plate is set on that child.
        const auto find = [&] {
            for (const auto& child : title->getChildren()) {
                if (auto sprite = child->findByName("Sprite_1")) {
                    ring = sprite;
                    holder = child;
                    return true;
                }
            }
            return false;
        };
        // The ring may come in some frames after the window opens, so the search is repeated, one
        // frame at a time for at most 300 frames, and stops once it is found.
        for (int i = 0; i < 300 && !find(); ++i) step(1, kFrame);
        ASSERT_TRUE(ring) << "the ring's file loads";
        run(0.5f);  // it turns
        EXPECT_LT(holder->getLocalZOrder(), 0) << "drawn before the plate, under its word";
        // The ring's line (its picture's inscribed circle) all round, as
        // the window draws it, lies inside the window's body.
        const engine::Size size = ring->getContentSize();
        const engine::Vec2 low = body->convertToWorldSpace({0.0f, 0.0f});
        const engine::Vec2 high = body->convertToWorldSpace({body->getContentSize().width, body->getContentSize().height});
        // The two extremes start at the opposite edges of the body, so that the sampled points can
        // pull them apart to the ring's real width.
        float left = high.x;
        float right = low.x;
        // Steps of 15 degrees give 24 points around the circle.
        for (int deg = 0; deg < 360; deg += 15) {
            const float t = static_cast<float>(deg) * 3.14159265f / 180.0f;
            // The point is given in the ring's own space, with its origin at the lower left: 0
            // degrees gives (width, height / 2) and 90 degrees gives (width / 2, height).
            // Converting it to world space brings in the scale and turn the window applies, so the
            // drawn size is measured and not the picture's.
            const engine::Vec2 at = ring->convertToWorldSpace(
                {size.width / 2.0f * (1.0f + std::cos(t)), size.height / 2.0f * (1.0f + std::sin(t))});
            EXPECT_GE(at.x, low.x) << deg;
            EXPECT_LE(at.x, high.x) << deg;
            EXPECT_GE(at.y, low.y) << deg;
            EXPECT_LE(at.y, high.y) << deg;
            left = std::min(left, at.x);
            right = std::max(right, at.x);
        }
        // It still frames the plate: reaching past both of its ends.
        const engine::Vec2 plateLeft = title->convertToWorldSpace({0.0f, 0.0f});
        const engine::Vec2 plateRight = title->convertToWorldSpace({title->getContentSize().width, 0.0f});
        // Together with the bounds above this limits the size from both sides: too large leaves
        // the body, too small no longer reaches past the plate.
        EXPECT_LT(left, plateLeft.x);
        EXPECT_GT(right, plateRight.x);
    }
}

// The same two buttons as on the blade's page must send 150 and 151 here instead of 137 and 138.
// Real grade 4 is stage 2 and stage 1 is claimed, so the stage claim carries 2; the only
// consumption state is 1, so the other claim carries 1.
TEST_F(SoulOffer_, TheShieldClaimsWithItsOwnIds) {
    running(69);
    soulGrade(2, 4);  // stage 2
    shield().requestData();
    deliver(151, 147, soul(1, 1, {{1, 1}, {0, 2}, {0, 3}}, {1}, 25, 0));
    auto w = win();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->isShowType(), 2);
    EXPECT_EQ(w->seekWidgetByName<engine::Text>("Text_jinjie_des")->getString(), "灵盾进阶大礼包");
    testsupport::tap(*w->seekWidgetByName<engine::Button>("Button_lingqu1"));
    testsupport::tap(*w->seekWidgetByName<engine::Button>("Button_lingqu2"));
    EXPECT_EQ(sentSettled(151, 150), (std::vector<SentFrame>{{151, 150, {2}}}));
    EXPECT_EQ(sentOf(151, 151), (std::vector<SentFrame>{{151, 151, {1}}}));
}

TEST_F(SoulOffer_, ThePropertyHookAsksAgainWhileThePageShowsAndAClosedWindowReopens) {
    auto w = openBlade(soul(1, 1, kFresh, {}, 0, 0));
    ASSERT_TRUE(w);
    // This test does not go through hudUp, which would start this model, so it does so itself
    // before the property events.
    RoleInfoModel::instance().init();
    CustomEventHelper::dispatchEvent(CustomEvent::HeroPropChange, Value::Map{{"lingDunDamage", Value(5)}});
    EXPECT_TRUE(sentSettled(151, 147).empty()) << "the shield's page is not shown";
    CustomEventHelper::dispatchEvent(CustomEvent::HeroPropChange, Value::Map{{"hunRenDamage", Value(5)}});
    // Two in all: the request made by openBlade and the one the blade's property caused.
    EXPECT_EQ(sentSettled(151, 134).size(), 2u);
    // The request caused by the property is still unanswered when the window is hidden, so the
    // next state counts as asked for and brings the window back.
    UIManager::instance().hide_window(winnames::hunRenTeHui);
    deliver(151, 134, soul(1, 1, kFresh, {}, 0, 0));
    EXPECT_TRUE(win()) << "the asked state opens the window again";
}

TEST_F(SoulOffer_, TheCountdownShowsAfterASecondAndHidesTheWindowAtZero) {
    // Only a few seconds are given, so that the countdown reaches zero within the test: 1.05 s and
    // 3 s of running make 4.05 s, past the 3.5.
    running(68, 1, 3.5);
    blade().requestData();
    deliver(151, 134, soul(1, 1, kFresh, {}, 0, 0));
    auto w = win();
    ASSERT_TRUE(w);
    auto label = w->seekWidgetByName<engine::Text>("Text_time");
    EXPECT_FALSE(label->isVisible());
    run(1.05f);
    EXPECT_TRUE(label->isVisible());
    // Compares the beginning only; the last digit is left open because it depends on the moment
    // the label was refreshed.
    EXPECT_EQ(label->getString().rfind("0天00:00:0", 0), 0u) << label->getString();
    run(3.0f);
    EXPECT_FALSE(win()) << "hidden at zero";
    // 90000 s holds one full day of 86400 s, and 3661 s is one hour, one minute and one second.
    // The minutes and seconds can only come from the third argument, since 90000 s alone would end
    // in 00:00.
    EXPECT_EQ(hunRenTeHui::countdownText(90000, 0, 3661), "1天01:01:01");
}

TEST_F(SoulOffer_, TheEndOfTheActivityTakesTheButtonAndThePage) {
    hudUp();
    running(68);
    heroLevel(200);
    ASSERT_TRUE(blade().button().held());
    blade().requestData();
    deliver(151, 134, soul(1, 1, kFresh, {}, 0, 0));
    ASSERT_TRUE(win());
    // No time is run after the removal, so the button and the window must both be gone by the time
    // this call returns.
    yunyingtimemodel::instance().removeRecord(68);
    EXPECT_FALSE(blade().button().held());
    EXPECT_FALSE(win());
}

}  // namespace
}  // namespace offerstest
