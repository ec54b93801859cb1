// The stage window "kfBossFubenSceneWin" inside the cross-server boss
// dungeon: one of three stage panels (the kills and the stage buff; the
// three camp targets with their beaten marks; the boss's health, the owner
// and the claim button), the player's score on each, and the time left in
// the run, read from the game clock at each tick. The model opens it on the
// first stage message and feeds it; its buttons walk the hero to the stage's
// targets (auto-fight on arrival while the HUD is open) or open the
// in-dungeon ranking.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/Timer.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/kfbossfuben/model/kfBossFubenModel.h"

class BagSlot;
namespace engine {
class Text;
class Widget;
}  // namespace engine

class kfBossFubenSceneWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::kfBossFubenSceneWin;
    static constexpr const char* kLayout = "csd/kfbossfuben/kfBossFubenSceneWin";

    kfBossFubenSceneWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                        std::any param);
    ~kfBossFubenSceneWin() override;
    static std::shared_ptr<kfBossFubenSceneWin> find();

    void switchPanel();
    void updatePanel1(int kills, int buffLv);
    void updatePanel2(const std::vector<KfBossTarget>& rows, int buffLv);
    void updatePanel3(int hp, int ownerCamp, const std::string& ownerName, bool mine);
    // The server's answer to a claim says nobody owns the boss: stage 3
    // shows no owner camp and no owner, the claim button stays, and the
    // hero walks to the boss as a claim with no owner does.
    void noOwner();
    void updateJifen();
    void destroy() override;

    // A buff's bonus text at a level: the first attribute value of the level
    // scaled, followed by "%"; "0%" for no level or no such row.
    static std::string buffBonus(int buffId, int buffLv, double scale);
    bool counting() const { return !downCountTimer_.isIdle(); }
    std::optional<int> thirdGuildCamp() const { return thirdGuildCamp_; }
    std::optional<int> thirdBossIndex() const { return thirdBossIndex_; }

private:
    void startTime();
    // The time left in the run: while the activity runs, the schedule's; else 0.
    static double runLeft();
    void onClaim();
    static void walkTo(std::optional<float> x, std::optional<float> y);

    std::shared_ptr<engine::Widget> panels_[3];
    std::shared_ptr<engine::Text> downCount_;
    std::array<std::optional<std::pair<int, int>>, 3> targets_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
    std::optional<int> thirdGuildCamp_;
    std::optional<int> thirdBossIndex_;
    double deadline_ = 0.0;  // server time at which the run ends
    Timer downCountTimer_;
};
