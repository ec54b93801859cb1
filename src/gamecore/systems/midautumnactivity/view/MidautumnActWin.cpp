/*
 * Drives both halves of the window from data held by MidautumnActModel. The constructor reads the
 * two configurations, wires the buttons, selects task 1 and then sends the data requests. The
 * flush methods paint what the model holds or what they are given into widgets found by name, and
 * a widget missing from the layout is skipped. Two members steer the rest: selected_ decides which
 * task the progress, award, claim and link code works on, and moon_ decides which half is shown.
 * Changing halves sets moon_ first and then slides the side panel, with the content panels
 * switched when the slide ends.
 */
#include "gamecore/systems/midautumnactivity/view/MidautumnActWin.h"

#include <ctime>
#include <utility>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "outside/yunyingtimemodel.h"

namespace {

// Marks the slide action on the side panel so that a new slide can find and stop the one still
// running.
constexpr int kSlideTag = 7301;
constexpr int kShowModelKind = 6;

MidautumnActModel& model() { return MidautumnActModel::instance(); }

// Gives the path of an image of this window: art("icon_6.png") yields
// "ui/midautumnactivity/icon_6.png".
std::string art(const std::string& name) { return "ui/midautumnactivity/" + name; }

// The UTF-8 characters of a text.
std::vector<std::string> characters(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte alone gives the length of the character, so the text must be valid UTF-8
        // and begin on a character boundary. The first byte of "十" is 0xE5, which lies below 0xF0
        // and gives 3, so the six bytes of "十五" become two entries. If the text ends inside a
        // character, substr returns the bytes that are left and the loop ends.
        const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        out.push_back(s.substr(i, len));
        i += len;
    }
    return out;
}

// Paints a claim button from its flag: 1 can be claimed, 2 is already claimed, and other values
// show the normal caption on a grey, disabled button. The caption changes only for flag 2. The
// cast gives null both for a missing widget and for one that is not a Button, and then nothing
// happens.
void buttonState(const engine::WidgetPtr& w, int flag, const char* caption, const char* claimed, bool dotWhenZero) {
    auto b = std::dynamic_pointer_cast<engine::Button>(w);
    if (!b) return;
    b->setEnabled(flag == 1);
    b->setBright(flag == 1);
    engineUIHelper::setIsGray(flag != 1, b.get());
    b->setTitleText(flag == 2 ? claimed : caption);
    // Flag 1 shows the notice dot and flag 2 hides it. With flag 0 the dot is hidden only if
    // dotWhenZero is false; if it is true the dot keeps the state it had. The task button passes
    // false, while the score and welfare buttons pass true.
    if (flag == 1) b->setNoticeVisibleState(true);
    if (flag == 2 || (flag == 0 && !dotWhenZero)) b->setNoticeVisibleState(false);
}

// Replaces the content of the panel with at most count award slots laid out in a row, step units
// apart. Fewer awards give fewer slots, and an empty list just clears the panel. With a step of 75
// the slots stand at x 0, 75, 150 and so on.
void fillSlots(engine::Node* panel, const std::vector<AwardRecord>& awards, std::size_t count, float step,
               std::vector<std::shared_ptr<BagSlot>>& keep) {
    if (!panel) return;
    panel->removeAllChildren();
    for (std::size_t k = 0; k < count && k < awards.size(); ++k) {
        auto slot = BagSlot::create();
        slot->setAwardData(awards[k]);
        slot->setClickToOpenTips();
        slot->view->setScale(0.8f);
        slot->view->setPosition({step * static_cast<float>(k), 0.0f});
        panel->addChild(slot->view);
        // The panel receives only the view of the slot, so keep holds the BagSlot object itself.
        // The move comes last because the lines above still use slot.
        keep.push_back(std::move(slot));
    }
}

}  // namespace

