// The two small windows the soul blade window opens over itself, each for one twin (kind 1 soul blade,
// 2 spirit shield):
// - "HunRenLingDunAttrDanTips": the twin's pill (灵丹): used count out of the limit, the bonus of the used
//   pills and of one more, the bag count, and a button that uses one pill (checked: the limit first, then the
//   bag; nothing is sent when either fails);
// - "HunRenLingDunSkillTips": one passive skill of a twin with its text now and at the next level and the
//   stage and quality that bring it (or that activate it while it is not learned).
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "config/AttributeType.h"

namespace engine {
class LoadingBar;
class Text;
}  // namespace engine

class BagSlot;

class HunRenLingDunAttrDanTips : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::HunRenLingDunAttrDanTips;
    static constexpr const char* kLayoutPath = "hunrenlingdun/HunRenLingDunAttrDanTips";
    static constexpr const char* kNoPill = "背包里没有灵丹";

    HunRenLingDunAttrDanTips(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param);
    // The purchase listener (at start-up): registered once, for the life of
    // the client; it does nothing while the tips are closed.
    static void listenPurchases();
    static HunRenLingDunAttrDanTips* find();
    // Opens the window and fills it.
    static void createTipWin(int used, int limit, int pillId, const AttributeList& attrs, int kind);

    void setTip(int used, int limit, int pillId, const AttributeList& attrs, int kind);
    void udpateLindanMedicine(int used);
    int GetUsedNum() const { return used_; }
    // Re-reads the pill's bag count (after a purchase).
    void updateNumberChange();
    void clickUse();
    int twinKind() const { return kind_; }

private:
    int used_ = 0;
    int limit_ = 0;
    int pillId_ = 0;
    int kind_ = 0;
    AttributeList attrs_;
    std::shared_ptr<BagSlot> slot_;
    std::shared_ptr<engine::Text> leftNum_;
};

class HunRenLingDunSkillTips : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::HunRenLingDunSkillTips;
    static constexpr const char* kLayoutPath = "hunrenlingdun/HunRenLingDunSkillTips";
    // The skill whose text takes a number from the spirit shield's first total attribute.
    static constexpr int kShieldSkill = 757;

    using GUIWindow::GUIWindow;
    void Show(int skillId, int kind);

    // The number skill 757 shows at a level: floor(V * p), V the shield's first total value (270 while the
    // list is empty), p 0.003 at level 1, 0.005 at level 2, 1 otherwise.
    static long long shieldSkillValue(int level, bool forNext);
};
