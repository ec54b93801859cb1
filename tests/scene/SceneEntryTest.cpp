// Entering scenes: the server's (0, 13) from the loopback game-server peer
// through the network session to the scene model's entry and the scene
// manager's map load, the flags that decide the loading window and the
// hero's actions, the window steps of a world entry, the dungeon hooks, the
// end of a scene load and the scene music.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/ui/WindowNames.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/Actions.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/AvatarNames.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/GuideModel.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/XGameScene.h"
#include "gamecore/sound/SoundConfig.h"
#include "gamecore/sound/SoundManager.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/climbtower/view/ClimbTipWin.h"
#include "gamecore/systems/common/ui/MaterialDialog.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/MiniMap.h"
#include "gamecore/systems/sanjie/model/SanjieModel.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "gamecore/systems/shenjiefenghuo/model/KuaFuLeiTaiModel.h"
#include "gamecore/systems/startgame/StartGameDialog.h"
#include "gamecore/systems/upstep/view/UpstepTipWin.h"
#include "native/net/ClientSocketProxy.h"
#include "outside/MountModel.h"
#include "tests/state/StateTest.h"
#include "tests/support/ConfirmText.h"
#include "tests/support/LogLines.h"
#include "tests/support/Settings.h"
#include "tests/support/StandInWindows.h"
#include "tests/support/SelfOpened.h"
#include "tests/support/BagItems.h"

namespace {

constexpr int kVillage = 1001;
constexpr int kExpFuben = 7;  // an auto-fight dungeon
// The dungeon whose leaving takes the guide's words down.
constexpr int kGuideFuben = 48;

// Plays scene entries against a loopback server on top of the shared state fixture. Much of what
// an entry does depends on marks left in singleton models, so the tests set those marks by hand
// and then look at the windows, the hero and the map.
class SceneEntry : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
        // True means normal play and false a reconnection under way. An entry reads this state to
        // decide about the loading window and about closing the other windows.
        NetManager::instance().setReconnectState(true);
        hero()->setHp(100);
    }
    // The models are singletons, and a mark left in one of them would open a window during the
    // first entry of a later test. They are cleared while the state of the base fixture still
    // stands, so its own TearDown() comes last.
    void TearDown() override {
        PacketDispatcher::reset();
        FubenModel::instance().setIsExpFuben(false);
        ClimbTowerModel::instance().fini();
        MountModel::instance().fini();
        ItemModel::instance().fini();
        KuaFuLeiTaiModel::instance().fini();
        JinjieFubenModel::instance().fini();
        SanjieModel::instance().clearMarks();
        UpstepTipWin::getTipShows().clear();
        GameModel::instance().fini();
        SettingModel::instance().reset();
        ChatModel::instance().anchorRoom().SetCurAnchorIndex(std::nullopt);
        SoundManager::instance().stopMusic(true);
        Instruction::instance().fini();
        StateTest::TearDown();
    }

    // Looks the hero up on each call instead of keeping a pointer, so the tests see whichever
    // avatar the entity manager holds at that moment.
    static std::shared_ptr<PlayerAvatar> hero() { return EntityManager::instance().get_player_avatar(); }
    static SceneManager& scene() { return SceneManager::instance(); }

    // The server moves the hero: (0, 13) through the socket, handled when it
    // arrives.
    void serverEnters(int fubenId, int sceneId, int x, int y) {
        const int entries = entries_;
        // The body is the dungeon id and the scene id as 16-bit values, then x, y and a final 0 as
        // 32-bit ones. Dungeon 0 means the open world.
        capture->peer.send(0, 13,
                           statetest::Body()
                               .u16(static_cast<std::uint16_t>(fubenId))
                               .u16(static_cast<std::uint16_t>(sceneId))
                               .i32(x)
                               .i32(y)
                               .i32(0));
        // The entry counts as handled once scene and dungeon match and the reconnect state is
        // true. The last condition matters when a test has set that state to false: the entry has
        // to set it back before the wait can end.
        ASSERT_TRUE(testsupport::pumpUntil([&] {
            return scene().get_cur_scene() == sceneId && scene().get_cur_fuben() == fubenId &&
                   NetManager::instance().getReconnectState();
        }));
        entries_ = entries + 1;
    }
    static bool open(const char* name) { return UIManager::instance().find_window(name) != nullptr; }
    // A card got now (item 50000): inside a dungeon its quick-use prompt waits for the way out.
    static void cardGot(std::int64_t series) {
        // Removes a prompt left from an earlier card first, so that a later find() can only see
        // the one opened for this card.
        MaterialDialog::destroy();
        auto card = std::make_shared<UserItem>();
        card->series = series;
        card->itemId = 50000;
        card->count = 1;
        ItemModel::instance().needShowMaterialDialog(card);
    }

    int entries_ = 0;
};

