/*
 * Builds and runs the server-opening rank window: the menu picks a page, the page sends its
 * requests to the model, and the model's replies come back through the update methods. Pages 1 to
 * 7 are drawn on one shared panel, while page 8 is an object of its own reached through
 * getCurrentLayer. curIndex_ decides nearly everything, so replies that name or belong to one
 * particular page are dropped when another is shown. openServerDay_ selects the advancement line
 * used on pages 3 and 4. A countdown runs while the window is open and at its end closes it, moves
 * the day on and opens it again.
 */
#include "gamecore/systems/openserver/view/OpenServerWin.h"

#include <fmt/format.h>

#include <utility>

#include "common/helpers/EngineUIHelper.h"
#include "common/utils/ActivityTimeText.h"
#include "common/ui/UIManager.h"
#include "common/utils/RankCaption.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/climbtower/view/ClimbTowerWin.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/fuli/view/FuliPage.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/openserver/model/OpenServerActivityModel.h"
#include "gamecore/systems/openserver/view/AwardIcons.h"
#include "gamecore/systems/openserver/view/EquipRankLayer.h"
#include "gamecore/systems/rank/model/RankModel.h"
#include "gamecore/systems/rule/model/rulemodel.h"
#include "outside/MountModel.h"
#include "outside/wybqmodel.h"

namespace {

using Menu = OpenServerViews::MenuType;

constexpr const char* kRankClosed = "级开启排行榜！";

OpenServerActivityModel& model() { return OpenServerActivityModel::instance(); }

// Maps the layer name of a menu row to the function that makes its page object. The empty name
// yields a null page, which is how pages 1 to 7 get by without one; a new page with its own object
// needs an entry here.
const TabPageFactory& pageFactory() {
    // Pages 1 to 7 have no object: the window draws them on its own panel.
    static const TabPageFactory factory{
        {"", [] { return std::unique_ptr<TabPage>(); }},
        {"EquipRankLayer", [] { return std::make_unique<EquipRankLayer>(OpenServerViews::kWindowName); }},
    };
    return factory;
}

}  // namespace

// Gives the advancement line for an open day, or nothing when the day is unknown or outside 1 to
// 7; callers must handle the empty result. The table is in day order, but lineIndex is not: day 2
// has lineIndex 4 and day 4 has lineIndex 2, so the day can't stand in for it.
std::optional<OpenServerWin::DayLine> OpenServerWin::dayLine(std::optional<int> day) {
    static constexpr DayLine kLines[] = {
        {"坐骑排行", "坐骑返还", 3, HyperLinkIds::Mount, 1},   {"灵宠排行", "灵宠返还", 4, HyperLinkIds::Pet, 4},
        {"神兵排行", "神兵返还", 5, HyperLinkIds::Weapon, 3},  {"仙羽排行", "仙羽返还", 6, HyperLinkIds::Wing, 2},
        {"法器排行", "法器返还", 7, HyperLinkIds::FaQi, 5},    {"剑气排行", "剑气返还", 8, HyperLinkIds::JianQi, 6},
        {"影迹排行", "影迹返还", 9, HyperLinkIds::YingJi, 7},
    };
    if (!day || *day < 1 || *day > 7) return std::nullopt;
    // Days count from 1 and the array from 0: day 1 reads kLines[0], day 7 reads kLines[6].
    return kLines[*day - 1];
}

