// The treasure window over the shipped layouts: the opening request, the
// rows' looks, the formation toggle and its refusals, the detail area's
// train, breakthrough and maximum modes with their requests and refusals,
// the purchase refresh; the awakening preview, the activation display with
// its queue and the skill descriptions.
#include <algorithm>
#include <filesystem>
#include <set>

#include "common/helpers/ReadableColour.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Tap.h"
#include "gamecore/systems/fabao/config/FabaoConfig.h"
#include "gamecore/systems/fabao/view/FabaoDescWins.h"
#include "gamecore/systems/fabao/view/FabaoInfoWin.h"
#include "gamecore/systems/fabao/view/FabaoWin.h"
#include "tests/fabao/FabaoTest.h"
#include "tests/support/DrawnOver.h"
#include "tests/support/Pump.h"
#include "tests/support/BagItems.h"

namespace fabaotest {
namespace {

constexpr engine::Color4B kGreen1{0x85, 0xf4, 0x8a, 255};
constexpr engine::Color4B kRed{0xc4, 0x1c, 0x1c, 255};

class FabaoWindow : public FabaoTest {
protected:
    std::shared_ptr<FabaoWin> open(const std::vector<Info>& list = sixTreasures(),
                                   const std::vector<Active>& states = {{1, 1, 0, 0, 1}, {2, 1, 0, 0, 1},
                                                                        {3, 0, 0, 1, 0}}) {
        auto w = UIManager::instance().showWindowAs<FabaoWin>(FabaoWinView::kWindowName);
        EXPECT_NE(w, nullptr);
        sendActive(states);
        sendList(list);
        return w;
    }
    // What the client sent of system 33 once the socket has carried it.
    std::vector<SentFrame> sentNow(std::size_t atLeast) {
        testsupport::pumpUntil([&] { return sent33().size() >= atLeast; });
        return sent33();
    }
    static std::string text(const std::shared_ptr<engine::Text>& t) { return t->getString(); }
    // Lets the socket carry what was sent.
    static void settle() { testsupport::pumpUntil([] { return false; }, std::chrono::milliseconds(100)); }
};

TEST_F(FabaoWindow, OpeningAsksForTheListAndRowsShowTheirState) {
    forget();
    auto win = UIManager::instance().showWindowAs<FabaoWin>(FabaoWinView::kWindowName);
    ASSERT_NE(win, nullptr);
    const auto sent = sentNow(1);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), (SentFrame{33, 1, Body().i8(0).bytes()}));
    ASSERT_EQ(win->rows().size(), 6u) << "one row per normal treasure";
    EXPECT_EQ(text(win->rows()[0].fabaoJieShu), "") << "no list yet";

    sendActive({{1, 1, 0, 0, 1}, {3, 0, 0, 1, 0}});
    sendList(sixTreasures());
    const auto& rows = win->rows();
    EXPECT_EQ(text(rows[0].fabaoJieShu), "1阶3星");
    EXPECT_FALSE(rows[0].embedImage->isVisible());
    // Treasure 3 may be activated: the green tag, its name in colour.
    EXPECT_TRUE(rows[2].embedImage->isVisible());
    EXPECT_EQ(text(rows[2].tagText), "可\n激\n活");
    EXPECT_EQ(rows[2].embedImage->getRenderFile(), "ui/common_/green.png");
    EXPECT_FALSE(rows[2].fabaoJieShu->isVisible());
    // Treasure 4 neither: grey name, the red tag.
    EXPECT_EQ(text(rows[3].tagText), "未\n激\n活");
    EXPECT_EQ(rows[3].embedImage->getRenderFile(), "ui/common_/red.png");
    // Grey, shaded to read on its dark row.
    EXPECT_EQ(rows[3].fabaoName->getTextColor(),
              readable::onDark(engine::Color4B{55, 55, 55, 255}, rows[3].fabaoName->getFontSize()));
    EXPECT_EQ(text(rows[3].fabaoName), "东皇钟");