TEST_F(SceneEntry, TheServersEntryLoadsTheVillageAndPutsTheHeroAndTheCameraThere) {
    serverEnters(0, kVillage, 1040, 784);
    XGameScene* map = scene().getGameScene();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapFile(), "1001.mmap");
    // The map has 64 by 48 tiles of 32 pixels, which gives 2048 by 1536.
    EXPECT_EQ(scene().getMapSize(), (engine::Size{2048, 1536}));
    EXPECT_TRUE(open(LoadingWin::kWindowName)) << "normal play: the loading window";
    // The server counts y from the top and the engine from the bottom, so 784 becomes 1536 - 784 =
    // 752. The other position checks in these tests turn y over the same way.
    EXPECT_EQ(hero()->getPos(), (engine::Vec2{1040, 1536 - 784}));
    EXPECT_TRUE(hero()->getCanControl());
    // The camera stands 60 px above the entry point.
    const auto centre = SceneCamera::instance().getViewCentre();
    ASSERT_TRUE(centre.has_value());
    EXPECT_EQ(*centre, (engine::Vec2{1040, 1536 - 784 + 60}));
    // The mini map shows the village with the hero at its centre: at 16 map
    // pixels a point, the picture stands at (63 - 1040 / 16, 76 - 752 / 16).
    ASSERT_NE(MiniMap::picture(), nullptr);
    // In numbers, x is 63 - 65 = -2 and y is 76 - 47 = 29.
    EXPECT_EQ(MiniMap::picture()->getPosition(), (engine::Vec2{-2, 29}));
    // The text shows the tile, counted from the top as the server does: 1040 / 32 = 32.5 and 784 /
    // 32 = 24.5, both cut down to 32 and 24.
    EXPECT_EQ(MiniMap::positionText(), "32,24");
    EXPECT_EQ(MainPanel::shown().mapName, "青石村");
    EXPECT_EQ(scene().getSafeArea().size(), 1u);
    // Tile (32, 24) lies well inside the village's safe rectangle, which runs from 26 to 38 across
    // and from 18 to 30 down.
    EXPECT_TRUE(scene().isInSafeArea(*hero())) << "the entry point lies in the village's safe area";
    EXPECT_TRUE(scene().can_move(32, 24));
    EXPECT_FALSE(scene().can_move(0, 0)) << "the border";
}