OpenServerWin::OpenServerWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // Read first, because the menu captions below depend on the day.
    openServerDay_ = FuliModel::instance().getServerOpenDay();
    right_ = requiredWidget<engine::Widget>("Panel_right");
    awardList_ = requiredWidget<engine::ListView>("ListView_award");
    timeTips_ = requiredWidget<engine::Text>("Text_time_tips");
    leftTime_ = requiredWidget<engine::Text>("Text_left_time");
    curStage_ = requiredWidget<engine::Widget>("Panel_cur_stage");
    curText_ = requiredWidget<engine::Text>("Text_cur_text");
    curValue_ = requiredWidget<engine::Text>("Text_curt_value");
    places_ = rankdisplay::TopThreePlaces(*right_, {});
    for (int n = 1; n <= 3; ++n) {
        // Hidden at the start, so that no empty places show before updateDisplay has a list to
        // draw. A place may have no panel, hence the check.
        if (auto p = places_.place(n).panel) p->setVisible(false);
    }

    // The menu: the open pages, with the day's captions on pages 3 and 4.
    const auto line = dayLine(openServerDay_);
    // The captions are written through the model's own row pointers, so the model's rows change
    // too, not just the copies given to the tabs. With no line for the day, both captions become
    // empty; on day 1 they are "坐骑排行" and "坐骑返还".
    std::vector<TabPages::Row> rows;
    for (auto* r : model().checkOpenMenu()) {
        if (r->id == Menu::upstepRank) r->text = line ? line->rankCaption : "";
        if (r->id == Menu::upstepReturn) r->text = line ? line->returnCaption : "";
        rows.push_back({r->id, r->text, r->layer});
    }
    tabs_ = std::make_unique<TabPages>(std::move(rows), pageFactory());
    tabs_->build(*requiredWidget<engine::Widget>("Panel_menu"), *requiredWidget<engine::Widget>("Panel_page"),
                 kMenuHeight, [this](int id) { onMenuClick(id); });

    auto closeButton = requiredWidget<engine::Widget>("Button_break");
    closeButton->setLocalZOrder(10);
    closeButton->addClickEventListener([this](engine::Widget*) { close(); });
    engineUIHelper::addAreaToWidget(view.get(), closeButton.get(), [this](engine::Widget*) { close(); });
    auto help = requiredWidget<engine::Widget>("Button_quiestion");
    help->setLocalZOrder(1);
    help->addClickEventListener([](engine::Widget*) { rulemodel::instance().showRuleWin(kHelpKey); });
    requiredWidget<engine::Widget>("Button_rank")->addClickEventListener([this](engine::Widget*) { onRankBtnClick(); });
    // No page is chosen yet, so getLeftDay gives 0 and only the time of day counts until
    // onMenuClick starts the countdown again.
    showLeftTime();
    // The opener chooses the page right after the window is built; opened by
    // its name alone (the debug console), the window shows its first page on
    // the next frame.
    createCallback().start(0.0f, [this](float) {
        // A page chosen by the opener in the meantime has set curIndex_, and must not be replaced
        // by the first one. A window already destroyed is left alone.
        if (curIndex_ != 0 || destroyed_) return;
        const auto open = model().checkOpenMenu();
        if (!open.empty()) onMenuClick(open.front()->id);
    });
}

void OpenServerWin::close() { UIManager::instance().hide_window(kWindowName); }

// May be called more than once: the flag lets the window's own cleanup run a single time, while
// the base class is called on each pass. The countdown stops before the pages go, since its text
// callback looks up the current page.
void OpenServerWin::destroy() {
    if (!destroyed_) {
        destroyed_ = true;
        countdown_.stop();
        tabs_->destroyPages();
    }
    GUIWindow::destroy();
}

bool OpenServerWin::isUpstep() const { return curIndex_ == Menu::upstepRank || curIndex_ == Menu::upstepReturn; }

// A cross-cast from the page base to the equipment interface, which works because EquipRankLayer
// derives from both. It gives null when there is no page object, as on pages 1 to 7, so callers
// have to test the result.
EquipRankViews* OpenServerWin::getCurrentLayer() const { return dynamic_cast<EquipRankViews*>(tabs_->current()); }

// ---- page selection ----

