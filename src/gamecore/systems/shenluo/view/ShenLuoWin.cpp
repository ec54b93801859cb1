/*
 * Shows one line of the web at a time and trains it. active() chooses the first line, initView
 * binds the widgets and requests that line's state, and the answer returns through ShenLuoModel to
 * updateView. That method derives the kind of the next request, its cost and the visible buttons,
 * and send() then uses the kind. While the automatic mode runs, updateView also schedules the next
 * send, so the server's states set its pace. Line numbers start at 1, and line_ is 0 until
 * initView has run.
 */
#include "gamecore/systems/shenluo/view/ShenLuoWin.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/shenluo/config/ShenLuoConfig.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/TipsText.h"
#include "outside/GroupButton.h"
#include "outside/LineNameConfigs.h"
#include "outside/MountModel.h"
#include "outside/UpStepWin.h"

namespace {

// A tab: a radio button of the tabs' group (its picture shows whether it is
// the chosen one) with the line's label, and its red dot near the top right.
constexpr const char* kTabNormal = "ui/common_/tag_normal_small.png";
constexpr const char* kTabSelect = "ui/common_/tag_select_small.png";
constexpr const char* kTabNotice = "ui/common_/new_notice.png";
constexpr float kTabWidth = 116;
constexpr float kTabHeight = 60;
constexpr float kTabNoticeIn = 15;
constexpr float kTabNoticeDown = 12;

const MountModel::LineState& lineModel(int line) {
    return MountModel::instance().getSysModel()[static_cast<std::size_t>(std::clamp(line, 1, 7) - 1)];
}

}  // namespace

// Prepares what does not depend on the chosen line: the close button, the looks and the list of
// tabs. param goes to the base as a copy, because the body still reads it.
ShenLuoWin::ShenLuoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), param),
      loop_([this] { send(); }, requiredWidget<engine::Button>("auto_xiulian")) {
    // The pointer form of any_cast yields null for an empty or differently typed value, so
    // openLine_ then stays 0 and active() falls back to the first listed line.
    if (const int* line = std::any_cast<int>(&param)) openLine_ = *line;
    requiredWidget<engine::Button>("closeBtn")->addClickEventListener([this](engine::Widget*) {
        // Copied before hiding, so that nothing after hide_window reads a member of this window.
        const int line = line_;
        UIManager::instance().hide_window(kWindowName);
        ShenLuoModel::instance().updateMenRed();
        if (auto up = std::dynamic_pointer_cast<UpStepWin>(UIManager::instance().find_window(UpStepWin::kWindowName))) {
            up->setNoticeState(line);
        }
    });
    const auto& lines = ShenLuoConfig::lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        looks_[i] = lineModel(line).getMountId().value_or(lines[i].defaultLook);
        const int level = lineModel(line).getMountLevel().value_or(1);
        // A line with no configured step gets the threshold 1 << 30 (1073741824), far above a real
        // level, which keeps it out of the tabs. A mount without a level counts as level 1.
        if (level >= ShenLuoConfig::getShenLuoNeedStep(lines[i].sysId).value_or(1 << 30)) listed_.push_back(line);
    }
}

// Null when the window is not open. The pointer does not own the window, so use it at once and do
// not keep it.
ShenLuoWin* ShenLuoWin::find() { return dynamic_cast<ShenLuoWin*>(UIManager::instance().find_window(kWindowName).get()); }

// Chooses a line only while none is shown, so a repeated activation keeps the current one. With no
// given line and no listed one, nothing is bound or requested.
void ShenLuoWin::active() {
    // Opened with a line, or by its name alone: the first listed line.
    if (line_ != 0) return;
    if (openLine_ != 0) {
        initView(openLine_);
    } else if (!listed_.empty()) {
        initView(listed_.front());
    }
}

ShenLuoWin::~ShenLuoWin() = default;

void ShenLuoWin::destroy() {
    // The loop's action calls send() on this object, so pending work is cancelled before the base
    // takes the window down.
    loop_.cancelPending();
    GUIWindow::destroy();
}

int ShenLuoWin::sysId() const {
    // 0 means no line; it also guards the index into the seven configured lines.
    if (line_ < 1 || line_ > 7) return 0;
    return ShenLuoConfig::lines()[static_cast<std::size_t>(line_ - 1)].sysId;
}

void ShenLuoWin::send() {
    // Before the first state there is no kind, and nothing goes out.
    if (!kind_ || !last_) return;
    // The check box is read at the moment of sending, so a change during the automatic mode
    // applies from the next request on.
    ShenLuoCC::instance().RequestXiuLianShenLuo(sysId(), *kind_, autoBuy_->isSelected() ? 1 : 0);
}

