/*
 * Answers the growth requests on worn equipment, from strengthening and gems to refining and
 * renewal. handle picks the handler by system and sub id; the handler reads its fields in wire
 * order, checks them, spends what it needs from the bag, changes the piece and returns the frames
 * in the order the client should get them. Pieces live in DevEquip and stacks in DevItems, and
 * both are reached by pointers into vectors, so a pointer is good only until its vector changes.
 * What these two do not hold, such as refine counts and the last wash, is kept in a State for each
 * role.
 */
#include "tools/devserver/DevEquipGrowth.h"

#include <fmt/format.h>

#include <algorithm>

#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/equip/config/EquipConfig.h"
#include "native/net/NetPacket.h"
#include "outside/ItemType.h"

namespace devserver {

namespace {

constexpr std::int8_t kCommonPage = 1;
// Chances are counted in ten-thousandths, while a piece's failure bonus is counted in hundredths;
// strengthen converts with kFullRate / 100.
constexpr int kFullRate = 10000;
// A bonus of 100 adds 100 x 100 = 10000 to the chance, which is a sure success.
constexpr int kTopBonus = 100;
constexpr int kMaxSmiths = 6;
constexpr int kRed = 5;
constexpr int kOrange = 4;

// The refine rows as the refine table gives them: attribute, gain of one
// refine, stone.
struct RefineRow {
    int attrType;
    int attrValue;
    int stoneId;
};
// The counts of refinesOf are stored by row index, so reordering the rows would hand a piece's
// refines to another attribute.
constexpr RefineRow kRefineTable[DevEquipGrowth::kRefineRows] = {{3, 300, 39202}, {5, 30, 39200}, {7, 30, 39201}};

native::Frame frame(int sys, int sub, const native::NetPacket& body) {
    return native::Frame{0, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), body.data()};
}

native::Frame itemData(const UserItem& u) {
    native::NetPacket p;
    u.write_pack(p);
    return frame(8, 9, p);
}

native::Frame byteReply(int sys, int sub, int value) {
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(value));
    return frame(sys, sub, p);
}

native::Frame seriesHole(int sub, std::int64_t series, int hole) {
    native::NetPacket p;
    p.writeUint64(static_cast<std::uint64_t>(series));
    p.writeByte(static_cast<std::uint8_t>(hole));
    return frame(7, sub, p);
}

// For equipment the type is the slot, for gems it is the gem kind that holeOfGem switches on. An
// id without a row gives -1.
int slotOf(int itemId) {
    const ItemRow* row = ItemConfig::getItemById(itemId);
    return row ? row->type : -1;
}

// The pointer leads into the bag's vector. Adding or removing a stack can leave it dangling, so
// callers copy what they need before they spend from the bag. Null when the series is not in the
// bag.
DevItems::Stack* stackOf(DevItems& items, std::int32_t roleId, std::int64_t series) {
    auto& bag = items.bagOf(roleId);
    const auto it = std::find_if(bag.begin(), bag.end(), [series](const DevItems::Stack& s) { return s.series == series; });
    return it == bag.end() ? nullptr : &*it;
}

// Null when the role does not wear the series. Bag changes do not touch this pointer; a put-on or
// take-off would.
DevEquip::Worn* wornOf(DevEquip& equip, std::int32_t roleId, std::int64_t series) {
    auto& worn = equip.wornOf(roleId);
    const auto it = std::find_if(worn.begin(), worn.end(), [series](const DevEquip::Worn& w) { return w.item.series == series; });
    return it == worn.end() ? nullptr : &*it;
}

// Finds the piece by its item's type, for requests that name a slot and no series; the first match
// counts.
DevEquip::Worn* wornInSlot(DevEquip& equip, std::int32_t roleId, int slot) {
    auto& worn = equip.wornOf(roleId);
    const auto it = std::find_if(worn.begin(), worn.end(), [slot](const DevEquip::Worn& w) { return slotOf(w.item.itemId) == slot; });
    return it == worn.end() ? nullptr : &*it;
}

