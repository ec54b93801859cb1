// The growth checks behind buttons, marks and red dots, the tab list and
// the debounced red-dot recomputation.
#include "tests/equip/EquipTest.h"

#include "outside/MountModel.h"

namespace {

using namespace equiptest;

// Asks the equipment model whether growth steps are possible, changing one condition at a time:
// stock, money, level, VIP level, worn pieces or the strengthen state. These conditions stay set
// from one line to the next, so an expectation often depends on what earlier lines of the same
// test left behind. The later tests advance time with run to follow the postponed red-dot
// recomputation. They also compare the list of open tabs with the flags computed for them.
class Checks : public EquipTest {};

// The pair holds the answer and a reason: 0 when the step can be taken, 2 when only the money is
// short, 3 when money and material both are. The reason has no value when something other than
// cost stands in the way.
TEST_F(Checks, StrengthenNeedsTheNextRowTheMaterialAndTheMoneyAndWaitsForTheBreakthrough) {
    auto h = player(60, true, 5000);
    auto sword = piece(1, kWeapon, 5);
    model().getEquiInfo().push_back(sword);
    stock(39000, 1);
    EXPECT_EQ(model().isCanStrong(*sword), (std::pair<bool, std::optional<int>>{true, 0}));
    h->purse().setBindCoin(999);
    EXPECT_EQ(model().isCanStrong(*sword), (std::pair<bool, std::optional<int>>{false, 2})) << "money short";
    stock(39000, 0);
    EXPECT_EQ(model().isCanStrong(*sword), (std::pair<bool, std::optional<int>>{false, 3})) << "both short";

    auto capped = piece(2, kWeapon, 10);  // a level-1 template: its stage ends at 10
    // Money and material are still short from the lines above, yet the reason is empty and not 3:
    // the end of the stage is judged ahead of the costs.
    EXPECT_EQ(model().isCanStrong(*capped), (std::pair<bool, std::optional<int>>{false, std::nullopt}));
    EXPECT_FALSE(model().isCanBreak(*capped));

    // The same sword gave reason 3 a moment ago. Once the system is closed the costs are no longer
    // reported at all.
    h->openWords().setSystemOpenL(0);
    EXPECT_EQ(model().isCanStrong(*sword), (std::pair<bool, std::optional<int>>{false, std::nullopt}));
}

TEST_F(Checks, TheBreakthroughBlocksOnlyWhileTheServerSaysItIsOpen) {
    player(60, true, 5000);
    auto blade = piece(3, 500, 10);  // level 110: stage cap above 10
    stock(39000, 1);
    stock(39004, 1);
    EXPECT_TRUE(model().isCanStrong(*blade).first) << "no state record: not blocked";
    EXPECT_TRUE(model().isCanBreak(*blade)) << "no state record: still open";
    // The fields are series, rate and tupo. With tupo 0 the breakthrough is still to be made, so
    // strengthening is blocked without a cost reason; with tupo 1, set further down, strengthening
    // is free again.
    model().setStrongMessage({{3, 0, 0}});
    EXPECT_FALSE(model().isCanStrong(*blade).first);
    EXPECT_FALSE(model().isCanStrong(*blade).second.has_value());
    EXPECT_TRUE(model().isCanBreak(*blade));
    stock(39004, 0);
    EXPECT_FALSE(model().isCanBreak(*blade));
    model().setStrongMessage({{3, 0, 1}});
    EXPECT_TRUE(model().isCanStrong(*blade).first);
    EXPECT_FALSE(model().isCanBreak(*blade));
}

// Three gems make one of the next level, and the set gem counts as one of the three, so two more
// of its level are needed. With 8 low gems, 8 / 3 = 2 are carried; 2 + 1 = 3 in the middle carry
// 1; and 1 + 1 = 2 is enough. With 5 low gems, 1 is carried, 1 + 1 = 2 in the middle carry
// nothing, and the single high gem is too few.
TEST_F(Checks, RaisingASetGemCarriesTheLowerLevelsUp) {
    player(60, true, 5000);
    const struct {
        int low, mid, high, above;
        bool can;
    } cases[] = {
        {5, 1, 1, 0, false},  // carries 1 then 0: 1 + 0 < 2
        {8, 1, 1, 0, true},   // carries 2 then 1: 1 + 1 >= 2
        {0, 0, 0, 1, true},   // a higher gem in the bag
        {0, 0, 0, 0, false},  // no gem of the kind
    };
    for (const auto& c : cases) {
        // stock sets a count and does not add to it, so each case starts from exactly its own four
        // numbers.
        stock(40001, c.low);
        stock(40002, c.mid);
        stock(40003, c.high);
        stock(40004, c.above);
        EXPECT_EQ(model().isCanUpgradGem(40003), c.can) << c.low << " " << c.above;
    }
    stock(40001, 8);
    stock(40003, 1);
    EntityManager::instance().get_player_avatar()->purse().setBindCoin(10);
    EXPECT_FALSE(model().isCanUpgradGem(40003)) << "the recipe's money is short";
    stock(40004, 1);
    EXPECT_TRUE(model().isCanUpgradGem(40003)) << "a higher gem needs no money";
    EXPECT_FALSE(model().isCanUpgradGem(40005)) << "the top gem has no recipe";
}

TEST_F(Checks, InlayCountsOpenEmptyHolesWithAGemOfTheirKindAndThePrismOnlyFromVip5) {
    auto h = player(60, true, 5000, 4);
    auto coat = piece(4, 500, 30);  // 4 open holes
    // Three holes are taken and the fourth is empty, so the answer depends on whether the prism
    // may go into that one hole. At VIP 4 it may not.
    coat->holes = {40201, 40101, 40001, 0};
    stock(40401, 1);
    EXPECT_FALSE(model().isCanLayIn(*coat));
    h->setVIP(5);
    EXPECT_TRUE(model().isCanLayIn(*coat));
    EXPECT_FALSE(model().isCanLayIn(*piece(5, kWeapon, 0))) << "no row at level 0: no holes";
    EXPECT_EQ(model().getMaxGemStone(Gemstone_type::color)->itemId, 40401);
    // The result can be null, so a caller has to test it before reading the row.
    EXPECT_EQ(model().getMaxGemStone(9), nullptr);
}

TEST_F(Checks, WashCompareWithTheWornPieceOfTheSlot) {
    player();
    auto worn = piece(1, kWeapon);
    model().getEquiInfo().push_back(worn);
    // smiths has six places here whatever the number of attributes, and smith_num says how many
    // are in use. Passing more than six pairs would write past the end.
    auto wash = [](UserItem& u, std::vector<std::pair<int, int>> attrs) {
        u.smith_num = static_cast<std::uint8_t>(attrs.size());
        u.smiths.assign(6, {});
        for (std::size_t i = 0; i < attrs.size(); ++i) {
            u.smiths[i].type = static_cast<std::uint8_t>(attrs[i].first);
            u.smiths[i].value = attrs[i].second;
        }
    };
    wash(*worn, std::vector<std::pair<int, int>>(6, {5, 30}));
    // Against six worn attributes of type 5 and value 30: 25 is lower and loses, 31 wins, type 7
    // is not worn at all so even a value of 1 counts, and a piece without attributes offers
    // nothing.
    const struct {
        std::vector<std::pair<int, int>> bag;
        bool can;
    } cases[] = {{{{5, 25}}, false}, {{{5, 31}}, true}, {{{7, 1}}, true}, {{}, false}};
    for (const auto& c : cases) {
        auto bag = piece(2, kWeapon);
        wash(*bag, c.bag);
        EXPECT_EQ(model().isCanWash(bag), c.can) << c.bag.size();
    }
    EXPECT_FALSE(model().isCanWash(worn)) << "the worn piece itself";
    // With five attributes the worn piece has a free place, so a value of 1 is accepted although
    // it is far below 30.
    wash(*worn, std::vector<std::pair<int, int>>(5, {5, 30}));
    auto any = piece(3, kWeapon);
    wash(*any, {{5, 1}});
    EXPECT_TRUE(model().isCanWash(any));
    EXPECT_FALSE(model().isCanWash(piece(4, kClothes))) << "nothing worn in that slot";
}

TEST_F(Checks, BetterThanWornWearableAndAdvancementGear) {
    auto h = player();
    EXPECT_TRUE(model().isCanExchangeWear(*piece(1, kWeapon))) << "empty slot";
    model().getEquiInfo().push_back(piece(2, kWeapon));
    // Both pieces come from the same template, so a tie is not an improvement. isCanWear on the
    // next line does not compare with the worn piece and still accepts it.
    EXPECT_FALSE(model().isCanExchangeWear(*piece(3, kWeapon))) << "equal first attribute";
    EXPECT_TRUE(model().isCanWear(*piece(3, kWeapon)));
    (void)h;
    auto& mount = MountModel::instance();
    auto gear = piece(6, kWeapon);
    EXPECT_FALSE(model().isCanWearUpstep(*gear)) << "line not open";
    mount.setGradeByItem(kWeapon, 5);
    EXPECT_TRUE(model().isCanWearUpstep(*gear));
    mount.setEquipItem(1, piece(7, kWeapon));
    EXPECT_FALSE(model().isCanWearUpstep(*gear)) << "the piece in use is as good";
    // The mount model is a shared instance that outlives this test, so the grade and the piece in
    // use are taken out again for the tests that follow.
    mount.setGradeByItem(kWeapon, std::nullopt);
    mount.setEquipItem(1, nullptr);
}

TEST_F(Checks, QualityAndStageNeedTheRowTheLevelOfTheResultAndTheMaterial) {
    auto h = player(0);
    auto p = piece(1, kWeapon);
    stock(39100, 4);
    EXPECT_FALSE(model().isCanUpQuality(*p));
    stock(39100, 5);
    EXPECT_FALSE(model().isCanUpQuality(*p)) << "below the level of the piece it becomes";
    // Only the level changes here, from 0 to 1, so the refusal just before was not about the
    // material.
    h->setLevel(1);
    EXPECT_TRUE(model().isCanUpQuality(*p));
    EXPECT_FALSE(model().isCanUpStage(*p)) << "no stage row";
    stock(520, 1);
    EXPECT_FALSE(model().isCanUpStage(*piece(2, 110))) << "below the level of the stage it becomes (50)";
    h->setLevel(50);
    EXPECT_TRUE(model().isCanUpStage(*piece(2, 110)));
}

class RedDots : public EquipTest {};

TEST_F(RedDots, TenCallsInHalfASecondRecomputeOnceAndFiniCancels) {
    player();
    model().getEquiInfo().push_back(piece(1, kWeapon, 1));
    stock(39000, 1);
    auto win = openWindow(1);
    win->showRedPoint({false, false});
    // Ten steps of 0.04 s make 0.4 s, and the 0.2 s after them bring the total to 0.6 s. The last
    // call comes at 0.36 s, so a delay of half a second restarted by each call would not be over
    // by then: calls made while one is pending leave its time alone.
    for (int i = 0; i < 10; ++i) {
        model().checkShowRedPoint();
        run(0.04f);
    }
    EXPECT_EQ(win->redPoints(), (std::vector<bool>{false, false})) << "not recomputed yet";
    run(0.2f);
    EXPECT_EQ(win->redPoints(), (std::vector<bool>{true, false})) << "strengthen and gems";
    // The coins go (nothing the bag or the window hears of): a second
    // recomputation would switch the dot off.
    EntityManager::instance().get_player_avatar()->purse().setBindCoin(0);
    run(1.0f);
    EXPECT_EQ(win->redPoints(), (std::vector<bool>{true, false})) << "recomputed once";

    // The purse is empty by now, so a recomputation would turn the first dot off. That it stays on
    // shows that fini dropped the pending one.
    model().checkShowRedPoint();
    model().fini();
    run(1.0f);
    EXPECT_EQ(win->redPoints(), (std::vector<bool>{true, false})) << "cancelled";
    model().checkShowRedPoint();
    run(0.6f);
    EXPECT_EQ(win->redPoints(), (std::vector<bool>{false, false})) << "a later call schedules afresh";

    EntityManager::instance().get_player_avatar()->openWords().setSystemOpenL(0);
    model().checkShowRedPoint();
    EXPECT_FALSE(model().redPointPending()) << "strengthening closed";
}

TEST_F(RedDots, TheTabListFollowsLevelsAndFeaturesAndTheFlagsFollowTheTabs) {
    auto h = player(60);
    // The high word holds the systems from number 32 up, so the bit position is the system number
    // minus 32.
    h->openWords().setSystemOpenH(1 << (SystemIDS::siJinglian - 32));
    std::vector<std::string> texts;
    for (const auto& row : model().checkOpenMenu()) texts.emplace_back(row.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"强化", "镶嵌", "精炼"}));
    EXPECT_EQ(model().runRedPoint().size(), 3u);

    jinglianmodel::instance().setStateData(std::vector<jinglianmodel::State>{{2, 0}, {3, 1}});
    // Flags and tabs share their positions: refining is the third tab, so its state lights the
    // third flag.
    EXPECT_EQ(model().runRedPoint(), (std::vector<bool>{false, false, true}));

    h->setLevel(120);
    EXPECT_EQ(model().checkOpenMenu().size(), 6u) << "quality, stage and casting from their levels";
}

}  // namespace
