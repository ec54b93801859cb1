// The activeness tab and the rule panel of the activity hall.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/activity/config/ActivityProgressConf.h"
#include "gamecore/systems/activity/view/ActivityHallDetail.h"
#include "gamecore/systems/activity/view/ActivityHallWin.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/rule/config/RuleConfig.h"
#include "outside/RichTextHelper.h"
#include "outside/activityDataConf.h"

using activityview::childOf;

namespace {

// Marks the rocking action of a treasure box, so that it can be stopped by tag without keeping a
// pointer to it.
constexpr int kRockTag = 76;
constexpr float kTargetRowWidth = 970.0f;
constexpr float kTargetRowHeight = 84.0f;
// Half of the row width, which places two task entries side by side on one line.
constexpr float kTargetStep = 485.0f;
// A done count's green, light enough to read on the row's slate body.
const engine::Color4B kDoneGreen{127, 224, 138, 255};

activitymodel& targetModel() { return activitymodel::instance(); }

// The model's list holds the indexes of boxes whose reward was taken, counted from 1 like the loop
// in initTargetWin.
bool claimed(int index) {
    const auto& list = targetModel().getWangchengData();
    return std::find(list.begin(), list.end(), index) != list.end();
}

std::string openedBox(int index) {
    if (index <= 2) return "ui/fuli/box_white_open.png";
    if (index <= 4) return "ui/fuli/box_yellow_open.png";
    return "ui/common_/treasureOpen.png";
}

// Points needed for a box. Without a configured box the fallback is 20 points per index, so box 3
// needs 60. The bar, the box states and the tips panel all ask here and therefore agree on the
// thresholds.
int boxNeed(int index) {
    const auto* box = ActivityProgressConf::box(index);
    return box ? box->needVal : 20 * index;
}

}  // namespace

// Maps points to the bar's percentage piecewise, since the thresholds are configurable while the
// boxes sit at fixed shares of the bar (17, 39, 59, 79, 100). The first threshold not below the
// total picks the share, and the total is scaled against that threshold from zero. With the
// fallback thresholds, 30 points fall under box 2: 30 / 40 * 39 = 29.25, which gives 29.
int ActivityHallWin::barPercent(double total) {
    const int b1 = boxNeed(1), b2 = boxNeed(2), b3 = boxNeed(3), b4 = boxNeed(4), b5 = boxNeed(5);
    auto part = [total](int bound, int share) {
        // The bound check avoids a division by zero when a threshold is configured as 0.
        return bound > 0 ? static_cast<int>(std::floor(total / bound * share)) : 0;
    };
    int pct = 0;
    if (total <= b1) {
        pct = part(b1, 17);
    } else if (total <= b2) {
        pct = part(b2, 39);
    } else if (total <= b3) {
        pct = part(b3, 59);
    } else if (total <= b4) {
        pct = part(b4, 79);
    } else {
        pct = part(b5, 100);
    }
    // Totals past the last threshold would exceed 100, for example 120 of 100 points, so the
    // result is capped.
    return std::clamp(pct, 0, 100);
}

void ActivityHallWin::showTargetWin() {
    // A second reply while the hall is open builds the tab anew.
    targetList_->removeAllItems();
    targetRows_.clear();
    // The total must be zero before initTargetWin, because createTagetItem adds to it row by row;
    // a leftover value would count the points twice. initActiveView comes last since it displays
    // the finished total.
    total_ = 0.0;
    targetModel().setMyhuoyuedu(0);
    initTargetWin();
    initActiveView();
}

