/*
 * Keeps the client-side state of one timed draw activity and carries its traffic with the server.
 * A HUD button or a link sends the data request; the reply is decoded here, stored, and then
 * either refreshes the open window or opens it. Draw results take the same path: stored first,
 * then handed to the window, which reads prizes back through the table lookups. Those lookups rest
 * on a lazily loaded JSON table whose rows and pool indexes count from 1.
 */
#include "gamecore/systems/fabaoMagic/model/fabaoMagicmodel.h"

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "common/utils/AwardList.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/fabaoMagic/view/fabaoMagic.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "native/net/NetPacket.h"
#include "outside/OperationalActivitiesConfig.h"
#include "outside/yunyingtimemodel.h"

namespace {

constexpr const char* kOwner = "fabaoMagicmodel:";
// The smallest pool entry and target on the wire.
constexpr std::size_t kEntryBytes = 1 + 1;
// Both sizes mirror the read loops in receivefabaoMagicData: a flag byte or a 4-byte target,
// followed by an award list counted as at least one byte. Change them together with those reads.
constexpr std::size_t kTargetBytes = 4 + 1;

std::vector<AwardRecord> readAwards(native::NetPacket& p) { return awardlist::read(p); }

// A missing field becomes 0, but an element that is not an object yields nothing, so awardList
// drops it and its result can be shorter than the JSON array.
std::optional<AwardRecord> awardOf(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    AwardRecord a;
    a.type = tablefile::int32(j, "type").value_or(0);
    a.id = tablefile::int32(j, "id").value_or(0);
    a.count = tablefile::integer(j, "count").value_or(0);
    a.bind = tablefile::int32(j, "bind").value_or(0);
    return a;
}

std::vector<AwardRecord> awardList(const nlohmann::json& row, const char* key) {
    std::vector<AwardRecord> out;
    auto it = row.find(key);
    if (it == row.end() || !it->is_array()) return out;
    for (const auto& j : *it) {
        if (auto a = awardOf(j)) out.push_back(*a);
    }
    return out;
}

std::vector<fabaoMagicmodel::Price> priceList(const nlohmann::json& row, const char* key) {
    std::vector<fabaoMagicmodel::Price> out;
    auto it = row.find(key);
    if (it == row.end() || !it->is_array()) return out;
    for (const auto& j : *it) {
        if (j.is_object()) out.push_back({tablefile::int32(j, "type").value_or(0), tablefile::integer(j, "count").value_or(0)});
    }
    return out;
}

// Positions carry meaning here. A malformed row still takes its place as an empty ConfRow, because
// confRow finds rows by number and skipping one would shift the rest.
void fillTable(std::vector<fabaoMagicmodel::ConfRow>& rows, const nlohmann::json& json) {
    for (const auto& j : json) {
        fabaoMagicmodel::ConfRow r;
        if (!j.is_object()) {
            rows.push_back(std::move(r));
            continue;
        }
        if (auto chou = j.find("chouConf"); chou != j.end() && chou->is_array()) {
            for (const auto& c : *chou) {
                const auto awards = c.is_object() ? awardList(c, "awards") : std::vector<AwardRecord>{};
                // A pool entry without a usable award is stored as an empty optional for the same
                // reason: with entry 2 broken, index 3 must still find its prize at position 2.
                r.chouConf.push_back(awards.empty() ? std::nullopt : std::optional(awards.front()));
            }
        }
        r.giveRewards1 = awardList(j, "giveRewards_1");
        r.giveRewards10 = awardList(j, "giveRewards_10");
        r.giveRewards50 = awardList(j, "giveRewards_50");
        r.consumeMoney1 = priceList(j, "consumeMoney_1");
        r.consumeMoney10 = priceList(j, "consumeMoney_10");
        r.consumeMoney50 = priceList(j, "consumeMoney_50");
        // The voucher is the id of the first consumeItem_1 element. Without that array, or without
        // an id in it, voucherItem stays empty and the window counts no vouchers.
        if (auto item = j.find("consumeItem_1"); item != j.end() && item->is_array() && !item->empty()) {
            r.voucherItem = tablefile::int32(item->front(), "id");
        }
        r.showModelId = tablefile::int32(j, "showModelId");
        rows.push_back(std::move(r));
    }
}

LazyTable<std::vector<fabaoMagicmodel::ConfRow>>& table() {
    static auto t =
        LazyTable<std::vector<fabaoMagicmodel::ConfRow>>::list(fabaoMagicmodel::kTableFile, kOwner, fillTable);
    return t;
}

// Gives null when the window is not open or is of another type. The pointer does not own the
// window, so use it at once and do not store it.
fabaoMagicWinView* openWin() {
    return dynamic_cast<fabaoMagicWinView*>(UIManager::instance().find_window(fabaoMagicWinView::kWindowName).get());
}

}  // namespace

