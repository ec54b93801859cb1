// The window of the two list offers, one class under each offer's window
// name with its model (ListOfferWinOf; "BenzhoujingxuanWin",
// "JingxuansudiWin"): one row per shown pack (its first award, the count,
// the purchases left, the prices and the buy button behind the gold check)
// and the countdown to the server's midnight with the days the activity has
// left.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <utility>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/benzhoujingxuan/model/ListOfferModel.h"

class BagSlot;
namespace engine {
class ListView;
class Widget;
}  // namespace engine

class ListOfferWin : public GUIWindow, public ListOfferViews {
public:
    static constexpr const char* kLayout = "giftpack/ListOfferWin";

    ListOfferWin(ListOfferModel& model, engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                 engine::NodePtr frame, std::any param);
    void destroy() override;
    void updateItems(const std::vector<GiftPack>& shown) override;

    std::size_t rowCount() const;
    engine::WidgetPtr row(std::size_t i) const;

private:
    ListOfferModel& model_;
    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::Widget> template_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
    Timer* countdown_ = nullptr;
};

// The list-offer window of the offer whose model is Model, built with the
// window manager's five arguments.
template <typename Model>
class ListOfferWinOf : public ListOfferWin {
public:
    ListOfferWinOf(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param)
        : ListOfferWin(Model::instance(), std::move(root), type, std::move(timeline), std::move(frame),
                       std::move(param)) {}
};
