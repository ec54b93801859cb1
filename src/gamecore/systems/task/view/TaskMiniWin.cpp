/*
 * Builds the scrolling quest list from the current state of TaskModel. update calls rebuild, which
 * gathers quest ids, turns each into markup with createTaskString, sizes the scroll area to the
 * rows and lays them out from the top down. Each markup becomes a rich text that outlineRuns edits
 * before it joins its row. A tap goes back to the model through onTaskItemClick. rows_ mirrors the
 * rows in the view, so both must be emptied together.
 */
#include "gamecore/systems/task/view/TaskMiniWin.h"

#include <algorithm>
#include <vector>
#include <cstdio>

#include "common/utils/Utils.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "outside/RichTextHelper.h"

namespace {

constexpr int kMainColour = 0xF6D600;
// A pale blue: where the dark outline melts into the ground under the
// tracker (night grass, a grey road) the name reads by itself.
constexpr int kOtherColour = 0xC8E8FF;
constexpr int kWhite = 0xFFFFFF;
constexpr float kTopMargin = 44.0f;

// The tracker lies over the world: each run gets a dark outline, so that
// the quest names' colours read on whatever shows through.
void outlineRuns(engine::RichText& text) {
    // Copied before the text is emptied, so the loop does not walk a list that is being changed.
    // Elements that are not text runs go back untouched, in their old place.
    const std::vector<engine::RichElementPtr> elements = text.getElements();
    text.removeAllElements();
    for (const auto& e : elements) {
        if (auto* run = dynamic_cast<engine::RichElementText*>(e.get())) run->setOutline({16, 12, 8, 255}, 1);
        text.pushBackElement(e);
    }
}

std::string element(int fontSize, std::uint32_t colour, const std::string& text) {
    // An empty text gives no element, so a missing state text leaves no empty run in the markup.
    if (text.empty()) return {};
    char head[48];
    // Size 18 in kMainColour gives "{t=label,fs=18,c=F6D600,txt=". Only this head goes through the
    // fixed buffer; the text is appended to a string, so its length is not bound by it.
    std::snprintf(head, sizeof head, "{t=label,fs=%d,c=%06X,txt=", fontSize, static_cast<unsigned>(colour));
    return std::string(head) + Utils::escapeRichText(text) + "}";
}

}  // namespace

TaskMiniWin::TaskMiniWin() : view_(engine::ScrollView::create()) {
    view_->setContentSize({kWidth, kHeight});
    view_->setName("taskMiniWin");
    view_->setDirection(engine::ScrollView::Direction::Vertical);
    view_->setClippingEnabled(true);
    view_->setBounceEnabled(true);
}

std::string TaskMiniWin::createTaskString(int taskId, int state) {
    const TaskRecord* record = TaskConfig::getConfigById(taskId);
    if (!record) return {};
    auto& model = TaskModel::instance();
    std::string out;
    out += element(18, kMainColour, std::string(TaskConfig::typeText(record->type)) + " ");
    out += element(18, record->type == TaskConfig::TYPE_MAIN ? kMainColour : kOtherColour, record->name);
    out += element(18, TaskConfig::stateTextColor(state), std::string(TaskConfig::stateText(state)));
    out += "\n";
    out += element(16, kWhite, "   " + record->contentFor(state));
    const auto* item = model.getTaskItem(taskId);
    const bool hasValue = item && !item->progress.empty() && !record->target.empty();
    // The count shows for an accepted quest that is neither a task mission nor on the ignore list,
    // and for a finished daily quest. hasValue guards both, since a quest may have no item and
    // front() needs a non-empty list.
    const bool showCount =
        hasValue && ((state == TaskState::Accepted && !model.isTaskMission(taskId) &&
                      !TaskConfig::isIgnoreTargetText(taskId)) ||
                     (state == TaskState::Finished && record->type == TaskConfig::TYPE_DAILY));
    if (showCount) {
        // A progress of 3 against a target count of 10 appends "(3/10)".
        out += element(16, kWhite,
                       "(" + std::to_string(item->progress.front()) + "/" + std::to_string(record->target.front().count) +
                           ")");
    }
    return out;
}

