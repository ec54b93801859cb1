// The feature modules the enter-game loading window can load, by the path
// the module list names them with. Loading a module creates the singletons
// of its feature (each `instance()` of the models and controllers the
// module declares); their message handlers are registered later, all at
// once, by PacketRegister::registerAllProtocol.
#include "gamecore/control/BuffCC.h"
#include "gamecore/control/FubenSystemCC.h"
#include "gamecore/control/MiscCC.h"
#include "gamecore/control/MoveCC.h"
#include "gamecore/control/TitleCC.h"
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
#include "gamecore/systems/loading/FeatureModules.h"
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

// Maps a module path to the step that loads it. A key is the header's path as in the includes
// above, without the ".h": "gamecore/control/BuffCC" belongs to "gamecore/control/BuffCC.h".
// Lookup compares the exact text, including case, so spellings such as "hefuAcivity" or the
// lower-case "activitymodel" must stay just as the module list has them. The comparator
// std::less<> lets find() take a string_view or a literal without building a std::string first.
const std::map<std::string, FeatureModules::Step, std::less<>>& FeatureModules::knownModules() {
    // Built on the first call and kept for the rest of the run. Building it creates no feature:
    // each lambda captures nothing and reaches its instance() only when the step is run. The map
    // sorts by key, so the order of the lines below has no effect, and walking the map does not
    // give a load order; "gamecore/systems/GodDevilTreasure/..." sorts before
    // "gamecore/systems/activity/..." because capitals come first. Keys must be unique, since a
    // repeated one is dropped without any error. A new module needs its include above and its line
    // here.
    static const std::map<std::string, Step, std::less<>> modules = {
        {"gamecore/control/BuffCC", [] { BuffCC::instance(); }},
        {"gamecore/control/FubenSystemCC", [] { FubenSystemCC::instance(); }},
        {"gamecore/control/MiscCC", [] { MiscCC::instance(); }},
        {"gamecore/control/MoveCC", [] { MoveCC::instance(); }},
        {"gamecore/control/TitleCC", [] { TitleCC::instance(); }},
        {"gamecore/scene/GameSceneModel", [] { GameSceneModel::instance(); }},
        {"gamecore/scene/SceneDropModel", [] { SceneDropModel::instance(); }},
        {"gamecore/systems/activity/model/activitymodel", [] { activitymodel::instance(); }},
        {"gamecore/systems/activity/model/duliactivitymodel", [] { duliactivitymodel::instance(); }},
        {"gamecore/systems/activityex/model/ActivityExModel", [] { ActivityExModel::instance(); }},
        {"gamecore/systems/bag/model/ItemModel", [] { ItemModel::instance(); }},
        {"gamecore/systems/bag/model/StoreModel", [] { StoreModel::instance(); }},
        {"gamecore/systems/baguamijing/model/baguamijingmodel", [] { baguamijingmodel::instance(); }},
        {"gamecore/systems/chat/model/ChatModel", [] { ChatModel::instance(); }},
        {"gamecore/systems/chat/model/MailModel", [] { MailModel::instance(); }},
        {"gamecore/systems/chenghao/model/ChenghaoModel", [] { ChenghaoModel::instance(); }},
        {"gamecore/systems/climbtower/model/ClimbTowerModel", [] { ClimbTowerModel::instance(); }},
        {"gamecore/systems/clothes/model/ClothesModel", [] { ClothesModel::instance(); }},
        {"gamecore/systems/crossServerJJC/model/crossServerJJCmodel", [] { crossServerJJCmodel::instance(); }},
        {"gamecore/systems/equip/model/EquipModel", [] { EquipModel::instance(); }},
        {"gamecore/systems/fabao/control/FabaoCC", [] { FabaoCC::instance(); }},
        {"gamecore/systems/fabaofb/model/FabaoFbModel", [] { FabaoFbModel::instance(); }},
        {"gamecore/systems/fabaoMagic/model/fabaoMagicmodel", [] { fabaoMagicmodel::instance(); }},
        {"gamecore/systems/fengyinyaoshou/model/FengyinyaoshouModel", [] { FengyinyaoshouModel::instance(); }},
        {"gamecore/systems/firsttopup/model/FirstTopUpModel", [] { FirstTopUpModel::instance(); }},
        {"gamecore/systems/friends/model/FriendModel", [] { FriendModel::instance(); }},
        {"gamecore/systems/fuben/model/FubenModel", [] { FubenModel::instance(); }},
        {"gamecore/systems/fuli/model/FuliModel", [] { FuliModel::instance(); }},
        {"gamecore/systems/godbiggift/model/GodBigGiftModel", [] { GodBigGiftModel::instance(); }},
        {"gamecore/systems/guaji/model/GuaJiModel", [] { GuaJiModel::instance(); }},
        {"gamecore/systems/guild/control/GuildCC", [] { GuildCC::instance(); }},
        {"gamecore/systems/headtitle/model/HeadTitleModel", [] { HeadTitleModel::instance(); }},
        {"gamecore/systems/hundunmibao/control/HunDunMiBaoCtrl", [] { HunDunMiBaoCtrl::instance(); }},
        {"gamecore/systems/hunrenlingdun/model/HunRenLingDunModel", [] { HunRenLingDunModel::instance(); }},
        {"gamecore/systems/jingjichang/model/JingjichangModel", [] { JingjichangModel::instance(); }},
        {"gamecore/systems/jingjichang/model/pkModel", [] { pkModel::instance(); }},
        {"gamecore/systems/jinglian/model/jinglianmodel", [] { jinglianmodel::instance(); }},
        {"gamecore/systems/jingyanlun/model/jingyanlunmodel", [] { jingyanlunmodel::instance(); }},
        {"gamecore/systems/jingyanyu/model/jingyanyuModel", [] { jingyanyuModel::instance(); }},
        {"gamecore/systems/jinjiefuben/model/JinjieFubenModel", [] { JinjieFubenModel::instance(); }},
        {"gamecore/systems/limitfanfan/model/LimitFanFanModel", [] { LimitFanFanModel::instance(); }},
        {"gamecore/systems/lingdi/model/DifferentFruitModel", [] { DifferentFruitModel::instance(); }},
        {"gamecore/systems/lingdi/model/LingdiModel", [] { LingdiModel::instance(); }},
        {"gamecore/systems/liudaolunhui/model/LiudaolunhuiModel", [] { LiudaolunhuiModel::instance(); }},
        {"gamecore/systems/loginyouli/model/LoginyouliModel", [] { LoginyouliModel::instance(); }},
        {"gamecore/systems/longkubaozang/model/longkubaozangmodel", [] { longkubaozangmodel::instance(); }},
        {"gamecore/systems/luandou/model/LuandouModel", [] { LuandouModel::instance(); }},
        {"gamecore/systems/main/model/WorldLevelModel", [] { WorldLevelModel::instance(); }},
        {"gamecore/systems/mall/model/MallModel", [] { MallModel::instance(); }},
        {"gamecore/systems/map/model/MapModel", [] { MapModel::instance(); }},
        {"gamecore/systems/market/model/MarketModel", [] { MarketModel::instance(); }},
        {"gamecore/systems/mysterystore/model/MysteryModel", [] { MysteryModel::instance(); }},
        {"gamecore/systems/openserver/model/OpenServerActivityModel", [] { OpenServerActivityModel::instance(); }},
        {"gamecore/systems/personal_boss/model/PersonalBossModel", [] { PersonalBossModel::instance(); }},
        {"gamecore/systems/quanminliehun/model/QuanminModel", [] { QuanminModel::instance(); }},
        {"gamecore/systems/rank/model/RankModel", [] { RankModel::instance(); }},
        {"gamecore/systems/role/model/OtherRoleModel", [] { OtherRoleModel::instance(); }},
        {"gamecore/systems/role/model/RoleInfoModel", [] { RoleInfoModel::instance(); }},
        {"gamecore/systems/role/model/SkillModel", [] { SkillModel::instance(); }},
        {"gamecore/systems/ronglian/model/ronglianmodel", [] { ronglianmodel::instance(); }},
        {"gamecore/systems/sanjie/model/SanjieModel", [] { SanjieModel::instance(); }},
        {"gamecore/systems/setting/model/SettingModel", [] { SettingModel::instance(); }},
        {"gamecore/systems/shoulingjingdi/model/shoulingjingdimodel", [] { shoulingjingdimodel::instance(); }},
        {"gamecore/systems/swallow/model/SwallowModel", [] { SwallowModel::instance(); }},
        {"gamecore/systems/task/model/taskcc", [] { taskcc::instance(); }},
        {"outside/TeamModel", [] { TeamModel::instance(); }},
        {"outside/TeamFbModel", [] { TeamFbModel::instance(); }},
        {"outside/TongtianluModel", [] { TongtianluModel::instance(); }},
        {"outside/touzimodel", [] { touzimodel::instance(); }},
        {"outside/yunyingtimemodel", [] { yunyingtimemodel::instance(); }},
        {"outside/tujianModel", [] { tujianModel::instance(); }},
        {"outside/FaqiModel", [] { FaqiModel::instance(); }},
        {"outside/MountModel", [] { MountModel::instance(); }},
        {"outside/PetModel", [] { PetModel::instance(); }},
        {"outside/ShenbingModel", [] { ShenbingModel::instance(); }},
        {"outside/WingModel", [] { WingModel::instance(); }},
        {"outside/YingjiModel", [] { YingjiModel::instance(); }},
        {"outside/YuLingModel", [] { YuLingModel::instance(); }},
        {"outside/ZhanqiModel", [] { ZhanqiModel::instance(); }},
        {"outside/VIPModel", [] { VIPModel::instance(); }},
        {"outside/VipcardModel", [] { VipcardModel::instance(); }},
        {"outside/WarHallModel", [] { WarHallModel::instance(); }},
        {"outside/fbFeastModel", [] { fbFeastModel::instance(); }},
        {"outside/RapidAwardModel", [] { RapidAwardModel::instance(); }},
        {"outside/wonderfulActivityModel", [] { wonderfulActivityModel::instance(); }},
        {"outside/WorldBossModel", [] { WorldBossModel::instance(); }},
        {"outside/wybqmodel", [] { wybqmodel::instance(); }},
        {"outside/XianjieModel", [] { XianjieModel::instance(); }},
        {"outside/XianMoModel", [] { XianMoModel::instance(); }},
        {"outside/xianqipu_model", [] { xianqipu_model::instance(); }},
        {"outside/XianZongModel", [] { XianZongModel::instance(); }},
        {"outside/XzpModel", [] { XzpModel::instance(); }},
        {"outside/xiuluoshilianmodel", [] { xiuluoshilianmodel::instance(); }},
        {"outside/yaoshoulieshamodel", [] { yaoshoulieshamodel::instance(); }},
        {"outside/luckymodel", [] { luckymodel::instance(); }},
        {"outside/YunYingModel", [] { YunYingModel::instance(); }},
        {"outside/ZhenXianZhiLuModel", [] { ZhenXianZhiLuModel::instance(); }},
        {"outside/ZhiZunBaoXiangModel", [] { ZhiZunBaoXiangModel::instance(); }},
        {"outside/zhuanshengmodel", [] { zhuanshengmodel::instance(); }},
        {"gamecore/systems/hefuAcivity/model/WuShuangBaZhuModel", [] { WuShuangBaZhuModel::instance(); }},
        {"gamecore/systems/hefuAcivity/model/LingdiZhengbaModel", [] { LingdiZhengbaModel::instance(); }},
        {"gamecore/systems/hefuAcivity/model/ChaoZhiHuanGouModel", [] { ChaoZhiHuanGouModel::instance(); }},
        {"gamecore/systems/marry/model/MarryModel", [] { MarryModel::instance(); }},
        {"outside/XingYunDaZhuanPanModel", [] { XingYunDaZhuanPanModel::instance(); }},
        {"gamecore/systems/festivalActivity/model/FestivalChaoZhiHuanGouModel",
         [] { FestivalChaoZhiHuanGouModel::instance(); }},
        {"gamecore/systems/festivalActivity/model/FestivalLuckyModel", [] { FestivalLuckyModel::instance(); }},
        {"gamecore/systems/festivalActivity/model/FestivalFeastmodel", [] { FestivalFeastmodel::instance(); }},
        {"gamecore/systems/guoQingActivity/model/GuoQingRapidAwardModel", [] { GuoQingRapidAwardModel::instance(); }},
        {"gamecore/systems/guoQingActivity/model/GuoQingRechargeModel", [] { GuoQingRechargeModel::instance(); }},
        {"gamecore/systems/festivalActivity/model/FestivalSignModel", [] { FestivalSignModel::instance(); }},
        {"gamecore/systems/guoQingActivity/model/GuoQingZaDanModel", [] { GuoQingZaDanModel::instance(); }},
        {"gamecore/systems/ancient/model/AncientModel", [] { AncientModel::instance(); }},
        {"gamecore/systems/guoQingActivity/model/GuoQingFeedbackModel", [] { GuoQingFeedbackModel::instance(); }},
        {"gamecore/systems/festivalActivity/model/FestivalHuGuoChuMoModel",
         [] { FestivalHuGuoChuMoModel::instance(); }},
        {"gamecore/systems/festivalActivity/model/FestivalFallRedEnvelopeModel",
         [] { FestivalFallRedEnvelopeModel::instance(); }},
        {"gamecore/systems/denglong/model/DengLongModel", [] { DengLongModel::instance(); }},
        {"gamecore/systems/guoQingActivity/model/GuoQingHappyRechargeModel",
         [] { GuoQingHappyRechargeModel::instance(); }},
        {"gamecore/systems/criticalday/model/CriticalDayModel", [] { CriticalDayModel::instance(); }},
        {"gamecore/systems/midautumnactivity/model/MidautumnActModel", [] { MidautumnActModel::instance(); }},
        {"gamecore/systems/festivalActivity/model/FestivalYueTuCaiBingModel",
         [] { FestivalYueTuCaiBingModel::instance(); }},
        {"gamecore/systems/groupActivity/model/DayGrouponModel", [] { DayGrouponModel::instance(); }},
        {"gamecore/systems/hunrentehui/model/huiRenTeHuiModel", [] { huiRenTeHuiModel::instance(); }},
        {"gamecore/systems/jubaoge/model/juBaoGeModel", [] { juBaoGeModel::instance(); }},
        {"outside/GiveGiftModel", [] { GiveGiftModel::instance(); }},
        {"outside/KfCostRankModel", [] { KfCostRankModel::instance(); }},
        {"gamecore/systems/limitmachine/model/LimitmachineModel", [] { LimitmachineModel::instance(); }},
        {"outside/CyClimbModel", [] { CyClimbModel::instance(); }},
        {"gamecore/systems/caishenjubao/model/caiShenJuBaoModel", [] { caiShenJuBaoModel::instance(); }},
        {"gamecore/systems/mysterystore/model/MysteryLimitBuyModel", [] { MysteryLimitBuyModel::instance(); }},
        {"outside/YuLingPetModel", [] { YuLingPetModel::instance(); }},
        {"gamecore/systems/gossipcard/model/GossipCardModel", [] { GossipCardModel::instance(); }},
        {"gamecore/systems/chongzhihaoli/model/chongZhiHLModel", [] { chongZhiHLModel::instance(); }},
        {"outside/TianChiModel", [] { TianChiModel::instance(); }},
        {"gamecore/systems/fuli/model/shouLingLiBaoModel", [] { shouLingLiBaoModel::instance(); }},
        {"outside/ZheKouTeHuiModel", [] { ZheKouTeHuiModel::instance(); }},
        {"outside/huoYueYouliModel", [] { huoYueYouliModel::instance(); }},
        {"outside/GiveGoldModel", [] { GiveGoldModel::instance(); }},
        {"outside/LuckyCompassModel", [] { LuckyCompassModel::instance(); }},
        {"outside/PillExchangeModel", [] { PillExchangeModel::instance(); }},
        {"gamecore/systems/equip/model/EquipZhuLingModel", [] { EquipZhuLingModel::instance(); }},
        {"outside/ConsumeGiftModel", [] { ConsumeGiftModel::instance(); }},
        {"outside/ZhulingGiftModel", [] { ZhulingGiftModel::instance(); }},
        {"gamecore/systems/bringup/model/BringUpShiLianModel", [] { BringUpShiLianModel::instance(); }},
        {"gamecore/systems/bringup/model/BringUpModel", [] { BringUpModel::instance(); }},
        {"gamecore/systems/shenjiefenghuo/model/ShenJieFengHuoModel", [] { ShenJieFengHuoModel::instance(); }},
        {"outside/HuanXinYanModel", [] { HuanXinYanModel::instance(); }},
        {"outside/KillBossModel", [] { KillBossModel::instance(); }},
        {"outside/GoodChildGiftModel", [] { GoodChildGiftModel::instance(); }},
        {"outside/ChildGiftModel", [] { ChildGiftModel::instance(); }},
        {"outside/GetJinghuaModel", [] { GetJinghuaModel::instance(); }},
        {"gamecore/systems/bringup/model/ZhouYinModel", [] { ZhouYinModel::instance(); }},
        {"gamecore/systems/childtehui/model/ZiNvTeHuiModel", [] { ZiNvTeHuiModel::instance(); }},
        {"gamecore/systems/childtehui/model/ShenWenHuiModel", [] { ShenWenHuiModel::instance(); }},
        {"gamecore/systems/festivalActivity/model/FestivalDaJiYanHuaModel",
         [] { FestivalDaJiYanHuaModel::instance(); }},
        {"gamecore/systems/festivalActivity/model/FestivalHeadIconExchangeModel",
         [] { FestivalHeadIconExchangeModel::instance(); }},
        {"outside/WanmeiqingrenModel", [] { WanmeiqingrenModel::instance(); }},
        {"gamecore/systems/jinjietehui/model/JinJieTeHuiModel", [] { JinJieTeHuiModel::instance(); }},
        {"gamecore/systems/flowerActivity/model/FlowerModel", [] { FlowerModel::instance(); }},
        {"gamecore/systems/dragonSoul/model/DragonSoulModel", [] { DragonSoulModel::instance(); }},
        {"gamecore/systems/kfbossfuben/model/kfBossFubenModel", [] { kfBossFubenModel::instance(); }},
        {"gamecore/systems/biaobai/model/biaoBaiModel", [] { biaoBaiModel::instance(); }},
        {"outside/XiuLianWinModel", [] { XiuLianWinModel::instance(); }},
        {"outside/XianMoRelicModel", [] { XianMoRelicModel::instance(); }},
        {"gamecore/systems/GodDevilTreasure/model/GodDevilTreasureModel", [] { GodDevilTreasureModel::instance(); }},
        {"gamecore/systems/guoQingActivity/model/WorldCupModel", [] { WorldCupModel::instance(); }},
        {"gamecore/systems/campvocation/model/CampLayerModel", [] { CampLayerModel::instance(); }},
        {"outside/XianMoBattleModel", [] { XianMoBattleModel::instance(); }},
        {"gamecore/systems/qiuwangzhengba/model/QiuwangzhengbaModel", [] { QiuwangzhengbaModel::instance(); }},
        {"gamecore/systems/dailyrecharge/model/DailyRechargeModel", [] { DailyRechargeModel::instance(); }},
        {"gamecore/systems/godequip/model/GodEquipModel", [] { GodEquipModel::instance(); }},
        {"gamecore/systems/shengqi/model/ShengqiModel", [] { ShengqiModel::instance(); }},
        {"gamecore/systems/jingxuansudi/model/JingxuansudiModel", [] { JingxuansudiModel::instance(); }},
        {"outside/TianJiangHongBaoModel", [] { TianJiangHongBaoModel::instance(); }},
        {"gamecore/systems/benzhoujingxuan/model/BenzhoujingxuanModel", [] { BenzhoujingxuanModel::instance(); }},
        {"gamecore/systems/jianqiao/model/JianqiaoModel", [] { JianqiaoModel::instance(); }},
        {"gamecore/systems/linglonghuanjing/model/linglonghuanjingModel", [] { linglonghuanjingModel::instance(); }},
        {"gamecore/systems/anqi/model/AnQiModel", [] { AnQiModel::instance(); }},
        {"gamecore/systems/lingbao/model/LingBaoModel", [] { LingBaoModel::instance(); }},
        {"gamecore/systems/shenluo/model/ShenLuoModel", [] { ShenLuoModel::instance(); }},
        {"gamecore/systems/shenbian/model/ShenBianModel", [] { ShenBianModel::instance(); }},
        {"gamecore/systems/decorate_up_star/model/DecorateUpStarModel", [] { DecorateUpStarModel::instance(); }},
        {"gamecore/systems/snowman/model/SnowmanActivityModel", [] { SnowmanActivityModel::instance(); }},
        {"gamecore/systems/holy_spirit/model/HolySpiritModel", [] { HolySpiritModel::instance(); }},
        {"outside/teacherCollectWordModel", [] { teacherCollectWordModel::instance(); }},
        {"gamecore/systems/god_spell/model/GodSpellModel", [] { GodSpellModel::instance(); }},
        {"gamecore/systems/hunduncard/model/HundunCardModel", [] { HundunCardModel::instance(); }},
        {"gamecore/systems/infiniteGloves/model/InfiniteGlovesModel", [] { InfiniteGlovesModel::instance(); }},
    };
    // Hands out a reference to the one static map, so callers may keep it or pointers to its steps
    // without copying; being const, the table cannot be extended through it.
    return modules;
}
