// The camp posts against a loopback game-server peer: the post table's
// rows, the camp rank list and the hero's rank in it, the camp change, the
// post change with and without the boss hall, and the post page, the rank
// window and the top-players page.
#include <algorithm>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TableView.h"
#include "gamecore/systems/campvocation/model/CampLayerModel.h"
#include "gamecore/systems/kfbossfuben/view/kfBossHallWin.h"
#include "tests/support/Tap.h"
#include "tests/territory/TerritoryTest.h"

namespace {

using territorytest::Body;

// Differs from the ids 7, 8 and 9 that the tests give other players, so a rank row is the hero's
// just when a test builds it with this id.
constexpr std::int32_t kHeroId = 4242;

// Adds a hero with a known id to the territory fixture. The tests set his camp and his zero-based
// post themselves, before they open or refresh a page, because the pages draw from those values.
class CampModel : public territorytest::TerritoryTest {
protected:
    // A failed ASSERT in SetUp keeps GoogleTest from running the test body, so the tests use hero_
    // without checking it again.
    void SetUp() override {
        TerritoryTest::SetUp();
        hero_ = heroFigure();
        ASSERT_NE(hero_, nullptr);
        hero_->setID(kHeroId);
    }
    // One row of the rank reply as it goes on the wire: post counts from 0 here, while the model
    // stores it as a table row counted from 1.
    struct Entry {
        std::int32_t rank, id;
        int post;
    };
    // Sends the 26/134 reply: a signed count byte, so at most 127 rows, then rank, id, name, a
    // fixed 900 and post for each row. An empty list sends the count 0 alone, which is a complete
    // reply. The field order must match what the model reads.
    void rankList(const std::vector<Entry>& list) {
        Body b;
        b.i8(static_cast<std::int8_t>(list.size()));
        for (const auto& e : list) b.i32(e.rank).i32(e.id).str("玩家" + std::to_string(e.id)).u32(900).i32(e.post);
        deliver(26, 134, b);
    }
    // Opens the hall and switches it to a tab; tab 4 holds the CampLayer page and tab 5 the
    // ShenMoLu page. Gives null when the window did not open, so callers assert on the result
    // before they ask for its layer.
    std::shared_ptr<kfBossHallWin> hallOn(int tab) {
        UIManager::instance().show_window(kfBossHallWin::kWindowName);
        auto hall = kfBossHallWin::find();
        if (hall) hall->changeMode(tab);
        return hall;
    }
    std::shared_ptr<PlayerAvatar> hero_;
};

// Checks the table lookups alone, with no peer message. Rows count from 1, and getNeedScore and
// getPromoteAwards read the row after the one asked for, while getIconId and postName read the row
// itself.
TEST_F(CampModel, ThePostTableGivesTheNextRowsScoreAndAwards) {
    // Five posts, scored 0, 500, 1500, 4000 and 10000.
    const int n = CampConfig::getAllCount();
    // The expectations below use n as the top row and n + 1 as the first row outside the table, so
    // a table of another size has to stop the test here.
    ASSERT_EQ(n, 5);
    EXPECT_EQ(CampConfig::getNeedScore(1), 500) << "post 0 against row 2";
    // Row 4 reads row 5's 10000. Row 5 has no row after it and falls back to its own score, so
    // both calls give the same number.
    EXPECT_EQ(CampConfig::getNeedScore(4), 10000);
    EXPECT_EQ(CampConfig::getNeedScore(n), 10000) << "the top row: its own";
    EXPECT_EQ(CampConfig::getPromoteAwards(1), (std::vector<AwardRecord>{{0, 50001, 20, 1}, {5, 0, 40000, 0}}))
        << "row 2's awards";
    EXPECT_EQ(CampConfig::getIconId(2), 2);
    // A row outside 1 to n gives an empty optional, not 0, so callers can tell a missing row from
    // a real score or icon.
    EXPECT_FALSE(CampConfig::getNeedScore(0).has_value());
    EXPECT_FALSE(CampConfig::getIconId(n + 1).has_value());
    EXPECT_EQ(CampConfig::postName(1, 1), "仙兵");
    EXPECT_EQ(CampConfig::postName(2, 1), "魔兵");
    EXPECT_EQ(CampConfig::postName(0, 1), "仙兵") << "without a camp the 神 names";
    EXPECT_EQ(CampConfig::postName(3, 1), "");
    // Fatal on purpose: the next two lines dereference the rows they look up, and a place outside
    // the table comes back as a null pointer.
    ASSERT_EQ(RankLayerConfig::getMaxCount(1), 4) << "the places 1, 2-3, 4-10 and 11-50";
    EXPECT_EQ(RankLayerConfig::getRankData(1, 1)->minRank, 1);
    EXPECT_EQ(RankLayerConfig::getRankData(1, 2)->maxRank, 3);
    EXPECT_EQ(RankLayerConfig::getRankData(1, 99), nullptr);
}

// Follows one model through four replies: a full list, a list with the hero in it twice, a broken
// one and an empty one. Each step relies on the rows the step before it left.
TEST_F(CampModel, TheRankListStoresRowsAndTheHerosLaterRankWins) {
    rankList({{1, 7, 0}, {2, 8, 3}});
    auto& model = RankLayerModel::instance();
    ASSERT_EQ(model.getRankData().size(), 2u);
    EXPECT_EQ(model.getRankData()[0].post, 1) << "the wire's post 0 is row 1";
    EXPECT_EQ(model.getRankAmount(), 2);
    // Neither 7 nor 8 is the hero's id, so the rank text falls back to the words for not being
    // listed.
    EXPECT_EQ(model.getMyRank(), "未上榜");
    // The hero has two rows here, ranks 3 and 6. The later match overwrites the earlier one, so
    // the text ends as "6".
    rankList({{3, kHeroId, 1}, {5, 9, 1}, {6, kHeroId, 1}});
    EXPECT_EQ(model.getMyRank(), "6");
    // A reply cut short keeps the list as it was.
    deliver(26, 134, Body().i8(2).i32(1).i32(2));
    // The body announces two rows but ends inside the first, after rank 1 and id 2. The read fails
    // with one error, and the three earlier rows stay, so new rows may replace the list only once
    // the whole body has been read.
    EXPECT_EQ(errorBanners(26), 1u);
    EXPECT_EQ(model.getRankData().size(), 3u);
    // Unlike the cut reply, a count of 0 is a valid list: it clears the rows and takes the hero's
    // rank text back to unlisted.
    rankList({});
    EXPECT_TRUE(model.getRankData().empty());
    EXPECT_EQ(model.getMyRank(), "未上榜");
}

TEST_F(CampModel, ACampChangeClosesAnOpenRankWindowWithANotice) {
    RankLayerModel::instance().changeCamp(2);
    EXPECT_FALSE(noticed("阵营状态已发生改变")) << "closed: nothing shown";
    UIManager::instance().show_window(winnames::RankLayer);
    ASSERT_NE(UIManager::instance().find_window(winnames::RankLayer), nullptr);
    // The same camp value as in the first call. What differs is the open window, so it is the
    // window and not the value that decides whether the notice appears.
    RankLayerModel::instance().changeCamp(2);
    EXPECT_EQ(UIManager::instance().find_window(winnames::RankLayer), nullptr);
    EXPECT_TRUE(noticed("阵营状态已发生改变"));
}

// Walks one hero through a rise with the hall closed, a rise with it open, a drop, and a rise
// without a camp. Only the second may show the result window.
TEST_F(CampModel, APromotionShowsOnlyWithTheHallOpenAndOnlyForARise) {
    hero_->setGuildCamp(1);
    hero_->setCampVocation(1);
    CampLayerModel::instance().updateWin();
    // The result window comes some time after updateWin. Running the clock before checking that it
    // is absent gives a late one time to show up.
    run(1.2f);
    EXPECT_EQ(ResultWin::find(), nullptr) << "the hall is closed";

    auto hall = hallOn(4);
    ASSERT_NE(hall, nullptr);
    auto* page = dynamic_cast<CampLayer*>(hall->getCurrentLayer());
    ASSERT_NE(page, nullptr);
    // Post 1 counts from 0 and so names row 2 of camp 1; post 0 would be 仙兵 and post 2 is 仙将.
    EXPECT_EQ(textOf(page->root().get(), "vocationName"), "仙卫");
    hero_->setCampVocation(2);
    CampLayerModel::instance().updateWin();
    // Checked before the clock runs: the page is redrawn within updateWin itself, while the result
    // window needs the wait that follows.
    EXPECT_EQ(textOf(page->root().get(), "vocationName"), "仙将") << "the page is refreshed";
    run(1.2f);
    auto result = ResultWin::find();
    ASSERT_NE(result, nullptr) << "a rise to post 2 shows the result";
    EXPECT_EQ(textOf(result->view.get(), "title1Text"), "获得晋升奖励");
    EXPECT_EQ(textOf(result->view.get(), "postName_2"), "仙将");
    // Index 0 holds the post left and index 1 the post reached, for the names as well as the
    // icons.
    const auto ab = CampLayerModel::instance().getPostNameAB();
    EXPECT_EQ(ab.name[0], "仙卫");
    EXPECT_EQ(ab.name[1], "仙将");
    {
        // Title row 6 holds both posts, under the award row, which stands
        // under title row 1; the other title rows are hidden.
        auto row6 = result->seekWidgetByName("title_6");
        ASSERT_NE(row6, nullptr);
        EXPECT_TRUE(row6->isVisible());
        EXPECT_TRUE(result->seekWidgetByName("title_1")->isVisible());
        for (int r = 2; r <= 5; ++r) EXPECT_FALSE(result->seekWidgetByName("title_" + std::to_string(r))->isVisible());
        EXPECT_EQ(textOf(row6.get(), "postName_1"), "仙卫");
        EXPECT_EQ(textOf(row6.get(), "postName_2"), "仙将");
        auto icon = engine::seekWidgetByName<engine::ImageView>(row6.get(), "postIcon_2");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getRenderFile(), "icon/vocation/big_" + std::to_string(ab.iconId[1]) + ".png");
        // World coordinates let widgets with different parents be compared. Here y grows upward,
        // so a widget's bottom is its local origin and its top lies at its content height.
        const auto bottom = [](const engine::WidgetPtr& w) { return w->convertToWorldSpace({0, 0}).y; };
        const auto top = [](const engine::WidgetPtr& w) {
            return w->convertToWorldSpace({0, w->getContentSize().height}).y;
        };
        auto awards = result->seekWidgetByName("awardPanel");
        auto row1 = result->seekWidgetByName("title_1");
        EXPECT_GE(bottom(awards), top(row6)) << "the awards sit above the post row";
        EXPECT_GE(bottom(row1), top(awards)) << "title row 1 above the awards";
    }