    EXPECT_EQ(win->selectFabaoIdx(), 1) << "position 1 selected after the first list";
    EXPECT_FALSE(win->widgets().activePanel->isVisible());
    win->selectRow(4);
    EXPECT_TRUE(win->widgets().activePanel->isVisible());
    EXPECT_FALSE(win->widgets().passivePanel->isVisible());
    EXPECT_EQ(text(win->widgets().cond), "激活条件：角色等级达到30级");
    // Red and green, shaded to read on the dark panel.
    const float condSize = win->widgets().cond->getFontSize();
    EXPECT_EQ(win->widgets().cond->getTextColor(), readable::onDark(engine::Color4B{255, 0, 0, 255}, condSize));
    win->selectRow(3);
    EXPECT_EQ(win->widgets().cond->getTextColor(), readable::onDark(engine::Color4B{44, 134, 63, 255}, condSize));

    // The activation button sends (33, 2) for the selected position.
    forget();
    win->clickActive();
    EXPECT_EQ(sentNow(1).back(), request(2, 3));
}

TEST_F(FabaoWindow, TheFormationToggleAndItsRefusals) {
    auto list = sixTreasures();
    list[2].id = 3;
    list[3].id = 4;
    auto win = open(list);
    sendFazhen({1, 2, 3});
    sendList(list);
    EXPECT_EQ(win->curMaxNum(), 3);
    EXPECT_TRUE(win->rows()[0].selectImage->isVisible());
    forget();
    win->clickFormation(4);
    EXPECT_EQ(shown(FabaoWin::kFull), 1u);
    win->clickFormation(5);
    EXPECT_EQ(shown(FabaoWin::kNotActive), 1u) << "treasure 5 is not activated";
    settle();
    EXPECT_TRUE(sent33().empty()) << "both refusals send nothing";

    // A take-out sends (33, 7) and frees a place at once.
    win->clickFormation(2);
    EXPECT_FALSE(win->rows()[1].selectImage->isVisible());
    EXPECT_EQ(win->curMaxNum(), 2);
    EXPECT_EQ(sentNow(1).back(), request(7, 2));
    win->clickFormation(4);
    EXPECT_TRUE(win->rows()[3].selectImage->isVisible());
    EXPECT_EQ(sentNow(2).back(), request(7, 4));
    EXPECT_EQ(win->curMaxNum(), 3);

    // The formation message by itself redraws the slots, not the marks.
    sendFazhen({1, 0, 0});
    EXPECT_TRUE(win->widgets().fazhenBg[0]->isVisible());
    EXPECT_FALSE(win->widgets().fazhenBg[1]->isVisible());
    EXPECT_TRUE(win->rows()[3].selectImage->isVisible());
}

