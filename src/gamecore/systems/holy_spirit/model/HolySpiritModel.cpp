/*
 * Holds the server's last spirit records and derives the red dots, attribute sums and skill levels
 * from them. A (26,149) reply replaces the whole record set, while a successful (26,150) reply
 * edits one star in place; both then refresh the windows that are open. The requests change
 * nothing locally, so the views move only when a reply arrives. Bag changes reach checkRedPoint
 * through the listener, because the dots depend on the owned item count as well as on the records.
 */
#include "gamecore/systems/holy_spirit/model/HolySpiritModel.h"

#include "common/helpers/CustomEvent.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/helpers/CommonFunc.h"
#include "gamecore/systems/holy_spirit/view/HolySpiritTrainWin.h"
#include "gamecore/systems/holy_spirit/view/HolySpiritWin.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "native/net/NetPacket.h"

HolySpiritModel::HolySpiritModel() { listenBag(); }

void HolySpiritModel::listenBag() {
    // Both the constructor and init_protocol_cc come here; the guard keeps a listener that is
    // still held from being registered twice.
    if (bagListener_) return;
    bagListener_ = CustomEventHelper::listenEvent(CustomEvent::ItemChangeEvent,
                                                  [](engine::EventCustom*) { instance().checkRedPoint(); });
}

