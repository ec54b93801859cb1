// The banquet selection, the banquet window and the couple trial's dungeon window.
#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "common/utils/Utils.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/action/CommandType.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/marry/config/MarryConfig.h"
#include "gamecore/systems/marry/model/MarryModel.h"
#include "gamecore/systems/marry/view/MarryWins.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "outside/RichTextHelper.h"
#include "outside/TeamModel.h"

namespace {

// Length of the one sideways step both dungeon windows make. The step is relative, so a panel is
// home again only after as many slides back as out.
constexpr float kSlide = 300.0f;
constexpr float kSlideSeconds = 0.2f;

void hideByName(const char* name) {
    UIManager::instance().hide_window(name);
}

// Binds the same closing action to the button and to the area added around it. The lambda keeps
// the bare windowName pointer, so the text must outlive the widget; a string built on the fly
// would not do.
void closeButton(GUIWindow& win, const char* buttonName, const char* windowName) {
    auto close = win.requiredWidget<engine::Button>(buttonName);
    const auto hide = [windowName](engine::Widget*) { hideByName(windowName); };
    close->addClickEventListenerEx(hide);
    engineUIHelper::addAreaToWidget(win.view.get(), close.get(), hide);
}

// Slides a panel 300 units out to the left (or back) and then turns its arrow.
void slide(engine::Widget& panel, engine::Widget& arrow, bool out) {
    // The turn runs after the slide has ended, when the arrow may be gone. The weak pointer lets
    // the callback skip a dead arrow and keeps the queued action from holding the widget alive.
    std::weak_ptr<engine::Node> weakArrow = arrow.shared_from_this();
    // MoveBy adds to the current position: from x 0 the way out ends at -300 and the way back at
    // 0. Two slides out in a row would end at -600, so callers must alternate the direction.
    panel.runAction(engine::Sequence::create({
        engine::MoveBy::create(kSlideSeconds, engine::Vec2(out ? -kSlide : kSlide, 0.0f)),
        engine::CallFunc::create([weakArrow, out] {
            if (auto a = weakArrow.lock()) a->setRotation(out ? -180.0f : 0.0f);
        }),
    }));
}

}  // namespace

// ---- the banquet selection ----

MarrySelectHunYanWin::MarrySelectHunYanWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                           engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    closeButton(*this, "btn_close", kWindowName);
    requiredWidget<engine::Button>("btn_send_flower")->addClickEventListenerEx([](engine::Widget*) {
        FriendModel::instance().openSendFlowerWin();
        // The flowers' window is a window, beneath this dialog: the dialog
        // gives way to it.
        auto& ui = UIManager::instance();
        // The dialog closes only if the flower window really is open afterwards. When
        // openSendFlowerWin opened nothing, the player keeps this dialog.
        if (ui.find_window(winnames::sendFlower)) ui.closeWindow(kWindowName);
    });
    requiredWidget<engine::Button>("btn_goto_marry")->addClickEventListenerEx([this](engine::Widget*) { goToHunYan(); });
    initDecs();
    updateStatus();
    registerTouchEvent();
}

// Grades run from 1 to 4 and match the number at the end of the panel names. A grade without a
// configuration row or without a panel is passed over and the others are still filled.
void MarrySelectHunYanWin::initDecs() {
    for (int i = 1; i <= 4; ++i) {
        const auto* grade = MarryConfig::getHunyanConfByType(i);
        auto panel = seekWidgetByName("panel_marry_" + std::to_string(i));
        if (!grade || !panel) continue;
        // The pairs hold pointers into the configuration row, so the descriptions are not copied
        // for the loop; they stay valid as long as grade does.
        for (const auto& [name, text] : {std::pair{"text_give_gold", &grade->giveGoldDesc},
                                         std::pair{"text_give_gift_1", &grade->giveGiftDesc1},
                                         std::pair{"text_give_gift_2", &grade->giveGiftDesc2}}) {
            if (auto t = std::dynamic_pointer_cast<engine::Text>(engineUIHelper::seekWidgetByName(panel.get(), name))) {
                t->setString(*text);
            }
        }
    }
}

