/*
 * Builds four festival pages: a boss event, a list of dungeons with extra entries, a head-icon
 * exchange with task progress and a claim button, and a collection event. Each constructor loads
 * the layout before anything else, since the widget lookups that follow search that view and throw
 * on a missing name. Data flows from the singleton models to the widgets: the container's
 * update(curIndex) refills rewards or requests data, and the pages' own refresh methods write what
 * the models hold. The exchange page differs in doing its setup and its request in the
 * constructor, and it also runs a timer.
 */
#include "gamecore/systems/festivalActivity/view/FestivalBossPages.h"

#include <cmath>
#include <set>

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "common/utils/ActivityTimeText.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/activity/view/ActivityWidgets.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalYueTuCaiBingModel.h"
#include "gamecore/systems/hefuAcivity/model/HeFuActivityModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "outside/GUIListView.h"
#include "outside/YunYingModel.h"
#include "outside/wonderfulActivityModel.h"
#include "outside/yunyingtimemodel.h"

using activityview::childOf;
using activityview::setText;

namespace {

// Slots side by side from the panel's left edge at its mid-height, one slot
// width apart, at 0.8 with an empty count text; a tap opens the tips.
std::vector<std::shared_ptr<BagSlot>> rewardRow(engine::Widget& panel, const std::vector<AwardRecord>& awards) {
    auto slots = activityview::fillAwards(panel, awards, 0.8f, 0.0f, true);
    for (auto& slot : slots) slot->setClickToOpenTips();
    return slots;
}

// "12月24日~12月26日 每天20:00~20:30"
std::string dailyWindow(const YunyingRecord& record, const std::string& start, const std::string& end) {
    return fmt::format("{}~{} 每天{}~{}", ActivityTimeText::monthDayText(record.startTime),
                       ActivityTimeText::monthDayText(record.endOrZero()), start, end);
}

// Hides the festival container by its fixed window name, whichever page calls it.
void hideContainer() { UIManager::instance().hideWindow(FestivalActivityModel::kWindowName); }

}  // namespace

// ---- the festival boss ----

FestivalHuGuoChuMoLayer::FestivalHuGuoChuMoLayer(const EventPageArgs&) {
    loadView(kLayout);
    GUIWindow::setUITextureAsync(widget("Image_activity_bg"), "async_ui/festivalActivity/bg_act_1.jpg");
    auto& model = FestivalHuGuoChuMoModel::instance();
    if (const auto* record = yunyingtimemodel::instance().getYunyingById(FestivalHuGuoChuMoModel::kSetting)) {
        widget<engine::Text>("Text_time")->setString(dailyWindow(*record, model.startTime(), model.endTime()));
    }
    // The handler captures nothing and reaches the model through its singleton, so it does not
    // depend on this page object.
    widget<engine::Button>("Button_enter")->addClickEventListener([](engine::Widget*) {
        FestivalHuGuoChuMoModel::instance().gotoKillHuGuoChuMoBoss();
        hideContainer();
    });
}

void FestivalHuGuoChuMoLayer::registerPage() {
    EventPageRegistry::add("FestivalHuGuoChuMoLayer",
                           [](const EventPageArgs& args) { return std::make_unique<FestivalHuGuoChuMoLayer>(args); });
}

void FestivalHuGuoChuMoLayer::update(int) {
    // One slot per distinct award id, tier by tier.
    std::vector<AwardRecord> awards;
    // insert() reports whether the id is new, so the first award with an id wins, with the count
    // it has there. Tiers holding ids {1, 2} and {2, 3} give the slots 1, 2, 3.
    std::set<int> seen;
    for (const auto& tier : FestivalHuGuoChuMoModel::instance().getHurtBossConf()) {
        for (const auto& a : tier.awards) {
            if (seen.insert(a.id).second) awards.push_back(a);
        }
    }
    // The page keeps the slots in slots_; each selection makes a new set and lets go of the former
    // one.
    slots_ = rewardRow(*widget("Panel_reward"), awards);
    // Only asks for the state. The state text is written by updateView() from what the model then
    // holds.
    FestivalHuGuoChuMoModel::instance().requestBossState();
}

