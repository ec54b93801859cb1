// The HUD's combat corner on the shipped HUD layout: the skill slots
// following the learnt and the transformed lists, the fight modes, the ride
// cycle, the treasure buttons and the formation panel, the unite button,
// the skill-open window's queue and the PK-mode window. What the client asks
// of the server is read at the loopback game-server peer; the server's skill
// messages come from it through the network session.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "engine/render/ProgressTimer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/ActionSkill.h"
#include "gamecore/ai/heroAI/HeroAutoFightAI.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/climbtower/view/ClimbTipWin.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"
#include "gamecore/systems/fabao/model/FabaoModel.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/HudFightModes.h"
#include "gamecore/systems/main/view/HudSkillButtons.h"
#include "gamecore/systems/main/view/HudTransformButtons.h"
#include "gamecore/systems/main/view/HudTreasureButtons.h"
#include "gamecore/systems/main/view/PkModeWin.h"
#include "gamecore/systems/main/view/SkillOpenWin.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/shenbian/model/ShenBianModel.h"
#include "outside/MountModel.h"
#include "outside/SlotSkill.h"
#include "tests/state/StateTest.h"
#include "tests/support/GuideWaiting.h"
#include "tests/support/DungeonEntry.h"
#include "tests/support/HudButtons.h"
#include "tests/support/Settings.h"

namespace {

using statetest::Body;
using testsupport::SentFrame;

constexpr int kVillage = 1001;
constexpr float kFrame = 1.0f / 60.0f;
// A hero body model that ships.
constexpr int kHeroBody = 2001;
// Outside the village's safe area, where the hero may attack.
constexpr float kFieldX = 45 * 32 + 16;
constexpr float kFieldY = 24 * 32 + 16;

// Male slot skills 5 to 8 have the slot indexes 1 to 4.
struct Learnt {
    int id;
    std::int32_t cdMs = 0;
};

std::uint8_t row(std::string_view field) {
    return static_cast<std::uint8_t>(playerprops::rowOf(playerprops::kHeroRows, field) - 1);
}

int skillOf(const SentFrame& f) {
    return f.body.size() >= 2 ? (f.body[1] << 8 | f.body[0]) : -1;
}

class HudSkills : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
        SkillModel::instance().registerProtocol();
        SkillModel::instance().reset();
        SkillModel::instance().fini();
        // The HUD the scene state opened, over the shipped layout.
        MainPanel::open();
        serverEnters(0, kVillage);
        // The login road's windows are gone in the world; here they would take the touches.
        for (const char* name : {"loginWin", "loadingWin", "enterWin"}) ui().hide_window(name);
        hero()->setHp(1000);
        hero()->setMaxHp(1000);
        // Casts wait for the hero's body model.
        hero()->setModelID(kHeroBody);
        ASSERT_TRUE(testsupport::pumpUntil([&] {
            step(1, kFrame);
            return hero()->isModelLoadFinish();
        }));
        ASSERT_NE(hud(), nullptr);
        ASSERT_NE(hud()->skillButtons().normalAttackButton(), nullptr) << "the corner was not built";
        capture->clearSent();
        CenterNotice::clearAll();
        HeroAutoFightAI::setKillMonsterId(std::nullopt);
    }
    void TearDown() override {
        SkillModel::instance().setCurUseSkillList(std::nullopt);
        SkillModel::instance().setNormalSkillId(std::nullopt);
        FabaoModel::instance().fini();
        PlayerAvatar::setAutoNormalAttack(false);
        PacketDispatcher::reset();
        StateTest::TearDown();
    }

    static std::shared_ptr<MainPanel> hud() { return MainPanel::find(); }
    static std::shared_ptr<PlayerAvatar> hero() { return EntityManager::instance().get_player_avatar(); }

    void seconds(float s) {
        for (float t = 0; t < s; t += kFrame) step(1, kFrame);
    }
    // Touches through the engine's input, in the middle of the widget.
    static engine::Vec2 middle(const engine::Widget& w) {
        const auto size = w.getContentSize();
        return w.convertToWorldSpace({size.width / 2, size.height / 2});
    }
    void press(const engine::Widget& w) { backend.input().touchBegan(1, middle(w)); }
    void release(const engine::Widget& w) { backend.input().touchEnded(1, middle(w)); }
    void tap(const engine::Widget& w) {
        press(w);
        step(1, kFrame);
        release(w);
        step(1, kFrame);
    }

    // The server's skill list (5, 1): id, level 1, cooldown, exp 0.
    void skillList(const std::vector<Learnt>& skills) {
        Body b;
        b.u8(static_cast<std::uint8_t>(skills.size()));
        for (const Learnt& s : skills) b.u16(static_cast<std::uint16_t>(s.id)).u8(1).i32(s.cdMs).i32(0);
        capture->peer.send(5, 1, b.bytes());
        settle();
    }
    void heroWord(std::string_view field, std::uint32_t v) { receive(7, Body().u8(1).u8(row(field)).u32(v)); }
    void heroLevel(int level) { receive(7, Body().u8(1).u8(row("level")).i32(level)); }

    std::shared_ptr<Actor> monster(std::int64_t handle, float mapX, float mapY) {
        auto entity = EntityManager::instance().create_entity(handle, EntityConfig::TYPE_MONSTER);
        entity->setMapPos(mapX, mapY);
        auto actor = std::dynamic_pointer_cast<Actor>(entity);
        actor->setHp(1000);
        actor->setMaxHp(1000);
        entity->onCreateFinish();
        return actor;
    }
    static std::vector<bool> slotsShown() {
        std::vector<bool> out;
        for (const auto& b : hud()->getSkillBtnTable()) out.push_back(b->isVisible());
        return out;
    }
    static int queuedSkill(const Actor& actor) {
        const auto& queue = actor.getActionManager();
        const auto& action = queue.getCurrAction() ? queue.getCurrAction() : queue.getWaitingAction();
        const auto* skill = dynamic_cast<const ActionSkill*>(action.get());
        return skill ? skill->getSkillId() : 0;
    }
    // The skill ids of the use requests sent: (5, 2), and (5, 25) for a skill that moves the hero.
    std::vector<int> castsSent() {
        std::vector<int> out;
        for (const auto& f : capture->sent()) {
            if (f.sys == 5 && (f.sub == 2 || f.sub == 25)) out.push_back(skillOf(f));
        }
        return out;
    }
};