// Shows the done mark where the model's status byte is above 0. The model gives 0 for a grade it
// has no status for, so the marks stay hidden until the statuses have arrived.
void MarrySelectHunYanWin::updateStatus() {
    for (int i = 1; i <= 4; ++i) {
        auto panel = seekWidgetByName("panel_marry_" + std::to_string(i));
        if (!panel) continue;
        if (auto mark = engineUIHelper::seekWidgetByName(panel.get(), "haveDonePic")) {
            mark->setVisible(MarryModel::instance().getHaveDoneHunyan(i) > 0);
        }
    }
}

// The panels get their touch switched on here so that the whole panel takes the tap. The index is
// captured by value, since the loop variable is gone when the tap comes.
void MarrySelectHunYanWin::registerTouchEvent() {
    for (int i = 1; i <= 4; ++i) {
        auto panel = seekWidgetByName("panel_marry_" + std::to_string(i));
        if (!panel) continue;
        panel->setTouchEnabled(true);
        panel->addClickEventListenerEx([this, i](engine::Widget*) { onGrade(i); });
    }
}

// Ignores a grade whose status is above 0 and a second tap on the chosen one. Otherwise it swaps
// two pictures: going from 2 to 3, marry_bg_2 gets marry_select_2_2.png and marry_bg_3 gets
// marry_select_3_1.png. While selectIndex_ is 0 nothing has been chosen, and a background that
// isn't found is simply left out.
void MarrySelectHunYanWin::onGrade(int index) {
    if (MarryModel::instance().getHaveDoneHunyan(index) > 0 || index == selectIndex_) return;
    const auto background = [this](int i) {
        return std::dynamic_pointer_cast<engine::ImageView>(seekWidgetByName("marry_bg_" + std::to_string(i)));
    };
    if (auto old = background(selectIndex_)) {
        setUITextureAsync(old, fmt::format("async_ui/marry/marry_select_{}_2.png", selectIndex_));
    }
    if (auto now = background(index)) setUITextureAsync(now, fmt::format("async_ui/marry/marry_select_{}_1.png", index));
    selectIndex_ = index;
}

// Runs the conditions for a banquet in turn and stops at the first that fails, with its own
// message: a team of exactly two, the hero as leader, the partner as the other member, a chosen
// grade. No request is sent from here; the last step only opens the tip with the partner's name
// and the grade.
void MarrySelectHunYanWin::goToHunYan() {
    const auto& team = TeamModel::instance().getTeamMemberDataTable();
    auto& chat = ChatModel::instance();
    if (!team || team->memberList.size() <= 1) {
        chat.showText(kNoTeam);
        return;
    }
    if (team->memberList.size() > 2) {
        chat.showText(kThree);
        return;
    }
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero || team->leaderActorId != hero->getID()) {
        chat.showText(kLeader);
        return;
    }
    // The size checks above leave exactly two members, so entry 1 exists. The hero is known to
    // lead by now, and the comparison relies on the leader standing in entry 0.
    if (team->memberList[1].actorId != MarryModel::instance().getPartnerId()) {
        chat.showText(kWrongPartner);
        return;
    }
    if (selectIndex_ == 0) {
        chat.showText(kNoGrade);
        return;
    }
    // The tip shows the name stored with the partner choice, while the check above compares ids.
    // Both come from the model, so they must be kept in step there.
    if (auto tip = MarryTipWin::open()) tip->initPutHunYanTip(MarryModel::instance().getChoicePartnerName(), selectIndex_);
}

// ---- the banquet window ----