    // The result window has to be closed first, or the last check would find this one and not a
    // new promotion.
    UIManager::instance().hide_window(ResultWin::kWindowName);
    // A drop from post 2 to 0 still refreshes the page. The later step to post 1 is a rise, but
    // with camp 0; the single wait at the end covers both updates.
    hero_->setCampVocation(0);
    CampLayerModel::instance().updateWin();
    EXPECT_EQ(textOf(page->root().get(), "vocationName"), "仙兵");
    hero_->setGuildCamp(0);
    hero_->setCampVocation(1);
    CampLayerModel::instance().updateWin();
    run(1.2f);
    EXPECT_EQ(ResultWin::find(), nullptr) << "neither post 0 nor a hero without a camp shows a promotion";
}

// The pictures of the sprites under a node, its own included.
void spritePictures(const engine::Node& node, std::vector<std::string>& out) {
    // Walks the tree depth first and appends, so callers empty the list first. A sprite whose
    // texture is not there yet is skipped, which lets an empty result mean that nothing has
    // loaded.
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && sprite->getTexture()) {
        out.push_back(sprite->getTexture()->getPath());
    }
    for (const auto& c : node.getChildren()) spritePictures(*c, out);
}

TEST_F(CampModel, ThePostEmblemIsTheLoopedEffectAlone) {
    for (int id = 323; id <= 327; ++id) useShippedLayouts("res/ui/frame_res/csb/new_uieffect/" + std::to_string(id));
    useShippedLayouts("res/icon/vocation");
    hero_->setGuildCamp(1);
    hero_->setCampVocation(1);
    auto hall = hallOn(4);
    ASSERT_NE(hall, nullptr);
    auto* page = dynamic_cast<CampLayer*>(hall->getCurrentLayer());
    ASSERT_NE(page, nullptr);
    run(0.2f);
    auto panel = engine::seekWidgetByName(page->root().get(), "Panel_effect");
    ASSERT_NE(panel, nullptr);
    // Fatal because the next line takes the front child, which an empty panel does not have.
    ASSERT_EQ(panel->getChildren().size(), 1u) << "the effect, and no still picture beside it";
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(panel->getChildren().front().get()), nullptr);
    std::vector<std::string> pictures;
    // Rebuilds the list on each call, so it holds the pictures of the moment. Any number of
    // effects other than one leaves it empty and counts as not loaded.
    const auto loaded = [&] {
        pictures.clear();
        if (panel->getChildren().size() == 1u) spritePictures(*panel->getChildren().front(), pictures);
        return !pictures.empty();
    };
    // Steps up to 200 frames of 1/60 s, about 3.3 s, and stops early once a picture is there. The
    // closing call looks again after the last step and leaves pictures filled for the checks.
    const auto waitLoaded = [&] {
        for (int i = 0; i < 200 && !loaded(); ++i) run(1.0f / 60);
        return loaded();
    };
    ASSERT_TRUE(waitLoaded()) << "the effect loaded";
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), "icon/vocation/big_2.png"), pictures.end())
        << "the effect draws the post's emblem, row 2's icon 2";
    // A later post restarts the emblem: still one effect, now of the new post.
    hero_->setCampVocation(2);
    page->update();
    // waitLoaded accepts pictures of any post. This run gives the new effect time to replace the
    // old one, whose big_2 picture would otherwise end the wait at once.
    run(0.2f);
    ASSERT_TRUE(waitLoaded());
    ASSERT_EQ(panel->getChildren().size(), 1u);
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), "icon/vocation/big_3.png"), pictures.end());
}