// Adds up all stacks of the item: stacks of 3 and 4 give 7.
int bagCount(DevItems& items, std::int32_t roleId, int itemId) {
    int n = 0;
    for (const auto& s : items.bagOf(roleId)) {
        if (s.itemId == itemId) n += s.count;
    }
    return n;
}

// The gem kind's hole (attack 1, defence 2, life 3, colour 4); 0 for no gem.
int holeOfGem(int itemId) {
    switch (slotOf(itemId)) {
        case ItemType::InlayGemAtk:
            return 1;
        case ItemType::InlayGemDef:
            return 2;
        case ItemType::InlayGemLift:
            return 3;
        case ItemType::InlayGemColor:
            return 4;
        default:
            return 0;
    }
}

}  // namespace

DevEquipGrowth::State& DevEquipGrowth::state(std::int32_t roleId) {
    auto [it, fresh] = states_.try_emplace(roleId);
    // Stacks made here start at 800001 within the role's range, below the 900001 of DevEquip: role
    // 7 begins at 7800001. That leaves 100000 numbers before the two would meet.
    if (fresh) it->second.nextSeries = static_cast<std::int64_t>(static_cast<std::uint32_t>(roleId)) * 1'000'000 + 800'001;
    return it->second;
}

int DevEquipGrowth::refineCap(int itemId) {
    const ItemRow* row = ItemConfig::getItemById(itemId);
    // An unknown item, or a stage below 1, counts as stage 1, so the cap is never under 5. Stage 3
    // allows 15 refines in each row.
    const int stage = row ? std::max(1, EquipStageConfig::getStageByLevel(row->level)) : 1;
    return 5 * stage;
}

// Looks up with find so that asking creates no entry; a role or piece that was never refined gives
// zeros.
std::array<int, DevEquipGrowth::kRefineRows> DevEquipGrowth::refinesOf(std::int32_t roleId, std::int64_t series) const {
    const auto s = states_.find(roleId);
    if (s == states_.end()) return {};
    const auto r = s->second.refines.find(series);
    return r == s->second.refines.end() ? std::array<int, kRefineRows>{} : r->second;
}

// The two ends are settled without a draw. Otherwise a number from 0 to 9999 is drawn, so a chance
// of 2500 succeeds on 0 to 2499.
bool DevEquipGrowth::roll(int chanceInTenThousand) {
    if (chanceInTenThousand >= kFullRate) return true;
    if (chanceInTenThousand <= 0) return false;
    return std::uniform_int_distribution<int>(0, kFullRate - 1)(rng_) < chanceInTenThousand;
}

std::optional<std::vector<native::Frame>> DevEquipGrowth::takeItems(std::int32_t roleId, int itemId, int count,
                                                                    DevItems& items) {
    // All or nothing: the total is checked before anything is taken, so a shortage leaves the bag
    // untouched and the caller can refuse cleanly.
    if (bagCount(items, roleId, itemId) < count) return std::nullopt;
    std::vector<native::Frame> out;
    // Takes from stack after stack: 5 out of stacks of 3 and 4 takes 3, then 2. The search starts
    // anew each round because an emptied stack is expected to leave the bag. One that stayed at 0
    // would be found again, give a part of 0 and keep the loop from ending.
    while (count > 0) {
        auto& bag = items.bagOf(roleId);
        const auto it = std::find_if(bag.begin(), bag.end(), [itemId](const DevItems::Stack& s) { return s.itemId == itemId; });
        const int part = std::min(count, it->count);
        if (auto f = items.takeFromStack(roleId, it->series, part)) out.push_back(*f);
        count -= part;
    }
    return out;
}

// Adds to the first stack of the item if there is one and reports its new count with (8, 3);
// otherwise a new stack enters with (8, 2). May grow the bag's vector, so stack pointers taken
// earlier must not be used after it.
native::Frame DevEquipGrowth::giveOne(std::int32_t roleId, int itemId, DevItems& items) {
    auto& bag = items.bagOf(roleId);
    const auto it = std::find_if(bag.begin(), bag.end(), [itemId](const DevItems::Stack& s) { return s.itemId == itemId; });
    if (it != bag.end()) {
        ++it->count;
        native::NetPacket p;
        p.writeInt64(it->series);
        p.writeWord(static_cast<std::uint16_t>(it->count));
        p.writeChar(kCommonPage);
        return frame(8, 3, p);
    }
    const ItemRow* row = ItemConfig::getItemById(itemId);
    // The fields are set by position: series, item, count 1, flag 1 and the colour level from the
    // item row.
    DevItems::Stack s{state(roleId).nextSeries++, itemId, 1, 1, row ? row->color : 0};
    bag.push_back(s);
    native::NetPacket p;
    DevItems::recordOf(s).write_pack(p);
    return frame(8, 2, p);
}

