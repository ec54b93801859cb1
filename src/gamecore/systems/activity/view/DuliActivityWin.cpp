/*
 * Fills the detail window of one timed activity and sends the player into it. The constructor
 * binds the widgets, and initview() then loads all that depends on the activity id: picture,
 * texts, rewards, button state and the box. For activities 3, 5 and 11 the box waits for a server
 * reply, which one of the showServerData() overloads draws. index_ ties the steps together: it
 * decides which reply is accepted, which feature is checked and which model enter() calls. What is
 * drawn for one activity is kept in labels_ and lord_, so clearBox() has to run before new content
 * goes in.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/activity/view/DuliActivityWin.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/activity/config/ActivityConfig.h"
#include "gamecore/systems/activity/config/ActivityProgressConf.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/activity/model/duliactivitymodel.h"
#include "gamecore/systems/activity/view/ActivityHallDetail.h"
#include "gamecore/systems/activityex/model/ActivityExModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/rule/model/rulemodel.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "outside/RichTextHelper.h"
#include "outside/XianZongModel.h"
#include "outside/XzpModel.h"

namespace {

const engine::Color3B kLightYellow{255, 241, 160};
// Leaves 10 units on each side of the 385 wide rules text.
constexpr float kBoxWidth = 405.0f;

std::shared_ptr<engine::Text> plainLabel(const std::string& text) {
    // Player and sect names go into plain labels, never into markup.
    auto label = engine::Text::create(text, "font0.ttf", 18);
    label->setTextColor(engine::Color4B{kLightYellow.r, kLightYellow.g, kLightYellow.b, 255});
    label->setAnchorPoint({0.5f, 0.5f});
    return label;
}

}  // namespace

DuliActivityWin::DuliActivityWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                 engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    enter_ = requiredWidget<engine::Button>("Button_enter");
    box_ = requiredWidget<engine::Widget>("Image_des_bg");
    picture_ = requiredWidget<engine::Widget>("Image_activity_bg");
    hero_ = requiredWidget<engine::Widget>("Image_hero");
    reward_ = requiredWidget<engine::Widget>("Panel_reward");
    // Stays hidden until a city-lord reply arrives without a winner.
    hero_->setVisible(false);
    enter_->addClickEventListenerEx([this](engine::Widget*) { enter(); });
    requiredWidget<engine::Widget>("Button_return")->addClickEventListenerEx([](engine::Widget*) {
        if (ChatModel::exists()) ChatModel::instance().hideActivityIcon();
        UIManager::instance().hide_window(kWindowName);
    });
    requiredWidget<engine::Widget>("Button_question")->addClickEventListenerEx([this](engine::Widget*) {
        rulemodel::instance().showActivityRuleWin(index_);
    });
    // Opened by name with an id (the console): filled at once, its box's last
    // results asked as the calendar's opening asks them (else the box of 3, 5
    // and 11 stays empty).
    if (const int* id = std::any_cast<int>(&this->param)) {
        // initview() comes before the request because it sets index_, which showServerData()
        // compares before it accepts a reply.
        initview(*id);
        duliactivitymodel::instance().requestLastResults(*id);
    }
}

std::shared_ptr<DuliActivityWin> DuliActivityWin::find() {
    return std::dynamic_pointer_cast<DuliActivityWin>(UIManager::instance().find_window(kWindowName));
}

// Ids count from 1 and the table from 0, so id 13 reads kFeatures[12], siTGHJ. Ids 14 and 15 share
// siYWBoss. The order of the entries is the mapping: a new activity goes at the end.
std::optional<int> DuliActivityWin::featureOf(int index) {
    using S = SystemIDS;
    static constexpr int kFeatures[] = {S::siXMZC, S::siKaoHuo, S::siFYYS, S::siLJLH,  S::siCZWar,
                                        S::siGuildSys, S::siCSJJ, S::siQMDB, S::siTXCF, S::siZXZL,
                                        S::siDLD,  S::siQMLH,   S::siTGHJ,  S::siYWBoss, S::siYWBoss};
    if (index < 1 || index > static_cast<int>(std::size(kFeatures))) return std::nullopt;
    return kFeatures[index - 1];
}

// Joins starts and ends by position. A start without a matching end gives an open period such as
// "19:00-", ends beyond the last start are ignored, and an unknown id gives an empty string.
std::string DuliActivityWin::periods(int index) {
    const auto* row = ActivityConfig::getRow(index);
    if (!row) return {};
    std::string out;
    for (std::size_t i = 0; i < row->starttimes.size(); ++i) {
        if (!out.empty()) out += ",";
        out += row->starttimes[i] + "-" + (i < row->endtimes.size() ? row->endtimes[i] : std::string{});
    }
    return out;
}

// Can be called again for another id on the same window: each part is overwritten or cleared, also
// when the new activity has no description row or no rewards.
void DuliActivityWin::initview(int index) {
    index_ = index;
    clearBox();
    GUIWindow::setUITextureAsync(picture_, fmt::format("async_ui/duli_activity/{}.jpg", index));
    const auto* des = ActivityConfig::getActivityDes(index);
    activityview::setText(view.get(), "Text_activity_des", des ? des->desc : std::string{});
    activityview::setText(view.get(), "Text_time", periods(index));
    if (des && !des->reward.empty()) {
        showReward(des->reward.front().awards);
    } else {
        showReward({});
    }
    if (auto title = seekWidgetByName<engine::ImageView>("Image_titile")) {
        title->loadTexture(fmt::format("ui/activity/title{}.png", index));
    }
    setEnterable(activitymodel::instance().getActivityStateById(index));
    // clearBox() leaves the visibility alone, so a box hidden by an earlier activity must be shown
    // again here. Id 9 then hides it, ids 3, 5 and 11 leave it empty for the server's results, and
    // the others get their rules text.
    box_->setVisible(true);
    if (index == 9) {
        box_->setVisible(false);
    } else if (index != 3 && index != 5 && index != 11) {
        showdesview(index);
    }
}

void DuliActivityWin::setEnterable(bool on) {
    enter_->setBright(on);
    enter_->setTouchEnabled(on);
}

// A missing feature ends the condition before it is dereferenced, so the button goes dark for an
// id outside the table, including the initial index_ of 0.
void DuliActivityWin::updateBtnState() {
    const auto feature = featureOf(index_);
    setEnterable(feature && GameSysModel::instance().isSysEnabled(*feature) &&
                 activitymodel::instance().getActivityStateById(index_));
}

// Slots at 0.8 of their size from the left edge, all counts hidden. fillAwards() empties the panel
// first, so repeated calls don't pile up.
void DuliActivityWin::showReward(const std::vector<AwardRecord>& awards) {
    slots_ = activityview::fillAwards(*reward_, awards, 0.8f, 0.0f, true);
}

// The lord's model hangs on the picture and not on the box, so emptying the box would leave it
// standing; it is removed on its own.
void DuliActivityWin::clearBox() {
    for (const auto& label : labels_) label->removeFromParent();
    labels_.clear();
    box_->removeAllChildren();
    if (lord_) lord_->removeFromParent();
    lord_.reset();
    hero_->setVisible(false);
}

void DuliActivityWin::showdesview(int index) {
    const auto text = ActivityProgressConf::duliText(index).value_or("");
    // An activity without a rules text has nothing for the box: an empty plate
    // reads as a window not filled in.
    if (text.empty()) {
        box_->setVisible(false);
        return;
    }
    auto rich = RichTextHelper::create(RichTextHelper::label(text, 18, 0x32373B, 255, "font0.ttf"), 385.0f);
    if (rich) rich->formatText();
    const float h = rich ? rich->getContentSize().height : 0.0f;
    // The box grows with the text. With h = 100 it is 140 high and the text is centred at y = 80,
    // which leaves 10 above it and 30 below.
    box_->setContentSize({kBoxWidth, h + 40.0f});
    if (rich) {
        rich->setAnchorPoint({0.5f, 0.5f});
        rich->setPosition({kBoxWidth / 2.0f, (h + 40.0f) / 2.0f + 10.0f});
        box_->addChild(rich);
        labels_.push_back(rich);
    }
}

// Only the city-lord war takes this reply; one that arrives after the window moved on to another
// activity is dropped before anything is cleared.
void DuliActivityWin::showServerData(const LordResult& data) {
    if (index_ != 5) return;
    clearBox();
    if (data.winner.empty()) {
        box_->setVisible(false);
        hero_->setVisible(true);
        return;
    }
    box_->setVisible(true);
    auto head = plainLabel("上次战况:");
    auto sect = plainLabel("获胜仙宗:" + data.winner);
    auto lord = plainLabel("城主:" + data.lord.value_or(""));
    // The width is measured from the two lines that hold names, plus 15 on each side; the height
    // stays as it was. At a height of 100 the lines sit at y = 70, 45 and 20.
    const float width = std::max(sect->getContentSize().width, lord->getContentSize().width) + 30.0f;
    const float height = box_->getContentSize().height;
    box_->setContentSize({width, height});
    const float ys[] = {0.7f, 0.45f, 0.2f};
    int i = 0;
    for (const auto& label : {head, sect, lord}) {
        label->setPosition({width / 2.0f, height * ys[i++]});
        box_->addChild(label);
        labels_.push_back(label);
    }
    const auto size = picture_->getContentSize();
    // Ids of 0 or less are passed as "none". The arguments run body, weapon, wing, while
    // LordResult declares body, wing, weapon.
    lord_ = EntityManager::instance().displayModels().createShowPlayerModel(
        picture_.get(), data.body > 0 ? std::optional<int>(data.body) : std::nullopt,
        data.weapon > 0 ? std::optional<int>(data.weapon) : std::nullopt,
        data.wing > 0 ? std::optional<int>(data.wing) : std::nullopt);
    if (lord_) {
        lord_->setPosition({size.width / 2.0f, size.height * 0.15f});
        lord_->setScale(0.9f);
    }
}

// Takes a ranking for any id but 5, so the caller must match the reply to the open activity.
// Places come from the order of the rows, and RankRow::value isn't shown: names A and B give "1:A"
// and "2:B" on two lines.
void DuliActivityWin::showServerData(const std::vector<RankRow>& rows) {
    if (index_ == 5) return;
    clearBox();
    if (rows.empty()) {
        box_->setVisible(false);
        return;
    }
    box_->setVisible(true);
    std::string lines;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i) lines += "\n";
        lines += std::to_string(i + 1) + ":" + rows[i].name;
    }
    auto title = plainLabel("上次活动排行");
    auto list = plainLabel(lines);
    const auto listSize = list->getContentSize();
    // A list of 100 by 40 gives a box of 150 by 90, as the minimum width wins over 130. The title
    // is then centred at y = 70 and the list at y = 30, so they don't overlap.
    const float width = std::max(listSize.width + 30.0f, 150.0f);
    const float height = listSize.height + 50.0f;
    box_->setContentSize({width, height});
    title->setPosition({width / 2.0f, height - 20.0f});
    list->setPosition({width / 2.0f, (height - 40.0f) / 2.0f + 5.0f});
    for (const auto& label : {title, list}) {
        box_->addChild(label);
        labels_.push_back(label);
    }
}

void DuliActivityWin::enter() {
    const auto feature = featureOf(index_);
    // Checked again on the click because initview() lights the button by the running state alone,
    // so a player without the feature can get here and is told so.
    if (!feature || !GameSysModel::instance().isSysEnabled(*feature)) {
        if (ChatModel::exists()) ChatModel::instance().showText(kNotOpen);
        return;
    }
    // Each id is entered through the model that handles it. An id without a case sends nothing,
    // but the windows below close all the same.
    switch (index_) {
        case 1:
        case 3:
        case 5:
        case 11:
        case 12:
            duliactivitymodel::instance().enterActivity(index_);
            break;
        case 4:
        case 10:
        case 13:
        case 15:
            activitymodel::instance().reqEnterActivity(index_);
            break;
        case 2:
            XianZongModel::instance().enterXianZong();
            break;
        case 6:
            XzpModel::instance().requestXZPdata(index_);
            break;
        case 8:
            TaskModel::instance().gotoKillBossActivityHall();
            break;
        case 9:
            ActivityExModel::instance().gotoRedBag();
            break;
        default:
            break;
    }
    auto& ui = UIManager::instance();
    // No member is used from here on, so this holds even if hiding drops the last reference to the
    // window.
    ui.hide_window(kWindowName);
    if (ui.find_window(winnames::activityHallWin)) ui.hide_window(winnames::activityHallWin);
}
