// The quest list, the slide of the task area, the snowman swap, the
// gathering bar's host and the xianqipu collection panel, with the frame's
// forwarders to them.
#include "common/ui/WindowNames.h"
#include "gamecore/systems/main/view/HudTaskPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "common/ui/UIManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/MotionStreak.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/activityex/model/ActivityExModel.h"
#include "gamecore/systems/baguamijing/model/baguamijingmodel.h"
#include "gamecore/systems/festivalActivity/model/FestivalHuGuoChuMoModel.h"
#include "gamecore/systems/main/view/BossStatisticsPanel.h"
#include "gamecore/systems/main/view/HudShown.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/shoulingjingdi/model/shoulingjingdimodel.h"
#include "gamecore/systems/snowman/view/KillSnowBossWin.h"
#include "outside/GroupButton.h"
#include "outside/xianqipu_model.h"

namespace {

constexpr const char* kCollectMarkImage = "ui/mainpanel/xianqi_collect_mark.png";
constexpr const char* kTrailImage = "ui/common_/dian_1.png";
constexpr float kCollectBarWidth = 179.0f;
constexpr float kCollectBarHeight = 14.0f;
constexpr float kBackdropFitSeconds = 0.1f;
// The backdrop reaches this far under the lowest thing it holds.
constexpr float kBackdropMargin = 6.0f;

// The scene activities that keep the task area in a dungeon: the bagua maze
// and the boss forbidden ground.
bool enteredTaskActivity() {
    // exists() is asked first so that instance() is not reached when the boss ground has no model.
    return baguamijingmodel::instance().isEntered() ||
           (shoulingjingdimodel::exists() && shoulingjingdimodel::instance().enterActivity);
}

// The move is relative, so an outward and an inward slide of the same distance cancel each other
// exactly.
engine::ActionPtr tween(float seconds, engine::Vec2 by) {
    return engine::MoveBy::create(seconds, by);
}

}  // namespace

HudTaskPanel::HudTaskPanel(MainPanel& hud) : HudPart(hud) {}

HudTaskPanel::~HudTaskPanel() = default;

// ---- construction ----

void HudTaskPanel::initTaskPanel() {
    const auto& content = regions().contentPanel;
    questList_ = std::make_unique<TaskMiniWin>();
    // The list fits itself into the area, under its tabs.
    questList_->view()->setPosition({1.0f, 0.0f});
    content->addChild(questList_->view());
    content->setTouchEnabled(false);
    // No value means toggle, so each tap on the arrow reverses the present state.
    regions().showArrowBtn->addClickEventListener([this](engine::Widget*) { showOrHideTask(std::nullopt); });
    backdrop_ = hud_.requiredWidget<engine::Widget>(kBackdrop);
    // The contents of the area change from many places, so the backdrop is fitted by a timer
    // instead of at each change. The callback uses this panel, which is why destroy stops the
    // timer.
    backdropFit_.start(kBackdropFitSeconds, [this](float) { fitBackdrop(); });
}

void HudTaskPanel::destroy() { backdropFit_.stop(); }

