// The registration table: every feature model's registration method, in
// the order in which the handlers are registered. The order matters where two
// methods name the same pair: the first registration wins.
#include "gamecore/control/BuffCC.h"
#include "gamecore/control/FubenSystemCC.h"
#include "gamecore/control/MiscCC.h"
#include "gamecore/control/MoveCC.h"
#include "gamecore/control/TitleCC.h"
#include "gamecore/register/PacketRegister.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/SceneDropModel.h"
#include "gamecore/systems/GodDevilTreasure/model/GodDevilTreasureModel.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/activity/model/duliactivitymodel.h"
#include "gamecore/systems/activityex/model/ActivityExModel.h"
#include "gamecore/systems/ancient/model/AncientModel.h"
#include "gamecore/systems/anqi/model/AnQiModel.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/model/StoreModel.h"
#include "gamecore/systems/baguamijing/model/baguamijingmodel.h"
#include "gamecore/systems/benzhoujingxuan/model/BenzhoujingxuanModel.h"
#include "gamecore/systems/biaobai/model/biaoBaiModel.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"
#include "gamecore/systems/bringup/model/BringUpShiLianModel.h"
#include "gamecore/systems/bringup/model/ZhouYinModel.h"
#include "gamecore/systems/caishenjubao/model/caiShenJuBaoModel.h"
#include "gamecore/systems/campvocation/model/CampLayerModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/model/MailModel.h"
#include "gamecore/systems/chenghao/model/ChenghaoModel.h"
#include "gamecore/systems/childtehui/model/ShenWenHuiModel.h"
#include "gamecore/systems/childtehui/model/ZiNvTeHuiModel.h"
#include "gamecore/systems/chongzhihaoli/model/chongZhiHLModel.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/clothes/model/ClothesModel.h"
#include "gamecore/systems/criticalday/model/CriticalDayModel.h"
#include "gamecore/systems/crossServerJJC/model/crossServerJJCmodel.h"
#include "gamecore/systems/dailyrecharge/model/DailyRechargeModel.h"
#include "gamecore/systems/decorate_up_star/model/DecorateUpStarModel.h"
#include "gamecore/systems/denglong/model/DengLongModel.h"
#include "gamecore/systems/dragonSoul/model/DragonSoulModel.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/equip/model/EquipZhuLingModel.h"
#include "gamecore/systems/fabao/control/FabaoCC.h"
#include "gamecore/systems/fabaoMagic/model/fabaoMagicmodel.h"
#include "gamecore/systems/fabaofb/model/FabaoFbModel.h"
#include "gamecore/systems/fengyinyaoshou/model/FengyinyaoshouModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalChaoZhiHuanGouModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalDaJiYanHuaModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalFallRedEnvelopeModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalFeastmodel.h"
#include "gamecore/systems/festivalActivity/model/FestivalHeadIconExchangeModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalHuGuoChuMoModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalLuckyModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalSignModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalYueTuCaiBingModel.h"
#include "gamecore/systems/firsttopup/model/FirstTopUpModel.h"
#include "gamecore/systems/flowerActivity/model/FlowerModel.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/fuli/model/shouLingLiBaoModel.h"
#include "gamecore/systems/god_spell/model/GodSpellModel.h"
#include "gamecore/systems/godbiggift/model/GodBigGiftModel.h"
#include "gamecore/systems/godequip/model/GodEquipModel.h"
#include "gamecore/systems/gossipcard/model/GossipCardModel.h"
#include "gamecore/systems/groupActivity/model/DayGrouponModel.h"
#include "gamecore/systems/guaji/model/GuaJiModel.h"
#include "gamecore/systems/guild/control/GuildCC.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingFeedbackModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingHappyRechargeModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingRapidAwardModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingRechargeModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingZaDanModel.h"
#include "gamecore/systems/guoQingActivity/model/WorldCupModel.h"
#include "gamecore/systems/headtitle/model/HeadTitleModel.h"
#include "gamecore/systems/hefuAcivity/model/ChaoZhiHuanGouModel.h"
#include "gamecore/systems/hefuAcivity/model/LingdiZhengbaModel.h"
#include "gamecore/systems/hefuAcivity/model/WuShuangBaZhuModel.h"
#include "gamecore/systems/holy_spirit/model/HolySpiritModel.h"
#include "gamecore/systems/hunduncard/model/HundunCardModel.h"
#include "gamecore/systems/hundunmibao/control/HunDunMiBaoCtrl.h"
#include "gamecore/systems/hunrenlingdun/model/HunRenLingDunModel.h"
#include "gamecore/systems/hunrentehui/model/huiRenTeHuiModel.h"
#include "gamecore/systems/infiniteGloves/model/InfiniteGlovesModel.h"
#include "gamecore/systems/jianqiao/model/JianqiaoModel.h"
#include "gamecore/systems/jingjichang/model/JingjichangModel.h"
#include "gamecore/systems/jingjichang/model/pkModel.h"
#include "gamecore/systems/jinglian/model/jinglianmodel.h"
#include "gamecore/systems/jingxuansudi/model/JingxuansudiModel.h"
#include "gamecore/systems/jingyanlun/model/jingyanlunmodel.h"
#include "gamecore/systems/jingyanyu/model/jingyanyuModel.h"
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"
#include "gamecore/systems/jinjietehui/model/JinJieTeHuiModel.h"
#include "gamecore/systems/jubaoge/model/juBaoGeModel.h"
#include "gamecore/systems/kfbossfuben/model/kfBossFubenModel.h"
#include "gamecore/systems/limitfanfan/model/LimitFanFanModel.h"
#include "gamecore/systems/limitmachine/model/LimitmachineModel.h"
#include "gamecore/systems/lingbao/model/LingBaoModel.h"
#include "gamecore/systems/lingdi/model/DifferentFruitModel.h"
#include "gamecore/systems/lingdi/model/LingdiModel.h"
#include "gamecore/systems/linglonghuanjing/model/linglonghuanjingModel.h"
#include "gamecore/systems/liudaolunhui/model/LiudaolunhuiModel.h"
#include "gamecore/systems/loginyouli/model/LoginyouliModel.h"
#include "gamecore/systems/longkubaozang/model/longkubaozangmodel.h"
#include "gamecore/systems/luandou/model/LuandouModel.h"
#include "gamecore/systems/main/model/WorldLevelModel.h"
#include "gamecore/systems/mall/model/MallModel.h"
#include "gamecore/systems/map/model/MapModel.h"
#include "gamecore/systems/market/model/MarketModel.h"
#include "gamecore/systems/marry/model/MarryModel.h"
#include "gamecore/systems/midautumnactivity/model/MidautumnActModel.h"
#include "gamecore/systems/mysterystore/model/MysteryLimitBuyModel.h"
#include "gamecore/systems/mysterystore/model/MysteryModel.h"
#include "gamecore/systems/openserver/model/OpenServerActivityModel.h"
#include "gamecore/systems/personal_boss/model/PersonalBossModel.h"
#include "gamecore/systems/qiuwangzhengba/model/QiuwangzhengbaModel.h"
#include "gamecore/systems/quanminliehun/model/QuanminModel.h"
#include "gamecore/systems/rank/model/RankModel.h"
#include "gamecore/systems/role/model/OtherRoleModel.h"
#include "gamecore/systems/role/model/RoleInfoModel.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/ronglian/model/ronglianmodel.h"
#include "gamecore/systems/sanjie/model/SanjieModel.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "gamecore/systems/shenbian/model/ShenBianModel.h"
#include "gamecore/systems/shengqi/model/ShengqiModel.h"
#include "gamecore/systems/shenjiefenghuo/model/ShenJieFengHuoModel.h"
#include "gamecore/systems/shenluo/model/ShenLuoModel.h"
#include "gamecore/systems/shoulingjingdi/model/shoulingjingdimodel.h"
#include "gamecore/systems/snowman/model/SnowmanActivityModel.h"
#include "gamecore/systems/swallow/model/SwallowModel.h"
#include "gamecore/systems/task/model/taskcc.h"
#include "outside/ChildGiftModel.h"
#include "outside/ConsumeGiftModel.h"
#include "outside/CyClimbModel.h"
#include "outside/FaqiModel.h"
#include "outside/GetJinghuaModel.h"
#include "outside/GiveGiftModel.h"
#include "outside/GiveGoldModel.h"
#include "outside/GoodChildGiftModel.h"
#include "outside/HuanXinYanModel.h"
#include "outside/KfCostRankModel.h"
#include "outside/KillBossModel.h"
#include "outside/LuckyCompassModel.h"
#include "outside/MountModel.h"
#include "outside/PetModel.h"
#include "outside/PillExchangeModel.h"
#include "outside/RapidAwardModel.h"
#include "outside/ShenbingModel.h"
#include "outside/TeamFbModel.h"
#include "outside/TeamModel.h"
#include "outside/TianChiModel.h"
#include "outside/TianJiangHongBaoModel.h"
#include "outside/TongtianluModel.h"
#include "outside/VIPModel.h"
#include "outside/VipcardModel.h"
#include "outside/WanmeiqingrenModel.h"
#include "outside/WarHallModel.h"
#include "outside/WingModel.h"
#include "outside/WorldBossModel.h"
#include "outside/XianMoBattleModel.h"
#include "outside/XianMoModel.h"
#include "outside/XianMoRelicModel.h"
#include "outside/XianZongModel.h"
#include "outside/XianjieModel.h"
#include "outside/XingYunDaZhuanPanModel.h"
#include "outside/XiuLianWinModel.h"
#include "outside/XzpModel.h"
#include "outside/YingjiModel.h"
#include "outside/YuLingModel.h"
#include "outside/YuLingPetModel.h"
#include "outside/YunYingModel.h"
#include "outside/ZhanqiModel.h"
#include "outside/ZheKouTeHuiModel.h"
#include "outside/ZhenXianZhiLuModel.h"
#include "outside/ZhiZunBaoXiangModel.h"
#include "outside/ZhulingGiftModel.h"
#include "outside/fbFeastModel.h"
#include "outside/huoYueYouliModel.h"
#include "outside/luckymodel.h"
#include "outside/teacherCollectWordModel.h"
#include "outside/touzimodel.h"
#include "outside/tujianModel.h"
#include "outside/wonderfulActivityModel.h"
#include "outside/wybqmodel.h"
#include "outside/xianqipu_model.h"
#include "outside/xiuluoshilianmodel.h"
#include "outside/yaoshoulieshamodel.h"
#include "outside/yunyingtimemodel.h"
#include "outside/zhuanshengmodel.h"