void FestivalHuGuoChuMoLayer::updateView() {
    static const char* const kStates[] = {"Boss状态：未刷新", "Boss状态：已刷新", "Boss状态：已击杀"};
    const int state = FestivalHuGuoChuMoModel::instance().GetBossState();
    // The state is the index into the texts: 0 not appeared, 1 appeared, 2 killed. A value outside
    // 0 to 2 leaves the label as it is and never reaches the array.
    if (state >= 0 && state <= 2) widget<engine::Text>("text_boss_state")->setString(kStates[state]);
}

// ---- the dungeon feast ----

FestivalFbFeastLayer::FestivalFbFeastLayer(const EventPageArgs& args) : winName_(args.winName) {
    loadView(kLayout);
    auto list = widget<engine::ListView>("ListView_node");
    // Drops the rows that came with the layout, so that only those added by updatefbFeastTwo()
    // show.
    list->removeAllItems();
    list->setItemsMargin(5);
    GUIWindow::setUITextureAsync(widget("img_1"), "async_ui/festivalActivity/img_1.png");
    GUIWindow::setUITextureAsync(widget("img_title"), "async_ui/festivalActivity/bg_3.jpg");
    if (const auto* record = yunyingtimemodel::instance().getYunyingById(FestivalFeastmodel::kSetting)) {
        widget<engine::Text>("Text_time_des")->setString(ActivityTimeText::monthDayText(record->startTime) + "—" +
                                                         ActivityTimeText::monthDayText(record->endOrZero()));
    }
}

void FestivalFbFeastLayer::registerPage() {
    EventPageRegistry::add("FestivalFbFeastLayer",
                           [](const EventPageArgs& args) { return std::make_unique<FestivalFbFeastLayer>(args); });
}

// The same page can stand in several containers, so the record's index picks the model that runs
// the countdown on the label. The row id goes along to that model. An index not listed, or a
// missing record, leaves the label untouched.
void FestivalFbFeastLayer::update(int curIndex) {
    auto label = widget<engine::Text>("Text_time");
    if (const auto* record = yunyingtimemodel::instance().getYunyingById(FestivalFeastmodel::kSetting)) {
        switch (record->index) {
            case 1: YunYingModel::instance().showLeftTime(label, curIndex, true); break;
            case 4: HeFuActivityModel::instance().showLeftTime(label, curIndex); break;
            case 3:
            case 7:
            case 8:
            case 9:
            case 10: wonderfulActivityModel::instance().showLeftTime(label, curIndex); break;
            // The festival shows the page under its own countdown.
            case 5: FestivalActivityModel::instance().showLeftTime(label, curIndex); break;
            default: break;
        }
    }
    // Outside the record check, so the dungeon data is requested on every selection, with or
    // without a countdown.
    FestivalFeastmodel::instance().requestfbFeastTwoData();
}

void FestivalFbFeastLayer::updatefbFeastTwo(int index) {
    auto list = widget<engine::ListView>("ListView_node");
    // The list is emptied and built anew, so repeated calls do not pile up rows.
    list->removeAllItems();
    for (const auto& d : FestivalFeastmodel::dungeons(index)) {
        // Each dungeon gets a panel from the row layout. A dungeon with maxAddTime 2 reads "增加2次"
        // in its add text.
        auto row = activityview::takePanel(kRowLayout, "Panel_node");
        setText(row.get(), "Text_name", d.fbName);
        setText(row.get(), "Text_desc", d.desc);
        setText(row.get(), "Text_add", fmt::format("增加{}次", d.maxAddTime));
        // A row layout without the icon widget only loses the picture; the row is still added.
        if (auto icon = childOf<engine::ImageView>(row.get(), "Image_icon")) {
            icon->loadTexture(GameSysModel::instance().geticonPathBySysId(d.iconId));
        }
        list->pushBackCustomItem(row);
    }
}

std::size_t FestivalFbFeastLayer::rowCount() const { return widget<engine::ListView>("ListView_node")->getItems().size(); }

// ---- the head-icon exchange ----

