/*
 * Keeps the task progress and boss timer of the activity and shows them in the main HUD's quest
 * area. Server replies arrive through the callbacks set in initbaguamijingProtocol: progress goes
 * to updateData, the time reply opens the panel through showMainPanel, and the boss time restarts
 * the countdown. The getters read the config table on first use. Table rows, progress entries and
 * HUD widgets are matched by position, with task numbers starting at 1. Taps on the panel come
 * back through clickTask and clickBoss, which claim a reward or send the hero walking.
 */
#include "gamecore/systems/baguamijing/model/baguamijingmodel.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "config/TableFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/jingjichang/model/JingjichangModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/rule/model/rulemodel.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "native/net/NetPacket.h"

namespace {

// The system number shared by the replies registered below and by the reward request in getReward.
constexpr int kSys = 26;
constexpr engine::Color4B kRed{196, 28, 28, 255};
constexpr engine::Color4B kGreen{133, 244, 138, 255};
constexpr const char* kClaimImage = "ui/common_/btn_yellow_small_most.png";
constexpr const char* kPanel = "baguaPanel";
constexpr float kBossSlotScale = 0.4f;

template <typename T = engine::Widget>
std::shared_ptr<T> hudWidget(const std::shared_ptr<MainPanel>& hud, const std::string& name) {
    // Without a HUD the result is null, so callers need to test only the widget.
    return hud ? hud->seekWidgetByName<T>(name) : nullptr;
}

std::optional<BaguaArea> areaOf(const nlohmann::json& row) {
    auto it = row.find("bornArea");
    // An area needs at least four elements, and the first four have to be numbers; further
    // elements are ignored.
    if (it == row.end() || !it->is_array() || it->size() < 4) return std::nullopt;
    for (std::size_t i = 0; i < 4; ++i) {
        if (!(*it)[i].is_number()) return std::nullopt;
    }
    return BaguaArea{(*it)[0].get<double>(), (*it)[1].get<double>(), (*it)[2].get<double>(), (*it)[3].get<double>()};
}

// Walks the hero all the way to a map point, then runs done. The walk does
// not stop for the creatures it passes: the hero may stand among the beasts
// of another row, which must not keep it from the place it was sent to.
void walkTo(double tileX, double tileY, std::function<void()> done) {
    auto hero = EntityManager::instance().get_player_avatar();
    // Without a hero there is no walk, and done does not run.
    if (!hero) return;
    // Table positions are in tiles; multiplying by kTile turns them into the map units the walk
    // takes.
    ActionCommond::moveToKillTarget(hero, static_cast<float>(tileX * baguamijingmodel::kTile),
                                    static_cast<float>(tileY * baguamijingmodel::kTile), std::move(done), std::nullopt);
}

void fightHere() {
    // The HUD is looked up on arrival, since it may have gone or been replaced during the walk.
    if (auto hud = MainPanel::find()) hud->autoFight();
}

// Walks to the nearest collectable and gathers once; false when there is none.
bool collectNearest() {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return false;
    auto target = EntityManager::instance().find_nearest_target_by_type(hero.get(), EntityConfig::TYPE_COLLECTABLE);
    if (!target) return false;
    // Gathering needs the hero beside the herb: the quest's own collect walks
    // on to it and binds the collect panel to it.
    TaskModel::instance().collectNear(target->getID(), 1, true);
    return true;
}

}  // namespace

void baguamijingmodel::initbaguamijingProtocol() {
    auto on = [](int sub, void (baguamijingmodel::*read)(native::NetPacket&)) {
        // Each reply goes to the model through instance(), so the callback keeps only the member
        // function and no object pointer.
        PacketDispatcher::register_protocol_callback(kSys, sub,
                                                     [read](const ProtocolArgs& a) { (instance().*read)(a.pack()); });
    };
    on(122, &baguamijingmodel::receivebaguamijingData);
    on(123, &baguamijingmodel::receivebaguamijingTime);
    on(125, &baguamijingmodel::receivebaguamijingBossTime);
}

// ---- table ----

void baguamijingmodel::reloadConfig() {
    // The getters return at once while this flag is set, so it has to be cleared for the table to
    // be read again. The task and award vectors are refilled in place: references to their old
    // elements do not survive this.
    tableRead_ = false;
    readTable();
}