void OpenServerWin::onMenuClick(int id) {
    // Refreshed even when the page stays the same, so later links and claims use the current day.
    openServerDay_ = FuliModel::instance().getServerOpenDay();
    if (id == curIndex_) return;
    // The menu marks the page shown, also when a caller chose it.
    if (const int place = tabs_->placeOf(id)) tabs_->select(place);
    if (id < Menu::equipRank) {
        // Hides the page object shown; pages 1 to 7 have none.
        tabs_->show(id);
        // Set before setAwardData and showLeftTime, which both read curIndex_ to decide what to
        // build and which end time to count to.
        curIndex_ = id;
        right_->setVisible(true);
        // The row of the page asked for, open or not: its own rank type.
        const auto* row = model().row(id);
        // An empty rank type means that no top-three request is sent below.
        rankType_ = row ? std::optional(row->rankType) : std::nullopt;
        if (id == Menu::upstepRank || id == Menu::upstepReturn) {
            const auto day = openServerDay_;
            // Each open day has its own ranking on pages 3 and 4, numbered as the row's base type
            // plus the day: on day 3 the request goes out for base + 3. Without a known day there
            // is nothing to ask for.
            rankType_ = day ? std::optional(*rankType_ + *day) : std::nullopt;
        }
        timeTips_->setVisible(id != Menu::upstepReturn);
        if (id == Menu::wdxmRank) {
            // Page 7 has its own request and does not use the rank type.
            model().requestWDXMRank();
        } else if (rankType_) {
            model().requestDisplay(*rankType_);
        }
        // Comes after rankType_ is settled, because page 3 passes it on with the target state
        // request.
        setAwardData();
        showLeftTime();
        return;
    }
    const auto* row = model().row(id);
    if (!row) return;
    right_->setVisible(false);
    if (!tabs_->show(id)) return;
    // Set before the request at the end, as updateEquipRankAwardAndGrade ignores a reply unless
    // page 8 is the current one.
    curIndex_ = id;
    // Page 8 has no rank type; a value left from an earlier page must not remain readable.
    rankType_.reset();
    showLeftTime();
    model().requestOpenServerRankDataByType(row->rankType);
}

// ---- award items ----

OpenServerWin::AwardItem OpenServerWin::makeItem(const std::string& caption, const std::string& buttonText,
                                                 bool withButton, int index) {
    // Takes a fresh panel from the layout and gathers its children in one record. The button and
    // the tips text exclude each other: a tier without an action shows the tips instead. The
    // claimed mark starts hidden and is switched on by applyState.
    AwardItem item;
    item.panel = FuliPage::takePanel(kItemLayout, "Panel_item");
    item.title = FuliPage::child<engine::Text>(item.panel.get(), "Text_title");
    item.icons = FuliPage::child<engine::Widget>(item.panel.get(), "Panel_icons");
    item.button = FuliPage::child<engine::Button>(item.panel.get(), "Button_get");
    item.tips = FuliPage::child<engine::Widget>(item.panel.get(), "Text_showtips");
    item.got = FuliPage::child<engine::Widget>(item.panel.get(), "Image_got");
    item.index = index;
    item.title->setString(caption);
    item.got->setVisible(false);
    item.button->setVisible(withButton);
    item.tips->setVisible(!withButton);
    item.button->setTitleText(buttonText);
    return item;
}

// Words the condition of a tier by page: a stage on page 4, a cleared level on page 7, and a rank
// range elsewhere. Page 5 adds the role to the range, where pos 5 is the leader (宗主) and any other
// value a member (成员). Used for both the local tables and the model's replies, so the two read
// alike.
std::string OpenServerWin::tierCaption(int kind, const OpenServerTier& tier) const {
    switch (kind) {
        case Menu::upstepReturn: return fmt::format("{}阶", tier.stage);
        case Menu::wdxmRank: return fmt::format("通关第{}关", tier.stage);
        case Menu::xianZong:
            return RankCaption::exclusiveLow(tier.min, tier.max) + (tier.pos == 5 ? "(宗主)" : "(成员)");
        default: return RankCaption::exclusiveLow(tier.min, tier.max);
    }
}

