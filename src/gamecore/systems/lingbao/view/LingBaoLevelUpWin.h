// The spirit treasure level-up window "LingBaoLevelUpWin": one treasure's
// effect, name and stage, its current attributes (at most three lines) with
// the next stage's gains, the fight value and its gain, the progress toward
// the next stage, and the cost: the needed item's slot, name and owned count,
// or the max mark at the last stage. Its train button sends one train of the
// treasure per press; train answers refresh it. A tap on the background
// closes it.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "config/AttributeType.h"

namespace engine {
class LoadingBar;
class Text;
class Widget;
}  // namespace engine

class BagSlot;
class CsbFileEffect;

class LingBaoLevelUpWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::LingBaoLevelUpWin;
    static constexpr const char* kLayoutPath = "lingbao/LingBaoLevelUpWin";
    static constexpr WindowTextParam kTextParam{WindowTextParam::Kind::Number, false, "the treasure's position (1 to 10)"};

    LingBaoLevelUpWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                      std::any param);
    static LingBaoLevelUpWin* find();

    void initView(int position);
    void updateView() override;
    int position() const { return position_; }

private:
    void updateData(const AttributeList& current, const std::optional<AttributeList>& next);

    int position_ = 0;
    int treasureId_ = 0;
    int needItem_ = 0;
    std::array<std::shared_ptr<engine::Text>, 3> attrName_, attrValue_, attrUp_;
    std::array<std::shared_ptr<engine::Widget>, 3> attrUpMark_;
    std::shared_ptr<engine::Text> name_, stage_, fight_, fightUp_, progress_, cost_, itemName_;
    std::shared_ptr<engine::Widget> fightUpMark_, consume_, max_, effectPanel_;
    std::shared_ptr<engine::LoadingBar> bar_;
    std::shared_ptr<BagSlot> slot_;
    std::shared_ptr<CsbFileEffect> effect_;
};
