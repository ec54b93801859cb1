/*
 * Drives the arena window: three opponents to challenge, the hero's own rank and reward, the
 * remaining attempts and a ranking panel. The window copies the opponents, the top players and the
 * rank from JingjichangModel, and orders them into display_, from which the slots are filled and
 * challenged. initView does this on opening and updateWin again when called with newer model data.
 * Challenges, refreshes and purchases go back as requests to the model, after the local checks
 * made here.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/jingjichang/view/JingjichangWin.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "common/ui/GUIBase.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/EventSystem.h"
#include "gamecore/systems/common/ui/Toast.h"
#include "gamecore/systems/jingjichang/config/ArenaConfig.h"
#include "gamecore/systems/mall/model/MallModel.h"
#include "gamecore/systems/role/model/SkillModel.h"

namespace {

constexpr int kTopTen = 10;
constexpr int kTopTenLock = 20;
constexpr int kMoneyGold = 3;
// The display entry of each slot: slot 2 is the featured one.
constexpr std::array<std::size_t, 3> kSlotEntry{0, 2, 1};
// Indexed by slot, as the table above is, so the featured figure is also the largest.
constexpr std::array<float, 3> kSlotScale{0.6f, 0.8f, 0.6f};
// The window figures are centred on their point and 250 tall: half of that
// (scaled) lifts the feet onto the shadow's middle.
constexpr float kFigureHalfHeight = 125.0f;

}  // namespace

JingjichangWin::JingjichangWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    cooldown_ = requiredWidget<engine::Text>("timeText");
    rankPanel_ = requiredWidget<engine::Widget>("rankPanel");
    rankList_ = requiredWidget<engine::ListView>("rankList");
    buyBtn_ = requiredWidget<engine::Button>("buyBtn");
    requiredWidget<engine::Button>("closeBtn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    requiredWidget<engine::Button>("rankBtn")->addClickEventListener([](engine::Widget*) {
        if (auto win = find()) win->fillRankPanel();
    });
    // Shared by the panel's own area and its close button, so a tap on either hides the ranking.
    auto hideRank = [](engine::Widget*) {
        if (auto win = find()) win->rankPanel_->setVisible(false);
    };
    rankPanel_->addClickEventListener(hideRank);
    requiredWidget<engine::Button>("rankClose")->addClickEventListener(hideRank);
    requiredWidget<engine::Button>("refreshBtn")->addClickEventListener([](engine::Widget*) {
        if (auto win = find()) win->pressRefresh();
    });
    requiredWidget<engine::Button>("shopBtn")->addClickEventListener(
        [](engine::Widget*) { MallModel::instance().openWin(4, std::nullopt, 1); });
    buyBtn_->addClickEventListener([](engine::Widget*) {
        if (auto win = find()) win->pressBuy();
    });
    for (int i = 0; i < kSlots; ++i) {
        auto slot = requiredWidget<engine::Widget>(fmt::format("slot_{}", i + 1));
        auto btn = engine::seekWidgetByName<engine::Button>(slot.get(), "challengeBtn");
        // Fails here, with the slot's number, rather than on a null button below.
        if (!btn) throw std::runtime_error("the layout has no challenge button in slot " + std::to_string(i + 1));
        btn->addClickEventListener([i](engine::Widget*) {
            if (auto win = find()) win->challengeSlot(i);
        });
    }
    rankPanel_->setVisible(false);
    cooldown_->setVisible(false);
    // Comes after the widget members are set, because updateData already uses buyBtn_.
    initView();
    checkInstruction();
}

std::shared_ptr<JingjichangWin> JingjichangWin::find() {
    return std::dynamic_pointer_cast<JingjichangWin>(UIManager::instance().find_window(kWindowName));
}

std::vector<ArenaPlayerEntry> JingjichangWin::resort(const std::vector<ArenaPlayerEntry>& opponents,
                                                     const std::vector<ArenaPlayerEntry>& topTen) {
    // Puts the weakest opponent first and appends the top players from the lowest to the first.
    // Opponents ranked 31, 45 and 38 become 45, 38, 31, and kSlotEntry then shows 45, 31, 38, with
    // the best of them in the featured slot. With fewer than three opponents the top players move
    // up into the free slots.
    std::vector<ArenaPlayerEntry> out = opponents;
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.rank > b.rank; });
    for (std::size_t i = std::min<std::size_t>(topTen.size(), kTopTen); i > 0; --i) out.push_back(topTen[i - 1]);
    return out;
}

// Ranks 1 to 10 are closed to a hero ranked below 20: from rank 21 he may challenge 11 but not 10,
// from rank 20 he may challenge both.
bool JingjichangWin::mayChallenge(int myRank, int rank) {
    return !(rank <= kTopTen && myRank > kTopTenLock);
}

std::string JingjichangWin::rankText(int rank) {
    return rank <= 0 ? std::string("未上榜") : fmt::format("第{}名", rank);
}

// Gives null for a slot outside the range or without an entry. The pointer leads into display_, so
// it is valid only until that list is next replaced.
const ArenaPlayerEntry* JingjichangWin::slotEntry(int i) const {
    if (i < 0 || i >= kSlots) return nullptr;
    const std::size_t at = kSlotEntry[static_cast<std::size_t>(i)];
    return at < display_.size() ? &display_[at] : nullptr;
}

void JingjichangWin::initView() {
    auto& m = JingjichangModel::instance();
    topTen_ = m.getPkPlayerData();
    display_ = resort(m.getJingjichangData(), topTen_);
    myRank_ = m.getRank();
    // Remembers whether the model was still waiting for its data on opening; if so, the rank taken
    // above is provisional and updateWin reads it once more.
    rankAwaited_ = m.awaitsData();
    const auto& conf = ArenaConfig::get();
    showRank();
    auto hero = EntityManager::instance().get_player_avatar();
    // Without a hero, or without a fight value for him, the text shows 0.
    requiredWidget<engine::Text>("myFight")->setString(std::to_string(hero ? hero->getFightValue().value_or(0) : 0));
    requiredWidget<engine::Text>("rewardHour")->setString(fmt::format("{}点", conf.settlementStart[0]));
    requiredWidget<engine::Text>("rewardTime")
        ->setString(fmt::format("{}:{:02}:{:02}", conf.settlementStart[0], conf.settlementStart[1],
                                conf.settlementStart[2]));
    updateData();
    initPlayerView();
}

void JingjichangWin::showRank() {
    requiredWidget<engine::Text>("myRankText")->setString(rankText(myRank_));
    requiredWidget<engine::Text>("dailyReward")->setString(std::to_string(ArenaConfig::dailyReward(myRank_)));
}

void JingjichangWin::updateData() {
    auto& m = JingjichangModel::instance();
    const int left = m.getTiaozhanCishu();
    requiredWidget<engine::Text>("cishuText")->setString(fmt::format("{}/{}", left, ArenaConfig::get().PKCountLimit));
    // Buying is offered only when no attempt is left.
    buyBtn_->setVisible(left <= 0);
    auto recover = requiredWidget<engine::Text>("recoverText");
    // A recovery time of -1 means that there is nothing to wait for; otherwise the label goes to
    // the model together with the time.
    if (m.get_recovetime() == -1) {
        recover->setString("次数已满");
    } else {
        m.updateTimeValue(recover, m.get_recovetime());
    }
}

void JingjichangWin::initPlayerView() {
    // The figures are children of the slots' shadows, so old ones have to go first or each refresh
    // would stack another on top.
    for (auto& model : models_) {
        if (model) model->removeFromParent();
    }
    models_.clear();
    for (int i = 0; i < kSlots; ++i) {
        auto slot = requiredWidget<engine::Widget>(fmt::format("slot_{}", i + 1));
        const ArenaPlayerEntry* e = slotEntry(i);
        slot->setVisible(e != nullptr);
        // A slot without an entry stays hidden and keeps its old texts; slotEntry gives null for
        // it in challengeSlot too.
        if (!e) continue;
        engine::seekWidgetByName<engine::Text>(slot.get(), "rank")->setString(std::to_string(e->rank));
        engine::seekWidgetByName<engine::Text>(slot.get(), "fight")->setString(fmt::format("战斗力：{}", e->fightvalue));
        engine::seekWidgetByName<engine::Text>(slot.get(), "name")->setString(e->Name);
        if (auto shadow = engine::seekWidgetByName<engine::ImageView>(slot.get(), "shadow")) {
            auto model = EntityManager::instance().displayModels().createShowPlayerModel(
                shadow.get(), e->ModelId, e->weaponsModel, e->chibangModel);
            if (model) {
                const float scale = kSlotScale[static_cast<std::size_t>(i)];
                const engine::Size s = shadow->getContentSize();
                model->setScale(scale);
                // The lift shrinks with the figure: at scale 0.8 it is 100 above the shadow's
                // middle, at 0.6 it is 75.
                model->setPosition(s.width / 2, s.height / 2 + kFigureHalfHeight * scale);
            }
            // A figure that could not be created is stored as null, hence the test in the loops
            // that remove them.
            models_.push_back(model);
        }
        auto btn = engine::seekWidgetByName<engine::Button>(slot.get(), "challengeBtn");
        // The hero cannot challenge himself. The state is set both ways, because the same buttons
        // serve other entries after a refresh.
        const bool own = e->rank == myRank_;
        btn->setEnabled(!own);
        btn->setBright(!own);
    }
}

void JingjichangWin::updateWin() {
    auto& m = JingjichangModel::instance();
    topTen_ = m.getPkPlayerData();
    display_ = resort(m.getJingjichangData(), topTen_);
    // Only the first update after an opening with data still awaited takes over the model's rank;
    // later ones leave myRank_ alone.
    if (rankAwaited_) {
        rankAwaited_ = false;
        myRank_ = m.getRank();
        showRank();
    }
    initPlayerView();
    fillRankPanel();
    // fillRankPanel ends by showing the panel, so it is hidden again here: the rows are renewed
    // without the ranking popping up.
    rankPanel_->setVisible(false);
}

void JingjichangWin::challengeSlot(int i) {
    const ArenaPlayerEntry* e = slotEntry(i);
    if (!e) return;
    auto& m = JingjichangModel::instance();
    // The attempts are tested before the rank, so with none left this message appears even for a
    // closed top-ten rank.
    if (m.getTiaozhanCishu() <= 0) {
        Toast::show(kNoCountText);
        return;
    }
    if (!mayChallenge(myRank_, e->rank)) {
        Toast::show(kTopTenText);
        return;
    }
    // The shown rank goes along with the id.
    m.requestPK(e->Id, e->rank);
}

void JingjichangWin::fillRankPanel() {
    rankList_->removeAllItems();
    // Holds the row panels for as long as their views are in the list; both are emptied together
    // before the rebuild.
    rankItems_.clear();
    const auto& top = JingjichangModel::instance().getPkPlayerData();
    for (std::size_t i = 0; i < top.size(); ++i) {
        const auto& e = top[i];
        auto panel = UIPanel::create(kRankItemLayout);
        auto item = panel ? std::dynamic_pointer_cast<engine::Widget>(panel->view) : nullptr;
        // If the row layout cannot be built, filling stops and the rows added so far remain.
        if (!item) break;
        rankItems_.push_back(panel);
        auto number = engine::seekWidgetByName<engine::Text>(item.get(), "rankNum");
        auto medal = engine::seekWidgetByName<engine::ImageView>(item.get(), "rankImg");
        // Ranks 1 to 3 show a medal picture, the others their number; never both.
        if (medal) medal->setVisible(e.rank >= 1 && e.rank <= 3);
        if (medal && e.rank >= 1 && e.rank <= 3) {
            medal->loadTexture(fmt::format("ui/common_/rank_{}.png", e.rank), engine::TextureResType::File);
        }
        if (number) {
            number->setVisible(!(e.rank >= 1 && e.rank <= 3));
            number->setString(std::to_string(e.rank));
        }
        if (auto head = engine::seekWidgetByName<engine::ImageView>(item.get(), "head")) {
            head->loadTexture(fmt::format("icon/head/icon_head_{}_{}.png", e.iconId, e.Sex));
        }
        auto set = [&](const char* name, const std::string& text) {
            if (auto t = engine::seekWidgetByName<engine::Text>(item.get(), name)) t->setString(text);
        };
        set("level", fmt::format("Lv.{}", e.level));
        set("name", e.Name);
        set("guild", e.guidName);
        set("fight", std::to_string(e.fightvalue));
        if (auto btn = engine::seekWidgetByName<engine::Button>(item.get(), "challengeBtn")) {
            // Keeps the row's index and not its entry, so a tap reads the model's list as it is at
            // that moment; challengeRankRow checks the index against its size.
            btn->addClickEventListener([i](engine::Widget*) {
                if (auto win = find()) win->challengeRankRow(i);
            });
        }
        rankList_->pushBackCustomItem(item);
    }
    requiredWidget<engine::Text>("myRank")->setString(myRank_ == 0 ? std::string("我的排名： 未上榜")
                                                                   : fmt::format("我的排名：第{}名", myRank_));
    rankPanel_->setVisible(true);
}

void JingjichangWin::challengeRankRow(std::size_t row) {
    const auto& top = JingjichangModel::instance().getPkPlayerData();
    if (row >= top.size()) return;
    // A copy, so the id and rank stay valid whatever happens to the model's list during the calls
    // below.
    const auto e = top[row];
    if (!mayChallenge(myRank_, e.rank)) {
        Toast::show(kTopTenText);
        return;
    }
    rankPanel_->setVisible(false);
    JingjichangModel::instance().requestPK(e.Id, e.rank);
}

void JingjichangWin::pressRefresh() {
    auto& m = JingjichangModel::instance();
    // The model's answer decides whether the request is sent; on false the press has no effect.
    if (m.setfirstTime()) m.requestupdatePkData();
}

void JingjichangWin::pressBuy() {
    // Read once and captured below, so the amount the player confirms is also the amount checked.
    // Doubled braces in the text are fmt's escape and leave single ones around the colour marks.
    const int price = ArenaConfig::get().addPKYb;
    const std::string text =
        fmt::format("{{c=32373b}}当天挑战次数不足，是否使用{{c=eeba31}}{}{{c=32373b}}元宝购买\n", price);
    SkillModel::showTipsWin(
        text, std::string("提示"), [] { UIManager::instance().hide_window(winnames::skillResetTips); },
        [price] {
            UIManager::instance().hide_window(winnames::skillResetTips);
            auto hero = EntityManager::instance().get_player_avatar();
            // Without a hero or with too little money no request is sent, though the dialog has
            // already closed.
            if (hero && hero->purse().checkMoneyEnough(kMoneyGold, price))
                JingjichangModel::instance().requestAddCishu();
        },
        std::string("取消"), std::string("确定"));
}

void JingjichangWin::showCooldown(const std::string& text) {
    cooldown_->setVisible(true);
    cooldown_->setString(text);
}

void JingjichangWin::hideCooldown() {
    cooldown_->setVisible(false);
}

void JingjichangWin::checkInstruction() {
    if (!Utils::isFirstTime(kFirstTimeKey)) return;
    // Marked before the event goes out, so the next opening finds the key set and posts nothing.
    Utils::setFirstTime(kFirstTimeKey);
    EventSystem::instance().postEvent(kFirstTimeKey, 1);
}

void JingjichangWin::destroy() {
    auto& m = JingjichangModel::instance();
    // The model is told first, while the labels still exist; the figures are taken off their
    // shadows next, and the base class clears the window last.
    m.destroy();
    m.endTime();
    for (auto& model : models_) {
        if (model) model->removeFromParent();
    }
    models_.clear();
    GUIWindow::destroy();
}