TEST_F(CampModel, ThePostPageShowsTheNextScoreOrMaxOnTheTopPost) {
    hero_->setGuildCamp(2);
    hero_->setCampVocation(0);
    auto hall = hallOn(4);
    ASSERT_NE(hall, nullptr);
    auto* page = dynamic_cast<CampLayer*>(hall->getCurrentLayer());
    ASSERT_NE(page, nullptr);
    const auto* root = page->root().get();
    EXPECT_EQ(textOf(root, "vocationName"), "魔兵");
    EXPECT_EQ(textOf(root, "Text_point_data"), "0/500") << "row 2's score";
    auto up = engine::seekWidgetByName(root, "startUpBtn");
    EXPECT_TRUE(up->isVisible());
    EXPECT_FALSE(up->isTouchEnabled()) << "the score is short";

    const int n = CampConfig::getAllCount();
    // Posts count from 0, so n - 1, here 4, is the top row 5. It has no next score: the page shows
    // Max and a full bar although the hero's score is still 0.
    hero_->setCampVocation(n - 1);
    page->update();
    EXPECT_EQ(textOf(root, "Text_point_data"), "Max");
    EXPECT_FLOAT_EQ(engine::seekWidgetByName<engine::LoadingBar>(root, "LoadingBar_1")->getPercent(), 100.0f);
    EXPECT_FALSE(up->isVisible());
    EXPECT_FALSE(engine::seekWidgetByName(root, "Panel_26")->isVisible());
    for (int k = 1; k <= 3; ++k) {
        auto star = engine::seekWidgetByName<engine::ImageView>(root, "Image_star" + std::to_string(k));
        EXPECT_EQ(star->getRenderFile(), "ui/up_step/stars.png") << k;
    }
}

