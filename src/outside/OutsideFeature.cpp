// The outside feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "outside/ActiveStepWin.h"
#include "outside/ChildGiftModel.h"
#include "outside/ConsumeGiftModel.h"
#include "outside/CyClimbModel.h"
#include "outside/FaqiModel.h"
#include "outside/GetJinghuaModel.h"
#include "outside/GiveGiftModel.h"
#include "outside/GiveGoldModel.h"
#include "outside/GoodChildGiftModel.h"
#include "outside/HuanXinYanModel.h"
#include "outside/KfActRankWin.h"
#include "outside/KfCostRankModel.h"
#include "outside/KillBossModel.h"
#include "outside/LuckyCompassModel.h"
#include "outside/MountModel.h"
#include "outside/PetModel.h"
#include "outside/PillExchangeModel.h"
#include "outside/PillTipWins.h"
#include "outside/RapidAwardModel.h"
#include "outside/ShenbingModel.h"
#include "outside/TeamFbModel.h"
#include "outside/TeamModel.h"
#include "outside/TeamWin.h"
#include "outside/TianChiModel.h"
#include "outside/TianJiangHongBaoModel.h"
#include "outside/TongtianluModel.h"
#include "outside/UpStepWin.h"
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
#include "outside/YaoShouLieShaWin.h"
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
#include "outside/wechatmodel.h"
#include "outside/wonderfulActivityModel.h"
#include "outside/wybqmodel.h"
#include "outside/xianqipu_model.h"
#include "outside/xiuluoshilianmodel.h"
#include "outside/yaoshoulieshamodel.h"
#include "outside/yunyingtimemodel.h"
#include "outside/zhuanshengmodel.h"

