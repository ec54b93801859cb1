// The head-title window "headTitleWin": the hero's current level (name, icon,
// bonuses) beside the next one with its conditions (a fight value and, for
// some levels, a number of one item with its slot), the upgrade button that
// tests them in order before it asks the server, the help and
// become-stronger buttons, and the "点击晋升" hint while the hero has no
// level. The window changes only when an answer or a refresh comes.
// Game thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/headtitle/config/HeadTitleConfig.h"
#include "gamecore/systems/headtitle/view/HeadTitleViews.h"

namespace engine {
class Node;
class Text;
class Widget;
}  // namespace engine

class BagSlot;

class HeadTitleWin : public GUIWindow, public HeadTitleWinView {
public:
    static constexpr const char* kLayout = "headtitle/headTitleWin";
    static constexpr const char* kHintName = "guildArrow";
    static constexpr int kRows = 5;
    static constexpr int kUpgradeEffect = 5;
    static constexpr int kMallTab = 4;

    HeadTitleWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);
    ~HeadTitleWin() override;

    void updateHeadTitle(int level, bool isUpdate) override;
    void updateFightValue() override;
    void updateNumberChange() override;
    void updateCurPanel(int level);
    void updateNextPanel(int level);
    // The upgrade button's checks.
    void upgrade();

    // ---- inspection ----
    int shownLevel() const { return shownLevel_; }
    bool fightMet() const { return fightMet_; }
    bool itemMet() const { return itemMet_; }
    const std::optional<HeadTitleConfig::ItemCond>& neededItem() const { return neededItem_; }
    std::shared_ptr<engine::Node> hint() const;
    const std::shared_ptr<BagSlot>& itemSlot() const { return slot_; }

private:
    void checkAndShowGuildArrow(int level);
    // With a current side the next side stands right of it, the arrow
    // between; without one (level 0) the next side stands in the middle of
    // the window, with no arrow from the empty side.
    void placeSides(int level);
    void fillAttributes(const char* prefixName, const char* prefixValue, const AttributeList& attrs);
    static std::int64_t heroFightValue();

    int shownLevel_ = 0;
    std::int64_t fightCond_ = 0;
    bool fightMet_ = false;
    bool itemMet_ = true;
    std::optional<HeadTitleConfig::ItemCond> neededItem_;
    std::shared_ptr<engine::Node> hint_;
    std::shared_ptr<BagSlot> slot_;
    // The widgets of the next side, each with its place beside the current side.
    std::vector<std::pair<std::shared_ptr<engine::Widget>, float>> nextSide_;
};