std::optional<DevEquipGrowth::Answer> DevEquipGrowth::handle(const native::Frame& request, const Asker& asker,
                                                             DevEquip& equip, DevItems& items) {
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    const std::int32_t role = asker.roleId;
    if (request.systemId == 26) {
        if (request.subId == 126) return swallow(in, role, equip, items);
        if (request.subId == 200) {
            const int sys = in.readByte();
            native::NetPacket p;
            p.writeByte(static_cast<std::uint8_t>(sys));
            // Only the wash system has a real flag, 0 until the role's first wash; the others are
            // reported as already seen.
            const int flag = sys == kWashSystem ? (state(role).washed ? 1 : 0) : 1;
            p.writeByte(static_cast<std::uint8_t>(flag));
            return Answer{{frame(26, 200, p)}, fmt::format("first-time flag of system {}: {}", sys, flag)};
        }
        return std::nullopt;
    }
    if (request.systemId != 7) return std::nullopt;
    switch (request.subId) {
        case 8: {
            // DevEquip answers this request first and the refine states (7, 41) are appended, so
            // the client gets both lists for one question. The original request is passed on,
            // which makes the position of `in` irrelevant.
            auto states = equip.handle(request, role, items);
            if (!states) return std::nullopt;
            Answer a{std::move(states->frames), states->log + ", refine states sent"};
            a.frames.push_back(refineStates(role, equip, items));
            return a;
        }
        case 9:
            return strengthen(in, role, equip);
        case 10:
            return breakthrough(in, role, equip);
        case 11:
            return wash(in, role, equip, items);
        case 12:
            return washRevert(role, equip, items);
        case 14:
            return gem(in, role, equip, items);
        case 33:
            return qualityOrStage(in, role, equip, items, false);
        case 37:
            return qualityOrStage(in, role, equip, items, true);
        case 39:
            return refineData(in, role, equip, items);
        case 40:
            return refine(in, role, equip, items);
        case 42:
            return renew(in, asker, equip, items);
        default:
            return std::nullopt;
    }
}

DevEquipGrowth::Answer DevEquipGrowth::strengthen(native::NetPacket& in, std::int32_t roleId, DevEquip& equip) {
    const std::int64_t series = in.readInt64();
    // The value is not used, but reading it makes a body without this byte throw like any other
    // short one.
    in.readByte();
    DevEquip::Worn* w = wornOf(equip, roleId, series);
    if (!w) return Answer{{}, fmt::format("strengthen of {} refused", series)};
    const ItemRow* row = ItemConfig::getItemById(w->item.itemId);
    // Without an item row the cap is 0, which blocks every attempt.
    const int cap = row ? EquipStageConfig::getStageMaxLevelByLevel(row->level) : 0;
    const auto* now = EquipConfig::getStrongConf(w->item.strong);
    const auto* cost = now ? now->typeConfOf(slotOf(w->item.itemId)) : nullptr;
    // The current level's row says whether this slot needs a breakthrough before it can go on,
    // while the success rate below comes from the row of the next level.
    const bool blocked = (cost && cost->tupoNeedItemId && w->tupo == 0) || w->item.strong >= cap;
    const auto* next = EquipConfig::getStrongConf(w->item.strong + 1);
    // With a success rate of 3000 and a bonus of 20 the chance is 3000 + 20 x 100 = 5000 in 10000.
    // There is no chance without a row for the next level.
    const int chance = next ? next->scussRate + w->rate * (kFullRate / 100) : 0;
    // The tests before roll cut it short, so a blocked attempt draws no random number.
    const bool success = !blocked && next && roll(chance);
    if (success) {
        ++w->item.strong;
        // A success uses up both the bonus and the breakthrough, so the next level that asks for a
        // breakthrough needs a new one.
        w->rate = 0;
        w->tupo = 0;
    } else {
        // The cap also keeps the bonus within the single byte of the reply.
        w->rate = std::min(w->rate + kFailBonusStep, kTopBonus);
    }
    native::NetPacket p;
    p.writeByte(success ? 1 : 0);
    p.writeByte(static_cast<std::uint8_t>(w->rate));
    return Answer{{itemData(w->item), frame(7, 9, p)},
                  fmt::format("strengthen of {} at {} in 10000: {} at level {}", series, blocked ? 0 : chance,
                              success ? "success" : "failure", w->item.strong)};
}