// Order matters here: the configurations are loaded before task 1 is selected, because painting
// the task reads happy_, and the selection comes before the requests, so that selected_ already
// names a task when their data is painted.
MidautumnActWin::MidautumnActWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                 engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    auto& time = yunyingtimemodel::instance();
    // Without a time record the configuration number keeps its default of 1, so the lookups below
    // still have a key to work with.
    if (const auto* r = time.getTimeById(MidautumnActModel::kHappyId)) happyConf_ = r->conf;
    if (const auto* r = time.getTimeById(MidautumnActModel::kMoonId)) moonConf_ = r->conf;
    happy_ = yunyingconf::happyMidautumn(happyConf_);
    moonRows_ = yunyingconf::fullMoon(moonConf_);

    if (auto close = seekWidgetByName("btn_close")) {
        close->addClickEventListenerEx(
            [](engine::Widget*) { UIManager::instance().hide_window(MidautumnActModel::kWindowName); });
    }
    if (auto b = seekWidgetByName("btn_happy_activity")) b->addClickEventListenerEx([this](engine::Widget*) { openHappyAct(); });
    if (auto b = seekWidgetByName("btn_moon_activity")) b->addClickEventListenerEx([this](engine::Widget*) { openMoonAct(); });
    // Both red dots start hidden; the flags passed to flushScoreAwardBtnRed and flushMoonBtnFlag
    // turn them on later.
    if (auto red = seekWidgetByName("image_happy_red")) red->setVisible(false);
    if (auto red = seekWidgetByName("image_moon_red")) red->setVisible(false);

    // The happy half.
    for (int i = 1; i <= kTasks; ++i) {
        auto tab = seekWidgetByName("image_title_" + std::to_string(i));
        if (!tab) continue;
        if (auto mark = engineUIHelper::seekWidgetByName(tab.get(), "image_mark")) mark->setVisible(false);
        tab->setTouchEnabled(true);
        // The task number is captured by value, so each tab keeps its own i after the loop has
        // moved on.
        tab->addClickEventListenerEx([this, i](engine::Widget*) { flushHappyPanle(i); });
    }
    if (auto go = seekWidgetByName("btn_goto_jinjie")) go->addClickEventListenerEx([this](engine::Widget*) { goToLinkWin(); });
    if (auto b = in("panel_happy", "btn_get_award")) {
        // selected_ is read when the button is clicked, not when the listener is added, so the
        // claim goes to the task selected at that moment.
        b->addClickEventListenerEx([this](engine::Widget*) { model().requestProcessAward(selected_); });
    }
    if (auto b = in("panel_side_happy", "btn_get_award")) {
        b->addClickEventListenerEx([](engine::Widget*) { model().requestScoreAaward(1); });
    }
    // selected_ is still 0 at this point, so the call passes the check for an unchanged index and
    // paints the first task.
    flushHappyPanle(1);
    model().requestMidutumnHappyData();
    model().requestMidutumnHappyAward();
    if (auto total = seekWidgetByName<engine::Text>("text_total_score")) total->setString(std::to_string(happy_.totalIntegral));

    // The full-moon half.
    if (auto moon = seekWidgetByName("panel_moon")) moon->setVisible(false);
    for (int r = 1; r <= 2; ++r) {
        auto t = seekWidgetByName<engine::Text>("text_fuli_" + std::to_string(r));
        // Label r shows row r - 1 of the configuration. A row that is not there leaves the text of
        // the layout in place.
        if (t && static_cast<int>(moonRows_.size()) >= r) t->setString(moonRows_[static_cast<std::size_t>(r - 1)].fuliShow);
    }
    if (auto t = seekWidgetByName<engine::Text>("text_discount")) t->setString("六");
    // Both prices come from the second row, so at least two rows are needed before index 1 may be
    // read.
    if (moonRows_.size() >= 2) {
        if (auto t = seekWidgetByName<engine::Text>("text_first_money")) t->setString(std::to_string(moonRows_[1].originalPrice));
        if (auto t = seekWidgetByName<engine::Text>("text_cur_money")) t->setString(std::to_string(moonRows_[1].consumeCount));
    }
    if (auto b = in("panel_moon", "btn_get_award")) {
        b->addClickEventListenerEx([](engine::Widget*) { model().requestGetMarryFuLi(); });
    }
    if (auto b = seekWidgetByName("btn_go_buy")) b->addClickEventListenerEx([](engine::Widget*) { model().requestBuyGift(); });
    model().requestMidutumnMoonData();
    updateChinaDate();
}