TEST_F(SceneEntry, TheFirstEntryLoadsTheSharedSheetsAndEachLaterOnePurgesAndFlushesOnce) {
    auto& frames = engine::SpriteFrameCache::getInstance();
    // Run again after each entry, because the purge of a later entry must spare these sheets even
    // at moments when no sprite uses their frames.
    const auto sharedLoaded = [&] {
        for (const char* sheet : SceneManager::kSharedSheets) {
            EXPECT_TRUE(frames.isSpriteFramesWithFileLoaded(std::string(sheet) + ".plist")) << sheet;
        }
    };
    EXPECT_TRUE(scene().isFirstEntry());
    serverEnters(0, kVillage, 1040, 784);
    EXPECT_FALSE(scene().isFirstEntry());
    sharedLoaded();
    // Flushes are counted by the log line they write, over the whole test. The count therefore
    // grows from 0 to 1 to 2, and a second flush within one entry would show.
    const auto flushes = [this] { return testsupport::occurrences(log->text(), "[XDownloader] flushMD5File"); };
    EXPECT_EQ(flushes(), 0u);

    // A sheet outside the shared list, loaded here and used by no sprite, gives the purge of the
    // next entry something to remove.
    ASSERT_TRUE(frames.addSpriteFramesWithFile("ui/tujian/0.plist", "ui/tujian/0.png"));
    serverEnters(kExpFuben, kVillage, 1040, 784);
    EXPECT_EQ(flushes(), 1u);
    EXPECT_FALSE(frames.isSpriteFramesWithFileLoaded("ui/tujian/0.plist")) << "frames no longer in use are gone";
    // The shared sheets stay for every scene: the floating digits of the
    // fights after the entry are their frames.
    sharedLoaded();
    EXPECT_NE(frames.getSpriteFrameByName("ui/fonteffect/w5.png"), nullptr);
    serverEnters(0, kVillage, 1040, 784);
    EXPECT_EQ(flushes(), 2u);
    sharedLoaded();
}

TEST_F(SceneEntry, AWorldEntryAfterTheExperienceDungeonOpensTheDungeonWindowAndRunsTheLeaveHook) {
    serverEnters(kExpFuben, kVillage, 1040, 784);
    EXPECT_TRUE(scene().isFuben());
    // Set by hand, as no experience dungeon is really played. The next world entry uses the mark
    // up: it opens the dungeon window and clears it, which is why the last entry of this test
    // opens nothing.
    FubenModel::instance().setIsExpFuben(true);
    cardGot(7001);
    // The card is already recorded as waiting, but its prompt must not exist before the way out,
    // or the check after the world entry would prove nothing.
    EXPECT_EQ(MaterialDialog::find(50000), nullptr) << "held back inside the dungeon";

    // The guide's words stay up: only leaving dungeon 48 takes them down.
    GuideModel::instance().showTips(300, 300, "前往副本", false, false);
    ASSERT_EQ(GuideModel::instance().tips().size(), 1u);

    serverEnters(0, kVillage, 1040, 784);
    EXPECT_TRUE(open("fubenWin"));
    EXPECT_FALSE(FubenModel::instance().getIsExpFuben());
    EXPECT_FALSE(open(winnames::battleInfoNode)) << "the world HUD is back";
    EXPECT_EQ(MainPanel::shown().autoFight, false) << "manual fighting";
    EXPECT_EQ(GuideModel::instance().tips().size(), 1u) << "the leave hook has the dungeon just left, not 48";
    EXPECT_NE(MaterialDialog::find(50000), nullptr) << "the leave hook opens the held-back prompt";
    // The tip and the prompt are taken down by hand, since this way out leaves the tip standing
    // and the prompt would stay open.
    GuideModel::instance().hideTips();
    MaterialDialog::destroy();

    UIManager::instance().hide_window("fubenWin");
    serverEnters(0, kVillage, 1040, 784);
    EXPECT_FALSE(open("fubenWin")) << "once";
}