// Rebuilds the award list of the current page from the local tables and sends the page's award or
// state requests. The items therefore show captions at once, while icons and claim states are
// filled in by updatAward and the state updates. curIndex_, openServerDay_ and rankType_ must be
// current before the call.
void OpenServerWin::setAwardData() {
    awardList_->removeAllItems();
    curStage_->setVisible(false);
    const auto day = openServerDay_;
    const auto line = dayLine(day);
    std::vector<OpenServerTier> tiers;
    switch (curIndex_) {
        case Menu::fightValueRank:
            tiers = OpenServerConfig::getPowerRankConf();
            model().requestPowerRankAward();
            break;
        case Menu::levelRank:
            tiers = OpenServerConfig::getLevelRankConf();
            model().requestLvRankAward();
            break;
        case Menu::upstepRank:
            // Without a known day there is no table to choose, so the page is left with no tiers;
            // page 3 still gets its target item.
            if (day) tiers = OpenServerConfig::getUpsetRankConf(*day);
            break;
        case Menu::upstepReturn:
            if (day) tiers = OpenServerConfig::getUpsetReturnConf(*day, 1);
            model().requestJJAwardState();
            curStage_->setVisible(true);
            curText_->setString("当前阶数:");
            // The player's present stage in the day's line, found by lineIndex and not by the day;
            // "0" when the day has no line.
            curValue_->setString(line ? MountModel::instance().getSysLevelByIndex(line->lineIndex) : "0");
            break;
        case Menu::xianZong:
            tiers = OpenServerConfig::getXianZongConf();
            model().requestTenOzAward();
            break;
        case Menu::tuiJian:
            tiers = OpenServerConfig::getTuJianConf();
            model().requestPokedexRank();
            break;
        case Menu::wdxmRank:
            tiers = OpenServerConfig::getWDXMRankConf();
            model().requestWDXMAwardState();
            curStage_->setVisible(true);
            curText_->setString("当前通关:");
            curValue_->setString(std::to_string(ClimbTowerModel::instance().getCurLevel()));
            break;
        default: break;
    }
    awardListUI_.clear();
    if (curIndex_ == Menu::upstepRank) {
        model().requestTargetState(rankType_);
        // Page 3 puts a target item in front of the rank tiers. It has index 0 and its own click
        // handler, because its award is claimed by rank type and not by tier index. If the day has
        // no target in the table, the caption falls back to stage 4.
        const auto target = day ? OpenServerConfig::getUpsetRankTarget(*day) : std::nullopt;
        auto item = makeItem(fmt::format("{}阶达标", target ? target->targetStage : 4), kGoUpstep, true, 0);
        // The label is read at the click, not now, since applyState may have changed it to the
        // claim text by then. The button is captured as a raw pointer because a shared one, held
        // by the button's own listener, would keep the button alive for good.
        item.button->addClickEventListener([this, b = item.button.get()](engine::Widget*) {
            onGotoTargetBtnClick(b->getTitleText());
        });
        awardListUI_.push_back(item);
    }
    // Pages 5 and 6 offer no action, so their items show the tips text.
    const bool withButton = curIndex_ != Menu::xianZong && curIndex_ != Menu::tuiJian;
    std::string buttonText;
    if (curIndex_ == Menu::fightValueRank) buttonText = "我要战力";
    if (curIndex_ == Menu::levelRank) buttonText = "我要升级";
    if (curIndex_ == Menu::upstepRank || curIndex_ == Menu::upstepReturn) buttonText = kGoUpstep;
    if (curIndex_ == Menu::wdxmRank) buttonText = "前往挑战";
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        // Tiers count from 1, and this number is what the claim requests send. It is captured by
        // value, so sorting the list by state later does not change which tier a button claims.
        const int index = static_cast<int>(i) + 1;
        auto item = makeItem(tierCaption(curIndex_, tiers[i]), buttonText, withButton, index);
        item.button->addClickEventListener([this, index, b = item.button.get()](engine::Widget*) {
            onGotoBtnClick(index, b->getTitleText());
        });
        awardListUI_.push_back(item);
    }
    // awardListUI_ keeps the table order from here on; only the list view is reordered by
    // refillByStates. Replies and states can thus be matched by position.
    for (const auto& item : awardListUI_) awardList_->pushBackCustomItem(item.panel);
}

// Lays a tier reply over the items built by setAwardData. It never adds items: extra tiers in the
// reply are ignored, and items beyond its end keep their local caption.
void OpenServerWin::updatAward(int kind, const OpenServerAwardReply& reply) {
    // A reply may arrive after the player has moved to another page, whose items it would
    // otherwise overwrite.
    if (kind != curIndex_ || awardListUI_.empty()) return;
    std::size_t at = 0;
    if (kind == Menu::upstepRank) {
        auto& target = awardListUI_.front();
        if (reply.targeStage) target.title->setString(fmt::format("{}阶达标", *reply.targeStage));
        target.slots = awardicons::place(*target.icons, reply.targAward, true);
        // Skips the target item, so on page 3 awardList[0] belongs to awardListUI_[1].
        at = 1;
    }
    for (std::size_t i = 0; i < reply.awardList.size() && at + i < awardListUI_.size(); ++i) {
        auto& item = awardListUI_[at + i];
        const auto& tier = reply.awardList[i];
        // The first rank tier of the advancement ranking keeps the caption
        // of the local table.
        if (!(kind == Menu::upstepRank && i == 0)) item.title->setString(tierCaption(kind, tier));
        // The item holds the slots from here on; a second reply replaces the earlier ones.
        item.slots = awardicons::place(*item.icons, tier.rewards, false);
    }
}