HunYanFbWin::HunYanFbWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                         std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // This widget and the count text are looked up on opening with the result dropped; the slide
    // and the count updates fetch them again by name later.
    requiredWidget<engine::Widget>("panel_main");
    requiredWidget<engine::Text>("text_hunyan_count");
    requiredWidget<engine::Button>("showArrowBtn")->addClickEventListenerEx(
        [this](engine::Widget*) { showOrHideLeftPanel(); });
    requiredWidget<engine::Button>("btn_goto")->addClickEventListenerEx([this](engine::Widget*) { onGoto(); });
    requiredWidget<engine::Button>("btn_send_zhufu")->addClickEventListenerEx([this](engine::Widget*) { onBless(); });
    requiredWidget<engine::Widget>("panel_pingbi")->setVisible(false);
    // With its touch off, the full background doesn't take the taps meant for the scene behind the
    // window; the buttons keep theirs.
    if (auto background = std::dynamic_pointer_cast<engine::Widget>(view)) background->setTouchEnabled(false);
}

// Gives null when no window of this name is open or when it is of another type, so callers must
// test the result before they use it.
std::shared_ptr<HunYanFbWin> HunYanFbWin::find() {
    return std::dynamic_pointer_cast<HunYanFbWin>(UIManager::instance().find_window(kWindowName));
}

void HunYanFbWin::onGoto() {
    const auto [x, y] = MarryConfig::getMonPos();
    TaskModel::instance().runToDest(static_cast<float>(x), static_cast<float>(y), {}, CommandType::MOVE_AND_ASK_NPC);
}

// The countdown starts right after the request, without waiting for an answer. Taps during the
// countdown end at the first line and send nothing.
void HunYanFbWin::onBless() {
    if (coolingDown()) return;
    MarryModel::instance().requestHunYanZhufu();
    startUpdate(kCooldown);
}

// The title with the two names is built on the first call only, because a second one would be laid
// over the first. Later calls therefore ignore new names and refresh just the grade name and the
// count.
void HunYanFbWin::updateFbData(int tasteCount, int maxTasteCount, const std::string& playerName1,
                               const std::string& playerName2) {
    if (isFirst_) {
        isFirst_ = false;
        auto panel = requiredWidget<engine::Widget>("text_panel");
        const auto label = [](const std::string& text, int colour) {
            return RichTextHelper::elementMarkup(RichTextHelper::label(text, 18, colour, 255));
        };
        // Player names are free text, so they are escaped before they go into the markup;
        // otherwise a name with markup signs would be parsed as formatting.
        const std::string markup = label(Utils::escapeRichText(playerName1), 0xF6D600) + label("与", 0xFFFFFF) +
                                   label(Utils::escapeRichText(playerName2), 0xF6D600) + label("的婚礼", 0xFFFFFF);
        if (auto rich = RichTextHelper::createRichText(markup, engine::Size{270.0f, 0.0f})) {
            rich->setName("title");
            rich->setAnchorPoint({0.5f, 0.5f});
            rich->setPosition(panel->getContentSize().width / 2.0f, panel->getContentSize().height / 2.0f);
            panel->addChild(rich);
        }
    }
    // The grade isn't passed in but looked up from the maximum number of tastings. A grade without
    // a name leaves the text empty.
    const int grade = MarryConfig::gethunYanGradeByTaseFood(maxTasteCount);
    requiredWidget<engine::Text>("text_tip_0")->setString(MarryConfig::getHunyanNameByType(grade).value_or(""));
    requiredWidget<engine::Text>("text_hunyan_count")->setString(fmt::format("({}/{})", tasteCount, maxTasteCount));
}

// The maximum comes from the model, where it starts at 0. It has to be stored before this call, or
// the count reads like (3/0).
void HunYanFbWin::updateTasteCount(int tasteCount) {
    requiredWidget<engine::Text>("text_hunyan_count")
        ->setString(fmt::format("({}/{})", tasteCount, MarryModel::instance().getMaxTasteCount()));
}

void HunYanFbWin::showPingbiPanel() {
    requiredWidget<engine::Widget>("panel_pingbi")->setVisible(true);
}

