// The hero property fan-out of the role information model: each change of a
// hero property reaches the features that show it. Windows are refreshed only
// while they are open; the HUD entries that follow the hero's level are asked
// again, in a fixed order, on every change of the level.
#include <string>
#include <string_view>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "common/utils/Value.h"
#include "engine/input/Event.h"
#include "engine/ui/Widget.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/csb_anim/CsbFile.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/benzhoujingxuan/model/BenzhoujingxuanModel.h"
#include "gamecore/systems/biaobai/model/biaoBaiModel.h"
#include "gamecore/systems/caishenjubao/model/caiShenJuBaoModel.h"
#include "gamecore/systems/campvocation/model/CampLayerModel.h"
#include "gamecore/systems/campvocation/model/RankLayerModel.h"
#include "gamecore/systems/childtehui/model/ShenWenHuiModel.h"
#include "gamecore/systems/childtehui/model/ZiNvTeHuiModel.h"
#include "gamecore/systems/chongzhihaoli/model/chongZhiHLModel.h"
#include "gamecore/systems/criticalday/model/CriticalDayModel.h"
#include "gamecore/systems/dailyrecharge/model/DailyRechargeModel.h"
#include "gamecore/systems/denglong/model/DengLongModel.h"
#include "gamecore/systems/fabaoMagic/model/fabaoMagicmodel.h"
#include "gamecore/systems/fabaoMagic/view/fabaoMagic.h"
#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"
#include "gamecore/systems/flowerActivity/model/FlowerActivityModel.h"
#include "gamecore/systems/godbiggift/model/GodBigGiftModel.h"
#include "gamecore/systems/groupActivity/model/GroupActivityModel.h"
#include "gamecore/systems/guild/control/GuildCC.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingActivityModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingZaDanModel.h"
#include "gamecore/systems/hefuAcivity/model/HeFuActivityModel.h"
#include "gamecore/systems/hundunmibao/control/HunDunMiBaoCtrl.h"
#include "gamecore/systems/hunrentehui/model/huiRenTeHuiModel.h"
#include "gamecore/systems/jingxuansudi/model/JingxuansudiModel.h"
#include "gamecore/systems/jubaoge/model/juBaoGeModel.h"
#include "gamecore/systems/limitfanfan/model/LimitFanFanModel.h"
#include "gamecore/systems/limitmachine/model/LimitmachineModel.h"
#include "gamecore/systems/linglonghuanjing/model/linglonghuanjingModel.h"
#include "gamecore/systems/longkubaozang/model/longkubaozangmodel.h"
#include "gamecore/systems/longkubaozang/view/longkubaozangWin.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/mall/model/MallModel.h"
#include "gamecore/systems/marryrecord/model/MarryRecordModel.h"
#include "gamecore/systems/midautumnactivity/model/MidautumnActModel.h"
#include "gamecore/systems/mysterystore/model/MysteryLimitBuyModel.h"
#include "gamecore/systems/mysterystore/model/MysteryModel.h"
#include "gamecore/systems/qiuwangzhengba/model/QiuwangzhengbaModel.h"
#include "gamecore/systems/role/model/RoleInfoModel.h"
#include "gamecore/systems/role/view/DecorateWin.h"
#include "gamecore/systems/role/view/RoleWinView.h"
#include "gamecore/systems/shenjiefenghuo/model/ShenJieFengHuoModel.h"
#include "gamecore/systems/snowman/model/SnowmanActivityModel.h"
#include "gamecore/systems/tanchuang/model/tanchaung_win.h"
#include "outside/MingXingModel.h"
#include "outside/OperationalActivitiesConfig.h"
#include "outside/TianChiModel.h"
#include "outside/TianJiangHongBaoModel.h"
#include "outside/WanmeiqingrenModel.h"
#include "outside/XingYunDaZhuanPanModel.h"
#include "outside/ZhiZunBaoXiangModel.h"
#include "outside/touzimodel.h"
#include "outside/wonderfulActivityModel.h"
#include "outside/yunyingtimemodel.h"