DevEquipGrowth::Answer DevEquipGrowth::breakthrough(native::NetPacket& in, std::int32_t roleId, DevEquip& equip) {
    const std::int64_t series = in.readInt64();
    in.readByte();
    DevEquip::Worn* w = wornOf(equip, roleId, series);
    if (!w) return Answer{{}, fmt::format("breakthrough of {} refused", series)};
    // A mark, not a counter: repeating the request changes nothing more. strengthen tests it and
    // clears it on its next success.
    w->tupo = 1;
    native::NetPacket p;
    p.writeUint64(static_cast<std::uint64_t>(series));
    return Answer{{frame(7, 10, p)}, fmt::format("breakthrough of {} made", series)};
}

// Serves both rises: quality (7, 33) is answered with (7, 34), stage (7, 37) with (7, 38). Only
// the stage request carries a second series. The reply's byte is 0 for a refusal, which leaves
// piece and bag as they were, and 1 for a rise.
DevEquipGrowth::Answer DevEquipGrowth::qualityOrStage(native::NetPacket& in, std::int32_t roleId, DevEquip& equip,
                                                      DevItems& items, bool stage) {
    const std::int64_t series = in.readInt64();
    const std::int64_t consumed = stage ? in.readInt64() : 0;
    const int reply = stage ? 38 : 34;
    const char* what = stage ? "stage-up" : "quality-up";
    DevEquip::Worn* w = wornOf(equip, roleId, series);
    // The test for a missing piece comes first, so a null `row` stands for both an unworn series
    // and an item that has no such rise.
    const EquipConfig::GrowthRow* row =
        !w ? nullptr : (stage ? EquipConfig::getEquipUpStageConf(w->item.itemId) : EquipConfig::getEquipUpQualityConf(w->item.itemId));
    if (!row) return Answer{{byteReply(7, reply, 0)}, fmt::format("{} of {}: no piece or no row", what, series)};
    Answer a;
    // The named stack still to be spent; set to 0 once that stack has paid the material, so that
    // it is not charged twice.
    std::int64_t alsoUsed = consumed;
    if (row->material) {
        // The stage-up page names the material stack it picked: the material
        // comes from there when it holds enough.
        const DevItems::Stack* named = consumed ? stackOf(items, roleId, consumed) : nullptr;
        // The stack has to hold the right item and the full count. Otherwise the material is
        // gathered from any stacks in the bag.
        if (named && named->itemId == row->material->itemId && named->count >= row->material->count) {
            if (auto f = items.takeFromStack(roleId, consumed, row->material->count)) a.frames.push_back(*f);
            alsoUsed = 0;
        } else {
            auto taken = takeItems(roleId, row->material->itemId, row->material->count, items);
            if (!taken) {
                return Answer{{byteReply(7, reply, 0)}, fmt::format("{} of {}: fewer than {} of {}", what, series,
                                                                    row->material->count, row->material->itemId)};
            }
            a.frames = std::move(*taken);
        }
    }
    if (alsoUsed != 0) {
        if (auto f = items.takeFromStack(roleId, alsoUsed, 1)) a.frames.push_back(*f);
    }
    // A quality rise is a colour level more (orange becomes red).
    if (!stage) w->item.colorLv = static_cast<std::uint8_t>(w->item.colorLv + 1);
    // Only the item id changes. The series stays, so refine counts and the wash to undo, both tied
    // to it, remain with the piece.
    w->item.itemId = static_cast<std::uint16_t>(row->toItemId);
    a.frames.push_back(itemData(w->item));
    a.frames.push_back(byteReply(7, reply, 1));
    a.log = fmt::format("{} of {}: now item {}", what, series, row->toItemId);
    return a;
}

