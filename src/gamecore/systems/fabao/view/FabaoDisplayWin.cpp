/*
 * Shows activated treasures one at a time from a static queue. createByData queues an id and shows
 * the window, setData draws the front of the queue, and clickOk drops the front and draws the next
 * or, when none is left, moves on to the treasure window. Before queuing, a treasure standing in
 * the formation is taken out and put back by two requests one second apart.
 */
#include "gamecore/systems/fabao/view/FabaoDisplayWin.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/instruct_index.h"
#include "gamecore/systems/fabao/config/FabaoConfig.h"
#include "gamecore/systems/fabao/control/FabaoCC.h"
#include "gamecore/systems/fabao/model/FabaoModel.h"

namespace {

// The second halves of the formation re-toggles, one per activation result.
std::vector<std::unique_ptr<Callback>>& retoggles() {
    static std::vector<std::unique_ptr<Callback>> pending;
    // Finished callbacks are dropped on the next access; a pending one must stay owned here, since
    // createByData returns before its delay ends.
    std::erase_if(pending, [](const std::unique_ptr<Callback>& cb) { return cb->isIdle(); });
    return pending;
}

}  // namespace

FabaoDisplayWin::FabaoDisplayWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                 engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    panel_ = requiredWidget<engine::Layout>("Panel_1");
    name_ = requiredWidget<engine::Text>("fabaoName");
    requiredWidget<engine::Button>("okBtn")->addClickEventListenerInstruction([this](engine::Widget*) { clickOk(); });
}

std::deque<int>& FabaoDisplayWin::sysShow() {
    static std::deque<int> queue;
    return queue;
}

void FabaoDisplayWin::createByData(int fabaoId) {
    const auto& model = FabaoModel::instance();
    for (const auto& slot : model.getFazhenList()) {
        if (slot.index == 0) continue;
        const auto* record = model.recordAt(slot.index);
        if (!record || record->id != fabaoId) continue;
        // Out of the formation and back in, so the server takes up the new form.
        const int q = slot.index;
        // The same request takes a treasure out and puts it in, so it is sent twice with the delay
        // between.
        FabaoCC::reqBattleFabao(q);
        auto& later = retoggles().emplace_back(std::make_unique<Callback>());
        later->start(kRetoggleDelay, [q](float) { FabaoCC::reqBattleFabao(q); });
        break;
    }
    auto& queue = sysShow();
    // An id already waiting is not queued twice; its formation requests above have still been
    // sent.
    if (std::find(queue.begin(), queue.end(), fabaoId) != queue.end()) return;
    auto win = UIManager::instance().showWindowAs<FabaoDisplayWin>(kWindowName);
    queue.push_back(fabaoId);
    // With 101 on show and 102 added, the front is still 101, so this redraws 101.
    if (win) win->setData();
}

void FabaoDisplayWin::setData() {
    const auto& queue = sysShow();
    if (queue.empty()) return;
    const int id = queue.front();
    // One treasure at a time: the one before goes first.
    panel_->removeAllChildren();
    if (const auto modelId = FabaoConfig::getModelId(id)) {
        if (auto node = Fabao::createShowModel(panel_.get(), *modelId)) {
            const auto size = panel_->getContentSize();
            node->setPosition({size.width / 2, size.height / 2});
        }
    }
    name_->setString(FabaoConfig::getNameById(id).value_or(""));
}

void FabaoDisplayWin::clickOk() {
    auto& queue = sysShow();
    // The front is the treasure just confirmed; with {101, 102} the pop leaves 102 to be drawn.
    if (!queue.empty()) queue.pop_front();
    if (!queue.empty()) {
        setData();
        return;
    }
    UIManager::instance().hide_window(kWindowName);
    Instruction::instance().handleUIComponentClick(instruct_index::FaBao);
    UIManager::instance().showWindow(FabaoModel::kWindowName);
}