void baguamijingmodel::readTable() {
    if (tableRead_) return;
    // The flag is set before the file is read, so a failed read is not repeated by every getter;
    // the values stay empty until reloadConfig. The old ones are cleared first for the same
    // reason: a failed reload must not leave rows of the last table.
    tableRead_ = true;
    tasks_.clear();
    areas_.clear();
    bossArea_.reset();
    bossAwards_.clear();
    fubenId_.reset();
    sceneId_.reset();
    const auto conf = tablefile::readObject(kConfFile, "baguamijingmodel:");
    if (!conf) return;
    fubenId_ = tablefile::int32(*conf, "fbId");
    sceneId_ = tablefile::int32(*conf, "sceneId");
    if (auto it = conf->find("taskConf"); it != conf->end() && it->is_array()) {
        for (const auto& r : *it) {
            if (!r.is_object()) continue;
            tasks_.push_back({tablefile::int32(r, "taskType").value_or(0), tablefile::int32(r, "TargetId").value_or(0),
                              tablefile::int32(r, "TargetCount").value_or(0), tablefile::text(r, "desc").value_or(""),
                              tablefile::text(r, "reward_desc").value_or("")});
        }
    }
    if (auto it = conf->find("monsterConf"); it != conf->end() && it->is_array()) {
        // A bad row still takes its place with a default area, because areas are found by task
        // number: if row 2 were dropped, task 2 would be sent to the area of row 3.
        for (const auto& r : *it) areas_.push_back(r.is_object() ? areaOf(r).value_or(BaguaArea{}) : BaguaArea{});
    }
    // Only the first boss row is used. Its awards are read even when its area is unusable.
    if (auto it = conf->find("bossConf"); it != conf->end() && it->is_array() && !it->empty() &&
                                          (*it)[0].is_object()) {
        bossArea_ = areaOf((*it)[0]);
        bossAwards_ = tablefile::awards((*it)[0], "awards");
    }
}

std::optional<int> baguamijingmodel::getFubenId() {
    readTable();
    return fubenId_;
}

std::optional<int> baguamijingmodel::getSceneId() {
    readTable();
    return sceneId_;
}

const std::vector<BaguaTaskRow>& baguamijingmodel::getTasks() {
    readTable();
    return tasks_;
}

std::optional<std::pair<double, double>> baguamijingmodel::getBossPositionByIndex(int index) {
    readTable();
    // Task numbers start at 1: with three areas, 0 and 4 both give nothing.
    if (index < 1 || static_cast<std::size_t>(index) > areas_.size()) return std::nullopt;
    const auto& a = areas_[static_cast<std::size_t>(index - 1)];
    // The centre of the area: x from 10 to 20 and y from 30 to 50 give (15, 40).
    return std::pair{(a.x1 + a.x2) / 2, (a.y1 + a.y2) / 2};
}

std::optional<std::pair<double, double>> baguamijingmodel::getBossBornPoint() {
    readTable();
    if (!bossArea_) return std::nullopt;
    // The boss point is the corner (x1, y1) of its area, not the centre used for the task rows.
    return std::pair{bossArea_->x1, bossArea_->y1};
}

const std::vector<AwardRecord>& baguamijingmodel::getBossAwards() {
    readTable();
    return bossAwards_;
}

// ---- replies ----

void baguamijingmodel::receivebaguamijingData(native::NetPacket& p) {
    // The argument is the size of one entry, 1 + 2 + 1 = 4 bytes, and has to follow the three
    // reads in the loop.
    const std::size_t n = p.readCount<std::uint8_t>(1 + 2 + 1);
    std::vector<TaskProgress> list;
    for (std::size_t i = 0; i < n; ++i) {
        TaskProgress t;
        t.index = p.readByte();
        // A negative count from the packet is stored as 0.
        t.target = std::max<int>(0, p.readShort());
        t.isgetreWard = p.readByte();
        list.push_back(t);
    }
    // The finished list replaces the old one whole; entries are not merged.
    data = std::move(list);
    // Tells a reply with no entries from no reply yet; updateData and clickTask do nothing before
    // it is set.
    hasData_ = true;
    updateData();
}

void baguamijingmodel::receivebaguamijingTime(native::NetPacket& p) {
    // The two reads follow the packet's order, the activity's remaining time before the boss time,
    // and must not be swapped.
    const int remaining = p.readInt();
    const int boss = p.readInt();
    time = boss;
    fubentime = remaining;
    // The boss time is stored before this call because the delayed step started in showMainPanel
    // takes it from there.
    showMainPanel();
    JingjichangModel::instance().ShowCountdown(std::max(0, remaining));
}

void baguamijingmodel::receivebaguamijingBossTime(native::NetPacket& p) {
    time = p.readInt();
    startUpdateTime(time);
}

