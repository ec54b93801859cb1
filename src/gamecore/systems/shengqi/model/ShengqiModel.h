// The holy artifact model: one record per artifact (activated, active totems, soul-binding stars) as the
// server's system-145 replies give them, the four requests, and the lists the window shows (attributes in
// force and the gain of the next step, the artifact's skill). Records are emptied when the scene is left, so
// the next character starts without the previous one's artifacts and the window asks again.
// Game thread only.
#pragma once

#include <map>
#include <optional>

#include "config/AttributeType.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/shengqi/config/ShengqiConfig.h"

namespace native {
class NetPacket;
}

class ShengqiModel : public ModelSingleton<ShengqiModel> {
public:
    static constexpr int kSys = 145;

    struct Info {
        int shengqiId = 0;
        bool isActivate = false;
        int tutengNum = 0;
        int fuhunStar = 0;
        friend bool operator==(const Info&, const Info&) = default;
    };
    // Attributes in force and the gain of the next step (none at the last step).
    struct Lists {
        AttributeList now;
        std::optional<AttributeList> gain;
    };

    // Registers the handlers of (145,1) to (145,4).
    void BindProtocol();
    void fini() { allInfo_.clear(); }

    const Info* getShengqiInfoById(int shengqiId) const;
    static void requestShengqiInfo(int shengqiId);
    static void requestShengqiJihuo(int shengqiId);
    static void requestShengqiFuhun(int shengqiId);
    static void requestJihuoTuteng(int shengqiId);

    // The artifact panel's lists and skill.
    static Lists artifactLists(const Info& info);
    static std::optional<ShengqiConfig::Skill> artifactSkill(const Info& info);
    // The soul-binding panel's lists.
    static Lists fuhunLists(const Info& info);

    // ---- handlers ----
    void onInfo(native::NetPacket& p);
    void onActivated(native::NetPacket& p);
    void onFuhun(native::NetPacket& p);
    void onTuteng(native::NetPacket& p);

private:
    friend ModelSingleton;
    ShengqiModel() = default;
    Info* held(int shengqiId, const char* reply);
    static void refreshWindow(int shengqiId);
    std::map<int, Info> allInfo_;
};