// Walks the nodes of the task area, finds the lowest drawn edge in the area's own coordinates, and
// sets the backdrop's height from the top down to it. Here y grows upwards, so lowest starts at
// the top and only falls.
void HudTaskPanel::fitBackdrop() {
    const auto& area = regions().taskPanel;
    if (!backdrop_ || !area) return;
    const float top = area->getContentSize().height;
    float lowest = top;
    // The lowest edge of what the area draws, the backdrop and the slide
    // arrow beside the area aside.
    const std::function<void(const engine::Node&)> walk = [&](const engine::Node& node) {
        // Returning here skips the children too, so nothing inside a hidden node counts. The
        // backdrop must be left out because it would otherwise measure itself and never shrink.
        if (!node.isVisible() || &node == backdrop_.get() || &node == regions().showArrowBtn.get()) return;
        bool draws = dynamic_cast<const engine::Button*>(&node) != nullptr ||
                     dynamic_cast<const engine::ImageView*>(&node) != nullptr ||
                     dynamic_cast<const engine::RichText*>(&node) != nullptr;
        // A text counts only while it has characters, and a layout only with a background colour.
        // Either way the children are still walked.
        if (const auto* text = dynamic_cast<const engine::Text*>(&node)) draws = !text->getString().empty();
        if (const auto* layout = dynamic_cast<const engine::Layout*>(&node)) {
            draws = draws || layout->getBackGroundColorType() != engine::Layout::BackGroundColorType::None;
        }
        // The area itself is excluded, since its own lower edge would always give the full height.
        if (draws && &node != area.get()) {
            const engine::Size size = node.getContentSize();
            // Only the two lower corners are needed. They go through world space because the node
            // may sit several parents deep.
            for (const engine::Vec2 corner : {engine::Vec2{0.0f, 0.0f}, engine::Vec2{size.width, 0.0f}}) {
                lowest = std::min(lowest, area->convertToNodeSpace(node.convertToWorldSpace(corner)).y);
            }
        }
        for (const auto& child : node.getChildren()) walk(*child);
    };
    walk(*area);
    // With a top of 300 and a lowest edge at 120 the height is 300 - 120 + 6 = 186. An edge at -10
    // would give 316 and is cut to 300; an area that draws nothing leaves just the margin of 6.
    const float height = std::clamp(top - lowest + kBackdropMargin, 0.0f, top);
    // The size is set only on a change, so an unchanged area costs no new layout at each tick.
    if (backdrop_->getContentSize().height != height) backdrop_->setContentSize({area->getContentSize().width, height});
}

void HudTaskPanel::makeStatisticsPanel() {
    // Both slides use statistics_ without a check, so this step must have run before the first
    // showOrHideTask that changes the state.
    statistics_ =
        std::make_unique<BossStatisticsPanel>(hud_.requiredWidget<engine::Widget>("FBStatisticsPanel"));
}

void HudTaskPanel::initCollectPanel() {
    collectBar_ = hud_.requiredWidget<engine::LoadingBar>("LoadingBar_3");
    collectText_ = hud_.requiredWidget<engine::Text>("progress_text");
    collectBar_->setScale9Enabled(true);
    collectBar_->setPercent(0.0f);
    collectBar_->setContentSize({kCollectBarWidth, kCollectBarHeight});
    collectText_->setString("0%");
    collectMark_ = engine::ImageView::create(kCollectMarkImage, engine::TextureResType::File);
    // The mark is a child of the bar and starts at its left end, which is where 0% lies;
    // drawCollectBar moves it along.
    collectMark_->setPosition({0.0f, kCollectBarHeight / 2});
    collectBar_->addChild(collectMark_);
    // While delay is false, the next changeCollectPanel draws its value at once. After that,
    // progress waits for the trail of updateCollectPercent.
    delay = false;
    // Sent last, when the bar, the text and the mark are ready to take the answer.
    xianqipu_model::instance().sendxianqiCollectData();
}

// ---- task page ----

void HudTaskPanel::showTaskPage() {
    // Chooses one of three pages: the bagua maze, the boss ground or the ordinary quest list. The
    // maze is tested first and wins if both activities are on. The list is shown at the start, and
    // the two activity branches hide it again.
    const auto& content = regions().contentPanel;
    const auto& bagua = regions().baguaPanel;
    auto list = questList_->view();
    list->setVisible(true);
    auto title = hud_.seekWidgetByName<engine::Text>("tag_task_1");
    if (baguamijingmodel::instance().isEntered()) {
        content->setVisible(false);
        if (title) title->setString("通缉");
        bagua->setVisible(true);
        list->setVisible(false);
        baguamijingmodel::instance().updateData();
        return;
    }
    if (shoulingjingdimodel::exists() && shoulingjingdimodel::instance().enterActivity) {
        content->setVisible(false);
        if (title) title->setString(kActivityTitle);
        setVisible(kGroundPanel, true);
        list->setVisible(false);
        return;
    }
    content->setVisible(true);
    if (title) title->setString(kQuestTitle);
    bagua->setVisible(false);
    setVisible(kGroundPanel, false);
}

