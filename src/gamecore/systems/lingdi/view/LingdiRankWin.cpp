/*
 * Draws the contribution rank and the player's own place from the answer to a single request made
 * on construction. The list and the own place arrive through separate methods and can be redrawn
 * independently. Both share the medal-or-number display and build award slots inside their panels,
 * with the slot objects held in members alongside the widgets.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/lingdi/view/LingdiRankWin.h"

#include <fmt/format.h>

#include "common/ui/UIManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/lingdi/model/DifferentFruitModel.h"
#include "gamecore/systems/lingdi/view/LingdiWindows.h"

using lingdiwindows::child;
using lingdiwindows::setText;

namespace {

// A medal for places 1 to 3, the number from 4 on (and "未上榜" for 0 when asked).
void showPlace(const engine::Node* root, const char* image, const char* label, int place, bool unranked) {
    // Place 2 shows "rank_2.png" with an empty label; place 5 hides the medal and prints "5". A 0
    // prints "0" unless unranked is set.
    auto medal = child<engine::ImageView>(root, image);
    const bool top = place >= 1 && place <= 3;
    if (medal) {
        medal->setVisible(top);
        if (top) medal->loadTexture(fmt::format("ui/rank/rank_{}.png", place));
    }
    setText(root, label, top ? std::string() : (unranked && place == 0 ? std::string("未上榜") : std::to_string(place)));
}

}  // namespace

LingdiRankWin::LingdiRankWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // The list is fetched before the request goes out, since updateRankList() uses it unchecked.
    list_ = requiredWidget<engine::ListView>("ListView_rank");
    requiredWidget<engine::Widget>("closeBtn")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(winnames::LingdiRankWin); });
    DifferentFruitModel::instance().requestContributeRank();
}

// Null when the window isn't found or has another type.
std::shared_ptr<LingdiRankWin> LingdiRankWin::find() {
    return std::dynamic_pointer_cast<LingdiRankWin>(
        UIManager::instance().find_window(winnames::LingdiRankWin));
}

// Replaces all rows. The place comes from the position in the list, so the entries must already be
// in rank order; a row that can't be built is skipped without shifting the numbers after it.
void LingdiRankWin::updateRankList(const std::vector<ContributeEntry>& list) {
    rowSlots_.clear();
    list_->removeAllItems();
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto row = lingdiwindows::rowFrom(kRow, "Panel_item");
        if (!row) continue;
        showPlace(row.get(), "rankImg", "rankText", static_cast<int>(i) + 1, false);
        setText(row.get(), "name", list[i].name);
        setText(row.get(), "contribute", std::to_string(list[i].contribute));
        if (auto awards = child(row.get(), "awardPanel")) {
            // The result is optional: when no slots are made, the row still appears with its name
            // and contribution.
            if (auto made = engineUIHelper::createMultiBagSlot(awards.get(),
                                                               DifferentFruitModel::getAwardList(list[i].awardIndex),
                                                               engineUIHelper::kSlotSpacing, 0.0f, 0.8f)) {
                // The slots of all rows go into one vector, which keeps them owned until the next
                // redraw or destroy().
                for (auto& slot : *made) rowSlots_.push_back(std::move(slot));
            }
        }
        list_->pushBackCustomItem(row);
    }
}

// Passes true for unranked, so rank 0 reads "未上榜" here.
void LingdiRankWin::updateMyRank(int myRank, const std::string& myName, std::int32_t myContribute,
                                 std::int32_t myAwardIndex) {
    showPlace(view.get(), "myRankImg", "myRankText", myRank, true);
    setText(view.get(), "myName", myName);
    setText(view.get(), "myContribute", std::to_string(myContribute));
    if (auto awards = seekWidgetByName("myAward")) {
        // The former slots and their widgets go before new ones are made; otherwise a second
        // answer would stack awards on top of the old ones.
        mySlots_.clear();
        awards->removeAllChildren();
        mySlots_ = engineUIHelper::createMultiBagSlot(awards.get(), DifferentFruitModel::getAwardList(myAwardIndex),
                                                      engineUIHelper::kSlotSpacing, 0.0f, 0.8f)
                       .value_or(std::vector<std::shared_ptr<BagSlot>>{});
    }
}

const std::vector<engine::WidgetPtr>& LingdiRankWin::rows() const { return list_->getItems(); }

// Lets go of the slots and rows before the base class destroys the window.
void LingdiRankWin::destroy() {
    rowSlots_.clear();
    mySlots_.clear();
    list_->removeAllItems();
    GUIWindow::destroy();
}