TEST_F(FabaoWindow, TrainingBreakthroughAndTheMaximum) {
    auto list = sixTreasures();
    list[0] = {1, 1, 4, 3};  // the last row
    auto win = open(list);
    const auto& w = win->widgets();
    EXPECT_TRUE(w.maxImage->isVisible());
    EXPECT_FALSE(w.peiyangBtn->isVisible());
    EXPECT_FALSE(w.materialBg->isVisible());
    EXPECT_FALSE(w.addBtn->isVisible());
    EXPECT_FALSE(w.selectBuyBg->isVisible());
    EXPECT_FALSE(w.tempAttackValue->isVisible());
    EXPECT_FALSE(w.upFlag[1]->isVisible());

    // Stage 1 star 4 is the stage's last star: a breakthrough, gains against stage 2 star 0.
    list[0] = {1, 1, 4, 1};
    sendList(list);
    EXPECT_FALSE(w.maxImage->isVisible());
    EXPECT_EQ(w.peiyangBtn->getTitleText(), FabaoWin::kBreak);
    EXPECT_TRUE(w.selectBuyBg->isVisible());
    EXPECT_FALSE(w.autoBuy->isVisible());
    // 诛仙剑's attack (type 5): 1150 at star 4 of stage 1, 1500 at star 0 of stage 2.
    EXPECT_EQ(text(w.attackValue), "1150");
    EXPECT_EQ(text(w.tempAttackValue), "350");
    EXPECT_EQ(text(w.totalJinjiedan), "1") << "the current row's cost";

    // With auto-buy ticked and no material the breakthrough goes out with flag 1.
    forget();
    win->clickAutoBuy();
    EXPECT_TRUE(win->autoBuyState());
    win->clickPeiyang();
    EXPECT_EQ(sentNow(1).back(), request(5, 1, 1));

    // A next star: training, no auto-buy box; too little material gives the toast.
    list[0] = {1, 1, 2, 2};
    sendList(list);
    EXPECT_EQ(w.peiyangBtn->getTitleText(), FabaoWin::kTrain);
    EXPECT_FALSE(w.selectBuyBg->isVisible());
    EXPECT_EQ(text(w.totalJinjiedan), "2");
    EXPECT_EQ(w.matiralNum->getTextColor(), kRed);
    forget();
    win->clickPeiyang();
    EXPECT_EQ(shown(FabaoWin::kNoItem), 1u);
    settle();
    EXPECT_TRUE(sent33().empty());

    // A purchase while the window is open turns the count green.
    testsupport::holdItems(kMaterial, 2);
    CustomEventHelper::dispatchEvent(CustomEvent::BuyItemNotice);
    EXPECT_EQ(text(w.matiralNum), "2");
    EXPECT_EQ(w.matiralNum->getTextColor(), kGreen1);
    EXPECT_TRUE(w.peiyangBtn->getNoticeVisibleState());
    win->clickPeiyang();
    EXPECT_EQ(sentNow(1).back(), request(3, 1, 0));
    EXPECT_TRUE(win->autoBuyState()) << "the choice lasts while the window lives";
}

// The player's road: a tap on 培养 through the hit test with too little
// material shows the one toast and sends nothing.
TEST_F(FabaoWindow, ATapOnTrainWithTooLittleMaterialShowsOneToast) {
    auto list = sixTreasures();
    list[0] = {1, 1, 2, 2};
    auto win = open(list);
    const auto& w = win->widgets();
    ASSERT_EQ(w.peiyangBtn->getTitleText(), FabaoWin::kTrain);
    ASSERT_EQ(w.matiralNum->getTextColor(), kRed);
    forget();
    CenterNotice::clearAll();
    const auto takers = engine::tapAt(engine::tapPoint(*w.peiyangBtn));
    ASSERT_FALSE(takers.empty());
    EXPECT_EQ(takers.front().get(), w.peiyangBtn.get()) << "the button takes the tap";
    EXPECT_EQ(CenterNotice::shown(), std::vector<std::string>{FabaoWin::kNoItem});
    settle();
    EXPECT_TRUE(sent33().empty());
}

TEST_F(FabaoWindow, StageTenAndPassiveSkills) {
    auto list = sixTreasures();
    list[1] = {2, 2, 0, 10};
    auto win = open(list);
    win->selectRow(2);
    const auto& w = win->widgets();
    EXPECT_EQ(w.stageLabel->getString(), "10");
    EXPECT_FLOAT_EQ(w.jiePanel->getPositionX(), 50.0f) << "two digits move the stage group left";
    EXPECT_FLOAT_EQ(w.starTxt->getPositionX(), 214.0f);
    // Treasure 2's passives unlock at stages 1, 3, 6 and 9: all bright at 10.
    for (std::size_t k = 0; k < 4; ++k) EXPECT_FALSE(w.passiveLock[k]->isVisible()) << k;
    list[1] = {2, 2, 0, 3};
    sendList(list);
    win->selectRow(2);
    EXPECT_FALSE(w.passiveLock[1]->isVisible()) << "unlocked at its own stage";
    EXPECT_TRUE(w.passiveLock[2]->isVisible());
    EXPECT_EQ(text(w.passiveName[2]), "6阶激活");
    EXPECT_FLOAT_EQ(w.jiePanel->getPositionX(), 70.84f);
}