void HudTaskPanel::hideQuestList() { questList_->view()->setVisible(false); }

// ---- the quest area lent to a scene activity ----

void HudTaskPanel::takeQuestArea(std::string_view title, std::string_view panelName) {
    // Pairs with giveQuestAreaBack. The name of the lent panel is not remembered, so the same name
    // must be passed there for it to be hidden again.
    regions().taskPanel->setVisible(true);
    if (auto text = hud_.seekWidgetByName<engine::Text>("tag_task_1")) text->setString(std::string(title));
    setVisible(panelName, true);
    questList_->view()->setVisible(false);
    // The group may be absent, so its selection is guarded, while chageTab(1) runs regardless and
    // brings the first tab forward.
    if (hud_.group) hud_.group->setSelectIndex(1);
    hud_.chageTab(1);
}

void HudTaskPanel::giveQuestAreaBack(std::string_view panelName) {
    setVisible(panelName, false);
    questList_->view()->setVisible(true);
    if (auto text = hud_.seekWidgetByName<engine::Text>("tag_task_1")) text->setString(kQuestTitle);
    if (hud_.group) hud_.group->setSelectIndex(1);
    hud_.chageTab(1);
}

void HudTaskPanel::updateTaskMiniWin(std::optional<TaskMiniWin::TaskItem> item) {
    questList_->update(item);
}

// ---- the slide ----

void HudTaskPanel::showOrHideTask(std::optional<bool> flag) {
    // In a dungeon, unless the statistics panel is wanted or a task activity is on, any request is
    // turned into "show": the area can then not be slid away, whatever the caller or the arrow
    // asked for.
    if (SceneManager::instance().get_cur_fuben() != 0 && !BossStatisticsPanel::getNeedShow() &&
        !enteredTaskActivity()) {
        flag = false;
    }
    // A reference to the frame's own field, so the assignments below update it directly. In flag
    // and in hidden, true means slid out.
    bool& hidden = hud_.isHideRightTask;
    if (flag) {
        // A request for the state already held returns at once. The slides are relative moves, so
        // playing one twice would push the panel a further kTaskSlide away.
        if (*flag == hidden) return;
        hidden = *flag;
    } else {
        hidden = !hidden;
    }
    if (hidden) {
        slideTaskOut();
    } else {
        slideTaskIn();
    }
}

void HudTaskPanel::slideTaskOut() {
    // The panel moves left by kSlide first; only then does the arrow turn and move right by the
    // same distance. slideTaskIn plays these steps in reverse order.
    constexpr float kSeconds = MainPanel::kTweenSeconds;
    constexpr float kSlide = MainPanel::kTaskSlide;
    auto arrow = regions().showArrowBtn;
    BossStatisticsPanel* statistics = statistics_.get();
    regions().taskPanel->runAction(engine::Sequence::create({
        engine::MoveBy::create(kSeconds, {-kSlide, 0.0f}),
        engine::CallFunc::create([arrow, statistics] {
            arrow->setRotation(-180.0f);
            arrow->runAction(tween(kSeconds, {kSlide, 0.0f}));
            statistics->needShow();
        }),
    }));
    regions().contentPanel->setVisible(false);
    const auto& collect = regions().collectPanel;
    // The collection panel moves only while visible, by the same distance and time as the task
    // panel.
    if (collect->isVisible()) collect->runAction(tween(kSeconds, {-kSlide, 0.0f}));
    // The activities' boss panels take the freed space only when the statistics panel does not
    // claim it; slideTaskIn hides both again without a condition.
    if (!BossStatisticsPanel::getNeedShow()) {
        if (ActivityExModel::instance().isShowBossPanel()) ActivityExModel::instance().showBossPanel(true);
        if (FestivalHuGuoChuMoModel::instance().isShowBossPanel()) {
            FestivalHuGuoChuMoModel::instance().showBossPanel(true);
        }
    }
}

