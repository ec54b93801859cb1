/*
 * Fills the fruit window from server answers and turns its clicks into requests to
 * DifferentFruitModel. The constructor asks for either the collect data or the train data, and the
 * answers come back through the update methods, which pick the panel and refill the labels,
 * picture and slots. The counts stored by those answers then decide whether a click on train,
 * collect or record sends a request or just shows a hint. A train or guard answer also starts a
 * delayed request for fresh data, which the collect panel and destroy() cancel.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/lingdi/view/DifferentFruitWin.h"

#include <fmt/format.h>

#include "common/CommonDefines.h"
#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/RichText.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/lingdi/model/DifferentFruitModel.h"
#include "gamecore/systems/lingdi/view/LingdiWindows.h"
#include "outside/GUIRichText.h"
#include "outside/RichTextHelper.h"

using lingdiwindows::child;
using lingdiwindows::setText;

namespace {

// Indexed by period minus 1, in the same order as kPanels: period 2 takes index 1, the guard title
// and "Panel_guard".
constexpr std::array<const char*, 3> kTitleStr = {"异果培养", "蕴灵守护", "异果采集"};
constexpr std::array<const char*, 3> kPanels = {"Panel_train", "Panel_guard", "Panel_collect"};

DifferentFruitModel& model() { return DifferentFruitModel::instance(); }

// Puts a new BagSlot into the named holder. The result is null when the layout has no such holder,
// so each use of a stored slot tests it first.
std::shared_ptr<BagSlot> slotIn(const engine::Node* root, const std::string& name) {
    auto holder = child(root, name);
    if (!holder) return nullptr;
    auto slot = BagSlot::create();
    holder->addChild(slot->view);
    return slot;
}

}  // namespace

DifferentFruitWin::DifferentFruitWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                     engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      refreshCallBack_(std::make_unique<Callback>()) {
    // These members must be set before initAllPanel(), which attaches listeners and notice marks
    // to both buttons.
    trainBtn_ = requiredWidget<engine::Button>("trainBtn");
    collectBtn_ = requiredWidget<engine::Button>("collectBtn");
    records_ = requiredWidget<engine::ListView>("ListView_record");
    requiredWidget<engine::LoadingBar>("growBar")->setPercent(0.0f);
    auto pictures = requiredWidget<engine::Widget>("Panel_picture");
    picture_ = engine::ImageView::create();
    picture_->setName("fruitPicture");
    pictures->addChild(picture_);

    // The model's count stands in until the first answer overwrites it, so collect() can already
    // judge a click made before that.
    collectCount_ = model().getFuritCanCollectCount();
    if (collectCount_ >= 1) {
        model().requestCollectFruitData();
    } else {
        model().requestTrainFruitData();
    }
    initAllPanel();

    auto close = [](engine::Widget*) { UIManager::instance().hide_window(winnames::DifferentFruitWin); };
    requiredWidget<engine::Widget>("closeBtn")->addClickEventListenerEx(close);
    requiredWidget<engine::Widget>("recordBtn")->addClickEventListenerEx([this](engine::Widget*) { toggleRecord(); });
    requiredWidget<engine::Widget>("recordCloseBtn")->addClickEventListenerEx(
        [this](engine::Widget*) { toggleRecord(); });
    // The rank window is opened before this one is hidden; the listener captures nothing, so it
    // doesn't depend on this object.
    requiredWidget<engine::Widget>("rankBtn")->addClickEventListenerEx([](engine::Widget*) {
        UIManager::instance().show_window(winnames::LingdiRankWin);
        UIManager::instance().hide_window(winnames::DifferentFruitWin);
    });
}

// Defined here because the header only forward-declares Callback, and destroying the unique_ptr
// needs the complete type.
DifferentFruitWin::~DifferentFruitWin() = default;

// Null when the window isn't found or is of another class.
std::shared_ptr<DifferentFruitWin> DifferentFruitWin::find() {
    return std::dynamic_pointer_cast<DifferentFruitWin>(
        UIManager::instance().find_window(winnames::DifferentFruitWin));
}

// One-time setup of the three soil, award and lost slots and the buttons. Widget names count from
// 1 while the arrays count from 0, so i = 0 serves "soil_1", "check_1", "award_1" and "lost_1".
void DifferentFruitWin::initAllPanel() {
    const auto soils = DifferentFruitModel::getShenTuIdList();
    for (std::size_t i = 0; i < 3; ++i) {
        const int n = static_cast<int>(i) + 1;
        trainItemSlot_[i] = slotIn(view.get(), fmt::format("soil_{}", n));
        // The soil list may be shorter than three; the slots past its end stay without an item.
        if (trainItemSlot_[i] && i < soils.size()) {
            trainItemSlot_[i]->setDataById(soils[i], 0, 0, 1);
            trainItemSlot_[i]->setClickToOpenTips();
        }
        checks_[i] = requiredWidget<engine::CheckBox>(fmt::format("check_{}", n));
        // n is captured by value, so each box reports its own 1-based number to select().
        checks_[i]->addEventListener([this, n](engine::CheckBox*, engine::CheckBox::EventType type) {
            select(n, type == engine::CheckBox::EventType::Selected);
        });
        collectAwardSlot_[i] = slotIn(view.get(), fmt::format("award_{}", n));
        lostAwardSlot_[i] = slotIn(view.get(), fmt::format("lost_{}", n));
    }
    trainBtn_->addClickEventListenerEx([this](engine::Widget*) { train(); });
    // The notice marks start from the model's flags; later changes arrive through
    // showTrainRedPoint() and showCollectRedPoint().
    trainBtn_->setNoticeVisibleState(model().getIsCanTrainFlag() == 1);
    requiredWidget<engine::Widget>("guardBtn")->addClickEventListenerEx(
        [](engine::Widget*) { model().requestProtectFruit(); });
    collectBtn_->addClickEventListenerEx([this](engine::Widget*) { collect(); });
    collectBtn_->setNoticeVisibleState(model().getIsCanCollectFlag() == 1);
}

// Keeps at most one soil chosen. selectIndex_ is the 1-based box number, 0 for none. Unticking a
// box clears the choice only if that box still holds it, so a late untick of box 1 can't drop a
// choice already moved to box 3.
void DifferentFruitWin::select(int index, bool ticked) {
    if (!ticked) {
        if (selectIndex_ == index) selectIndex_ = 0;
        return;
    }
    // The old box is unticked before the new index is stored: should that fire its listener, the 0
    // it writes is overwritten on the next line.
    if (selectIndex_ != 0 && selectIndex_ != index) checks_[static_cast<std::size_t>(selectIndex_ - 1)]->setSelected(false);
    selectIndex_ = index;
}

// Sends one soil of the chosen kind, after checking that a box is ticked and that its stored count
// is above 0. The counts start at 0, so before the first period 1 answer each choice is refused as
// not owned.
void DifferentFruitWin::train() {
    if (selectIndex_ == 0) {
        ChatModel::instance().showText("请先选择神土");
        return;
    }
    const auto i = static_cast<std::size_t>(selectIndex_ - 1);
    if (trainItemNumTable_[i] <= 0) {
        ChatModel::instance().showText("没有该神土");
        return;
    }
    const auto soils = DifferentFruitModel::getShenTuIdList();
    if (i >= soils.size()) return;
    model().requestTrainFruit(soils[i], 1);
}

// Relies on collectCount_ from the last answer; at 0 the player gets a hint and no request goes
// out.
void DifferentFruitWin::collect() {
    if (collectCount_ <= 0) {
        ChatModel::instance().showText("当前无可采集次数，请等待异果下次成熟");
        return;
    }
    model().requestCollectFruit();
}

// Shows the panel with this 1-based number and hides the other two.
void DifferentFruitWin::showPanel(int number) {
    for (std::size_t i = 0; i < kPanels.size(); ++i) {
        requiredWidget<engine::Widget>(kPanels[i])->setVisible(static_cast<int>(i) + 1 == number);
    }
}

// Takes the periodic answer for the fruit. A period outside 1 to 3 is logged and leaves the
// previous panel and title in place, while the labels below are still refreshed.
void DifferentFruitWin::updateTrainAndProtectPanel(const FruitPanel& fruit, const std::vector<std::int32_t>& soils) {
    curFruitPeriod_ = fruit.fruitPeriod;
    if (fruit.fruitPeriod >= 1 && fruit.fruitPeriod <= 3) {
        showPanel(fruit.fruitPeriod);
        setText(view.get(), "title", kTitleStr[static_cast<std::size_t>(fruit.fruitPeriod - 1)]);
    } else {
        Log::logWarn("DifferentFruitWin: period", fruit.fruitPeriod, "has no panel");
    }
    setText(view.get(), "periodLabel", DifferentFruitModel::getFruitPeriodStr(fruit.fruitPeriod) + "：");
    if (fruit.fruitPeriod == 1) {
        // Here the vector holds the owned counts, not the ids that train() reads from
        // getShenTuIdList(); both share the same index. Missing entries keep their former count.
        for (std::size_t i = 0; i < 3 && i < soils.size(); ++i) {
            trainItemNumTable_[i] = soils[i];
            if (trainItemSlot_[i]) trainItemSlot_[i]->setCountString(std::to_string(soils[i]));
        }
    }
    refreshFruitName(fruit.fruitId, fruit.fruitGrade);
    setText(view.get(), "remainTime", fmt::format("{}钟 ( 剩余 )", Utils::formatTime(fruit.remainTime, true)));
    refreshFruitShowImage(fruit.fruitGrade, fruit.fruitPeriod);
    refreshFruitGrownTime(fruit.maturity);
    refreshFruitCollectStealTime(fruit.canCollectTime, fruit.stealTime, fruit.fruitQuality);
    // The callback uses the model singleton and captures no window pointer.
    refreshCallBack_->start(kRefreshSeconds, [](float) { model().requestTrainFruitData(); });
}

// Switches to the collect panel, which has no timed refresh, so a pending train request is
// cancelled first. Maturity is shown as a fixed 100 because this answer doesn't carry one.
void DifferentFruitWin::updateCollectPanel(const FruitPanel& fruit, std::int32_t awardIndex,
                                           const std::vector<AwardRecord>& lost) {
    stopRefreshCallBack();
    showPanel(3);
    setText(view.get(), "periodLabel", DifferentFruitModel::getFruitPeriodStr(3) + "：");
    setText(view.get(), "title", kTitleStr[2]);
    setText(view.get(), "remainTime", "可采集");
    refreshFruitName(fruit.fruitId, fruit.fruitGrade);
    refreshFruitGrownTime(100);
    refreshFruitCollectStealTime(fruit.canCollectTime, fruit.stealTime, fruit.fruitQuality);
    setText(view.get(), "collectQuality",
            fmt::format("( {}{} )", DifferentFruitModel::getFruitQualitytStr(fruit.fruitQuality),
                        DifferentFruitModel::getFruitGradeName(fruit.fruitGrade)));
    const auto awards = DifferentFruitModel::getAwardList(awardIndex);
    for (std::size_t i = 0; i < 3; ++i) {
        if (collectAwardSlot_[i]) {
            // Emptied first, so a list shorter than three leaves no award of an earlier answer
            // behind.
            collectAwardSlot_[i]->setEmpty();
            if (i < awards.size()) collectAwardSlot_[i]->setAwardData(awards[i]);
        }
        if (lostAwardSlot_[i]) {
            lostAwardSlot_[i]->setEmpty();
            if (i < lost.size()) lostAwardSlot_[i]->setAwardData(lost[i]);
        }
    }
    // Reads the count that refreshFruitCollectStealTime() stored above, so that call has to come
    // first. At 0 the button stays clickable and collect() answers with its hint.
    const bool usable = collectCount_ >= 0;
    collectBtn_->setBright(usable);
    collectBtn_->setTouchEnabled(usable);
    // With no collections left the window goes back to asking for the train data, the same choice
    // the constructor makes for a count below 1.
    if (fruit.canCollectTime <= 0) model().requestTrainFruitData();
    refreshFruitShowImage(fruit.fruitGrade, 2);
}

void DifferentFruitWin::refreshFruitName(std::int32_t fruitId, int fruitGrade) {
    setText(view.get(), "fruitName",
            fmt::format("{} ( {} )", DifferentFruitModel::getFruitName(fruitId),
                        DifferentFruitModel::getFruitGradeName(fruitGrade)),
            DifferentFruitModel::getFruitGradeColor(fruitGrade).value_or(CommonColor::TEXT_COLOR_BLACK));
}

// The label prints the raw value and the bar is clamped: 130 reads "130%" over a full bar.
void DifferentFruitWin::refreshFruitGrownTime(int maturity) {
    setText(view.get(), "maturity", fmt::format("{}%", maturity));
    requiredWidget<engine::LoadingBar>("growBar")->setPercent(static_cast<float>(std::clamp(maturity, 0, 100)));
}

// Grade 2 in period 1 loads "ui/lingdi/fruit_2_1.png". Grades run from 1 to 3 and periods from 0
// to 3; anything else hides the picture until a valid pair shows it again.
void DifferentFruitWin::refreshFruitShowImage(int fruitGrade, int periodIndex) {
    if (fruitGrade < 1 || fruitGrade > 3 || periodIndex < 0 || periodIndex > 3) {
        Log::logError("DifferentFruitWin: no fruit picture for grade", fruitGrade, "period", periodIndex);
        picture_->setVisible(false);
        return;
    }
    picture_->setVisible(true);
    picture_->loadTexture(fmt::format("ui/lingdi/fruit_{}_{}.png", fruitGrade, periodIndex));
    const auto size = requiredWidget<engine::Widget>("Panel_picture")->getContentSize();
    // Centred across the panel; grade 1 sits at 0.35 of its height, the other grades at 0.51.
    picture_->setPosition(size.width / 2.0f, size.height * (fruitGrade == 1 ? 0.35f : 0.51f));
}

// Both panel updates pass through here, which keeps the counts tested by collect() and
// toggleRecord() in step with the labels.
void DifferentFruitWin::refreshFruitCollectStealTime(std::int32_t canCollectTime, std::int32_t stealTime,
                                                     int fruitQuality) {
    collectCount_ = canCollectTime;
    stealCount_ = stealTime;
    setText(view.get(), "collectCount", std::to_string(canCollectTime));
    setText(view.get(), "stealCount", std::to_string(stealTime));
    setText(view.get(), "qualityLine", fmt::format("( {} )", DifferentFruitModel::getFruitQualitytStr(fruitQuality)),
            DifferentFruitModel::getFruitQualitytColor(fruitQuality).value_or(CommonColor::TEXT_COLOR_BLACK));
}

// Swaps the main panel and the record panel. Records are requested on opening, not on closing.
void DifferentFruitWin::toggleRecord() {
    if (stealCount_ <= 0) {
        ChatModel::instance().showText("未有掠夺玩家");
        return;
    }
    isOpenRecordPanel_ = !isOpenRecordPanel_;
    if (isOpenRecordPanel_) model().requestPlunderRecord();
    requiredWidget<engine::Widget>("Panel_record")->setVisible(isOpenRecordPanel_);
    requiredWidget<engine::Widget>("Panel_main")->setVisible(!isOpenRecordPanel_);
}

// Rebuilds the list from scratch, so a repeated answer doesn't double the rows.
void DifferentFruitWin::updateRecordPanel(const std::vector<PlunderRecord>& records) {
    records_->removeAllItems();
    for (const auto& r : records) {
        auto row = lingdiwindows::rowFrom(kRecordRow, "Panel_item");
        if (!row) continue;
        auto holder = child(row.get(), "Panel_1");
        const auto when = Utils::format_time_to_date(static_cast<double>(r.rollTime));
        // Doubled braces come out of fmt as single ones, giving the colour tag {c=2669a8} before
        // the name. The name is escaped so that its own characters aren't read as such tags.
        // Without a holder, 700 is the wrapping width and the row is added without text.
        auto text = GUIRichText::create(
            fmt::format("{}   {{c=2669a8}}{}{{c=32373b}}成功掠夺一次，异果的品质降低", when,
                        Utils::escapeRichText(r.name)),
            holder ? holder->getContentSize().width : 700.0f, 20, {0x32, 0x37, 0x3b});
        text->view()->setName("recordText");
        text->view()->setAnchorPoint({0.0f, 0.5f});
        if (holder) {
            text->view()->setPosition(0.0f, holder->getContentSize().height / 2.0f);
            holder->addChild(text->view());
        }
        records_->pushBackCustomItem(row);
    }
}

const std::vector<engine::WidgetPtr>& DifferentFruitWin::recordRows() const { return records_->getItems(); }

void DifferentFruitWin::showCollectRedPoint(int isCanCollect) { collectBtn_->setNoticeVisibleState(isCanCollect == 1); }
void DifferentFruitWin::showTrainRedPoint(int isCanTrain) { trainBtn_->setNoticeVisibleState(isCanTrain == 1); }

bool DifferentFruitWin::refreshPending() const { return !refreshCallBack_->isIdle(); }

void DifferentFruitWin::stopRefreshCallBack() { refreshCallBack_->cancel(); }

// The refresh is cancelled before the base class tears the window down, so no request fires for a
// destroyed window.
void DifferentFruitWin::destroy() {
    stopRefreshCallBack();
    GUIWindow::destroy();
}
