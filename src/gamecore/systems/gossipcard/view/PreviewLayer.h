// The catalogue page of "GossipCardWin": every set of the set table, two a
// row, each a small deck diagram of its cards; the chosen set's name, wearing
// condition, tier texts and the attribute total of the complete set; a link
// to the shop page where cards are obtained. It does not depend on what the
// player owns.
// Game thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gamecore/systems/gossipcard/config/GossipCardConfig.h"
#include "gamecore/systems/gossipcard/view/GossipCardWinView.h"

namespace engine {
class ListView;
}

class PreviewLayer : public GossipCardPage {
public:
    static constexpr const char* kLayout = "csd/gossipcard/preview_layer";
    static constexpr int SELECT_TAG = 101;
    static constexpr float kRowHeight = 232.0f;

    explicit PreviewLayer(std::string winName);
    void flushCardAttrData(const GossipCardConfig::SetRow* set, int index);

    // ---- what the page shows: its rows, the deck shown, the frames, the tiers and totals ----
    std::size_t rowCount() const;
    int current() const { return current_; }
    bool frameShown(int index) const;
    const std::vector<std::string>& tierMarkups() const { return tiers_; }
    const std::map<int, std::string>& totals() const { return totals_; }
    const std::shared_ptr<engine::Widget>& item(int index) const { return items_.at(static_cast<std::size_t>(index - 1)); }

private:
    std::shared_ptr<engine::Widget> makeItem(const GossipCardConfig::SetRow& set, int index);

    std::string winName_;
    std::vector<std::shared_ptr<engine::Widget>> items_;
    int current_ = 0;
    std::shared_ptr<engine::ListView> sets_, groupAttr_, nomAttr_;
    std::shared_ptr<engine::Widget> rowTemplate_;
    std::vector<std::string> tiers_;
    std::map<int, std::string> totals_;
};