// Searches inside one panel, because a name such as btn_get_award is used in panel_happy,
// panel_side_happy and panel_moon, and a search by name from the window root could not tell them
// apart. Gives null when the panel or the widget is missing.
engine::WidgetPtr MidautumnActWin::in(const char* panel, const char* name) const {
    auto p = seekWidgetByName(panel);
    return p ? engineUIHelper::seekWidgetByName(p.get(), name) : nullptr;
}

int MidautumnActWin::iconOf(int task) { return task == 8 ? 6 : task == 9 ? 5 : task; }

// The table is indexed by task number less one: task 1 gives 15 and task 9 gives 71. A number
// outside 1 to 9 gives 0 instead of reading past the array. A change of kTasks needs a matching
// change of this list.
int MidautumnActWin::linkOf(int task) {
    static constexpr int links[] = {15, 36, 35, 70, 71, 6, 70, 6, 71};
    return task >= 1 && task <= kTasks ? links[task - 1] : 0;
}

// Moves the selection to another task and repaints what depends on it. Going from task 3 to task 8
// gives tab 3 the images btn_bg1.png and title_3_1.png, gives tab 8 btn_bg2.png and title_8_2.png,
// and loads icon_6.png. An index that is already selected or out of range changes nothing.
void MidautumnActWin::flushHappyPanle(int index) {
    if (index == selected_ || index < 1 || index > kTasks) return;
    // Look 1 is the normal tab and look 2 the selected one; the number is part of the file names
    // of both the background and the word image.
    auto paint = [this](int task, int look) {
        auto tab = std::dynamic_pointer_cast<engine::ImageView>(seekWidgetByName("image_title_" + std::to_string(task)));
        if (!tab) return;
        tab->loadTexture(art("btn_bg" + std::to_string(look) + ".png"));
        if (auto word = std::dynamic_pointer_cast<engine::ImageView>(engineUIHelper::seekWidgetByName(tab.get(), "image_word"))) {
            word->loadTexture(art("title_" + std::to_string(task) + "_" + std::to_string(look) + ".png"));
        }
    };
    // On the first call there is no earlier task, and 0 would name no tab.
    if (selected_ != 0) paint(selected_, 1);
    paint(index, 2);
    if (auto icon = seekWidgetByName<engine::ImageView>("image_item_icon")) {
        icon->loadTexture(art("icon_" + std::to_string(iconOf(index)) + ".png"));
    }
    // Must be set before the two flushes below, since both take the task from selected_ and would
    // otherwise paint the previous one.
    selected_ = index;
    flushHappyAaward();
    flushHappyCondition();
}

// Paints points, progress and claim button of the selected task. The points come from the
// configuration and are shown even when the model has no state for the task yet; the progress line
// and the button then stay as they are.
void MidautumnActWin::flushHappyCondition() {
    const auto at = static_cast<std::size_t>(selected_ - 1);
    const auto states = model().getProcessPlayData();
    // If the configuration has fewer tasks than the window has tabs, an empty task stands in, so
    // the index never runs past the list.
    const yunyingconf::HappyTask task = at < happy_.process.size() ? happy_.process[at] : yunyingconf::HappyTask{};
    if (auto score = seekWidgetByName<engine::Text>("text_score")) score->setString(std::to_string(task.integral));
    if (at >= states.size()) return;
    if (auto cond = seekWidgetByName<engine::Text>("text_condition")) {
        // A description "X" with 4 done out of 10 reads "X (4/10)".
        cond->setString(task.desc + " (" + std::to_string(states[at].num) + "/" + std::to_string(task.value) + ")");
    }
    buttonState(in("panel_happy", "btn_get_award"), states[at].flag, "领取", "已领取", false);
}