// ---- slot lists -------------------------------------------------------------------

// Learnt indexes 1 and 3: the list packs them, so button 2 casts the skill of
// index 3 and slot 3 is hidden; the icons still follow the slots.
TEST_F(HudSkills, LearntIndexesOneAndThreePackIntoButtonsOneAndTwo) {
    skillList({{5}, {7}});
    EXPECT_EQ(slotsShown(), (std::vector<bool>{true, true, false, false}));
    const auto& buttons = hud()->getSkillBtnTable();
    EXPECT_EQ(buttons[1]->getNormalFile(), "icon/skill/6.png") << "the base skill of slot 2";
    EXPECT_EQ(buttons[2]->getNormalFile(), "icon/skill/7.png");

    hero()->setMapPos(kFieldX, kFieldY);
    auto target = monster(9001, kFieldX + 40, kFieldY);
    hero()->setTarget(target);
    tap(*buttons[1]);
    EXPECT_EQ(queuedSkill(*hero()), 7) << "button 2 holds the second learnt skill";
    seconds(0.5f);
    EXPECT_EQ(castsSent(), (std::vector<int>{7}));
}

// Three active transformed skills take the places of slots 2 to 4; slot 1's
// place stays empty and button 4 hides. Changing back restores the own list.
TEST_F(HudSkills, TransformedSkillsSitAtSlotsTwoToFour) {
    skillList({{5}, {6}, {7}, {8}});
    const auto home = hud()->skillButtons().skillHomes();
    SkillModel::instance().setNormalSkillId(601);
    SkillModel::instance().setCurUseSkillList(std::vector<int>{602, 609, 604});
    SkillModel::instance().updateCurAttackEvent(true);
    const auto& buttons = hud()->getSkillBtnTable();
    EXPECT_EQ(slotsShown(), (std::vector<bool>{true, true, true, false}));
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(buttons[k]->getPosition(), home[k + 1]) << "entry " << k + 1;
    EXPECT_EQ(buttons[0]->getNormalFile(), "icon/skill/602.png") << "the icon of the entry's record";
    EXPECT_EQ(buttons[1]->getNormalFile(), "icon/skill/1.png") << "609 has no record: icon 1";
    EXPECT_EQ(hud()->skillButtons().normalAttackButton()->getScale(), MainPanel::kTransformedAttackScale);

    MainPanel::playSkillCDAnimation(609, 5.0);
    EXPECT_TRUE(hud()->skillButtons().skillSlots()[1]->isCD()) << "the sweep follows the list in force";

    SkillModel::instance().setCurUseSkillList(std::nullopt);
    SkillModel::instance().updateCurAttackEvent(false);
    EXPECT_EQ(slotsShown(), (std::vector<bool>{true, true, true, true}));
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(buttons[k]->getPosition(), home[k]);
    EXPECT_EQ(hud()->skillButtons().normalAttackButton()->getScale(), 1.0f);
    EXPECT_FALSE(hud()->skillButtons().skillSlots()[1]->isCD()) << "the own list starts without sweeps";
}

TEST_F(HudSkills, CooldownSweepsGoToTheSlotHoldingTheSkillAndTheJump) {
    skillList({{5}, {7, 4000}});
    EXPECT_TRUE(hud()->skillButtons().skillSlots()[1]->isCD()) << "the list's running cooldown of skill 7";
    EXPECT_FALSE(hud()->skillButtons().skillSlots()[0]->isCD());
    MainPanel::playSkillCDAnimation(8, 3.0);
    EXPECT_FALSE(hud()->skillButtons().skillSlots()[2]->isCD()) << "no entry holds skill 8";
    MainPanel::playSkillCDAnimation(MainPanel::kJumpButtonSkillId, 10.0, 100);
    EXPECT_TRUE(hud()->skillButtons().jumpSlot()->isCD());
    seconds(4.2f);
    EXPECT_FALSE(hud()->skillButtons().skillSlots()[1]->isCD()) << "the sweep ran out";
    EXPECT_TRUE(hud()->skillButtons().jumpSlot()->isCD());
}

TEST_F(HudSkills, EachCooldownSweepIsCentredOnItsButtonAtTheButtonsSize) {
    skillList({{5}, {6}, {7}, {8}});
    // The buttons are resized after their sweeps are made (a transformation's skills, and back).
    SkillModel::instance().setCurUseSkillList(std::vector<int>{602, 603, 604});
    SkillModel::instance().updateCurAttackEvent(true);
    SkillModel::instance().setCurUseSkillList(std::nullopt);
    SkillModel::instance().updateCurAttackEvent(false);
    const auto& buttons = hud()->getSkillBtnTable();
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        hud()->skillButtons().skillSlots()[k]->play_skill_cd_animation(5.0, 100);
        const engine::Node* cover = nullptr;
        for (const auto& child : buttons[k]->getChildren()) {
            if (dynamic_cast<const engine::ProgressTimer*>(child.get())) cover = child.get();
        }
        ASSERT_NE(cover, nullptr) << "slot " << k + 1;
        const engine::Size size = buttons[k]->getContentSize();
        const engine::Rect box = cover->getBoundingBox();
        EXPECT_NEAR(box.getMidX(), size.width / 2, 0.5f) << "slot " << k + 1;
        EXPECT_NEAR(box.getMidY(), size.height / 2, 0.5f) << "slot " << k + 1;
        EXPECT_LE(box.size.width, size.width + 0.5f) << "slot " << k + 1 << ": inside its button";
        EXPECT_LE(box.size.height, size.height + 0.5f) << "slot " << k + 1;
    }
}

