// The card page of "GossipCardWin": the deck shown (main or, once open, vice)
// with its eight positions, the set badges of the tiers it reaches and its
// fight value, and the card bag in rows of three, filtered by position. The
// page changes no card itself: the card tips wear and remove, on the deck
// this page tells the model it shows.
// Game thread only.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "gamecore/systems/gossipcard/model/GossipCardModel.h"
#include "gamecore/systems/gossipcard/view/GossipCardDeck.h"
#include "gamecore/systems/gossipcard/view/GossipCardWinView.h"

namespace engine {
class Button;
class ImageView;
class Layout;
class ListView;
class Text;
}  // namespace engine

class BagSlot;

class GossipCardLayer : public GossipCardPage, public GossipWearPage {
public:
    static constexpr const char* kLayout = "csd/gossipcard/gossip_card_layer";
    static constexpr int kPositions = 8;
    static constexpr int kSlotsPerRow = 3;
    static constexpr int kMinRows = 5;
    static constexpr const char* kTierWords[] = {"三", "五", "八"};

    explicit GossipCardLayer(std::string winName);
    ~GossipCardLayer() override;

    void update() override;
    void flushGossipWearWinData() override;
    void updateBagInfo() override;

    // ---- the player's taps ----
    void selectDeck(int deck);
    void clickFilter(int pos);
    // A click that began at the world point, offered to every position.
    void touchPositions(engine::Vec2 worldPoint);
    void clickPosition(int pos);
    void clickSlot(std::size_t index);
    void clickBadge(int badge);
    void clickAttr();

    // ---- what the page shows ----
    int deckShown() const { return deck_; }
    int filter() const { return filter_; }
    std::size_t bagRows() const { return rows_; }
    // The series shown in the filled slots, in slot order.
    std::vector<std::int64_t> shownSeries() const;
    const std::vector<gossipdeck::Reached>& reached() const { return reached_; }
    std::string fightText() const;
    std::string badgeImage(int badge) const;
    std::string positionImage(int pos) const;
    const std::shared_ptr<engine::ImageView>& positionView(int pos) const { return positions_[static_cast<std::size_t>(pos - 1)]; }

private:
    void resizeBag(std::size_t rows);

    std::string winName_;
    int deck_ = 0;
    int filter_ = 0;
    int lastTouched_ = 0;
    GossipCardModel::CardMap worn_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
    std::vector<std::optional<GossipCardRecord>> slotCards_;
    std::size_t rows_ = 0;
    std::vector<gossipdeck::Reached> reached_;
    std::array<std::shared_ptr<engine::ImageView>, kPositions> positions_;
    std::array<std::string, kPositions> positionPaths_;
    std::array<std::shared_ptr<engine::Button>, kPositions> filters_;
    std::array<std::shared_ptr<engine::ImageView>, 3> badges_;
    std::array<std::string, 3> badgePaths_;
    std::shared_ptr<engine::ListView> bag_;
    std::shared_ptr<engine::Widget> diagram_, marker_, fightbg_, getTip_;
    std::shared_ptr<engine::Text> fight_;
    std::shared_ptr<engine::Button> mainBtn_, viceBtn_;
};