void ActivityHallWin::initTargetWin() {
    // Sorts a copy by id and writes it back, so the model's list and targetRows_ end up in the
    // same order.
    auto entries = targetModel().getTargetData();
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    targetModel().setTargetData(entries);
    std::shared_ptr<engine::Layout> line;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // An even index starts a new line and the following odd one joins it at the right half.
        // Five entries make three lines, the last one half filled.
        if (i % 2 == 0) {
            line = engine::Layout::create();
            line->setContentSize({kTargetRowWidth, kTargetRowHeight});
            targetList_->pushBackCustomItem(line);
        }
        // Building the row also adds its points to total_, so the total is complete only after
        // this loop. The code below depends on that.
        auto row = createTagetItem(entries[i]);
        row->setPosition({kTargetStep * static_cast<float>(i % 2), 0.0f});
        line->addChild(row);
        targetRows_.push_back(row);
    }
    targetModel().setMyhuoyuedu(static_cast<int>(std::floor(total_)));

    // The dot starts hidden and is switched on by a box that is reached but not yet claimed.
    targetRed_->setVisible(false);
    const int reached = static_cast<int>(std::floor(total_));
    for (int i = 1; i <= ActivityProgressConf::kBoxes; ++i) {
        const int need = boxNeed(i);
        // Widget names carry the fixed numbers 20 to 100, whatever the configured threshold is;
        // only the label shows the real need.
        activityview::setText(view.get(), fmt::format("Text_{}", 20 * i), std::to_string(need));
        auto box = seekWidgetByName<engine::Button>(fmt::format("Button_treasure{}", 20 * i));
        auto marker = seekWidgetByName<engine::ImageView>(fmt::format("Image_red_{}", i));
        if (!box) continue;
        // A rebuild may find the box still rocking. Stopping the action can leave it tilted in
        // mid-swing, so the rotation is reset as well.
        box->stopActionByTag(kRockTag);
        box->setRotation(0);
        if (reached < need) {
            box->setBright(false);
            if (marker) {
                marker->setScale9Enabled(true);
                engineUIHelper::setIsGray(true, marker.get());
            }
        } else if (marker) {
            engineUIHelper::setIsGray(false, marker.get());
        }
        // Claimed is tested before reached, so a box already taken shows as opened and does not
        // rock, even though its threshold is met.
        if (claimed(i)) {
            setBoxOpened(i);
        } else if (reached >= need) {
            box->setBright(true);
            // The turns of 8, -16 and 8 degrees add up to zero, so the box returns to its start
            // angle after 0.4 seconds and does not drift as the sequence repeats.
            auto rock = engine::RepeatForever::create(engine::Sequence::create(
                {engine::RotateBy::create(0.1f, 8), engine::RotateBy::create(0.2f, -16),
                 engine::RotateBy::create(0.1f, 8)}));
            rock->setTag(kRockTag);
            box->runAction(rock);
            targetRed_->setVisible(true);
        }
        box->addClickEventListenerEx([this, i](engine::Widget*) {
            // The total and the threshold are compared at the moment of the click, not when the
            // listener is set up.
            initTipsview(i, std::floor(total_) >= boxNeed(i));
        });
    }
}

// Builds one task row and, as a side effect, adds its points to total_. A task done 2 of 3 times
// at 5 points each shows 2/3 and 10/15 and adds 10. An id without configuration falls back to a
// default row instead of failing.
std::shared_ptr<engine::Widget> ActivityHallWin::createTagetItem(const activitymodel::TargetEntry& entry) {
    auto panel = activityview::takePanel(kTargetItemLayout, "Panel_12");
    const auto* conf = ActivityProgressConf::target(entry.id);
    const ActivityTargetRow row = conf ? *conf : ActivityTargetRow{};
    const auto* kind = activityDataConf::get(row.type);
    if (auto icon = childOf<engine::ImageView>(panel.get(), "Image_icon")) {
        icon->loadTexture(fmt::format("ui/activity/icon/taget_icon{}.png", row.type));
    }
    activityview::setText(panel.get(), "Text_name", kind ? kind->name : std::string{});
    auto count = childOf<engine::Text>(panel.get(), "Text_cishu");
    if (count) count->setString(fmt::format("次数：{}/{}", entry.cishu, row.times));
    activityview::setText(panel.get(), "Text_huoyue",
                          fmt::format("活跃度：{}/{}", entry.cishu * row.add, row.add * row.times));
    activityview::showWidget(panel.get(), "Image_wangcheng", false);
    total_ += static_cast<double>(entry.cishu) * row.add;
    auto go = childOf<engine::Button>(panel.get(), "Button_item");
    if (entry.cishu == row.times) {
        if (count) count->setTextColor(kDoneGreen);
        activityview::showWidget(panel.get(), "Image_wangcheng", true);
        if (go) go->setVisible(false);
    }
    if (go) {
        const int type = row.type;
        go->addClickEventListenerEx([this, type](engine::Widget*) { goTarget(type); });
    }
    return panel;
}