// Gives a fixed, handwritten table whose order is simply the order of the entries below, from
// BuffCC down to InfiniteGlovesModel; there are no row numbers and no sorting. Since the first
// registration of a pair wins, moving an entry, or inserting one above others, can change which
// handler serves a pair that two methods name. Put a new entry at the end unless it has to win
// over an existing one. The header of each model is included above because its lambda needs the
// full class.
const std::vector<PacketRegister::Row>& PacketRegister::rows() {
    // Each entry pairs two text labels with a lambda that captures nothing and so converts to the
    // plain function pointer in Row. Only the lambda decides what runs; the labels serve the log,
    // and nothing checks them against it, so change both together. The model label is needed
    // because method names repeat: init_fuli_cc occurs for FabaoFbModel, FuliModel and GuaJiModel,
    // among others. The labels are string literals, which live for the whole run, as Row's string
    // views need. Building the table calls no instance(); a model is first touched from here when
    // its row runs.
    static const std::vector<Row> table = {
        {"BuffCC", "registerProtocol", [] { BuffCC::instance().registerProtocol(); }},
        {"FubenSystemCC", "InitFubenSystemCC", [] { FubenSystemCC::instance().InitFubenSystemCC(); }},
        {"MiscCC", "initMiscCCProtocol", [] { MiscCC::instance().initMiscCCProtocol(); }},
        {"MoveCC", "registerProtocol", [] { MoveCC::instance().registerProtocol(); }},
        {"TitleCC", "registerProtocol", [] { TitleCC::instance().registerProtocol(); }},
        {"GameSceneModel", "InitGameSceneModel", [] { GameSceneModel::instance().InitGameSceneModel(); }},
        {"SceneDropModel", "InitDropModel", [] { SceneDropModel::instance().InitDropModel(); }},
        {"activitymodel", "initactivityFubenProtocol", [] { activitymodel::instance().initactivityFubenProtocol(); }},
        {"duliactivitymodel", "initduliactivitymodelProtocol",
         [] { duliactivitymodel::instance().initduliactivitymodelProtocol(); }},
        {"ActivityExModel", "init_proto_cc", [] { ActivityExModel::instance().init_proto_cc(); }},
        {"ItemModel", "InitItemProtocol", [] { ItemModel::instance().InitItemProtocol(); }},
        {"StoreModel", "InitItemProtocol", [] { StoreModel::instance().InitItemProtocol(); }},
        {"baguamijingmodel", "initbaguamijingProtocol", [] { baguamijingmodel::instance().initbaguamijingProtocol(); }},
        {"ChatModel", "registerProtocol", [] { ChatModel::instance().registerProtocol(); }},
        {"MailModel", "registerProtocol", [] { MailModel::instance().registerProtocol(); }},
        {"ChenghaoModel", "registerProtocol", [] { ChenghaoModel::instance().registerProtocol(); }},
        {"ClimbTowerModel", "initFubenProtocol", [] { ClimbTowerModel::instance().initFubenProtocol(); }},
        {"ClothesModel", "init_clothes_cc", [] { ClothesModel::instance().init_clothes_cc(); }},
        {"crossServerJJCmodel", "initCrossServerJJCmodelProtocol",
         [] { crossServerJJCmodel::instance().initCrossServerJJCmodelProtocol(); }},
        {"EquipModel", "init_equip_cc", [] { EquipModel::instance().init_equip_cc(); }},
        {"FabaoCC", "InitFabaoSystemCC", [] { FabaoCC::instance().InitFabaoSystemCC(); }},
        {"FabaoFbModel", "init_fuli_cc", [] { FabaoFbModel::instance().init_fuli_cc(); }},
        {"fabaoMagicmodel", "initfabaoMagicProtocol", [] { fabaoMagicmodel::instance().initfabaoMagicProtocol(); }},
        {"FengyinyaoshouModel", "registerProtocol", [] { FengyinyaoshouModel::instance().registerProtocol(); }},
        {"FirstTopUpModel", "init_FirstTopUpModel", [] { FirstTopUpModel::instance().init_FirstTopUpModel(); }},
        {"FriendModel", "initFriendProtocol", [] { FriendModel::instance().initFriendProtocol(); }},
        {"FubenModel", "initFubenProtocol", [] { FubenModel::instance().initFubenProtocol(); }},
        {"FuliModel", "init_fuli_cc", [] { FuliModel::instance().init_fuli_cc(); }},
        {"GodBigGiftModel", "init_protocol_cc", [] { GodBigGiftModel::instance().init_protocol_cc(); }},
        {"GuaJiModel", "init_fuli_cc", [] { GuaJiModel::instance().init_fuli_cc(); }},
        {"GuildCC", "InitGuildSystemCC", [] { GuildCC::instance().InitGuildSystemCC(); }},
        {"HeadTitleModel", "initTitleProtocol", [] { HeadTitleModel::instance().initTitleProtocol(); }},
        {"HunDunMiBaoCtrl", "BindProtocol", [] { HunDunMiBaoCtrl::instance().BindProtocol(); }},
        {"HunRenLingDunModel", "RegisterProtocolCallBack",
         [] { HunRenLingDunModel::instance().RegisterProtocolCallBack(); }},
        {"JingjichangModel", "initjingjichangProtocol", [] { JingjichangModel::instance().initjingjichangProtocol(); }},
        {"pkModel", "initPkProtocol", [] { pkModel::instance().initPkProtocol(); }},
        {"jinglianmodel", "initjinglianmodelProtocol", [] { jinglianmodel::instance().initjinglianmodelProtocol(); }},
        {"jingyanlunmodel", "initJingyanlunProtocol", [] { jingyanlunmodel::instance().initJingyanlunProtocol(); }},
        {"jingyanyuModel", "init_jingyanyuJadeModel", [] { jingyanyuModel::instance().init_jingyanyuJadeModel(); }},
        {"JinjieFubenModel", "initJinjieFubenProtocol", [] { JinjieFubenModel::instance().initJinjieFubenProtocol(); }},
        {"LimitFanFanModel", "init_protocol_cc", [] { LimitFanFanModel::instance().init_protocol_cc(); }},
        {"DifferentFruitModel", "init_protocol_cc", [] { DifferentFruitModel::instance().init_protocol_cc(); }},
        {"LingdiModel", "initLingdiModelProtocol", [] { LingdiModel::instance().initLingdiModelProtocol(); }},
        {"LiudaolunhuiModel", "registerProtocol", [] { LiudaolunhuiModel::instance().registerProtocol(); }},
        {"LoginyouliModel", "init_LoginYouLiModel", [] { LoginyouliModel::instance().init_LoginYouLiModel(); }},
        {"longkubaozangmodel", "initlongkubaozangProtocol",
         [] { longkubaozangmodel::instance().initlongkubaozangProtocol(); }},
        {"LuandouModel", "initLuandouProtocol", [] { LuandouModel::instance().initLuandouProtocol(); }},
        {"WorldLevelModel", "registerProtocol", [] { WorldLevelModel::instance().registerProtocol(); }},
        {"MallModel", "initMallProtocol", [] { MallModel::instance().initMallProtocol(); }},
        {"MapModel", "registerProtocol", [] { MapModel::instance().registerProtocol(); }},
        {"MarketModel", "initFriendProtocol", [] { MarketModel::instance().initFriendProtocol(); }},
        {"MysteryModel", "initMysteryProtocol", [] { MysteryModel::instance().initMysteryProtocol(); }},
        {"OpenServerActivityModel", "init_fuli_cc", [] { OpenServerActivityModel::instance().init_fuli_cc(); }},
        {"PersonalBossModel", "initPersonalBossProtocol",
         [] { PersonalBossModel::instance().initPersonalBossProtocol(); }},
        {"QuanminModel", "initQuanminProtocol", [] { QuanminModel::instance().initQuanminProtocol(); }},
        {"RankModel", "init_equip_cc", [] { RankModel::instance().init_equip_cc(); }},
        {"OtherRoleModel", "init_OtherPlayer", [] { OtherRoleModel::instance().init_OtherPlayer(); }},
        {"RoleInfoModel", "init_roleinfo_cc", [] { RoleInfoModel::instance().init_roleinfo_cc(); }},
        {"SkillModel", "registerProtocol", [] { SkillModel::instance().registerProtocol(); }},
        {"ronglianmodel", "initronglianProtocol", [] { ronglianmodel::instance().initronglianProtocol(); }},
        {"SanjieModel", "initSanjieFbProtocol", [] { SanjieModel::instance().initSanjieFbProtocol(); }},
        {"SettingModel", "registerProtocol", [] { SettingModel::instance().registerProtocol(); }},
        {"shoulingjingdimodel", "initshoulingjingdiProtocol",
         [] { shoulingjingdimodel::instance().initshoulingjingdiProtocol(); }},
        {"SwallowModel", "initSwallowModelProtocol", [] { SwallowModel::instance().initSwallowModelProtocol(); }},
        {"taskcc", "registerTaskProtocol", [] { taskcc::instance().registerTaskProtocol(); }},
        {"TeamModel", "initTeamProtocol", [] { TeamModel::instance().initTeamProtocol(); }},
        {"TeamFbModel", "initTeamFbProtocol", [] { TeamFbModel::instance().initTeamFbProtocol(); }},
        {"TongtianluModel", "initTongtianluProtocol", [] { TongtianluModel::instance().initTongtianluProtocol(); }},
        {"touzimodel", "initTouziProtocol", [] { touzimodel::instance().initTouziProtocol(); }},
        {"yunyingtimemodel", "inityunyingProtocol", [] { yunyingtimemodel::instance().inityunyingProtocol(); }},
        {"tujianModel", "registerProtocol", [] { tujianModel::instance().registerProtocol(); }},
        {"FaqiModel", "initFaqiModelProtocol", [] { FaqiModel::instance().initFaqiModelProtocol(); }},
        {"MountModel", "initUpStepProtocol", [] { MountModel::instance().initUpStepProtocol(); }},
        {"PetModel", "initpetProtocol", [] { PetModel::instance().initpetProtocol(); }},
        {"ShenbingModel", "initShenbingProtocol", [] { ShenbingModel::instance().initShenbingProtocol(); }},
        {"WingModel", "initWingProtocol", [] { WingModel::instance().initWingProtocol(); }},
        {"YingjiModel", "initYingjiModelProtocol", [] { YingjiModel::instance().initYingjiModelProtocol(); }},
        {"YuLingModel", "initYuLingProtocol", [] { YuLingModel::instance().initYuLingProtocol(); }},
        {"ZhanqiModel", "initZhanqiModelProtocol", [] { ZhanqiModel::instance().initZhanqiModelProtocol(); }},
        {"VIPModel", "registerProtocol", [] { VIPModel::instance().registerProtocol(); }},
        {"VipcardModel", "registerProtocol", [] { VipcardModel::instance().registerProtocol(); }},
        {"WarHallModel", "init_WarHallModel", [] { WarHallModel::instance().init_WarHallModel(); }},
        {"fbFeastModel", "initfbFeastProtocol", [] { fbFeastModel::instance().initfbFeastProtocol(); }},
        {"RapidAwardModel", "initRapidAwardProtocol", [] { RapidAwardModel::instance().initRapidAwardProtocol(); }},
        {"wonderfulActivityModel", "init_protocol_cc", [] { wonderfulActivityModel::instance().init_protocol_cc(); }},
        {"WorldBossModel", "registerProtocol", [] { WorldBossModel::instance().registerProtocol(); }},
        {"wybqmodel", "initwybqmodelProtocol", [] { wybqmodel::instance().initwybqmodelProtocol(); }},
        {"XianjieModel", "initXianjieProtocol", [] { XianjieModel::instance().initXianjieProtocol(); }},
        {"XianMoModel", "initJinjieFubenProtocol", [] { XianMoModel::instance().initJinjieFubenProtocol(); }},
        {"xianqipu_model", "init_xianqipuModel", [] { xianqipu_model::instance().init_xianqipuModel(); }},
        {"XianZongModel", "init_fuli_cc", [] { XianZongModel::instance().init_fuli_cc(); }},
        {"XzpModel", "initXZPProtocol", [] { XzpModel::instance().initXZPProtocol(); }},
        {"xiuluoshilianmodel", "initxiuluoshilianProtocol",
         [] { xiuluoshilianmodel::instance().initxiuluoshilianProtocol(); }},
        {"yaoshoulieshamodel", "initYaoshoulieshaProtocol",
         [] { yaoshoulieshamodel::instance().initYaoshoulieshaProtocol(); }},
        {"luckymodel", "init_fuli_cc", [] { luckymodel::instance().init_fuli_cc(); }},
        {"YunYingModel", "init_fuli_cc", [] { YunYingModel::instance().init_fuli_cc(); }},
        {"ZhenXianZhiLuModel", "registerProtocol", [] { ZhenXianZhiLuModel::instance().registerProtocol(); }},
        {"ZhiZunBaoXiangModel", "initZhiZunBaoXiangProtocol",
         [] { ZhiZunBaoXiangModel::instance().initZhiZunBaoXiangProtocol(); }},
        {"zhuanshengmodel", "initZhuanshengProtocol", [] { zhuanshengmodel::instance().initZhuanshengProtocol(); }},
        {"WuShuangBaZhuModel", "initWuShuangBaZhuProtocol",
         [] { WuShuangBaZhuModel::instance().initWuShuangBaZhuProtocol(); }},
        {"LingdiZhengbaModel", "init_proto_cc", [] { LingdiZhengbaModel::instance().init_proto_cc(); }},
        {"ChaoZhiHuanGouModel", "init_protocol_cc", [] { ChaoZhiHuanGouModel::instance().init_protocol_cc(); }},
        {"MarryModel", "initMarryProtocol", [] { MarryModel::instance().initMarryProtocol(); }},
        {"XingYunDaZhuanPanModel", "registerProtocol", [] { XingYunDaZhuanPanModel::instance().registerProtocol(); }},
        {"FestivalChaoZhiHuanGouModel", "init_protocol_cc",
         [] { FestivalChaoZhiHuanGouModel::instance().init_protocol_cc(); }},
        {"FestivalLuckyModel", "init_fuli_cc", [] { FestivalLuckyModel::instance().init_fuli_cc(); }},
        {"FestivalFeastmodel", "initfbFeastProtocol", [] { FestivalFeastmodel::instance().initfbFeastProtocol(); }},
        {"GuoQingRapidAwardModel", "initRapidAwardProtocol",
         [] { GuoQingRapidAwardModel::instance().initRapidAwardProtocol(); }},
        {"GuoQingRechargeModel", "InitProtocol", [] { GuoQingRechargeModel::instance().InitProtocol(); }},
        {"FestivalSignModel", "init_fuli_cc", [] { FestivalSignModel::instance().init_fuli_cc(); }},
        {"GuoQingZaDanModel", "registerProtocol", [] { GuoQingZaDanModel::instance().registerProtocol(); }},
        {"AncientModel", "initProtocol", [] { AncientModel::instance().initProtocol(); }},
        {"GuoQingFeedbackModel", "registerProtocol", [] { GuoQingFeedbackModel::instance().registerProtocol(); }},
        {"FestivalHuGuoChuMoModel", "initProtocol", [] { FestivalHuGuoChuMoModel::instance().initProtocol(); }},
        {"FestivalFallRedEnvelopeModel", "initProtocol",
         [] { FestivalFallRedEnvelopeModel::instance().initProtocol(); }},
        {"DengLongModel", "registerProtocol", [] { DengLongModel::instance().registerProtocol(); }},
        {"GuoQingHappyRechargeModel", "InitProtocol", [] { GuoQingHappyRechargeModel::instance().InitProtocol(); }},
        {"CriticalDayModel", "init_protocol_cc", [] { CriticalDayModel::instance().init_protocol_cc(); }},
        {"MidautumnActModel", "init_protocol_cc", [] { MidautumnActModel::instance().init_protocol_cc(); }},
        {"FestivalYueTuCaiBingModel", "InitProtocol", [] { FestivalYueTuCaiBingModel::instance().InitProtocol(); }},
        {"DayGrouponModel", "registerProtocol", [] { DayGrouponModel::instance().registerProtocol(); }},
        {"huiRenTeHuiModel", "initZhiZunBaoXiangProtocol",
         [] { huiRenTeHuiModel::instance().initZhiZunBaoXiangProtocol(); }},
        {"juBaoGeModel", "initJuBaoGeProtocol", [] { juBaoGeModel::instance().initJuBaoGeProtocol(); }},
        {"GiveGiftModel", "init_protocol_cc", [] { GiveGiftModel::instance().init_protocol_cc(); }},
        {"KfCostRankModel", "init_protocol_cc", [] { KfCostRankModel::instance().init_protocol_cc(); }},
        {"LimitmachineModel", "init_protocol_cc", [] { LimitmachineModel::instance().init_protocol_cc(); }},
        {"CyClimbModel", "initProtocol", [] { CyClimbModel::instance().initProtocol(); }},
        {"caiShenJuBaoModel", "initCaiShenJuBaoProtocol",
         [] { caiShenJuBaoModel::instance().initCaiShenJuBaoProtocol(); }},
        {"MysteryLimitBuyModel", "initMysteryProtocol", [] { MysteryLimitBuyModel::instance().initMysteryProtocol(); }},
        {"YuLingPetModel", "initYuLingPetProtocol", [] { YuLingPetModel::instance().initYuLingPetProtocol(); }},
        {"GossipCardModel", "initGossipCradProtocol", [] { GossipCardModel::instance().initGossipCradProtocol(); }},
        {"chongZhiHLModel", "initChongZhiHLProtocol", [] { chongZhiHLModel::instance().initChongZhiHLProtocol(); }},
        {"TianChiModel", "InitProtocol", [] { TianChiModel::instance().InitProtocol(); }},
        {"shouLingLiBaoModel", "initShouLingLiBaoProtocol",
         [] { shouLingLiBaoModel::instance().initShouLingLiBaoProtocol(); }},
        {"ZheKouTeHuiModel", "InitProtocol", [] { ZheKouTeHuiModel::instance().InitProtocol(); }},
        {"huoYueYouliModel", "init_protocol", [] { huoYueYouliModel::instance().init_protocol(); }},
        {"GiveGoldModel", "init_protocol_cc", [] { GiveGoldModel::instance().init_protocol_cc(); }},
        {"LuckyCompassModel", "init_protocol_cc", [] { LuckyCompassModel::instance().init_protocol_cc(); }},
        {"PillExchangeModel", "initProtocol", [] { PillExchangeModel::instance().initProtocol(); }},
        {"EquipZhuLingModel", "InitProtocol", [] { EquipZhuLingModel::instance().InitProtocol(); }},
        {"ConsumeGiftModel", "InitProtocol", [] { ConsumeGiftModel::instance().InitProtocol(); }},
        {"ZhulingGiftModel", "InitProtocol", [] { ZhulingGiftModel::instance().InitProtocol(); }},
        {"BringUpShiLianModel", "initBringUpdProtocol", [] { BringUpShiLianModel::instance().initBringUpdProtocol(); }},
        {"BringUpModel", "initBringUpProtocol", [] { BringUpModel::instance().initBringUpProtocol(); }},
        {"ShenJieFengHuoModel", "InitProtocol", [] { ShenJieFengHuoModel::instance().InitProtocol(); }},
        {"HuanXinYanModel", "InitProtocol", [] { HuanXinYanModel::instance().InitProtocol(); }},
        {"KillBossModel", "InitProtocol", [] { KillBossModel::instance().InitProtocol(); }},
        {"GoodChildGiftModel", "initProtocol", [] { GoodChildGiftModel::instance().initProtocol(); }},
        {"ChildGiftModel", "initProtocol", [] { ChildGiftModel::instance().initProtocol(); }},
        {"GetJinghuaModel", "initpetProtocol", [] { GetJinghuaModel::instance().initpetProtocol(); }},
        {"ZhouYinModel", "initZhouYinProtocol", [] { ZhouYinModel::instance().initZhouYinProtocol(); }},
        {"ZiNvTeHuiModel", "initProtocol", [] { ZiNvTeHuiModel::instance().initProtocol(); }},
        {"ShenWenHuiModel", "initProtocol", [] { ShenWenHuiModel::instance().initProtocol(); }},
        {"FestivalDaJiYanHuaModel", "init_cc", [] { FestivalDaJiYanHuaModel::instance().init_cc(); }},
        {"FestivalHeadIconExchangeModel", "initProtocol",
         [] { FestivalHeadIconExchangeModel::instance().initProtocol(); }},
        {"WanmeiqingrenModel", "initProtocol", [] { WanmeiqingrenModel::instance().initProtocol(); }},
        {"JinJieTeHuiModel", "init_protocol_cc", [] { JinJieTeHuiModel::instance().init_protocol_cc(); }},
        {"FlowerModel", "init_protocol_cc", [] { FlowerModel::instance().init_protocol_cc(); }},
        {"DragonSoulModel", "initDragonSoulProtocol", [] { DragonSoulModel::instance().initDragonSoulProtocol(); }},
        {"kfBossFubenModel", "initProtocol", [] { kfBossFubenModel::instance().initProtocol(); }},
        {"biaoBaiModel", "initProtocol", [] { biaoBaiModel::instance().initProtocol(); }},
        {"XiuLianWinModel", "registerProtocol", [] { XiuLianWinModel::instance().registerProtocol(); }},
        {"XianMoRelicModel", "init_protocol_cc", [] { XianMoRelicModel::instance().init_protocol_cc(); }},
        {"GodDevilTreasureModel", "init_protocol_cc", [] { GodDevilTreasureModel::instance().init_protocol_cc(); }},
        {"WorldCupModel", "init_protocol_cc", [] { WorldCupModel::instance().init_protocol_cc(); }},
        {"CampLayerModel", "init_protocol_cc", [] { CampLayerModel::instance().init_protocol_cc(); }},
        {"XianMoBattleModel", "initProtocol", [] { XianMoBattleModel::instance().initProtocol(); }},
        {"QiuwangzhengbaModel", "BindProtocol", [] { QiuwangzhengbaModel::instance().BindProtocol(); }},
        {"DailyRechargeModel", "BindProtocol", [] { DailyRechargeModel::instance().BindProtocol(); }},
        {"GodEquipModel", "BindProtocol", [] { GodEquipModel::instance().BindProtocol(); }},
        {"ShengqiModel", "BindProtocol", [] { ShengqiModel::instance().BindProtocol(); }},
        {"JingxuansudiModel", "init_protocol", [] { JingxuansudiModel::instance().init_protocol(); }},
        {"TianJiangHongBaoModel", "init_protocol", [] { TianJiangHongBaoModel::instance().init_protocol(); }},
        {"BenzhoujingxuanModel", "init_protocol", [] { BenzhoujingxuanModel::instance().init_protocol(); }},
        {"JianqiaoModel", "init_protocol", [] { JianqiaoModel::instance().init_protocol(); }},
        {"linglonghuanjingModel", "init_protocol", [] { linglonghuanjingModel::instance().init_protocol(); }},
        {"AnQiModel", "init_protocol", [] { AnQiModel::instance().init_protocol(); }},
        {"LingBaoModel", "init_protocol", [] { LingBaoModel::instance().init_protocol(); }},
        {"ShenLuoModel", "init_protocol", [] { ShenLuoModel::instance().init_protocol(); }},
        {"ShenBianModel", "init_protocol", [] { ShenBianModel::instance().init_protocol(); }},
        {"DecorateUpStarModel", "init_protocol_cc", [] { DecorateUpStarModel::instance().init_protocol_cc(); }},
        {"SnowmanActivityModel", "init_protocol", [] { SnowmanActivityModel::instance().init_protocol(); }},
        {"HolySpiritModel", "init_protocol_cc", [] { HolySpiritModel::instance().init_protocol_cc(); }},
        {"teacherCollectWordModel", "init_protocol_cc", [] { teacherCollectWordModel::instance().init_protocol_cc(); }},
        {"GodSpellModel", "init_protocol_cc", [] { GodSpellModel::instance().init_protocol_cc(); }},
        {"HundunCardModel", "init_protocol", [] { HundunCardModel::instance().init_protocol(); }},
        {"InfiniteGlovesModel", "initInfiniteGlovesProtocol",
         [] { InfiniteGlovesModel::instance().initInfiniteGlovesProtocol(); }},
    };
    // Returns the static table itself, not a copy. It is built on the first call and const from
    // then on, so references to its rows stay valid for the rest of the run and repeated calls
    // give the same rows in the same order.
    return table;
}