// ---- claim states ----

void OpenServerWin::applyState(AwardItem& item, int state) {
    if (state == 1) item.button->setTitleText(kClaim);
    if (state == 2) item.button->setVisible(false);
    item.got->setVisible(state == 2);
}

void OpenServerWin::updateTargetState(int state) {
    // Only on page 3 is the front item the target; elsewhere it is an ordinary tier.
    if (curIndex_ != Menu::upstepRank || awardListUI_.empty()) return;
    applyState(awardListUI_.front(), state);
}

// Applies the states by position, then refills the list view with claimable items first,
// unfinished ones next and claimed ones last. States {2, 0, 1} show the items as 3, 2, 1. Within a
// group the table order stays. An item without a state of 0, 1 or 2 is not put back into the view,
// though it remains in awardListUI_.
void OpenServerWin::refillByStates(const std::vector<int>& states) {
    for (std::size_t i = 0; i < awardListUI_.size() && i < states.size(); ++i) applyState(awardListUI_[i], states[i]);
    awardList_->removeAllItems();
    for (int group : {1, 0, 2}) {
        for (std::size_t i = 0; i < awardListUI_.size(); ++i) {
            if (i < states.size() && states[i] == group) awardList_->pushBackCustomItem(awardListUI_[i].panel);
        }
    }
}

void OpenServerWin::updateJJawardState(const std::vector<int>& states) {
    if (curIndex_ == Menu::upstepReturn) refillByStates(states);
}

void OpenServerWin::updateWDXMawardState(const std::vector<int>& states) {
    if (curIndex_ == Menu::wdxmRank) refillByStates(states);
}

std::vector<engine::WidgetPtr> OpenServerWin::shownItems() const { return awardList_->getItems(); }

// ---- buttons ----

void OpenServerWin::gotoDayLink() const {
    // Does nothing on a day without an advancement line.
    if (const auto line = dayLine(openServerDay_)) HyperLink::gotoLink(line->linkId);
}

void OpenServerWin::openStrongGuide() const { wybqmodel::instance().requestFightData(); }

void OpenServerWin::onGotoTargetBtnClick(const std::string& text) {
    // The label carries the state: applyState sets kClaim once the target award can be taken, and
    // until then the button leads to the day's system.
    if (text == kClaim) {
        model().requestGetTargetAward(rankType_);
    } else {
        gotoDayLink();
    }
}

// Handles the tier buttons; index is the tier's place from 1, not its position on screen. Pages 4
// and 7 claim when the label is kClaim and otherwise lead to where progress is made. On page 3 the
// tiers only link, as claiming there belongs to the target item.
void OpenServerWin::onGotoBtnClick(int index, const std::string& text) {
    switch (curIndex_) {
        case Menu::upstepRank: gotoDayLink(); break;
        case Menu::upstepReturn:
            if (text == kClaim) {
                model().requestGetJJAward(index);
            } else {
                gotoDayLink();
            }
            break;
        case Menu::fightValueRank:
        case Menu::levelRank: openStrongGuide(); break;
        case Menu::wdxmRank:
            if (text == kClaim) {
                model().requestGetWDXMAward(index);
            } else {
                UIManager::instance().showWindow(ClimbTowerWin::kWindowName);
                // Closing comes last, so nothing of this window is used after it.
                close();
            }
            break;
        default: break;
    }
}