void HudTaskPanel::slideTaskIn() {
    constexpr float kSeconds = MainPanel::kTweenSeconds;
    constexpr float kSlide = MainPanel::kTaskSlide;
    // Kept as a function so that it can run at once or be handed to the statistics panel, which
    // has to leave first.
    auto slideBack = [this] {
        regions().contentPanel->setVisible(true);
        auto arrow = regions().showArrowBtn;
        // The arrow goes back first while the panel waits for kSeconds. Without that delay both
        // would move at the same time.
        arrow->runAction(engine::Sequence::create({
            engine::MoveBy::create(kSeconds, {-kSlide, 0.0f}),
            engine::CallFunc::create([arrow] { arrow->setRotation(0.0f); }),
        }));
        regions().taskPanel->runAction(engine::Sequence::create({
            engine::DelayTime::create(kSeconds),
            engine::MoveBy::create(kSeconds, {kSlide, 0.0f}),
        }));
        const auto& collect = regions().collectPanel;
        if (collect->isVisible()) collect->runAction(tween(kSeconds, {kSlide, 0.0f}));
    };
    // The statistics panel gives way first when it shows.
    if (statistics_->isVisible()) {
        statistics_->needHide(slideBack);
    } else {
        slideBack();
    }
    ActivityExModel::instance().showBossPanel(false);
    FestivalHuGuoChuMoModel::instance().showBossPanel(false);
    setVisible("FBStatisticsNode", false);
}

// ---- snowman swap ----

void HudTaskPanel::updateSnowmanBossPanel(bool flag) {
    auto& ui = UIManager::instance();
    if (flag) {
        // Shown again when a departed monster hid it.
        auto window = std::dynamic_pointer_cast<KillSnowBossWin>(ui.showWindow(KillSnowBossWin::kWindowName));
        if (window) window->flushRankData();
        regions().taskPanel->setVisible(false);
        return;
    }
    // Hidden only if it exists, so a call with false is harmless when the window was never opened.
    // The task area returns in either case.
    if (ui.find_window(KillSnowBossWin::kWindowName)) ui.hideWindow(KillSnowBossWin::kWindowName);
    regions().taskPanel->setVisible(true);
}

// ---- gathering bar host ----

TaskCollectWin* HudTaskPanel::showCollectTaskPanel() {
    // Built on first use and then kept; hiding only makes it invisible. The pointer returned stays
    // owned by this panel, so callers must not delete it.
    if (!collectWin_) {
        collectWin_ = std::make_unique<TaskCollectWin>();
        hud_.view->addChild(collectWin_->view(), 100, "collect");
    }
    collectWin_->view()->setVisible(true);
    return collectWin_.get();
}

TaskCollectWin* HudTaskPanel::hideCollectTaskPanel() {
    // Null tells the caller that no gathering bar has ever been shown.
    if (!collectWin_) return nullptr;
    collectWin_->view()->setVisible(false);
    return collectWin_.get();
}

// ---- xianqipu collection panel ----

void HudTaskPanel::setTabHeadersVisible(bool visible) {
    // The headers and the xianqipu button give way together while the collection panel is up, and
    // changeCollectPanel brings them back on completion.
    for (const char* name : {"taskTab", "teamTab", "tag_task_1", "tag_task_2"}) {
        setVisible(name, visible);
    }
    if (auto xianqipu = hud_.GetXianqipuBtn()) xianqipu->setVisible(visible);
}

void HudTaskPanel::drawCollectBar(int percent) {
    // The bar, the mark and the text all use the clamped value, so they agree. On a bar 179 wide,
    // 50 puts the mark at x = 89.5 and writes "50%".
    const int shown = std::clamp(percent, 0, 100);
    collectMark_->setPosition({collectBar_->getContentSize().width * static_cast<float>(shown) / 100.0f,
                               collectBar_->getContentSize().height / 2});
    collectBar_->setPercent(static_cast<float>(shown));
    collectText_->setString(fmt::format("{}%", shown));
}