TEST_F(SceneEntry, AWorldEntryRunsThePendingTipsAndPutsTheHudBack) {
    // The first entry only puts the hero into the world. The marks are set after it, so that the
    // second entry is the one that finds them.
    serverEnters(0, kVillage, 1040, 784);
    UIManager::instance().hide_window(LoadingWin::kWindowName);
    for (const char* name :
         {"sanjieDataWin", "personalBossWin", "HunYanFbWin", "FbSidePanelWin", "resultWin", "countDownWin", "pkWin"}) {
        testsupport::registerStandIn(name);
        UIManager::instance().showWindow(name);
        ASSERT_TRUE(open(name)) << name;
    }
    ASSERT_TRUE(open(MainPanel::kWindowName));
    // Auto fight is started and the user panel hidden so that the entry has something to undo.
    // Both would otherwise already be in the state checked below.
    MainPanel::startAutoFight();
    MainPanel::find()->showOrHideUserWin(false);
    hero()->setLevel(70);
    // The pill of levels 1 to 69 waits in the bag for the held-back level-up offer.
    testsupport::holdItems(50001, 1);
    // The tower is open for the hero (its climb tip needs it).
    hero()->openWords().setSystemOpenL(std::int64_t{1} << SystemIDS::siTongTianTa);
    // Two tips are pending, but the entry shows the first one, so the text and the icon below
    // belong to step 7 and not to step 6.
    UpstepTipWin::getTipShows() = {{7, "影迹可进阶", "", {}}, {6, "剑气可进阶", "", {}}};
    // From here on each model gets the mark that one step of a world entry looks for. The checks
    // below go through them again and expect the mark used up along with its effect.
    MountModel::instance().setIsNeedPopTip(true);
    ClimbTowerModel::instance().setIsNeedPopTip(true);
    ClimbTowerModel::instance().setClimbScene(true);
    ItemModel::instance().setNeedlevelUpTips(true);
    ItemModel::instance().setNeedCheckJingYanYuTips(true);
    KuaFuLeiTaiModel::instance().SetFightResult(KuaFuLeiTaiModel::FightResult{3, 1, 1});
    JinjieFubenModel::instance().setJinjieFubenScene(true);
    SanjieModel::instance().setHasInsert({{1, engine::Sprite::create(SanjieModel::kMarkImage)}});
    // A dungeon left the HUD's task panel and right-top menus hidden.
    auto hudPanel = [](const char* name) { return MainPanel::find()->seekWidgetByName(name); };
    ASSERT_NE(MainPanel::find(), nullptr);
    // Hidden on purpose; a panel that had stayed visible all along could not show that the entry
    // resets the HUD.
    for (const char* panel : {"taskPanel", "rightTopMenuPanel"}) hudPanel(panel)->setVisible(false);

    serverEnters(0, kVillage, 1040, 784);
    EXPECT_FALSE(MainPanel::shown().autoFight) << "manual fighting again";
    EXPECT_TRUE(MainPanel::shown().userPanel);
    for (const char* panel : {"taskPanel", "rightTopMenuPanel"}) {
        EXPECT_TRUE(hudPanel(panel)->isVisible()) << panel << ": the entry resets the HUD";
    }
    // Windows that open by themselves take turns, so others may stand ahead of the expected one.
    // The helper closes those first, and the checks after it do not depend on what else is
    // waiting.
    testsupport::closeTheSelfOpenedBefore(UpstepTipWin::kWindowName);
    auto tip = UIManager::instance().find_window(UpstepTipWin::kWindowName);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->seekWidgetByName<engine::Text>("Text_equipname")->getString(), "影迹可进阶") << "the first pending tip";
    EXPECT_EQ(tip->seekWidgetByName<engine::ImageView>("icon")->getRenderFile(),
              "icon/sysopen/" + std::to_string(SystemIDS::siYingJi) + ".png");
    // A cleared mark is what makes the tip appear once; the third entry of this test relies on it.
    EXPECT_FALSE(MountModel::instance().getIsNeedPopTip());
    testsupport::closeTheSelfOpenedBefore(ClimbTipWin::kWindowName);
    EXPECT_TRUE(open(ClimbTipWin::kWindowName)) << "level 70";
    EXPECT_TRUE(open("climbTowerWin"));
    EXPECT_FALSE(ClimbTowerModel::instance().getIsClimbScene());
    EXPECT_FALSE(ItemModel::instance().needCheckJingYanYuTips());
    EXPECT_TRUE(open(JinjieFubenModel::kWindowName));
    EXPECT_FALSE(open("resultWin"));
    EXPECT_TRUE(SanjieModel::instance().getHasInsert().empty());
    for (const char* name :
         {"sanjieDataWin", "personalBossWin", "HunYanFbWin", "FbSidePanelWin", "countDownWin", "pkWin"}) {
        EXPECT_FALSE(open(name)) << name;
    }
    EXPECT_FALSE(open(winnames::LeiTaiSaiResultWin)) << "3 s later";
    // Thirteen steps of 0.25 s make 3.25 s, just past the 3 s after which the result window opens.
    // The check before this line has shown that it was still closed.
    step(13, 0.25f);
    // The offer comes in its turn, once the player closed the tower prompt.
    testsupport::closeTheSelfOpenedBefore(TanchuangTips::kWindowName);
    // At level 70 the hero is past the range of the pill, 1 to 69, and the offer is still
    // expected. It is found by a part of its text, so the rest of the wording may change.
    EXPECT_NE(testsupport::confirmText().find("您拥有一颗69级直升丹"), std::string::npos)
        << "the held-back offer for the hero's level: " << testsupport::confirmText();
    EXPECT_TRUE(open(winnames::LeiTaiSaiResultWin));
    // The fight result is taken out of the model once its window is shown, so it cannot open a
    // second time.
    EXPECT_FALSE(KuaFuLeiTaiModel::instance().GetFightResult().has_value());

    // Nothing pending: the next world entry opens none of them again, and
    // the tower window, open now, closes.
    for (const char* name : {UpstepTipWin::kWindowName, ClimbTipWin::kWindowName, JinjieFubenModel::kWindowName}) {
        UIManager::instance().hide_window(name);
    }
    serverEnters(0, kVillage, 1040, 784);
    for (const char* name :
         {UpstepTipWin::kWindowName, ClimbTipWin::kWindowName, JinjieFubenModel::kWindowName, "climbTowerWin"}) {
        EXPECT_FALSE(open(name)) << name;
    }
}

