// A page of the card window "HundunCardWin": the cards of one group (layout
// "csd/HundunCard/HundunCardLayer"), by colour then card id, both descending,
// four to a row. Every card is first drawn as not owned (its dot: the bag
// holds its activation cost), then the owned ones are redrawn from the
// model. A tap on a card opens "HundunCardUpstepWin" on it; the go button
// uncovers or opens the god-equipment hall on its chaos-card page.
//
// A plain object that the window creates once per tab and puts into its
// content area; the window's tree holds the page's view.
// Game thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "gamecore/systems/hunduncard/view/HundunCardViews.h"

namespace engine {
class Button;
class ImageView;
class ListView;
}  // namespace engine

class HundunCardCell;

class HundunCardLayer : public HundunCardPageView {
public:
    static constexpr const char* kLayout = "csd/HundunCard/HundunCardLayer";
    static constexpr const char* kBackground = "async_ui/hunduncard/bg.png";
    static constexpr int kPerRow = 4;

    // Throws std::runtime_error when the layout cannot be used.
    explicit HundunCardLayer(std::string_view windowName);

    // Shows group id.
    void update(int id);
    void updateCardInfo() override;
    void updateSingleCardInfo(int cardId, int star) override;
    void onHide() {}
    void destroy() {}

    // The go button's action.
    static void onGo();

    const engine::NodePtr& view() const { return view_; }
    int tagId() const { return tagId_; }
    // The card ids in the order shown.
    const std::vector<int>& cardOrder() const { return order_; }
    // The card's item on this page, or none.
    HundunCardCell* cardItem(int cardId) const;

private:
    void drawOwned(HundunCardCell& cell, int star);

    std::string windowName_;
    engine::NodePtr view_;
    std::shared_ptr<engine::ImageView> background_;
    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::Button> go_;
    int tagId_ = 1;
    std::map<int, std::shared_ptr<HundunCardCell>> cardList_;
    std::vector<int> order_;
};