// ---- HUD ----

void baguamijingmodel::showMainPanel() {
    // Set before the HUD is looked for, so the activity counts as entered even when no HUD is
    // there to show it.
    enterActivity = true;
    auto hud = MainPanel::find();
    if (!hud) return;
    hud->takeQuestArea(kTitle, kPanel);
    const auto& tasks = getTasks();
    for (int i = 1; i <= kTasks; ++i) {
        // When the table has fewer rows than kTasks, the spare rows get empty texts rather than
        // keeping old ones.
        const auto* task = static_cast<std::size_t>(i) <= tasks.size() ? &tasks[static_cast<std::size_t>(i - 1)] : nullptr;
        auto name = hudWidget<engine::Text>(hud, fmt::format("Text_bagua_task_name{}", i));
        auto state = hudWidget<engine::Text>(hud, fmt::format("Text_bagua_task_state{}", i));
        if (name) name->setString(task ? task->desc : "");
        if (auto reward = hudWidget<engine::Text>(hud, fmt::format("Text_bagua_reward{}", i))) {
            reward->setString(task ? "奖励:" + task->reward_desc : "");
        }
        if (state) {
            state->setTextColor(kRed);
            if (name) {
                // Puts the state 6 units right of the name's right edge: a name at x = 100, 80
                // wide, gives 186 with anchor 0 and 146 with anchor 0.5. The name's text has to be
                // set before this, as its width is read here.
                state->setPositionX(name->getPositionX() +
                                    name->getContentSize().width * (1.0f - name->getAnchorPoint().x) + 6.0f);
            }
        }
        if (auto done = hudWidget(hud, fmt::format("Image_task_state{}", i))) done->setVisible(false);
        if (auto btn = hudWidget(hud, fmt::format("Button_task{}", i))) {
            btn->addClickEventListener([i](engine::Widget*) { instance().clickTask(i); });
        }
    }
    if (auto boss = hudWidget(hud, "Button_task5")) {
        boss->addClickEventListener([](engine::Widget*) { instance().clickBoss(); });
        // The boss button stays hidden until the countdown has run out and shows it.
        boss->setVisible(false);
    }
    if (auto rule = hudWidget(hud, "Button_question")) {
        rule->addClickEventListener([](engine::Widget*) { rulemodel::instance().showActivityRuleWin(kActivityId); });
    }
    if (auto strip = hudWidget(hud, "Image_task_5")) {
        // The panel can be shown more than once, so the old slots are removed first or the awards
        // would pile up. bossSlots_ holds the slot objects whose views are in the strip.
        strip->removeAllChildren();
        bossSlots_.clear();
        // Slots are anchored at their middle, so the first centre is half a scaled slot in. For a
        // slot size of 80 the scaled width is 32: centres at 16, 52, 88, with gaps of 4.
        float x = BagSlot::kSlotSize * kBossSlotScale / 2;
        for (const auto& award : getBossAwards()) {
            auto slot = BagSlot::create();
            slot->setAwardData(award);
            slot->view->setAnchorPoint({0.5f, 0.5f});
            slot->view->setScale(kBossSlotScale);
            slot->view->setPosition({x, strip->getContentSize().height / 2});
            strip->addChild(slot->view);
            bossSlots_.push_back(std::move(slot));
            x += BagSlot::kSlotSize * kBossSlotScale + 4;
        }
    }
    // The rows take the state of the progress already received.
    updateData();
    // The boss time is read when the delay ends, so a newer value received meanwhile is the one
    // used.
    delay_.start(kBossCountdownDelay, [](float) {
        auto& m = instance();
        if (m.time) m.startUpdateTime(m.time);
    });
}

void baguamijingmodel::updateData() {
    auto hud = MainPanel::find();
    // Progress and HUD can come in either order: the reply calls this method and so does
    // showMainPanel, and the call that finds both fills the rows.
    if (!hasData_ || !hud) return;
    const auto& tasks = getTasks();
    for (int i = 1; i <= kTasks; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        if (at >= data.size() || at >= tasks.size()) continue;
        const auto& entry = data[at];
        const auto& task = tasks[at];
        auto state = hudWidget<engine::Text>(hud, fmt::format("Text_bagua_task_state{}", i));
        auto btn = hudWidget<engine::Button>(hud, fmt::format("Button_task{}", i));
        auto done = hudWidget(hud, fmt::format("Image_task_state{}", i));
        if (state) state->setString(fmt::format("{}/{}", entry.target, task.TargetCount));
        // A row at its target, such as 5/5, turns green. With its reward claimed it shows the done
        // mark instead of the button; otherwise the button becomes the claim button.
        if (entry.target >= task.TargetCount) {
            if (state) state->setTextColor(kGreen);
            if (entry.isgetreWard == 1) {
                if (btn) btn->setVisible(false);
                if (done) done->setVisible(true);
            } else {
                if (btn) {
                    btn->setVisible(true);
                    btn->setTitleText("领取");
                    btn->loadTextureNormal(kClaimImage);
                }
                if (done) done->setVisible(false);
            }
        } else if (state) {
            state->setTextColor(kRed);
        }
    }
}

