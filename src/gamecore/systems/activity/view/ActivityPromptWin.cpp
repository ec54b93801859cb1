/*
 * Lists what the player can join right now, one row per event with a join button, gathered from
 * the models of several systems. initView fills the list once the constructor has found it; each
 * source adds rows through row() and binds its own handler. Several handlers first call
 * inDungeonToast, which stops the join inside a dungeon. cleared_ links clearAll, initView and
 * closeWin: once set, timed activities are no longer listed and closing also hides the activity
 * icon in the chat.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/activity/view/ActivityPromptWin.h"

#include <set>

#include <fmt/format.h>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/activity/view/ActivityHallDetail.h"
#include "gamecore/systems/biaobai/model/biaoBaiModel.h"
#include "gamecore/systems/biaobai/view/biaoBaiWins.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "gamecore/systems/lingdi/model/DifferentFruitModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/marry/model/MarryModel.h"
#include "gamecore/systems/shoulingjingdi/model/shoulingjingdimodel.h"
#include "outside/YaoShouLieShaWin.h"
#include "outside/yaoshoulieshamodel.h"

namespace {

bool enabledFeature(int id) { return GameSysModel::instance().isSysEnabled(id); }

// Without a chat model the message is dropped silently, so callers need no check of their own.
void promptToast(const std::string& text) {
    if (ChatModel::exists()) ChatModel::instance().showText(text);
}

void hideIcon() {
    if (ChatModel::exists()) ChatModel::instance().hideActivityIcon();
}

// The dungeon check of the joins: inside a dungeon a toast and nothing else.
bool inDungeonToast() {
    // A current dungeon of 0 or less means the player is outside. True means the join is refused
    // and the toast shown, so the caller has to return at once.
    if (SceneManager::instance().get_cur_fuben() <= 0) return false;
    promptToast(ActivityPromptWin::kInDungeon);
    return true;
}

}  // namespace

ActivityPromptWin::ActivityPromptWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                     engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // Found before initView runs, because row() appends to this list.
    list_ = requiredWidget<engine::ListView>("ListView_item");
    requiredWidget<engine::Widget>("button_Close")->addClickEventListenerEx([this](engine::Widget*) { closeWin(); });
    requiredWidget<engine::Widget>("Button_1")->addClickEventListenerEx([this](engine::Widget*) { clearAll(); });
    initView();
}

std::shared_ptr<ActivityPromptWin> ActivityPromptWin::find() {
    return std::dynamic_pointer_cast<ActivityPromptWin>(UIManager::instance().find_window(kWindowName));
}

// Appends the panel to the list and to rows_, which must stay in step, and returns it so that the
// caller can bind the join button.
std::shared_ptr<engine::Widget> ActivityPromptWin::row(const std::string& title, const std::string& text) {
    auto panel = activityview::takePanel(kRowLayout, "Panel_1");
    activityview::setText(panel.get(), "Text_title", title);
    activityview::setText(panel.get(), "Text_data", text);
    list_->pushBackCustomItem(panel);
    rows_.push_back(panel);
    return panel;
}

// Rebuilds everything from the models' present data, so a second call does not double the rows.
// The order of the blocks is the order on screen.
void ActivityPromptWin::initView() {
    list_->removeAllItems();
    rows_.clear();
    // A row layout without a join button is still shown, just without a handler.
    auto join = [](const std::shared_ptr<engine::Widget>& panel, std::function<void()> fn) {
        if (auto b = activityview::childOf(panel.get(), "Button_join")) {
            b->addClickEventListenerEx([fn = std::move(fn)](engine::Widget*) { fn(); });
        }
    };
    // Clearing suppresses the timed activities only; the sources below are judged by their own
    // data.
    if (!cleared_) {
        for (const auto& record : activitymodel::instance().getActivityLimiData()) {
            if (record.state != 2 || !enabledFeature(record.systemId)) continue;
            // The id is copied and the record looked up again on the tap, because the record may
            // have changed or gone by then.
            const int id = record.id;
            join(row(record.name, "活动即将开始，是否前往参加"), [this, id] { joinTimed(id); });
        }
    }
    if (enabledFeature(SystemIDS::siShoulingjingdi) && shoulingjingdimodel::exists()) {
        const auto& ground = shoulingjingdimodel::instance();
        for (const auto& [floor, boss] : ground.noticeData) {
            // Only floors the player follows get a row. The handler copies the floor, as the loop
            // variable is gone when the button is tapped.
            if (!ground.isFollowed(floor)) continue;
            join(row(fmt::format("首领禁地第{}层首领已经刷新", floor), kBegun), [this, floor] {
                if (inDungeonToast()) return;
                hideIcon();
                UIManager::instance().showWindow(winnames::shoulingjingdiWin, floor);
                closeWin();
            });
        }
    }
    // The flag picks the data source: false for the tower, true for the altar. Each has its own
    // feature switch.
    if (enabledFeature(SystemIDS::siZhenmota)) addBossRows(false);
    if (enabledFeature(SystemIDS::siKillBoss)) addBossRows(true);
    if (ChatModel::exists() && ChatModel::instance().newVersion()) {
        // Makes one row per notice with the same text and action, so three notices give three
        // equal rows.
        for (std::size_t i = 0; i < ChatModel::instance().anchorRoom().GetAnchorNoticeData().size(); ++i) {
            join(row("主播上线了", "您关注的主播已经上线啦~快前往收听吧！"), [this] {
                auto chat = std::dynamic_pointer_cast<ChatWin>(UIManager::instance().showWindow(ChatWin::kWindowName));
                // The chat may fail to open or be of another type; the prompt closes either way.
                if (chat) {
                    chat->updateBtns(6);
                    chat->OnClickChannelAnchor();
                }
                closeWin();
            });
        }
    }
    if (DifferentFruitModel::exists() && DifferentFruitModel::instance().getIsNeedTip()) {
        join(row("异果守护", "异果进入蕴灵期, 是否前往守护？"), [] {
            if (inDungeonToast()) return;
            DifferentFruitModel::instance().requestProtectFruit();
        });
    }
    if (MarryModel::exists() && MarryModel::instance().getNeedHunYanTip()) {
        for (const auto& feast : MarryModel::instance().getHunYanList()) {
            // Copied out of the feast, because the list it lives in can be emptied by clearAll
            // while the window exists.
            const auto handle = feast.fbHandel;
            join(row("参加婚宴", fmt::format("{}和{}的婚宴举行中", feast.playerName1, feast.playerName2)), [handle] {
                if (inDungeonToast()) return;
                MarryModel::instance().requestIntoHunYan(handle);
            });
        }
    }
    if (biaoBaiModel::exists() && biaoBaiModel::instance().isBeBiaoBaiFlag()) {
        join(row("表白墙", "有玩家向你表白, 是否前往查看？"), [] {
            auto wall = std::dynamic_pointer_cast<biaoBaiMainWin>(
                UIManager::instance().showWindow(winnames::biaoBaiMainWin));
            if (wall) wall->openTab(2);
        });
    }
}

// Brings both sources into one list of index and seconds, then filters it. A boss gets a row if
// its timer has run out, the player may fight it, its floor is followed and that floor has no row
// yet.
void ActivityPromptWin::addBossRows(bool altar) {
    auto& hunt = yaoshoulieshamodel::instance();
    struct Boss {
        int index, seconds;
    };
    std::vector<Boss> bosses;
    if (altar) {
        const auto& times = hunt.getFengMoFubenTime();
        // The altar's times carry no id, so the index is the place in the list counted from 1.
        for (std::size_t i = 0; i < times.size(); ++i) bosses.push_back({static_cast<int>(i) + 1, times[i]});
    } else {
        for (const auto& b : hunt.getAllZhenYaoData()) bosses.push_back({b.id, b.time});
    }
    std::set<int> made;
    for (const auto& boss : bosses) {
        if (boss.seconds > 0 || !hunt.isCanPlayerThisBoss(boss.index, altar)) continue;
        // The tower uses two lookups: this one gives the key for the follow setting, the one below
        // gives the floor that is shown and entered. For the altar both are the same number.
        const int followFloor = altar ? hunt.getFengMoCengByIndex(boss.index) : hunt.getZhaoyaoCengByIndex(boss.index);
        const auto& follow = altar ? hunt.CheckBox_FengMoNotice : hunt.CheckBox_ZhenYaoNotice;
        const auto it = follow.find(followFloor);
        // A floor with no entry in the map counts as not followed.
        if (it == follow.end() || !it->second) continue;
        const int floor = altar ? followFloor : hunt.getZhenyaoCengByIndex(boss.index);
        // Two spawned bosses on floor 3 give a single row. The floor is recorded only after the
        // other tests, so a boss that was filtered out does not block a later one.
        if (!made.insert(floor).second) continue;
        const auto title = (altar ? "封魔坛第" : "镇妖塔第") + std::to_string(floor) + "层妖兽已经刷新";
        auto panel = row(title, kBegun);
        if (auto b = activityview::childOf(panel.get(), "Button_join")) {
            b->addClickEventListenerEx([this, altar, floor](engine::Widget*) {
                if (inDungeonToast()) return;
                auto win = std::dynamic_pointer_cast<YaoShouLieShaWin>(
                    UIManager::instance().showWindow(YaoShouLieShaWin::kWindowName));
                if (win) win->enterWin(altar, floor);
                // The window is told its floor first, then the data for that floor is requested.
                // Closing this prompt comes last.
                auto& model = yaoshoulieshamodel::instance();
                if (altar) {
                    model.requestFengMoData(floor);
                } else {
                    model.requestgetZhenmoData(floor);
                }
                hideIcon();
                closeWin();
            });
        }
    }
}

// Checks everything again at the time of the tap. A vanished record ends silently, a disabled
// feature or a dungeon ends with a toast, and in all three cases the prompt and the icon stay.
void ActivityPromptWin::joinTimed(int id) {
    auto* record = activitymodel::instance().getTimedRecord(id);
    if (!record) return;
    if (!enabledFeature(record->systemId)) {
        promptToast(kNoLevel);
        return;
    }
    if (inDungeonToast()) return;
    // A record's own click handler replaces the general enter request; the two are never both run.
    if (record->click) {
        record->click(id);
    } else {
        activitymodel::instance().reqEnterActivity(id);
    }
    hideIcon();
    closeWin();
}

// A second call only shows the toast. The first sets cleared_ before closing and also empties the
// model's wedding list, so those feasts are not offered again from the old data.
void ActivityPromptWin::clearAll() {
    if (cleared_) {
        promptToast(kEmpty);
        return;
    }
    cleared_ = true;
    list_->removeAllItems();
    rows_.clear();
    if (MarryModel::exists()) MarryModel::instance().clearHunYanList();
    hideIcon();
    closeWin();
}

// An ordinary close keeps the activity icon, so the player can come back to the prompt; after
// clearing it is hidden.
void ActivityPromptWin::closeWin() {
    if (cleared_) hideIcon();
    UIManager::instance().hide_window(kWindowName);
}
