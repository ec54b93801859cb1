/*
 * Drives the popup for one territory spot, from placeholder texts to the two action buttons. The
 * constructor fills in what the opener passed, asks the model for the battle list and leaves both
 * buttons hidden. updateBattleNum then supplies the count of declarers, and updateFrurit decides
 * which buttons appear, with which captions and handlers. With flag 3 updateFrurit stops after the
 * join or defend setup; otherwise it also starts the refresh timer and hands over to memberButtons
 * or outsiderButtons, depending on isBelong.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/lingdi/view/LueduoWin.h"

#include <fmt/format.h>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/lingdi/model/DifferentFruitModel.h"
#include "gamecore/systems/lingdi/model/LingdiModel.h"
#include "gamecore/systems/lingdi/view/LingdiWarWins.h"
#include "gamecore/systems/lingdi/view/LingdiWindows.h"
#include "gamecore/systems/notice/CenterNotice.h"

using lingdiwindows::setText;

namespace {

DifferentFruitModel& fruitModel() { return DifferentFruitModel::instance(); }

// Button places: 0 centred, 1 left of the pair, 2 right of the pair.
constexpr float kPairOffset = 80.0f;

}  // namespace

LueduoWin::LueduoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      call_(std::make_unique<Callback>()) {
    // The pointer form of any_cast gives null on another type instead of throwing, so a popup
    // opened without Args keeps the defaults: spot 0 and the unoccupied owner text.
    if (const auto* a = std::any_cast<Args>(&this->param)) args_ = *a;
    battleBtn_ = requiredWidget<engine::Button>("battleBtn");
    secondBtn_ = requiredWidget<engine::Button>("secondBtn");
    battleNum_ = requiredWidget<engine::Text>("battleNum");
    // Taken once, before place moves the button. All later positions are computed from this value,
    // so repeated updates do not make the buttons drift.
    centreX_ = battleBtn_->getPositionX();
    if (auto bg = seekWidgetByName("Panel_bg")) bg->setOpacity(0);
    // A tap beside the popup (on the transparent screen frame) closes it.
    if (auto screen = std::dynamic_pointer_cast<engine::Widget>(windowView)) {
        screen->addClickEventListenerEx([](engine::Widget*) { UIManager::instance().hide_window(winnames::lueduoWin); });
    }

    // Beside the spot, to its left, kept on the screen.
    const auto size = view->getContentSize();
    // The wanted x lies half a width left of the tapped point: pos.x 500 with a width of 200 asks
    // for 400. The half sizes go along so that the limit at the border can allow for the popup's
    // extent.
    const auto at = _G_borderPosSet(args_.pos.x - size.width / 2.0f, args_.pos.y, size.width / 2.0f,
                                    size.height / 2.0f);
    view->setPosition(at);
    LingdiModel::instance().reqBattleListInfo(args_.sceneId);

    // Which buttons apply is known only once updateFrurit has a fruit record, so neither can be
    // tapped before that.
    battleBtn_->setVisible(false);
    secondBtn_->setVisible(false);
    setText(view.get(), "fruitLine", "");
    setText(view.get(), "remainTime", "未占领");
    setText(view.get(), "periodLabel", "幼生期：");
    setText(view.get(), "ownerName", args_.guildOwnName);
    // A level without a colour of its own falls back to the black text colour.
    setText(view.get(), "title", args_.mountainName,
            LingdiModel::getColorByLv(args_.color).value_or(CommonColor::TEXT_COLOR_BLACK));
    requiredWidget<engine::Widget>("detailBtn")->addClickEventListenerEx([this](engine::Widget* w) {
        // The label is the only place the count is kept, so the test is on its text. Anything
        // other than exactly "0" opens the list.
        if (battleNum_->getString() == "0") {
            CenterNotice::addNotice("未有仙宗发起宣战");
            return;
        }
        LingdiGuildListArgs list{args_.sceneId, w ? LingdiModel::getTouchPos(*w) : engine::Vec2{}};
        // A list opened earlier is hidden first, so the one shown next is opened with this spot's
        // id and touch position.
        UIManager::instance().hide_window(winnames::lingdiGuildList);
        UIManager::instance().show_window(winnames::lingdiGuildList, list);
    });
    // The ready flag as it stands now decides the declaration for the popup's life.
    ready_ = LingdiModel::instance().getReadyFlag();
    battleBtn_->addClickEventListenerEx([this](engine::Widget*) { declare(); });
}

// Defined here because the header only forward-declares Callback, and the unique_ptr needs the
// complete type to delete it.
LueduoWin::~LueduoWin() = default;

// Gives null when the manager has no window of that name or when it is of another type, so callers
// must test the result.
std::shared_ptr<LueduoWin> LueduoWin::find() {
    return std::dynamic_pointer_cast<LueduoWin>(UIManager::instance().find_window(winnames::lueduoWin));
}

// Without the ready flag the tap ends in a notice and no request is sent.
void LueduoWin::declare() {
    if (!ready_) {
        CenterNotice::addNotice("领地战未开启，不可以宣战");
        return;
    }
    LingdiModel::instance().reqOccupy(args_.sceneId);
}

// Also makes the button visible. With centreX_ at 200 the places 0, 1 and 2 give x 200, 120 and
// 280; any other value lands on the right as well.
void LueduoWin::place(engine::Button& button, int where) {
    button.setVisible(true);
    button.setPositionX(where == 0 ? centreX_ : (where == 1 ? centreX_ - kPairOffset : centreX_ + kPairOffset));
}

// Counts for other spots are ignored, since the popup stays bound to the spot it was opened for.
void LueduoWin::updateBattleNum(int sceneId, int count) {
    if (sceneId == args_.sceneId) battleNum_->setString(std::to_string(count));
}

void LueduoWin::updateFrurit(const SpotFruit& fruit) {
    // The war branch below returns without placing anything, so it depends on this call to show
    // the button. The other branches place or hide it again.
    place(*battleBtn_, 0);
    // An empty flag compares unequal to 3, so a spot the map does not know takes the path outside
    // the war.
    if (args_.flag == 3) {
        if (args_.sceneId == args_.nextOccupySceneId) battleBtn_->setTitleText("参战");
        // Tested second so that defending wins when the spot is both the own one and the next
        // target. When neither test matches, the caption stays as it was.
        if (args_.sceneId == args_.mySceneId) battleBtn_->setTitleText("防守");
        // The handler works on a copy and so does not reach back into the window when it runs.
        const Args a = args_;
        battleBtn_->addClickEventListenerEx([a](engine::Widget*) {
            // The own spot may be entered without a declaration. For another spot,
            // nextOccupySceneId 0 leads to the notice, and no request goes out.
            if (a.sceneId != a.mySceneId && a.nextOccupySceneId == 0) {
                CenterNotice::addNotice("您的仙宗未宣战，不能参加领地战");
                return;
            }
            activitymodel::instance().reqEnterActivity(_g_lingdi_activityId, a.sceneId);
        });
        return;
    }
    const int sceneId = args_.sceneId;
    // Only the spot id is captured, so the callback needs nothing from the window. The timer is
    // armed again on each fruit update outside the war.
    call_->start(kRefreshSeconds, [sceneId](float) { fruitModel().requestOtherFruitData(sceneId); });
    // Zero is shown as unoccupied, not as a countdown that has run out.
    setText(view.get(), "remainTime", fruit.remainTime == 0 ? std::string("未占领")
                                                           : Utils::formatTime(fruit.remainTime, true));
    setText(view.get(), "fruitLine",
            fmt::format("{}（{}）", DifferentFruitModel::getFruitName(fruit.fruitId),
                        DifferentFruitModel::getFruitGradeName(fruit.fruitGrade)),
            DifferentFruitModel::getFruitGradeColor(fruit.fruitGrade).value_or(CommonColor::TEXT_COLOR_BLACK));
    setText(view.get(), "periodLabel", DifferentFruitModel::getFruitPeriodStr(fruit.fruitPeriod) + "：");
    if (fruit.isBelong == 1) {
        memberButtons(fruit);
    } else {
        outsiderButtons(fruit);
    }
}

// The collect flag is tested before the period, so a fruit ready for collection offers collecting
// even in period 2. The battle button's caption changes with the case, but its handler always
// opens the fruit window and closes this popup.
void LueduoWin::memberButtons(const SpotFruit& fruit) {
    // An earlier update may have left the second button on screen; only the period 2 case brings
    // it back.
    secondBtn_->setVisible(false);
    if (fruitModel().getIsCanCollectFlag() == 1) {
        battleBtn_->setTitleText("采集");
        place(*battleBtn_, 0);
    } else if (fruit.fruitPeriod == 2) {
        battleBtn_->setTitleText("蕴灵");
        place(*battleBtn_, 1);
        secondBtn_->setTitleText("守护");
        place(*secondBtn_, 2);
        secondBtn_->addClickEventListenerEx([](engine::Widget*) { fruitModel().requestProtectFruit(); });
    } else {
        battleBtn_->setTitleText("培养");
        place(*battleBtn_, 0);
    }
    battleBtn_->addClickEventListenerEx([](engine::Widget*) {
        UIManager::instance().show_window(winnames::DifferentFruitWin);
        UIManager::instance().hide_window(winnames::lueduoWin);
    });
    // In period 2 the mark stays off whatever the model reports.
    battleBtn_->setNoticeVisibleState(fruit.fruitPeriod != 2 && fruitModel().isShowFruitRedPoint());
}

// Plundering needs a spot that is occupied and in period 2. A non-holder then sees both buttons as
// a pair, while a holder sees only the plunder button, centred. Without plunder a non-holder sees
// only the battle button, centred, and a holder sees neither.
void LueduoWin::outsiderButtons(const SpotFruit& fruit) {
    // The battle button keeps its declaration.
    battleBtn_->addClickEventListenerEx([this](engine::Widget*) { declare(); });
    const bool owned = fruit.isHavePeople == 1;
    const bool spirit = fruit.fruitPeriod == 2;
    const bool holder = fruit.playerIsHave == 1;
    const bool plunder = owned && spirit;
    if (holder) {
        battleBtn_->setVisible(false);
    } else {
        place(*battleBtn_, plunder ? 1 : 0);
    }
    if (!plunder) {
        secondBtn_->setVisible(false);
        return;
    }
    secondBtn_->setTitleText("掠夺");
    place(*secondBtn_, holder ? 0 : 2);
    const int sceneId = args_.sceneId;
    secondBtn_->addClickEventListenerEx([sceneId](engine::Widget*) { fruitModel().requestPlunderLingdi(sceneId); });
    // Only an entry for this spot touches the mark; without one it keeps its last state.
    for (const auto& e : fruitModel().getLueduoInfo()) {
        if (e.sceneId == sceneId) secondBtn_->setNoticeVisibleState(e.lueduoStatus == 1);
    }
}

bool LueduoWin::refreshPending() const { return !call_->isIdle(); }

void LueduoWin::stopTimer() { call_->cancel(); }

void LueduoWin::destroy() {
    // The refresh is cancelled before the base class tears the window down, so no request for this
    // spot fires afterwards.
    stopTimer();
    GUIWindow::destroy();
}
