// The daily first top-up window "firstTopUpWin": one tab per reward of the
// day (first top-up "首充", cumulative "累充") with its ingot target, the
// reward row of the selected tab, the showcase pictures with the combat
// figure of the showcase item, and the action button that leads to the
// recharge window until the reward is reached, claims it once it is, and
// reads "已领取" after. Until the first state message it shows day 1's
// rewards with no tabs and no action.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/firsttopup/model/FirstTopUpModel.h"

class BagSlot;
class CsbFile;
namespace engine {
class Button;
class ImageView;
class Text;
class TextAtlas;
class Widget;
}  // namespace engine

class FirstTopUpWin : public GUIWindow, public FirstTopUpViews {
public:
    static constexpr const char* kLayout = "firsttopup/firstTopUpWin";
    static constexpr const char* kCategory8Anim = "scene_effect/csd/firsttopup.csb";
    static constexpr int kSlotsPerRow = 7;

    FirstTopUpWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);
    void destroy() override;

    void stateArrived() override;

    // Replace the content of a reward panel with a reward row.
    void ItemsFirstShow(const std::vector<AwardRecord>& items);
    void ItemsAddShow(const std::vector<AwardRecord>& items);
    // The refresh of tabs, showcase and actions.
    void BtnFirstAndAdd(const std::vector<int>& statuses, const FirstTopUpModel::Data& data,
                        const dailyrechargeconf::Day& day);
    // The action update of one mode.
    void isGetWinAndRechargeMoney(const std::vector<int>& statuses, int mode);
    // Selects the tab of a mode (1 first top-up, 2 cumulative).
    void selectTab(int mode);

    // The category of a showcase item by its item type.
    static int categoryOf(int itemId);
    // The combat figure of an item: of its template's static attributes, 0 without.
    static long long fightOf(int itemId);
    static std::string headText(int mode, int yuanbao);

    int selectedTab() const { return selected_; }
    std::shared_ptr<engine::Widget> tab(int mode) const;
    const std::vector<std::shared_ptr<BagSlot>>& slots(int mode) const { return mode == 1 ? firstSlots_ : addSlots_; }
    bool animationShown() const { return anim_ != nullptr; }

private:
    std::vector<std::shared_ptr<BagSlot>> ShowItemsPos(const std::vector<AwardRecord>& items,
                                                       engine::Widget& panel);
    void showTabState(int mode);
    void setRightShowcase(int itemId, int category);
    void setFight(long long value);
    void buildTabs(const dailyrechargeconf::Day& day);

    std::shared_ptr<engine::Widget> panelFirst_, panelAdd_, panelMan_, addAwardLeft_, sprite2_, panel5_;
    std::shared_ptr<engine::ImageView> leftIcon_, rightIcon_, zhuangbei_, switchPic_, headTitle_;
    std::shared_ptr<engine::Widget> fightHost_;
    std::shared_ptr<engine::TextAtlas> fight_;
    std::shared_ptr<engine::Text> head_, actionLabel_;
    std::shared_ptr<engine::Button> btnCharge_, btnTopUp_;
    std::vector<std::shared_ptr<BagSlot>> firstSlots_, addSlots_;
    std::vector<std::shared_ptr<engine::Widget>> tabs_;
    std::shared_ptr<CsbFile> anim_;
    int selected_ = 0;
};