void HolySpiritModel::init_protocol_cc() {
    // A dispatcher reset drops every listener; the registration takes the bag again.
    listenBag();
    PacketDispatcher::register_protocol_callback(kSys, kDataSub,
                                                 [](const ProtocolArgs& a) { instance().onWinData(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, kTrainSub,
                                                 [](const ProtocolArgs& a) { instance().onTrain(a.pack()); });
}

void HolySpiritModel::requestWinData() { PacketDispatcher::send_protocol(kSys, kDataSub); }

void HolySpiritModel::requestTrain(int index) { PacketDispatcher::send_protocol(kSys, kTrainSub, {index}); }

// The pointer leads into data_, so it must not be kept across a data reply or fini(), which
// replace or drop the map.
const HolySpiritModel::Record* HolySpiritModel::record(int index) const {
    if (!data_) return nullptr;
    auto it = data_->find(index);
    return it == data_->end() ? nullptr : &it->second;
}

void HolySpiritModel::onWinData(native::NetPacket& p) {
    WinData data;
    // A spirit is at least its four bytes, a star its two.
    const std::size_t spirits = p.readCount<std::uint8_t>(4);
    // The reads must follow the wire order: index, active flag, star in training, star count, then
    // an index and grade pair for each star. A repeated star or spirit index overwrites the
    // earlier one.
    for (std::size_t i = 0; i < spirits; ++i) {
        Record r;
        r.holySpiritIndex = p.readByte();
        r.isActive = p.readByte();
        r.starPos = p.readByte();
        const std::size_t stars = p.readCount<std::uint8_t>(2);
        for (std::size_t k = 0; k < stars; ++k) {
            StarData s;
            s.starIndex = p.readByte();
            s.grade = p.readByte();
            r.starData[s.starIndex] = s;
        }
        data[r.holySpiritIndex] = std::move(r);
    }
    // Stored before the two calls below, since both the dots and the windows read the new records
    // from the model.
    data_ = std::move(data);
    checkRedPoint();
    if (auto* win = HolySpiritWin::find()) win->refreshAll();
}

void HolySpiritModel::onTrain(native::NetPacket& p) {
    const int index = p.readByte();
    const int result = p.readByte();
    const int star = p.readByte();
    const int grade = p.readByte();
    const int starPos = p.readByte();
    // Any result other than 1 only shows the failure text; the grade and the star in training stay
    // as they were.
    if (result != 1) {
        ChatModel::instance().showText(kFailText);
        return;
    }
    // A reply naming a spirit or star the data does not hold changes nothing.
    if (!data_) return;
    auto it = data_->find(index);
    if (it == data_->end()) return;
    auto s = it->second.starData.find(star);
    if (s == it->second.starData.end()) return;
    // The reply names two stars: `star` is the one whose grade is written, and `starPos` is the
    // one in training from now on. They may differ.
    it->second.starPos = starPos;
    s->second.grade = grade;
    if (auto* win = HolySpiritWin::find()) win->refreshAll();
    if (auto* train = HolySpiritTrainWin::find()) train->refresh();
}

const HolySpiritConf::Grade* HolySpiritModel::gradeRow(const HolySpiritConf::Star& star, int grade) {
    if (star.stage.empty() || grade < 0) return nullptr;
    // With 10 rows, grade 3 reads index 3 and grade 12 is held at index 9. The empty test above
    // keeps size() - 1 from wrapping around.
    const std::size_t at = std::min(static_cast<std::size_t>(grade), star.stage.size() - 1);
    return &star.stage[at];
}

std::map<int, bool> HolySpiritModel::checkRedPoint() const {
    std::map<int, bool> dots;
    bool any = false;
    if (data_) {
        for (const auto& [index, r] : *data_) {
            if (r.isActive != 1) continue;
            bool dot = false;
            const auto* conf = HolySpiritConf::spirit(index);
            auto cur = r.starData.find(r.starPos);
            // A spirit missing from the table, or whose star in training has no record, still gets
            // an entry, but an unlit one.
            if (conf && cur != r.starData.end()) {
                const auto* star = HolySpiritConf::star(index, cur->second.starIndex);
                const int g = cur->second.grade;
                // Below the top, the training from grade g costs grade row g + 1's count.
                if (star && g >= 0 && g + 1 < static_cast<int>(star->stage.size())) {
                    // Rows count from 1 and the vector from 0, so row g + 1 is stage[g]: at grade
                    // 2 the cost is stage[2].count. With 10 rows, grade 8 is the last that can
                    // light the dot.
                    dot = ItemModel::instance().getItemCountById(conf->itemID) >= star->stage[static_cast<std::size_t>(g)].count;
                }
            }
            dots[index] = dot;
            any = any || dot;
        }
    }
    // Also runs without data, so the menu's stored state is cleared when the first check after
    // fini() finds no records.
    MenuItemWin::setSysNoticeState(MenuSysNames::HolySpiritWin, any);
    return dots;
}

AttributeList HolySpiritModel::summedAttrs(int index) const {
    AttributeList out;
    const Record* r = record(index);
    const auto* conf = HolySpiritConf::spirit(index);
    if (!r || !conf) return out;
    std::vector<AttrEntry> merged;
    // Walks the table's stars rather than the record's, so the table decides the order of the
    // summed types. A star without a record adds nothing.
    for (const auto& [starIndex, star] : conf->star) {
        auto s = r->starData.find(starIndex);
        if (s == r->starData.end()) continue;
        const auto* row = gradeRow(star, s->second.grade);
        if (!row) continue;
        for (const auto& a : row->attrs) CommonModel::inserData(merged, AttrEntry{a.type, a.value});
    }
    for (const auto& e : merged) out.push_back({e.type, e.value});
    return out;
}

int HolySpiritModel::skillLevel(int index, const HolySpiritConf::Skill& skill) const {
    const Record* r = record(index);
    if (!r) return 0;
    int level = 0;
    // needLevel is used as a star index, needStage as the grade that star must reach. The walk
    // does not stop at a match: with entries (star 1, grade 3, level 1) and (star 2, grade 3,
    // level 2), stars at grades 4 and 2 give level 1, and at 4 and 3 level 2. A later entry wins
    // even if an earlier one is unmet.
    for (const auto& info : skill.levelInfo) {
        auto s = r->starData.find(info.needLevel);
        if (s != r->starData.end() && s->second.grade >= info.needStage) level = info.skillLv;
    }
    return level;
}
