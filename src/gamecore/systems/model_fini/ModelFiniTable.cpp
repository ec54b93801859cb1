// The reset table: every feature model's reset, in order. A step whose
// model was never created is skipped; a step without an existence check runs
// always (its model belongs to the core, or the reset must reach it whatever
// ran before).
#include "gamecore/entity/csb_anim/CsbFile.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/scene/SceneDropModel.h"
#include "gamecore/scene/SceneEffectManager.h"
#include "gamecore/systems/GodDevilTreasure/model/GodDevilTreasureModel.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/activityex/model/ActivityExModel.h"
#include "gamecore/systems/ancient/model/AncientModel.h"
#include "gamecore/systems/anqi/model/AnQiModel.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/baguamijing/model/baguamijingmodel.h"
#include "gamecore/systems/benzhoujingxuan/model/BenzhoujingxuanModel.h"
#include "gamecore/systems/biaobai/model/biaoBaiModel.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"
#include "gamecore/systems/bringup/model/BringUpShiLianModel.h"
#include "gamecore/systems/bringup/model/ZhouYinModel.h"
#include "gamecore/systems/caishenjubao/model/caiShenJuBaoModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/model/MailModel.h"
#include "gamecore/systems/chenghao/model/ChenghaoModel.h"
#include "gamecore/systems/childtehui/model/ShenWenHuiModel.h"
#include "gamecore/systems/childtehui/model/ZiNvTeHuiModel.h"
#include "gamecore/systems/chongzhihaoli/model/chongZhiHLModel.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/fabaofb/model/FabaoFbModel.h"
#include "gamecore/systems/clothes/model/ClothesModel.h"
#include "gamecore/systems/common/model/PopupModel.h"
#include "gamecore/systems/common/ui/MaterialDialog.h"
#include "gamecore/systems/criticalday/model/CriticalDayModel.h"
#include "gamecore/systems/dailyactivity/model/DailyActivityModel.h"
#include "gamecore/systems/dailyrecharge/model/DailyRechargeModel.h"
#include "gamecore/systems/decorate_up_star/model/DecorateUpStarModel.h"
#include "gamecore/systems/denglong/model/DengLongModel.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/fabaoMagic/model/fabaoMagicmodel.h"
#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalHuGuoChuMoModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalSignModel.h"
#include "gamecore/systems/firsttopup/model/FirstTopUpModel.h"
#include "gamecore/systems/flowerActivity/model/FlowerActivityModel.h"
#include "gamecore/systems/flowerActivity/model/FlowerModel.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/fuli/model/shouLingLiBaoModel.h"
#include "gamecore/systems/godbiggift/model/GodBigGiftModel.h"
#include "gamecore/systems/godequip/model/GodEquipModel.h"
#include "gamecore/systems/role/model/RoleInfoModel.h"
#include "gamecore/systems/gossipcard/model/GossipCardModel.h"
#include "gamecore/systems/groupActivity/model/DayGrouponModel.h"
#include "gamecore/systems/groupActivity/model/GroupActivityModel.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingActivityModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingFeedbackModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingHappyRechargeModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingRapidAwardModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingRechargeModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingZaDanModel.h"
#include "gamecore/systems/hefuAcivity/model/HeFuActivityModel.h"
#include "gamecore/systems/hefuAcivity/model/WuShuangBaZhuModel.h"
#include "gamecore/systems/god_spell/model/GodSpellModel.h"
#include "gamecore/systems/holy_spirit/model/HolySpiritModel.h"
#include "gamecore/systems/hunduncard/model/HundunCardModel.h"
#include "gamecore/systems/hundunmibao/model/HunDunMiModel.h"
#include "gamecore/systems/hunrentehui/model/huiRenTeHuiModel.h"
#include "gamecore/systems/infiniteGloves/model/InfiniteGlovesModel.h"
#include "gamecore/systems/jianqiao/model/JianqiaoModel.h"
#include "gamecore/systems/jingjichang/model/pkModel.h"
#include "gamecore/systems/jinglian/model/jinglianmodel.h"
#include "gamecore/systems/jingxuansudi/model/JingxuansudiModel.h"
#include "gamecore/systems/jingyanlun/model/jingyanlunmodel.h"
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"
#include "gamecore/systems/jinjietehui/model/JinJieTeHuiModel.h"
#include "gamecore/systems/jubaoge/model/juBaoGeModel.h"
#include "gamecore/systems/limitfanfan/model/LimitFanFanModel.h"
#include "gamecore/systems/limitmachine/model/LimitmachineModel.h"
#include "gamecore/systems/lingbao/model/LingBaoModel.h"
#include "gamecore/systems/lingdi/model/DifferentFruitModel.h"
#include "gamecore/systems/lingdi/model/LingdiModel.h"
#include "gamecore/systems/linglonghuanjing/model/linglonghuanjingModel.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/loginyouli/model/LoginyouliModel.h"
#include "gamecore/systems/longkubaozang/model/longkubaozangmodel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/MainModel.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/main/model/otherPlayermodel.h"
#include "gamecore/systems/marry/model/MarryModel.h"
#include "gamecore/systems/marryrecord/model/MarryRecordModel.h"
#include "gamecore/systems/midautumnactivity/model/MidautumnActModel.h"
#include "gamecore/systems/model_fini/ModelFini.h"
#include "gamecore/systems/mysterystore/model/MysteryLimitBuyModel.h"
#include "gamecore/systems/mysterystore/model/MysteryModel.h"
#include "gamecore/systems/openserver/model/OpenServerActivityModel.h"
#include "gamecore/systems/qiuwangzhengba/model/QiuwangzhengbaModel.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/ronglian/model/ronglianmodel.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "gamecore/systems/shenbian/model/ShenBianModel.h"
#include "gamecore/systems/shenjiefenghuo/model/KuaFuLeiTaiModel.h"
#include "gamecore/systems/shengqi/model/ShengqiModel.h"
#include "gamecore/systems/shenluo/model/ShenLuoModel.h"
#include "gamecore/systems/shoulingjingdi/model/shoulingjingdimodel.h"
#include "gamecore/systems/snowman/model/SnowmanActivityModel.h"
#include "gamecore/systems/tanchuang/model/tanchaung_win.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "outside/ChildGiftModel.h"
#include "outside/GiveGiftModel.h"
#include "outside/GiveGoldModel.h"
#include "outside/GoodChildGiftModel.h"
#include "outside/KfCostRankModel.h"
#include "outside/LuckyCompassModel.h"
#include "outside/MountModel.h"
#include "outside/TeamFbModel.h"
#include "outside/TeamModel.h"
#include "outside/TianChiModel.h"
#include "outside/TianJiangHongBaoModel.h"
#include "outside/TongtianluModel.h"
#include "outside/VIPModel.h"
#include "outside/VipcardModel.h"
#include "outside/WanmeiqingrenModel.h"
#include "outside/XianMoRelicModel.h"
#include "outside/XingYunDaZhuanPanModel.h"
#include "outside/YuLingModel.h"
#include "outside/YunYingModel.h"
#include "outside/ZhenXianZhiLuModel.h"
#include "outside/ZhiZunBaoXiangModel.h"
#include "outside/huoYueYouliModel.h"
#include "outside/touzimodel.h"
#include "outside/wechatmodel.h"
#include "outside/wonderfulActivityModel.h"
#include "outside/yaoshoulieshamodel.h"
#include "outside/yunyingtimemodel.h"
#include "outside/zhuanshengmodel.h"

