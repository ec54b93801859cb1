// The hefuAcivity feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/hefuAcivity/model/ChaoZhiHuanGouModel.h"
#include "gamecore/systems/hefuAcivity/model/HeFuActivityModel.h"
#include "gamecore/systems/hefuAcivity/model/LingdiZhengbaModel.h"
#include "gamecore/systems/hefuAcivity/model/WuShuangBaZhuModel.h"
#include "gamecore/systems/hefuAcivity/view/HefuActivityWin.h"

namespace features {

// Lists the feature's parts as data with captureless lambdas, so building the list creates no
// model; a model's instance() is reached only when its entry runs. HeFuActivityModel has no module
// or handler entry, only its window name and a reset step. LingdiZhengbaModel needs no reset step
// because it keeps no rows, while WuShuangBaZhuModel has to forget its record. Each reset step
// carries the model's exists function beside the call that uses the instance.
const feature::Descriptor& hefuAcivity() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid and later calls give the same descriptor.
    static const feature::Descriptor descriptor{
        .name = "hefuAcivity",
        .modules =
            {
                {"gamecore/systems/hefuAcivity/model/WuShuangBaZhuModel", [] { WuShuangBaZhuModel::instance(); }},
                {"gamecore/systems/hefuAcivity/model/LingdiZhengbaModel", [] { LingdiZhengbaModel::instance(); }},
                {"gamecore/systems/hefuAcivity/model/ChaoZhiHuanGouModel", [] { ChaoZhiHuanGouModel::instance(); }},
            },
        .handlers =
            {
                {100, "WuShuangBaZhuModel", "initWuShuangBaZhuProtocol",
                 [] { WuShuangBaZhuModel::instance().initWuShuangBaZhuProtocol(); }},
                {101, "LingdiZhengbaModel", "init_proto_cc", [] { LingdiZhengbaModel::instance().init_proto_cc(); }},
                {102, "ChaoZhiHuanGouModel", "init_protocol_cc",
                 [] { ChaoZhiHuanGouModel::instance().init_protocol_cc(); }},
            },
        .windows =
            {
                feature::window<HefuActivityWin>(HeFuActivityModel::kWindowName, HefuActivityWin::kLayout),
            },
        .resets =
            {
                {66, "HeFuActivityModel", "fini", &HeFuActivityModel::exists,
                 [] { HeFuActivityModel::instance().fini(); }},
                {67, "WuShuangBaZhuModel", "fini", &WuShuangBaZhuModel::exists,
                 [] { WuShuangBaZhuModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