// Binds the widgets and requests the line's state; the stage, attributes and cost are drawn when
// the answer reaches updateView. It can run again on an open window, through enterShenLuoWin with
// another line.
void ShenLuoWin::initView(int lineIndex) {
    effect_ = requiredWidget<engine::Widget>("Panel_effect");
    name_ = requiredWidget<engine::Text>("avatarName");
    stage_ = requiredWidget<engine::Text>("stageNum");
    current_ = requiredWidget<engine::Text>("currentNum");
    cost_ = requiredWidget<engine::Text>("costText");
    fight_ = requiredWidget<engine::Text>("fightValue");
    fightAdd_ = requiredWidget<engine::Text>("fightAdd");
    fightUp_ = requiredWidget<engine::Widget>("fightUp");
    panel16_ = requiredWidget<engine::Widget>("Panel_16");
    consume_ = requiredWidget<engine::Widget>("panel_consume");
    max_ = requiredWidget<engine::Widget>("showMax");
    point_ = requiredWidget<engine::Widget>("Image_point");
    bar_ = requiredWidget<engine::LoadingBar>("progerssBar");
    tabList_ = requiredWidget<engine::ListView>("tabList");
    for (std::size_t k = 0; k < 8; ++k) points_[k] = requiredWidget<engine::ImageView>(fmt::format("Image_point{}", k + 1));
    for (std::size_t k = 0; k < 3; ++k) {
        attrName_[k] = requiredWidget<engine::Text>(fmt::format("attr_name_{}", k + 1));
        attrValue_[k] = requiredWidget<engine::Text>(fmt::format("attr_value_{}", k + 1));
        attrAdd_[k] = requiredWidget<engine::Text>(fmt::format("attr_add_{}", k + 1));
        attrUp_[k] = requiredWidget<engine::Widget>(fmt::format("attr_up_{}", k + 1));
    }
    autoBuy_ = requiredWidget<engine::CheckBox>("CheckBox");
    auto& model = ShenLuoModel::instance();
    // The choice is empty until a window first sets it to false, so the dereference below has a
    // value.
    if (!model.getAutoBuy()) model.setAutoBuy(false);
    autoBuy_->setSelected(*model.getAutoBuy());
    autoBuy_->addEventListener([](engine::CheckBox*, engine::CheckBox::EventType t) {
        ShenLuoModel::instance().setAutoBuy(t == engine::CheckBox::EventType::Selected);
    });
    auto material = requiredWidget<engine::Widget>("Panel_material");
    // Emptied because a second initView would otherwise put another slot on top of the old one.
    material->removeAllChildren();
    slot_ = BagSlot::create();
    material->addChild(slot_->view);
    slot_->setClickEvent([this] {
        // needItem_ is 0 before the first state and when no item is configured; a click then does
        // nothing.
        if (needItem_) TipsModel::instance().openTipsByItemId(needItem_);
    });
    tupo_ = requiredWidget<engine::Button>("tupo");
    xiulian_ = requiredWidget<engine::Button>("xiulian");
    auto_ = requiredWidget<engine::Button>("auto_xiulian");
    // The buttons act when the touch begins, not when it is released. fn is copied into the
    // listener, so it outlives this helper call.
    auto onTouchDown = [](const std::shared_ptr<engine::Button>& b, std::function<void()> fn) {
        b->addTouchEventListener([fn](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::Began) fn();
        });
    };
    onTouchDown(tupo_, [this] { onTrain(); });
    onTouchDown(xiulian_, [this] { onTrain(); });
    onTouchDown(auto_, [this] { onAuto(); });
    bar_->setPercent(20);
    // Must be set before the calls below: the name and model, the chosen tab and the requested id
    // are all taken from line_.
    line_ = lineIndex;
    updateAvatarName();
    createLeftList();
    ShenLuoCC::instance().RequestShenLuoData(sysId());
}

