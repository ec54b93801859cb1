// The actions on another player that the chat window's sender menu and the
// other-player panel offer, by the hero's and the player's relations: view
// and private chat always; a team button, a friend or gift button, a sect
// button and the blacklist button as the relations allow, in one order.
// A player's team and sect are -1 when the player is offline, so neither
// team nor sect rule then offers a button.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace senderactions {

inline constexpr const char* kViewInfo = "查看信息";
inline constexpr const char* kChat = "私聊";
inline constexpr const char* kApplyTeam = "申请入队";
inline constexpr const char* kInviteTeam = "邀请入伍";
inline constexpr const char* kAddFriend = "申请好友";
inline constexpr const char* kInviteSect = "邀请入宗";
inline constexpr const char* kApplySect = "申请入宗";
inline constexpr const char* kBlacklist = "拉黑";
inline constexpr const char* kGift = "赠送";

struct Relations {
    std::int64_t heroTeam = 0;
    std::int64_t heroSect = 0;
    int heroLevel = 0;
    std::int64_t playerTeam = 0;
    std::int64_t playerSect = 0;
    int playerLevel = 0;
    bool isFriend = false;
    bool isBlack = false;
    // The level that opens the friends feature; none when it has no level.
    std::optional<int> friendLevel;
};

inline std::vector<const char*> titles(const Relations& r) {
    std::vector<const char*> out = {kViewInfo, kChat};
    if (r.heroTeam <= 0 && r.playerTeam > 0) out.push_back(kApplyTeam);
    if (r.heroTeam > 0 && r.playerTeam == 0) out.push_back(kInviteTeam);
    if (!r.isFriend && r.friendLevel && r.playerLevel >= *r.friendLevel && r.heroLevel >= *r.friendLevel) {
        out.push_back(kAddFriend);
    }
    if (r.heroSect >= 1 && r.playerSect == 0) out.push_back(kInviteSect);
    if (r.playerSect >= 1 && r.heroSect == 0) out.push_back(kApplySect);
    if (!r.isBlack) out.push_back(kBlacklist);
    if (r.isFriend) out.push_back(kGift);
    return out;
}

}  // namespace senderactions
