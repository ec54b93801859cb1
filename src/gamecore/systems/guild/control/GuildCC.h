// The sect controller: owns every sect message of system 10. One sender per
// request, one handler per reply (each reads its payload itself, writes it
// into GuildModel and refreshes the sect windows that are open), and the
// list of job names. A sender changes no local state; a rename waits for the
// server's yes before the name is kept anywhere.
// Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

class GuildCC : public ModelSingleton<GuildCC> {
public:
    static constexpr int kSys = 10;

    // The job names by job 1 to 5: 成员, 精英, 长老, 副宗主, 宗主.
    static constexpr std::array<std::string_view, 5> _guildJobName = {"成员", "精英", "长老", "副宗主", "宗主"};
    // The name of a job 1 to 5; empty for any other value.
    static std::string_view jobName(int job) {
        return job >= 1 && job <= 5 ? _guildJobName[static_cast<std::size_t>(job - 1)] : std::string_view();
    }

    // Registers the 24 handlers, in the order 1, 2, 3, 4, 5, 6, 7, 9, 10, 11,
    // 15, 16, 17, 18, 21, 31, 32, 53, 61, 20, 101, 102, 103, 105.
    void InitGuildSystemCC();

    // ---- requests ----
    void reqMyGuildInfo();
    void reqGuildMemberList();
    void reqGuildList(int needPage, int rowNum);
    void reqCreateGuild(int icon, int guildLevel, int buyType, const std::string& guildName,
                        const std::string& notice, int zhenyingType);
    void reqExitGuild();
    void reqInvitePlayer(std::int64_t playerId, const std::string& playerName);
    void reqAnswerInvite(int answer, std::int32_t guildId, const std::string& inviteName);
    void reqApplyInGuild(std::int64_t guildId);
    void reqCheckApply(int result, std::int32_t applyId);
    void reqApplyList();
    void reqOperateJob(std::int32_t actorid, int posId);
    void reqDeleteMember(std::int32_t actorid);
    void reqEditNotice(int noticeType, const std::string& content);
    void reqSendMail(const std::string& content);
    void reqBuildingUpgrade(int buildingType);
    void reqDonate(int donateNum);
    void reqEmptyList();
    struct JobTitle {
        int job = 0;
        std::int32_t memberId = 0;  // 0 for a whole job group
        std::string title;
    };
    void reqEditJobName(const std::vector<JobTitle>& array);
    void reqChangeJobToOther(std::int32_t id, int operateType);
    // Asks to rename the sect; the name waits for the server's yes (10, 31).
    void reqEditName(const std::string& guildName);
    void reqHadSwitchGuildCampTimes();
    void reqSwitchGuildCamp(int guildCamp);
    void reqStoreChangeInfo();
    void reqMyBuildingInfo();
    void reqExchangeCase();
    void reqShopInfo();
    void reqShopBuyItem(std::int32_t index, std::int32_t buyCount);
    void reqDuanZaoItem(std::int32_t itemId);
    void reqEnterGuild();
    void reqExitGuildScene();

    // Camp switches the sect made; 0 before the server told. Kept across resets.
    int getSwitchGuildCampTimes() const { return hadSwitchTimes.value_or(0); }
    // Rebuilds the sect line over the hero's name after the hero's camp changed.
    void getGuildCampChange();

    // The name a rename asked for, until the server answers.
    const std::optional<std::string>& pendingName() const { return pendingName_; }

    std::optional<int> hadSwitchTimes;

private:
    friend ModelSingleton;
    GuildCC() = default;

    void doReqMyGuildInfo(native::NetPacket& p);
    void doReqGuildMemberList(native::NetPacket& p);
    void doReqGuildList(native::NetPacket& p);
    void doReqCreateGuildResult(native::NetPacket& p);
    void doReqExchangeJob(native::NetPacket& p);
    void doReqDonateLeftTime(native::NetPacket& p);
    void doReqNotifyInviteInfo(native::NetPacket& p);
    void doReqApplyAnswer(native::NetPacket& p);
    void doReqCheckResult(native::NetPacket& p);
    void doReqApplyList(native::NetPacket& p);
    void doReqSendMail(native::NetPacket& p);
    void doReqBuildingUpgradeResult(native::NetPacket& p);
    void doReqUpdateInfo(native::NetPacket& p);
    void doReqEmptyList(native::NetPacket& p);
    void doReqGuildTitle(native::NetPacket& p);
    void doReqAttriValueReuslt(native::NetPacket& p);
    void doReqEditGuildName(native::NetPacket& p);
    void doReqSwitchGuildCampTimes(native::NetPacket& p);
    void doReqTickNumLeft(native::NetPacket& p);
    void doReqExitGuildResult(native::NetPacket& p);
    void doReqMyBuildingInfo(native::NetPacket& p);
    void doReqStoreInfoChange(native::NetPacket& p);
    void doReqShopInfo(native::NetPacket& p);
    void doReqDuanzaoResult(native::NetPacket& p);

    std::optional<std::string> pendingName_;
};
