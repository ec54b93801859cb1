// The soul-stone and gossip-card tooltips: when they are compared and which
// buttons they get, and what the buttons send.
#include "common/ui/WindowNames.h"
#include "gamecore/systems/ancient/config/AncientConfig.h"
#include "gamecore/systems/ancient/model/AncientModel.h"
#include "gamecore/systems/gossipcard/model/GossipCardModel.h"
#include "gamecore/systems/gossipcard/view/GossipCardWinView.h"
#include "tests/tips/TipsFixture.h"

namespace tipstest {
namespace {

using Labels = std::vector<std::string>;

// A stand-in of both record windows: it records its data and buttons.
class TestRecordTip : public GUIWindow, public TipsStoneWindow, public TipsCardWindow {
public:
    using GUIWindow::GUIWindow;
    // One class serves both interfaces, and the record type picks the overload. The record is
    // copied, because the click helpers hand it to the callbacks later; the optional number is
    // ignored.
    void setData(const AncientStoneRecord& record, std::optional<int>, TipsStatus s) override {
        stone = record;
        status = s;
    }
    // Labels and callbacks are appended together, so one index fits both lists. That holds as long
    // as a window gets buttons for one record kind only, since labels is shared with the card
    // overload.
    void addBtn(const std::string& text, std::function<void(const AncientStoneRecord&)> fn) override {
        labels.push_back(text);
        stoneClicks.push_back(std::move(fn));
    }
    // The list in the third parameter is not recorded; tests see the comparison through the second
    // window instead.
    void setData(const GossipCardRecord& c, TipsStatus s, const std::vector<GossipCardRecord>&) override {
        card = c;
        status = s;
    }
    void setIsWear(bool flag) override { worn = flag; }
    void addBtn(const std::string& text, std::function<void(const GossipCardRecord&)> fn) override {
        labels.push_back(text);
        cardClicks.push_back(std::move(fn));
    }
    // Runs the first button with this label on the recorded stone, as a click in the real window
    // would. An unknown label fails the test, so a missing button cannot pass as a click without
    // effect.
    void clickStone(const std::string& label) {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (labels[i] == label) return stoneClicks[i](stone);
        }
        ADD_FAILURE() << "no button " << label;
    }
    // Works like clickStone(), but on the card callbacks and the recorded card.
    void clickCard(const std::string& label) {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (labels[i] == label) return cardClicks[i](card);
        }
        ADD_FAILURE() << "no button " << label;
    }

    AncientStoneRecord stone;
    GossipCardRecord card;
    TipsStatus status = TipsStatus::NoButton;
    bool worn = false;
    Labels labels;
    std::vector<std::function<void(const AncientStoneRecord&)>> stoneClicks;
    std::vector<std::function<void(const GossipCardRecord&)>> cardClicks;
};

// Stands in for the card window and records each tab it is told to open, so a test can check both
// the tab and the number of switches.
class TestCardWin : public GUIWindow, public GossipCardWinView {
public:
    using GUIWindow::GUIWindow;
    void menuClick(int tab) override { tabs.push_back(tab); }
    std::vector<int> tabs;
};

