// The chaos treasure window "HunDunMiBaoWin": the showcase (the pet or a
// holy artifact with its skill), the draw panel (a board of 14 prizes, the
// free, single and ten draws, the personal and all-server histories) and
// the exchange panel (items bought with chaos tears in two level tiers),
// and the countdown to the end of the server day. A draw runs the roulette
// over the board for a little over 3 s before it is sent; closing the
// window meanwhile still sends it. Paid results go to the shared
// draw-result window.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/act_reward_display/model/DrawRoulette.h"
#include "gamecore/systems/act_reward_display/view/HistoryList.h"
#include "gamecore/systems/hundunmibao/model/HunDunMiModel.h"

class BagSlot;
class Callback;
class CsbFileEffect;
class ShowModelNode;
namespace engine {
class Button;
class ListView;
class Text;
class Widget;
class ImageView;
}  // namespace engine

class HunDunMiBaoWin : public GUIWindow, public HunDunMiBaoViews {
public:
    static constexpr const char* kLayout = "hundunmibao/HunDunMiBaoWin";
    static constexpr const char* kHistoryRow = "csd/hundunmibao/history_item.csb";
    static constexpr const char* kExchangeRow = "csd/hundunmibao/exchange_item.csb";
    static constexpr const char* kLegendMark = "ui/common_/legend_gouyu.png";
    static constexpr int SHOW_ITEM_COUNT = 14;
    static constexpr float kDrawTime = 3.0f, kDrawTick = 0.2f;
    static constexpr int kPetModel = 1102, kPetSkill = 721, kFrameEffect = 2, kExchangeEffect = 51;

    HunDunMiBaoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);

    void active() override;
    void destroy() override;

    void FlushPanelMiBao() override;
    void FlushMiBaoBtns(std::optional<int> freeTime) override;
    void ShowReward() override;
    void SetSelectItem(std::optional<int> index) override;
    void FlushHunDunLeiCount() override;
    void FlushListMyHistory() override;
    void FlushPanelExchange() override;
    void FlushListAllServerHistory() override;
    void onNextDay() override;

    void OnClickBtnGetOne();
    void OnClickBtnGetTen();
    void PlayLotteryAnim(int label_id, int lottery_type);
    void selectTab(int tab);
    void showExchange(bool on);

    // "恭喜%s获得%s" with the currency's name for item id 0.
    static std::string historyText(const HunDunMiModel::HistoryEntry& e);
    // Where board slot i (1 to 12) stands, from the grid's start.
    static engine::Vec2 ringOffset(int i);

    const std::shared_ptr<BagSlot>& slot(int i) const { return slots_mibao_[static_cast<std::size_t>(i - 1)]; }
    int legendMarks(int i) const;
    std::optional<int> pendingKind() const { return lottery_type_; }
    std::optional<int> curBtnIndex() const { return cur_btn_index_; }
    std::optional<int> selectedSlot() const { return selected_; }
    bool drawing() const { return roulette_.running(); }
    int tab() const { return btn_index_; }

private:
    void InitCommon();
    void InitPanelMiBao();
    void InitPanelExchange();
    void FlushGridAward();
    void FlushListExchange();
    std::shared_ptr<BagSlot> CreateSlot(engine::Widget& parent);
    engine::WidgetPtr CreateHistoryItem(const HunDunMiModel::HistoryEntry& e);
    engine::WidgetPtr CreateExchangeItem(const HunDunMiModel::ExchangeEntry& first,
                                         const HunDunMiModel::ExchangeEntry* second);
    void fillExchangeHalf(engine::Widget& half, const HunDunMiModel::ExchangeEntry& e);
    void setDrawButtons(bool on);
    void setFreeButton();
    static bool legendary(int itemId);
    void addLegendMarks(BagSlot& slot, std::vector<engine::WidgetPtr>* keep);

    std::shared_ptr<engine::Widget> mibao_, exchange_, showMibao_, showExchange_, layoutFree_;
    std::shared_ptr<engine::Text> remain_, freeRemain_, hdzl_, hdzlNum_;
    std::shared_ptr<engine::Button> btnFree_, btn1_, btn10_, tab1_, tab2_;
    std::shared_ptr<engine::ListView> allHistory_, myHistory_, exchangeList_;
    std::array<std::shared_ptr<BagSlot>, SHOW_ITEM_COUNT> slots_mibao_;
    std::array<std::vector<engine::WidgetPtr>, SHOW_ITEM_COUNT> marks_;
    std::shared_ptr<CsbFileEffect> img_lottery_frame_;
    std::vector<std::shared_ptr<BagSlot>> exchangeSlots_;
    std::shared_ptr<ShowModelNode> showModel_;
    int num_1_ = 0, num_10_ = 0;
    std::optional<int> cur_btn_index_;
    std::optional<int> label_id_, lottery_type_;
    std::optional<int> selected_;
    int f_time_ = 0;
    int btn_index_ = 1;
    DrawRoulette roulette_;
    HistoryList allRows_, myRows_;
    Callback* myHistoryRefresh_ = nullptr;
};
