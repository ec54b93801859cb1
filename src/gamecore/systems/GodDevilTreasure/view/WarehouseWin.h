// The treasure warehouse window "WarehouseWin": the god-devil treasure's
// drawn treasures as a grid of rows of five (at least five rows), claimed
// all at once, as a chosen set, or one at a time from the item tooltip.
// The window only sends claims; it redraws from the model's warehouse each
// time the server changes it, which clears the choice.
// Game thread only.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/GodDevilTreasure/model/GodDevilTreasureModel.h"

class BagSlot;
namespace engine {
class Button;
class ImageView;
class ListView;
}  // namespace engine

class WarehouseWin : public GUIWindow, public WarehouseViews {
public:
    static constexpr const char* kLayout = "GodDevilTreasure/WarehouseWin";
    static constexpr const char* kCheckMark = "ui/common_/check_box.png";
    static constexpr int kColumns = 5, kMinRows = 5;
    static constexpr float kCellWidth = 82, kCellHeight = 90, kColumnGap = 25;

    WarehouseWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);

    void updateItems() override;
    void changeToSelectModel(bool on);
    void claimAll();
    void claimChosen();
    void tapCell(int index);

    // Rows needed for a number of records.
    static int rowsFor(std::size_t records);
    int rows() const { return rows_; }
    bool choosing() const { return choosing_; }
    const std::vector<UserItem>& records() const { return records_; }
    const std::vector<bool>& chosen() const { return chosen_; }
    const std::shared_ptr<BagSlot>& cell(int index) const { return cells_.at(index); }
    bool marked(int index) const;

private:
    void addRow();

    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::Button> selectGet_, notSelect_;
    std::map<int, std::shared_ptr<BagSlot>> cells_;
    std::map<int, std::shared_ptr<engine::ImageView>> marks_;
    std::vector<UserItem> records_;
    std::vector<bool> chosen_;
    int rows_ = 0;
    bool choosing_ = false;
};
