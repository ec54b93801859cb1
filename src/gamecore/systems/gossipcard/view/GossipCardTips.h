// The three small windows of the gossip cards:
// - "GossipCardItemTip": one card with its main and secondary attribute, the
//   ceiling of the secondary one, the level it needs, its fight value, its
//   set with the three tiers (green when the given deck reaches them) and the
//   deck's worn cards of that set on a small diagram; the buttons the item
//   tips give it (each runs its action with the tip's card, then closes it);
// - "GossipCardShowTip": one reached set tier with the deck's cards of the set;
// - "GossipCardAttrTip": the summed attributes of a deck and its fight value.
// Each is filled once, right after it opens.
// Game thread only.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/gossipcard/model/GossipCardModel.h"
#include "gamecore/systems/gossipcard/view/GossipCardDeck.h"
#include "gamecore/systems/tips/view/TipsWindow.h"

namespace engine {
class Button;
class ImageView;
class ListView;
}  // namespace engine

class BagSlot;

namespace gossiptips {
// The markup of a tier text: the colour mark, the size and the lines.
std::string tierMarkup(const std::string& colour, int minCount, const std::vector<std::string>& lines,
                       const char* firstGap = "  ");
// Appends a rich-text block of the markup to the list (twice its width, 25 a line).
void addTierText(engine::ListView& list, const std::string& markup, std::size_t lines);
// The worn cards of a deck by position, from the list the tips are given.
GossipCardModel::CardMap byPosition(const std::vector<GossipCardRecord>& wear);
// Draws the worn cards of the set on the diagram; returns their number.
int drawSetCards(engine::Widget& diagram, const GossipCardModel::CardMap& worn, int setId, float scale);
}  // namespace gossiptips

class GossipCardItemTip : public GUIWindow, public TipsCardWindow {
public:
    static constexpr const char* kWindowName = winnames::GossipCardItemTip;
    static constexpr const char* kLayoutPath = "gossipcard/GossipCardItemTip";
    static constexpr const char* kGreen = "{c=85f48a}";
    static constexpr const char* kGrey = "{c=686366}";
    // The tip's body (its layout's "Panel_1").
    static constexpr engine::Color3B kBody{0x1c, 0x24, 0x33};

    GossipCardItemTip(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                      std::any param);

    void setData(const GossipCardRecord& card, TipsStatus status, const std::vector<GossipCardRecord>& wear) override;
    void setIsWear(bool visible) override;
    void addBtn(const std::string& text, std::function<void(const GossipCardRecord&)> fn) override;
    const GossipCardRecord& getItem() const { return card_; }
    void closeWin();
    void destroy() override;

    // ---- what the tip shows: the tier lines, the buttons, the worn mark, the cards drawn ----
    const std::vector<std::string>& tierMarkups() const { return tiers_; }
    const std::vector<std::shared_ptr<engine::Button>>& buttons() const { return buttons_; }
    bool worn() const;
    int drawnCards() const { return drawn_; }

private:
    GossipCardRecord card_;
    std::shared_ptr<BagSlot> slot_;
    std::shared_ptr<engine::ImageView> ribbon_;
    std::vector<std::shared_ptr<engine::Button>> buttons_;
    std::vector<std::string> tiers_;
    std::vector<std::shared_ptr<engine::Widget>> drawnImages_;
    float counter_ = 0;
    int drawn_ = 0;
};

class GossipCardShowTip : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::GossipCardShowTip;
    static constexpr const char* kLayoutPath = "gossipcard/GossipCardShowTip";

    GossipCardShowTip(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                      std::any param);
    void setData(const gossipdeck::Reached& tier, const GossipCardModel::CardMap& wear);
    const std::vector<std::string>& tierMarkups() const { return tiers_; }

private:
    std::vector<std::string> tiers_;
};

class GossipCardAttrTip : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::GossipCardAttrTip;
    static constexpr const char* kLayoutPath = "gossipcard/GossipCardAttrTip";

    GossipCardAttrTip(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                      std::any param);
    void setData(const GossipCardModel::CardMap& wear);
    // The rows shown: attribute type -> value text.
    const std::map<int, std::string>& rows() const { return rows_; }

private:
    std::map<int, std::string> rows_;
};
