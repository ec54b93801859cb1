/*
 * Implements three tabs of the server-merge window: the overlord with its battle countdown, the
 * territory awards and the fight rank. Each page class registers a factory under its name, and the
 * container makes it from there. The pages send requests from their constructor or update() and
 * draw later, when a reply calls their update method with the data. Drawing clears what an earlier
 * reply left, except in the fight rank's award list, which is built once.
 */
#include "gamecore/systems/hefuAcivity/view/HefuPages.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "common/ui/GUIWindow.h"
#include "common/utils/RankCaption.h"
#include "common/Log.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/activity/config/ActivityConfig.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/fuli/view/FuliPage.h"
#include "gamecore/systems/hefuAcivity/model/HeFuActivityModel.h"
#include "gamecore/systems/openserver/model/OpenServerActivityModel.h"
#include "gamecore/systems/openserver/view/AwardIcons.h"
#include "gamecore/systems/rank/model/RankModel.h"
#include "outside/UiImageAsyncConfig.h"
#include "outside/wybqmodel.h"

namespace {

// A double, so that the countdown arithmetic keeps the fraction of a second.
constexpr double kDaySeconds = 86400.0;

// One item slot of an award centred on a point of the holder.
std::shared_ptr<BagSlot> slotAt(engine::Widget& holder, const AwardRecord& award, float scale, engine::Vec2 centre) {
    auto slot = BagSlot::create();
    slot->setAwardData(award);
    slot->setClickToOpenTips();
    slot->view->setScale(scale);
    // The anchor is in the middle, so the position given by the caller is the slot's centre at any
    // scale.
    slot->view->setAnchorPoint({0.5f, 0.5f});
    slot->view->setPosition(centre);
    holder.addChild(slot->view);
    return slot;
}

}  // namespace

// ---- the overlord ----

WuShuangBaZhuLayer::WuShuangBaZhuLayer(const EventPageArgs&) {
    loadView(kLayout);
    time_ = widget<engine::Text>("Text_time");
    leaderStrip_ = widget("Image_reward1");
    memberStrip_ = widget("Image_reward2");
    name_ = widget<engine::Text>("Text_name");
    sectName_ = widget<engine::Text>("Text_guid_name");
    anchor_ = widget("Text_50_0");
    emptySeat_ = widget("Image_hero");
    // Hidden until a record tells whether the seat is empty, so the placeholder does not flash up
    // before the reply.
    emptySeat_->setVisible(false);
    GUIWindow::setUITextureAsync(widget("Image_5"), kBackground);
}

WuShuangBaZhuLayer::~WuShuangBaZhuLayer() = default;

void WuShuangBaZhuLayer::registerPage() {
    EventPageRegistry::add("WuShuangBaZhuLayer",
                           [](const EventPageArgs& args) { return std::make_unique<WuShuangBaZhuLayer>(args); });
}

// Draws nothing itself; the reply comes back through updateWuShuangViewData().
void WuShuangBaZhuLayer::update(int curIndex) {
    curIndex_ = curIndex;
    WuShuangBaZhuModel::instance().requestWinData();
}

// Both leaving the tab and destroying the page end the countdown. When the tab is shown again, the
// reply to update() starts a new one from the current server time.
void WuShuangBaZhuLayer::onHide() { stopCountdown(); }
void WuShuangBaZhuLayer::destroy() { stopCountdown(); }

// Redraws the whole page from one record. It can run many times on the same page, since each visit
// to the tab asks again, so the slots, title and model of the last run are removed before new ones
// are added.
void WuShuangBaZhuLayer::updateWuShuangViewData(const WuShuangRecord& record) {
    // What an earlier reply drew goes first.
    leaderStrip_->removeAllChildren();
    memberStrip_->removeAllChildren();
    leaderSlots_.clear();
    memberSlots_.clear();
    if (title_) title_->remove();
    title_.reset();
    if (look_) look_->removeFromParent();
    look_.reset();

    // The title plays whether or not the seat is held; title 0 is none.
    if (record.chenghaoId > 0) {
        title_ = EffectManage::playChenghaoEffectForEver(anchor_.get(), static_cast<int>(record.chenghaoId), 600.0f,
                                                         -180.0f);
    }
    for (const auto& group : record.rewardList) {
        const bool leader = group.type == WuShuangRecord::kLeaderRewards;
        auto& strip = leader ? *leaderStrip_ : *memberStrip_;
        auto& slots = leader ? leaderSlots_ : memberSlots_;
        for (const auto& award : group.reward) {
            // The slot count is the position in the strip: the first award stands at 85, the third
            // at 85 + 60 × 2 = 205. As the count runs on across groups, a second group for the
            // members continues the row instead of covering the first.
            const float x = 85.0f + 60.0f * static_cast<float>(slots.size());
            slots.push_back(slotAt(strip, award, 0.7f, {x, strip.getContentSize().height / 2.0f}));
        }
    }
    if (record.isHave == 0) {
        emptySeat_->setVisible(true);
        name_->setString(kEmptySeat);
        sectName_->setString(kEmptySeat);
    } else {
        emptySeat_->setVisible(false);
        look_ = EntityManager::instance().displayModels().createShowPlayerModel(
            anchor_.get(), static_cast<int>(record.entityModel), static_cast<int>(record.equipModel),
            static_cast<int>(record.wingModel));
        // The model may be missing; the names are shown all the same.
        if (look_) {
            look_->setScale(0.9f);
            look_->setPosition({185.0f, -335.0f});
        }
        // Plain labels: a name is shown as it comes, never read as markup.
        name_->setString(record.bangZhuName);
        sectName_->setString(record.guidName);
    }
    runBattleCountdown();
}