// Covers opening, tab changes and the drawn rows. The hero starts without a camp and joins camp 1
// near the end, which is what lets the award tab open.
TEST_F(CampModel, TheRankWindowAsksPerTabAndRefusesTheAwardsWithoutACamp) {
    // Drops the messages captured so far; from here the counts add up, so the second tab brings
    // the total to 2.
    forget();
    UIManager::instance().show_window(winnames::RankLayer);
    auto win = std::dynamic_pointer_cast<RankLayer>(UIManager::instance().find_window(winnames::RankLayer));
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(capture->sentOf(26, 134).size(), 1u) << "tab 1 at opening";
    win->selectTab(2);
    EXPECT_EQ(capture->sentOf(26, 134).size(), 2u);
    // A refused tab leaves the earlier one selected, so the list delivered next is still drawn
    // with the post names of camp 2.
    win->selectTab(3);
    EXPECT_TRUE(noticed("请先加入阵营归属"));
    EXPECT_EQ(win->tab(), 2);
    rankList({{1, 7, 0}, {2, 8, 1}, {3, 9, 1}, {4, kHeroId, 2}});
    auto* table = win->rankTable();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->rowAt(3), nullptr);
    EXPECT_EQ(textOf(table->rowAt(3), "rank_num"), "4");
    // The wire's post 2 is row 3, which camp 2 calls 魔将 and camp 1 仙将; the hero's own camp is
    // still 0.
    EXPECT_EQ(textOf(table->rowAt(3), "vocationName"), "魔将") << "the selected tab's camp names the post";
    EXPECT_EQ(textOf(table->rowAt(0), "vocationName"), "魔兵") << "the wire's post 0 is row 1";
    EXPECT_FALSE(engine::seekWidgetByName(table->rowAt(0), "rank_num")->isVisible());
    EXPECT_EQ(textOf(win->view.get(), "myRank"), "4");

    hero_->setGuildCamp(1);
    win->selectTab(3);
    EXPECT_EQ(win->tab(), 3);
    ASSERT_NE(win->awardTable(), nullptr);
    EXPECT_EQ(win->awardTable()->rowCount(), 4u) << "camp 1's four award brackets";
}