void HunYanFbWin::hidePingbiPanel() {
    requiredWidget<engine::Widget>("panel_pingbi")->setVisible(false);
}

// Without a flag the panel toggles; with one it goes to that state. A request for the present
// state must return early, since the slide is relative and would push the panel another 300 units.
void HunYanFbWin::showOrHideLeftPanel(std::optional<bool> flag) {
    if (flag && *flag == isHideLeftPanel_) return;
    isHideLeftPanel_ = flag ? *flag : !isHideLeftPanel_;
    slide(*requiredWidget<engine::Widget>("panel_main"), *requiredWidget<engine::Widget>("showArrowBtn"),
          isHideLeftPanel_);
}

// Disables the blessing button and counts down on it once a second. With ticks of exactly 1 s and
// seconds = 3 it shows 3, 2, 1, 0, and the tick after that, at -1, gives the button back. The
// floor means that 1.9 s left is shown as 1.
void HunYanFbWin::startUpdate(int seconds) {
    if (coolingDown()) return;
    auto button = requiredWidget<engine::Button>("btn_send_zhufu");
    remaining_ = static_cast<float>(seconds);
    button->setTouchEnabled(false);
    button->setBright(false);
    button->setTitleText(fmt::format("(倒计时{}秒)", seconds));
    cooldown_.start(1.0f, [this, button](float dt) {
        remaining_ -= dt;
        if (remaining_ >= 0.0f) {
            button->setTitleText(fmt::format("(倒计时{}秒)", static_cast<int>(std::floor(remaining_))));
            return;
        }
        button->setTouchEnabled(true);
        button->setBright(true);
        button->setTitleText(kBless);
        // Stopping comes last, so the callback uses none of its captures after its own timer has
        // been stopped.
        endTime();
    });
}

void HunYanFbWin::endTime() {
    cooldown_.stop();
}

// The countdown callback holds this window and its button, so it is stopped before the base class
// takes the window apart.
void HunYanFbWin::destroy() {
    endTime();
    GUIWindow::destroy();
}

// ---- the couple trial's dungeon window ----

ShiLianFuBen::ShiLianFuBen(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                           std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    for (const char* name : {"Panel_main", "text_nandu", "Text_boshu", "Text_xiaoguai", "Text_boss", "Text_time",
                             "Text_des"}) {
        requiredWidget<engine::Widget>(name);
    }
    requiredWidget<engine::Button>("showArrowBtn")->addClickEventListenerEx(
        [this](engine::Widget*) { showOrHideLeftPanel(); });
    if (auto background = std::dynamic_pointer_cast<engine::Widget>(view)) background->setTouchEnabled(false);
}

std::shared_ptr<ShiLianFuBen> ShiLianFuBen::find() {
    return std::dynamic_pointer_cast<ShiLianFuBen>(UIManager::instance().find_window(kWindowName));
}

// Stores the difficulty and the start time before it starts the countdown, which reads both. While
// a countdown is running, startUpdateTime returns at once, so new values count from its next
// restart. fubenTime must be on the server clock, as it is subtracted from that clock's time.
void ShiLianFuBen::updateView(std::int64_t fubenTime, int nandu, int zongBoShu, int currentBoShu, int zongCount,
                              int shengYuCount, int shengYuBossCount) {
    requiredWidget<engine::Text>("text_nandu")->setString(std::to_string(nandu));
    requiredWidget<engine::Text>("Text_xiaoguai")->setString(fmt::format("当前第剩余小怪({}/{})", shengYuCount, zongCount));
    requiredWidget<engine::Text>("Text_boshu")->setString(fmt::format("当前波数: {}/{}", currentBoShu, zongBoShu));
    requiredWidget<engine::Text>("Text_boss")->setString(fmt::format("当前剩余首领({}/1)", shengYuBossCount));
    nandu_ = nandu;
    fubenTime_ = fubenTime;
    startUpdateTime();
}

