/*
 * Builds the menu window from one table of entries: the constructor fetches the buttons, binds
 * each click according to its gate and starts the animation that slides them in. A click on an
 * open entry mostly goes through registerWin(), which hides the menu, stores the name with the
 * window manager and shows the feature's window; a locked entry only raises a notice. Gates are
 * read while the window is built, so a feature that opens later changes its button only in a newly
 * built menu. The class-level functions at the end switch windows, give lock texts and keep the
 * stored notice states.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/main/view/MenuItemWin.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "common/helpers/Timer.h"
#include "common/ui/StandInWin.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/dragonSoul/model/DragonSoulModel.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/fabao/model/FabaoModel.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/jingyanlun/model/jingyanlunmodel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/rank/model/RankModel.h"
#include "outside/TeamModel.h"
#include "outside/XianjieConfig.h"
#include "outside/XianjieModel.h"

namespace {

using engine::Button;
using engine::ButtonPtr;

// These four index kEntries, panels_ and lists_ alike, so the panel order of the table must match
// them. The left and right values also index timers_ and counters_.
constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kBottom = 2;
constexpr int kTop = 3;

// Gates that are not feature ids.
constexpr int kAlwaysOpen = -1;
// Needs its own branch in gateOpen() and lockText(), because the lookups in GameSysModel take
// feature ids.
constexpr int kTreasureState = -2;

// The windows an entry opens by name.

// The sect jobs.
constexpr int kDeputyLeader = 4;

// The window switch comes first and the click report second. The report is made even when
// registerWin() fell back to the menu.
void registerAndReport(const char* name, int guideId) {
    MenuItemWin::registerWin(name);
    Instruction::instance().handleUIComponentClick(guideId);
}

// State 0 leads to the guild list; otherwise the camp and the job position decide between the camp
// choice and the guild window.
void openGuild() {
    if (GuildModel::instance().getState() == 0) {
        MenuItemWin::registerWin(winnames::guildListWin);
        return;
    }
    const auto hero = EntityManager::instance().get_player_avatar();
    // A missing hero counts as camp 0, so a job position of 4 or more still leads to the camp
    // choice.
    const int camp = hero ? hero->getGuildCamp() : 0;
    if (camp == 0 && GuildModel::instance().getMyJobPos() >= kDeputyLeader) {
        // A leader of a sect without a camp picks one first, over the menu.
        UIManager::instance().showWindow(winnames::guildSwitchCampWin);
        return;
    }
    MenuItemWin::registerWin(MenuSysNames::guildWin);
}

// One row of the menu: the widget's name in the layout, the gate that locks it, the window name
// under which its notice state is stored and lockOf() finds it, and the action of an open entry.
// The action is a plain function pointer, so the lambdas in the table can capture nothing.
struct Entry {
    const char* widget;
    int gate;
    const char* dotKey;
    void (*open)();
    // The click the guide can observe and press.
    bool guideClick = false;
};

// The entry table, panel by panel in table order.
const std::array<std::array<Entry, 6>, 4> kEntries = {{
    {{
        {"roleBtn", kAlwaysOpen, MenuSysNames::roleWin,
         [] {
             // This entry bypasses registerWin(): closeSelf() brings the HUD up, hides the menu
             // and resets the registered name, so the role window is opened without its name being
             // registered here.
             UIManager::instance().showWindow(winnames::roleWin);
             MenuItemWin::closeSelf();
         }},
        {"skillBtn", SystemIDS::siSkill, MenuSysNames::skillWin,
         [] { registerAndReport(MenuSysNames::skillWin, instruct_index::SKILL_UP); }, true},
        {"xiuweiBtn", SystemIDS::siXiuwei, MenuSysNames::headTitleWin,
         [] { MenuItemWin::registerWin(MenuSysNames::headTitleWin); }},
        {"titleBtn", SystemIDS::siAncient, MenuSysNames::ancientWin,
         [] { MenuItemWin::registerWin(MenuSysNames::ancientWin); }},
        {"suitBtn", SystemIDS::siHolySpirit, MenuSysNames::HolySpiritWin,
         [] { MenuItemWin::registerWin(MenuSysNames::HolySpiritWin); }},
        {"tujianBtn", SystemIDS::siXianJie, MenuSysNames::xianjieWin,
         [] { MenuItemWin::registerWin(MenuSysNames::xianjieWin); }},
    }},
    {{
        {"jinjieBtn", SystemIDS::siMount, MenuSysNames::upStepWin,
         [] { registerAndReport(MenuSysNames::upStepWin, instruct_index::Ride_UpStep); }, true},
        {"fabaoBtn", kTreasureState, MenuSysNames::fabaoWin,
         [] { registerAndReport(MenuSysNames::fabaoWin, instruct_index::FaBao); }},
        {"duanzaoBtn", SystemIDS::isQiangHua, MenuSysNames::equipStrongWin,
         [] {
             // The strengthen page shows its own refusals; the menu stays up then.
             if (EquipModel::instance().openStrongWin() == true) MenuItemWin::registerWin(winnames::equipBaseWin);
         }},
        {"expBtn", SystemIDS::siXianlun, MenuSysNames::jingyanlunWin,
         [] {
             // A wheel that is not built yet is closed at once, never after a
             // data request that may stay unanswered.
             if (StandInWin::isStandIn(jingyanlunmodel::kWindowName)) {
                 CenterNotice::addNotice(MenuItemWin::kNotBuiltNotice);
                 return;
             }
             // The menu stays up until the callback runs. The callback captures nothing, so it
             // does not depend on this menu window still existing.
             jingyanlunmodel::instance().requestJingyanlunData(
                 [] { MenuItemWin::registerWin(jingyanlunmodel::kWindowName, true); });
         }},
        {"guildBtn", SystemIDS::siGuildSys, MenuSysNames::guildWin, openGuild},
        {"bagBtn", kAlwaysOpen, MenuSysNames::bagWin,
         [] {
             ItemModel::instance().openBagWin();
             MenuItemWin::registerWin(winnames::bagWin, true);
         }},
    }},
    {{
        {"rankBtn", SystemIDS::siRankSys, MenuSysNames::rankWin,
         [] {
             RankModel::instance().openRankWin();
             MenuItemWin::registerWin(RankModel::kWindowName, true);
         }},
        {"tradeBtn", SystemIDS::siMarket, MenuSysNames::market_allwin,
         [] { MenuItemWin::registerWin(MenuSysNames::market_allwin); }},
        {"teamBtn", SystemIDS::siTeamFuben, MenuSysNames::teamWin,
         [] {
             // A team dungeon under way keeps the team window shut.
             if (TeamModel::instance().isHasTeamFb()) return;
             MenuItemWin::registerWin(MenuSysNames::teamWin);
         }},
        {"taskBtn", SystemIDS::siTujian, MenuSysNames::tujian, [] { MenuItemWin::registerWin(MenuSysNames::tujian); }},
        {"friendBtn", SystemIDS::siFriend, MenuSysNames::friendWin,
         [] {
             // The request goes out before the menu is hidden; as with the bag, registerWin() does
             // not show the window itself.
             FriendModel::instance().requestFriendData();
             MenuItemWin::registerWin(FriendModel::kWindowName, true);
         }},
        {"settingBtn", kAlwaysOpen, MenuSysNames::settingWin,
         [] { MenuItemWin::registerWin(MenuSysNames::settingWin); }},
    }},
    {{
        {"baguaBtn", SystemIDS::siShenMO, winnames::XiuLianWin, [] { MenuItemWin::registerWin(winnames::XiuLianWin); }},
        {"bring_up_btn", SystemIDS::siBringUp, MenuSysNames::bringUpWin,
         [] { MenuItemWin::registerWin(MenuSysNames::bringUpWin); }},
        {"godEquipBtn", SystemIDS::siFumo, winnames::GodEquipHallWin, [] { MenuItemWin::registerWin(winnames::GodEquipHallWin); }},
        {"shengqiBtn", SystemIDS::siShengqi, winnames::ShengqiWin, [] { MenuItemWin::registerWin(winnames::ShengqiWin); }},
        {"jianqiaoBtn", SystemIDS::siJianqiao, winnames::JianqiaoWin, [] { MenuItemWin::registerWin(winnames::JianqiaoWin); }},
        {"godSpellBtn", SystemIDS::siGopSpell, MenuSysNames::GodSpellWin,
         [] { MenuItemWin::registerWin(MenuSysNames::GodSpellWin); }},
    }},
}};

// The two negative markers are tested first, so only real feature ids reach GameSysModel. For the
// treasure gate, state 1 alone counts as open.
bool gateOpen(int gate) {
    if (gate == kAlwaysOpen) return true;
    if (gate == kTreasureState) return FabaoModel::instance().getOpenState() == 1;
    return GameSysModel::instance().isSysEnabled(gate);
}

// The open condition of a locked feature, as its centre notice says it.
std::string openCondition(int sysId) {
    // Without a known level the text is the plain "not open" one, even if a server day is known.
    // Day 3 with level 50 gives "开服第3天后,50级开启"; a day that is missing or 0 leaves "50级开启".
    auto& gating = GameSysModel::instance();
    const auto day = gating.getSysOpenServerDay(sysId);
    const auto level = gating.getSysOpenLevel(sysId);
    if (!level) return "系统未开启";
    if (day && *day > 0) return fmt::format("开服第{}天后,{}级开启", *day, *level);
    return fmt::format("{}级开启", *level);
}

// Asked for closed gates only, so kAlwaysOpen never gets to openCondition(), which expects a
// feature id.
std::string lockText(int gate) {
    return gate == kTreasureState ? std::string(MenuItemWin::kLockedTreasureNotice) : openCondition(gate);
}

void lockNotice(int gate) {
    CenterNotice::addNotice(lockText(gate));
}

// The lock look of a round entry (the rows' and the extra button): dimmed
// with its lock while closed, and enabled either way, since a disabled
// button takes no touch and a locked one answers with its notice.
void setRoundLockState(Button& btn, bool locked) {
    btn.setEnabled(true);
    btn.setBright(!locked);
    if (auto lock = btn.getChildByName("lockImage")) lock->setVisible(locked);
}

void bindClick(Button& btn, std::function<void()> fn, bool guideClick) {
    // The action is moved into the closure, so the listener owns it together with what it
    // captured, such as the gate number of a locked entry.
    auto handler = [fn = std::move(fn)](engine::Widget*) { fn(); };
    if (guideClick) {
        btn.addClickEventListenerInstruction(std::move(handler));
    } else {
        btn.addClickEventListenerEx(std::move(handler));
    }
}

}  // namespace

MenuItemWin::MenuItemWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                         std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // 1. The background and the close controls.
    auto background = requiredWidget<engine::Layout>("Panel_1");
    background->setBackGroundImageScale9Enabled(true);
    // One handler without captures serves five controls. The close button and closePanel get the
    // listener the guide can observe, the background and the two touch areas the plain one.
    auto closeHandler = [](engine::Widget*) { closeMenu(); };
    requiredWidget<Button>("closeBtn")->addClickEventListenerInstruction(closeHandler);
    requiredWidget<engine::Widget>("closePanel")->addClickEventListenerInstruction(closeHandler);
    background->addClickEventListenerEx(closeHandler);
    requiredWidget<engine::Widget>("touch_1")->addClickEventListenerEx(closeHandler);
    requiredWidget<engine::Widget>("touch_2")->addClickEventListenerEx(closeHandler);
    // 2. The panels.
    panels_[kLeft] = requiredWidget<engine::Widget>("leftPanel");
    // All four panels must be stored before the init calls below, since the bottom and top rows
    // move their panel itself.
    panels_[kRight] = requiredWidget<engine::Widget>("rightPanel");
    panels_[kBottom] = requiredWidget<engine::Widget>("bottomPanel");
    panels_[kTop] = requiredWidget<engine::Widget>("topPanel");
    // 3 to 6. The entries.
    initLeftPanel();
    // These calls fill lists_, on which the animation and the dragon soul call further down
    // depend. The front of the left list is "roleBtn", the first row of the table.
    initRightPanel();
    initBottomPanel();
    initTopPanel();
    // 7. The entry animation.
    initItemAction();
    // 8. The extra button.
    auto lingbao = requiredWidget<Button>("lingbaoBtn");
    const bool lingbaoOpen = GameSysModel::instance().isSysEnabled(SystemIDS::siLingBao);
    // The state is captured by value, so the click agrees with the lock look set below for as long
    // as the window lives. This button is not in kEntries, so entry() and lockOf() do not know it.
    lingbao->addClickEventListenerEx([lingbaoOpen](engine::Widget*) {
        if (lingbaoOpen) {
            UIManager::instance().showWindow(winnames::LingBaoWin);
        } else {
            lockNotice(SystemIDS::siLingBao);
        }
    });
    setRoundLockState(*lingbao, !lingbaoOpen);
    // 9. The dragon soul may light the role entry's dot.
    DragonSoulModel::instance().setRedPiontInfo(lists_[kLeft].front().get());
}

void MenuItemWin::initLeftPanel() {
    // The negative sign shifts to the left: a button 100 wide laid out at x 200 starts at x 100,
    // and stepSide() later moves it by +100. The sign in initItemAction() has to stay the opposite
    // of this one.
    initSidePanel(kLeft, -1.0f);
}

void MenuItemWin::initRightPanel() {
    initSidePanel(kRight, 1.0f);
}

// Works in two passes. The first collects the buttons, shifted, dimmed and disabled; the second
// reads each gate, sets the look and binds the click. Both follow the same table row order, so
// index i names the same entry in the list and in kEntries.
void MenuItemWin::initSidePanel(int panel, float shiftSign) {
    auto& list = lists_[static_cast<std::size_t>(panel)];
    for (const Entry& e : kEntries[static_cast<std::size_t>(panel)]) {
        auto btn = requiredWidget<Button>(e.widget);
        // Off their places by their own width; the animation brings them back.
        btn->setPositionX(btn->getPositionX() + shiftSign * btn->getContentSize().width);
        btn->setBright(false);
        btn->setEnabled(false);
        list.push_back(std::move(btn));
    }
    const int dotPlace = panel == kLeft ? kDotRight : kDotLeft;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Entry& e = kEntries[static_cast<std::size_t>(panel)][i];
        Button& btn = *list[i];
        const bool open = gateOpen(e.gate);
        setLockImageState(btn, !open);
        // A local copy lets the click closure hold the number itself rather than a reference into
        // the loop.
        const int gate = e.gate;
        // The advancement entry is observable by the guide locked or open.
        const bool guide = e.guideClick && (open || std::string_view(e.widget) == "jinjieBtn");
        // The binding is fixed here: an entry that was locked keeps answering with its notice even
        // if the feature opens while this window lives.
        if (open) {
            bindClick(btn, e.open, guide);
        } else {
            bindClick(
                btn, [gate] { lockNotice(gate); }, guide);
        }
        setNoticeState(btn, e.dotKey, dotPlace);
    }
}

// The side entries' lock look. Unlike setRoundLockState() it also recolours the caption; a button
// without "lockImage" or "sysName" just skips that part.
void MenuItemWin::setLockImageState(Button& btn, bool isShow) {
    if (auto lock = btn.getChildByName("lockImage")) lock->setVisible(isShow);
    // A locked entry still takes the click that shows its notice.
    btn.setEnabled(true);
    btn.setBright(!isShow);
    if (auto caption = std::dynamic_pointer_cast<engine::Text>(btn.getChildByName("sysName"))) {
        if (isShow) {
            caption->setTextColor(engine::Color4B(228, 229, 226, 255));
            caption->enableOutline(engine::Color4B(60, 65, 63, 255), 1);
        } else {
            caption->setTextColor(engine::Color4B(225, 233, 222, 255));
            caption->enableOutline(engine::Color4B(40, 84, 77, 255), 1);
        }
    }
}

void MenuItemWin::initBottomPanel() {
    // The whole panel starts kRowShift below its place, and initItemAction() moves it up by the
    // same constant. A change to only one of the two would leave the row displaced.
    panels_[kBottom]->setPositionY(panels_[kBottom]->getPositionY() - kRowShift);
    initRowPanel(kBottom);
}

void MenuItemWin::initTopPanel() {
    // The mirror of the bottom row: it starts above its place and slides down.
    panels_[kTop]->setPositionY(panels_[kTop]->getPositionY() + kRowShift);
    initRowPanel(kTop);
}

// The buttons keep their positions inside the panel, because the panel moves as a whole. Clicks
// are bound without the guide, so guideClick in a row entry's table line has no effect.
void MenuItemWin::initRowPanel(int panel) {
    auto& list = lists_[static_cast<std::size_t>(panel)];
    for (const Entry& e : kEntries[static_cast<std::size_t>(panel)]) {
        list.push_back(requiredWidget<Button>(e.widget));
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Entry& e = kEntries[static_cast<std::size_t>(panel)][i];
        Button& btn = *list[i];
        const bool open = gateOpen(e.gate);
        setRoundLockState(btn, !open);
        if (open) {
            bindClick(btn, e.open, false);
        } else {
            const int gate = e.gate;
            bindClick(
                btn, [gate] { lockNotice(gate); }, false);
        }
        setNoticeState(btn, e.dotKey);
    }
}

// Each side has its own timer and counter and starts one button per tick, while the two rows slide
// in at once as whole panels.
void MenuItemWin::initItemAction() {
    for (int side : {kLeft, kRight}) {
        const float sign = side == kLeft ? 1.0f : -1.0f;
        Timer& timer = createTimer();
        timers_[side] = &timer;
        // Counted from 1: counter 1 moves list[0]. The value must be set before the timer starts,
        // since stepSide() reads it.
        counters_[side] = 1;
        // The callback holds a bare this, so the timer must not tick after the window is gone;
        // destroy() stops it.
        timer.start(kStepSeconds, [this, side, sign](float) { stepSide(side, sign); });
    }
    panels_[kBottom]->runAction(engine::MoveBy::create(kRowSeconds, engine::Vec2(0, kRowShift)));
    panels_[kTop]->runAction(engine::MoveBy::create(kRowSeconds, engine::Vec2(0, -kRowShift)));
}

void MenuItemWin::stepSide(int side, float sign) {
    const auto& list = lists_[static_cast<std::size_t>(side)];
    int& counter = counters_[side];
    // Guards the access below: with an empty list, or on a tick after the last button, the timer
    // stops instead of reading outside the list.
    if (counter < 1 || counter > static_cast<int>(list.size())) {
        timers_[side]->stop();
        return;
    }
    Button& btn = *list[static_cast<std::size_t>(counter - 1)];
    // The start position is read once and the three targets are absolute. On the left side, with
    // x0 = 20, a width of 80 and an overshoot of 10, they would be x 110, 90 and 100, the last
    // being the place in the layout.
    const float x0 = btn.getPositionX();
    const float y = btn.getPositionY();
    const float w = btn.getContentSize().width;
    // Overshoot, fall short, settle.
    btn.runAction(engine::Sequence::create({
        engine::MoveTo::create(kStepSeconds, engine::Vec2(x0 + sign * (w + kOvershoot), y)),
        engine::MoveTo::create(kStepSeconds, engine::Vec2(x0 + sign * (w - kOvershoot), y)),
        engine::MoveTo::create(kStepSeconds, engine::Vec2(x0 + sign * w, y)),
    }));
    // With six entries the sixth tick stops the timer, while the moves just given to the last
    // button still have to play.
    if (counter >= static_cast<int>(list.size())) timers_[side]->stop();
    ++counter;
}

// Finds a button by its widget name, for instance "bagBtn". An unknown name gives null, and so
// does the extra button, which is in none of the lists.
engine::ButtonPtr MenuItemWin::entry(std::string_view name) const {
    for (const auto& list : lists_) {
        for (const auto& btn : list) {
            if (btn->getName() == name) return btn;
        }
    }
    return nullptr;
}

// Watches the side timers alone. Moves already handed to the buttons and the slides of the two
// rows are not covered, so false does not mean that everything stands still.
bool MenuItemWin::entryAnimationRunning() const {
    for (const Timer* timer : timers_) {
        if (timer && !timer->isIdle()) return true;
    }
    return false;
}

// The timers stop before the base class tears the window down, so that no tick reaches stepSide()
// afterwards.
void MenuItemWin::destroy() {
    for (Timer* timer : timers_) {
        if (timer) timer->stop();
    }
    GUIWindow::destroy();
}

// The ids and the position must stay the same as in unActive(), which takes away what is shown
// here.
void MenuItemWin::active() {
    GameSysModel::instance().showSystemTipEffect({6, 7, 8, 9, 10, 11, 12}, kTipPosition);
}

void MenuItemWin::unActive() {
    GameSysModel::instance().destroySystemTipEffect({6, 7, 8, 9, 10, 11, 12}, kTipPosition);
}

// ---- class-level ----

std::optional<std::string> MenuItemWin::lockOf(std::string_view winName) {
    // Searches by the stored window name, not by the widget: MenuSysNames::HolySpiritWin leads to
    // the gate of "suitBtn". An empty result means either that the entry is open or that no entry
    // has this name.
    for (const auto& panel : kEntries) {
        for (const Entry& e : panel) {
            if (winName == e.dotKey) {
                if (gateOpen(e.gate)) return std::nullopt;
                return lockText(e.gate);
            }
        }
    }
    return std::nullopt;
}

std::shared_ptr<GUIWindow> MenuItemWin::registerWin(std::string_view name, bool isOpen) {
    auto& ui = UIManager::instance();
    ui.hide_window(kWindowName);
    ui.setMenuRegName(std::string(name));
    if (isOpen) return nullptr;
    auto window = ui.showWindow(name);
    if (window && std::dynamic_pointer_cast<StandInWin>(window)) {
        // The feature is not built yet: its empty stand-in would hide the HUD
        // and the menu behind nothing. The player hears that it is closed.
        ui.hide_window(name);
        window.reset();
        CenterNotice::addNotice(kNotBuiltNotice);
    }
    if (!window) {
        // Nothing to return from: the menu comes back rather than an empty screen.
        ui.setMenuRegName();
        ui.showWindow(kWindowName);
    }
    return window;
}

void MenuItemWin::closeMenu() {
    auto& guide = Instruction::instance();
    // Closing reports the same three clicks as the treasure, advancement and skill entries, so the
    // guide hears of them although no entry was pressed.
    guide.handleUIComponentClick(instruct_index::FaBao);
    guide.handleUIComponentClick(instruct_index::Ride_UpStep);
    guide.handleUIComponentClick(instruct_index::SKILL_UP);
    auto& ui = UIManager::instance();
    // The HUD is shown before the menu is hidden at the end, so the switch does not pass through a
    // state with neither.
    ui.showWindow(MainPanel::kWindowName);
    if (auto hud = ui.find_window(MainPanel::kWindowName)) {
        MainPanel::updateTaskMiniWin();
        if (hud->view) {
            // Running actions go first, because an older fade would keep writing the opacity. This
            // ends every action on the view, and the fade then starts from 0.
            hud->view->stopAllActions();
            hud->view->setOpacity(0);
            hud->view->runAction(engine::FadeIn::create(MainPanel::kMenuFadeSeconds));
        }
    }
    ui.hide_window(kWindowName);
}

// closeMenu() alone leaves the registered name as it is; this variant resets it as well.
void MenuItemWin::closeSelf() {
    closeMenu();
    UIManager::instance().setMenuRegName();
}

// The store is updated before anyOn() is asked, so the HUD's mark already reflects this change.
// With no HUD only the store changes, and the dots of a menu that is already built are not touched
// here.
void MenuItemWin::setSysNoticeState(std::string_view winName, std::optional<bool> state) {
    auto& store = MenuItemModel::instance();
    store.storeState(winName, state);
    if (auto hud = MainPanel::find()) hud->noticeUserHead(store.anyOn());
}

void MenuItemWin::setNoticeState(engine::Widget& btn, std::string_view winName, int pos) {
    // The stored state is optional, so comparing with true turns away both false and a state that
    // was never set. The function only switches a dot on; it never clears one.
    if (MenuItemModel::instance().storedState(winName) != true) return;
    btn.setNoticeVisibleState(true);
    if (pos != kDotRight && pos != kDotLeft) return;
    auto caption = btn.getChildByName("sysName");
    if (!caption) return;
    // The dot sits beside the caption at the same height: for a caption at (40, 12) and a shift of
    // 30 it would go to x 70 on the right or x 10 on the left, with y staying 12.
    const engine::Vec2 at = caption->getPosition();
    btn.setNoticePos(at.x + (pos == kDotRight ? kDotShift : -kDotShift), at.y);
}

// True and false are also stored as the notice state. An empty result means that the data, the
// hero or the purse value is not there yet, and the stored state is left as it was.
std::optional<bool> MenuItemWin::solveXianjie() {
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siXianJie)) {
        setSysNoticeState(MenuSysNames::xianjieWin, false);
        return false;
    }
    const auto& data = XianjieModel::instance().getData();
    const auto hero = EntityManager::instance().get_player_avatar();
    if (!data || !data->step || !data->star || !hero || !hero->purse().getLiLian()) return std::nullopt;
    // The requirements are looked up one step and one star above the current values: step 2 with
    // star 3 asks for row 3, star 4.
    const int row = *data->step + 1;
    const int star = *data->star + 1;
    // With 10 entries in getStars(), row 9 still goes on and row 10 switches the notice off. The
    // cast comes before the subtraction, so an empty list gives -1 rather than a huge unsigned
    // number.
    if (row > static_cast<int>(XianjieConfig::getStars().size()) - 1) {
        setSysNoticeState(MenuSysNames::xianjieWin, false);
        return false;
    }
    const auto needLv = XianjieConfig::getNeedLvByLv(row, star);
    const auto needLilian = XianjieConfig::getNeedLilianByLv(row, star);
    // Both requirements must be known and met. An unknown level counts as 0, and the purse value
    // can be dereferenced because its presence was checked above.
    const bool on =
        needLv && needLilian && hero->getLevel().value_or(0) >= *needLv && *hero->purse().getLiLian() >= *needLilian;
    setSysNoticeState(MenuSysNames::xianjieWin, on);
    return on;
}