TEST_F(CampModel, TheTopPlayersPageAsksForItsCampAndTitlesGoByPlace) {
    forget();
    auto hall = hallOn(5);
    ASSERT_NE(hall, nullptr);
    auto* page = dynamic_cast<ShenMoLu*>(hall->getCurrentLayer());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->camp(), 1) << "a hero without a camp sees camp 1";
    EXPECT_EQ(capture->sentOf(26, 135).size(), 1u);
    // First index camp, second place, both from 0. Place 1 has its own title, places 2 and 3 share
    // one, and so do 4 and 5.
    const int expected[2][5] = {{91, 92, 92, 93, 93}, {95, 96, 96, 97, 97}};
    for (int camp = 1; camp <= 2; ++camp) {
        for (int place = 1; place <= 5; ++place) {
            EXPECT_EQ(ShenMoLu::titleId(camp, place), expected[camp - 1][place - 1]) << camp << "/" << place;
        }
    }
    Body b;
    b.i8(2).i8(2);
    for (int i = 0; i < 2; ++i) b.str("魔" + std::to_string(i)).u8(0).i32(100).i32(0).i32(0);
    deliver(26, 135, b);
    EXPECT_EQ(ShenMoLuModel::instance().getRankData().size(), 2u);
    // Two players were sent, so panels 1 and 2 hold a figure and panels 3 to 5 stay empty.
    for (int i = 1; i <= 5; ++i) {
        auto panel = engine::seekWidgetByName(page->getView().get(), "Panel_effect_" + std::to_string(i));
        EXPECT_EQ(panel->getChildren().empty(), i > 2) << i;
    }
}

}  // namespace
