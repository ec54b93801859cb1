// The read-only view "dragonSuitWatchWin" of another player's dragon souls:
// that player's figure, the ten parts with their levels, the two suit skills
// and the summary with that player's dragon-soul fighting power. No part
// panel, no requests of its own and no red dot: the opener asks for the
// player's list with (7, 47), and every reply redraws the view.
// Game thread only.
#pragma once

#include <any>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/dragonSoul/view/DragonSoulLook.h"
#include "gamecore/systems/dragonSoul/view/DragonSoulViews.h"

class ShowModelNode;

class DragonSuitWatchWin : public GUIWindow, public DragonSuitWatchView {
public:
    static constexpr const char* kLayout = "dragonSoul/dragonSuitWatchWin";

    DragonSuitWatchWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param);

    void upDataEquPanelInfo() override;
    void refreshLeftAttri() override;

    void touchPart(int k);
    void clickSkill(int kind);
    void clickClose();

    int curPos() const { return curPos_; }
    const dragonsoullook::DragonSoulRing& ring() const { return *ring_; }
    // The figure shown, none without the player's record.
    const std::shared_ptr<ShowModelNode>& figure() const { return figure_; }

private:
    void buildFigure();

    std::unique_ptr<dragonsoullook::DragonSoulRing> ring_;
    std::shared_ptr<ShowModelNode> figure_;
    int curPos_ = 0;
};
