// What the sect controller and model ask of the sect windows they refresh. A
// sect window derives from GuildViews and overrides what it shows; the
// callers find the window by name and call these only while it is open.
// Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "gamecore/systems/guild/model/GuildStructs.h"

class GuildViews {
public:
    virtual ~GuildViews() = default;

    // "guildWin"
    struct GuildInfo {
        std::int32_t state = 0;
        std::string guildName, leaderName;
        int level = 0;
        std::int32_t weiwang = 0;
        std::int32_t money = 0;
        int realNum = 0, maxNum = 0;
        std::string notice;
        int guildCamp = 0;
    };
    virtual void updateGuildInfoData(const GuildInfo& /*info*/) {}
    virtual void updateList() {}
    virtual void updateMemberList() {}
    virtual void updateGuildName(const std::string& /*name*/) {}
    virtual void setApplyBtnState(bool /*state*/) {}
    virtual void setBuildTagNotice(double /*leftTime*/) {}
    virtual void setJubaoNotice(bool /*state*/) {}
    virtual void setLingdiNotice(bool /*state*/) {}
    virtual void openTab(int /*index*/) {}

    // "guildMemberBtnPanel": the panel type (1 jobs 1 to 3, 2 vice leader,
    // 3 leader), the member and the touch point
    virtual void setDataByType(int /*type*/, const MemberStruct& /*data*/, engine::Vec2 /*point*/) {}

    // "guildListWin"
    virtual void updateGuildPage(const std::vector<GuildListStruct>& /*rows*/, int /*page*/, int /*pageCount*/) {}
    virtual void updateListState(int /*result*/) {}
    virtual void updateNotice(const std::string& /*text*/) {}

    // "guildApplyWin"
    virtual void updateApplyList() {}

    // "guildBuildingWin"
    virtual void updateGuildMoney() {}
    virtual void updateBuildingInfo(std::int64_t /*contribution*/, double /*leftTime*/, int /*boxesLeft*/) {}
    virtual void updateLevel(int /*building*/, int /*level*/) {}

    // "guildNickNameEditWin": result 0 rebuilds the management list; the
    // operation (1 hand-over, 2 its cancellation) names the notice to show.
    virtual void updateManagerList(int /*result*/, int /*operate*/) {}

    // "guildZhenbaoWin"
    virtual void updateShopList(const std::vector<ShopItemStruct>& /*list*/) {}
    virtual void updateStoreItem(std::int32_t /*num*/, std::int32_t /*itemId*/) {}
    virtual void updateMoney() {}

    // "guildWeaponWin"
    virtual void updateItemIcon(std::int32_t /*itemId*/) {}
};