// The change of target takes the nearest attackable other than the current
// one and never clears it; the jump asks for the protected state first (1, 9)
// and, while its cooldown runs, nothing.
TEST_F(HudSkills, TheTargetButtonPicksTheNextAndTheJumpIsGuarded) {
    hero()->setMapPos(kFieldX, kFieldY);
    auto near = monster(9001, kFieldX + 40, kFieldY);
    auto far = monster(9002, kFieldX + 120, kFieldY);
    hero()->setTarget(near);
    tap(*hud()->skillButtons().changeTargetButton());
    ASSERT_NE(hero()->getTarget(), nullptr);
    EXPECT_EQ(hero()->getTarget()->getHandle(), 9002);
    EntityManager::instance().destroy_entity(9001);
    tap(*hud()->skillButtons().changeTargetButton());
    ASSERT_NE(hero()->getTarget(), nullptr) << "nothing else to pick: the target stays";
    EXPECT_EQ(hero()->getTarget()->getHandle(), 9002);

    capture->clearSent();
    hero()->jumps().setJumpSkillTimeStamp(10.0);
    tap(*hud()->skillButtons().jumpButton());
    EXPECT_TRUE(capture->sentOf(1, 9).empty()) << "the jump still cools";
}

// The slots the level opens (the table opens them at 1, 6, 12 and 20); below
// the first level nothing changes.
TEST_F(HudSkills, TheLevelOpensSlotsByTheOpeningTable) {
    struct Case {
        int level;
        std::vector<bool> shown;
    };
    for (const Case& c : {Case{6, {true, true, false, false}}, Case{12, {true, true, true, false}},
                          Case{19, {true, true, true, false}}, Case{20, {true, true, true, true}},
                          Case{1, {true, false, false, false}}}) {
        hero()->setLevel(c.level);
        MainPanel::updateSkillPanel();
        EXPECT_EQ(slotsShown(), c.shown) << "level " << c.level;
    }
    hud()->updateSkill(2);
    hero()->setLevel(0);
    MainPanel::updateSkillPanel();
    EXPECT_EQ(slotsShown(), (std::vector<bool>{true, true, false, false})) << "below the first level";
}

// ---- fight modes and the ride --------------------------------------------------------

TEST_F(HudSkills, AutoFightThenALockKeepsTheLockAndTheReverseLosesIt) {
    skillList({{5}});
    hud()->autoFight();
    HeroAutoFightAI::setKillMonsterId(77);
    EXPECT_EQ(HeroAutoFightAI::getKillMonsterId(), 77);
    EXPECT_TRUE(hero()->isAutoFight());
    EXPECT_TRUE(hud()->fightModes().autoFightButton()->isVisible());
    EXPECT_FALSE(hud()->fightModes().manualFightButton()->isVisible());
    EXPECT_NE(hud()->fightModes().autoFightBanner(), nullptr) << "the banner shows";

    // While auto fight runs the slots cast nothing; the normal attack works.
    auto target = monster(9001, 1080, 784);
    hero()->setTarget(target);
    hud()->useSkill(5);
    EXPECT_EQ(queuedSkill(*hero()), 0);
    press(*hud()->skillButtons().normalAttackButton());
    step(1, kFrame);
    EXPECT_TRUE(PlayerAvatar::isAutoNormalAttack());
    release(*hud()->skillButtons().normalAttackButton());
    step(1, kFrame);
    EXPECT_FALSE(PlayerAvatar::isAutoNormalAttack());

    tap(*hud()->fightModes().autoFightButton());
    EXPECT_FALSE(hero()->isAutoFight());
    EXPECT_TRUE(hud()->fightModes().manualFightButton()->isVisible());
    EXPECT_EQ(hud()->fightModes().autoFightBanner(), nullptr);
    EXPECT_EQ(HeroAutoFightAI::getKillMonsterId(), std::nullopt);

    HeroAutoFightAI::setKillMonsterId(78);
    MainPanel::startAutoFight();
    EXPECT_EQ(HeroAutoFightAI::getKillMonsterId(), std::nullopt) << "autoFight clears an earlier lock";
    MainPanel::stopAutoFight();
}

// With only the mount feature open the ride cycles 0, 1, 0 (from 2 it goes to
// 1); with the flying mount open it runs 0, 1, 2, 0. Auto fight blocks it.
TEST_F(HudSkills, TheRideButtonAsksForTheNextMountState) {
    MainPanel::showRideBtn(true);
    ASSERT_TRUE(hud()->skillButtons().rideButton()->isVisible());
    const auto ride = [&](int from) {
        hero()->setMountState(from);
        tap(*hud()->skillButtons().rideButton());
    };
    ride(0);
    EXPECT_TRUE(capture->bytesOf(1, 20).empty()) << "no mount feature";
    heroWord("systemOpenL", 1u << SystemIDS::siMount);
    ride(0);
    ride(1);
    ride(2);
    EXPECT_EQ(capture->bytesOf(1, 20), (std::vector<int>{1, 0, 1}));
    capture->clearSent();
    heroWord("systemOpenL", (1u << SystemIDS::siMount) | (1u << SystemIDS::siZunBao));
    ride(0);
    ride(1);
    ride(2);
    EXPECT_EQ(capture->bytesOf(1, 20), (std::vector<int>{1, 2, 0}));
    capture->clearSent();
    hero()->startAutoFight();
    ride(0);
    EXPECT_TRUE(capture->bytesOf(1, 20).empty());
    hero()->endAutoFight();
    hero()->setMountState(0);
}

// ---- treasure, formation panel, unite ---------------------------------------------