DevEquipGrowth::Answer DevEquipGrowth::gem(native::NetPacket& in, std::int32_t roleId, DevEquip& equip, DevItems& items) {
    const std::int64_t series = in.readInt64();
    const std::int64_t gemSeries = in.readInt64();
    const int hole = in.readByte();
    DevEquip::Worn* w = wornOf(equip, roleId, series);
    if (!w || hole < 1 || hole > 4) return Answer{{}, fmt::format("gem of {} in hole {} refused", series, hole)};
    auto& holes = w->item.holes;
    // Has to come before the reference below is taken, as a resize could move the holes.
    if (holes.size() < 4) holes.resize(4, 0);
    // Writes through this reference land in the worn piece itself. It stays good while gems move,
    // since that changes the bag only.
    std::uint16_t& in_hole = holes[static_cast<std::size_t>(hole - 1)];
    Answer a;
    // A gem series of 0 asks to raise the gem already in the hole; any other names the gem to put
    // in.
    if (gemSeries == 0) {
        // Raising: one more gem of the hole's level makes the next level.
        const int now = in_hole;
        const ItemRow* cur = ItemConfig::getItemById(now);
        const ItemRow* up = now ? ItemConfig::getItemById(now + 1) : nullptr;
        // The next level is the next item id, accepted only if its row has the same type and a
        // level exactly one higher. An empty hole has no `up` and is refused.
        if (!cur || !up || up->type != cur->type || up->level != cur->level + 1) {
            return Answer{{}, fmt::format("gem raise in hole {} of {} refused", hole, series)};
        }
        auto taken = takeItems(roleId, now, 1, items);
        if (!taken) return Answer{{}, fmt::format("gem raise in hole {} of {}: no gem {} in the bag", hole, series, now)};
        a.frames = std::move(*taken);
        in_hole = static_cast<std::uint16_t>(now + 1);
        a.log = fmt::format("gem in hole {} of {} raised to {}", hole, series, now + 1);
    } else {
        const DevItems::Stack* s = stackOf(items, roleId, gemSeries);
        // Each hole takes one kind of gem: a defence gem fits hole 2 only. An item that is no gem
        // gives 0, which matches no hole.
        if (!s || holeOfGem(s->itemId) != hole) {
            return Answer{{}, fmt::format("gem {} for hole {} of {} refused", gemSeries, hole, series)};
        }
        // Copied now, because taking the gem may remove the stack that `s` points to.
        const int gemId = s->itemId;
        const int old = in_hole;
        if (auto f = items.takeFromStack(roleId, gemSeries, 1)) a.frames.push_back(*f);
        // The gem that was in the hole goes back to the bag; it is not lost on replacement.
        if (old != 0) a.frames.push_back(giveOne(roleId, old, items));
        in_hole = static_cast<std::uint16_t>(gemId);
        a.log = fmt::format("gem {} into hole {} of {}", gemId, hole, series);
    }
    a.frames.push_back(itemData(w->item));
    a.frames.push_back(seriesHole(14, series, hole));
    return a;
}