FestivalHeadIconExchangeLayer::FestivalHeadIconExchangeLayer(const EventPageArgs&) {
    loadView(kLayout);
    GUIWindow::setUITextureAsync(widget("tipsImage"), "async_ui/festivalActivity/headIconExchangeText.png");
    GUIWindow::setUITextureAsync(widget("headIcon1"), "async_ui/festivalActivity/role1.png");
    GUIWindow::setUITextureAsync(widget("headIcon2"), "async_ui/festivalActivity/role2.png");
    auto rowModel = widget("progressItem");
    // This widget serves only as the pattern for the rows, so it stays hidden itself.
    rowModel->setVisible(false);
    list_ = std::make_unique<GUIListView<HeadIconTask>>(
        widget<engine::ListView>("progressList"),
        [rowModel](int) {
            auto row = rowModel->clone();
            // The clone copies the hidden state of its pattern and would stay invisible without
            // this.
            row->setVisible(true);
            if (auto bg = childOf<engine::ImageView>(row.get(), "cellBg")) {
                bg->loadTexture("async_ui/festivalActivity/headIconExchangeCellBg.png");
            }
            return row;
        },
        [](const HeadIconTask& task, const engine::WidgetPtr& row, int) {
            const auto& model = FestivalHeadIconExchangeModel::instance();
            // A task the model has no progress for shows as 0 out of its configured times; known
            // progress replaces both numbers. A task of 5 times reads "( 0/5 )" in red at first,
            // and "( 5/5 )" in green once done reaches needed.
            int done = 0, needed = task.times;
            if (const auto* p = model.getProgressTimesByIndex(task.eventId)) {
                done = p->currentProgress;
                needed = p->allProgress;
            }
            setText(row.get(), "showName", task.showName);
            if (auto icon = childOf<engine::ImageView>(row.get(), "icon")) {
                icon->loadTexture(fmt::format("async_ui/festivalActivity/icon{}.png", task.eventId));
            }
            setText(row.get(), "showText", task.showText);
            if (auto t = childOf<engine::Text>(row.get(), "progressText")) {
                t->setString(fmt::format("( {}/{} )", done, needed));
                t->setTextColor(done >= needed ? engine::Color4B{0x85, 0xf4, 0x8a, 255}
                                               : engine::Color4B{0xff, 0x00, 0x00, 255});
            }
        });
    list_->SetDataList(FestivalHeadIconExchangeModel::instance().getProgressListCfg());
    auto bar = widget<engine::LoadingBar>("progressBar");
    bar->setScale9Enabled(true);
    bar->setPercent(0);
    startCountdown();
    widget<engine::Text>("tipsText1")->setString(FestivalHeadIconExchangeModel::instance().getRule());
    widget<engine::Button>("getBtn")->addClickEventListener([this](engine::Widget*) { clickGet(); });
    FestivalHeadIconExchangeModel::instance().reqToHeadIconExchangeViewData();
    // Paints what the model holds right now, without waiting for the data requested above. This
    // also sets the button state before the first tap.
    refresh();
}

// Defined here, where GUIListView is a complete type, as deleting the list through its unique_ptr
// requires.
FestivalHeadIconExchangeLayer::~FestivalHeadIconExchangeLayer() = default;

void FestivalHeadIconExchangeLayer::registerPage() {
    EventPageRegistry::add("FestivalHeadIconExchangeLayer", [](const EventPageArgs& args) {
        return std::make_unique<FestivalHeadIconExchangeLayer>(args);
    });
}

void FestivalHeadIconExchangeLayer::refresh() {
    const auto& model = FestivalHeadIconExchangeModel::instance();
    list_->SetDataList(model.getProgressListCfg());
    const int percent = model.percent();
    widget<engine::Text>("currentNumText")->setString(fmt::format("{}%", percent));
    widget<engine::LoadingBar>("progressBar")->setPercent(static_cast<float>(percent));
    auto button = widget<engine::Button>("getBtn");
    // Claiming needs full progress and no earlier claim: 99 percent gives a grey button, 100
    // percent unclaimed an active one, 100 percent claimed a grey one again.
    const bool open = percent >= 100 && !model.claimed();
    // The four calls go together: they set the logical state, the button's look, whether it takes
    // touches and the grey effect. Changing only some would let look and behaviour differ.
    button->setEnabled(open);
    button->setBright(open);
    button->setTouchEnabled(open);
    engineUIHelper::setIsGray(!open, button.get());
    // The caption changes only for a claimed reward at full progress; otherwise the button keeps
    // the caption it has.
    if (percent >= 100 && model.claimed()) button->setTitleText("已领取");
}