// Supplies two known stones and registers the recording window under the names of both tooltips,
// so the tips model creates TestRecordTip objects that the tests can cast to and inspect.
class StoneCardTips : public TipsTest {
protected:
    void SetUp() override {
        TipsTest::SetUp();
        // Stone 7 may be inlaid (hole 2), 8 may not; both top out at level 3 with 100 exp.
        writeFile(ResourcePaths::root() / AncientConfig::kStoneFile, R"({
          "7": {"iconId": 2, "CanNotInlay": "0", "pos": 1, "StoneLevel": [{"level": 1, "needExp": 0}, {"level": 3, "needExp": 100}]},
          "8": {"iconId": 2, "CanNotInlay": "1", "pos": 1, "StoneLevel": [{"level": 3, "needExp": 100}]}
        })");
        // Must follow the write, since the config is read from the file; the models are then
        // emptied so no stone or card of an earlier test takes part in a comparison.
        AncientConfig::reload();
        AncientModel::instance().fini();
        GossipCardModel::instance().fini();
        for (const char* name : {winnames::AncientTip, winnames::GossipCardItemTip}) {
            ui().registerWindow<TestRecordTip>(name, "common/standInWin");
        }
    }
    void TearDown() override {
        AncientModel::instance().fini();
        GossipCardModel::instance().fini();
        TipsTest::TearDown();
        // Comes after the base teardown, so the stones written for this fixture are not read again
        // from a folder still in use by the test.
        AncientConfig::reload();
    }
    // Builds a stone of artifact 3 with no experience. Id and series are stored both in the record
    // and in its data and have to agree; an empty pos means the stone is not inlaid.
    static AncientStoneRecord stone(int id, std::int64_t series, int level = 1, std::optional<int> pos = std::nullopt) {
        AncientStoneRecord s;
        s.id = id;
        s.series = series;
        s.data = {id, series, level, 0};
        s.artifactsId = 3;
        s.pos = pos;
        return s;
    }
    // Null when nothing is being compared or the window is of another type. The raw pointer does
    // not keep the window alive, so it must not be used after the overlay is closed.
    static TestRecordTip* touchedOf(const std::optional<TipsModel::Overlay>& overlay) {
        return overlay ? dynamic_cast<TestRecordTip*>(overlay->touched.get()) : nullptr;
    }
    static TestRecordTip* wornOf(const std::optional<TipsModel::Overlay>& overlay) {
        return overlay ? dynamic_cast<TestRecordTip*>(overlay->worn.get()) : nullptr;
    }
    // Finds the tooltip shown singly under its registered name; a compared pair is reached through
    // the overlay instead.
    static std::shared_ptr<TestRecordTip> alone(const char* name) {
        return std::dynamic_pointer_cast<TestRecordTip>(ui().find_window(name));
    }
};

TEST_F(StoneCardTips, ABagStoneIsComparedWithTheStoneOfItsHole) {
    AncientModel::ArtifactRecord record;
    record.isActive = 1;
    // Hole 2 of artifact 3 holds stone 7 with series 500. The touched stone also belongs to
    // artifact 3 and its config places it in hole 2, so this is its partner.
    record.list = {{2, {7, 500, 3, 100}}};
    AncientModel::instance().getAllArtfactsInfo()[3] = record;
    tips().showArtifactTips(stone(7, 501), TipsStatus::BagWin);
    auto* t1 = touchedOf(tips().currentArtifactsTip());
    auto* t2 = wornOf(tips().currentArtifactsTip());
    ASSERT_TRUE(t1 && t2);
    EXPECT_EQ(t1->labels, (Labels{"升级", "装备"}));
    EXPECT_EQ(t2->stone.series, 500);
    EXPECT_EQ(t2->status, TipsStatus::EquipWin);
    // The inlaid stone is there for comparison only, so it gets no buttons.
    EXPECT_TRUE(t2->labels.empty());
    capture->clearSent();
    t1->clickStone("装备");
    // The message names the artifact, 3, and the touched stone's series, 501, not that of the
    // stone already in the hole.
    EXPECT_EQ(bodies(140, 4), (std::vector<std::vector<std::uint8_t>>{testsupport::Body().u16(3).i32(501)}));

    // A stone that may not be inlaid is never compared.
    tips().closeEquipArtifactsTips();
    // The hole is still filled, so only the config of stone 8 can prevent the comparison; it also
    // removes the equip button and leaves the upgrade.
    tips().showArtifactTips(stone(8, 502), TipsStatus::BagWin);
    EXPECT_FALSE(tips().currentArtifactsTip());
    auto window = alone(winnames::AncientTip);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->labels, (Labels{"升级"}));
}