TEST_F(FabaoWindow, TreasuresWithTwoSkillRowsHideThePreview) {
    auto list = sixTreasures();
    list[2].id = 3;
    auto win = open(list);
    win->selectRow(3);
    const auto& w = win->widgets();
    EXPECT_FALSE(w.skillBg[1]->isVisible());
    EXPECT_TRUE(w.skillBg[2]->isVisible());
    EXPECT_TRUE(w.skillBg[3]->isVisible());
    EXPECT_FALSE(w.previewBtn->isVisible());
    win->selectRow(1);
    EXPECT_TRUE(w.skillBg[1]->isVisible());
    EXPECT_FALSE(w.skillBg[3]->isVisible());
    EXPECT_TRUE(w.previewBtn->isVisible());
}

// ---- the preview ----

TEST_F(FabaoWindow, ThePreviewShowsWhatAwakeningAdds) {
    auto win = open({{1, 1, 2, 3}, {2, 2, 0, 1}, {3, 0, 0, 0}, {4, 0, 0, 0}, {5, 0, 0, 0}, {6, 0, 0, 0}});
    win->clickPreview();
    auto preview = std::dynamic_pointer_cast<FabaoInfoWin>(UIManager::instance().find_window(FabaoInfoWin::kWindowName));
    ASSERT_NE(preview, nullptr);
    // The attack (type 5) at star 2 of stage 3: 3185 awakened, 2450 before.
    EXPECT_EQ(preview->widgets().attackValue->getString(), "735");
    EXPECT_EQ(preview->widgets().cond->getString(), "觉醒条件：使用法宝令·青莲觉醒");
    EXPECT_EQ(model().getPreviewSelectData(), (Info{1, 1, 2, 3}));

    // The item way with the item: (33, 2) for the record's position, and the preview closes.
    testsupport::holdItems(kToken, 1);
    forget();
    preview->clickAwaken();
    EXPECT_EQ(sentNow(1).back(), request(2, 1));
    EXPECT_EQ(UIManager::instance().find_window(FabaoInfoWin::kWindowName), nullptr);

    // The rebate way opens the hundred-fold return.
    FabaoInfoWin::createByData({2, 2, 0, 1});
    preview = std::dynamic_pointer_cast<FabaoInfoWin>(UIManager::instance().find_window(FabaoInfoWin::kWindowName));
    ASSERT_NE(preview, nullptr);
    preview->clickAwaken();
    const auto calls = StandInCalls::recent();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "YunYingModel::OpenHurdredReturn"), calls.end());

    // Awakened form 106 keeps the button disabled.
    FabaoInfoWin::createByData({6, 6, 0, 1});
    preview = std::dynamic_pointer_cast<FabaoInfoWin>(UIManager::instance().find_window(FabaoInfoWin::kWindowName));
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->widgets().juexingbtn->isEnabled());
}

// ---- the activation display ----

TEST_F(FabaoWindow, ActivationsShowInTurnAndTheLastConfirmOpensTheTreasureWindow) {
    sendList(sixTreasures());
    deliver(33, 7, Body().i32(3).bytes());
    deliver(33, 7, Body().i32(4).bytes());
    deliver(33, 7, Body().i32(3).bytes());
    auto display =
        std::dynamic_pointer_cast<FabaoDisplayWin>(UIManager::instance().find_window(FabaoDisplayWin::kWindowName));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(FabaoDisplayWin::sysShow(), (std::deque<int>{3, 4})) << "an id waiting is queued once";
    EXPECT_EQ(display->nameText()->getString(), "炼妖壶");
    display->clickOk();
    EXPECT_EQ(display->nameText()->getString(), "东皇钟");
    EXPECT_LE(display->panel()->getChildrenCount(), 1u) << "the model before goes first";
    display->clickOk();
    EXPECT_EQ(UIManager::instance().find_window(FabaoDisplayWin::kWindowName), nullptr);
    EXPECT_NE(UIManager::instance().find_window(FabaoWinView::kWindowName), nullptr);
}