TEST_F(SceneEntry, ATeleportEntryIntoAWorldSceneShowsNoLoadingWindowAndKeepsTheHerosActions) {
    serverEnters(0, kVillage, 1040, 784);
    UIManager::instance().hide_window(LoadingWin::kWindowName);
    // A rest of five seconds stands for the actions of the teleport show. It outlasts the test, so
    // it can only disappear if the entry stops it.
    hero()->add_action_queue({std::make_shared<ActionRest>(5.0f)});
    // One frame has to pass before the queued action becomes the current one; the pointer taken
    // next would otherwise be null.
    step(1, 1.0f / 60);
    const auto running = hero()->getActionManager().getCurrAction();
    ASSERT_NE(running, nullptr);
    hero()->setCanControl(false);  // as the teleport show has it

    scene().setTeleportScene(true);
    // The target differs from the first entry, so the position check proves that the hero was
    // moved although its action went on.
    serverEnters(0, kVillage, 1500, 900);
    EXPECT_FALSE(open(LoadingWin::kWindowName));
    EXPECT_EQ(hero()->getActionManager().getCurrAction(), running) << "the teleport show goes on";
    EXPECT_FALSE(hero()->getCanControl()) << "control stays as the show set it";
    // The flag holds for one world entry and is used up by it. The entry after that would show the
    // loading window again.
    EXPECT_FALSE(scene().isTeleportScene());
    // The new y is 1536 - 900 = 636.
    EXPECT_EQ(hero()->getPos(), (engine::Vec2{1500, 1536 - 900}));
}

