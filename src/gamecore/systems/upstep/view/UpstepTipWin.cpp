/*
 * Keeps a queue of tips and shows its first entry in one window. open filters a tip and queues it,
 * and SelfOpenQueue decides when the window may appear; show then binds the front tip to the
 * widgets. Both buttons end in closeSelf, which removes the front tip and moves on to the next or
 * hides the window. Queue and quiet table are static, so they are shared by all callers and do not
 * depend on a window being open.
 */
#include "gamecore/systems/upstep/view/UpstepTipWin.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/helpers/Callback.h"
#include "common/ui/UIManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"
#include "gamecore/struct/SystemIDS.h"
#include "outside/MountModel.h"

namespace {

constexpr std::array<int, UpstepTipWin::kLineCount> kSysIds = {
    SystemIDS::siMount, SystemIDS::siWing,   SystemIDS::siShenbing, SystemIDS::siPet,
    SystemIDS::siZunBao, SystemIDS::siZhanQi, SystemIDS::siYingJi};

// The mount model shares the quiet table from the first use of the module on.
void shareQuietTable() {
    auto& mount = MountModel::instance();
    if (mount.getCallBack() != UpstepTipWin::quietTable()) mount.setCallBack(UpstepTipWin::quietTable());
}

// The tip opens by itself: in turn with the other such windows, on the
// prompt layer, with the first pending tip when its turn comes.
void offerFirstTip() {
    // The queue is checked again when the turn comes, since it may have been emptied meanwhile.
    // False tells the queue that nothing was opened.
    SelfOpenQueue::offerPrompt(UpstepTipWin::kWindowName, [] {
        auto& queue = UpstepTipWin::getTipShows();
        if (queue.empty()) return false;
        auto win = UIManager::instance().showWindowAs<UpstepTipWin>(UpstepTipWin::kWindowName);
        if (!win) return false;
        win->show(queue.front());
        return true;
    });
}

}  // namespace

std::deque<UpstepTipWin::Tip>& UpstepTipWin::getTipShows() {
    static std::deque<Tip> queue;
    return queue;
}

const std::shared_ptr<UpstepTipWin::QuietTable>& UpstepTipWin::quietTable() {
    static const auto table = std::make_shared<QuietTable>();
    return table;
}

std::optional<int> UpstepTipWin::sysId(int sysIdx) {
    if (sysIdx < 1 || sysIdx > kLineCount) return std::nullopt;
    return kSysIds[static_cast<std::size_t>(sysIdx - 1)];
}

UpstepTipWin::UpstepTipWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                           engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    panel_ = requiredWidget<engine::Widget>("Panel_5");
    requiredWidget<engine::Widget>("Panel_6");
    title_ = requiredWidget<engine::Text>("Text_equipname");
    prompt_ = requiredWidget<engine::Text>("TextTips");
    icon_ = requiredWidget<engine::ImageView>("icon");
    go_ = requiredWidget<engine::Button>("Button_qianwang");
    close_ = requiredWidget<engine::Button>("Button_close");
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    const engine::Size size = panel_->getContentSize();
    // On a 1000 by 600 screen a 200 by 100 panel lands at x = 500 + 270 = 770 and y = 600 - 120 =
    // 480.
    panel_->setPosition({screen.width / 2 + size.width * 1.35f, screen.height - size.height * 1.2f});
}

// A tip is dropped when its line is unknown, already queued, or still quiet. Title, text and
// function of a tip already waiting are not updated.
void UpstepTipWin::open(int sysIdx, std::string title, std::string prom, std::function<void()> fun) {
    if (!sysId(sysIdx)) return;
    shareQuietTable();
    auto& queue = getTipShows();
    if (std::any_of(queue.begin(), queue.end(), [&](const Tip& t) { return t.sysIdx == sysIdx; })) return;
    auto& quiet = *quietTable();
    if (auto it = quiet.find(sysIdx); it != quiet.end()) {
        // A callback that is still running means the quiet time is not over; an idle one is
        // removed and the tip goes ahead.
        if (it->second && !it->second->isIdle()) return;
        quiet.erase(it);
    }
    if (SceneManager::instance().isFuben()) {
        // In a dungeon the tip is only queued and the mount model flagged; showWaiting offers it
        // later.
        MountModel::instance().setIsNeedPopTip(true);
        queue.push_back({sysIdx, std::move(title), std::move(prom), std::move(fun)});
        return;
    }
    queue.push_back({sysIdx, std::move(title), std::move(prom), std::move(fun)});
    offerFirstTip();
}

void UpstepTipWin::showWaiting() {
    if (getTipShows().empty()) return;
    offerFirstTip();
}

void UpstepTipWin::show(const Tip& props) {
    title_->setString(props.title);
    prompt_->setString(props.prom);
    if (const auto id = sysId(props.sysIdx)) {
        icon_->loadTexture("icon/sysopen/" + std::to_string(*id) + ".png");
        icon_->ignoreContentAdaptWithSize(true);
    }
    const int line = props.sysIdx;
    // The line number is captured by value, because closeSelf destroys the tip that props refers
    // to.
    close_->addClickEventListener([line](engine::Widget*) {
        // Indexing creates an empty entry for a line seen for the first time, which is then given
        // its callback. The callback does nothing itself; open only asks whether it is still
        // running.
        auto& slot = (*quietTable())[line];
        if (!slot) slot = Callback::create();
        slot->start(kQuietSeconds, [](float) {});
        closeSelf();
    });
    // The tip's function is copied: closeSelf drops the record it came from.
    auto fun = props.fun;
    go_->addClickEventListener([line, fun](engine::Widget*) {
        MountModel::instance().setArrowState(line, true);
        if (fun) fun();
        closeSelf();
    });
}

// Removing a given line may leave the front tip in place, in which case the window is simply
// filled with it again.
void UpstepTipWin::closeSelf(std::optional<int> sysIdx) {
    auto& queue = getTipShows();
    if (sysIdx) {
        std::erase_if(queue, [&](const Tip& t) { return t.sysIdx == *sysIdx; });
    } else if (!queue.empty()) {
        queue.pop_front();
    }
    auto& ui = UIManager::instance();
    if (queue.empty()) {
        ui.hide_window(kWindowName);
        return;
    }
    // Tips can be waiting while no window exists, so the window is looked up and not created here.
    if (auto win = std::dynamic_pointer_cast<UpstepTipWin>(ui.find_window(kWindowName))) win->show(queue.front());
}

void UpstepTipWin::closeWin() {
    getTipShows().clear();
    UIManager::instance().hide_window(kWindowName);
}

// Destroying the window discards the tips still waiting, as closeWin does.
void UpstepTipWin::destroy() {
    getTipShows().clear();
    GUIWindow::destroy();
}