// Seconds until the battle, which falls on a Sunday at the given time. On Wednesday at 22:00 with
// a start at 20:30, the clock difference is 73800 - 79200 = -5400, and 7 - 3 = 4 days are added,
// giving 340200 seconds, or 3 days and 22.5 hours. On Sunday a start already past moves on a week:
// at 21:00, -1800 + 604800 = 603000. Exactly at the start the result is 0.
double WuShuangBaZhuLayer::battleRemaining(double now, int hour, int minute) {
    const DateRecord at = Utils::format_time_to_info(now);
    const double intoDay = at.hour * 3600.0 + at.min * 60.0 + at.sec + (now - std::floor(now));
    double left = hour * 3600.0 + minute * 60.0 - intoDay;
    const int weekday = at.wday - 1;  // 0 Sunday .. 6 Saturday
    if (weekday >= 1 && weekday <= 6) {
        left += (7 - weekday) * kDaySeconds;
    } else if (left < 0) {
        left += 7 * kDaySeconds;
    }
    return left;
}

// The activity's state comes before the clock: while the battle runs, the label says so and any
// countdown stops. A countdown already running is left alone, so further replies do not restart
// it. A missing or unreadable start time is logged and leaves the label empty.
void WuShuangBaZhuLayer::runBattleCountdown() {
    if (activitymodel::instance().getActivityStateById(kBattleActivity)) {
        time_->setString(kStarted);
        stopCountdown();
        return;
    }
    if (counting()) return;
    const auto* row = ActivityConfig::getRow(kBattleActivity);
    int hour = 0, minute = 0;
    if (!row || row->starttimes.empty() || !ActivityConfig::parseClock(row->starttimes.front(), hour, minute)) {
        Log::logError("WuShuangBaZhuLayer: timed activity 5 has no start time");
        time_->setString("");
        return;
    }
    // The present from the advancing server clock, not the last sync's date:
    // between two syncs the battle comes nearer.
    const double left = battleRemaining(GameModel::instance().getServerTimeStamp(), hour, minute);
    // The callbacks hold the label weakly, so a late tick neither keeps it alive nor touches one
    // that is gone.
    std::weak_ptr<engine::Text> label = time_;
    Utils::CreateDownCounter(
        downCountTimer_, left,
        [label](const std::string& text, double, double) {
            if (auto l = label.lock()) l->setString(text);
        },
        [label] {
            if (auto l = label.lock()) l->setString(kStarted);
        });
}

// ---- the territory contest ----

LingdiZhengBa::LingdiZhengBa(const EventPageArgs&) {
    // The rows are asked for once, when the page is made; update() only refreshes the remaining
    // time. After a claim the server sends them again unasked.
    LingdiZhengbaModel::instance().reqInfo();
    loadView(kLayout);
    for (const auto& [name, path] : UiImageAsyncConfig::get(kImageEntry)) {
        GUIWindow::setUITextureAsync(widget(name), std::string(path));
    }
    for (int i = 1; i <= kRows; ++i) {
        Row r;
        r.panel = widget("Panel_" + std::to_string(i));
        r.items = FuliPage::child(r.panel.get(), "itemPanel");
        r.button = FuliPage::child<engine::Button>(r.panel.get(), "getBtn");
        // The row number is captured by value and starts at 1, as the claim message wants it,
        // while rows_ counts from 0.
        r.button->addClickEventListener([i](engine::Widget*) { LingdiZhengbaModel::instance().reqReward(i); });
        rows_.push_back(std::move(r));
    }
}

void LingdiZhengBa::registerPage() {
    EventPageRegistry::add("LingdiZhengBa",
                           [](const EventPageArgs& args) { return std::make_unique<LingdiZhengBa>(args); });
}