class HudTreasure : public HudSkills {
protected:
    void SetUp() override {
        HudSkills::SetUp();
        // Treasure 1 of the shipped table (skill 101) in slot 1.
        FabaoModel::instance().setFabaoInfoData(std::vector<FabaoModel::FabaoInfo>{{1, 1, 0, 1}, {2, 2, 0, 1}});
        FabaoModel::instance().setFazhen({{1}, {2}, {0}}, {{11, 1}, {12, 2}});
        hero()->setFabaoModelID(1013);
        seconds(3.2f);
        ASSERT_NE(hero()->getFabaoModel(), nullptr);
        hero()->reserves().setAngerValue(0);
    }
    std::shared_ptr<engine::Button> button(int i) const { return hud()->treasureButtons().fabaoSlots()[i - 1]->btn; }
    int noAngerNotices() const {
        int n = 0;
        for (const auto& text : CenterNotice::shown()) n += text == "怒气值不足";
        return n;
    }
};

TEST_F(HudTreasure, TheFormationShowsItsButtonsWithTheirSkills) {
    EXPECT_TRUE(button(1)->isVisible());
    EXPECT_TRUE(button(2)->isVisible()) << "shown inside the closed panel";
    EXPECT_FALSE(button(3)->isVisible());
    EXPECT_EQ(hud()->fabaoButtonSkill(1), 101);
    EXPECT_EQ(hud()->fabaoButtonSkill(2), 102);
    // Each button carries its skill, so a forgotten treasure skill finds it.
    hud()->forgetFabaoSkill(102);
    EXPECT_FALSE(button(2)->isVisible());
    EXPECT_TRUE(button(1)->isVisible());
    FabaoModel::instance().setFazhen({}, {});
    EXPECT_FALSE(button(1)->isVisible()) << "an empty formation hides every button";
    EXPECT_FALSE(hud()->treasureButtons().fabaoSkillPanel()->isVisible());
}

// In the sect scene a formation update leaves the buttons' visibility alone.
TEST_F(HudTreasure, TheSectSceneKeepsHiddenTreasureButtonsHidden) {
    FabaoModel::instance().setFazhen({}, {});
    ASSERT_FALSE(button(1)->isVisible());
    auto& scene = SceneManager::instance();
    const int fuben = scene.get_cur_fuben(), sceneId = scene.get_cur_scene();
    testsupport::enterScene(GuildModel::kTerritoryFuben, GuildModel::kTerritoryScene);
    FabaoModel::instance().setFazhen({{1}}, {{11, 1}});
    EXPECT_FALSE(button(1)->isVisible());
    EXPECT_EQ(hud()->fabaoButtonSkill(1), 101) << "the button still stands for its treasure";
    testsupport::enterScene(fuben, sceneId);
    FabaoModel::instance().setFazhen({{1}}, {{11, 1}});
    EXPECT_TRUE(button(1)->isVisible());
}

// A 1 s hold opens the panel without a cast, the next tap closes it without
// one, a quick tap casts (without full anger the treasure says so).
TEST_F(HudTreasure, AHoldOpensThePanelAndAQuickTapCasts) {
    press(*button(1));
    seconds(1.1f);
    release(*button(1));
    step(1, kFrame);
    EXPECT_TRUE(hud()->treasureButtons().fabaoSkillPanel()->isVisible());
    EXPECT_TRUE(hud()->isFabaoPanelHeld());
    EXPECT_EQ(noAngerNotices(), 0) << "no cast";
    tap(*button(1));
    EXPECT_FALSE(hud()->treasureButtons().fabaoSkillPanel()->isVisible());
    EXPECT_EQ(noAngerNotices(), 0) << "the closing tap casts nothing";
    tap(*button(1));
    EXPECT_EQ(noAngerNotices(), 1) << "a quick tap casts";
    seconds(1.2f);
    EXPECT_FALSE(hud()->treasureButtons().fabaoSkillPanel()->isVisible())
        << "the cancelled hold does not open the panel later";

    // The guide's anger lesson of one press hears the button's cast and ends.
    InstructionStep lesson;
    lesson.click_count = 1;
    Instruction::instance().beginAngerLesson(lesson);
    ASSERT_TRUE(Instruction::instance().angerLessonRunning());
    tap(*button(1));
    EXPECT_FALSE(Instruction::instance().angerLessonRunning()) << "the guide is told of the anger skill";
    Instruction::instance().fini(false);
}

// Button 2 with the panel open chooses formation entry 2 (33, 4); with the
// panel closed it is out of reach and nothing is sent.
TEST_F(HudTreasure, ButtonTwoWithThePanelOpenSendsTheBattleTreasure) {
    EXPECT_TRUE(capture->sentOf(33, 4).empty());
    press(*button(1));
    seconds(1.1f);
    release(*button(1));
    step(1, kFrame);
    ASSERT_TRUE(hud()->treasureButtons().fabaoSkillPanel()->isVisible());
    tap(*button(2));
    const auto sent = capture->sentOf(33, 4);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, (std::vector<std::uint8_t>{12, 0})) << "the treasure index of entry 2 as int16";
    EXPECT_FALSE(hud()->treasureButtons().fabaoSkillPanel()->isVisible());
    EXPECT_FALSE(hud()->isFabaoPanelHeld());
    tap(*button(1));
    EXPECT_EQ(noAngerNotices(), 1) << "the panel closed by button 2 leaves button 1 a plain tap";
}