void OpenServerWin::onRankBtnClick() {
    // Page 7 takes its ranking from the climb tower, so the check of the rank system below does
    // not apply to it.
    if (curIndex_ == Menu::wdxmRank) {
        ClimbTowerModel::instance().requestRankData();
        return;
    }
    auto& sys = GameSysModel::instance();
    // While the rank system is closed, the player gets a message with its opening level, such as
    // "30级开启排行榜！" for level 30, or 0 when no level is known.
    if (!sys.isSysEnabled(SystemIDS::siRankSys)) {
        ChatModel::instance().showText(std::to_string(sys.getSysOpenLevel(SystemIDS::siRankSys).value_or(0)) +
                                       kRankClosed);
        return;
    }
    auto& rank = RankModel::instance();
    switch (curIndex_) {
        case Menu::fightValueRank: rank.openRankWinEx(1); break;
        case Menu::levelRank: rank.openRankWinEx(2); break;
        case Menu::upstepRank:
        // Both advancement pages open the same ranking and pass the day to pick the line, with 0
        // for an unknown day.
        case Menu::upstepReturn: rank.openRankWinEx(3, openServerDay_.value_or(0)); break;
        case Menu::xianZong: rank.openRankWinEx(6); break;
        case Menu::tuiJian: rank.openRankWinEx(7); break;
        default: break;
    }
}

// ---- top three, equipment page, red dots ----

void OpenServerWin::updateDisplay(const std::vector<DisplayEntry>& list) {
    // Decided once per call and captured by value: page 2 captions the places with the level,
    // every other page with the fight value.
    const bool level = curIndex_ == Menu::levelRank;
    places_.show(
        list,
        [level](const DisplayEntry& e) {
            return level ? fmt::format("等级：{}", e.level) : fmt::format("战力:{}", e.fightValue);
        },
        rankdisplay::WeaponRule::defaultForNone);
}

void OpenServerWin::updateEquipRankAwardAndGrade(const std::vector<EquipRankTier>& tiers, const EquipScores& scores) {
    if (curIndex_ != Menu::equipRank) return;
    // The page is looked up at each reply and not stored, so no pointer to it can outlive the
    // tabs.
    if (auto* page = getCurrentLayer()) page->updataRightShowPanel(tiers, scores);
}

// The flags go by place in the menu, not by page id: if only pages 1, 3 and 8 are open, flags[2]
// belongs to page 8. Places beyond the end of the flags have their dot cleared.
void OpenServerWin::showRedPoint(const std::vector<bool>& flags) {
    const int shown = static_cast<int>(tabs_->items().size());
    for (int place = 1; place <= shown; ++place) {
        const auto i = static_cast<std::size_t>(place - 1);
        tabs_->setRedPoint(place, i < flags.size() && flags[i]);
    }
}

// ---- countdown and roll-over ----

int OpenServerWin::getLeftDay() const {
    if (curIndex_ == 0 || curIndex_ == Menu::upstepReturn) return 0;
    const auto* row = model().row(curIndex_);
    if (!row || !row->endTime) return 0;
    const double left = *row->endTime - GameModel::instance().getServerTimeStamp();
    return left > 0 ? static_cast<int>(left / 86400.0) : 0;
}

// Called again on each page change, always with the same timer. The text callback picks its target
// at every tick: the equipment page if it is shown, otherwise the label of the shared panel.
void OpenServerWin::showLeftTime() {
    // The days ahead come from the shown page's end (none on page 4), read
    // again at every tick; the time of day from the advancing server clock.
    ActivityCountDown::start(
        countdown_, [this] { return static_cast<long long>(getLeftDay()); },
        [this](const std::string& text) {
            if (auto* page = getCurrentLayer()) {
                page->updateEndTime(text);
            } else if (leftTime_) {
                leftTime_->setString(text);
            }
        },
        [this] { onNextDay(); });
}

void OpenServerWin::onNextDay() {
    // Keeps this window alive while it closes itself.
    auto keep = UIManager::instance().find_window(kWindowName);
    // The day and the page are copied before the window closes, since they decide what opens next.
    const int day = openServerDay_.value_or(0) + 1;
    const int shown = curIndex_;
    int page = Menu::fightValueRank;
    // Pages 3 and 4 reopen as they were. From any other page the new day decides: going from day 4
    // to 5 opens page 1, going from day 5 to 6 opens page 3.
    if (shown == Menu::upstepRank || shown == Menu::upstepReturn) {
        page = shown;
    } else if (day > 5) {
        page = Menu::upstepRank;
    }
    close();
    // The new day must be stored before the window opens again, because the constructor reads it
    // for the menu captions and the page for its tables.
    FuliModel::instance().setServerOpenDay(day);
    OpenServerActivityModel::instance().openOpenServerWin(page);
}