DevEquipGrowth::Answer DevEquipGrowth::wash(native::NetPacket& in, std::int32_t roleId, DevEquip& equip, DevItems& items) {
    const std::int64_t wornSeries = in.readInt64();
    const std::int64_t bagSeries = in.readInt64();
    const int place = in.readByte();
    const int taken = in.readByte();
    DevEquip::Worn* w = wornOf(equip, roleId, wornSeries);
    DevItems::Stack* s = stackOf(items, roleId, bagSeries);
    // A missing stack or record counts as 0 rows, so the check on `taken` refuses it before the
    // record is read further down.
    const std::size_t fromCount = s && s->record ? s->record->smiths.size() : 0;
    // `place` may be one past the worn piece's rows, up to 6. With two rows, places 1 and 2
    // replace a row, 3 appends and 4 is refused. Both pieces must belong to the same slot.
    if (!w || !s || taken < 1 || static_cast<std::size_t>(taken) > fromCount || place < 1 || place > kMaxSmiths ||
        static_cast<std::size_t>(place) > w->item.smiths.size() + 1 || slotOf(s->itemId) != slotOf(w->item.itemId)) {
        return Answer{{}, fmt::format("wash of {} from {} refused", wornSeries, bagSeries)};
    }
    auto& to = w->item.smiths;
    auto& from = s->record->smiths;
    State& st = state(roleId);
    // Saves both pieces' rows before either is changed. It replaces the previous save, so only the
    // latest wash can be undone.
    st.lastWash = Wash{wornSeries, to, w->item.smith_num, bagSeries, from, s->record->smith_num};
    const UserItem::Smith moved = from[static_cast<std::size_t>(taken - 1)];
    if (static_cast<std::size_t>(place) <= to.size()) {
        to[static_cast<std::size_t>(place - 1)] = moved;
    } else {
        to.push_back(moved);
    }
    w->item.smith_num = static_cast<std::uint8_t>(to.size());
    // The row is moved, not copied: it leaves the bag piece, later rows close up, and smith_num
    // has to follow the new size.
    from.erase(from.begin() + (taken - 1));
    s->record->smith_num = static_cast<std::uint8_t>(from.size());
    // From now on the first-time question of (26, 200) is answered with 1; an undo does not take
    // this back.
    st.washed = true;
    return Answer{{itemData(DevItems::recordOf(*s)), itemData(w->item), byteReply(7, 11, place)},
                  fmt::format("wash of {}: place {} from row {} of {}", wornSeries, place, taken, bagSeries)};
}

DevEquipGrowth::Answer DevEquipGrowth::washRevert(std::int32_t roleId, DevEquip& equip, DevItems& items) {
    State& st = state(roleId);
    // The washed piece must still be worn. If it is not, the request is refused and the save is
    // kept for a later try.
    DevEquip::Worn* w = st.lastWash ? wornOf(equip, roleId, st.lastWash->series) : nullptr;
    if (!w) return Answer{{}, "wash revert refused: no wash to undo"};
    Answer a;
    // The bag piece may be gone by now; the worn piece is restored even so.
    if (DevItems::Stack* s = stackOf(items, roleId, st.lastWash->bagSeries); s && s->record) {
        s->record->smiths = st.lastWash->bagSmiths;
        s->record->smith_num = st.lastWash->bagSmithNum;
        a.frames.push_back(itemData(DevItems::recordOf(*s)));
    }
    w->item.smiths = st.lastWash->smiths;
    w->item.smith_num = st.lastWash->smithNum;
    // Cleared so that a second request in a row is refused.
    st.lastWash.reset();
    a.frames.push_back(itemData(w->item));
    a.frames.push_back(frame(7, 12, native::NetPacket()));
    a.log = fmt::format("wash of {} undone", w->item.series);
    return a;
}

native::Frame DevEquipGrowth::refineFrame(std::int32_t roleId, const UserItem& piece, DevItems& items) {
    const auto done = refinesOf(roleId, piece.series);
    const int cap = refineCap(piece.itemId);
    int fight = 0;
    // The rows go into a packet of their own because the fight value stands before them in the
    // message but is known only after the loop.
    native::NetPacket rows;
    for (int i = 0; i < kRefineRows; ++i) {
        const RefineRow& r = kRefineTable[i];
        const int total = done[static_cast<std::size_t>(i)] * r.attrValue;
        // Type 3 counts a tenth of its total, the others twice theirs: 4 refines of 300 give 1200
        // / 10 = 120, 4 refines of 30 give 120 x 2 = 240.
        fight += r.attrType == 3 ? total / 10 : total * 2;
        rows.writeInt(total);
        rows.writeInt(r.attrValue);
        rows.writeInt(done[static_cast<std::size_t>(i)]);
        rows.writeInt(bagCount(items, roleId, r.stoneId));
        rows.writeInt(cap);
    }
    native::NetPacket p;
    p.writeInt(fight);
    p.writeByte(static_cast<std::uint8_t>(kRefineRows));
    for (auto b : rows.data()) p.writeByte(b);
    return frame(7, 39, p);
}