void TaskMiniWin::onTaskItemClick(int taskId) {
    // The id is captured by value because the lambda may run after this call has returned and the
    // rows have been rebuilt.
    TaskModel::instance().stopAI([taskId] {
        auto& model = TaskModel::instance();
        model.stopCollect();
        model.doTask(taskId);
    });
}

void TaskMiniWin::update(std::optional<TaskItem>) {
    rebuild();
}

void TaskMiniWin::rebuild() {
    // Clearing rows_ alone would leave the old rows in the view as its children.
    for (auto& row : rows_) row.view->removeFromParent();
    rows_.clear();
    auto& model = TaskModel::instance();
    std::vector<int> ids;
    for (const auto& t : model.getAcceptedTasks()) ids.push_back(t.taskId);
    for (const auto& t : model.getCanTakeTasks()) ids.push_back(t.taskId);
    // The sect quest on offer is kept apart from the can-take list; its row
    // leads to its giver like theirs.
    if (const auto& sect = model.getGuildTask(); sect && std::find(ids.begin(), ids.end(), sect->taskId) == ids.end()) {
        // Reached only when the id is not listed yet, so the quest does not get a second row here.
        ids.push_back(sect->taskId);
    }
    if (const auto& waiting = model.getDisableTask()) ids.push_back(waiting->taskId);
    // The list fills the task area it sits in from its foot up to its tabs;
    // the rows hang from its top, and what the player had scrolled stays.
    const float scrolled = view_->getInnerContainerPosition().y -
                           (view_->getContentSize().height - view_->getInnerContainerSize().height);
    // The offset above must be read before this resize changes the height it is measured from. It
    // is the distance from the top: height 150, inner height 400 and position -200 give -200 -
    // (-250) = 50.
    if (const auto* area = view_->getParent()) {
        view_->setPositionY(0.0f);
        // At least one row high: an area of 344 gives 300, one of 80 gives 50 and not 36.
        view_->setContentSize({kWidth, std::max(kRowHeight, area->getContentSize().height - kTopMargin)});
    }
    std::vector<Row> shown;
    for (int taskId : ids) {
        const int state = model.getTaskState(taskId).value_or(0);
        std::string markup = createTaskString(taskId, state);
        // A quest without a record has empty markup and gets no row, so the height below counts
        // shown and not ids.
        if (!markup.empty()) shown.push_back({taskId, state, std::move(markup), nullptr});
    }
    const float viewHeight = view_->getContentSize().height;
    // Never less than the view, so a short list still hangs from the top: in a view of 300, four
    // rows keep 300 and eight need 400.
    const float innerHeight = std::max(viewHeight, kRowHeight * static_cast<float>(shown.size()));
    view_->setInnerContainerSize({kWidth, innerHeight});
    const float lowest = viewHeight - innerHeight;
    // lowest shows the top of the list and 0 its foot. With lowest at -100, an offset of 30 gives
    // -70, while 250 left from a longer list stops at 0.
    view_->setInnerContainerPosition({0.0f, std::clamp(lowest + std::max(0.0f, scrolled), lowest, 0.0f)});
    float top = innerHeight;
    for (Row& shownRow : shown) {
        const int taskId = shownRow.taskId;
        auto row = engine::Layout::create();
        row->setName("task_" + std::to_string(taskId));
        row->setContentSize({kWidth, kRowHeight});
        // Anchored at the upper left, so top is the row's upper edge: 400, 350, 300 and so on for
        // an inner height of 400.
        row->setAnchorPoint({0.0f, 1.0f});
        row->setPosition(0.0f, top);
        row->setTouchEnabled(true);
        row->addClickEventListener([taskId](engine::Widget*) { onTaskItemClick(taskId); });
        auto text = RichTextHelper::createRichText(shownRow.markup, {kWidth - 10.0f, 0.0f});
        outlineRuns(*text);
        text->setAnchorPoint({0.0f, 0.0f});
        text->setPosition(3.0f, 4.0f);
        row->addChild(text);
        view_->addChild(row);
        shownRow.view = row;
        // Moved last, once the view is set and the markup has been read.
        rows_.push_back(std::move(shownRow));
        top -= kRowHeight;
    }
}
