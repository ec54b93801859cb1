// The store window of the two mystery stores, one class registered under
// each store's window name with its model ("MysteryStore", "MysteryLimitBuy"):
// six goods panels (prices, discount, sold-out mask, buy with its confirm),
// the refresh button with its cost (free while free refreshes remain), the
// two countdown labels the model writes, the preview button, and for the
// limited store the featured wing with the fragment progress and the
// warning before a refresh throws rare goods away. Also the preview window
// of each store: rows of four item icons.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/mysterystore/model/MysteryStoreModel.h"

class BagSlot;
namespace engine {
class Text;
}

class MysteryStoreWin : public GUIWindow, public MysteryStoreViews {
public:
    static constexpr const char* kLayout = "mysterystore/MysteryStore";
    static constexpr int kPanels = 6;

    MysteryStoreWin(MysteryStoreModel& model, engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                    engine::NodePtr frame, std::any param);

    void updateData(const MysteryInfo& info) override;
    void showActivityTime(const std::string& text) override;
    void showRefreshTime(const std::string& text) override;
    void refresh();

    // The discount as its Chinese numeral and "折"; empty outside 1 to 10.
    static std::string discountText(int discount);
    // Whether a refresh throws away rare goods still for sale.
    static bool hasUnsoldRare(const std::vector<MysteryGoods>& list);
    std::shared_ptr<BagSlot> slot(int panel) const;

private:
    void fillPanel(int panel, const MysteryGoods& goods);
    void buy(int panel, const MysteryGoods& goods);
    void showWing(const MysteryInfo& info);

    MysteryStoreModel& model_;
    std::optional<int> freeRefreshCount_;
    std::vector<MysteryGoods> list_;
    int wingId_ = 0;
    std::optional<int> wingModelID_;
    std::array<std::shared_ptr<BagSlot>, kPanels> slots_{};
    std::shared_ptr<engine::Text> activityTime_, refreshTime_, cost_;
};

class MysteryAwardWin : public GUIWindow {
public:
    static constexpr const char* kLayout = "mysterystore/MysteryAwardWin";
    static constexpr int kPerRow = 4;
    MysteryAwardWin(const MysteryTwin& twin, engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                    engine::NodePtr frame, std::any param);
    std::size_t rows() const;
    std::size_t icons() const { return slots_.size(); }

private:
    std::vector<std::shared_ptr<BagSlot>> slots_;
};