TEST_F(FabaoWindow, AnActivatedTreasureInSlotTwoIsToggledTwiceOneSecondApart) {
    sendList(sixTreasures());
    sendFazhen({1, 2, 0});
    forget();
    deliver(33, 7, Body().i32(2).bytes());
    EXPECT_EQ(sentNow(1), (std::vector<SentFrame>{request(7, 2)}));
    run(0.5f);
    settle();
    EXPECT_EQ(sent33().size(), 1u);
    run(0.6f);
    EXPECT_EQ(sentNow(2), (std::vector<SentFrame>{request(7, 2), request(7, 2)}));

    // Two activations within the second: each treasure goes back in.
    forget();
    deliver(33, 7, Body().i32(1).bytes());
    deliver(33, 7, Body().i32(2).bytes());
    run(1.2f);
    const auto sent = sentNow(4);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), request(7, 1)), 2);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), request(7, 2)), 2);
}

// ---- the descriptions ----

TEST_F(FabaoWindow, SkillDescriptionsInTheirModes) {
    TalentDescWin::openByData(101, 2, 1);
    auto talent = std::dynamic_pointer_cast<TalentDescWin>(UIManager::instance().find_window(TalentDescWin::kWindowName));
    ASSERT_NE(talent, nullptr);
    EXPECT_EQ(talent->widgets().skillname->getString(), "法宝·乾坤");
    EXPECT_EQ(talent->nuqiValue()->getString(), "30");
    EXPECT_TRUE(talent->nuqiValue()->isVisible());
    EXPECT_FALSE(talent->widgets().juexingTxt->isVisible()) << "type 2 hides the awakening note";
    EXPECT_EQ(talent->nuqiRestorePanel()->getChildrenCount(), 1u) << "the anger restore text";
    UIManager::instance().hide_window(TalentDescWin::kWindowName);

    TalentDescWin::openPassiveSkill(12, 2, 1, 1, 2);
    talent = std::dynamic_pointer_cast<TalentDescWin>(UIManager::instance().find_window(TalentDescWin::kWindowName));
    ASSERT_NE(talent, nullptr);
    EXPECT_FALSE(talent->nuqiValue()->isVisible());
    EXPECT_FALSE(talent->widgets().juexingTxt->isVisible());
    EXPECT_EQ(talent->widgets().addSkillBg->getRenderFile(), "ui/common_/beiDongBg.png");
    EXPECT_EQ(talent->widgets().addSkillImage->getRenderFile(), "icon/skill/12.png");
    UIManager::instance().hide_window(TalentDescWin::kWindowName);

    BeidongDescWin::openByData(102, 1, 1);
    auto beidong = std::dynamic_pointer_cast<BeidongDescWin>(UIManager::instance().find_window(BeidongDescWin::kWindowName));
    ASSERT_NE(beidong, nullptr);
    EXPECT_TRUE(beidong->widgets().juexingTxt->isVisible()) << "from the preview the note stays";
    EXPECT_EQ(beidong->widgets().skillname->getString(), "法宝·阴阳");
}

}  // namespace
}  // namespace fabaotest