TEST_F(SceneEntry, WithADungeonIdTheTeleportFlagDoesNotApply) {
    serverEnters(0, kVillage, 1040, 784);
    UIManager::instance().hide_window(LoadingWin::kWindowName);
    hero()->add_action_queue({std::make_shared<ActionRest>(5.0f)});
    step(1, 1.0f / 60);
    scene().setTeleportScene(true);
    // The flag is set as for a teleport, but the dungeon id is not 0. The entry is then treated as
    // a full one: loading window, actions stopped and control given back.
    serverEnters(kExpFuben, kVillage, 1040, 784);
    EXPECT_TRUE(open(LoadingWin::kWindowName));
    EXPECT_EQ(hero()->getActionManager().getCurrAction(), nullptr) << "the hero's actions stop";
    EXPECT_TRUE(hero()->getCanControl());
    // An entry that does not use the flag must not clear it either.
    EXPECT_TRUE(scene().isTeleportScene()) << "kept for the next world entry";
}

TEST_F(SceneEntry, DuringAReconnectionADungeonEntryLeavesTheWindowsOpen) {
    serverEnters(0, kVillage, 1040, 784);
    UIManager::instance().hide_window(LoadingWin::kWindowName);
    UIManager::instance().showWindow("fubenWin");
    // Set before the message is sent, because the entry reads it while handling the message. The
    // wait in serverEnters() then also requires the entry to set it to true again.
    NetManager::instance().setReconnectState(false);
    serverEnters(kExpFuben, kVillage, 1040, 784);
    EXPECT_FALSE(open(LoadingWin::kWindowName)) << "no loading window while reconnecting";
    EXPECT_TRUE(open("fubenWin"));
    EXPECT_TRUE(open(winnames::battleInfoNode));

    // In normal play a dungeon entry closes every window but the loading
    // window and the HUD, which shows the dungeon's battle info.
    UIManager::instance().hide_window(winnames::battleInfoNode);
    // The reconnection ended with the entry before, so this one runs as normal play. The battle
    // info was closed by hand above, so finding it open again shows that this entry opened it.
    serverEnters(kExpFuben + 1, kVillage, 1040, 784);
    EXPECT_TRUE(open(LoadingWin::kWindowName));
    EXPECT_FALSE(open("fubenWin"));
    EXPECT_TRUE(open(MainPanel::kWindowName));
    EXPECT_TRUE(open(winnames::battleInfoNode));
}

TEST_F(SceneEntry, TheHiddenIdentityDungeonMasksTheHeroUntilItIsLeft) {
    hero()->setChenghaoId(1);
    hero()->names().updateChenghao(1);
    ASSERT_TRUE(hero()->getChenghaoview());
    // The same view is kept for the whole test. The checks therefore follow one object being
    // hidden and shown, not a new title made on the way out.
    const auto title = hero()->getChenghaoview();
    serverEnters(0, kVillage, 1040, 784);
    EXPECT_TRUE(title->isVisible());

    serverEnters(SceneManager::kHiddenIdentityFuben, kVillage, 1040, 784);
    EXPECT_TRUE(scene().needHideIdentity());
    EXPECT_FALSE(title->isVisible()) << "masked";
    serverEnters(0, kVillage, 1040, 784);
    EXPECT_TRUE(title->isVisible()) << "its own look again";

    // The mask has to come off on each way out of dungeon 35. The first half of the test left for
    // the world, and this half goes straight into another dungeon, where no world entry steps
    // would help.
    serverEnters(SceneManager::kHiddenIdentityFuben, kVillage, 1040, 784);
    serverEnters(kExpFuben, kVillage, 1040, 784);
    EXPECT_TRUE(title->isVisible()) << "from dungeon 35 into another dungeon";
}