native::Frame DevEquipGrowth::refineStates(std::int32_t roleId, DevEquip& equip, DevItems& items) {
    native::NetPacket p;
    const auto& worn = equip.wornOf(roleId);
    std::vector<std::pair<int, int>> states;
    for (const auto& w : worn) {
        const int slot = slotOf(w.item.itemId);
        // Pieces outside slots 1 to 10 get no row, which is why the count below comes from
        // `states` and not from the worn list.
        if (slot < 1 || slot > 10) continue;
        const auto done = refinesOf(roleId, w.item.series);
        const int cap = refineCap(w.item.itemId);
        bool can = false;
        for (int i = 0; i < kRefineRows; ++i) {
            // One row below the cap with at least one of its stones in the bag is enough to mark
            // the piece.
            can = can || (done[static_cast<std::size_t>(i)] < cap && bagCount(items, roleId, kRefineTable[i].stoneId) > 0);
        }
        // Positions count from 0 in this message, so slot 1 goes out as 0.
        states.emplace_back(slot - 1, can ? 1 : 0);
    }
    p.writeByte(static_cast<std::uint8_t>(states.size()));
    for (const auto& [pos, st] : states) {
        p.writeByte(static_cast<std::uint8_t>(pos));
        p.writeByte(static_cast<std::uint8_t>(st));
    }
    return frame(7, 41, p);
}

DevEquipGrowth::Answer DevEquipGrowth::refineData(native::NetPacket& in, std::int32_t roleId, DevEquip& equip,
                                                  DevItems& items) {
    const std::int64_t series = in.readInt64();
    const DevEquip::Worn* w = wornOf(equip, roleId, series);
    if (!w) return Answer{{}, fmt::format("refine data of {} refused", series)};
    return Answer{{refineFrame(roleId, w->item, items)}, fmt::format("refine data of {} sent", series)};
}

DevEquipGrowth::Answer DevEquipGrowth::refine(native::NetPacket& in, std::int32_t roleId, DevEquip& equip, DevItems& items) {
    const std::int64_t series = in.readInt64();
    const int kind = in.readByte();
    DevEquip::Worn* w = wornOf(equip, roleId, series);
    if (!w || (kind != 1 && kind != 2)) return Answer{{}, fmt::format("refine of {} (kind {}) refused", series, kind)};
    // The first refine of a piece creates its counts at zero; `done` refers to the stored array,
    // so the increments below are kept.
    auto& done = state(roleId).refines[series];
    const int cap = refineCap(w->item.itemId);
    Answer a;
    int made = 0;
    // Kind 1 makes one pass, with at most one refine in each row. Kind 2 repeats until a pass
    // refines nothing. With a cap of 5 and 3 stones for the first row alone, passes one to three
    // make a refine each and the fourth ends the loop.
    for (bool more = true; more;) {
        more = false;
        for (int i = 0; i < kRefineRows; ++i) {
            int& n = done[static_cast<std::size_t>(i)];
            if (n >= cap) continue;
            auto taken = takeItems(roleId, kRefineTable[i].stoneId, 1, items);
            // A missing stone skips this row only; the others still get their turn.
            if (!taken) continue;
            a.frames.insert(a.frames.end(), taken->begin(), taken->end());
            ++n;
            ++made;
            more = kind == 2;
        }
    }
    // The record's refine fields follow the rows.
    w->item.jinglian.clear();
    // Rebuilt in full from the counts, so the record agrees with them even when no refine was
    // made. Each value is the total: 4 refines of 300 are written as 1200.
    for (int i = 0; i < kRefineRows; ++i) {
        UserItem::Jinglian j;
        j.type = static_cast<std::uint8_t>(kRefineTable[i].attrType);
        j.value = done[static_cast<std::size_t>(i)] * kRefineTable[i].attrValue;
        w->item.jinglian.push_back(j);
    }
    w->item.jingliancount = static_cast<std::uint8_t>(kRefineRows);
    a.frames.push_back(itemData(w->item));
    a.frames.push_back(frame(7, 40, native::NetPacket()));
    // Built after the stones were taken, so both frames show the stones that are left.
    a.frames.push_back(refineFrame(roleId, w->item, items));
    a.frames.push_back(refineStates(roleId, equip, items));
    a.log = fmt::format("refine of {} (kind {}): {} refines", series, kind, made);
    return a;
}