void ShenLuoWin::createLeftList() {
    // The old group goes before its tabs do. tabDots_ is refilled in step with listed_, since
    // updateRed pairs the two by index.
    tabGroup_.reset();
    tabList_->removeAllItems();
    tabDots_.clear();
    std::vector<std::shared_ptr<engine::Widget>> tabs;
    for (int line : listed_) {
        auto item = engine::Layout::create();
        item->setContentSize(engine::Size(kTabWidth, kTabHeight));
        item->setName(fmt::format("tab_{}", line));
        auto tab = engine::Button::create(kTabNormal);
        tab->setName("tabButton");
        tab->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        tab->setPosition(engine::Vec2(kTabWidth / 2, kTabHeight / 2));
        tab->setTitleText(ShenLuoConfig::lines()[static_cast<std::size_t>(line - 1)].label);
        tab->setTitleFontSize(22);
        tab->setTitleColor(engine::Color3B(129, 56, 13));
        auto dot = engine::ImageView::create(kTabNotice);
        dot->setName("Image_notice");
        dot->setPosition(engine::Vec2(kTabWidth - kTabNoticeIn, kTabHeight - kTabNoticeDown));
        // Hidden until updateRed, which runs at the end of each drawn state, decides from the
        // model's flags.
        dot->setVisible(false);
        item->addChild(tab);
        item->addChild(dot, 1);
        tabList_->pushBackCustomItem(item);
        tabs.push_back(tab);
        tabDots_.push_back(dot);
    }
    // One group of radio tabs: the chosen one in the selected picture, no rim.
    tabGroup_ = std::make_unique<GroupButton>(
        std::move(tabs),
        [this](int index) {
            updateRightList(listed_[static_cast<std::size_t>(index - 1)]);
            return false;
        },
        kTabSelect);
    tabGroup_->setRimmed(false);
    // Line 1's tab starts chosen when it is listed; then the shown line's.
    const auto shown = std::find(listed_.begin(), listed_.end(), line_);
    if (shown != listed_.end()) {
        tabGroup_->setSelectIndex(static_cast<int>(shown - listed_.begin()) + 1);
    } else if (listed_.empty() || listed_.front() != 1) {
        tabGroup_->clearSelection();
    }
}

// A tab change keeps the widgets and tabs; it swaps the name and model at once and requests the
// new line's state for the rest.
void ShenLuoWin::updateRightList(int lineIndex) {
    line_ = lineIndex;
    updateAvatarName();
    ShenLuoCC::instance().RequestShenLuoData(sysId());
}

void ShenLuoWin::updateAvatarName() {
    effect_->removeAllChildren();
    const int look = looks_[static_cast<std::size_t>(std::clamp(line_, 1, 7) - 1)];
    // A look without a name clears the label, so the previous line's name does not remain.
    name_->setString(lineLookName(line_, look).value_or(""));
    EntityManager::instance().displayModels().createShowModel(effect_.get(), line_, look);
}