// A HUD closed while treasure button 1 is held opens nothing afterwards (its
// hold is cancelled with it), and a new HUD starts without a pending hold.
TEST_F(HudTreasure, AHudDestroyedDuringAHoldOpensNothing) {
    press(*button(1));
    step(1, kFrame);
    ASSERT_TRUE(hud()->isFabaoHoldPending(1));
    // The formation guide would hear the panel open.
    testsupport::GuideWaiting guide({18});
    ASSERT_TRUE(guide.start());
    std::weak_ptr<MainPanel> old = hud();
    auto panel = hud()->treasureButtons().fabaoSkillPanel();
    ui().hide_window(MainPanel::kWindowName);
    seconds(1.5f);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(guide.heard(), 0u) << "no panel, no guide click";
    ui().showWindow(MainPanel::kWindowName);
    ASSERT_NE(hud(), nullptr);
    EXPECT_FALSE(hud()->isFabaoHoldPending(1));
}

TEST_F(HudTreasure, AngerFullShowsTheEffectAndBelowHidesIt) {
    MainPanel::updateAngerValue(99);
    EXPECT_EQ(hud()->treasureButtons().angerEffect(), nullptr);
    EXPECT_FLOAT_EQ(hud()->treasureButtons().angerBar()->getPercentage(), 99.0f);
    MainPanel::updateAngerValue(100);
    ASSERT_NE(hud()->treasureButtons().angerEffect(), nullptr);
    EXPECT_TRUE(hud()->treasureButtons().angerEffect()->isVisible());
    MainPanel::updateAngerValue(40);
    EXPECT_FALSE(hud()->treasureButtons().angerEffect()->isVisible());
}

// The grant (5, 27) shows the unite button; an end time already past hides
// it at the first tick, 1 s later. A cast from it sends (5, 2) and hides it.
TEST_F(HudSkills, TheUniteButtonLivesFromItsGrantToItsEndTime) {
    GameModel::instance().setServerTime(5000);
    capture->peer.send(5, 27, Body().u16(501).i32(4990).bytes());
    settle();
    ASSERT_TRUE(hud()->transformButtons().uniteSkillButton()->isVisible());
    EXPECT_EQ(hud()->transformButtons().uniteSkillId(), 501);
    seconds(0.5f);
    EXPECT_TRUE(hud()->transformButtons().uniteSkillButton()->isVisible());
    seconds(0.7f);
    EXPECT_FALSE(hud()->transformButtons().uniteSkillButton()->isVisible()) << "the first tick ends it";

    capture->peer.send(5, 27, Body().u16(501).i32(9000).bytes());
    settle();
    auto target = monster(9001, 1080, 784);
    hero()->setTarget(target);
    tap(*hud()->transformButtons().uniteSkillButton());
    EXPECT_EQ(castsSent(), (std::vector<int>{501}));
    EXPECT_FALSE(hud()->transformButtons().uniteSkillButton()->isVisible());
}

// A forgotten treasure skill (5, 11) hides the button that carries it.
TEST_F(HudTreasure, AForgottenTreasureSkillHidesItsButton) {
    capture->peer.send(5, 11, Body().u16(101).bytes());
    settle();
    EXPECT_FALSE(button(1)->isVisible());
    EXPECT_TRUE(button(2)->isVisible());
    capture->peer.send(5, 11, Body().u16(5).bytes());
    settle();
    EXPECT_TRUE(button(2)->isVisible()) << "not a treasure skill";
}

TEST_F(HudTreasure, TheSkillPanelSwitchShowsButtonOneOnlyWithATreasure) {
    hud()->clickFabaoSkillPanelInstruction();
    ASSERT_TRUE(hud()->treasureButtons().fabaoSkillPanel()->isVisible());
    MainPanel::setSkillPanelVisible(true);
    EXPECT_FALSE(hud()->treasureButtons().fabaoSkillPanel()->isVisible());
    EXPECT_TRUE(button(1)->isVisible());
    MainPanel::setSkillPanelVisible(false);
    EXPECT_FALSE(button(1)->isVisible());
    FabaoModel::instance().setFazhen({{0}, {0}, {0}}, {});
    MainPanel::setSkillPanelVisible(true);
    EXPECT_FALSE(button(1)->isVisible()) << "every formation slot empty";
    // The guide's choice of entry 2 with the panel open.
    FabaoModel::instance().setFazhen({{1}, {2}}, {{11, 1}, {12, 2}});
    hud()->clickFabaoSkillPanelInstruction();
    hud()->clickChangeFabaoSkillInstruction();
    ASSERT_EQ(capture->sentOf(33, 4).size(), 1u);
    EXPECT_FALSE(hud()->treasureButtons().fabaoSkillPanel()->isVisible());
}

// ---- change god -------------------------------------------------------------------

// The button shows with the feature open and a transformation chosen; a tap
// dismounts and casts its skill (5, 2); each transformation starts a sweep
// (30 s from full without a record) whose end shows the ready effect, and a
// tap during the sweep does nothing.
TEST_F(HudSkills, TheChangeGodButtonCastsTheTransformationAndFollowsItsCooldown) {
    ShenBianModel::instance().setShenBianId(1);
    EXPECT_FALSE(hud()->transformButtons().changeGodButton()->isVisible()) << "the feature is closed";
    heroWord("systemOpenH", 1u << (SystemIDS::siShenBian - 32));
    hud()->updateShenBianBtn();
    ASSERT_TRUE(hud()->transformButtons().changeGodButton()->isVisible());
    EXPECT_TRUE(hud()->transformButtons().changeGodBackground()->isVisible());
    EXPECT_EQ(hud()->transformButtons().changeGodButton()->getNormalFile(), "icon/skill/601.png")
        << "the skill id names the icon";

    tap(*hud()->transformButtons().changeGodButton());
    EXPECT_EQ(capture->bytesOf(1, 20), (std::vector<int>{0}));
    EXPECT_EQ(castsSent(), (std::vector<int>{601}));

    MainPanel::updateChangeGobBtnCD(1);
    ASSERT_TRUE(hud()->transformButtons().changeGodSlot()->isCD());
    EXPECT_FLOAT_EQ(hud()->transformButtons().changeGodSlot()->coveredPercent(), 100.0f);
    tap(*hud()->transformButtons().changeGodButton());
    EXPECT_EQ(castsSent().size(), 1u) << "no cast while it cools";
    MainPanel::updateChangeGobBtnCD(0);
    seconds(29.0f);
    EXPECT_TRUE(hud()->transformButtons().changeGodSlot()->isCD());
    seconds(1.2f);
    EXPECT_FALSE(hud()->transformButtons().changeGodSlot()->isCD());

    ShenBianModel::instance().setShenBianId(0);
    ShenBianModel::instance().ShowMainWinBtn();
    EXPECT_FALSE(hud()->transformButtons().changeGodButton()->isVisible());
    ShenBianModel::instance().fini();
}