namespace features {

// Gives the one descriptor of this feature, a set of four tables that the client walks: modules,
// protocol handlers, windows and resets. The entries are lambdas without captures, so building the
// tables creates no model; a model comes to life when one of its entries is run and calls
// instance(). A new model normally needs a line in modules and one in handlers, which list the
// same models in the same order, and a line in resets if it holds state to clear. The tables name
// their methods singly because the models do not share one name for them.
const feature::Descriptor& outside() {
    // Built on the first call and kept for the program's life, so each caller sees the same object
    // and references into it stay valid. Handlers and resets are numbered apart: 68 is
    // TongtianluModel among the handlers but XingYunDaZhuanPanModel among the resets. In both
    // lists the numbers rise with gaps, as from 99 to 104 in the handlers, so keep a new entry in
    // ascending place. The strings beside a number repeat the class and method that the lambda
    // calls; the compiler does not compare them, so a rename has to change both.
    static const feature::Descriptor descriptor{
        .name = "outside",
        .modules =
            {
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
                {"outside/XingYunDaZhuanPanModel", [] { XingYunDaZhuanPanModel::instance(); }},
                {"outside/GiveGiftModel", [] { GiveGiftModel::instance(); }},
                {"outside/KfCostRankModel", [] { KfCostRankModel::instance(); }},
                {"outside/CyClimbModel", [] { CyClimbModel::instance(); }},
                {"outside/YuLingPetModel", [] { YuLingPetModel::instance(); }},
                {"outside/TianChiModel", [] { TianChiModel::instance(); }},
                {"outside/ZheKouTeHuiModel", [] { ZheKouTeHuiModel::instance(); }},
                {"outside/huoYueYouliModel", [] { huoYueYouliModel::instance(); }},
                {"outside/GiveGoldModel", [] { GiveGoldModel::instance(); }},
                {"outside/LuckyCompassModel", [] { LuckyCompassModel::instance(); }},
                {"outside/PillExchangeModel", [] { PillExchangeModel::instance(); }},
                {"outside/ConsumeGiftModel", [] { ConsumeGiftModel::instance(); }},
                {"outside/ZhulingGiftModel", [] { ZhulingGiftModel::instance(); }},
                {"outside/HuanXinYanModel", [] { HuanXinYanModel::instance(); }},
                {"outside/KillBossModel", [] { KillBossModel::instance(); }},
                {"outside/GoodChildGiftModel", [] { GoodChildGiftModel::instance(); }},
                {"outside/ChildGiftModel", [] { ChildGiftModel::instance(); }},
                {"outside/GetJinghuaModel", [] { GetJinghuaModel::instance(); }},
                {"outside/WanmeiqingrenModel", [] { WanmeiqingrenModel::instance(); }},
                {"outside/XiuLianWinModel", [] { XiuLianWinModel::instance(); }},
                {"outside/XianMoRelicModel", [] { XianMoRelicModel::instance(); }},
                {"outside/XianMoBattleModel", [] { XianMoBattleModel::instance(); }},
                {"outside/TianJiangHongBaoModel", [] { TianJiangHongBaoModel::instance(); }},
                {"outside/teacherCollectWordModel", [] { teacherCollectWordModel::instance(); }},
            },
        .handlers =
            {
                {66, "TeamModel", "initTeamProtocol", [] { TeamModel::instance().initTeamProtocol(); }},
                {67, "TeamFbModel", "initTeamFbProtocol", [] { TeamFbModel::instance().initTeamFbProtocol(); }},
                {68, "TongtianluModel", "initTongtianluProtocol",
                 [] { TongtianluModel::instance().initTongtianluProtocol(); }},
                {69, "touzimodel", "initTouziProtocol", [] { touzimodel::instance().initTouziProtocol(); }},
                {70, "yunyingtimemodel", "inityunyingProtocol",
                 [] { yunyingtimemodel::instance().inityunyingProtocol(); }},
                {71, "tujianModel", "registerProtocol", [] { tujianModel::instance().registerProtocol(); }},
                {72, "FaqiModel", "initFaqiModelProtocol", [] { FaqiModel::instance().initFaqiModelProtocol(); }},
                {73, "MountModel", "initUpStepProtocol", [] { MountModel::instance().initUpStepProtocol(); }},
                {74, "PetModel", "initpetProtocol", [] { PetModel::instance().initpetProtocol(); }},
                {75, "ShenbingModel", "initShenbingProtocol", [] { ShenbingModel::instance().initShenbingProtocol(); }},
                {76, "WingModel", "initWingProtocol", [] { WingModel::instance().initWingProtocol(); }},
                {77, "YingjiModel", "initYingjiModelProtocol",
                 [] { YingjiModel::instance().initYingjiModelProtocol(); }},
                {78, "YuLingModel", "initYuLingProtocol", [] { YuLingModel::instance().initYuLingProtocol(); }},
                {79, "ZhanqiModel", "initZhanqiModelProtocol",
                 [] { ZhanqiModel::instance().initZhanqiModelProtocol(); }},
                {80, "VIPModel", "registerProtocol", [] { VIPModel::instance().registerProtocol(); }},
                {81, "VipcardModel", "registerProtocol", [] { VipcardModel::instance().registerProtocol(); }},
                {82, "WarHallModel", "init_WarHallModel", [] { WarHallModel::instance().init_WarHallModel(); }},
                {83, "fbFeastModel", "initfbFeastProtocol", [] { fbFeastModel::instance().initfbFeastProtocol(); }},
                {84, "RapidAwardModel", "initRapidAwardProtocol",
                 [] { RapidAwardModel::instance().initRapidAwardProtocol(); }},
                {85, "wonderfulActivityModel", "init_protocol_cc",
                 [] { wonderfulActivityModel::instance().init_protocol_cc(); }},
                {86, "WorldBossModel", "registerProtocol", [] { WorldBossModel::instance().registerProtocol(); }},
                {87, "wybqmodel", "initwybqmodelProtocol", [] { wybqmodel::instance().initwybqmodelProtocol(); }},
                {88, "XianjieModel", "initXianjieProtocol", [] { XianjieModel::instance().initXianjieProtocol(); }},
                {89, "XianMoModel", "initJinjieFubenProtocol",
                 [] { XianMoModel::instance().initJinjieFubenProtocol(); }},
                {90, "xianqipu_model", "init_xianqipuModel", [] { xianqipu_model::instance().init_xianqipuModel(); }},
                {91, "XianZongModel", "init_fuli_cc", [] { XianZongModel::instance().init_fuli_cc(); }},
                {92, "XzpModel", "initXZPProtocol", [] { XzpModel::instance().initXZPProtocol(); }},
                {93, "xiuluoshilianmodel", "initxiuluoshilianProtocol",
                 [] { xiuluoshilianmodel::instance().initxiuluoshilianProtocol(); }},
                {94, "yaoshoulieshamodel", "initYaoshoulieshaProtocol",
                 [] { yaoshoulieshamodel::instance().initYaoshoulieshaProtocol(); }},
                {95, "luckymodel", "init_fuli_cc", [] { luckymodel::instance().init_fuli_cc(); }},
                {96, "YunYingModel", "init_fuli_cc", [] { YunYingModel::instance().init_fuli_cc(); }},
                {97, "ZhenXianZhiLuModel", "registerProtocol",
                 [] { ZhenXianZhiLuModel::instance().registerProtocol(); }},
                {98, "ZhiZunBaoXiangModel", "initZhiZunBaoXiangProtocol",
                 [] { ZhiZunBaoXiangModel::instance().initZhiZunBaoXiangProtocol(); }},
                {99, "zhuanshengmodel", "initZhuanshengProtocol",
                 [] { zhuanshengmodel::instance().initZhuanshengProtocol(); }},
                {104, "XingYunDaZhuanPanModel", "registerProtocol",
                 [] { XingYunDaZhuanPanModel::instance().registerProtocol(); }},
                {124, "GiveGiftModel", "init_protocol_cc", [] { GiveGiftModel::instance().init_protocol_cc(); }},
                {125, "KfCostRankModel", "init_protocol_cc", [] { KfCostRankModel::instance().init_protocol_cc(); }},
                {127, "CyClimbModel", "initProtocol", [] { CyClimbModel::instance().initProtocol(); }},
                {130, "YuLingPetModel", "initYuLingPetProtocol",
                 [] { YuLingPetModel::instance().initYuLingPetProtocol(); }},
                {133, "TianChiModel", "InitProtocol", [] { TianChiModel::instance().InitProtocol(); }},
                {135, "ZheKouTeHuiModel", "InitProtocol", [] { ZheKouTeHuiModel::instance().InitProtocol(); }},
                {136, "huoYueYouliModel", "init_protocol", [] { huoYueYouliModel::instance().init_protocol(); }},
                {137, "GiveGoldModel", "init_protocol_cc", [] { GiveGoldModel::instance().init_protocol_cc(); }},
                {138, "LuckyCompassModel", "init_protocol_cc",
                 [] { LuckyCompassModel::instance().init_protocol_cc(); }},
                {139, "PillExchangeModel", "initProtocol", [] { PillExchangeModel::instance().initProtocol(); }},
                {141, "ConsumeGiftModel", "InitProtocol", [] { ConsumeGiftModel::instance().InitProtocol(); }},
                {142, "ZhulingGiftModel", "InitProtocol", [] { ZhulingGiftModel::instance().InitProtocol(); }},
                {146, "HuanXinYanModel", "InitProtocol", [] { HuanXinYanModel::instance().InitProtocol(); }},
                {147, "KillBossModel", "InitProtocol", [] { KillBossModel::instance().InitProtocol(); }},
                {148, "GoodChildGiftModel", "initProtocol", [] { GoodChildGiftModel::instance().initProtocol(); }},
                {149, "ChildGiftModel", "initProtocol", [] { ChildGiftModel::instance().initProtocol(); }},
                {150, "GetJinghuaModel", "initpetProtocol", [] { GetJinghuaModel::instance().initpetProtocol(); }},
                {156, "WanmeiqingrenModel", "initProtocol", [] { WanmeiqingrenModel::instance().initProtocol(); }},
                {162, "XiuLianWinModel", "registerProtocol", [] { XiuLianWinModel::instance().registerProtocol(); }},
                {163, "XianMoRelicModel", "init_protocol_cc", [] { XianMoRelicModel::instance().init_protocol_cc(); }},
                {167, "XianMoBattleModel", "initProtocol", [] { XianMoBattleModel::instance().initProtocol(); }},
                {173, "TianJiangHongBaoModel", "init_protocol",
                 [] { TianJiangHongBaoModel::instance().init_protocol(); }},
                {184, "teacherCollectWordModel", "init_protocol_cc",
                 [] { teacherCollectWordModel::instance().init_protocol_cc(); }},
            },
        .windows =
            {
                feature::window<UpStepWin>(UpStepWin::kWindowName, UpStepWin::kLayoutPath),
                feature::window<YaoShouLieShaWin>(YaoShouLieShaWin::kWindowName, YaoShouLieShaWin::kLayoutPath),
                feature::window<KfActRankWin>(KfActRankWin::kWindowName, KfActRankWin::kLayout),
                feature::window<KfActRankWin2>(winnames::KfActRankWin2, KfActRankWin::kLayout),
                // The windows of components that lie outside the client open empty under their names.
                feature::standIn(ActiveStepWin::kWindowName),
                feature::standIn(BlessExplainWin::kWindowName),
                feature::standIn(LingdanWin::kWindowName),
                feature::standIn(PillTipWin::kWindowName),
                feature::standIn(TeamWin::kWindowName),
                feature::standIn(winnames::treasureWin),
                feature::standIn(zhuanshengmodel::kWindowName),
            },
        .resets =
            {
                {5, "TeamFbModel", "fini", &TeamFbModel::exists, [] { TeamFbModel::instance().fini(); }},
                {7, "TeamModel", "fini", &TeamModel::exists, [] { TeamModel::instance().fini(); }},
                {10, "zhuanshengmodel", "fini", &zhuanshengmodel::exists, [] { zhuanshengmodel::instance().fini(); }},
                {12, "ZhiZunBaoXiangModel", "fini", &ZhiZunBaoXiangModel::exists,
                 [] { ZhiZunBaoXiangModel::instance().fini(); }},
                {20, "wonderfulActivityModel", "fini", &wonderfulActivityModel::exists,
                 [] { wonderfulActivityModel::instance().fini(); }},
                {23, "wechatmodel", "fini", &wechatmodel::exists, [] { wechatmodel::instance().fini(); }},
                {25, "VIPModel", "fini", &VIPModel::exists, [] { VIPModel::instance().fini(); }},
                {29, "yaoshoulieshamodel", "finish", &yaoshoulieshamodel::exists,
                 [] { yaoshoulieshamodel::instance().finish(); }},
                {30, "touzimodel", "fini", &touzimodel::exists, [] { touzimodel::instance().fini(); }},
                {32, "yunyingtimemodel", "fini", &yunyingtimemodel::exists,
                 [] { yunyingtimemodel::instance().fini(); }},
                {33, "YuLingModel", "fini", &YuLingModel::exists, [] { YuLingModel::instance().fini(); }},
                {37, "YunYingModel", "fini", &YunYingModel::exists, [] { YunYingModel::instance().fini(); }},
                {44, "VipcardModel", "fini", &VipcardModel::exists, [] { VipcardModel::instance().fini(); }},
                {47, "MountModel", "fini", &MountModel::exists, [] { MountModel::instance().fini(); }},
                {53, "TongtianluModel", "fini", &TongtianluModel::exists, [] { TongtianluModel::instance().fini(); }},
                {55, "ZhenXianZhiLuModel", "fini", &ZhenXianZhiLuModel::exists,
                 [] { ZhenXianZhiLuModel::instance().fini(); }},
                {68, "XingYunDaZhuanPanModel", "fini", nullptr, [] { XingYunDaZhuanPanModel::instance().fini(); }},
                {83, "GiveGiftModel", "fini", &GiveGiftModel::exists, [] { GiveGiftModel::instance().fini(); }},
                {84, "KfCostRankModel", "fini", &KfCostRankModel::exists, [] { KfCostRankModel::instance().fini(); }},
                {91, "TianChiModel", "fini", &TianChiModel::exists, [] { TianChiModel::instance().fini(); }},
                {95, "GiveGoldModel", "fini", &GiveGoldModel::exists, [] { GiveGoldModel::instance().fini(); }},
                {96, "LuckyCompassModel", "fini", &LuckyCompassModel::exists,
                 [] { LuckyCompassModel::instance().fini(); }},
                {97, "huoYueYouliModel", "fini", &huoYueYouliModel::exists,
                 [] { huoYueYouliModel::instance().fini(); }},
                {100, "ChildGiftModel", "fini", &ChildGiftModel::exists, [] { ChildGiftModel::instance().fini(); }},
                {101, "GoodChildGiftModel", "fini", &GoodChildGiftModel::exists,
                 [] { GoodChildGiftModel::instance().fini(); }},
                {110, "XianMoRelicModel", "fini", &XianMoRelicModel::exists,
                 [] { XianMoRelicModel::instance().fini(); }},
                {116, "TianJiangHongBaoModel", "fini", &TianJiangHongBaoModel::exists,
                 [] { TianJiangHongBaoModel::instance().fini(); }},
                {126, "WanmeiqingrenModel", "fini", &WanmeiqingrenModel::exists,
                 [] { WanmeiqingrenModel::instance().fini(); }},
            },
    };
    // Returning a reference to the static is sound because it outlives the call. Most resets carry
    // the model's exists function beside the step, a check that can be asked without creating the
    // model, whereas the fini lambda itself goes through instance(). XingYunDaZhuanPanModel passes
    // nullptr there and so offers no such check. The wechatmodel appears among the resets alone,
    // and yaoshoulieshamodel is cleared by finish instead of fini. Among the windows,
    // KfActRankWin2 has its own class and name but shares the layout of KfActRankWin.
    return descriptor;
}

}  // namespace features