void FestivalHeadIconExchangeLayer::clickGet() {
    auto& model = FestivalHeadIconExchangeModel::instance();
    // refresh() already disables the button once the reward is claimed, so this catches a claim
    // the model learned of after the last refresh. The player gets a notice and no request is
    // sent.
    if (model.claimed()) {
        CenterNotice::addItem("已领取头像");
        return;
    }
    model.reqToGetHeadIconExchangeReward();
}

void FestivalHeadIconExchangeLayer::startCountdown() {
    // A running timer is left alone, so a second call does not restart the count.
    if (!timer_.isIdle()) return;
    const auto* record = yunyingtimemodel::instance().getYunyingById(FestivalHeadIconExchangeModel::kSetting);
    // No record means no end time: the timer stays idle and the label keeps its layout text, and a
    // later call can still start the countdown.
    if (!record) return;
    auto label = widget<engine::Text>("leaveTimeText");
    left_ = record->endOrZero() - GameModel::instance().getServerTimeStamp();
    // The end time is copied into the closure, so the ticks do not go back to the record pointer.
    auto show = [this, label, end = record->endOrZero()] {
        // Whole days and the rest of the day are formatted apart. With 200000 seconds left at
        // opening, floor(200000 / 86400) gives 2 days, and the remaining 27200 seconds are 7
        // hours, 33 minutes and 20 seconds. The day count does not go below 0.
        const double days = std::max(0.0, std::floor((end - GameModel::instance().getServerTimeStamp()) / 86400.0));
        label->setString(fmt::format("{}天{}", static_cast<long long>(days),
                                     Utils::second_to_24time_str2(std::fmod(left_, 86400.0))));
    };
    // Fills the label at once instead of waiting a second for the first tick.
    show();
    timer_.start(1.0f, [this, show](float dt) {
        left_ -= dt;
        // The timer stops itself at the end and returns before show(), so no text is made from a
        // negative rest.
        if (left_ <= 0) {
            timer_.stop();
            return;
        }
        show();
    });
}

// ---- the moon-rabbit collection ----

FestivalYueTuCaiBingLayer::FestivalYueTuCaiBingLayer(const EventPageArgs&) {
    loadView(kLayout);
    GUIWindow::setUITextureAsync(widget("Image_activity_bg"), "async_ui/festivalActivity/bg_act_2.jpg");
    const auto* entry = FestivalYueTuCaiBingModel::entry(1);
    // Both are needed: the record gives the dates, the entry the daily hours. If either is
    // missing, the time label keeps its layout text.
    if (const auto* record = yunyingtimemodel::instance().getYunyingById(FestivalYueTuCaiBingModel::kSetting);
        record && entry) {
        widget<engine::Text>("Text_time")->setString(dailyWindow(*record, entry->startTime, entry->endTime));
    }
    widget<engine::Button>("Button_enter")->addClickEventListener([](engine::Widget*) {
        // The model is told to go to the target first, and the container is hidden after that, as
        // on the boss page.
        FestivalYueTuCaiBingModel::instance().GoToTarget();
        hideContainer();
    });
}

void FestivalYueTuCaiBingLayer::registerPage() {
    EventPageRegistry::add("FestivalYueTuCaiBingLayer",
                           [](const EventPageArgs& args) { return std::make_unique<FestivalYueTuCaiBingLayer>(args); });
}

void FestivalYueTuCaiBingLayer::update(int) {
    const auto* entry = FestivalYueTuCaiBingModel::entry(1);
    // Without the entry an empty award list is passed, so slots_ holds what rewardRow makes of no
    // awards and no null entry is read. The rewards come from the configuration alone, so this
    // page sends no request on selection.
    slots_ = rewardRow(*widget("Panel_reward"), entry ? entry->awards : std::vector<AwardRecord>{});
}