// ---- the skill-open window -----------------------------------------------------------

// Two skills learnt at once fly one after the other: the second waits for
// the first's flight, each flight ends by showing its slot.
TEST_F(HudSkills, TwoSkillsLearntAtOnceFlyOneAfterTheOther) {
    skillList({{5}});
    capture->peer.send(5, 3, Body().u16(6).u8(1).bytes());
    capture->peer.send(5, 3, Body().u16(7).u8(1).bytes());
    settle();
    auto open = std::dynamic_pointer_cast<SkillOpenWin>(ui().find_window(SkillOpenWin::kWindowName));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->skillOnShow(), 6);
    EXPECT_EQ(SkillOpenWin::pendingShows().size(), 2u);
    EXPECT_EQ(open->seekWidgetByName<engine::Text>("Text_2")->getString(), "雷霆万钧") << "the record's name";
    // The learnt list shows its slots at once; the flight shows its own again.
    hud()->updateSkill(1);
    tap(*open->seekWidgetByName("Panel_1"));
    EXPECT_TRUE(open->isFlying());
    open.reset();
    seconds(1.1f);
    EXPECT_TRUE(hud()->getSkillBtnTable()[1]->isVisible()) << "the flight ends at slot 2";
    auto second = std::dynamic_pointer_cast<SkillOpenWin>(ui().find_window(SkillOpenWin::kWindowName));
    ASSERT_NE(second, nullptr) << "opened again for the next skill";
    EXPECT_EQ(second->skillOnShow(), 7);
    EXPECT_FALSE(second->isFlying());
    seconds(4.8f);
    EXPECT_FALSE(second->isFlying()) << "each show waits its own 5 s";
    seconds(0.4f);
    EXPECT_TRUE(second->isFlying());
    second.reset();
    seconds(1.1f);
    EXPECT_EQ(ui().find_window(SkillOpenWin::kWindowName), nullptr);
    EXPECT_TRUE(SkillOpenWin::pendingShows().empty());
}

// The greeting takes the tap that flies its icon for itself: a tap on the
// screen while it shows reaches nothing under it. During the flight the
// greeting takes no touches, and the next greeting takes its tap again.
TEST_F(HudSkills, TheGreetingsTapReachesNothingUnderIt) {
    SkillOpenWin::openBySkill(2);
    SkillOpenWin::openBySkill(3);
    auto open = std::dynamic_pointer_cast<SkillOpenWin>(ui().find_window(SkillOpenWin::kWindowName));
    ASSERT_NE(open, nullptr);
    // The HUD's attack button lies under the greeting.
    const auto& button = hud()->skillButtons().normalAttackButton();
    ASSERT_TRUE(button && button->isVisible());
    int presses = 0;
    button->addClickEventListener([&presses](engine::Widget*) { ++presses; });
    auto below = engine::Layout::create();
    below->setContentSize({80, 80});
    below->setPosition({900, 300});
    below->setTouchEnabled(true);
    int taps = 0;
    below->addClickEventListener([&taps](engine::Widget*) { ++taps; });
    ui().get_ui_root()->addChild(below, -100);
    const auto tapAt = [](engine::Vec2 at) {
        static std::uint64_t serial = 990000;
        auto& dispatcher = engine::Director::instance().getEventDispatcher();
        engine::Touch touch(1, ++serial, at);
        engine::EventTouch began(engine::EventTouch::EventCode::Began, {&touch});
        dispatcher.dispatchEvent(began);
        engine::EventTouch ended(engine::EventTouch::EventCode::Ended, {&touch});
        dispatcher.dispatchEvent(ended);
    };
    const engine::Size size = button->getContentSize();
    tapAt(button->convertToWorldSpace({size.width / 2, size.height / 2}));
    EXPECT_TRUE(open->isFlying()) << "the tap flies the icon";
    EXPECT_EQ(presses, 0) << "and does not press the HUD's skill button under it";
    // During the flight taps reach what lies below.
    tapAt(below->convertToWorldSpace({40, 40}));
    EXPECT_EQ(taps, 1);
    open.reset();
    seconds(1.1f);
    auto next = std::dynamic_pointer_cast<SkillOpenWin>(ui().find_window(SkillOpenWin::kWindowName));
    ASSERT_NE(next, nullptr);
    tapAt(below->convertToWorldSpace({40, 40}));
    EXPECT_TRUE(next->isFlying());
    EXPECT_EQ(taps, 1) << "the next greeting's tap is its own too";
    below->removeFromParent();
    next.reset();
    seconds(1.1f);
}

// The show is the base skill of the slot for the hero's sex: a female hero
// learning slot 2 sees skill 16.
TEST_F(HudSkills, TheShowFollowsTheHerosSex) {
    hero()->setSex(SEX::FEMALE);
    SkillOpenWin::openBySkill(2);
    auto open = std::dynamic_pointer_cast<SkillOpenWin>(ui().find_window(SkillOpenWin::kWindowName));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->skillOnShow(), 16);
    EXPECT_EQ(open->seekWidgetByName<engine::ImageView>("skillIcon")->getRenderFile(), "icon/skill/16.png")
        << "雷霆万钧's icon";
    SkillOpenWin::openBySkill(9);
    EXPECT_EQ(SkillOpenWin::pendingShows().size(), 1u) << "no slot 9";
    hero()->setSex(SEX::MALE);
}

