// The ring contest's result "LeiTaiSaiResultWin": after rounds 1 to 3 the
// next round (a win, or the lost semi-final) or the stage reached with its
// reward (an early loss); after the third-place match and the final the
// place with its title, and for the heaven champion the fashion figure. The
// loss and final panels claim the reward (183, 126) on confirm.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/shenjiefenghuo/model/KuaFuLeiTaiModel.h"

class BagSlot;
class CsbFileEffect;
class ShowModelNode;

class LeiTaiSaiResultWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::LeiTaiSaiResultWin;
    static constexpr const char* kLayout = "csd/shenjiefenghuo/LeiTaiSaiResultWin";
    static constexpr int kWinEffect = 12;
    static constexpr int kFailEffect = 13;

    LeiTaiSaiResultWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param);
    static std::shared_ptr<LeiTaiSaiResultWin> find();

    void updateView(const KuaFuLeiTaiModel::FightResult& result);
    // The texts the panels show for a result.
    static std::string winnerText(const KuaFuLeiTaiModel::FightResult& result);
    static std::string loserText(int round);
    static std::string finalText(int place, int listType);
    void pressOk();

    bool claimsReward() const { return claims_; }
    bool showsFashion() const { return fashion_ != nullptr; }
    const std::vector<std::shared_ptr<BagSlot>>& rewardSlots() const { return slots_; }
    engine::WidgetPtr panel(int n) const;

private:
    void normalPanel(const KuaFuLeiTaiModel::FightResult& result);
    void finalPanel(const KuaFuLeiTaiModel::FightResult& result);
    void titleArt(engine::Widget& panel, bool success);

    bool claims_ = false;
    std::shared_ptr<CsbFileEffect> anim_title_;
    std::shared_ptr<ShowModelNode> fashion_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
};
