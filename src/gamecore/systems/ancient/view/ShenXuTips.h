// The two small windows of the divine-artifact page:
// - "LingXianDanTips": one pill (kind 2 the spirit pill 灵丹, 1 the immortal
//   pill 仙丹) of one divine artifact: the item with the bag's count, what the
//   pills used give each attribute and what one more gives, and a use button
//   that asks the server (nothing is checked first). The pill reply redraws
//   it while it is open.
// - "ShenXuSkillTips": the combined skill of both divine artifacts, its level
//   texts and the stage and star each must reach; filled once, when made.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

class BagSlot;

class LingXianDanTips : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::LingXianDanTips;
    static constexpr const char* kLayoutPath = "ancient/LingXianDanTips";

    LingXianDanTips(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                    std::any param);

    void setInfo(int shenQiId, int itemId, int danType);
    void updateNumberChange();
    void clickUse();

private:
    std::optional<int> shenQiId_;
    std::optional<int> itemId_;
    std::optional<int> danType_;
    std::shared_ptr<BagSlot> slot_;
};

class ShenXuSkillTips : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::ShenXuSkillTips;
    static constexpr const char* kLayoutPath = "ancient/ShenXuSkillTips";

    ShenXuSkillTips(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                    std::any param);
};