// A female hero's casts, each by a finger on its button, show on the screen
// what their scripts give as she plays them (her skills 1 to 8 by the female
// scripts 11 to 18): the camera's zoom pulse of the first normal attack, the
// blade effects of 剑气纵横, the thunder's effect and shake, the vanishing
// and the mark of 影遁, the rain of swords.
TEST_F(HudSkills, AFemaleHerosCastsShowTheirEventsOnTheScreen) {
    // What the screen shows while a cast runs.
    struct Shown {
        std::set<std::string> effects;
        bool zoom = false;
        bool shake = false;
        bool faded = false;
    };
    struct Case {
        const char* skill;
        std::function<engine::Widget&()> button;
        std::vector<std::string> effects;
        bool Shown::*show;
    };
    const auto slot = [](std::size_t k) {
        return [k]() -> engine::Widget& { return *hud()->getSkillBtnTable().at(k); };
    };
    const Case cases[] = {
        {"普攻一", []() -> engine::Widget& { return *hud()->skillButtons().normalAttackButton(); }, {}, &Shown::zoom},
        {"剑气纵横", slot(0), {"effect_801", "effect_802"}, nullptr},
        {"雷霆万钧", slot(1), {"effect_10015"}, &Shown::shake},
        {"影遁", slot(2), {"effect_10033"}, &Shown::faded},
        {"万剑归宗", slot(3), {"effect_10035", "effect_10036"}, nullptr},
    };
    hero()->setSex(SEX::FEMALE);
    testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_6, 1);
    // As in play: the hero's creation is done and the camera follows it.
    if (!hero()->getIsCreateFinish()) hero()->onCreateFinish();
    SceneCamera::instance().add_target(hero()->getHandle());
    const std::function<void(const engine::Node&, std::set<std::string>&)> effectsDrawn =
        [&](const engine::Node& node, std::set<std::string>& out) {
            if (!node.isVisible()) return;
            if (node.getName().rfind("effect_", 0) == 0) out.insert(node.getName());
            for (const auto& child : node.getChildren()) effectsDrawn(*child, out);
        };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        // Every skill ready again; the hero back at its place by its target.
        skillList({{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}});
        seconds(0.6f);
        hero()->setMapPos(kFieldX, kFieldY);
        auto target = monster(9001, kFieldX + 40, kFieldY);
        hero()->setTarget(target);
        tap(c.button());
        Shown shown;
        for (int frame = 0; frame < 90; ++frame) {
            effectsDrawn(*engine::Director::instance().getRunningScene(), shown.effects);
            shown.zoom = shown.zoom || SceneCamera::instance().getPlayingZoom().has_value();
            shown.shake = shown.shake || SceneCamera::instance().getShakeBase().has_value();
            shown.faded = shown.faded || !hero()->getModel()->isFadeIn();
            step(1, kFrame);
        }
        for (const auto& effect : c.effects) EXPECT_TRUE(shown.effects.count(effect)) << effect << " shows";
        if (c.show) {
            EXPECT_TRUE(shown.*c.show);
        }
        EntityManager::instance().destroy_entity(9001);
    }
    hero()->setSex(SEX::MALE);
}

// A scene change closing the window empties the queue; the HUD then shows
// every slot the hero's level has opened.
TEST_F(HudSkills, ASceneChangeEmptiesTheQueue) {
    skillList({{5}});
    hero()->setLevel(12);
    capture->peer.send(5, 3, Body().u16(6).u8(1).bytes());
    capture->peer.send(5, 3, Body().u16(7).u8(1).bytes());
    settle();
    ASSERT_NE(ui().find_window(SkillOpenWin::kWindowName), nullptr);
    hud()->updateSkill(1);
    ui().hide_window(SkillOpenWin::kWindowName);
    EXPECT_TRUE(SkillOpenWin::pendingShows().empty());
    EXPECT_TRUE(SkillOpenWin::waitingSlots().empty());
    EXPECT_EQ(slotsShown(), (std::vector<bool>{true, true, true, false})) << "level 12 opens three";
    seconds(6.5f);
    EXPECT_EQ(ui().find_window(SkillOpenWin::kWindowName), nullptr);
    // A skill raised, not new, greets nothing.
    capture->peer.send(5, 2, Body().u16(6).u16(2).bytes());
    settle();
    EXPECT_EQ(ui().find_window(SkillOpenWin::kWindowName), nullptr);
}

// A skill learnt and the tower's prompt at the same moment (both come with the
// level-up to 60): the two open by themselves and show one at a time, the
// prompt after the greeting's flight, and a skill learnt while the prompt
// shows greets the player once the prompt is closed.
TEST_F(HudSkills, TheGreetingAndTheTowerPromptShowOneAtATime) {
    hero()->openWords().setSystemOpenL(std::int64_t{1} << SystemIDS::siTongTianTa);
    hero()->setLevel(60);
    auto& tower = ClimbTowerModel::instance();
    tower.setCurLevel(3);
    const std::int64_t need = tower.getCurNeedFightValue().value_or(0);
    ASSERT_GT(need, 200);
    const auto shown = [this](const char* name) { return ui().find_window(name) != nullptr; };

    skillList({{5}});
    capture->peer.send(5, 3, Body().u16(6).u8(1).bytes());
    settle();
    ASSERT_TRUE(shown(SkillOpenWin::kWindowName));
    hero()->setFightValue(need - 100);
    hero()->setFightValue(need);
    seconds(1.1f);
    EXPECT_FALSE(shown(ClimbTipWin::kWindowName)) << "the prompt waits while the greeting shows";
    auto greeting = ui().find_window(SkillOpenWin::kWindowName);
    ASSERT_NE(greeting, nullptr);
    tap(*greeting->seekWidgetByName("Panel_1"));
    greeting.reset();
    seconds(1.2f);
    EXPECT_FALSE(shown(SkillOpenWin::kWindowName));
    ASSERT_TRUE(shown(ClimbTipWin::kWindowName)) << "the prompt's turn after the flight";

    capture->peer.send(5, 3, Body().u16(7).u8(1).bytes());
    settle();
    EXPECT_FALSE(shown(SkillOpenWin::kWindowName)) << "the greeting waits while the prompt shows";
    tap(*ui().find_window(ClimbTipWin::kWindowName)->seekWidgetByName("exitBtn"));
    seconds(0.1f);
    EXPECT_FALSE(shown(ClimbTipWin::kWindowName));
    auto next = std::dynamic_pointer_cast<SkillOpenWin>(ui().find_window(SkillOpenWin::kWindowName));
    ASSERT_NE(next, nullptr) << "the greeting's turn once the prompt is closed";
    EXPECT_EQ(next->skillOnShow(), 7);
    next.reset();
    seconds(6.5f);
    EXPECT_FALSE(shown(SkillOpenWin::kWindowName));
    tower.fini();
}