void MidautumnActWin::flushHappySidePanel(int score, int scoreFlag) {
    if (auto t = seekWidgetByName<engine::Text>("text_cur_score")) t->setString(std::to_string(score));
    buttonState(in("panel_side_happy", "btn_get_award"), scoreFlag, "领取奖励", "已领取", true);
}

// Puts a mark on each tab whose task can be claimed (flag 1) or has been claimed (flag 2) and
// hides it for other flags. State i belongs to tab i + 1. Tabs beyond the end of the list keep
// their mark, and states beyond the ninth are ignored.
void MidautumnActWin::flushGetImage(const std::vector<MidautumnTask>& states) {
    for (std::size_t i = 0; i < states.size() && i < static_cast<std::size_t>(kTasks); ++i) {
        auto tab = seekWidgetByName("image_title_" + std::to_string(i + 1));
        if (!tab) continue;
        auto mark = std::dynamic_pointer_cast<engine::ImageView>(engineUIHelper::seekWidgetByName(tab.get(), "image_mark"));
        if (!mark) continue;
        if (states[i].flag == 1 || states[i].flag == 2) {
            mark->loadTexture(art(states[i].flag == 1 ? "can_get.png" : "have_get.png"));
            mark->setVisible(true);
        } else {
            mark->setVisible(false);
        }
    }
}

// The dot on the happy button lights when the score award or at least one task can be claimed. It
// is set in both directions, so it goes out again once no flag is 1.
void MidautumnActWin::flushScoreAwardBtnRed(const std::vector<MidautumnTask>& states, int scoreFlag) {
    bool on = scoreFlag == 1;
    for (const auto& s : states) on = on || s.flag == 1;
    if (auto red = seekWidgetByName("image_happy_red")) red->setVisible(on);
}

void MidautumnActWin::flushHappyAaward() {
    const auto lists = model().getProcessAwardList();
    const auto at = static_cast<std::size_t>(selected_ - 1);
    auto panel = seekWidgetByName("panel_item");
    // When the model has no award list for the task, the empty list still clears the panel, so the
    // awards of the task shown before do not remain.
    fillSlots(panel.get(), at < lists.size() ? lists[at] : std::vector<AwardRecord>{}, 5, 75.0f, slots_);
}

// Replaces the displayed model. The panel is emptied before the id is checked, so calling it
// without an id removes the old model and shows none.
void MidautumnActWin::flushModelShow(std::optional<std::int32_t> modelId) {
    auto panel = seekWidgetByName("panel_show");
    if (!panel) return;
    panel->removeAllChildren();
    if (!modelId) return;
    auto node = EntityManager::instance().displayModels().createShowModel(panel.get(), kShowModelKind, *modelId);
    const auto size = panel->getContentSize();
    // Half the panel size puts the node in the middle: a 300 by 200 panel gives 150, 100. The
    // creation may give null, in which case there is nothing to place.
    if (node) node->setPosition({size.width / 2.0f, size.height / 2.0f});
}

void MidautumnActWin::flushMoonAward(const std::vector<AwardRecord>& welfare, const std::vector<AwardRecord>& gift) {
    // The temporary pointer to the panel lives until the end of the statement, so the raw pointer
    // stays valid for the whole call. A missing panel arrives as null and is skipped by fillSlots.
    fillSlots(seekWidgetByName("panel_itempanel_1").get(), welfare, 4, 75.0f, slots_);
    fillSlots(seekWidgetByName("panel_itempanel_2").get(), gift, 4, 80.0f, slots_);
}

// Paints the welfare button and the buy button from their flags. A welfare flag other than 1 or 2
// leaves the red dot as it was.
void MidautumnActWin::flushMoonBtnFlag(int welfareFlag, int buyFlag) {
    buttonState(in("panel_moon", "btn_get_award"), welfareFlag, "领取", "已领取", true);
    if (auto red = seekWidgetByName("image_moon_red")) {
        if (welfareFlag == 1) red->setVisible(true);
        if (welfareFlag == 2) red->setVisible(false);
    }
    // Flag 1 means the gift is bought: the button is locked, greyed and relabelled. Other values
    // leave the button untouched, so this method does not unlock it again.
    if (buyFlag == 1) {
        if (auto buy = seekWidgetByName<engine::Button>("btn_go_buy")) {
            buy->setEnabled(false);
            buy->setBright(false);
            engineUIHelper::setIsGray(true, buy.get());
            buy->setTitleText("已购买");
        }
    }
}