namespace {

constexpr const char* kAscensionEffect = "scene_effect/csd/feisheng.csb";
constexpr int kLanternActivity = 65;
constexpr int kInvestmentActivity = 18;
constexpr int kInvestmentBubble = 3;

// The ascension effect on the hero: played once, gone at its last frame.
void playAscension() {
    // The effect hangs on the hero's root node, so without a hero or a root there is nothing to
    // attach it to and the call ends quietly. The ascension window is opened by the caller either
    // way.
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero || !hero->getRoot()) return;
    CsbFile::create(hero->getRoot().get(), kAscensionEffect,
                    [](const std::shared_ptr<CsbFile>& file, int, std::optional<int>) {
                        if (!file) return;
                        // The callback is registered on the file itself. Capturing the shared
                        // pointer there would make the file own itself through its own callback,
                        // so only a weak pointer goes in, and it is locked when the callback runs.
                        std::weak_ptr<CsbFile> weak = file;
                        file->registerLastFrameFunc([weak] {
                            if (auto f = weak.lock()) f->remove();
                        });
                        // Playing starts after the callback is registered, so the last frame
                        // cannot pass unnoticed and leave the effect on the hero.
                        file->playByName("act_01", false);
                    });
}

// dynamic_cast gives null both for a window that was not found and for one of another type, so
// either case does nothing. The local shared pointer keeps the view alive during the call.
void refreshRoleAttributes() {
    auto window = UIManager::instance().find_window(RoleWinView::kWindowName);
    if (auto* view = dynamic_cast<RoleWinView*>(window.get())) view->updateAttribute();
}

// The investment plan's HUD button, once, from its opening level while the
// plan runs; its push bubble only at exactly the plan's feature level.
void offerInvestment(int level) {
    // With an opening level of 50, level 49 stops here, while level 50 goes on if the plan has a
    // time entry and no button is held yet. This runs on every level change, so the test of btn is
    // what keeps a second button from being added.
    auto& touzi = touzimodel::instance();
    if (level < touzi.getOpenTouziLevel() || !yunyingtimemodel::instance().getTimeById(kInvestmentActivity) ||
        touzi.btn) {
        return;
    }
    touzi.requestTouziData();
    auto button = MainPanel::addSecondRowMenu(OperationalActivitiesConfig::TOUZIJIHUA, "投资计划", [] {
        UIManager::instance().showWindow(winnames::touzijihuaWin);
    });
    // Stored before the null test: if the menu gave no button, btn stays empty and the next level
    // change asks for the data and the button again.
    touzi.btn = button;
    if (!button) return;
    button->setNoticeVisibleState(true);
    // Reached only by a call that has just added the button. With a feature level of 50, a button
    // added at level 50 brings the bubble and one added at 52 does not, because the comparison is
    // for equality.
    if (level == GameSysModel::instance().getSysOpenLevel(SystemIDS::isTouzi)) {
        tanchaung_win::instance().offerTuisongWindow(kInvestmentBubble, button);
    }
}

// Every feature whose HUD entry follows the hero's level, in this order.
void askLevelEntries() {
    // None of these calls is handed the level or guarded here, so each model is asked even when
    // nothing about its entry has changed. A call added to this list has to bear being repeated on
    // every level change.
    fabaoMagicmodel::instance().showBtn();
    wonderfulActivityModel::instance().FlushMainPanelBtn();
    HeFuActivityModel::instance().addHeFuActivityBtn();
    longkubaozangmodel::instance().showActivity();
    HunDunMiBaoCtrl::instance().ShowActivity();
    LimitFanFanModel::instance().showLimitFanFanBtn();
    MysteryModel::instance().showMysteryStoreBtn();
    ZhiZunBaoXiangModel::instance().checkZhiZunLingDunIsOpen();
    ZhiZunBaoXiangModel::instance().checkZhiZunHunRenIsOpen();
    GodBigGiftModel::instance().showGodBigGiftBtn();
    XingYunDaZhuanPanModel::instance().showXYDZPBtn();
    FestivalActivityModel::instance().showBtn();
    GuoQingActivityModel::instance().showBtn();
    CriticalDayModel::instance().showCriticalDayBtn();
    MidautumnActModel::instance().showMidautumnActBtn();
    DengLongModel::instance().checkShowBtn();
    huiRenTeHuiModel::instance().checkLingDunTeHuiIsOpen();
    huiRenTeHuiModel::instance().checkHunRenTeHuiIsOpen();
    juBaoGeModel::instance().checkJuBaoGeIsOpen();
    MarryRecordModel::instance().showMarryRecordBtnRedPoint();
    MarryRecordModel::instance().showMarryRecordBtn();
    LimitmachineModel::instance().showLimitBtn();
    caiShenJuBaoModel::instance().checkJuBaoGeIsOpen();
    MysteryLimitBuyModel::instance().showMysteryStoreBtn();
    chongZhiHLModel::instance().checkChongZhiHLIsOpen();
    TianChiModel::instance().showActivityBtn();
    ShenJieFengHuoModel::instance().UpdateIconVisible();
    ZiNvTeHuiModel::instance().showZiNvTeHuiActBtn();
    ShenWenHuiModel::instance().showShenWenTeHuiActBtn();
    WanmeiqingrenModel::instance().checkWanmeiqingrenIsOpen();
    FlowerActivityModel::instance().FlushMainPanelBtn();
    biaoBaiModel::instance().checkIsOpen();
    GroupActivityModel::instance().FlushMainPanelBtn();
    QiuwangzhengbaModel::instance().checkIsOpen();
    DailyRechargeModel::instance().checkIsOpen();
    JingxuansudiModel::instance().checkIsOpen();
    TianJiangHongBaoModel::instance().checkIsOpen();
    GuoQingZaDanModel::instance().checkIsOpen();
    BenzhoujingxuanModel::instance().checkIsOpen();
    linglonghuanjingModel::instance().checkIsOpen();
    SnowmanActivityModel::instance().checkIsOpen();
}