// Builds the table on the first call and returns the same one on later calls, as a function-local
// static is initialised once. The table holds only names and function pointers, so building it
// creates no model; instances are reached when the steps are run.
const std::vector<ModelFini::Step>& ModelFini::steps() {
    // The order of the rows is the order of the resets, with GameModel first and the scene effects
    // last, so moving a row changes what has already been reset when it runs. Each row gives the
    // model name, the operation name, the existence check and the call. The two names are labels
    // for the log, and the lambda alone decides what is called; keep them in agreement, as with
    // "finish" for yaoshoulieshamodel. The lambdas capture nothing, which is what lets them
    // convert to the plain function pointers of Step.
    static const std::vector<Step> table = {
        {"GameModel", "fini", nullptr, [] { GameModel::instance().fini(); }},
        {"SettingModel", "fini", &SettingModel::exists, [] { SettingModel::instance().fini(); }},
        {"TaskModel", "fini", nullptr, [] { TaskModel::instance().fini(); }},
        {"GameSysModel", "fini", nullptr, [] { GameSysModel::instance().fini(); }},
        {"TeamFbModel", "fini", &TeamFbModel::exists, [] { TeamFbModel::instance().fini(); }},
        {"FuliModel", "fini", nullptr, [] { FuliModel::instance().fini(); }},
        {"TeamModel", "fini", &TeamModel::exists, [] { TeamModel::instance().fini(); }},
        {"GuildModel", "fini", &GuildModel::exists, [] { GuildModel::instance().fini(); }},
        {"LoginModel", "fini", nullptr, [] { LoginModel::instance().fini(); }},
        {"zhuanshengmodel", "fini", &zhuanshengmodel::exists, [] { zhuanshengmodel::instance().fini(); }},
        {"pkModel", "fini", &pkModel::exists, [] { pkModel::instance().fini(); }},
        {"ZhiZunBaoXiangModel", "fini", &ZhiZunBaoXiangModel::exists, [] { ZhiZunBaoXiangModel::instance().fini(); }},
        {"jinglianmodel", "fini", &jinglianmodel::exists, [] { jinglianmodel::instance().fini(); }},
        {"baguamijingmodel", "fini", &baguamijingmodel::exists, [] { baguamijingmodel::instance().fini(); }},
        {"longkubaozangmodel", "fini", &longkubaozangmodel::exists, [] { longkubaozangmodel::instance().fini(); }},
        // Only the pending server-state callback: the rest of the role model stays.
        {"RoleModel", "serverCallback", nullptr, [] { RoleModel::instance().serverCallback.reset(); }},
        {"shoulingjingdimodel", "fini", &shoulingjingdimodel::exists, [] { shoulingjingdimodel::instance().fini(); }},
        {"FriendModel", "fini", &FriendModel::exists, [] { FriendModel::instance().fini(); }},
        {"jingyanlunmodel", "fini", &jingyanlunmodel::exists, [] { jingyanlunmodel::instance().fini(); }},
        {"wonderfulActivityModel", "fini", &wonderfulActivityModel::exists,
         [] { wonderfulActivityModel::instance().fini(); }},
        {"otherPlayermodel", "fini", &otherPlayermodel::exists, [] { otherPlayermodel::instance().fini(); }},
        {"fabaoMagicmodel", "fini", &fabaoMagicmodel::exists, [] { fabaoMagicmodel::instance().fini(); }},
        {"wechatmodel", "fini", &wechatmodel::exists, [] { wechatmodel::instance().fini(); }},
        {"MailModel", "fini", nullptr, [] { MailModel::instance().fini(); }},
        {"VIPModel", "fini", &VIPModel::exists, [] { VIPModel::instance().fini(); }},
        {"MainModel", "fini", &MainModel::exists, [] { MainModel::instance().fini(); }},
        {"activitymodel", "fini", &activitymodel::exists, [] { activitymodel::instance().fini(); }},
        {"ChatModel", "fini", &ChatModel::exists, [] { ChatModel::instance().fini(); }},
        {"yaoshoulieshamodel", "finish", &yaoshoulieshamodel::exists, [] { yaoshoulieshamodel::instance().finish(); }},
        {"touzimodel", "fini", &touzimodel::exists, [] { touzimodel::instance().fini(); }},
        {"ronglianmodel", "fini", &ronglianmodel::exists, [] { ronglianmodel::instance().fini(); }},
        {"yunyingtimemodel", "fini", &yunyingtimemodel::exists, [] { yunyingtimemodel::instance().fini(); }},
        {"YuLingModel", "fini", &YuLingModel::exists, [] { YuLingModel::instance().fini(); }},
        {"SceneDropModel", "fini", &SceneDropModel::exists, [] { SceneDropModel::instance().fini(); }},
        {"Instruction", "fini", &Instruction::exists, [] { Instruction::instance().fini(); }},
        {"ItemModel", "fini", &ItemModel::exists, [] { ItemModel::instance().fini(); }},
        {"YunYingModel", "fini", &YunYingModel::exists, [] { YunYingModel::instance().fini(); }},
        {"FirstTopUpModel", "fini", &FirstTopUpModel::exists, [] { FirstTopUpModel::instance().fini(); }},
        {"ActivityExModel", "fini", &ActivityExModel::exists, [] { ActivityExModel::instance().fini(); }},
        {"OpenServerActivityModel", "fini", &OpenServerActivityModel::exists,
         [] { OpenServerActivityModel::instance().fini(); }},
        {"ChenghaoModel", "fini", &ChenghaoModel::exists, [] { ChenghaoModel::instance().fini(); }},
        {"EquipModel", "fini", &EquipModel::exists, [] { EquipModel::instance().fini(); }},
        {"DailyActivityModel", "fini", &DailyActivityModel::exists, [] { DailyActivityModel::instance().fini(); }},
        {"VipcardModel", "fini", &VipcardModel::exists, [] { VipcardModel::instance().fini(); }},
        {"LoginyouliModel", "fini", &LoginyouliModel::exists, [] { LoginyouliModel::instance().fini(); }},
        {"MenuItemModel", "fini", &MenuItemModel::exists, [] { MenuItemModel::instance().fini(); }},
        {"MountModel", "fini", &MountModel::exists, [] { MountModel::instance().fini(); }},
        {"ClimbTowerModel", "fini", &ClimbTowerModel::exists, [] { ClimbTowerModel::instance().fini(); }},
        {"JinjieFubenModel", "fini", &JinjieFubenModel::exists, [] { JinjieFubenModel::instance().fini(); }},
        {"FabaoFbModel", "fini", &FabaoFbModel::exists, [] { FabaoFbModel::instance().fini(); }},
        {"ClothesModel", "fini", &ClothesModel::exists, [] { ClothesModel::instance().fini(); }},
        {"MaterialDialog", "destroy", nullptr, [] { MaterialDialog::destroy(); }},
        {"TongtianluModel", "fini", &TongtianluModel::exists, [] { TongtianluModel::instance().fini(); }},
        {"SkillModel", "fini", &SkillModel::exists, [] { SkillModel::instance().fini(); }},
        {"ZhenXianZhiLuModel", "fini", &ZhenXianZhiLuModel::exists, [] { ZhenXianZhiLuModel::instance().fini(); }},
        {"tanchaung_win", "fini", nullptr, [] { tanchaung_win::instance().fini(); }},
        {"HunDunMiModel", "fini", &HunDunMiModel::exists, [] { HunDunMiModel::instance().fini(); }},
        {"DifferentFruitModel", "fini", &DifferentFruitModel::exists, [] { DifferentFruitModel::instance().fini(); }},
        {"LimitFanFanModel", "fini", &LimitFanFanModel::exists, [] { LimitFanFanModel::instance().fini(); }},
        {"LingdiModel", "fini", &LingdiModel::exists, [] { LingdiModel::instance().fini(); }},
        {"PopupModel", "fini", &PopupModel::exists, [] { PopupModel::instance().fini(); }},
        {"MysteryModel", "fini", &MysteryModel::exists, [] { MysteryModel::instance().fini(); }},
        {"GodBigGiftModel", "fini", &GodBigGiftModel::exists, [] { GodBigGiftModel::instance().fini(); }},
        {"MarryModel", "fini", &MarryModel::exists, [] { MarryModel::instance().fini(); }},
        // The cache of layout animations: always there, always released.
        {"CsbFile", "fini", nullptr, [] { CsbFile::fini(); }},
        {"HeFuActivityModel", "fini", &HeFuActivityModel::exists, [] { HeFuActivityModel::instance().fini(); }},
        {"WuShuangBaZhuModel", "fini", &WuShuangBaZhuModel::exists, [] { WuShuangBaZhuModel::instance().fini(); }},
        {"XingYunDaZhuanPanModel", "fini", nullptr, [] { XingYunDaZhuanPanModel::instance().fini(); }},
        {"FestivalActivityModel", "fini", &FestivalActivityModel::exists,
         [] { FestivalActivityModel::instance().fini(); }},
        {"GuoQingActivityModel", "fini", &GuoQingActivityModel::exists,
         [] { GuoQingActivityModel::instance().fini(); }},
        {"GuoQingRechargeModel", "fini", &GuoQingRechargeModel::exists,
         [] { GuoQingRechargeModel::instance().fini(); }},
        {"FestivalSignModel", "fini", &FestivalSignModel::exists, [] { FestivalSignModel::instance().fini(); }},
        {"CriticalDayModel", "fini", &CriticalDayModel::exists, [] { CriticalDayModel::instance().fini(); }},
        {"DayGrouponModel", "fini", &DayGrouponModel::exists, [] { DayGrouponModel::instance().fini(); }},
        {"GuoQingFeedbackModel", "fini", &GuoQingFeedbackModel::exists,
         [] { GuoQingFeedbackModel::instance().fini(); }},
        {"GuoQingZaDanModel", "fini", &GuoQingZaDanModel::exists, [] { GuoQingZaDanModel::instance().fini(); }},
        {"GuoQingHappyRechargeModel", "fini", &GuoQingHappyRechargeModel::exists,
         [] { GuoQingHappyRechargeModel::instance().fini(); }},
        {"GuoQingRapidAwardModel", "fini", &GuoQingRapidAwardModel::exists,
         [] { GuoQingRapidAwardModel::instance().fini(); }},
        {"DengLongModel", "fini", &DengLongModel::exists, [] { DengLongModel::instance().fini(); }},
        {"FestivalHuGuoChuMoModel", "fini", &FestivalHuGuoChuMoModel::exists,
         [] { FestivalHuGuoChuMoModel::instance().fini(); }},
        {"MidautumnActModel", "fini", &MidautumnActModel::exists, [] { MidautumnActModel::instance().fini(); }},
        {"AncientModel", "fini", &AncientModel::exists, [] { AncientModel::instance().fini(); }},
        {"GiveGiftModel", "fini", &GiveGiftModel::exists, [] { GiveGiftModel::instance().fini(); }},
        {"KfCostRankModel", "fini", &KfCostRankModel::exists, [] { KfCostRankModel::instance().fini(); }},
        {"MarryRecordModel", "fini", &MarryRecordModel::exists, [] { MarryRecordModel::instance().fini(); }},
        {"huiRenTeHuiModel", "fini", &huiRenTeHuiModel::exists, [] { huiRenTeHuiModel::instance().fini(); }},
        {"juBaoGeModel", "fini", &juBaoGeModel::exists, [] { juBaoGeModel::instance().fini(); }},
        {"caiShenJuBaoModel", "fini", &caiShenJuBaoModel::exists, [] { caiShenJuBaoModel::instance().fini(); }},
        {"GossipCardModel", "fini", &GossipCardModel::exists, [] { GossipCardModel::instance().fini(); }},
        {"chongZhiHLModel", "fini", &chongZhiHLModel::exists, [] { chongZhiHLModel::instance().fini(); }},
        {"TianChiModel", "fini", &TianChiModel::exists, [] { TianChiModel::instance().fini(); }},
        {"shouLingLiBaoModel", "fini", &shouLingLiBaoModel::exists, [] { shouLingLiBaoModel::instance().fini(); }},
        {"LimitmachineModel", "fini", &LimitmachineModel::exists, [] { LimitmachineModel::instance().fini(); }},
        {"MysteryLimitBuyModel", "fini", &MysteryLimitBuyModel::exists,
         [] { MysteryLimitBuyModel::instance().fini(); }},
        {"GiveGoldModel", "fini", &GiveGoldModel::exists, [] { GiveGoldModel::instance().fini(); }},
        {"LuckyCompassModel", "fini", &LuckyCompassModel::exists, [] { LuckyCompassModel::instance().fini(); }},
        {"huoYueYouliModel", "fini", &huoYueYouliModel::exists, [] { huoYueYouliModel::instance().fini(); }},
        {"BringUpModel", "fini", &BringUpModel::exists, [] { BringUpModel::instance().fini(); }},
        {"BringUpShiLianModel", "fini", &BringUpShiLianModel::exists, [] { BringUpShiLianModel::instance().fini(); }},
        {"ChildGiftModel", "fini", &ChildGiftModel::exists, [] { ChildGiftModel::instance().fini(); }},
        {"GoodChildGiftModel", "fini", &GoodChildGiftModel::exists, [] { GoodChildGiftModel::instance().fini(); }},
        {"KuaFuLeiTaiModel", "fini", &KuaFuLeiTaiModel::exists, [] { KuaFuLeiTaiModel::instance().fini(); }},
        {"ZhouYinModel", "fini", &ZhouYinModel::exists, [] { ZhouYinModel::instance().fini(); }},
        {"ZiNvTeHuiModel", "fini", &ZiNvTeHuiModel::exists, [] { ZiNvTeHuiModel::instance().fini(); }},
        {"ShenWenHuiModel", "fini", &ShenWenHuiModel::exists, [] { ShenWenHuiModel::instance().fini(); }},
        {"JinJieTeHuiModel", "fini", &JinJieTeHuiModel::exists, [] { JinJieTeHuiModel::instance().fini(); }},
        {"FlowerActivityModel", "fini", &FlowerActivityModel::exists, [] { FlowerActivityModel::instance().fini(); }},
        {"FlowerModel", "fini", &FlowerModel::exists, [] { FlowerModel::instance().fini(); }},
        {"biaoBaiModel", "fini", &biaoBaiModel::exists, [] { biaoBaiModel::instance().fini(); }},
        {"XianMoRelicModel", "fini", &XianMoRelicModel::exists, [] { XianMoRelicModel::instance().fini(); }},
        {"GodDevilTreasureModel", "fini", &GodDevilTreasureModel::exists,
         [] { GodDevilTreasureModel::instance().fini(); }},
        {"GroupActivityModel", "fini", &GroupActivityModel::exists, [] { GroupActivityModel::instance().fini(); }},
        {"QiuwangzhengbaModel", "fini", &QiuwangzhengbaModel::exists, [] { QiuwangzhengbaModel::instance().fini(); }},
        {"DailyRechargeModel", "fini", &DailyRechargeModel::exists, [] { DailyRechargeModel::instance().fini(); }},
        {"JingxuansudiModel", "fini", &JingxuansudiModel::exists, [] { JingxuansudiModel::instance().fini(); }},
        {"TianJiangHongBaoModel", "fini", &TianJiangHongBaoModel::exists,
         [] { TianJiangHongBaoModel::instance().fini(); }},
        {"BenzhoujingxuanModel", "fini", &BenzhoujingxuanModel::exists,
         [] { BenzhoujingxuanModel::instance().fini(); }},
        {"JianqiaoModel", "fini", &JianqiaoModel::exists, [] { JianqiaoModel::instance().fini(); }},
        {"linglonghuanjingModel", "fini", &linglonghuanjingModel::exists,
         [] { linglonghuanjingModel::instance().fini(); }},
        {"GodEquipModel", "fini", &GodEquipModel::exists, [] { GodEquipModel::instance().fini(); }},
        {"AnQiModel", "fini", &AnQiModel::exists, [] { AnQiModel::instance().fini(); }},
        {"LingBaoModel", "fini", &LingBaoModel::exists, [] { LingBaoModel::instance().fini(); }},
        {"ShenLuoModel", "fini", &ShenLuoModel::exists, [] { ShenLuoModel::instance().fini(); }},
        {"ShenBianModel", "fini", &ShenBianModel::exists, [] { ShenBianModel::instance().fini(); }},
        {"SnowmanActivityModel", "fini", &SnowmanActivityModel::exists,
         [] { SnowmanActivityModel::instance().fini(); }},
        {"WanmeiqingrenModel", "fini", &WanmeiqingrenModel::exists, [] { WanmeiqingrenModel::instance().fini(); }},
        {"DecorateUpStarModel", "fini", &DecorateUpStarModel::exists, [] { DecorateUpStarModel::instance().fini(); }},
        {"HolySpiritModel", "fini", &HolySpiritModel::exists, [] { HolySpiritModel::instance().fini(); }},
        // No array handle or star count outlives the stay.
        {"GodSpellModel", "fini", &GodSpellModel::exists, [] { GodSpellModel::instance().fini(); }},
        {"HundunCardModel", "fini", &HundunCardModel::exists, [] { HundunCardModel::instance().fini(); }},
        {"InfiniteGlovesModel", "fini", &InfiniteGlovesModel::exists, [] { InfiniteGlovesModel::instance().fini(); }},
        // The artifact records are the role's: the next role must not see them, and the window asks again.
        {"ShengqiModel", "fini", &ShengqiModel::exists, [] { ShengqiModel::instance().fini(); }},
        // The comparison overlays stand on the UI root, outside the window
        // manager: they close with the stay.
        {"TipsModel", "fini", &TipsModel::exists, [] { TipsModel::instance().fini(); }},
        // The decoration flags are the role's: the next role must not see them.
        {"RoleInfoModel", "fini", &RoleInfoModel::exists, [] { RoleInfoModel::instance().fini(); }},
        {"SceneEffectManager", "leaveScene", nullptr, [] { SceneEffectManager::instance().leaveScene(); }},
    };
    // The table is const and static, so the reference and the string views of its literal names
    // stay valid between calls, and a caller may walk it without copying.
    return table;
}