void fabaoMagicmodel::initfabaoMagicProtocol() {
    // The skip flag starts as true, so results show without the running frame until the player
    // unticks the box.
    setAction(true);
    PacketDispatcher::register_protocol_callback(kSys, 45, [this](const ProtocolArgs& a) { receivefabaoMagicData(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 46, [this](const ProtocolArgs& a) { receiveResultData(a.pack()); });
}

// ---- the HUD button and the link ----

void fabaoMagicmodel::showBtn() {
    // Finished callbacks are swept here, when the next one is added, and not from inside a
    // callback that is still running. Two calls within 0.5 s leave two pending entries; the second
    // to fire finds btn_ set and adds nothing.
    std::erase_if(pending_, [](const std::unique_ptr<Callback>& cb) { return cb->isIdle(); });
    auto& cb = pending_.emplace_back(std::make_unique<Callback>());
    cb->start(kButtonDelay, [this](float) { applyButtonRule(); });
}

// The conditions are tested when the delay ends, not when showBtn is called, so the activity and
// feature state of that later moment decides. The btn_ check keeps the HUD to one button.
void fabaoMagicmodel::applyButtonRule() {
    if (!yunyingtimemodel::instance().getYunyingById(kActivityId)) return;
    if (btn_) return;
    if (!GameSysModel::instance().isSysEnabled(kSysId)) return;
    btn_ = MainPanel::addSecondRowMenu(OperationalActivitiesConfig::FABAOMAGIC, kButtonText,
                                       [] { requestfabaoMagicData(); });
}

bool fabaoMagicmodel::showActivityWin() {
    if (!yunyingtimemodel::instance().getYunyingById(kActivityId) || !btn_) {
        ChatModel::instance().showText(kNotRunning);
        return false;
    }
    requestfabaoMagicData();
    return true;
}

void fabaoMagicmodel::removeButton() {
    MainPanel::removeSecondRowMenu(OperationalActivitiesConfig::FABAOMAGIC);
    btn_.reset();
}

void fabaoMagicmodel::fini() {
    // An empty flag is not equal to true, so after a reset the window opens with the skip box
    // unticked and draws run the animation.
    action_.reset();
    reWardData_.clear();
    morereWardData_.clear();
    // Drops the delayed button rules too, so that none fires after the reset and puts the button
    // back.
    pending_.clear();
    removeButton();
}

// ---- requests ----

void fabaoMagicmodel::requestfabaoMagicData() { PacketDispatcher::send_protocol(kSys, 45); }
void fabaoMagicmodel::requestchoujiang(int cishu, int isUser) { PacketDispatcher::send_protocol(kSys, 46, {cishu, isUser}); }
void fabaoMagicmodel::requestlingqu(int index) { PacketDispatcher::send_protocol(kSys, 47, {index}); }
void fabaoMagicmodel::requestlingqufabao() { PacketDispatcher::send_protocol(kSys, 48); }

// ---- the table ----

const fabaoMagicmodel::ConfRow* fabaoMagicmodel::confRow(int row) {
    const auto& rows = table().get();
    if (row < 1 || row > static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<std::size_t>(row - 1)];
}

// The activity record's conf is a row number from 1: conf 2 gives rows[1]. A number outside the
// table gives null, which callers have to check.
const fabaoMagicmodel::ConfRow* fabaoMagicmodel::currentConf() {
    const auto running = yunyingtimemodel::instance().getYunyingById(kActivityId);
    return confRow(running ? running->conf : 1);
}

std::optional<AwardRecord> fabaoMagicmodel::GetBuyItem(std::optional<int> lotteryType) {
    if (!lotteryType) return std::nullopt;
    const auto* row = currentConf();
    if (!row) return std::nullopt;
    // Type 2 takes the 10-draw list and type 3 the 50-draw list; 1 or an unexpected value such as
    // 7 falls to the single-draw list. Only the first award of the list is used.
    const auto& list = *lotteryType == 2 ? row->giveRewards10 : *lotteryType == 3 ? row->giveRewards50 : row->giveRewards1;
    if (list.empty()) return std::nullopt;
    return list.front();
}

std::optional<AwardRecord> fabaoMagicmodel::GetRewardCfgByIndex(int index) {
    const auto* row = currentConf();
    if (!row || index < 1 || index > static_cast<int>(row->chouConf.size())) return std::nullopt;
    return row->chouConf[static_cast<std::size_t>(index - 1)];
}

// Order and repeats are kept: with 16 prizes, the indexes 3, 3, 99 give prize 3 twice and nothing
// for 99. An empty list therefore means a draw without known prizes, while no value means no
// result has been stored.
std::optional<std::vector<AwardRecord>> fabaoMagicmodel::GetRewardDataList() const {
    if (!rewardIndexs_) return std::nullopt;
    std::vector<AwardRecord> out;
    for (int index : *rewardIndexs_) {
        if (auto award = GetRewardCfgByIndex(index)) out.push_back(*award);
    }
    return out;
}

void fabaoMagicmodel::reloadTable() { table().reset(); }

// ---- replies ----

void fabaoMagicmodel::receivefabaoMagicData(native::NetPacket& p) {
    const int lucky = p.readInt();
    const int cishu = p.readInt();
    const int lingjiang = p.readInt();
    // The reads have to follow the packet's field order. Both lists are built in locals and moved
    // into the members once decoding is done.
    std::vector<PoolEntry> pool(p.readCount<std::uint8_t>(kEntryBytes));
    for (auto& e : pool) {
        e.isBigReward = p.readByte();
        e.awards = readAwards(p);
    }
    std::vector<Target> targets(p.readCount<std::uint8_t>(kTargetBytes));
    for (auto& t : targets) {
        t.target = p.readInt();
        t.awards = readAwards(p);
    }
    // Store before touching the window: initView and updateView read the pool and targets back
    // from this model and would otherwise draw the previous answer.
    reWardData_ = std::move(pool);
    morereWardData_ = std::move(targets);
    if (auto* win = openWin()) {
        win->updateView(lucky, cishu, lingjiang);
        return;
    }
    auto win = UIManager::instance().showWindow(fabaoMagicWinView::kWindowName);
    if (auto* view = dynamic_cast<fabaoMagicWinView*>(win.get())) view->initView(lucky, cishu, lingjiang);
}

void fabaoMagicmodel::receiveResultData(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::uint8_t>(1);
    std::vector<int> indexs;
    indexs.reserve(n);
    for (std::size_t i = 0; i < n; ++i) indexs.push_back(p.readByte());
    // This must come before startAction. With the skip flag set, startAction shows the result
    // within the same call, and that reads these indexes through GetRewardDataList.
    rewardIndexs_ = indexs;
    if (auto* win = openWin()) win->startAction(indexs);
}