// The new level is passed to the investment offer and to the item tips; the HUD entries get no
// argument and run last.
void levelChanged(int level) {
    offerInvestment(level);
    // The world level has already followed: the hero's level setter tells it
    // (RoleInfoModel::heroLevelChanged) before this event runs, also for the
    // levels that no property message brings.
    ItemModel::instance().levelUpTips(level);
    askLevelEntries();
}

}  // namespace

// Takes a batch of changes, property name to new value, from the event's user data and runs each
// one through the tests below. The tests are separate ifs, not an else chain, because one name can
// match several: "zhuanshengLevel" plays the effect and opens a window, then also refreshes the
// role attributes further down, and "level" matches both the activity sort and levelChanged. A
// name that matches none is passed over.
void RoleInfoModel::onHeroPropChange(engine::EventCustom* event) {
    const auto* changes = event ? event->getUserDataAs<Value::Map>() : nullptr;
    if (!changes) return;
    for (const auto& [name, value] : *changes) {
        const std::string_view p = name;
        if (p == "zhuanshengLevel") {
            playAscension();
            UIManager::instance().showWindow(winnames::zhuanshengcg);
        }
        // Two windows, the lantern data and the mall follow this property. The first window gets
        // the new amount from the message as a 64-bit value; the second is only told to update its
        // text.
        if (p == "noBindYuanBao") {
            if (auto temple = std::dynamic_pointer_cast<fabaoMagic>(
                    UIManager::instance().find_window(fabaoMagicWinView::kWindowName))) {
                temple->updateMoney(value.asInt64());
            }
            if (auto cave = std::dynamic_pointer_cast<longkubaozangWin>(
                    UIManager::instance().find_window(winnames::longkubaozangWin))) {
                cave->updateText();
            }
            // The request goes out only if the activity is found, so a change of this amount
            // outside it asks the server for nothing here.
            if (yunyingtimemodel::instance().getYunyingById(kLanternActivity)) {
                DengLongModel::instance().requestDengLongWinData();
            }
            MallModel::instance().updateMoney();
        }
        // Both currency properties end in the same mall update, so a batch that carries both runs
        // it twice.
        if (p == "bindYuanBao") MallModel::instance().updateMoney();
        // The guild control is only told that the camp changed, while the rank layer is handed the
        // new camp from the message.
        if (p == "guildCamp") {
            GuildCC::instance().getGuildCampChange();
            RankLayerModel::instance().changeCamp(value.asInt());
        }
        if (p == "campVocation") CampLayerModel::instance().updateWin();
        // The activity list is sorted again only while get_cur_fuben() is 0 or below and no
        // countdown timer is held. A batch with both names can sort twice, once for each.
        if (p == "skillPoint" || p == "level") {
            if (SceneManager::instance().get_cur_fuben() <= 0 && !activitymodel::instance().downCountTimer) {
                activitymodel::instance().sortMainWinActivity();
            }
        }
        if (p == "level") levelChanged(value.asInt());
        if (p == "headTitle" || p == "zhuanshengLevel" || p == "guildId") refreshRoleAttributes();
        if (p == "lingQiPoint") MingXingModel::instance().updateLayerPlayerData();
        // The model's maps hold activation flags only, so a newly chosen decoration shows up here
        // as a property change. Each of the three ids refreshes its own tab.
        if (p == "iconId") refreshDecorateTab(DecorateWinView::kHeadTab);
        if (p == "bubbleId") refreshDecorateTab(DecorateWinView::kBubbleTab);
        if (p == "iconFrameId") refreshDecorateTab(DecorateWinView::kFrameTab);
        // The offer page of the line asks again while it shows; the red dots follow.
        if (p == "hunRenDamage") huiRenTeHuiModel::instance().onHunRenDamageChange();
        if (p == "lingDunDamage") huiRenTeHuiModel::instance().onLingDunDamageChange();
    }
}