void MidautumnActWin::setActivityTimer(const std::string& text) {
    if (auto t = seekWidgetByName<engine::Text>("text_activity_time")) t->setString(text);
}

// Builds the label with line breaks between its parts, so that it reads downwards. Month "八" and
// day "十五" give 农, 历, 八, 月, 十, 五, each followed by a line break.
std::optional<std::string> MidautumnActWin::lunarText(const GregorianDate& date) {
    const auto china = CommonFunc::convertToChinaDate(date);
    if (!china || china->month <= 0 || china->months.empty()) return std::nullopt;
    const auto day = characters(china->days);
    // The layout has exactly two places for the day, and day[0] and day[1] below rely on this
    // check. Characters are counted here, not bytes.
    if (day.size() != 2) return std::nullopt;
    return "农\n历\n" + china->months + "\n月\n" + day[0] + "\n" + day[1] + "\n";
}

// Takes today's date from the device clock in the local time zone. When there is no lunar text the
// label is hidden, so that no old or placeholder date stays visible.
void MidautumnActWin::updateChinaDate() {
    auto label = seekWidgetByName<engine::Text>("text_old_data");
    if (!label) return;
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // The C time structure counts years from 1900 and months from 0, hence the two additions:
    // tm_year 100 and tm_mon 8 mean September 2000.
    const auto text = lunarText({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
    label->setVisible(text.has_value());
    if (text) label->setString(*text);
}

// Moves the side panel up or down and switches the two content panels at the end. The caller must
// have set moon_ already, because swap reads it.
void MidautumnActWin::slide(bool up) {
    auto side = seekWidgetByName("panel_side_moon");
    auto main = seekWidgetByName("panel_side_main");
    auto happyBtn = seekWidgetByName("btn_happy_activity");
    // Reads moon_ when it runs, not when the slide starts, so exactly one of the two panels is
    // made visible, according to the state at that moment.
    auto swap = [this] {
        if (auto h = seekWidgetByName("panel_happy")) h->setVisible(!moon_);
        if (auto m = seekWidgetByName("panel_moon")) m->setVisible(moon_);
    };
    // Without the widgets needed to work out the movement, the content still switches, at once and
    // without animation.
    if (!side || !main || !happyBtn) {
        swap();
        return;
    }
    // Stopping the earlier slide also drops its pending callback, so two movements do not compete
    // for the position of the panel.
    side->stopActionByTag(kSlideTag);
    // The distance is the height of the main panel less two button heights, plus 20. A main panel
    // of 500 and buttons of 60 give 500 - 120 + 20 = 400.
    const float d = main->getContentSize().height - 2.0f * happyBtn->getContentSize().height + 20.0f;
    const auto to = side->getPosition() + engine::Vec2{0.0f, up ? d : -d};
    // The sequence runs the callback only after the movement is complete, so the old content stays
    // visible for the kSlideTime of half a second.
    auto action = engine::Sequence::create({engine::MoveTo::create(kSlideTime, to), engine::CallFunc::create(swap)});
    action->setTag(kSlideTag);
    side->runAction(action);
}

void MidautumnActWin::openMoonAct() {
    // Does nothing when the half is already shown; a second slide up would push the panel a
    // further distance d. openHappyAct guards the way down in the same manner.
    if (moon_) return;
    moon_ = true;
    slide(true);
}

void MidautumnActWin::openHappyAct() {
    if (!moon_) return;
    moon_ = false;
    slide(false);
}

void MidautumnActWin::goToLinkWin() {
    // The window closes only when the link reports success, so a link that cannot be followed
    // leaves the player where they were.
    if (HyperLink::gotoLink(linkOf(selected_))) UIManager::instance().hide_window(MidautumnActModel::kWindowName);
}
