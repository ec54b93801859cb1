#include "gamecore/state/StartWindows.h"

#include "common/ui/StandInWin.h"
#include "gamecore/instruction/RideLayer.h"
#include "gamecore/systems/crossServerJJC/view/duanweiDetailsWin.h"
#include "gamecore/systems/kfbossfuben/view/kfBossFubenRankWin.h"
#include "gamecore/systems/kfbossfuben/view/kfBossFubenSceneWin.h"
#include "gamecore/systems/kfbossfuben/view/kfBossHallWin.h"
#include "gamecore/systems/bossbuff/model/bossbufflayer.h"
#include "gamecore/systems/shenjiefenghuo/view/FbLeiTaiSaiInfoWin.h"
#include "gamecore/systems/shenjiefenghuo/view/KuaFuLeiTaiRankWin.h"
#include "gamecore/systems/shenjiefenghuo/view/LTSHistoryRankWin.h"
#include "gamecore/systems/shenjiefenghuo/view/LTSRewardDisplayWin.h"
#include "gamecore/systems/shenjiefenghuo/view/LeiTaiSaiResultWin.h"
#include "gamecore/systems/shenjiefenghuo/view/ShenJieFengHuoWin.h"
#include "gamecore/systems/activity/view/ActivityHallWin.h"
#include "gamecore/systems/bag/view/BagWin.h"
#include "gamecore/systems/bag/view/ConfirmWin.h"
#include "gamecore/systems/bag/view/GetMaterialWin.h"
#include "gamecore/systems/bag/view/OpenSoltConfirmWin.h"
#include "gamecore/systems/bag/view/SellConfirmWin.h"
#include "gamecore/systems/campvocation/view/CampWindows.h"
#include "gamecore/systems/chat/view/ChatNoticeWin.h"
#include "gamecore/systems/chat/view/ChatMailGift.h"
#include "gamecore/systems/chat/view/ChatSetupWins.h"
#include "gamecore/systems/chat/view/ChatSmallWins.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "gamecore/systems/chenghao/view/ChenghaoWin.h"
#include "gamecore/systems/climbtower/view/ClimbSideWins.h"
#include "gamecore/systems/climbtower/view/ClimbTipWin.h"
#include "gamecore/systems/climbtower/view/ClimbTowerWin.h"
#include "gamecore/systems/marry/view/MarryRoleWin.h"
#include "gamecore/systems/clothes/view/ClothesWin.h"
#include "gamecore/systems/common/ui/EquipDialog.h"
#include "gamecore/systems/common/ui/FbCountTimeWin.h"
#include "gamecore/systems/common/ui/FbSidePanelWin.h"
#include "gamecore/systems/fengyinyaoshou/view/FengyinyaoshouWin.h"
#include "gamecore/systems/luandou/view/LuandouWins.h"
#include "gamecore/systems/quanminliehun/view/QuanminWins.h"
#include "gamecore/systems/shoulingjingdi/view/diaoluoWin.h"
#include "gamecore/systems/shoulingjingdi/view/guishuzheRewardWin.h"
#include "gamecore/systems/shoulingjingdi/view/shoulingjingdiWin.h"
#include "gamecore/systems/common/ui/dialogs/BuyStrengthWin.h"
#include "gamecore/systems/common/ui/dialogs/NormalDialog.h"
#include "gamecore/systems/common/ui/dialogs/PauseWin.h"
#include "gamecore/systems/common/ui/dialogs/PurchaseWin.h"
#include "gamecore/systems/common/ui/tips/ItemTipsWin.h"
#include "gamecore/systems/decorate_up_star/view/DecorateResolveWin.h"
#include "gamecore/systems/decorate_up_star/view/DecorateUpStarWin.h"
#include "gamecore/systems/dragonSoul/view/DragonSoulWin.h"
#include "gamecore/systems/dragonSoul/view/DragonSuitWatchWin.h"
#include "gamecore/systems/equip/view/EquipBaseWin.h"
#include "gamecore/systems/equip/view/EquipSuitWin.h"
#include "gamecore/systems/equip/view/EquipWashWin.h"
#include "gamecore/systems/equip/view/GetMaterialPathWin.h"
#include "gamecore/systems/equip/view/ItemComposeWin.h"
#include "gamecore/systems/act_reward_display/view/ActRewardDisplayWin.h"
#include "gamecore/systems/GodDevilTreasure/view/GodDevilTreasureWin.h"
#include "gamecore/systems/GodDevilTreasure/view/WarehouseWin.h"
#include "gamecore/systems/denglong/view/DengLongWin.h"
#include "gamecore/systems/childtehui/view/ChildTeHuiBaseWin.h"
#include "gamecore/systems/criticalday/view/CriticalDayWin.h"
#include "gamecore/systems/hunrentehui/view/hunRenTeHui.h"
#include "gamecore/systems/jinjietehui/view/JinJieBaseWin.h"
#include "gamecore/systems/linglonghuanjing/view/ShowRewardsWin.h"
#include "gamecore/systems/linglonghuanjing/view/linglonghuanjingWin.h"
#include "gamecore/systems/linglonghuanjing/view/tiangeduobaoWin.h"
#include "gamecore/systems/longkubaozang/view/longkubaozangWin.h"
#include "gamecore/systems/hundunmibao/view/HunDunMiBaoWin.h"
#include "gamecore/systems/limitfanfan/view/LimitFanFanWin.h"
#include "gamecore/systems/limitmachine/view/LimitmachineWin.h"
#include "gamecore/systems/qiuwangzhengba/view/QiuwangzhengbaWin.h"
#include "gamecore/systems/fabao/control/FabaoCC.h"
#include "gamecore/systems/fabaoMagic/view/fabaoMagic.h"
#include "gamecore/systems/fabaofb/model/FabaoFbModel.h"
#include "gamecore/systems/fabaofb/view/FabaoFbWin.h"
#include "gamecore/systems/guaji/view/GuaJiWin.h"
#include "gamecore/systems/liudaolunhui/view/LiudaolunhuiWin.h"
#include "gamecore/systems/personal_boss/view/PersonalBossWin.h"
#include "gamecore/systems/firsttopup/model/FirstTopUpModel.h"
#include "gamecore/systems/firsttopup/view/FirstTopUpWin.h"
#include "gamecore/systems/dailyrecharge/view/DailyRechargeWin.h"
#include "gamecore/systems/jubaoge/view/juBaoGe.h"
#include "gamecore/systems/caishenjubao/view/caiShenJuBao.h"
#include "gamecore/systems/chongzhihaoli/view/chongZhiHaoLi.h"
#include "gamecore/systems/mysterystore/view/MysteryStoreWin.h"
#include "gamecore/systems/benzhoujingxuan/view/ListOfferWin.h"
#include "gamecore/systems/godbiggift/view/GodBigGiftWin.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/fuben/view/FubenResultWin.h"
#include "gamecore/systems/fuben/view/FubenWin.h"
#include "gamecore/systems/fuben/view/MessageDialogWin.h"
#include "gamecore/systems/fuben/view/RollAwardWin.h"
#include "gamecore/systems/gm/GMWin.h"
#include "gamecore/systems/godequip/view/GodEquipHallWin.h"
#include "gamecore/systems/gossipcard/view/GossipCardWin.h"
#include "gamecore/systems/headtitle/view/HeadTitleWin.h"
#include "gamecore/systems/hunduncard/view/HundunCardUpstepWin.h"
#include "gamecore/systems/hunduncard/view/HundunCardWin.h"
#include "gamecore/systems/hunduncard/view/SelectHundunCardWin.h"
#include "gamecore/systems/jingjichang/view/CountDownWin.h"
#include "gamecore/systems/jingjichang/view/JingjichangResult.h"
#include "gamecore/systems/jingjichang/view/JingjichangWin.h"
#include "gamecore/systems/jingjichang/view/PkWin.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "gamecore/systems/jingyanlun/model/jingyanlunmodel.h"
#include "gamecore/systems/jingyanlun/view/JingyanlunWin.h"
#include "gamecore/systems/jianqiao/view/JianqiaoWin.h"
#include "gamecore/systems/god_spell/view/GodSpellWin.h"
#include "gamecore/systems/anqi/view/AnQiWin.h"
#include "gamecore/systems/shenluo/view/ShenLuoWin.h"
#include "gamecore/systems/holy_spirit/view/HolySpiritTrainWin.h"
#include "gamecore/systems/holy_spirit/view/HolySpiritWin.h"
#include "gamecore/systems/jingyanyu/view/jingyanJade.h"
#include "gamecore/systems/lingbao/view/LingBaoLevelUpWin.h"
#include "gamecore/systems/lingbao/view/LingBaoWin.h"
#include "outside/PillTipWins.h"
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"
#include "gamecore/systems/jinjiefuben/view/JinjieFubenWin.h"
#include "gamecore/systems/liudaolunhui/model/LiudaolunhuiModel.h"
#include "gamecore/systems/login/view/LoginWin.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "gamecore/systems/main/view/PkModeWin.h"
#include "gamecore/systems/main/view/SkillOpenWin.h"
#include "gamecore/systems/mall/view/InputBuyNumWin.h"
#include "gamecore/systems/mall/view/MallGetLoad.h"
#include "gamecore/systems/mall/view/MallWin.h"
#include "gamecore/systems/recharge/view/RechargeWin.h"
#include "gamecore/systems/market/view/MarketWindows.h"
#include "gamecore/systems/ancient/view/AncientLvWin.h"
#include "gamecore/systems/ancient/view/AncientPathWin.h"
#include "gamecore/systems/ancient/view/AncientTip.h"
#include "gamecore/systems/ancient/view/AncientWin.h"
#include "gamecore/systems/bringup/view/BringUpWin.h"
#include "gamecore/systems/ancient/view/ShenXuTips.h"
#include "gamecore/systems/hunrenlingdun/view/HunRenLingDunTips.h"
#include "gamecore/systems/hunrenlingdun/view/HunRenLingDunWin.h"
#include "gamecore/systems/shenbian/view/ShenBianHall.h"
#include "gamecore/systems/shengqi/view/ShengqiWin.h"
#include "gamecore/systems/infiniteGloves/view/InfiniteGlovesWin.h"
#include "outside/YaoShouLieShaWin.h"
#include "gamecore/systems/map/view/LinePanel.h"
#include "gamecore/systems/map/view/MapWin.h"
#include "gamecore/systems/poem/PoemWin.h"
#include "gamecore/systems/protect/ExpAddWin.h"
#include "gamecore/systems/protect/ProtectPayWin.h"
#include "gamecore/systems/fuli/view/FuLiWin.h"
#include "gamecore/systems/loginyouli/view/LoginYouLiWin.h"
#include "gamecore/systems/openserver/view/OpenServerWin.h"
#include "gamecore/systems/festivalActivity/view/FestivalActivityWin.h"
#include "gamecore/systems/hefuAcivity/view/HefuActivityWin.h"
#include "gamecore/systems/flowerActivity/view/FlowerActivityWin.h"
#include "gamecore/systems/groupActivity/view/GroupActivityWin.h"
#include "gamecore/systems/guoQingActivity/view/GuoQingActivityWin.h"
#include "gamecore/systems/midautumnactivity/view/MidautumnActWin.h"
#include "gamecore/systems/dailyactivity/view/DailyActivityWin.h"
#include "gamecore/systems/rank/model/RankModel.h"
#include "gamecore/systems/rank/view/RankWin.h"
#include "gamecore/systems/biaobai/view/biaoBaiWins.h"
#include "gamecore/systems/friends/view/FriendWin.h"
#include "gamecore/systems/guild/view/GuildToolWins.h"
#include "gamecore/systems/friends/view/FriendWins.h"
#include "gamecore/systems/lingdi/view/LingdiWindows.h"
#include "gamecore/systems/role/view/DecorateWin.h"
#include "gamecore/systems/role/view/EditNameWin.h"
#include "gamecore/systems/role/view/FuhuoTips.h"
#include "gamecore/systems/role/view/JingJieWin.h"
#include "gamecore/systems/role/view/OtherRoleWin.h"
#include "gamecore/systems/role/view/RoleWin.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "gamecore/systems/role/view/SkillTips.h"
#include "gamecore/systems/role/view/SkillWin.h"
#include "gamecore/systems/role/view/TanchuangTips.h"
#include "gamecore/systems/rule/view/RuleWin.h"
#include "gamecore/systems/setting/view/SettingWin.h"
#include "gamecore/systems/activityex/view/AllmenTreasureWin.h"
#include "gamecore/systems/activityex/view/SkyCityWin.h"
#include "gamecore/systems/festivalActivity/view/FestivalDaJiYanHuaLayer.h"
#include "gamecore/systems/festivalActivity/view/FestivalRedEnvelopeLayer.h"
#include "gamecore/systems/festivalActivity/view/FestivalSignLayer.h"
#include "gamecore/systems/festivalActivity/view/FestivalTreasureWin.h"
#include "gamecore/systems/snowman/view/KillSnowBossWin.h"
#include "gamecore/systems/snowman/view/SnowmanActivityWin.h"
#include "gamecore/systems/systemtrailer/SystemStartWin.h"
#include "gamecore/systems/task/view/NpcDialog.h"
#include "gamecore/systems/task/view/TalkDialogNpc.h"
#include "gamecore/systems/task/view/TalkDialogSelf.h"
#include "gamecore/systems/task/view/TaskWindows.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/EquipTipsWindows.h"
#include "gamecore/systems/upstep/view/UpstepTipWin.h"
#include "outside/ActiveStepWin.h"
#include "outside/DrugBuyWin.h"
#include "outside/KfActRankWin.h"
#include "outside/TeamWin.h"
#include "outside/VipWin.h"
#include "outside/UpStepWin.h"
#include "outside/zhuanshengmodel.h"