// Lists the rewards of the one-star row for the current difficulty, so updateView has to have set
// nandu_ first. No row means no rewards.
void ShiLianFuBen::initRewardView() {
    auto panel = requiredWidget<engine::Widget>("Text_des");
    slots_.clear();
    const auto* row = MarryConfig::getShiLianStar(nandu_, 1);
    if (!row) return;
    // Distance between slots: the width at scale 0.9 plus a gap of 6. A slot size of 80 would give
    // 72 + 6 = 78, putting the slots at x 0, 78 and 156.
    const float step = BagSlot::kSlotSize * 0.9f + 6.0f;
    float x = 0.0f;
    for (const auto& award : row->rewards) {
        auto slot = BagSlot::create();
        slot->setAwardData(award);
        slot->view->setScale(0.9f);
        slot->view->setPosition({x, -BagSlot::kSlotSize});
        panel->addChild(slot->view);
        slots_.push_back(std::move(slot));
        x += step;
    }
}

// An unset state counts as shown, so a first call with false does nothing and a first call without
// a flag hides the panel.
void ShiLianFuBen::showOrHideLeftPanel(std::optional<bool> flag) {
    const bool hidden = isHideLeftPanel_.value_or(false);
    if (flag && *flag == hidden) return;
    isHideLeftPanel_ = flag ? *flag : !hidden;
    slide(*requiredWidget<engine::Widget>("Panel_main"), *requiredWidget<engine::Widget>("showArrowBtn"),
          *isHideLeftPanel_);
}

// Finds the best star grade still within reach and counts down to its limit. With limits of 60,
// 120 and 180 s for three, two and one stars, 75 s elapsed gives grade 2 and 45 s left. The tests
// go from the shortest limit to the longest, so the table must keep that order. Past the last
// limit it stays at one star with 0 left.
void ShiLianFuBen::startUpdateTime() {
    if (!downTime_.isIdle()) return;
    const double elapsed = GameModel::instance().getServerTimeStamp() - static_cast<double>(fubenTime_);
    // Indexed by star count, with entry 0 unused. A missing row leaves its limit at 0, which an
    // elapsed time of 0 or more can't be below, so that grade is passed over.
    int t[4] = {0, 0, 0, 0};
    for (int stars = 1; stars <= 3; ++stars) {
        if (const auto* row = MarryConfig::getShiLianStar(nandu_, stars)) t[stars] = row->throughTime;
    }
    if (elapsed < t[3]) {
        grade_ = 3;
        remaining_ = t[3] - elapsed;
    } else if (elapsed < t[2]) {
        grade_ = 2;
        remaining_ = t[2] - elapsed;
    } else if (elapsed < t[1]) {
        grade_ = 1;
        remaining_ = t[1] - elapsed;
    } else {
        grade_ = 1;
        remaining_ = 0.0;
    }
    downTime_.start(1.0f, [this](float dt) {
        remaining_ -= dt;
        requiredWidget<engine::Text>("Text_time")
            ->setString(Utils::second_to_24time_str2(std::max(remaining_, 0.0), true) +
                        fmt::format("内通关可获得{}星评价", grade_));
        // At the last second the countdown starts anew from the server clock, which corrects the
        // drift of the ticks and steps to the next grade. With a limit of 60 s and 59.2 s elapsed,
        // three stars come up once more with 0.8 s left; the next restart, at 60.2 s, picks two.
        if (remaining_ <= 1.0) {
            // Must precede the restart: startUpdateTime returns at once while the timer isn't
            // idle.
            endTime();
            startUpdateTime();
        }
    });
}

void ShiLianFuBen::endTime() {
    downTime_.stop();
}

// The tick writes to this window's text, so the timer is stopped before the base class takes the
// window apart.
void ShiLianFuBen::destroy() {
    endTime();
    GUIWindow::destroy();
}
