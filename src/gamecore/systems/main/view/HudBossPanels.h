// The boss side of the HUD's left panel: the boss target bar (the name cut
// before its first "(" with the health in brackets, the level and the
// health bar), the boss shield bar, and the damage statistics panel's
// contents: its ranking, the own row, the window its button opens and the
// sealed-beast score row with its award slots. The frame's operations of
// the same names forward here.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gamecore/systems/main/view/HudPart.h"

class BagSlot;
class BossHPBar;
namespace engine {
class Text;
}  // namespace engine

class HudBossPanels : public HudPart {
public:
    explicit HudBossPanels(MainPanel& hud);
    ~HudBossPanels();

    // Construction steps, in the frame's order.
    void initBossPanel();
    void initStatisticsPanel();
    // The boss bar and the award slots go.
    void destroy();

    // The target boss's bar: shown (or updated, at every hit) or hidden. The
    // corner's rows slide away when the bar comes and back when it goes.
    void showBossHpBar(bool isShow, std::optional<std::string_view> bossName, std::optional<std::int64_t> hp,
                       std::optional<std::int64_t> maxhp, std::optional<int> level);
    void updateBossBlood(std::int64_t curHp, std::int64_t maxHp);
    void initBossBUffview(std::int64_t change, std::int64_t maxnumber);
    void updateBossBuffview(std::int64_t change, std::int64_t maxnumber);
    void hide_bossBuff();
    void setShowStatisticsWindowName(std::string windowName);
    void updateFBStatisticsInfo(const std::optional<std::vector<HudRankEntry>>& rankInfo, std::optional<int> selfRank,
                                std::int64_t selfValue, const std::optional<std::string>& guildName);
    void updateFyysScorePanel(std::int64_t score, int awardGrade, int flag, int awardCount);
    void fillShown(HudShown& out) const;

    // The boss target bar; whether the boss bar shows; the sealed-beast
    // award slots by grade.
    const engine::WidgetPtr& targetPanel() const { return target_; }
    bool isBossPanelShowing() const { return bossPanelShown_; }
    const std::map<int, std::shared_ptr<BagSlot>>& fyysAwards() const { return fyysAwards_; }

private:
    engine::WidgetPtr target_;
    bool bossPanelShown_ = false;
    std::shared_ptr<engine::Text> Text_bossbuff_time;
    std::optional<std::string> statisticsWindowName;
    int fyyscurAwardGrade = 0;
    std::map<int, std::shared_ptr<BagSlot>> fyysAwards_;
    std::shared_ptr<engine::Text> bossName_, bossLevel_;
    std::unique_ptr<BossHPBar> bossHPView_;
    std::string bossNameShown_;
    std::array<std::pair<std::shared_ptr<engine::Text>, std::shared_ptr<engine::Text>>, 3> rankTable_{};
    std::shared_ptr<engine::Text> selfRank_, selfScore_, playerName_;
};
