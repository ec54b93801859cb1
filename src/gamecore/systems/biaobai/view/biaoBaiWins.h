// The confession wall's two windows: "biaoBaiMainWin", the wall with a tab
// for all players' declarations and one for those made to the hero (a
// featured strip for the first gift, rows alternating from the right), and
// "biaoBaiSelectWin", where the hero picks a gift and an online friend,
// writes a declaration and sends it.
// Game thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/biaobai/model/biaoBaiModel.h"
#include "gamecore/systems/common/component/ScrollMenu.h"

class BagSlot;
namespace engine {
class CheckBox;
class ListView;
class Text;
class TextField;
class Widget;
}  // namespace engine

class biaoBaiMainWin : public GUIWindow, public biaoBaiViews {
public:
    static constexpr const char* kLayout = "biaobai/biaoBaiMainWin";
    static constexpr float kMaxTextWidth = 483.0f;

    biaoBaiMainWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);

    void openTab(int id);
    void onMenuClick(int id);
    void updateView(int tab) override;
    int selectedTab() const { return tab_; }
    // "2月12日—2月16日" for the activity's period; empty without one.
    static std::string periodText(double startTime, double endTime);
    // The text of a normal row before the size and colour marks.
    static std::string rowText(const biaoBaiModel::Declaration& d, int tab);

private:
    void createShowItemSpe(const biaoBaiModel::Declaration& d, int tab);
    void createShowItem(int position, const biaoBaiModel::Declaration& d, int tab);
    std::shared_ptr<engine::Widget> row_, rowSpe_;
    std::shared_ptr<engine::ListView> list_, strip_;
    ScrollMenu::MenuList menu_;
    int tab_ = 1;
};

class biaoBaiSelectWin : public GUIWindow, public biaoBaiViews {
public:
    static constexpr const char* kLayout = "biaobai/biaoBaiSelectWin";
    static constexpr std::size_t kMaxChars = 20;
    static constexpr const char* kTipKey = "biaobaiqiang_Yuanbao";

    biaoBaiSelectWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param);

    void initTypeItem() override;
    void showFriendView();
    void onClickSendBtn();

private:
    void createTypeItem(const biaoBaiModel::Gift& gift);
    void selectGift(const biaoBaiModel::Gift& gift, const std::shared_ptr<engine::Widget>& bg);
    void createFriendItem(std::int64_t id, const std::string& name, int iconId, int sex, std::uint32_t friendly);
    std::shared_ptr<engine::Widget> giftModel_, friendModel_, picker_, selectBg_, selectPic_;
    std::shared_ptr<engine::ListView> giftList_, friendList_;
    std::shared_ptr<engine::Text> switchText_, needName_, num_;
    std::shared_ptr<engine::TextField> input_;
    std::shared_ptr<engine::CheckBox> autoBuy_;
    std::shared_ptr<BagSlot> needSlot_;
    // The gift rows' slots: a slot's view leaves its row when the slot goes.
    std::vector<std::shared_ptr<BagSlot>> giftSlots_;
    std::weak_ptr<engine::Widget> selectedBg_;
    std::optional<biaoBaiModel::Gift> gift_;
    std::optional<std::int64_t> friendId_;
    std::string friendName_;
    bool giftsBuilt_ = false;
};