void HudTaskPanel::changeCollectPanel(int complete, int percent, int isEffect) {
    const auto& collect = regions().collectPanel;
    hud_.isCompleteCollect = complete;
    // Stored clamped, so 130 becomes 100. It is kept even when nothing is drawn now, because
    // updateCollectPercent draws it when its trail arrives.
    completePercent = std::clamp(percent, 0, 100);
    // On completion isEffect 0 hides the panel, while 1 leaves it as it is and fills the bar. Both
    // return before the progress branch.
    if (complete == 1) {
        if (isEffect == 0) collect->setVisible(false);
        // The completion shows the headers and a full bar either way.
        if (isEffect == 1) drawCollectBar(100);
        setTabHeadersVisible(true);
        return;
    }
    // Progress with an effect only stores the value above; the drawing is left to the trail.
    if (isEffect != 0) return;
    collect->setVisible(true);
    setTabHeadersVisible(false);
    // Only the first progress after initCollectPanel is drawn directly. Later values reach the bar
    // through updateCollectPercent.
    if (!delay) {
        drawCollectBar(completePercent);
        delay = true;
    }
}

void HudTaskPanel::updateCollectPercent() {
    const auto& collect = regions().collectPanel;
    // Sends a trail from the item in the equipment dialog to the mark and redraws the bar half a
    // second after it lands. Without the dialog or its item, the trail starts from its default
    // position.
    auto trail = engine::MotionStreak::create(7.0f, 0.0f, 50.0f, {201, 99, 244}, kTrailImage);
    if (auto dialog = UIManager::instance().find_window(winnames::equipDialog)) {
        if (auto item = dialog->seekWidgetByName("Panel_5")) {
            const engine::Vec2 at = item->getPosition();
            trail->setPosition({at.x, -at.y});
        }
    }
    collect->addChild(trail);
    // The mark's position is in the bar's space, so it goes through world space into that of the
    // collection panel, the trail's parent. The mark has not moved yet, so the trail aims at the
    // old percentage.
    const engine::Vec2 target =
        collect->convertToNodeSpace(collectBar_->convertToWorldSpace(collectMark_->getPosition()));
    // The trail runs the action that holds the callback, so a strong pointer in it would make the
    // two keep each other alive.
    std::weak_ptr<engine::MotionStreak> weakTrail = trail;
    std::weak_ptr<const int> alive = aliveToken_;
    trail->runAction(engine::Sequence::create({
        engine::MoveTo::create(0.5f, target),
        engine::DelayTime::create(0.5f),
        engine::CallFunc::create([this, alive, weakTrail] {
            // The callback runs a second later, when this panel may be gone; the token is tested
            // before any member is touched. The percentage is read then, so the latest value is
            // drawn.
            if (!alive.expired()) drawCollectBar(completePercent);
            if (auto t = weakTrail.lock()) t->removeFromParent();
        }),
    }));
}


// ---- the frame's operations of the task side ----

void MainPanel::updateTaskMiniWin(std::optional<TaskMiniWin::TaskItem> item) {
    // Skipped without a HUD; the other task forwarders below work on this panel's own parts.
    if (auto hud = find()) hud->parts_.task->updateTaskMiniWin(item);
}

void MainPanel::takeQuestArea(std::string_view title, std::string_view panelName) {
    parts_.task->takeQuestArea(title, panelName);
}

void MainPanel::giveQuestAreaBack(std::string_view panelName) {
    parts_.task->giveQuestAreaBack(panelName);
}

void MainPanel::showOrHideTask(std::optional<bool> flag) {
    parts_.task->showOrHideTask(flag);
}

void MainPanel::updateSnowmanBossPanel(bool flag) {
    parts_.task->updateSnowmanBossPanel(flag);
}

TaskCollectWin* MainPanel::showCollectTaskPanel() {
    return parts_.task->showCollectTaskPanel();
}

TaskCollectWin* MainPanel::hideCollectTaskPanel() {
    return parts_.task->hideCollectTaskPanel();
}

void MainPanel::changeCollectPanel(int complete, int percent, int isEffect) {
    parts_.task->changeCollectPanel(complete, percent, isEffect);
}

void MainPanel::updateCollectPercent() {
    parts_.task->updateCollectPercent();
}