std::string baguamijingmodel::bossTimeText(double seconds) {
    // A tick a little longer than a second can take the rest below zero, which is shown as zero.
    return Utils::second_to_24time_str2(seconds < 0 ? 0 : seconds, true);
}

void baguamijingmodel::startUpdateTime(std::optional<int> seconds) {
    // The old countdown stops first, before the HUD test, so a new time does not run beside it and
    // none goes on without a HUD.
    downCountTimer.stop();
    auto hud = MainPanel::find();
    if (!hud) return;
    const int value = seconds.value_or(0);
    if (value > 0) {
        if (auto boss = hudWidget(hud, "Button_task5")) boss->setVisible(false);
    }
    left_ = value;
    // A value of 2 shows about 1 and then 0 on the first two ticks; the third finds nothing left,
    // writes "已刷新" and shows the boss button. A value of 0 gets there on the first tick.
    downCountTimer.start(1.0f, [this](float dt) {
        auto hud = MainPanel::find();
        if (!hud) {
            downCountTimer.stop();
            return;
        }
        auto text = hudWidget<engine::Text>(hud, "Text_bagua_time");
        if (left_ <= 0) {
            downCountTimer.stop();
            if (text) text->setString("已刷新");
            if (auto boss = hudWidget(hud, "Button_task5")) boss->setVisible(true);
            return;
        }
        left_ -= dt;
        if (text) text->setString(bossTimeText(left_));
    });
}

void baguamijingmodel::destroy() {
    downCountTimer.stop();
    // Without this the delayed step could start the countdown again after the panel was left.
    delay_.cancel();
}

void baguamijingmodel::hidebaguaLayer() {
    if (!enterActivity) return;
    auto hud = MainPanel::find();
    // Without a HUD the flag stays set, so a later call can still give the quest area back.
    if (!hud) return;
    enterActivity = false;
    hud->giveQuestAreaBack(kPanel);
    destroy();
}

// The index is the task number counted from 1, as clickTask passes it.
void baguamijingmodel::getReward(int index) { PacketDispatcher::send_protocol(kSys, 124, {index}); }

void baguamijingmodel::clickTask(int i) {
    if (!hasData_) return;
    const auto& tasks = getTasks();
    const auto at = static_cast<std::size_t>(i - 1);
    // For i = 0 the unsigned position above wraps to a huge value; this test comes before anything
    // is indexed with it.
    if (i < 1 || at >= data.size() || at >= tasks.size()) return;
    const auto& entry = data[at];
    const auto& task = tasks[at];
    // A finished task only claims its reward, or does nothing once claimed. It returns before
    // stopAutoFight, so claiming does not break off a fight.
    if (entry.target >= task.TargetCount) {
        if (entry.isgetreWard != 1) getReward(i);
        return;
    }
    MainPanel::stopAutoFight();
    const auto centre = getBossPositionByIndex(i);
    if (task.taskType == 1) {
        // Task type 1 gathers: something collectable nearby is taken at once. Only when there is
        // none does the hero walk to the centre of the task's area and try again there.
        if (collectNearest() || !centre) return;
        walkTo(centre->first, centre->second, [] { collectNearest(); });
        return;
    }
    // Other task types walk to the area's centre and start the auto fight on arrival; without an
    // area the hero stays where it is.
    if (centre) walkTo(centre->first, centre->second, fightHere);
}

void baguamijingmodel::clickBoss() {
    MainPanel::stopAutoFight();
    // The old auto fight is stopped before the walk, and fightHere starts it again at the boss
    // point.
    if (const auto at = getBossBornPoint()) walkTo(at->first, at->second, fightHere);
}

void baguamijingmodel::fini() {
    enterActivity = false;
    data.clear();
    // With the flag down, updateData and clickTask do nothing until the next progress reply. The
    // config table stays read.
    hasData_ = false;
    destroy();
}