void LingdiZhengBa::update(int curIndex) {
    curIndex_ = curIndex;
    HeFuActivityModel::instance().showLeftTime(widget<engine::Text>("downCount"), curIndex);
}

// Any state other than 1 and 2 reads as not claimable, so an unknown value never offers a claim.
const char* LingdiZhengBa::caption(int getFlag) {
    switch (getFlag) {
        case 1: return "可领取";
        case 2: return "已领取";
        default: return "不可领取";
    }
}

// Fills as many rows as both the reply and the page have: with two rows in the reply the third
// panel keeps its contents, and a fourth row is ignored. The button is switched on only for state
// 1. Awards beyond kAwardsPerRow are left out, since the grid has no place for them.
void LingdiZhengBa::updateInfo(const std::vector<LingdiRewardRow>& rows) {
    // A two-by-two grid read row by row.
    static constexpr engine::Vec2 kCentres[kAwardsPerRow] = {
        {38.04f, 98.69f}, {101.37f, 98.69f}, {38.04f, 31.24f}, {101.37f, 31.24f}};
    for (std::size_t i = 0; i < rows.size() && i < rows_.size(); ++i) {
        auto& r = rows_[i];
        const auto& data = rows[i];
        r.button->setTitleText(caption(data.getFlag));
        FuliModel::setButtonState(*r.button, data.getFlag == 1);
        r.items->removeAllChildren();
        r.slots.clear();
        for (std::size_t k = 0; k < data.items.size() && k < kAwardsPerRow; ++k) {
            r.slots.push_back(slotAt(*r.items, data.items[k], 0.7f, kCentres[k]));
        }
    }
}

// ---- the fight rank ----

FightRankLayer::FightRankLayer(const EventPageArgs& args) : openServerDay_(args.day), settingId_(args.settingId) {
    loadView(kLayout);
    list_ = widget<engine::ListView>("ListView_award");
    places_ = rankdisplay::TopThreePlaces(*view, {});
    // The places stay hidden until updateFightRankDisplay() has entries to show.
    places_.hide();
    widget("Button_rank")->addClickEventListener([](engine::Widget*) { RankModel::instance().openRankWinEx(1); });
}

void FightRankLayer::registerPage() {
    EventPageRegistry::add("FightRankLayer",
                           [](const EventPageArgs& args) { return std::make_unique<FightRankLayer>(args); });
}

// Sends two separate requests, one for the leading players and one for the award tiers; each reply
// has its own update method, and neither depends on the other having come first.
void FightRankLayer::update(int curIndex) {
    curIndex_ = curIndex;
    auto& ranks = OpenServerActivityModel::instance();
    ranks.requestDisplay(kRankType);
    HeFuActivityModel::instance().showLeftTime(widget<engine::Text>("Text_left_time"), curIndex);
    widget("Panel_cur_stage")->setVisible(false);
    ranks.requestPowerRankAward();
}

void FightRankLayer::updateFightRankDisplay(const std::vector<DisplayEntry>& list) {
    places_.show(
        list, [](const DisplayEntry& e) { return fmt::format("战力:{}", e.fightValue); },
        rankdisplay::WeaponRule::defaultForNone, 0.53f);
}

// Each visit to the tab asks for the awards again, but only the first reply builds the list;
// isFirst_ makes later ones return at once, so the items and their buttons are not rebuilt.
void FightRankLayer::updataFightRankAward(const OpenServerAwardReply& reply) {
    if (!isFirst_) return;
    isFirst_ = false;
    list_->removeAllItems();
    items_.clear();
    for (const auto& tier : reply.awardList) {
        Item item;
        item.panel = FuliPage::takePanel(kItemLayout, "Panel_item");
        item.title = FuliPage::child<engine::Text>(item.panel.get(), "Text_title");
        item.button = FuliPage::child<engine::Button>(item.panel.get(), "Button_get");
        item.title->setString(RankCaption::exclusiveLow(tier.min, tier.max));
        item.button->setVisible(true);
        item.button->setTitleText(kGo);
        item.button->addClickEventListener([](engine::Widget*) { wybqmodel::instance().requestFightData(); });
        FuliPage::child(item.panel.get(), "Text_showtips")->setVisible(false);
        FuliPage::child(item.panel.get(), "Image_got")->setVisible(false);
        // The icons panel starts 180 into the item: award n stands at 90 × (n + 1).
        item.slots = awardicons::place(*FuliPage::child(item.panel.get(), "Panel_icons"), tier.rewards, false, 0.8f,
                                       90.0f);
        list_->pushBackCustomItem(item.panel);
        // The move comes last, because the panel is still read from the item when it is added to
        // the list. items_ then keeps the award slots together with their panel.
        items_.push_back(std::move(item));
    }
}
