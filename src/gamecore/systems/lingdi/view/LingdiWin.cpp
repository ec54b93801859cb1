/*
 * Drives the territory map: shows the spots with their owners, counts down to the next phase of
 * the war and lets the player enter it or open the fruit windows. The constructor asks the models
 * for data, and the update methods of LingdiViews bring it in. updateWinInfo stores the own and
 * the declared spot, then has fillMap and updateBattleTime set curOccupyId_ and flag_, on which
 * enterBattle decides. updateYiguo handles the fruit side apart from the war. Both countdowns are
 * run by LingdiModel, not by the window.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/lingdi/view/LingdiWin.h"

#include <fmt/format.h>

#include "common/CommonDefines.h"
#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/lingdi/config/LingdiConfig.h"
#include "gamecore/systems/lingdi/model/DifferentFruitModel.h"
#include "gamecore/systems/lingdi/model/LingdiModel.h"
#include "gamecore/systems/lingdi/view/LingdiWarWins.h"
#include "gamecore/systems/lingdi/view/LingdiWindows.h"
#include "gamecore/systems/lingdi/view/LueduoWin.h"
#include "gamecore/systems/notice/CenterNotice.h"

using lingdiwindows::child;
using lingdiwindows::setText;

namespace {

constexpr const char* kNotStarted = "领地战未开启，不可以参战";
constexpr const char* kNoFruit = "暂未获得领地异果";
// The room a text keeps from its panel's right edge.
constexpr float kPanelMargin = 6.0f;

DifferentFruitModel& fruitModel() { return DifferentFruitModel::instance(); }

}  // namespace

LingdiWin::LingdiWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // Fetched before the requests go out, since the update methods use these pointers unchecked.
    battleNum_ = requiredWidget<engine::Text>("battleNum");
    caption_ = requiredWidget<engine::Text>("timeCaption");
    timeText_ = requiredWidget<engine::Text>("timeText");
    fruitTime_ = requiredWidget<engine::Text>("fruitTime");
    fruitBtn_ = requiredWidget<engine::Button>("fruitBtn");
    rankBtn_ = requiredWidget<engine::Button>("rankBtn");
    itemRow_ = requiredWidget<engine::Widget>("itemRow");

    LingdiModel::instance().reqWinInfo();
    createCallback().start(0.2f, [](float) { fruitModel().requestLingdiLeftFruitData(); });
    // Touches pass through the backdrop and the side panels to the sect window.
    for (const char* name : {"Panel_left", "Panel_right", "Panel_bg"}) {
        if (auto p = seekWidgetByName(name)) p->setTouchEnabled(false);
    }
    caption_->setString("");
    timeText_->setString("");
    fruitTime_->setString("");
    requiredWidget<engine::Widget>("detailBtn")->addClickEventListenerEx([this](engine::Widget*) { showDetail(); });
    requiredWidget<engine::Widget>("battleBtn")->addClickEventListenerEx([this](engine::Widget*) { enterBattle(); });
    bindFruitButtons(true);
}

std::shared_ptr<LingdiWin> LingdiWin::find() {
    return std::dynamic_pointer_cast<LingdiWin>(UIManager::instance().find_window(winnames::lingdiWin));
}

// The pointer is borrowed from lingdiBtns_, which fillMap fills, so before the first fill the
// answer is null.
engine::Widget* LingdiWin::slotOf(int sceneId) const {
    auto it = lingdiBtns_.find(sceneId);
    return it == lingdiBtns_.end() ? nullptr : it->second.get();
}

// Without a fruit both buttons turn grey but still answer a tap with the notice. Brightness is
// restored first, so a later call with a fruit lights them again.
void LingdiWin::bindFruitButtons(bool haveFruit) {
    fruitBtn_->setBright(true);
    rankBtn_->setBright(true);
    if (!haveFruit) {
        fruitBtn_->setBright(false);
        rankBtn_->setBright(false);
        auto refuse = [](engine::Widget*) { CenterNotice::addNotice(kNoFruit); };
        fruitBtn_->addClickEventListenerEx(refuse);
        rankBtn_->addClickEventListenerEx(refuse);
        return;
    }
    fruitBtn_->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().show_window(winnames::DifferentFruitWin); });
    rankBtn_->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().show_window(winnames::LingdiRankWin); });
}

// ---- the war ----

void LingdiWin::updateWinInfo(int mySceneId, int nextOccupySceneId, const std::map<int, LingdiOwner>& owners) {
    // Both ids are stored first: fillMap compares with mySceneId_, and updateBattleTime picks the
    // caption by nextOccupySceneId_.
    mySceneId_ = mySceneId;
    nextOccupySceneId_ = nextOccupySceneId;
    const auto mine = lingdiwindows::spotName(mySceneId);
    const auto target = lingdiwindows::spotName(nextOccupySceneId);
    setText(view.get(), "myLingdi", mine.text, mine.colour);
    setText(view.get(), "targetLingdi", target.text, target.colour);
    // Shown until updateBattleNum brings the count; showDetail tells "--" from a real "0".
    battleNum_->setString("--");
    if (mySceneId != 0) LingdiModel::instance().reqBattleListInfo(mySceneId);
    fillMap(owners);
    updateBattleTime();
}

void LingdiWin::fillMap(const std::map<int, LingdiOwner>& owners) {
    // Stays empty when no config row matches the own spot, which enterBattle keeps apart from a
    // stored 0.
    curOccupyId_.reset();
    for (const auto& [sceneId, row] : LingdiConfig::getLingdiConf()) {
        auto slot = seekWidgetByName(fmt::format("m_{}", row.lingdiIndex));
        if (!slot) {
            Log::logError("LingdiWin: no map slot", row.lingdiIndex, "for the spot", sceneId);
            continue;
        }
        setText(slot.get(), "name", g_func_transformToVerticalFont(row.lingdiName));
        auto owner = owners.find(sceneId);
        const std::string ownerText =
            owner == owners.end() || owner->second.guildName.empty() ? std::string("未占领") : owner->second.guildName;
        setText(slot.get(), "owner", ownerText);
        auto icon = child<engine::ImageView>(slot.get(), "icon");
        if (icon) {
            icon->loadTexture(fmt::format("ui/lingdi/{}.png", sceneId));
            icon->setScale(0.5f);
            icon->setTouchEnabled(true);
            // A plain copy, since lambdas cannot capture a structured binding before C++20; it
            // also ties each listener to its own spot.
            const int id = sceneId;
            icon->addClickEventListenerEx([this, id](engine::Widget* w) {
                if (w) openSpot(id, *w);
            });
        }
        if (sceneId == mySceneId_) curOccupyId_ = row.nextOccupySceneId;
        lingdiBtns_[sceneId] = slot;
        if (auto label = child<engine::ImageView>(slot.get(), "label")) lingdiIcons_[sceneId] = label;
    }
}

void LingdiWin::openSpot(int sceneId, const engine::Widget& icon) {
    fruitModel().requestOtherFruitData(sceneId);
    const auto* row = LingdiConfig::spot(sceneId);
    auto slot = slotOf(sceneId);
    // The owners map is not kept, so the name is read back from the label that fillMap wrote.
    auto owner = slot ? child<engine::Text>(slot, "owner") : nullptr;
    LueduoWin::Args args;
    args.sceneId = sceneId;
    args.guildOwnName = owner ? owner->getString() : std::string("未占领");
    args.color = row ? row->lingdiLv : 0;
    args.mountainName = row ? row->lingdiName : std::string();
    // The icon is drawn at one half of its size: its centre on the screen.
    engine::Vec2 origin;
    if (auto* parent = icon.getParent()) origin = parent->convertToWorldSpace({0.0f, 0.0f});
    const auto size = icon.getContentSize();
    // Takes the position as the lower left corner and adds half the drawn size: origin 100,
    // position 40, width 120 and scale 0.5 give 100 + 40 + 30 = 170.
    args.pos = {origin.x + icon.getPositionX() + size.width * icon.getScaleX() / 2.0f,
                origin.y + icon.getPositionY() + size.height * icon.getScaleY() / 2.0f};
    args.flag = flag_;
    args.mySceneId = mySceneId_;
    args.nextOccupySceneId = nextOccupySceneId_.value_or(0);
    auto& ui = UIManager::instance();
    ui.hide_window(winnames::lueduoWin);
    ui.show_window(winnames::lueduoWin, args);
}

void LingdiWin::updateBattleNum(int sceneId, int count) {
    if (sceneId == mySceneId_ && mySceneId_ != 0) battleNum_->setString(std::to_string(count));
}

void LingdiWin::updateOccupy(int sceneId) {
    const auto target = lingdiwindows::spotName(sceneId);
    setText(view.get(), "targetLingdi", target.text, target.colour);
    nextOccupySceneId_ = sceneId;
}

// Flag 1 is the declaration period, 2 the wait for the next one and 3 the running war. Without a
// schedule the old flag_, texts and timer stay as they are.
void LingdiWin::updateBattleTime() {
    const auto phase = activitymodel::instance().getOpenDayTime(_g_lingdi_activityId);
    if (!phase) {
        Log::logWarn("LingdiWin: the territory war has no schedule");
        return;
    }
    flag_ = phase->flag;
    double seconds = static_cast<double>(phase->seconds);
    // Flags 1 and 3 share the war caption; for 3 the seconds are set to 0, as the start has
    // passed.
    caption_->setString(phase->flag == 2 ? "距离下次宣战倒计时：" : "距离领地战开始倒计时：");
    if (phase->flag == 3) seconds = 0;
    // In the declaration period a sect without a target gets a hint to declare in place of the
    // countdown. The other branch shows the text again after such a call.
    if (nextOccupySceneId_.value_or(0) == 0 && phase->flag == 1) {
        caption_->setString("宣战期间点击领地图标，可对其宣战");
        timeText_->setVisible(false);
    } else {
        timeText_->setVisible(true);
    }
    engineUIHelper::adjustText(caption_.get(), timeText_.get(), 0.0f);
    // The countdown stands on its own line after the caption's end; where the
    // longest countdown would run out of the panel there, it starts under the
    // caption instead.
    if (const auto* panel = timeText_->getParent()) {
        // A clone is measured so that the live text stays untouched. In a panel 400 wide the limit
        // is 394: a start at 250 plus a width of 160 at scale 1 ends at 410, so the countdown
        // moves to the caption's x.
        if (auto widest = std::dynamic_pointer_cast<engine::Text>(timeText_->clone())) {
            widest->setString("00天00小时00分00秒");
            const float end = timeText_->getPositionX() + widest->getContentSize().width * timeText_->getScaleX();
            if (end > panel->getContentSize().width - kPanelMargin) timeText_->setPositionX(caption_->getPositionX());
        }
    }
    // The callbacks look the window up through find() instead of capturing this, so a tick that
    // finds no window does nothing.
    LingdiModel::instance().createBattleTimer(
        seconds,
        [](const std::string& text) {
            if (auto w = find()) w->timeText_->setString(text);
        },
        [] {
            if (auto w = find()) w->timeText_->setString("00时00分00秒");
        });
}

// A sect whose spot has no next one (curOccupyId_ 0) enters its own spot; any other needs a
// declared target and enters that. Both must wait for flag 3, and a flag_ not yet set counts as
// not running.
void LingdiWin::enterBattle() {
    const bool running = flag_ == 3;
    // An empty optional does not equal 0, so a sect without a spot falls through to the target
    // check.
    if (curOccupyId_ == 0) {
        if (!running) {
            CenterNotice::addNotice(kNotStarted);
            return;
        }
        activitymodel::instance().reqEnterActivity(_g_lingdi_activityId, mySceneId_);
        return;
    }
    if (nextOccupySceneId_.value_or(0) == 0) {
        CenterNotice::addNotice("您的仙宗未宣战，不能参加领地战");
        return;
    }
    if (!running) {
        CenterNotice::addNotice(kNotStarted);
        return;
    }
    // The value is present here: an empty one was read as 0 and refused above.
    activitymodel::instance().reqEnterActivity(_g_lingdi_activityId, *nextOccupySceneId_);
}

void LingdiWin::showDetail() {
    if (mySceneId_ == 0) {
        CenterNotice::addNotice("您的仙宗没有领地");
        return;
    }
    // The label doubles as the stored count: "--" means no answer yet and lets the list open, only
    // "0" refuses.
    if (battleNum_->getString() == "0") {
        CenterNotice::addNotice("未有仙宗发起宣战");
        return;
    }
    auto button = seekWidgetByName("detailBtn");
    LingdiGuildListArgs args{mySceneId_, button ? LingdiModel::getTouchPos(*button) : engine::Vec2{}};
    UIManager::instance().hide_window(winnames::lingdiGuildList);
    UIManager::instance().show_window(winnames::lingdiGuildList, args);
}

// ---- the fruit ----

void LingdiWin::updateYiguo(const FruitSummary& fruit) {
    fruitModel().requestFruitLabel();
    // Runs before updateRaiseBtn, which ends by setting the dot of the own spot, so that dot has
    // the last word if getLueduoInfo lists the own spot too.
    updateLueduoBtnsNotice();
    updateRaiseBtn(fruit.fruitPeriod);
    if (fruit.isHaveLingdi == 0) {
        setText(view.get(), "fruitName", "--", CommonColor::TEXT_COLOR_BLACK);
        setText(view.get(), "fruitStage", "--");
        fruitTime_->setString("--");
        bindFruitButtons(false);
        // Stopped so that a running countdown does not write over the "--".
        LingdiModel::instance().stopYiguoTimer();
        return;
    }
    bindFruitButtons(true);
    const auto name = fmt::format("{}（{}）", DifferentFruitModel::getFruitName(fruit.fruitId),
                                  DifferentFruitModel::getFruitGradeName(fruit.fruitGrade));
    setText(view.get(), "fruitName", name,
            DifferentFruitModel::getFruitGradeColor(fruit.fruitGrade).value_or(CommonColor::TEXT_COLOR_BLACK));
    setText(view.get(), "fruitStage", DifferentFruitModel::getFruitPeriodStr(fruit.fruitPeriod));
    if (auto tip = seekWidgetByName("noAwardTip")) tip->setVisible(false);
    // Emptied first, so awardid 0 leaves the row bare and a new award does not pile onto the old
    // one.
    fruitSlots_.clear();
    itemRow_->removeAllChildren();
    if (fruit.awardid != 0) {
        fruitSlots_ =
            engineUIHelper::createMultiBagSlot(itemRow_.get(), DifferentFruitModel::getAwardList(fruit.awardid),
                                               engineUIHelper::kSlotSpacing, 0.0f, 0.8f)
                .value_or(std::vector<std::shared_ptr<BagSlot>>{});
    }
    LingdiModel::instance().createYiguoTimer(
        fruit.remainTime,
        [](const std::string& text) {
            if (auto w = find()) w->fruitTime_->setString(text);
        },
        [] {
            if (auto w = find()) w->fruitTime_->setString("00时00分");
        });
}

// Collecting outranks guarding: with the collect flag at 1 the title is "采集" even in period 2.
// Otherwise period 2 gives "守护" and the rest keep "培养".
void LingdiWin::updateRaiseBtn(int fruitPeriod) {
    const char* title = "培养";
    if (fruitModel().getIsCanCollectFlag() == 1) {
        title = "采集";
    } else if (fruitPeriod == 2) {
        title = "守护";
    }
    fruitBtn_->setTitleText(title);
    updateRedFruitNotice();
}

// Period index 2 holds the dot back even when the model asks for one. The button and the slot of
// the own spot share the result; the slot is left out while slotOf does not know it.
void LingdiWin::updateRedFruitNotice() {
    const bool on = fruitModel().isShowFruitRedPoint() && fruitModel().getFruitPeriodIndex() != 2;
    fruitBtn_->setNoticeVisibleState(on);
    if (auto* slot = slotOf(mySceneId_)) {
        slot->setNoticePos(kDotX, kDotY);
        slot->setNoticeVisibleState(on);
    }
}

void LingdiWin::setLuoduoBtnState(int sceneId, bool state) {
    auto* slot = slotOf(sceneId);
    if (!slot) return;
    slot->setNoticePos(kDotX, kDotY);
    slot->setNoticeVisibleState(state);
}

// Status 1 lights the dot and any other value puts it out; spots missing from the list keep
// theirs.
void LingdiWin::updateLueduoBtnsNotice() {
    for (const auto& e : fruitModel().getLueduoInfo()) setLuoduoBtnState(e.sceneId, e.lueduoStatus == 1);
}

// Spots without a recorded label image are skipped, and an empty path leaves the present texture
// in place.
void LingdiWin::updateLabelColor(const std::vector<FruitLabel>& labels) {
    for (const auto& l : labels) {
        auto it = lingdiIcons_.find(l.sceneId);
        if (it == lingdiIcons_.end()) continue;
        const auto path = DifferentFruitModel::getPeriodQualitytColor(l.labelColor);
        if (!path.empty()) it->second->loadTexture(path);
    }
}
