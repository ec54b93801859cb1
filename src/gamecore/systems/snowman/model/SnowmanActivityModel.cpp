/*
 * Holds the event's state as the server last sent it and passes changes on to the activity window,
 * the main panel and the event button. A request goes out without a result; its reply is read
 * field by field in init_protocol(), stored by one of the on...Data() methods and then drawn if
 * the view concerned is open. Gifts and rounds come from a table file that is read once, at first
 * use. The red dot is worked out anew after new event data and after item changes, and
 * checkIsOpen() adds the button before marking it.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/snowman/model/SnowmanActivityModel.h"

#include <algorithm>

#include "common/helpers/CustomEvent.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "config/TableFile.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/snowman/view/KillSnowBossWin.h"
#include "gamecore/systems/snowman/view/SnowmanActivityWin.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "outside/OperationalActivitiesConfig.h"
#include "outside/yunyingtimemodel.h"

namespace {

constexpr const char* kOwner = "SnowmanActivityModel:";
// The smallest records of the raw replies (a string is at least its 2-byte length).
constexpr std::size_t kTierBytes = 4 + 4 + 1;
// Ten bytes for the bind, count, id and type that reply 70 carries per award. These sizes have to
// follow the reads in init_protocol(): a field added there must be added here too.
constexpr std::size_t kAwardBytes = 1 + 4 + 4 + 1;
constexpr std::size_t kHurtBytes = 4 + 1 + 2 + 4;
constexpr std::size_t kRankBytes = 1 + 1 + 1 + 2 + 4 + 4;

struct Table {
    std::vector<SnowmanGift> gifts;
    std::vector<SnowmanRound> rounds;
};

// A missing or malformed list gives no tiers, and entries that are not objects are skipped. A tier
// without "max" gets 0 and so matches no rank from 1 up.
std::vector<SnowmanRankTier> hurtTiers(const nlohmann::json& row) {
    std::vector<SnowmanRankTier> tiers;
    const auto it = row.find("hurtRank");
    if (it == row.end() || !it->is_array()) return tiers;
    for (const auto& t : *it) {
        if (!t.is_object()) continue;
        tiers.push_back({tablefile::int32(t, "min").value_or(0), tablefile::int32(t, "max").value_or(0),
                         tablefile::awards(t, "rewards")});
    }
    return tiers;
}

const Table& table() {
    // Built on the first call and kept until the program ends, so references into it stay valid.
    // If reading fails, the empty table is kept as well and the file is not tried again.
    static const Table t = [] {
        Table t;
        const auto json = tablefile::readObject(SnowmanActivityModel::kFile, kOwner);
        if (!json) return t;
        const auto first = json->find("1");
        if (first == json->end() || !first->is_object()) return t;
        if (const auto g = first->find("giftConf"); g != first->end() && g->is_array()) {
            for (const auto& r : *g) {
                if (r.is_object()) {
                    t.gifts.push_back({tablefile::int32(r, "itemId").value_or(0), tablefile::int32(r, "type").value_or(0),
                                       tablefile::int32(r, "bind").value_or(0)});
                }
            }
        }
        if (const auto p = first->find("snowmanProConf"); p != first->end() && p->is_array()) {
            for (const auto& r : *p) {
                // Made for a malformed row too: a round's number is its index plus 1, so leaving a
                // row out would shift the rounds behind it. Gifts carry no such number, and bad
                // ones are dropped.
                SnowmanRound round;
                if (r.is_object()) {
                    round.contributeVal = tablefile::int32(r, "contributeVal");
                    round.desText = tablefile::text(r, "desText").value_or("");
                    round.monId = tablefile::int32(r, "monId").value_or(0);
                    round.sceneId = tablefile::int32(r, "sceneId").value_or(0);
                    round.posX = tablefile::int32(r, "posX").value_or(0);
                    round.posY = tablefile::int32(r, "posY").value_or(0);
                    round.hurtRank = hurtTiers(r);
                }
                t.rounds.push_back(std::move(round));
            }
        }
        return t;
    }();
    return t;
}

// The last tier holding the rank, as the tables overlap.
template <typename Tier, typename Min, typename Max>
std::vector<AwardRecord> tierRewards(const std::vector<Tier>& tiers, int rank, Min min, Max max) {
    std::vector<AwardRecord> out;
    for (const auto& t : tiers) {
        // The loop does not stop at a match. With tiers 1 to 10 and then 1 to 3, rank 2 ends with
        // the rewards of the second and rank 5 with those of the first; a rank outside both gets
        // an empty list.
        if (min(t) <= rank && max(t) >= rank) out = t.rewards;
    }
    return out;
}

}  // namespace

SnowmanActivityModel::SnowmanActivityModel()
    : btn_(EventHudButton::Row::Second, OperationalActivitiesConfig::SNOWMAN, "招福年兽") {
    // The listener captures nothing and goes through instance(), so it works on the shared model
    // whenever an item changes.
    itemListener_ = CustomEventHelper::listenEvent(CustomEvent::ItemChangeEvent,
                                                   [](engine::EventCustom*) { instance().checkUpdate(); });
}

void SnowmanActivityModel::init_protocol() {
    // The reads must keep the packet's order, since each one starts where the last ended. Tiers
    // come first, each with its own awards, and the three totals follow them.
    PacketDispatcher::register_protocol_callback(kSys, 70, [](const ProtocolArgs& a) {
        auto& in = a.pack();
        const auto n = in.readCount<std::uint8_t>(kTierBytes);
        std::vector<SnowmanRankTier> tiers;
        tiers.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            SnowmanRankTier t;
            t.min_rank = in.readInt();
            t.max_rank = in.readInt();
            const auto awards = in.readCount<std::int8_t>(kAwardBytes);
            for (std::size_t k = 0; k < awards; ++k) {
                AwardRecord r;
                r.bind = in.readByte();
                r.count = in.readInt();
                r.id = in.readInt();
                r.type = in.readByte();
                t.rewards.push_back(r);
            }
            tiers.push_back(std::move(t));
        }
        // Read into variables one by one, as C++ leaves the order in which call arguments are
        // evaluated open, and reads placed in the call could swap values.
        const std::int32_t expNum = in.readInt();
        const int round = in.readInt();
        const std::int32_t myExp = in.readInt();
        instance().onWinData(expNum, round, myExp, std::move(tiers));
    });
    PacketDispatcher::register_protocol_callback(kSys, 71, [](const ProtocolArgs& a) {
        auto& in = a.pack();
        const auto n = in.readCount<std::uint8_t>(kHurtBytes);
        std::vector<SnowmanHurtRow> rows;
        rows.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            SnowmanHurtRow r;
            r.roleId = in.readInt();
            r.rank = in.readByte();
            // The name has a variable length; the smallest record counts just its 2 length bytes,
            // as for an empty name.
            r.name = in.readString();
            r.hurt = in.readInt();
            rows.push_back(std::move(r));
        }
        instance().onHurtData(std::move(rows));
    });
    PacketDispatcher::register_protocol_callback(kSys, 72, [](const ProtocolArgs& a) {
        auto& in = a.pack();
        const auto n = in.readCount<std::uint8_t>(kRankBytes);
        std::vector<SnowmanRankRow> rows;
        rows.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            SnowmanRankRow r;
            r.rank = in.readByte();
            r.headId = in.readByte();
            r.sex = in.readByte();
            r.name = in.readString();
            r.fight = in.readInt();
            r.exp_num = in.readInt();
            rows.push_back(std::move(r));
        }
        instance().onRankData(std::move(rows));
    });
}

void SnowmanActivityModel::requestWinData() const { PacketDispatcher::send_protocol(kSys, 70); }
void SnowmanActivityModel::requestRankData() const { PacketDispatcher::send_protocol(kSys, 72); }
void SnowmanActivityModel::reqeustUseItem(int index) const { PacketDispatcher::send_protocol(kSys, 73, {index}); }

void SnowmanActivityModel::checkIsOpen() {
    // The activity has to be running and the system enabled for this player; if either fails,
    // nothing is added.
    if (!yunyingtimemodel::instance().getYunyingById(id)) return;
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siSnowMan)) return;
    // The button must exist before the red dot is set on it.
    addBtn();
    checkRedPoint();
}

void SnowmanActivityModel::addBtn() {
    // Repeated checks leave a button that is already there alone.
    if (btn_.held()) return;
    btn_.ensure([] { UIManager::instance().showWindow(winnames::SnowmanActivityWin); });
}

void SnowmanActivityModel::removeBtn() {
    if (UIManager::instance().find_window(winnames::SnowmanActivityWin)) UIManager::instance().hide_window(winnames::SnowmanActivityWin);
    btn_.remove();
}

std::vector<bool> SnowmanActivityModel::getCostRedPoint() const {
    std::vector<bool> out;
    const auto& items = ItemModel::instance();
    // One flag per gift in the order of getCostItems(), so a flag's index is also the gift's
    // index.
    for (const auto& g : getCostItems()) out.push_back(items.getItemCountById(g.itemId) >= 1);
    return out;
}

void SnowmanActivityModel::checkRedPoint() {
    // Tested here as well because item changes and server data lead here without passing
    // checkIsOpen(). While the system is off, the dot keeps its last state.
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siSnowMan)) return;
    const auto owned = getCostRedPoint();
    // One gift item in the bag is enough, so flags of false, true, false light the dot. An empty
    // gift list adds nothing, and the challenge alone decides.
    redDot_ = canChallenge() || std::any_of(owned.begin(), owned.end(), [](bool b) { return b; });
    btn_.setRedPoint(redDot_);
}

void SnowmanActivityModel::checkUpdate() {
    checkRedPoint();
    if (auto win = SnowmanActivityWin::find()) win->updateWinData();
}

void SnowmanActivityModel::gotoKillSnowBoss() {
    if (!canChallenge()) {
        ChatModel::instance().showText("年兽已被挑战，前往招福年兽吧！");
        return;
    }
    const auto& rounds = table().rounds;
    // The round comes from the server and the table from a file, so the number is checked before
    // it is used as an index. Round 0, or round 6 of a table with five, does nothing.
    if (round_ < 1 || round_ > static_cast<int>(rounds.size())) return;
    const auto& row = rounds[static_cast<std::size_t>(round_ - 1)];
    TaskModel::instance().gotoKillTarget({row.sceneId, row.posX, row.posY, row.monId});
}

const std::vector<SnowmanGift>& SnowmanActivityModel::getCostItems() { return table().gifts; }

SnowmanRound SnowmanActivityModel::getSnowmanProConf(std::optional<int> round) {
    // No number means round 1. A number outside the table gives an empty round, without rewards or
    // a contributeVal, so callers need no check of their own.
    const int r = round.value_or(1);
    const auto& rounds = table().rounds;
    if (r < 1 || r > static_cast<int>(rounds.size())) return {};
    return rounds[static_cast<std::size_t>(r - 1)];
}

std::vector<AwardRecord> SnowmanActivityModel::getHurtRankReward(int round, int rank) {
    // The round is a temporary that lives until this call is over, which is enough because
    // tierRewards() returns copies.
    return tierRewards(getSnowmanProConf(round).hurtRank, rank, [](const SnowmanRankTier& t) { return t.min_rank; },
                       [](const SnowmanRankTier& t) { return t.max_rank; });
}

std::vector<AwardRecord> SnowmanActivityModel::getRankRewards(int rank) const {
    // These tiers come from reply 70 and not from the table file, so before that reply the list is
    // empty.
    return tierRewards(reward_data_, rank, [](const SnowmanRankTier& t) { return t.min_rank; },
                       [](const SnowmanRankTier& t) { return t.max_rank; });
}

// Gives 1, not 0, both for a round outside the table and for a row without contributeVal.
int SnowmanActivityModel::getTotalExpNum() const { return getSnowmanProConf(round_).contributeVal.value_or(1); }

void SnowmanActivityModel::onWinData(std::int32_t expNum, int round, std::int32_t myExp,
                                     std::vector<SnowmanRankTier> tiers) {
    // The four values are stored before the window is told to update, so it cannot draw a mixture
    // of old and new ones.
    exp_num_ = expNum;
    round_ = round;
    my_exp_ = myExp;
    reward_data_ = std::move(tiers);
    if (auto win = SnowmanActivityWin::find()) win->updateWinData();
    checkRedPoint();
}

void SnowmanActivityModel::onHurtData(std::vector<SnowmanHurtRow> rows) {
    // Rows are kept even when the main panel is not there to show them.
    hurtData_ = std::move(rows);
    if (auto hud = MainPanel::find()) hud->updateSnowmanBossPanel(true);
}

void SnowmanActivityModel::onRankData(std::vector<SnowmanRankRow> rows) {
    rank_data_ = std::move(rows);
    if (auto win = SnowmanActivityWin::find()) win->updateAllRankList();
}

void SnowmanActivityModel::fini() {
    // The arguments repeat those in the constructor and have to stay the same as them.
    btn_ = EventHudButton(EventHudButton::Row::Second, OperationalActivitiesConfig::SNOWMAN, "招福年兽");
    rank_data_.clear();
    reward_data_.clear();
    exp_num_ = 0;
    // Rounds are counted from 1, so this points at the first table row; 0 would lie outside the
    // table.
    round_ = 1;
    my_exp_ = 0;
}