TEST_F(StoneCardTips, AnInlaidStoneAtTheTopOnlyComesOut) {
    auto top = stone(7, 510, 3, 2);
    // Level 3 with 100 experience is the top of the config for stone 7, so no upgrade is offered
    // and only removal is left.
    top.data.exp = 100;
    tips().showArtifactTips(top, TipsStatus::EquipWin);
    auto window = alone(winnames::AncientTip);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->labels, (Labels{"卸下"}));
    capture->clearSent();
    window->clickStone("卸下");
    // Holes count from 1 in the record and from 0 in the message: pos 2 is sent as 1.
    EXPECT_EQ(bodies(140, 5), (std::vector<std::vector<std::uint8_t>>{testsupport::Body().u16(3).u8(1)}));
    ASSERT_TRUE(AncientModel::instance().swapItemHoleData());
    // The click also leaves the removed stone in the model, checked here by its series.
    EXPECT_EQ(AncientModel::instance().swapItemHoleData()->series, 510);
}

TEST_F(StoneCardTips, TheLevelUpWindowComparesWithItsMainStoneWhateverTheHoles) {
    // The models were emptied in SetUp, so no hole can supply a partner: the pair has to come from
    // the two stones passed in.
    tips().showArtifactSwallowTips(stone(7, 520, 1, std::nullopt), stone(7, 521), TipsStatus::NoButton);
    auto* t2 = wornOf(tips().currentArtifactsTip());
    ASSERT_TRUE(t2);
    EXPECT_EQ(t2->status, TipsStatus::NoButton) << "the main stone is not inlaid: no worn mark";
    EXPECT_TRUE(touchedOf(tips().currentArtifactsTip())->labels.empty());
}

TEST_F(StoneCardTips, CardsAreComparedWithTheWornCardOfTheirPosition) {
    // The worn cards sit at positions 1 and 2. The touched card below has position 2, so its
    // partner must be series 601, not the first in the list.
    const std::vector<GossipCardRecord> wear = {{5, 600, 1, 3, 10}, {6, 601, 2, 5, 8}};
    struct Case {
        TipsStatus status;
        Labels labels;
    };
    for (const auto& c : std::vector<Case>{{TipsStatus::BagWin, {"卜卦", "装备"}}, {TipsStatus::NoButton, {}}}) {
        // The second pass opens over the pair of the first without closing it, so its empty label
        // list also shows that the old windows were replaced.
        tips().openGossipCardItemTips({9, 602, 2, 5, 12}, c.status, wear);
        auto* t1 = touchedOf(tips().currentGossipCardTip());
        auto* t2 = wornOf(tips().currentGossipCardTip());
        ASSERT_TRUE(t1 && t2);
        // NoButton takes away the buttons but not the comparison, which the checks on the worn
        // card confirm in both passes.
        EXPECT_EQ(t1->labels, c.labels);
        EXPECT_EQ(t2->card.series, 601);
        EXPECT_TRUE(t2->worn);
        EXPECT_TRUE(t2->labels.empty());
    }
    // A worn card is never compared and only comes off.
    tips().closeGossipCardItemTips();
    // The list does hold a card for this position, the touched one itself, so it is the worn
    // status that rules out a pair.
    tips().openGossipCardItemTips(wear[1], TipsStatus::EquipWin, wear);
    EXPECT_FALSE(tips().currentGossipCardTip());
    auto window = alone(winnames::GossipCardItemTip);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->labels, (Labels{"卸下"}));
    // Set before the click, because the click sends the message checked below.
    GossipCardModel::instance().setGossipCardIndex(2);
    capture->clearSent();
    window->clickCard("卸下");
    EXPECT_EQ(bodies(144, 4), (std::vector<std::vector<std::uint8_t>>{testsupport::Body().u8(2).u8(2)}));
}

TEST_F(StoneCardTips, DivinationSwitchesAnOpenCardWindowAndIsHarmlessOtherwise) {
    tips().onGossipCardDelect({});  // no card window: nothing
    ui().registerWindow<TestCardWin>(GossipCardWinView::kWindowName, "common/standInWin");
    auto cards = ui().showWindowAs<TestCardWin>(GossipCardWinView::kWindowName);
    ASSERT_TRUE(cards);
    tips().onGossipCardDelect({});
    // Exactly one switch, to tab 3: the first call came before the window existed and was not
    // saved up for it.
    EXPECT_EQ(cards->tabs, (std::vector<int>{3}));
}

}  // namespace
}  // namespace tipstest
