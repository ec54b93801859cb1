/*
 * Runs a ring of five boss slots for one floor, with tabs to change the floor and a button to
 * enter. Three values describe the ring: order_ says which slot stands at each position, startPos
 * which boss is at position 1, and showindex which boss is chosen; they must change together. A
 * touch turns the ring by step() and then redraws through finishTurn(), while a new floor resets
 * all three. Respawn times live in the model's windata, which one timer lowers and redraws until
 * no time is left. Server data is requested for the floor on opening and on each change of floor,
 * and the times are drawn again when updateWindowData() is called.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/shoulingjingdi/view/shoulingjingdiWin.h"

#include <fmt/format.h>

#include <chrono>

#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "gamecore/systems/shoulingjingdi/view/ShoulingjingdiSlots.h"
#include "outside/GUIRichText.h"
#include "outside/VIPModel.h"
#include "outside/yaoshoulieshamodel.h"

namespace {

// The count-down until a boss is back and its "back" mark, light enough to
// read on the window's dark blue.
constexpr engine::Color4B kRed{255, 122, 106, 255};
constexpr engine::Color4B kDarkGreen{110, 220, 120, 255};
// Indexed by position, not by slot number: the centre lies over its neighbours, and these lie over
// the two ends.
constexpr std::array<int, shoulingjingdiWin::kSlots> kZOrder{1, 2, 3, 2, 1};
constexpr const char* kTabNormal = "ui/common_/btn_white.png";
constexpr const char* kTabSelected = "ui/common_/btn_yellow2.png";
constexpr float kTabWidth = 130;
constexpr float kTabHeight = 48;
constexpr float kRewardGap = 100.0f;

// Gives null for a null root, a name not found or a widget of another type, so callers test the
// result and skip that part of the drawing.
template <typename T = engine::Widget>
std::shared_ptr<T> under(const std::shared_ptr<engine::Widget>& root, const std::string& name) {
    return root ? std::dynamic_pointer_cast<T>(engine::seekWidgetByName(root.get(), name)) : nullptr;
}

// Whole seconds of the steady clock, cut and not rounded, so a change of the system time has no
// effect on the touch limit.
long long monotonicSecond() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

shoulingjingdiWin::shoulingjingdiWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                     engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), param) {
    auto& model = shoulingjingdimodel::instance();
    // After the window is hidden the handler goes on through instance() and no longer uses this
    // window's members.
    shoulingjingdi::hook(*this, "Button_return", [this] {
        cancelStep();
        UIManager::instance().hide_window(shoulingjingdimodel::kWindowName);
        shoulingjingdimodel::instance().updateAllBossData();
    });
    model.initData();
    // The pointer form of any_cast gives null instead of throwing when the parameter is empty or
    // not an int. In that case, or when the floor is outside 1 to getMaxCeng(), page stays 1.
    if (const auto* floor = std::any_cast<int>(&param); floor && *floor >= 1 && *floor <= model.getMaxCeng()) {
        page = *floor;
    }
    // Both levels are read once, here, and enter() compares these copies. Without an avatar heroLv
    // is 0, which meets only conditions that ask for no player level.
    vipLevel = VIPModel::instance().getVIPInfo().level;
    if (auto hero = EntityManager::instance().get_player_avatar()) heroLv = hero->getLevel().value_or(0);
    Config = model.getConfigByCeng(page);

    tags_ = requiredWidget<engine::ListView>("ListView_tag");
    drawTabs();

    CheckBox = requiredWidget<engine::CheckBox>("CheckBox_gaunzhu");
    // Set before the listener is attached, so this first setting cannot reach the handler as a
    // change made by the player.
    CheckBox->setSelected(model.isFollowed(page));
    // The handler reads page when it runs, so the mark is saved for the floor shown at that
    // moment, not for the one the window opened with.
    CheckBox->addEventListener([this](engine::CheckBox*, engine::CheckBox::EventType type) {
        auto& m = shoulingjingdimodel::instance();
        m.setFollowed(page, type == engine::CheckBox::EventType::Selected);
        m.saveShoulingjingdiNoticeData();
    });

    shoulingjingdi::hook(*this, "Button_zhenyao", [this] {
        cancelStep();
        yaoshoulieshamodel::instance().requestgetZhenmoData(1);
    });
    shoulingjingdi::hook(*this, "Button_fengmo", [this] {
        // While the feature is locked the player just gets the level that opens it, and a pending
        // ring step goes on, as the cancel comes after this check.
        if (!GameSysModel::instance().isSysEnabled(SystemIDS::siKillBoss)) {
            ChatModel::instance().showText(
                fmt::format("{}级主线任务开启橙装副本封魔坛",
                            GameSysModel::instance().getSysOpenLevel(SystemIDS::siKillBoss).value_or(0)));
            return;
        }
        cancelStep();
        yaoshoulieshamodel::instance().requestFengMoData(1);
    });
    shoulingjingdi::hook(*this, "Button_yewai", [this] {
        cancelStep();
        UIManager::instance().showWindow(winnames::worldBossWin);
        UIManager::instance().hide_window(shoulingjingdimodel::kWindowName);
        LoginModel::instance().savePlayerActionsDot("03", "03");
    });
    shoulingjingdi::hook(*this, "Button_diaoluo", [this] {
        cancelStep();
        UIManager::instance().showWindow(winnames::diaoluoWin);
        UIManager::instance().hide_window(shoulingjingdimodel::kWindowName);
    });
    shoulingjingdi::hook(*this, "Button_qianwang", [this] { enter(); });

    rewardStrip_ = requiredWidget<engine::Widget>("Image_16_0");
    btnTitle_ = requiredWidget<engine::Text>("Text_btn_title");
    for (int k = 1; k <= kSlots; ++k) {
        auto slot = requiredWidget<engine::Widget>(fmt::format("Image_boss{}", k));
        slots_[static_cast<std::size_t>(k - 1)] = slot;
        // The layout's own places become the ring's five positions. They must be read before
        // placeSlots() or step() moves a slot, since both take their targets from here.
        Pos[static_cast<std::size_t>(k - 1)] = slot->getPosition();
        slot->setTouchEnabled(true);
        slot->addClickEventListener([this, k](engine::Widget*) { touchSlot(k); });
    }
    // The slots are drawn from the configuration at once. Times appear here only if the model
    // already holds some; otherwise they wait for the answer to the request below.
    placeSlots(false);
    showBossData();
    updateTimeValue();
    model.requestshoulingjingdiData(page);
}

std::shared_ptr<shoulingjingdiWin> shoulingjingdiWin::find() {
    return std::dynamic_pointer_cast<shoulingjingdiWin>(
        UIManager::instance().find_window(shoulingjingdimodel::kWindowName));
}

void shoulingjingdiWin::destroy() {
    // The timer and the delayed step both captured this window, so they are ended before the base
    // class takes it down.
    downCountTimer.stop();
    _cb.cancel();
    GUIWindow::destroy();
}

// ---- floors ----

const ForbiddenCityRow* shoulingjingdiWin::row(int boss) const {
    // Boss numbers start at 1 and the vector at 0. A floor without bosses, or a number past its
    // end, gives null, and the callers handle that.
    if (boss < 1 || static_cast<std::size_t>(boss) > Config.size()) return nullptr;
    return Config[static_cast<std::size_t>(boss - 1)];
}

int shoulingjingdiWin::bossAt(int p) const {
    // The lower bound of 1 avoids a division by zero on an empty floor; the result is then 1, for
    // which row() gives null. With five bosses and startPos 3, position 3 shows (3 + 3 - 2) % 5 +
    // 1 = 5, and position 4 wraps to boss 1.
    const int count = std::max<int>(1, static_cast<int>(Config.size()));
    return (startPos + p - 2) % count + 1;
}

void shoulingjingdiWin::drawTabs() {
    tags_->removeAllItems();
    const int floors = shoulingjingdimodel::instance().getMaxCeng();
    for (int f = 1; f <= floors; ++f) {
        auto tab = engine::Button::create(f == page ? kTabSelected : kTabNormal, kTabSelected, kTabSelected);
        tab->setName(fmt::format("tab_{}", f));
        // Stretched to the list's width so that its caption fits.
        tab->setScale9Enabled(true);
        tab->setContentSize({kTabWidth, kTabHeight});
        tab->setTitleText(fmt::format("禁地{}层", f));
        tab->setTitleFontSize(20);
        tab->setTitleColor({58, 42, 20});
        tab->addClickEventListener([this, f](engine::Widget*) { touchFloor(f); });
        tags_->pushBackCustomItem(tab);
    }
    selectedTab_ = page;
}

void shoulingjingdiWin::touchFloor(int floor) {
    // The tab of the floor shown does nothing: its times keep counting.
    if (floor == page) return;
    // The old floor's count-down and its delayed step must end first; a late step would turn the
    // ring that is reset below.
    downCountTimer.stop();
    cancelStep();
    auto& model = shoulingjingdimodel::instance();
    page = floor;
    Config = model.getConfigByCeng(page);
    // The ring and the selection both come back to boss 3, so the boss entered is the one in the centre.
    startPos = 1;
    showindex = kCentre;
    order_ = {1, 2, 3, 4, 5};
    placeSlots(false);
    // This runs inside a tab's own click listener, so the tabs stay and just their normal texture
    // changes; drawTabs() would remove the button being handled. Item 0 is floor 1.
    for (std::size_t i = 0; i < tags_->getItems().size(); ++i) {
        if (auto tab = std::dynamic_pointer_cast<engine::Button>(tags_->getItems()[i])) {
            tab->loadTextureNormal(static_cast<int>(i) + 1 == page ? kTabSelected : kTabNormal);
        }
    }
    selectedTab_ = page;
    CheckBox->setSelected(model.isFollowed(page));
    // Times of the floor just left must not be drawn under the new bosses. With windata empty,
    // updateTimeValue() returns at once until new data is there.
    model.windata.clear();
    showBossData();
    for (const auto& slot : slots_) {
        // The slot's offset in the array plus 1 is its number in the layout, so slots_[2] holds
        // "Text_boss_time3". The ring order plays no part here.
        if (auto t = under<engine::Text>(slot, "Text_boss_time" + std::to_string(&slot - slots_.data() + 1))) {
            t->setString("");
        }
    }
    model.requestshoulingjingdiData(page);
}

// ---- drawing ----

void shoulingjingdiWin::placeSlots(bool animate) {
    // Goes through positions and looks up the slot at each. With animate set, just the draw order
    // and the centre mark change, because step() has already placed the slots or set them moving.
    for (int p = 1; p <= kSlots; ++p) {
        const int k = order_[static_cast<std::size_t>(p - 1)];
        auto& slot = slots_[static_cast<std::size_t>(k - 1)];
        if (!slot) continue;
        slot->setLocalZOrder(kZOrder[static_cast<std::size_t>(p - 1)]);
        if (!animate) {
            slot->setPosition(Pos[static_cast<std::size_t>(p - 1)]);
            slot->setScale(p == kCentre ? 1.0f : 0.9f);
        }
        if (auto mark = under(slot, fmt::format("Image_{}", k))) mark->setVisible(p == kCentre);
    }
}

// Widgets are named after the slot k, while the boss comes from the position p, so both numbers
// are needed. The rewards, the price and the button's caption follow showindex instead.
void shoulingjingdiWin::showBossData() {
    for (int p = 1; p <= kSlots; ++p) {
        const int k = order_[static_cast<std::size_t>(p - 1)];
        const auto& slot = slots_[static_cast<std::size_t>(k - 1)];
        const auto* r = row(bossAt(p));
        if (auto icon = under<engine::ImageView>(slot, fmt::format("Image_boss{}_icon", k))) {
            if (r) {
                icon->loadTexture(fmt::format("ui/shoulingjingdi/{}.png", r->monsterId));
                icon->ignoreContentAdaptWithSize(true);
            }
        }
        if (auto level = under<engine::Text>(slot, fmt::format("Text_boss_level{}", k))) {
            level->setString(r ? fmt::format("{}级", r->monsterLevel) : "");
        }
        if (auto name = under<engine::Text>(slot, fmt::format("Text_boss_name{}", k))) {
            name->setString(r ? MonsterConfig::getMonsterName(r->monsterId).value_or("") : "");
        }
    }
    drawRewards(showindex);
    const auto* c = row(showindex);
    btnTitle_->setString(enterTitle());
    if (cost_) {
        // The price text is a child of the strip's parent, not of the strip, so drawRewards() does
        // not clear it. It is taken off here before another one may be added.
        if (cost_->view()) cost_->view()->removeFromParent();
        cost_.reset();
    }
    costText_.clear();
    if (c && c->challengeCond.canCostMoney) {
        // Doubled braces come out of fmt as single ones and form the colour marks; the two plain
        // pairs take the prices. Costs of 100 and 200 give
        // "{c=2669a8}100元宝{c=32373b}或{c=2669a8}200绑元进入" at the end.
        costText_ = fmt::format("{{c=32373b}}至尊等级不足，可以消耗{{c=2669a8}}{}元宝{{c=32373b}}或{{c=2669a8}}{}绑元进入",
                                c->challengeCond.costYuanBao, c->challengeCond.costBindYuanBao);
        cost_ = GUIRichText::create(costText_, 500.0f, 20, engine::Color3B{50, 55, 59});
        if (cost_->view()) {
            cost_->view()->setPosition({rewardStrip_->getPosition().x, rewardStrip_->getPosition().y - 70.0f});
            if (auto parent = rewardStrip_->getParent()) parent->addChild(cost_->view());
        }
    }
    // The dark price reads on its light card.
    if (auto card = seekWidgetByName("Panel_cost")) card->setVisible(cost_ != nullptr);
}

std::string shoulingjingdiWin::enterTitle() const {
    const auto* r = row(showindex);
    if (!r) return "立即前往";
    const auto& c = r->challengeCond;
    // A player level of 0 means no such condition, so only the other level is named. Levels 80 and
    // 3 give "80级且至尊3" on the first line and the enter caption on the second.
    const std::string head = c.playerLevel == 0 ? fmt::format("  至尊{}\n", c.vipLevel)
                                                : fmt::format("{}级且至尊{}\n  ", c.playerLevel, c.vipLevel);
    return head + "立即前往";
}

void shoulingjingdiWin::drawRewards(int boss) {
    // The old views leave the strip before the slot objects that made them are released.
    rewardStrip_->removeAllChildren();
    rewardSlots_.clear();
    const auto* r = row(boss);
    if (!r) return;
    // The first slot stands at 50 and the next ones at 150, 250 and so on, halfway up the strip.
    float x = 50.0f;
    for (const auto& award : r->awards) {
        auto slot = shoulingjingdi::awardSlot(award);
        slot->view->setPosition({x, rewardStrip_->getContentSize().height / 2});
        rewardStrip_->addChild(slot->view);
        // The strip gets only the view, so the slot object is kept alive here until the next
        // drawing.
        rewardSlots_.push_back(slot);
        x += kRewardGap;
    }
}

void shoulingjingdiWin::updateTimeValue() {
    auto& model = shoulingjingdimodel::instance();
    if (model.windata.empty()) return;
    bool any = false;
    for (int p = 1; p <= kSlots; ++p) {
        const int k = order_[static_cast<std::size_t>(p - 1)];
        const int boss = bossAt(p);
        auto t = under<engine::Text>(slots_[static_cast<std::size_t>(k - 1)], fmt::format("Text_boss_time{}", k));
        // A boss for which the server sent no entry keeps the text it has.
        if (!t || boss < 1 || static_cast<std::size_t>(boss) > model.windata.size()) continue;
        const double left = model.windata[static_cast<std::size_t>(boss - 1)].leftRefreshTime;
        if (left > 0) {
            any = true;
            t->setString(Utils::second_to_24time_str2(left));
            t->setTextColor(kRed);
        } else {
            t->setString("已刷新");
            t->setTextColor(kDarkGreen);
        }
    }
    // The timer's own callback comes back through here on each tick. The idle test keeps it, and
    // fresh data arriving meanwhile, from starting the timer again.
    if (!any || !downCountTimer.isIdle()) return;
    downCountTimer.start(1.0f, [this](float dt) {
        auto& m = shoulingjingdimodel::instance();
        bool counting = false;
        // The times are lowered in the model itself, for the whole floor. With ticks of one
        // second, 2.5 goes to 1.5, 0.5 and 0; the tick after that finds nothing to count and stops
        // the timer.
        for (auto& e : m.windata) {
            if (e.leftRefreshTime > 0) {
                e.leftRefreshTime = std::max(0.0, e.leftRefreshTime - dt);
                counting = true;
            }
        }
        updateTimeValue();
        if (!counting) downCountTimer.stop();
    });
}

void shoulingjingdiWin::updateWindowData() { updateTimeValue(); }

// ---- ring ----

void shoulingjingdiWin::touchSlot(int k) {
    // A touch on the chosen slot returns before the clock is read, so it does not use up the
    // current second.
    if (k == showindex || k < 1 || k > kSlots) return;
    const long long now = monotonicSecond();
    if (clickTime && *clickTime == now) return;
    clickTime = now;
    int position = 0;
    for (int p = 1; p <= kSlots; ++p) {
        if (order_[static_cast<std::size_t>(p - 1)] == k) position = p;
    }
    // Offsets run from -2 to 2. A slot right of the centre gives a positive one and turns the ring
    // left. Slot 5 at position 5 gives 2: the order 1 2 3 4 5 becomes 2 3 4 5 1 and then 3 4 5 1
    // 2, with slot 5 in the centre.
    const int o = position - kCentre;
    showindex = k;
    if (o == 0) return;
    const bool left = o > 0;
    const int steps = o > 0 ? o : -o;
    step(left);
    if (steps > 1) {
        // The second step waits until the 0.1 s moves of the first are over. The redraw belongs to
        // the last step, so it happens once per turn.
        _cb.start(kSecondStepDelay, [this, left](float) {
            step(left);
            finishTurn();
        });
    } else {
        finishTurn();
    }
}

void shoulingjingdiWin::step(bool left) {
    std::array<int, kSlots> next{};
    for (int p = 1; p <= kSlots; ++p) {
        // Each position maps to a different one, so next is filled completely. It is a separate
        // array because writing into order_ would overwrite entries still to be read.
        const int to = left ? (p == 1 ? kSlots : p - 1) : (p == kSlots ? 1 : p + 1);
        next[static_cast<std::size_t>(to - 1)] = order_[static_cast<std::size_t>(p - 1)];
    }
    order_ = next;
    const int count = std::max<int>(1, static_cast<int>(Config.size()));
    // Turning left brings the next boss to position 1, turning right the one before. With five
    // bosses 5 goes on to 1, and 1 goes back to 5.
    startPos = left ? (startPos % count) + 1 : (startPos == 1 ? count : startPos - 1);
    for (int p = 1; p <= kSlots; ++p) {
        const int k = order_[static_cast<std::size_t>(p - 1)];
        auto& slot = slots_[static_cast<std::size_t>(k - 1)];
        if (!slot) continue;
        // The slot that wrapped round from one end to the other is put in place at once; a move
        // would carry it across the whole ring.
        const bool jumped = left ? p == kSlots : p == 1;
        // Ends a move or scaling still running from an earlier step, which would otherwise compete
        // with the position and scale set below.
        slot->stopAllActions();
        if (jumped) {
            slot->setPosition(Pos[static_cast<std::size_t>(p - 1)]);
        } else {
            slot->runAction(engine::MoveTo::create(kStepSeconds, Pos[static_cast<std::size_t>(p - 1)]));
        }
        if (p == kCentre) slot->runAction(engine::ScaleTo::create(kStepSeconds, left ? 1.05f : 1.0f));
        // One of these two has just left the centre and has to shrink back.
        if (p == kCentre - 1 || p == kCentre + 1) slot->setScale(0.9f);
    }
    placeSlots(true);
}

void shoulingjingdiWin::finishTurn() {
    showBossData();
    updateTimeValue();
}

// ---- entry ----

void shoulingjingdiWin::enter() {
    const auto* r = row(showindex);
    if (!r) return;
    const auto& c = r->challengeCond;
    auto& model = shoulingjingdimodel::instance();
    // The last argument of the request is 0 when both levels are met and 1 on the other paths. If
    // 80 and 3 are asked, a hero of 85 with level 1 goes past the next check to the paying part,
    // while one of 70 is turned away there.
    if (vipLevel >= c.vipLevel && heroLv >= c.playerLevel) {
        model.requestEntershoulingjingdi(page, showindex, 0);
        cancelStep();
        return;
    }
    if (heroLv < c.playerLevel) {
        CenterNotice::addNotice("人物等级不足");
        return;
    }
    if (!c.canCostMoney) {
        // Paying is not offered here: the server decides.
        model.requestEntershoulingjingdi(page, showindex, 1);
        cancelStep();
        return;
    }
    auto close = [] { UIManager::instance().hide_window(SkillResetTips::kWindowName); };
    // The dialog may be answered later, so it keeps the floor and boss its price was made for. It
    // captures no window pointer and looks the window up again, as that may be closed by then.
    const int floor = page;
    const int boss = showindex;
    SkillModel::showTipsWin(
        fmt::format("是否消耗{}元宝或{}绑元进入", c.costYuanBao, c.costBindYuanBao), std::string("提示"), close,
        [close, floor, boss] {
            close();
            shoulingjingdimodel::instance().requestEntershoulingjingdi(floor, boss, 1);
            if (auto win = find()) win->cancelStep();
        },
        std::string("取消"), std::string("确认"));
}
