// The fireworks page "烟花汇演" (the three set-off rows with their awards and
// costs, the player's gifts, the wish wall), the firing dialog
// "FestivalYanHuaDialog" and the wall window "FestivalYanHuaWall".
// Game thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/festivalActivity/model/FestivalDaJiYanHuaModel.h"
#include "gamecore/systems/festivalActivity/view/EventPage.h"

template <typename T>
class GUIListView;
class BagSlot;

namespace yanhuatext {
// "{fs=18}" and the page's wall line of the entry (the firer escaped).
std::string pageLine(const YanHuaWallEntry& e);
// "{fs=18}" and the wall window's line (firer and wish escaped).
std::string wallLine(const YanHuaWallEntry& e);
// The entry's local time: "12月25日 20:5".
std::string timeText(std::uint32_t timestamp);
}  // namespace yanhuatext

class FestivalDaJiYanHuaLayer : public EventPage, public YanHuaPageView {
public:
    static constexpr const char* kLayout = "csd/festivalActivity/festivalDaJiYanHuo";
    static constexpr const char* kItemLayout = "csd/festivalActivity/festivalYanHuaNode";
    explicit FestivalDaJiYanHuaLayer(const EventPageArgs& args);
    ~FestivalDaJiYanHuaLayer() override;
    static void registerPage();

    void update(int curIndex) override;
    void updateRewardItem() override;
    void updateMyGift() override;
    void updateWall() override;
    void OnClickBtnRanFang(int index);

    std::size_t rewardSlotCount(int kind) const;
    std::size_t giftSlotCount() const { return gifts_.size(); }
    std::size_t wallRows() const;
    const std::vector<std::shared_ptr<BagSlot>>& rewardSlots() const { return rewards_; }

private:
    std::vector<std::shared_ptr<BagSlot>> rewards_;
    std::vector<std::shared_ptr<BagSlot>> gifts_;
    std::unique_ptr<GUIListView<YanHuaWallEntry>> wall_;
};

class FestivalYanHuaDialog : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::FestivalYanHuaDialog;
    static constexpr const char* kLayout = "festivalActivity/FestivalYanHuaDialog";
    static constexpr const char* kDefaultWish = "祝大家圣诞快乐！";

    FestivalYanHuaDialog(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                         std::any param);
    static std::shared_ptr<FestivalYanHuaDialog> find();

    void updateView() override;
    void RequestFangYanHua(bool isAutoBuy);
    // The set-off button; does nothing before the kind's setting arrived.
    void clickRanFang();
    void setWish(const std::string& wish);
    std::string wish() const;
    void toggleAutoBuy();
    bool autoBuyShown() const;
    bool hasAction() const { return ready_; }

private:
    bool ready_ = false;
    std::shared_ptr<BagSlot> cost_;
};

class FestivalYanHuaWall : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::FestivalYanHuaWall;
    static constexpr const char* kLayout = "festivalActivity/FestivalYanHuaWall";
    static constexpr const char* kItemLayout = "csd/festivalActivity/festivalYanHuaWallItem";

    FestivalYanHuaWall(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param);
    ~FestivalYanHuaWall() override;
    static std::shared_ptr<FestivalYanHuaWall> find();

    void updateView() override;
    std::size_t rows() const;

private:
    std::unique_ptr<GUIListView<YanHuaWallEntry>> list_;
};