// Leads from a task to the place where it is done. The system lock is checked first, then a
// configured window name takes precedence over the click operation. An unknown type does nothing.
void ActivityHallWin::goTarget(int type) {
    const auto* kind = activityDataConf::get(type);
    if (!kind) return;
    auto& ui = UIManager::instance();
    if (kind->systemId && !GameSysModel::instance().isSysEnabled(*kind->systemId)) {
        // 999 is the level shown in the message when no opening level is known for the system.
        const int level = GameSysModel::instance().getSysOpenLevel(*kind->systemId).value_or(999);
        if (ChatModel::exists()) ChatModel::instance().showText(fmt::format("{}等级才开启哦", level));
        return;
    }
    if (kind->winname) {
        ui.showWindow(*kind->winname);
        ui.hide_window(kWindowName, false);
        return;
    }
    // One call, with the tag when the kind has one.
    if (kind->click && kind->click(*this, kind->Tag)) ui.hide_window(kWindowName, false);
}

// Puts a box into its claimed look. It is called both while the tab is built and from
// UpdateWangchengdu, when the box may still be rocking, hence the stop and the reset of the angle.
void ActivityHallWin::setBoxOpened(int index) {
    auto box = seekWidgetByName<engine::Button>(fmt::format("Button_treasure{}", 20 * index));
    if (!box) return;
    box->stopActionByTag(kRockTag);
    box->setRotation(0);
    box->setBright(true);
    box->loadTextureNormal(openedBox(index));
}

void ActivityHallWin::UpdateWangchengdu() {
    for (int index : targetModel().getWangchengData()) setBoxOpened(index);
}

void ActivityHallWin::updateTargetState(bool flag) {
    targetRed_->setVisible(flag);
    targetModel().SetHasTargetRedPoint(flag);
}

void ActivityHallWin::initActiveView() {
    // The label and the model get the total rounded down, while the bar is computed from the
    // unrounded one.
    const int shown = static_cast<int>(std::floor(total_));
    activityview::setText(view.get(), "Text_active", std::to_string(shown));
    if (auto bar = seekWidgetByName<engine::LoadingBar>("Slider_experience")) {
        bar->setPercent(static_cast<float>(barPercent(total_)));
    }
}

// Fills the one tips panel shared by the boxes, so whatever the previous box left on it has to be
// overwritten: the caption, the award slots and the button state.
void ActivityHallWin::initTipsview(int index, bool canGet) {
    tipsPanel_->setVisible(true);
    auto area = childOf(tipsPanel_.get(), "Image_reward_bg");
    const int need = boxNeed(index);
    activityview::setText(tipsPanel_.get(), "Text_reward_number", fmt::format("活跃度到达{}即可领取", need));
    activityview::setText(tipsPanel_.get(), "Text_confirm", "领取");
    tipSlots_.clear();
    if (area) {
        static const std::vector<AwardRecord> kNone;
        const auto* box = ActivityProgressConf::box(index);
        // A box without configuration gets the empty list, so the panel opens with no awards.
        tipSlots_ = activityview::fillAwards(*area, box ? box->award : kNone, 0.8f, 20.0f, false);
    }
    auto confirm = childOf<engine::Button>(tipsPanel_.get(), "Button_confirm");
    if (confirm) {
        // The button is enabled first and then locked by the two checks below. The claimed check
        // comes last because it also replaces the caption.
        confirm->setBright(true);
        confirm->setTouchEnabled(true);
        confirm->addClickEventListenerEx([this, index](engine::Widget*) {
            // The click only sends the request. The box picture changes in setBoxOpened, which
            // goes by the model's claimed list.
            targetModel().getActivityReward(index);
            tipsPanel_->setVisible(false);
            updateTargetState(false);
        });
        if (!canGet) {
            confirm->setBright(false);
            confirm->setTouchEnabled(false);
        }
        if (claimed(index)) {
            confirm->setBright(false);
            confirm->setTouchEnabled(false);
            activityview::setText(tipsPanel_.get(), "Text_confirm", "已领取");
        }
    }
    if (auto close = childOf(tipsPanel_.get(), "close_btn")) {
        close->addClickEventListenerEx([this](engine::Widget*) { tipsPanel_->setVisible(false); });
    }
}