TEST_F(SceneEntry, TheDungeonHooksAndTheMapCornerFollowThePlace) {
    auto& ui = UIManager::instance();
    testsupport::registerStandIn("npcDialog");
    ui.showWindow("npcDialog");
    ASSERT_TRUE(open(MainPanel::kWindowName));
    // Calls the scene manager directly instead of going through the socket, so the effects are
    // there when the call returns and no waiting is needed.
    scene().enter_scene(kExpFuben, kVillage, 1040, 784, 0);
    EXPECT_FALSE(open("npcDialog")) << "entering a dungeon closes the NPC dialog";
    EXPECT_TRUE(MainPanel::shown().miniMapPanel) << "a dungeon shows the mini-map panel";
    // What the leave hook does: it opens the quick-use prompts held back
    // inside, and takes the guide's words down on leaving dungeon 48.
    cardGot(7002);
    // Prompt and tip are both in place before the move from dungeon 7 to dungeon 48. The hook must
    // leave them alone there and act on both at the exit into the world.
    GuideModel::instance().showTips(300, 300, "前往副本", false, false);
    scene().enter_scene(kGuideFuben, kVillage, 1040, 784, 0);
    EXPECT_EQ(MaterialDialog::find(50000), nullptr) << "dungeon to dungeon runs no leave hook";
    EXPECT_EQ(GuideModel::instance().tips().size(), 1u);

    scene().enter_scene(0, kVillage, 1040, 784, 0);
    EXPECT_FALSE(MainPanel::shown().miniMapPanel);
    EXPECT_NE(MaterialDialog::find(50000), nullptr) << "the leave hook ran";
    // Leaving dungeon 7 in the earlier test kept the same tip up. Here it disappears, so the hook
    // must be given the dungeon being left and not the place being entered.
    EXPECT_TRUE(GuideModel::instance().tips().empty()) << "with the dungeon just left, 48";
    MaterialDialog::destroy();

    // The sect territory stops the HUD's auto fight; a scene without a
    // visual record leaves no map shown.
    MainPanel::startAutoFight();
    scene().enter_scene(19, SceneManager::kSectTerritoryScene, 100, 100, 0);
    EXPECT_FALSE(MainPanel::shown().autoFight);
    // The scene counts as entered even without a map: the game scene object exists and is only
    // asked whether it has one.
    EXPECT_FALSE(scene().getGameScene()->hasMap());
    EXPECT_TRUE(scene().getSafeArea().empty()) << "no scene table, no safe area";
    EXPECT_FALSE(scene().isInSafeArea(*hero()));
}

TEST_F(SceneEntry, TheFirstFinishedLoadOfANewRoleGreetsItTwoSecondsLater) {
    // Marks the role as new. The mark is gone as soon as the first load has finished, before the
    // greeting itself appears, so a second finished load cannot start another one.
    GameModel::instance().setFirstEnterGame(true);
    serverEnters(0, kVillage, 1040, 784);
    // Entering alone does not greet the role. The event for the finished load is sent by hand
    // here, and the two seconds count from it.
    CustomEventHelper::dispatchEvent(CustomEvent::EnterSceneFinish);
    EXPECT_FALSE(GameModel::instance().isFirstEnterGame());
    // The hero cannot be controlled during the wait; control comes back with the greeting.
    EXPECT_FALSE(hero()->getCanControl());
    // Seven steps of 0.25 s are 1.75 s, still short of the two seconds. The two steps after the
    // check bring it to 2.25 s.
    step(7, 0.25f);
    EXPECT_FALSE(open(StartGameDialog::kWindowName));
    step(2, 0.25f);
    // The village's title poem shows first and closes by itself.
    testsupport::closeTheSelfOpenedBefore(StartGameDialog::kWindowName, [this] { step(1, 0.25f); });
    EXPECT_TRUE(open(StartGameDialog::kWindowName));
    EXPECT_TRUE(hero()->getCanControl());

    UIManager::instance().hide_window(StartGameDialog::kWindowName);
    CustomEventHelper::dispatchEvent(CustomEvent::EnterSceneFinish);
    // Twelve steps make 3 s, longer than the delay, so a second greeting would have opened by now.
    step(12, 0.25f);
    EXPECT_FALSE(open(StartGameDialog::kWindowName)) << "only the first";
}