// ---- the PK-mode window --------------------------------------------------------------

TEST_F(HudSkills, PkModeNeedsALevelAboveFortyNine) {
    PkModeWin::open(3);
    auto win = std::dynamic_pointer_cast<PkModeWin>(ui().find_window(PkModeWin::kWindowName));
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->markedTag(), 3);
    heroLevel(49);
    tap(*win->modeButton(3));
    EXPECT_TRUE(capture->sentOf(24, 3).empty());
    EXPECT_EQ(CenterNotice::shown().size(), 1u);
    EXPECT_EQ(CenterNotice::shown().back(), PkModeWin::kLevelNotice);
    ASSERT_NE(ui().find_window(PkModeWin::kWindowName), nullptr) << "stays open";
    heroLevel(50);
    tap(*win->modeButton(3));
    const auto sent = capture->sentOf(24, 3);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, (std::vector<std::uint8_t>{2})) << "mode 2 = tag 3 - 1";
    EXPECT_EQ(ui().find_window(PkModeWin::kWindowName), nullptr);
    PkModeWin::open(2);
    win = std::dynamic_pointer_cast<PkModeWin>(ui().find_window(PkModeWin::kWindowName));
    EXPECT_EQ(win->markedTag(), std::nullopt) << "tag 2 has no button";
    tap(*win->seekWidgetByName("closeBtn"));
    EXPECT_EQ(ui().find_window(PkModeWin::kWindowName), nullptr);
    // Opened by name with the HUD button's tag as the parameter.
    win = std::dynamic_pointer_cast<PkModeWin>(ui().showWindow(PkModeWin::kWindowName, 4));
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->markedTag(), 4);
}

}  // namespace

namespace {

// The skill corner with everything a hero of the field can show at once (the
// four slot skills, the treasure with its formation panel held open, the
// unite skill granted, a transformation chosen): no two of its controls lie
// over each other, and each takes the touch at its own centre, so a tap on
// skill 3 casts skill 3 and the unite button its own skill.
TEST_F(HudTreasure, EveryControlOfTheSkillCornerLiesClearOfTheOthers) {
    skillList({{5}, {6}, {7}, {8}});
    GameModel::instance().setServerTime(5000);
    capture->peer.send(5, 27, Body().u16(501).i32(9000).bytes());
    settle();
    ShenBianModel::instance().setShenBianId(1);
    heroWord("systemOpenH", 1u << (SystemIDS::siShenBian - 32));
    hud()->updateShenBianBtn();
    auto unite = hud()->transformButtons().uniteSkillButton();
    auto changeGod = hud()->transformButtons().changeGodButton();
    ASSERT_TRUE(unite->isVisible());
    ASSERT_TRUE(changeGod->isVisible());
    press(*button(1));
    seconds(1.1f);
    release(*button(1));
    step(1, kFrame);
    ASSERT_TRUE(hud()->treasureButtons().fabaoSkillPanel()->isVisible());

    auto corner = hud()->seekWidgetByName("SkillPanel");
    ASSERT_NE(corner, nullptr);
    const auto buttons = testsupport::shownButtons(*corner);
    std::vector<std::string> names;
    for (const auto& b : buttons) names.push_back(b.label);
    for (const char* name : {"ButtonSkill3", "ButtonSkill5", "ButtonBianShen", "Button_fabao2"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << " shows";
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            // A button inside another (a treasure's icon) rides on it.
            bool related = false;
            for (const engine::Node* at = buttons[j].widget->getParent(); at && !related; at = at->getParent()) {
                related = at == buttons[i].widget;
            }
            if (related) continue;
            EXPECT_FALSE(testsupport::boxesOverlap(buttons[i].box, buttons[j].box))
                << buttons[i].label << " and " << buttons[j].label << " lie over each other";
        }
    }
    // Back to the plain corner: the panel closes by the button that opened it.
    tap(*button(1));
    ASSERT_FALSE(hud()->treasureButtons().fabaoSkillPanel()->isVisible());

    hero()->setMapPos(kFieldX, kFieldY);
    auto target = monster(9001, kFieldX + 40, kFieldY);
    hero()->setTarget(target);
    capture->clearSent();
    tap(*hud()->getSkillBtnTable()[2]);
    seconds(0.5f);
    EXPECT_EQ(castsSent(), (std::vector<int>{7})) << "a tap on skill 3 casts skill 3";
    EXPECT_TRUE(unite->isVisible()) << "and not the unite skill";
    capture->clearSent();
    tap(*unite);
    EXPECT_EQ(castsSent(), (std::vector<int>{501}));
    ShenBianModel::instance().fini();
}

}  // namespace
