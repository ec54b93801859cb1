// The sword sheath: the level, the worn look, the blessing, the attributes and
// the pill counts as the server reports them on system 67, the four requests,
// and the refreshes of the open window "JianqiaoWin". The server sends the
// sheath info (67,1) by itself; the window asks the blessing and the
// attributes each time it shows. A pass (67,36 result 1) raises the level by
// one and wears the new level's look; a pass into a new stage stops the
// window's automatic advance and turns it to the new stage's page.
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/ui/WindowNames.h"
#include "config/AttributeType.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/struct/UserItem.h"

namespace native {
class NetPacket;
}  // namespace native

class JianqiaoModel : public ModelSingleton<JianqiaoModel> {
public:
    static constexpr int kSys = 67;
    static constexpr const char* kWindowName = winnames::JianqiaoWin;

    struct State {
        int currentLv = 1;
        int currentModelId = 0;
        std::vector<std::shared_ptr<UserItem>> equipItemList;
        int leftTime = 0;
        int currentProgress = 0;
        int failNum = 0;
        int huanhuaSkillId = 0;
        int huanhuaSkillLv = 0;
        int ordinaryAddValue = 0;
        int vipAddValue = 0;
        int criticalPower = 0;
        int allFightValue = 0;
        AttributeList attArray;
        int lindanUsedCount = 0;
        int xiandanUsedCount = 0;
    };

    // Registers the handlers of (67,1), (67,4), (67,35) to (67,37), (67,40) and (67,41).
    void init_protocol();
    void askToChangeModel(int modelId);
    void askProgressInfo();
    void askToUpState(int isAuto = 0);
    void askAttInfo();
    // Reset: every field back to its default.
    void fini() { s_ = State{}; }

    const State& state() const { return s_; }

    // The handlers (the packet at its first body byte).
    void onInfo(native::NetPacket& p);
    void onLook(native::NetPacket& p);
    void onProgress(native::NetPacket& p);
    void onUpState(native::NetPacket& p);
    void onAttributes(native::NetPacket& p);
    void onLingdan(native::NetPacket& p);
    void onXiandan(native::NetPacket& p);

private:
    friend ModelSingleton;
    JianqiaoModel() = default;
    State s_;
};