TEST_F(SceneEntry, InAnAutoFightDungeonWithTheHudClosedOnlyTheFlyingRequestIsMade) {
    serverEnters(kExpFuben, kVillage, 1040, 784);
    UIManager::instance().hide_window(MainPanel::kWindowName);
    // Each opened system is one bit in this word, so the shift opens a single system for the hero.
    EntityManager::instance().get_player_avatar()->openWords().setSystemOpenL(1u << SystemIDS::siZunBao);
    // The hero starts out riding, so that the request for the flying state is a change from the
    // present one.
    hero()->setMountState(EntityConfig::MOUNT_STATE_RIDE);
    // Drops what the entry itself has sent, so the check sees only what the finished load sends.
    capture->clearSent();
    CustomEventHelper::dispatchEvent(CustomEvent::EnterSceneFinish);
    // The bytes form the whole body of the request, a single one with the wanted mount state.
    EXPECT_EQ(capture->bytesOf(1, 20), (std::vector<int>{EntityConfig::MOUNT_STATE_FLYING}));

    // With the HUD open it fights on its own too.
    UIManager::instance().showWindow(MainPanel::kWindowName);
    CustomEventHelper::dispatchEvent(CustomEvent::EnterSceneFinish);
    // Auto fight is checked on the HUD, which has to be open for it to start. The earlier event
    // came with the HUD closed and led to the mount request alone.
    EXPECT_TRUE(MainPanel::shown().autoFight);
}

TEST_F(SceneEntry, TheMusicFollowsThePlace) {
    // Setting 7 is the music switch: 1 lets the scene music play and 0 keeps it silent, as the
    // second half of the test shows.
    testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_7, 1);
    struct Case {
        const char* what;
        int fuben;
        int sceneId;
        // The tracks that are allowed for the place. With more than one listed, any of them
        // passes, so the test does not depend on which one is picked.
        std::vector<std::string> music;
    };
    for (const Case& c : {Case{"a world scene", 0, kVillage, {SoundConfig::scene}},
                          Case{"a versus dungeon", 3, kVillage, {SoundConfig::pvp}},
                          Case{"another dungeon", kExpFuben, kVillage, {SoundConfig::pve}},
                          Case{"a login-tune scene", 0, 5, {"sound/Sounds/5.mp3", "sound/Sounds/13.mp3"}}}) {
        // Scenes other than the village are entered at (100, 100); the village uses the entry
        // point of the other tests.
        if (c.sceneId != kVillage) {
            scene().enter_scene(c.fuben, c.sceneId, 100, 100, 0);
        } else {
            scene().enter_scene(c.fuben, kVillage, 1040, 784, 0);
        }
        scene().playSceneMusic();
        const std::string playing = SoundManager::instance().currentMusic();
        EXPECT_NE(std::find(c.music.begin(), c.music.end(), playing), c.music.end()) << c.what << ": " << playing;
    }

    // Stopped first, because the tune of the last case would otherwise still be reported and the
    // empty name could not show that nothing new was started.
    SoundManager::instance().stopMusic(true);
    testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_7, 0);
    scene().playSceneMusic();
    EXPECT_EQ(SoundManager::instance().currentMusic(), "") << "music switched off";

    // Music is allowed again, so the silence that follows can only come from the chosen voice
    // channel.
    testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_7, 1);
    // The speaker is muted beforehand so that its unmuting can be seen: playSceneMusic() turns the
    // channel's sound on instead of starting a tune.
    ChatModel::instance().anchorRoom().SetSpeakerMute(true);
    ChatModel::instance().anchorRoom().SetCurAnchorIndex(2);
    scene().playSceneMusic();
    EXPECT_EQ(SoundManager::instance().currentMusic(), "") << "a voice channel plays instead";
    EXPECT_FALSE(ChatModel::instance().anchorRoom().isSpeakerMuted());
}

}  // namespace
