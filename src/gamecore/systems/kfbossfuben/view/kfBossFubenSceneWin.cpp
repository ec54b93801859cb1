/*
 * Builds the stage window's widgets once, then redraws them from values that the update methods
 * receive. Data from those updates is also kept for later clicks: updatePanel2 stores the targets
 * the three go buttons walk to, and updatePanel3 stores the owner camp that decides what a press
 * on the claim button does. All walking goes through walkTo. The countdown runs apart from the
 * panels: startTime fixes a deadline from the activity schedule, and a one-second timer redraws
 * the text until it reaches zero.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/kfbossfuben/view/kfBossFubenSceneWin.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/config/BuffConfig.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/task/model/TaskModel.h"

namespace {

constexpr float kPrizeScale = 0.8f;
constexpr float kPrizeGap = 90.0f;

std::string campName(int camp) {
    return camp == 1 ? "神" : (camp == 2 ? "魔" : "暂无");
}

}  // namespace

// The cast gives null both when no window is registered under the name and when the one found is
// of another class.
std::shared_ptr<kfBossFubenSceneWin> kfBossFubenSceneWin::find() {
    return std::dynamic_pointer_cast<kfBossFubenSceneWin>(UIManager::instance().find_window(kWindowName));
}

kfBossFubenSceneWin::kfBossFubenSceneWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                         engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    for (int i = 0; i < 3; ++i) panels_[i] = requiredWidget<engine::Widget>(fmt::format("panel{}", i + 1));
    downCount_ = requiredWidget<engine::Text>("downCount");
    const auto& conf = CrossContestConfig::kuaFuBoss();
    requiredWidget<engine::Widget>("goBtnPoint")->addClickEventListener([](engine::Widget*) {
        const auto& c = CrossContestConfig::kuaFuBoss();
        walkTo(c.step1X ? std::optional<float>(static_cast<float>(*c.step1X)) : std::nullopt,
               c.step1Y ? std::optional<float>(static_cast<float>(*c.step1Y)) : std::nullopt);
    });
    for (int i = 1; i <= 3; ++i) {
        requiredWidget<engine::Widget>(fmt::format("goBtn{}", i))->addClickEventListener([this, i](engine::Widget*) {
            // The target is read at the click, not at construction, so the button follows the
            // latest updatePanel2. Until a row has arrived for this slot the press does nothing.
            const auto& t = targets_[static_cast<std::size_t>(i - 1)];
            if (t) walkTo(static_cast<float>(t->first), static_cast<float>(t->second));
        });
        requiredWidget<engine::Widget>(fmt::format("rankBtn{}", i))->addClickEventListener(
            [](engine::Widget*) { UIManager::instance().showWindow(winnames::kfBossFubenSceneRankWin); });
    }
    requiredWidget<engine::Widget>("getGuishuBtn")->addClickEventListener([this](engine::Widget*) { onClaim(); });

    auto prize = requiredWidget<engine::Widget>("rewardPanel3");
    prize->removeAllChildren();
    float x = 0.0f;
    for (const auto& award : conf.awards) {
        auto slot = BagSlot::create();
        slot->setAwardData(award);
        slot->view->setScale(kPrizeScale);
        slot->view->setPosition({x, 0.0f});
        prize->addChild(slot->view);
        // The panel is given only the slot's view, so the window keeps the slot objects themselves
        // here.
        slots_.push_back(slot);
        x += kPrizeGap;
    }
    startTime();
    updateJifen();
}

kfBossFubenSceneWin::~kfBossFubenSceneWin() = default;

void kfBossFubenSceneWin::destroy() {
    // Each tick captures this and writes to downCount_, so the timer stops before the base class
    // tears the window down.
    downCountTimer_.stop();
    GUIWindow::destroy();
}

// ---- panels ----

void kfBossFubenSceneWin::switchPanel() {
    const int stage = kfBossFubenModel::instance().currentSceneIndex();
    // Stage 0 passes this test and matches no panel, so all three are hidden. A stage outside 0 to
    // 3 leaves the panels as they were.
    if (stage < 0 || stage > 3) return;
    for (int i = 1; i <= 3; ++i) panels_[i - 1]->setVisible(stage == i);
    // A window built while the activity was not running gets a zero deadline, and its countdown
    // ends at once. Reaching stage 1 reads the schedule afresh, while a countdown still running is
    // left alone.
    if (stage == 1 && !counting()) startTime();
}

std::string kfBossFubenSceneWin::buffBonus(int buffId, int buffLv, double scale) {
    const auto* row = BuffConfig::getBuffConfig(buffId);
    // Levels count from 1, so level 1 reads levels[0]. The test for zero or less comes before the
    // cast, which would turn a negative level into a huge index.
    if (!row || buffLv <= 0 || static_cast<std::size_t>(buffLv) > row->levels.size()) return "0%";
    const auto& level = row->levels[static_cast<std::size_t>(buffLv - 1)];
    if (level.attri.empty()) return "0%";
    // Fourteen significant digits hide floating-point residue: 0.07 times 100 is 7.000000000000001
    // as a double but prints as "7%".
    return fmt::format("{:.14g}%", level.attri.front().value * scale);
}

void kfBossFubenSceneWin::updatePanel1(int kills, int buffLv) {
    requiredWidget<engine::Text>("waveNum")->setString(std::to_string(kills));
    // Stage 1 divides the attribute value by 100, so 1500 shows as "15%". Stage 2 multiplies by
    // 100 instead, so there 0.15 gives the same text.
    requiredWidget<engine::Text>("buffAddNum")
        ->setString(buffBonus(CrossContestConfig::kuaFuBoss().step1Buff, buffLv, 1.0 / 100.0));
}

void kfBossFubenSceneWin::updatePanel2(const std::vector<KfBossTarget>& rows, int buffLv) {
    // With fewer than three rows the remaining slots keep their earlier text, mark and target;
    // rows after the third are ignored.
    for (std::size_t i = 0; i < 3 && i < rows.size(); ++i) {
        const auto& row = rows[i];
        const int slot = static_cast<int>(i) + 1;
        requiredWidget<engine::Text>(fmt::format("xainzhongText{}", slot))->setString("阵营：" + campName(row.guildCamp));
        if (auto go = requiredWidget<engine::Button>(fmt::format("goBtn{}", slot))) {
            // A monster without a configured name is shown by its id.
            go->setTitleText(MonsterConfig::getMonsterName(row.id).value_or(std::to_string(row.id)));
        }
        targets_[i] = std::make_pair(row.x, row.y);
        requiredWidget<engine::Widget>(fmt::format("beKillPic{}", slot))->setVisible(row.haveKill == 1);
    }
    requiredWidget<engine::Text>("buffAddNum2")
        ->setString(buffBonus(CrossContestConfig::kuaFuBoss().step2Buff, buffLv, 100.0));
}

void kfBossFubenSceneWin::updatePanel3(int hp, int ownerCamp, const std::string& ownerName, bool mine) {
    requiredWidget<engine::Text>("currentBossHpText")->setString(fmt::format("洪荒巨兽剩余血量：{}%", hp));
    // Kept for onClaim, which asks the server when the camp is not 0 and walks to the boss
    // otherwise.
    thirdGuildCamp_ = ownerCamp;
    requiredWidget<engine::Text>("guishuGuildText")->setString("归属阵营：" + campName(ownerCamp));
    requiredWidget<engine::Text>("guishuRoleText")
        ->setString(ownerName.empty() ? std::string("当前归属人：暂无") : "当前归属人：" + ownerName);
    requiredWidget<engine::Widget>("myGuishuText")->setVisible(mine);
    requiredWidget<engine::Widget>("getGuishuBtn")->setVisible(!mine);
}

void kfBossFubenSceneWin::noOwner() {
    thirdGuildCamp_ = 0;
    requiredWidget<engine::Text>("guishuGuildText")->setString("归属阵营：" + campName(0));
    requiredWidget<engine::Text>("guishuRoleText")->setString("当前归属人：暂无");
    requiredWidget<engine::Widget>("myGuishuText")->setVisible(false);
    requiredWidget<engine::Widget>("getGuishuBtn")->setVisible(true);
    // The camp was set to 0 above, so this call takes the walking branch. With the old camp still
    // stored it would send the claim request again.
    onClaim();
}

void kfBossFubenSceneWin::updateJifen() {
    const auto text = fmt::format("我的积分:{}", kfBossFubenModel::instance().myJifen());
    // All three panels get the score, hidden ones included, so switchPanel need not refresh it.
    for (int i = 1; i <= 3; ++i) requiredWidget<engine::Text>(fmt::format("myJifenText{}", i))->setString(text);
}

// ---- buttons ----

void kfBossFubenSceneWin::walkTo(std::optional<float> x, std::optional<float> y) {
    TaskModel::instance().runToDest(x, y, [] {
        // The HUD is looked up on arrival because it may have closed during the walk.
        if (auto hud = MainPanel::find()) hud->autoFight();
    });
}

void kfBossFubenSceneWin::onClaim() {
    if (thirdGuildCamp_.value_or(0) != 0) {
        kfBossFubenModel::instance().askAttackGuishuInfo();
        return;
    }
    // The boss index is found on the first claim that needs it and then kept for the window's
    // life. A result of 0 counts as not found and is asked for again next time.
    if (thirdBossIndex_.value_or(0) == 0) thirdBossIndex_ = kfBossFubenModel::instance().getBossIndexByWday();
    const auto& bosses = kfBossFubenModel::getBossCfg();
    const int at = *thirdBossIndex_;
    // The index counts from 1, so index 2 reads bosses[1]. An index outside the list ends the
    // claim without a walk.
    if (at < 1 || static_cast<std::size_t>(at) > bosses.size()) return;
    const auto& boss = bosses[static_cast<std::size_t>(at - 1)];
    walkTo(static_cast<float>(boss.x), static_cast<float>(boss.y));
}

// ---- countdown ----

double kfBossFubenSceneWin::runLeft() {
    const auto schedule = kfBossFubenModel::instance().getKfBossFubenActivityInfos();
    if (!schedule || schedule->status != 2) return 0.0;
    return std::max(0.0, schedule->remaining);
}

void kfBossFubenSceneWin::startTime() {
    // Keeps a running countdown and its deadline, so repeated calls do no harm.
    if (counting()) return;
    // The end of the run, fixed now; each tick reads the game clock against it.
    deadline_ = GameModel::instance().getServerTimeStamp() + runLeft();
    auto show = [this] {
        // Subtracting from a fixed deadline keeps late ticks from adding up: with 90 seconds left
        // at server time 1000 the deadline is 1090, and a tick at 1030 shows 60 however many ticks
        // came before.
        const double left = std::max(0.0, deadline_ - GameModel::instance().getServerTimeStamp());
        downCount_->setString(Utils::second_to_24time_str2(left, false));
        return left;
    };
    // Draws the time at once, since the first tick comes only after a second.
    show();
    downCountTimer_.start(1.0f, [this, show](float) {
        if (show() <= 0.0) downCountTimer_.stop();
    });
}