void registerStartWindows() {
    // The road into the game and the HUD.
    registerLoginWindows();
    MainPanel::registerWindow();
    PkModeWin::registerIfAbsent();
    BattleInfoNode::registerIfAbsent();
    SkillOpenWin::registerIfAbsent();
    FbCountTimeWin::registerIfAbsent();
    FbSidePanelWin::registerIfAbsent();
    MapWin::registerWindow();
    LinePanel::registerWindow();
    ChatWin::registerIfAbsent();
    Chat_mail_gift::registerIfAbsent();
    ChatSenderFuncWin::registerIfAbsent();
    TrumpetWin::registerIfAbsent();
    TrumpetWin::listenPurchases();
    chatSetUpWin::registerIfAbsent();
    ChatInputItemWin::registerIfAbsent();
    ChatNoticeWin::registerIfAbsent();
    ChatPlayerWin::registerIfAbsent();
    RideLayer::registerWindow();
#ifndef NDEBUG
    GMWin::registerWindow();  // the developer's GM window, opened by its name
#endif

    // The common dialogs.
    PauseWin::registerWindow();
    NormalDialog::registerWindow();
    PurchaseWin::registerWindow();
    BuyStrengthWin::registerWindow();
    ItemTipsWin::registerWindow();
    EquipDialog::registerIfAbsent();
    ClothesDialog::registerIfAbsent();
    SystemStartWin::registerIfAbsent();
    UpstepTipWin::registerWindow();
    ClimbTipWin::registerIfAbsent();
    PoemWin::registerIfAbsent();
    RollAwardWin::registerIfAbsent();
    MessageDialogWin::registerWindow();
    RuleWin::registerWindow();

    // Items, the bag and the tips.
    BagWin::registerWindow();
    ConfirmWin::registerWindow();
    SellConfirmWin::registerWindow();
    GetMaterialWin::registerWindow();
    OpenSoltConfirmWin::registerWindow();
    ItemComposeWin::registerWindow();
    InputBuyNumWin::registerWindow();

    // The mall.
    MallWin::registerWindow();
    MallGetLoad::registerWindow();
    RechargeWin::registerWindow();

    // The market.
    Market_allwin::registerWindow();
    Market_buy_win::registerWindow();
    Market_mywin::registerWindow();
    Market_shelves_win::registerWindow();
    TipsModel::registerWindows();
    registerEquipTipsWindows();

    // Equipment growth and the slot enhancements.
    EquipBaseWin::registerWindow();
    EquipSuitWin::registerWindow();
    EquipWashWin::ensureRegistered();
    GetMaterialPathWin::registerWindow();
    ProtectPayWin::registerWindow();
    ExpAddWin::registerWindow();
    GodEquipHallWin::registerWindow();
    HundunCardWin::registerWindows();
    GossipCardWin::registerWindows();
    HundunCardUpstepWin::registerWindow();
    SelectHundunCardWin::registerWindow();
    DragonSoulWin::registerWindow();
    FabaoCC::registerWindows();
    fabaoMagic::registerWindow();
    DragonSuitWatchWin::registerWindow();

    // The character, skills, titles and looks.
    RoleWin::registerWindow();
    OtherRoleWin::registerWindow();
    EditNameWin::registerWindow();
    DecorateWin::registerWindow();
    SkillWin::registerWindow();
    SkillTips::registerIfAbsent();
    SkillResetTips::registerIfAbsent();
    TanchuangTips::registerIfAbsent();
    FuhuoTips::registerIfAbsent();
    JingJieWin::registerWindow();
    ChenghaoWin::registerWindow();
    HeadTitleWin::registerWindow();
    ClothesWin::registerWindow();
    DecorateUpStarWin::registerWindow();
    DecorateResolveWin::registerWindow();
    SettingWin::registerWindow();

    // Quests.
    NpcDialog::registerWindow();
    TalkDialogNpc::registerWindow();
    TalkDialogSelf::registerWindow();
    taskwindows::registerAll();

    // Dungeons and the arena.
    ResultWin::registerIfAbsent();
    CountDownWin::registerIfAbsent();
    PkWin::registerIfAbsent();
    JingjichangWin::registerIfAbsent();
    FubenWin::registerIfAbsent();
    ExpGetWin::registerIfAbsent();
    FubenDataRecord::registerIfAbsent();
    JinjieFubenWin::registerIfAbsent();
    JinjieResetWin::registerIfAbsent();
    JinjieRewardWin::registerIfAbsent();
    Jingjichangresult::registerIfAbsent();
    ClimbTowerWin::registerIfAbsent();
    CleanReward::registerIfAbsent();
    RankPanel::registerIfAbsent();
    ClimbDetailWin::registerIfAbsent();

    // The boss hall with the camp pages, and the camp and territory windows.
    campwindows::registerAll();
    lingdiwindows::registerAll();

    // The cross-server hall and its contests.
    ShenJieFengHuoWin::registerIfAbsent();
    duanweiDetailsWin::registerIfAbsent();
    KuaFuLeiTaiRankWin::registerIfAbsent();
    LeiTaiSaiResultWin::registerIfAbsent();
    FbLeiTaiSaiInfoWin::registerIfAbsent();
    LTSHistoryRankWin::registerIfAbsent();
    LTSRewardDisplayWin::registerIfAbsent();
    // The cross-server boss's hall, stage window and rankings, and the shield window.
    kfBossHallWin::registerIfAbsent();
    kfBossFubenSceneWin::registerIfAbsent();
    kfBossFubenRankWin::registerIfAbsent();
    kfBossFubenSceneRankWin::registerIfAbsent();
    bossbufflayer::registerIfAbsent();

    // Activities.
    ActivityHallWin::registerWindows();
    KillSnowBossWin::registerWindow();
    // The all-server events, the festival boss's panel and the new-year beast.
    AllmenTreasureWin::registerWindow();
    SkyCityWin::registerWindow();
    FestivalTreasureWin::registerWindow();
    FestivalBoxTipsWin::registerWindow();
    FestivalYanHuaDialog::registerWindow();
    FestivalYanHuaWall::registerWindow();
    RobeRedEnvelopeWin::registerWindow();
    SearchRedEnvelopeWin::registerWindow();
    SnowmanActivityWin::registerWindow();
    SnowAwardWin::registerWindow();
    UpStepWin::registerIfAbsent();
    YaoShouLieShaWin::registerIfAbsent();

    // The timed scene activities.
    shoulingjingdiWin::registerIfAbsent();
    diaoluoWin::registerIfAbsent();
    guishuzheRewardWin::registerIfAbsent();
    LuandouDataWin::registerIfAbsent();
    LuandouRankWin::registerIfAbsent();
    LuandouResultWin::registerIfAbsent();
    FengyinyaoshouWin::registerIfAbsent();
    QuanminDataWin::registerIfAbsent();
    QuanminExchangeWin::registerIfAbsent();
    QuanminDescWin::registerIfAbsent();

    // Soul weapons, transformations, holy artifacts and gloves.
    HunRenLingDunWin::registerIfAbsent();
    HunRenLingDunAttrDanTips::registerIfAbsent();
    HunRenLingDunSkillTips::registerIfAbsent();

    // The small growth lines.
    JingyanlunWin::registerIfAbsent();
    JianqiaoWin::registerIfAbsent();
    GodSpellWin::registerIfAbsent();
    AnQiWin::registerIfAbsent();
    ShenLuoWin::registerIfAbsent();
    HolySpiritWin::registerIfAbsent();
    HolySpiritTrainWin::registerIfAbsent();
    LingBaoWin::registerIfAbsent();
    LingBaoLevelUpWin::registerIfAbsent();
    jingyan_Jade::registerIfAbsent();

    // Ancient artifacts and divine artifacts.
    AncientWin::registerIfAbsent();
    AncientTip::registerIfAbsent();
    AncientLvWin::registerIfAbsent();
    AncientPathWin::registerIfAbsent();
    LingXianDanTips::registerIfAbsent();
    ShenXuSkillTips::registerIfAbsent();
    // The children: rearing, the child trial and the curse seal.
    BringUpWin::registerWindows();
    ShenBianHall::registerIfAbsent();
    ShengqiWin::registerIfAbsent();
    InfiniteGlovesWin::registerIfAbsent();

    // The welfare hall and its month box window.
    FuLiWin::registerWindow();
    // The server-opening rankings.
    OpenServerWin::registerWindow();
    // The stand-alone login gift.
    LoginYouLiWin::registerWindow();
    // The operational event containers and their pages.
    FestivalActivityWin::registerWindow();
    HefuActivityWin::registerWindow();
    DailyActivityWin::registerWindow();
    GuoQingActivityWin::registerWindow();
    FlowerActivityWin::registerWindow();
    KfActRankWin::registerWindows();
    GroupActivityWin::registerWindow();
    MidautumnActWin::registerWindow();

    // Friends, marriage and rankings.
    MarryRoleWin::registerWindows();
    FriendWin::registerWindow();
    RankWin::registerWindow();
    biaoBaiMainWin::registerWindow();
    ActRewardDisplayWin::registerWindow();
    LimitFanFanWin::registerWindow();
    FanFanAwardWin::registerWindow();
    DengLongWin::registerWindow();
    HunDunMiBaoWin::registerWindow();
    // The advancement offers and the critical day.
    ChildTeHuiBaseWin::registerWindow();
    JinJieBaseWin::registerWindow();
    hunRenTeHui::registerWindow();
    CriticalDayWin::registerWindow();
    GodDevilTreasureWin::registerWindow();
    WarehouseWin::registerWindow();
    LimitmachineWin::registerWindow();
    LimitmachineAwardWin::registerWindow();
    QiuwangzhengbaWin::registerWindow();
    linglonghuanjingWin::registerWindow();
    tiangeduobaoWin::registerWindow();
    ShowRewardsWin::registerWindow();
    longkubaozangWin::registerWindow();
    // The recharge promotions.
    FirstTopUpWin::registerWindow();
    DailyRechargeWin::registerWindow();
    juBaoGe::registerWindow();
    caiShenJuBao::registerWindow();
    chongZhiHaoLi::registerWindow();
    MysteryStoreWin::registerWindows();
    ListOfferWin::registerWindows();
    GodBigGiftWin::registerWindows();
    biaoBaiSelectWin::registerWindow();
    friendwins::registerWindows();
    // The sect.
    guildwins::registerWindows();
    // The small solo dungeons.
    FabaoFbWin::registerIfAbsent();
    PersonalBossWin::registerIfAbsent();
    LiudaolunhuiWin::registerIfAbsent();
    GuaJiWin::registerIfAbsent();
    // The dungeon result window is an empty stand-in until the dungeons are built.
    StandInWin::registerIfAbsent(ResultWin::kWindowName);

    // The system menu, which gives every entry without a window of its own a
    // stand-in, and the stand-ins of the models' windows.
    MenuItemWin::registerWindow();
    for (const char* name :
         {FirstTopUpModel::kWindowName, FubenModel::kWindowName, jingyanlunmodel::kWindowName,
          ActiveStepWin::kWindowName, TeamWin::kWindowName, zhuanshengmodel::kWindowName,
          DrugBuyWin::kWindowName, VipWin::kWindowName, LingdanWin::kWindowName, PillTipWin::kWindowName}) {
        StandInWin::registerIfAbsent(name);
    }
}