namespace fabaotest {
namespace {

// A player taps a treasure's row and then each of its four passive buttons:
// the button shows that passive's own picture (no skill the hero casts), the
// tip names the passive and says what it gives, and a treasure's four
// passives are four different ones; each picture is drawn round and whole.
TEST_F(FabaoWindow, EachPassiveButtonShowsTheTreasuresOwnPassiveAndItsTip) {
    for (const char* name : {"loginWin", "enterWin"}) UIManager::instance().hide_window(name);
    auto win = open();
    ASSERT_NE(win, nullptr);
    const auto& w = win->widgets();
    const std::string heroAttack = FabaoConfig::getSkillName(11).value_or("");
    for (std::size_t row = 0; row < 2; ++row) {
        SCOPED_TRACE(testing::Message() << "treasure row " << row + 1);
        engine::tapAt(engine::tapPoint(*win->rows()[row].root));
        ASSERT_TRUE(w.passivePanel->isVisible());
        std::set<std::string> names;
        for (std::size_t k = 0; k < 4; ++k) {
            const std::string picture = w.passiveBtn[k]->getNormalFile();
            EXPECT_TRUE(std::filesystem::exists("res/" + picture)) << picture;
            // The round picture is drawn whole into a square: a nine-sliced
            // one would cut its rim into an octagon.
            EXPECT_FALSE(w.passiveBtn[k]->isScale9Enabled()) << picture << " is drawn whole";
            const engine::Size box = w.passiveBtn[k]->getContentSize();
            EXPECT_EQ(box.width, box.height) << picture << " keeps its round shape";
            const auto takers = engine::tapAt(engine::tapPoint(*w.passiveBtn[k]));
            ASSERT_FALSE(takers.empty());
            ASSERT_EQ(takers.front().get(), w.passiveBtn[k].get()) << "passive " << k + 1 << " takes the tap";
            auto tip = std::dynamic_pointer_cast<TalentDescWin>(
                UIManager::instance().find_window(TalentDescWin::kWindowName));
            ASSERT_NE(tip, nullptr);
            const std::string name = tip->widgets().skillname->getString();
            EXPECT_FALSE(name.empty()) << picture << " has a name in the tip";
            EXPECT_NE(name, heroAttack) << "the hero's normal attack is no treasure passive";
            EXPECT_EQ(tip->widgets().addSkillImage->getRenderFile(), picture) << "the tip shows the button's picture";
            EXPECT_EQ(tip->widgets().skillEffectPanel->getChildrenCount(), 1u) << name << " says what it gives";
            names.insert(name);
            UIManager::instance().hide_window(TalentDescWin::kWindowName);
        }
        EXPECT_EQ(names.size(), 4u) << "four different passives";
    }
}

// A treasure skill's description has no close button of its own: a touch on
// it leaves it up, a touch beside it closes it and the treasure window stays.
TEST_F(FabaoWindow, ASkillDescriptionClosesOnATouchBesideIt) {
    for (const char* name : {"loginWin", "enterWin"}) UIManager::instance().hide_window(name);
    auto win = open();
    ASSERT_NE(win, nullptr);
    const auto& w = win->widgets();
    const auto shownTip = [] {
        return std::dynamic_pointer_cast<TalentDescWin>(UIManager::instance().find_window(TalentDescWin::kWindowName));
    };
    for (const auto& opener : {win->seekWidgetByName("skillBg_1"),
                               std::static_pointer_cast<engine::Widget>(w.passiveBtn[0])}) {
        ASSERT_NE(opener, nullptr);
        SCOPED_TRACE(opener->getName());
        engine::tapAt(engine::tapPoint(*opener));
        auto tip = shownTip();
        ASSERT_NE(tip, nullptr);
        engine::tapAt(engine::tapPoint(*tip->widgets().skillname));
        EXPECT_NE(shownTip(), nullptr) << "a touch on the description leaves it up";
        engine::tapAt({4, 4});
        EXPECT_EQ(shownTip(), nullptr) << "a touch beside it closes it";
        EXPECT_NE(UIManager::instance().find_window(FabaoWinView::kWindowName), nullptr);
    }
}

// The close button stands whole in sight, over the detail panel's corner
// rather than under it, and a tap on it closes the window.
TEST_F(FabaoWindow, TheCloseButtonIsDrawnOverTheDetailPanelAndCloses) {
    for (const char* name : {"loginWin", "enterWin"}) UIManager::instance().hide_window(name);
    auto win = open();
    ASSERT_NE(win, nullptr);
    auto close = win->seekWidgetByName("closeBtn");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(testsupport::drawnOver(*win->view, *close), std::vector<std::string>{});
    engine::tapAt(engine::tapPoint(*close));
    EXPECT_EQ(UIManager::instance().find_window(FabaoWinView::kWindowName), nullptr);
}

}  // namespace
}  // namespace fabaotest
