/*
 * Keeps the server's data for the controller to write and the window to read, and joins it with
 * the configuration variant of the running activity. A draw result is stored as bare board
 * positions; SetMyLotteryHistory resolves them against the current draw view and GetRewardsResult
 * against the configuration. The timers belong to the model and not to the window, so the
 * free-draw countdown and its red dot go on after the window closes.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/hundunmibao/model/HunDunMiModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Widget.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "outside/yunyingtimemodel.h"

namespace {

HunDunMiBaoViews* openWindow() {
    return dynamic_cast<HunDunMiBaoViews*>(UIManager::instance().find_window(winnames::HunDunMiBaoWin).get());
}

}  // namespace

HunDunMiModel::HunDunMiModel() : down_counter_(std::make_unique<Timer>()), leftTimeTimer_(std::make_unique<Timer>()) {}
// Defined here because the header only declares Timer, and unique_ptr needs the complete type to
// delete it.
HunDunMiModel::~HunDunMiModel() = default;

// Replaces the label's earlier view and makes the label current; views of other labels stay in the
// map.
void HunDunMiModel::setViewData(int label, ViewData data) {
    mibao_view_data_list_[label] = std::move(data);
    label_id_ = label;
}

// Null until a view has arrived. The pointer leads into the map, so reset ends its validity and a
// new view for the same label changes what it shows.
const HunDunMiModel::ViewData* HunDunMiModel::GetMiBaoViewData() const {
    if (!label_id_) return nullptr;
    const auto it = mibao_view_data_list_.find(*label_id_);
    return it == mibao_view_data_list_.end() ? nullptr : &it->second;
}

void HunDunMiModel::setLotteryResult(std::vector<int> positions, int freeTime) {
    lottery_result_ = std::move(positions);
    freeTime_ = freeTime;
}

const std::vector<HunDunMiModel::HistoryEntry>& HunDunMiModel::GetMyLotteryHistory() const {
    static const std::vector<HistoryEntry> none;
    auto hero = EntityManager::instance().get_player_avatar();
    const std::optional<std::int32_t> role = hero ? std::optional<std::int32_t>(hero->getID()) : std::nullopt;
    // Two empty optionals compare equal, so without a hero this returns the list only if it was
    // also recorded without one.
    return my_history_role_ == role ? my_history_list_ : none;
}

// Needs the result and the draw view to be stored already; without a result it leaves the history
// as it was.
void HunDunMiModel::SetMyLotteryHistory() {
    if (!lottery_result_) return;
    const auto* view = GetMiBaoViewData();
    auto hero = EntityManager::instance().get_player_avatar();
    const std::string name = hero ? hero->getName().value_or("") : std::string();
    const std::optional<std::int32_t> role = hero ? std::optional<std::int32_t>(hero->getID()) : std::nullopt;
    if (my_history_role_ != role) {
        my_history_list_.clear();
        my_history_role_ = role;
    }
    // Drops at most one entry per result: with 21 entries a single prize leaves 21, while with 20
    // nothing is dropped and the list grows to 21.
    if (my_history_list_.size() > kMyHistoryKeep) my_history_list_.erase(my_history_list_.begin());
    for (int pos : *lottery_result_) {
        if (pos < 1 || pos > 14) continue;
        const auto k = static_cast<std::size_t>(pos - 1);
        // A position without a prize in the view adds no entry.
        if (!view || k >= view->award.size()) continue;
        my_history_list_.push_back({view->award[k].id, static_cast<int>(view->award[k].count), name, view->award[k].type});
    }
}

const HunDunMiBaoConf::Variant* HunDunMiModel::getConfig() {
    const auto* record = yunyingtimemodel::instance().getYunyingById(kActivityId);
    // Can be null when the configuration lacks the variant, so callers check the result.
    return HunDunMiBaoConf::variant(record ? record->conf : 1);
}

const HunDunMiBaoConf::Draw* HunDunMiModel::drawConf() {
    const auto* v = getConfig();
    return v && !v->DrawConf.empty() ? &v->DrawConf.front() : nullptr;
}

std::pair<int, int> HunDunMiModel::getConsumeValue() {
    const auto* d = drawConf();
    if (!d) return {0, 0};
    return {d->OneTimeDrawNeedYB.value_or(0), d->TenTimesDrawNeedYB.value_or(0)};
}

std::optional<AwardRecord> HunDunMiModel::GetConsumeItem(int button) {
    const auto* d = drawConf();
    if (!d || (button != 1 && button != 2)) return std::nullopt;
    const auto& list = button == 1 ? d->OneTimeDrawAward : d->TenTimesDrawAward;
    if (list.empty()) return std::nullopt;
    return list.front();
}

// Nothing before the first draw, but an empty list when the draw configuration is missing.
// Position 3 reads DrawItemsConf[2]; positions past the end and empty places are skipped, so the
// result can be shorter than the draw.
std::optional<std::vector<AwardRecord>> HunDunMiModel::GetRewardsResult() const {
    if (!lottery_result_) return std::nullopt;
    std::vector<AwardRecord> out;
    const auto* d = drawConf();
    if (!d) return out;
    for (int pos : *lottery_result_) {
        if (pos < 1 || static_cast<std::size_t>(pos) > d->DrawItemsConf.size()) continue;
        const auto& prize = d->DrawItemsConf[static_cast<std::size_t>(pos - 1)];
        if (prize) out.push_back(prize->award);
    }
    return out;
}

const HunDunMiBaoConf::Exchange* HunDunMiModel::GetExchangeItemCfg(int itemId) {
    const auto* v = getConfig();
    if (!v) return nullptr;
    for (const auto& e : v->ExchangeConf) {
        if (e.itemId == itemId) return &e;
    }
    return nullptr;
}

// The first pass finds the tier, the second collects its entries. The first pass relies on the
// server's entries coming in ascending levelLimit, as it stops at the first one above the hero.
// With limits 90, 110, 130 and level 115, tab 1 ends at 110 and the other tab at 130. When no tier
// is found it stays 0, which matches just the entries with limit 0.
std::vector<HunDunMiModel::ExchangeEntry> HunDunMiModel::GetExchangeDataList(int tab) const {
    std::vector<ExchangeEntry> out;
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero || exchange_data_.exchange_item_data.empty()) return out;
    const int level = hero->getLevel().value_or(0);
    int tier = 0;
    for (const auto& e : exchange_data_.exchange_item_data) {
        const auto* cfg = GetExchangeItemCfg(e.id);
        if (!cfg) continue;
        if (tab == 1) {
            if (cfg->levelLimit > level) break;
            tier = cfg->levelLimit;
        } else if (cfg->levelLimit > level) {
            tier = cfg->levelLimit;
            break;
        }
    }
    for (const auto& e : exchange_data_.exchange_item_data) {
        const auto* cfg = GetExchangeItemCfg(e.id);
        if (cfg && cfg->levelLimit == tier) out.push_back(e);
    }
    return out;
}

int HunDunMiModel::exchangeGrade(int heroLevel) {
    // Level 90 gives 4, level 115 gives 4 + floor(1.25) = 5, and level 50 gives 2, which is raised
    // to 4. The cap of 15 is reached at level 310.
    const int grade = 4 + static_cast<int>(std::floor((heroLevel - 90) / 20.0));
    return std::clamp(grade, 4, 15);
}

void HunDunMiModel::setRedDot(bool on) {
    // The check keeps this static call from creating the model. The flag is stored even without a
    // HUD, so ShowActivity can apply it later.
    if (exists()) instance().redDot_ = on;
    auto hud = MainPanel::find();
    auto btn = hud ? hud->getBtnHunBao() : nullptr;
    if (!btn) return;
    btn->setNoticeVisibleState(on);
    btn->setNoticePos(kRedDotX, kRedDotY);
}

void HunDunMiModel::CreateDownCounter(int seconds, TickFn onTick, std::function<void()> onEnd) {
    setRedDot(false);
    if (seconds <= 0) setRedDot(true);
    // There is one timer and one remaining count, so a new countdown replaces the running one
    // together with its callbacks.
    down_counter_->stop();
    downLeft_ = seconds;
    down_counter_->start(1.0f, [this, onTick = std::move(onTick), onEnd = std::move(onEnd)](float dt) {
        // Starting from 3, the ticks report 2, 1 and 0, and the third one ends the count. Starting
        // from 0, the dot is already on, and the first tick reaches -1 and still runs the end
        // action.
        --downLeft_;
        if (onTick) onTick(Utils::second_to_24time_str2(downLeft_), dt);
        if (downLeft_ > 0) return;
        down_counter_->stop();
        if (onEnd) onEnd();
        setRedDot(true);
    });
}

bool HunDunMiModel::downCounting() const { return !down_counter_->isIdle(); }

void HunDunMiModel::showLeftTime(std::function<void(const std::string&)> onText) {
    const auto* record = yunyingtimemodel::instance().getYunyingById(kActivityId);
    leftTimeTimer_->stop();
    Utils::showActivityTime(
        *leftTimeTimer_, record ? record->endTime : std::nullopt, [onText = std::move(onText)](const std::string& t) {
            if (onText) onText(t);
        },
        [] {
            // The window is looked up when the time ends, as it may have closed by then; the HUD
            // button is hidden either way.
            if (auto w = openWindow()) w->onNextDay();
            if (auto hud = MainPanel::find()) hud->updateHunBaoBtn(false);
        });
}

void HunDunMiModel::stopTimer() { leftTimeTimer_->stop(); }

bool HunDunMiModel::leftTimeRunning() const { return !leftTimeTimer_->isIdle(); }

void HunDunMiModel::fini() {
    stopTimer();
    down_counter_->stop();
}

// The timers stop first, so no tick works on data that is being cleared.
void HunDunMiModel::reset() {
    fini();
    label_id_.reset();
    mibao_view_data_list_.clear();
    hdl_num_.reset();
    lottery_result_.reset();
    freeTime_.reset();
    all_history_list_.clear();
    my_history_list_.clear();
    my_history_role_.reset();
    exchange_data_ = {};
    redDot_ = false;
}