// Redraws everything from one state. The order matters: the kind selects the configuration
// entries, these give the cost and gains, and the loop and the notices at the end rely on both.
void ShenLuoWin::updateView(const ShenLuoModel::LineState& state) {
    // A state of another line (a late answer after a tab change) is not drawn.
    if (state.sysId != sysId()) return;
    last_ = state;
    const int id = state.sysId;
    // last is the line's final stage, not to be confused with last_, the state being drawn.
    const int last = ShenLuoConfig::lastStage(id);
    // The star decides both the next request and the item it uses: at 8 the breakthrough item,
    // below that the star-up item. An item missing from the configuration becomes 0.
    if (state.star >= 8) {
        kind_ = kBreak;
        needItem_ = ShenLuoConfig::getShenLuoStepItemId(id).value_or(0);
    } else {
        kind_ = kStarUp;
        needItem_ = ShenLuoConfig::getShenLuoProcessId(id).value_or(0);
    }
    stage_->setString(fmt::format("{}\n阶", state.stage));
    for (std::size_t k = 0; k < 8; ++k) {
        // At star 3 the points with k 0 to 2 are lit and 3 to 7 are not. The first and last points
        // have their own pair of pictures.
        const bool lit = static_cast<int>(k) + 1 <= state.star;
        const bool end = k == 0 || k == 7;
        points_[k]->loadTexture(end ? (lit ? "ui/ShenLuo/first_point.png" : "ui/ShenLuo/last_point.png")
                                    : (lit ? "ui/ShenLuo/point1.png" : "ui/ShenLuo/point2.png"));
    }
    point_->setVisible(state.star > 0 && state.star <= 8);
    // The marker sits on the newest lit point: star 3 uses points_[2]. At star 0 there is none, so
    // it is hidden.
    if (state.star > 0 && state.star <= 8) point_->setPosition(points_[static_cast<std::size_t>(state.star - 1)]->getPosition());

    std::optional<ShenLuoConfig::Star> cur, next;
    int max = 0;
    if (*kind_ == kStarUp) {
        // A star-up compares neighbouring stars, so stage 2 star 3 is set against stage 2 star 4.
        // The cost and the maximum come from the current star's entry.
        cur = ShenLuoConfig::getShenLuoStarConfByStageAndStar(state.stage, state.star, id);
        next = ShenLuoConfig::getShenLuoStarConfByStageAndStar(state.stage, state.star + 1, id);
        need_ = cur ? cur->processCount : 0;
        max = cur ? cur->processMax : 0;
    } else {
        // A breakthrough compares star 8 with star 0 of the next stage, and its cost comes from
        // the stage's entry. At the last stage next stays empty and the cost is 0.
        cur = ShenLuoConfig::getShenLuoStarConfByStageAndStar(state.stage, 8, id);
        if (state.stage < last) {
            const auto st = ShenLuoConfig::getShenLuoStapeConfByStage(state.stage, id);
            need_ = st ? st->stepCount : 0;
            next = ShenLuoConfig::getShenLuoStarConfByStageAndStar(state.stage + 1, 0, id);
        } else {
            need_ = 0;
        }
        // Makes the text below show equal numbers, such as 40/40.
        max = state.progress;
    }
    const bool atLast = state.stage >= last;
    // At the last stage the train controls hide.
    tupo_->setVisible(*kind_ == kBreak && !atLast);
    xiulian_->setVisible(*kind_ == kStarUp && !atLast);
    auto_->setVisible(*kind_ == kStarUp && !atLast);
    panel16_->setVisible(*kind_ == kStarUp && !atLast);

    // Without a configuration entry the list is empty, and all three attribute rows stay hidden.
    const AttributeList curAttrs = cur ? cur->attrs : AttributeList{};
    for (std::size_t k = 0; k < 3; ++k) {
        const bool has = k < curAttrs.size();
        for (const auto& w : std::initializer_list<std::shared_ptr<engine::Widget>>{attrName_[k], attrValue_[k], attrAdd_[k], attrUp_[k]}) {
            w->setVisible(false);
        }
        if (!has) continue;
        const auto& a = curAttrs[k];
        attrName_[k]->setVisible(true);
        attrValue_[k]->setVisible(true);
        attrName_[k]->setString(tipstext::attrName(a.type));
        attrValue_[k]->setString(std::to_string(static_cast<long long>(a.value)));
        if (!next) continue;
        // Gains are matched by attribute type, not by position, as the two lists need not share an
        // order. A value going from 120 to 150 shows 30.
        for (const auto& b : next->attrs) {
            if (b.type != a.type) continue;
            attrAdd_[k]->setVisible(true);
            attrUp_[k]->setVisible(true);
            attrAdd_[k]->setString(std::to_string(static_cast<long long>(b.value - a.value)));
        }
    }
    const long long fight = ItemModel::countFightValue(curAttrs);
    fight_->setString(std::to_string(fight));
    const long long nextFight = next ? ItemModel::countFightValue(next->attrs) : 0;
    // The gain is shown only when there is a next entry with a positive fight value; from 1200 to
    // 1500 it reads 300.
    const bool up = next && nextFight > 0;
    fightUp_->setVisible(up);
    fightAdd_->setVisible(up);
    if (up) fightAdd_->setString(std::to_string(nextFight - fight));

    current_->setString(fmt::format("{}/{}", state.progress, max));
    // In a breakthrough the bar is full (its maximum is the progress itself); a maximum of 0 is empty otherwise.
    const float pct = *kind_ == kBreak ? 100.0f : (max > 0 ? std::min(100.0f, 100.0f * state.progress / max) : 0.0f);
    // Progress 30 of 120 gives 25 percent, and progress above the maximum is held at 100.
    bar_->setPercent(pct);
    // Kept in a member because updateRed compares it with need_ and can also be called by a red
    // flag push, without a new state.
    owned_ = ItemModel::instance().getItemCountById(needItem_);
    cost_->setString(fmt::format("{}/{}", owned_, need_));
    slot_->setIconByItemId(needItem_);
    max_->setVisible(atLast);
    consume_->setVisible(!atLast);

    // Done after kind_ is updated, so a scheduled send carries the new kind, and reaching star 8
    // or the last stage ends the loop instead.
    if (loop_.running()) {
        if (*kind_ == kBreak || atLast) {
            loop_.stop();
        } else {
            loop_.scheduleNext(kNextDelay);
        }
    }
    updateRed();
}

// Also reached through the model on a (19,202) push, so it has to work before the tabs or a first
// state exist.
void ShenLuoWin::updateRed() {
    auto& model = ShenLuoModel::instance();
    for (std::size_t i = 0; i < tabDots_.size(); ++i) {
        tabDots_[i]->setVisible(
            model.checkNoticeBySysId(ShenLuoConfig::lines()[static_cast<std::size_t>(listed_[i] - 1)].sysId));
    }
    // Until a state is drawn there is no cost to compare, and before initView there are no
    // buttons; the tab dots above are refreshed regardless.
    if (!last_ || !tupo_) return;
    // An exact match is enough: 5 owned for a cost of 5 raises the notices.
    const bool enough = owned_ >= need_;
    tupo_->setNoticeVisibleState(enough);
    xiulian_->setNoticeVisibleState(enough);
}
