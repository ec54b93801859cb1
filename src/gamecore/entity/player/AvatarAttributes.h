// The values the server sends about a player figure that its looks do not
// show: the sect line and the team, sex, job, standing, the frames of its
// icon and speech bubble, fight value, VIP level, home server, the camp
// battle's values, the levels of rebirth and the ring, and the
// combat rates. Owned by its figure, which offers them under its own names
// (Avatar.h) and adds what their changes cause (the name colour, the HUD).
// Unset values stay unset until the server sends one. Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

class AvatarAttributes {
public:
    // ---- sect line and team ----
    void setGuildId(std::int64_t id) { guildId_ = id; }
    const std::optional<std::int64_t>& guildId() const { return guildId_; }
    void setTeamId(std::int64_t id) { teamId_ = id; }
    const std::optional<std::int64_t>& teamId() const { return teamId_; }
    void setPKMode(int mode) { pkMode_ = mode; }
    const std::optional<int>& pkMode() const { return pkMode_; }
    void setGuildName(std::string name) { guildName_ = std::move(name); }
    const std::string& guildName() const { return guildName_; }
    void setGuildTitle(std::string title) { guildTitle_ = std::move(title); }
    const std::string& guildTitle() const { return guildTitle_; }
    void setGuildCamp(int camp) { guildCamp_ = camp; }
    int guildCamp() const { return guildCamp_; }
    void setHeadTitle(int level) { headTitle_ = level; }
    std::optional<int> headTitle() const { return headTitle_; }
    void setJingjie(int level) { jingjie_ = level; }
    std::optional<int> jingjie() const { return jingjie_; }

    // ---- the person ----
    void setSex(int sex) { sex_ = sex; }
    const std::optional<int>& sex() const { return sex_; }
    void setJob(int job) { job_ = job; }
    std::optional<int> job() const { return job_; }
    void setSocial(int social) { social_ = social; }
    std::optional<int> social() const { return social_; }
    void setBubbleId(int id) { bubbleId_ = id; }
    int bubbleId() const { return bubbleId_.value_or(0); }
    void setIconFrameId(int id) { iconFrameId_ = id; }
    int iconFrameId() const { return iconFrameId_.value_or(0); }
    void setFightValue(std::int64_t value) { fightValue_ = value; }
    std::optional<std::int64_t> fightValue() const { return fightValue_; }
    void setVIP(int vip) { vip_ = vip; }
    std::optional<int> vip() const { return vip_; }
    void setPlatformId(int id) { platformId_ = id; }
    int platformId() const { return platformId_; }
    void setServerId(int id) { serverId_ = id; }
    int serverId() const { return serverId_; }

    // ---- camp battle and levels ----
    void setJingPo(std::int64_t v) { jingPo_ = v; }
    std::optional<std::int64_t> jingPo() const { return jingPo_; }
    void setCampVocation(int v) { campVocation_ = v; }
    std::optional<int> campVocation() const { return campVocation_; }
    void setCampScore(std::int64_t v) { campScore_ = v; }
    std::optional<std::int64_t> campScore() const { return campScore_; }
    void setCampCoin(std::int64_t v) { campCoin_ = v; }
    std::optional<std::int64_t> campCoin() const { return campCoin_; }
    void setZhuanshengLevel(int v) { zhuanshengLevel_ = v; }
    std::optional<int> zhuanshengLevel() const { return zhuanshengLevel_; }
    void setJieZhiLevel(int v) { jiezhiLevel_ = v; }
    std::optional<int> jieZhiLevel() const { return jiezhiLevel_; }

private:
    std::optional<std::int64_t> guildId_;
    std::optional<std::int64_t> teamId_;
    std::optional<int> pkMode_;
    std::string guildName_;
    std::string guildTitle_;
    int guildCamp_ = 0;
    std::optional<int> headTitle_;
    std::optional<int> jingjie_;

    std::optional<int> sex_;
    std::optional<int> job_;
    std::optional<int> social_;
    std::optional<int> bubbleId_;
    std::optional<int> iconFrameId_;
    std::optional<std::int64_t> fightValue_;
    std::optional<int> vip_;
    int platformId_ = 0;
    int serverId_ = 0;

    std::optional<std::int64_t> jingPo_;
    std::optional<int> campVocation_;
    std::optional<std::int64_t> campScore_;
    std::optional<std::int64_t> campCoin_;
    std::optional<int> zhuanshengLevel_;
    std::optional<int> jiezhiLevel_;
};