// ---- the rule panel ----

void ActivityHallWin::initQuestionView() {
    if (auto rule = seekWidgetByName("Button_newquestion")) {
        rule->addClickEventListenerEx([this](engine::Widget*) { checkRuleData(); });
    }
    // The panel itself must accept touches, as a click on it closes it just like the close button
    // does.
    questionPanel_->setTouchEnabled(true);
    questionPanel_->addClickEventListenerEx([this](engine::Widget*) { questionPanel_->setVisible(false); });
    if (auto close = childOf(questionPanel_.get(), "Button_close")) {
        close->addClickEventListenerEx([this](engine::Widget*) { questionPanel_->setVisible(false); });
    }
    questionPanel_->setVisible(false);
}

void ActivityHallWin::checkRuleData() {
    ruleList_->removeAllItems();
    questionPanel_->setVisible(true);
    // The id alone does not select the rules: isDailyItem_ decides which of the two rule kinds
    // currentId_ is looked up in. Selecting a timed row sets both, with the flag false.
    const auto& rules = RuleConfig::rules(isDailyItem_ ? RuleConfig::Kind::Fuben : RuleConfig::Kind::Activity, currentId_);
    for (std::size_t i = 0; i < rules.titles.size(); ++i) {
        // The titles determine the number of items. A title without a matching text gets an empty
        // body, and surplus texts are not shown.
        const std::string text = i < rules.texts.size() ? rules.texts[i] : std::string{};
        ruleList_->pushBackCustomItem(createQusetionItem(rules.titles[i], text));
    }
}

// Sizes the item to its wrapped text. With a text height of 100 the panel is 150 high, the data
// area 120 with the text centred at 60, and the title sits at 130. If no rich text is created the
// height counts as 0, leaving a panel of 50 with its title at 30.
std::shared_ptr<engine::Widget> ActivityHallWin::createQusetionItem(const std::string& title,
                                                                    const std::string& text) {
    auto panel = activityview::takePanel(kRuleItemLayout, "Panel_1");
    activityview::setText(panel.get(), "Text_tile", title);
    auto rich = RichTextHelper::create(RichTextHelper::label(text, 18, 0x32373B, 255, "font0.ttf"), 440.0f);
    // The layout has to run before the size is read, since the heights below are derived from it.
    if (rich) rich->formatText();
    const float h = rich ? rich->getContentSize().height : 0.0f;
    panel->setContentSize({490.0f, h + 50.0f});
    if (auto bg = childOf(panel.get(), "Image_bg")) bg->setContentSize({490.0f, h + 50.0f});
    if (auto data = childOf(panel.get(), "Panel_data")) {
        data->setContentSize({490.0f, h + 20.0f});
        data->setPosition({0.0f, 0.0f});
        if (rich) {
            rich->setAnchorPoint({0.5f, 0.5f});
            rich->setPosition({245.0f, (h + 20.0f) / 2.0f});
            data->addChild(rich);
        }
    }
    for (const char* name : {"Text_tile", "Image_12"}) {
        if (auto w = childOf(panel.get(), name)) w->setPositionY(h + 50.0f - 20.0f);
    }
    return panel;
}