DevEquipGrowth::Answer DevEquipGrowth::swallow(native::NetPacket& in, std::int32_t roleId, DevEquip& equip,
                                               DevItems& items) {
    const int slot = in.readByte();
    const std::int64_t guid = in.readInt64();
    DevEquip::Worn* w = wornInSlot(equip, roleId, slot);
    const DevItems::Stack* s = stackOf(items, roleId, guid);
    auto stageOf = [](int itemId) {
        const ItemRow* row = ItemConfig::getItemById(itemId);
        return row ? EquipStageConfig::getStageByLevel(row->level) : -1;
    };
    // The null checks lead, as the rest reads through them. The worn piece must be at least red,
    // the one from the bag exactly orange, of the same slot and stage and with a legend star.
    const bool fits = w && s && s->record && w->item.colorLv >= kRed && s->colorLv == kOrange &&
                      slotOf(s->itemId) == slot && s->record->legendStarNum > 0 &&
                      stageOf(s->itemId) == stageOf(w->item.itemId);
    if (!fits) return Answer{{byteReply(26, 126, 0)}, fmt::format("swallow of {} into slot {} refused", guid, slot)};
    // The legend values replace those of the worn piece and are not added: 1 star swallowing 2
    // gives 2. They are copied before the stack is taken, which may remove what `s` points to.
    w->item.legendStarNum = s->record->legendStarNum;
    w->item.legendAttrsNum = s->record->legendAttrsNum;
    w->item.legendAttr = s->record->legendAttr;
    Answer a;
    if (auto f = items.takeFromStack(roleId, guid, 1)) a.frames.push_back(*f);
    a.frames.push_back(itemData(w->item));
    a.frames.push_back(byteReply(26, 126, 1));
    a.log = fmt::format("swallow of {} into slot {}: {} stars", guid, slot, w->item.legendStarNum);
    return a;
}

DevEquipGrowth::Answer DevEquipGrowth::renew(native::NetPacket& in, const Asker& asker, DevEquip& equip, DevItems& items) {
    const std::int64_t series = in.readInt64();
    auto extend = [&asker](std::uint32_t deadline, int itemId) {
        const auto add = EquipConfig::getShouhuAddTime(itemId).value_or(0);
        // Time is added to the later of deadline and present, so time still left is kept and an
        // expired piece starts from now. At time 5000 with 600 to add, a deadline of 1000 becomes
        // 5600 and one of 9000 becomes 9600.
        return std::max(deadline, asker.serverTime) + static_cast<std::uint32_t>(add);
    };
    // The bag is searched first, then the worn list; any item that isLingqiId does not accept
    // falls through to the refusal.
    if (DevItems::Stack* s = stackOf(items, asker.roleId, series); s && EquipConfig::isLingqiId(s->itemId)) {
        s->deadline = extend(s->deadline, s->itemId);
        // The deadline is held twice, on the stack and in its record, and the two must stay equal.
        if (s->record) s->record->deadline = s->deadline;
        return Answer{{itemData(DevItems::recordOf(*s))}, fmt::format("guardian gear {} renewed to {}", series, s->deadline)};
    }
    if (DevEquip::Worn* w = wornOf(equip, asker.roleId, series); w && EquipConfig::isLingqiId(w->item.itemId)) {
        w->item.deadline = extend(w->item.deadline, w->item.itemId);
        return Answer{{itemData(w->item)}, fmt::format("guardian gear {} renewed to {}", series, w->item.deadline)};
    }
    return Answer{{}, fmt::format("renewal of {} refused", series)};
}

}  // namespace devserver
