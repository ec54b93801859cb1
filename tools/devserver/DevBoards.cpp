/*
 * Runs two board games on system 174, with the rewards read from tables: the linglong boards (220
 * to 223) and the dragon cave (216 to 219). handle() picks the game by sub id, and both draw their
 * chances from pick(). Linglong draws only collect awards in pending_, and a later 223 pays them
 * out, while the cave gives a cell's award as soon as 218 opens it. A cave walk is a 217 that
 * moves the piece and sets walkEnd_, then a 218 for a cell, with the board sent again when that
 * cell is walkEnd_.
 */
#include "tools/devserver/DevBoards.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevItems.h"
#include "tools/devserver/DevTables.h"

namespace devserver {

namespace {

constexpr int kCells = 66;
constexpr int kSlots = 8;
constexpr int kCaveCells = 30;
constexpr int kScroll = 38140;
constexpr int kFreeEvery = 300;

// Anything but a filled array becomes an empty one, so callers need to test only for empty().
nlohmann::json rowsOf(const char* file) {
    auto doc = readTable(file);
    return doc.is_array() && !doc.empty() ? doc : nlohmann::json::array();
}

// Missing fields fall back to a count of 0, which give() skips, so an incomplete entry hands out
// nothing.
DevBoards::Award awardOf(const nlohmann::json& j) {
    DevBoards::Award a;
    if (!j.is_object()) return a;
    a.type = j.value("type", 0);
    a.id = j.value("id", 0);
    a.count = j.value("count", 0);
    a.bind = j.value("bind", 1);
    return a;
}

std::vector<DevBoards::Award> awardsOf(const nlohmann::json& list) {
    std::vector<DevBoards::Award> out;
    if (list.is_array()) {
        for (const auto& j : list) out.push_back(awardOf(j));
    }
    return out;
}

// Row 1 of the linglong table: the board pool and the hunt rewards.
const nlohmann::json& linglongRow() {
    // Read on the first call and kept for the whole run, so a changed table needs a restart. The
    // empty object is static too, as the function returns a reference.
    static const nlohmann::json rows = rowsOf(kLinglongTableFile);
    static const nlohmann::json none = nlohmann::json::object();
    return rows.empty() ? none : rows[0];
}

std::vector<DevBoards::Award> pool() {
    const auto& row = linglongRow();
    // contains() has to come first: operator[] on a const json object requires that the key
    // exists.
    if (!row.contains("treasure") || !row["treasure"].is_array() || row["treasure"].empty()) return {};
    return awardsOf(row["treasure"][0].value("pool", nlohmann::json::array()));
}

std::vector<DevBoards::Award> huntRewards() { return awardsOf(linglongRow().value("rewards", nlohmann::json::array())); }

const nlohmann::json& caveRow() {
    static const nlohmann::json rows = rowsOf(kCaveTableFile);
    static const nlohmann::json none = nlohmann::json::object();
    return rows.empty() ? none : rows[0];
}

void i8(native::NetPacket& p, int v) { p.writeChar(static_cast<std::int8_t>(v)); }

native::Frame frame(std::uint8_t sub, const native::NetPacket& p) { return native::Frame{0, 174, sub, p.data()}; }

}  // namespace

// A linear congruential step, so the same seed gives the same run of draws. The result comes from
// bit 16 upwards because the low bits of such a generator repeat after short periods. n must be
// above 0; the callers check their lists for that before they draw.
int DevBoards::pick(int n) {
    seed_ = seed_ * 1103515245u + 12345u;
    return static_cast<int>((seed_ >> 16) % static_cast<std::uint32_t>(n));
}

std::optional<DevBoards::Answer> DevBoards::handle(const native::Frame& request, std::int32_t roleId, double now,
                                                   DevItems& items) {
    if (request.systemId != 174 || request.subId < 216 || request.subId > 223) return std::nullopt;
    try {
        // Both handlers read a request's fields before they move a piece or give an item, so a
        // body that is too short ends in the catch below with no half-done draw or roll.
        if (request.subId <= 219) return cave(request, roleId, items);
        return linglong(request, roleId, now, items);
    } catch (const native::PacketReadError& e) {
        return Answer{{}, fmt::format("DevBoards: a short request (174, {}) refused: {}", request.subId, e.what())};
    }
}

void DevBoards::give(const std::vector<Award>& awards, std::int32_t roleId, DevItems& items, Answer& a) const {
    for (const auto& w : awards) {
        // Awards of another type, or without an id or count, are passed over here, though the
        // (174, 223) list still names them.
        if (w.type == 0 && w.id > 0 && w.count > 0) a.frames.push_back(items.give(roleId, w.id, w.count));
    }
}

// ---- the linglong illusion ----

void DevBoards::deal() {
    const int rows = static_cast<int>(huntRewards().size());
    hunt_.clear();
    taken_.clear();
    // Entries are reward rows counted from 1, drawn independently, so one row can fill several
    // slots. Without reward rows hunt_ stays empty and pick() is not called with 0. taken_ is
    // cleared along with it because its slot numbers refer to this set.
    for (int i = 0; i < kSlots && rows > 0; ++i) hunt_.push_back(1 + pick(rows));
}

native::Frame DevBoards::view(int kind) const {
    native::NetPacket p;
    i8(p, static_cast<std::int8_t>(kind));
    i8(p, free_ ? 1 : 2);
    p.writeInt(static_cast<std::int32_t>(freeAt_));
    p.writeInt(jifen_);
    p.writeInt(duobaoNum_);
    i8(p, static_cast<std::int8_t>(kind == 1 ? boardPos_ : 0));
    if (kind == 1) {
        // Limited by both the board and the pool, so no cell is sent that has no award behind it.
        const int n = std::min<int>(kCells, static_cast<int>(pool().size()));
        i8(p, static_cast<std::int8_t>(n));
        for (int i = 1; i <= n; ++i) {
            p.writeShort(static_cast<std::int16_t>(i));
            p.writeByte(static_cast<std::uint8_t>(i));
        }
        // Board 1 has no taken slots, but the list's count still has to be written, as both boards
        // share one layout.
        i8(p, 0);
    } else {
        i8(p, static_cast<std::int8_t>(hunt_.size()));
        for (std::size_t i = 0; i < hunt_.size(); ++i) {
            p.writeShort(static_cast<std::int16_t>(hunt_[i]));
            // Slots count from 1 on the wire and in taken_, while hunt_ is indexed from 0.
            p.writeByte(static_cast<std::uint8_t>(i + 1));
        }
        i8(p, static_cast<std::int8_t>(taken_.size()));
        for (int s : taken_) p.writeByte(static_cast<std::uint8_t>(s));
    }
    return frame(220, p);
}

DevBoards::Answer DevBoards::linglong(const native::Frame& request, std::int32_t roleId, double now,
                                      DevItems& items) {
    Answer a;
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    // Any value but 1 becomes 2, so kind can index pending_ below without a further check.
    const int kind = in.readChar() == 1 ? 1 : 2;
    if (hunt_.empty()) deal();
    // Done before the switch, so that a view as well as a draw sees a free draw that has come due
    // since the last request.
    if (free_ == false && now >= freeAt_) free_ = true;
    switch (request.subId) {
        case 220:
            a.frames.push_back(view(kind));
            a.log = fmt::format("DevBoards: the view of board {}", kind);
            break;
        case 221: {
            const int drawKind = in.readChar();
            native::NetPacket p;
            i8(p, static_cast<std::int8_t>(kind));
            if (kind == 1) {
                // Returns before anything changes: the waiting time is not started again and no
                // frame goes out.
                if (drawKind == 1 && !free_) {
                    a.log = "DevBoards: a free draw before its time, refused";
                    return a;
                }
                if (drawKind == 1) {
                    free_ = false;
                    freeAt_ = now + kFreeEvery;
                }
                const int throws = drawKind == 3 ? 10 : 1;
                const auto cells = pool();
                std::vector<int> landed;
                int die = 0;
                for (int t = 0; t < throws; ++t) {
                    die = 1 + pick(6);
                    // Taking one off before the remainder and adding it after keeps the cells at 1
                    // to 66 with no cell 0. From cell 64 a 5 gives 68 % 66 + 1 = 3, passing 65,
                    // 66, 1 and 2.
                    boardPos_ = (boardPos_ + die - 1) % kCells + 1;
                    landed.push_back(boardPos_);
                    // A pool shorter than the board leaves its last cells without an award; the
                    // piece still lands there.
                    if (static_cast<std::size_t>(boardPos_) <= cells.size()) {
                        pending_[1].push_back(cells[static_cast<std::size_t>(boardPos_ - 1)]);
                    }
                }
                jifen_ += 10 * throws;
                // Only the last die is sent, but the list after it holds the cell of every throw,
                // ten of them for draw kind 3.
                i8(p, static_cast<std::int8_t>(die));
                i8(p, static_cast<std::int8_t>(landed.size()));
                for (int c : landed) i8(p, static_cast<std::int8_t>(c));
                a.log = fmt::format("DevBoards: {} throws land on {}", throws, fmt::join(landed, ","));
            } else {
                // Drawing among the open slots only means that no slot is won twice. Eight hunts
                // empty a full set, and the ninth is refused until 222 deals a new one.
                std::vector<int> open;
                for (int s = 1; s <= static_cast<int>(hunt_.size()); ++s) {
                    if (!taken_.count(s)) open.push_back(s);
                }
                if (open.empty()) {
                    a.log = "DevBoards: every slot taken, the hunt refused";
                    return a;
                }
                const int slot = open[static_cast<std::size_t>(pick(static_cast<int>(open.size())))];
                taken_.insert(slot);
                ++duobaoNum_;
                const auto rewards = huntRewards();
                const auto row = static_cast<std::size_t>(hunt_[static_cast<std::size_t>(slot - 1)]);
                // The slot leads to a row in hunt_, and the row, also counted from 1, to the
                // reward. The reward itself is stored, so it can still be claimed after a new deal
                // has replaced hunt_.
                if (row >= 1 && row <= rewards.size()) pending_[2].push_back(rewards[row - 1]);
                // The same layout as a board 1 draw: no die, then a list of one, the slot won.
                i8(p, 0);
                i8(p, 1);
                i8(p, static_cast<std::int8_t>(slot));
                a.log = fmt::format("DevBoards: the hunt wins slot {}", slot);
            }
            a.frames.push_back(frame(221, p));
            break;
        }
        case 222: {
            if (kind != 2) break;
            deal();
            native::NetPacket p;
            i8(p, 2);
            i8(p, static_cast<std::int8_t>(hunt_.size()));
            for (std::size_t i = 0; i < hunt_.size(); ++i) {
                p.writeShort(static_cast<std::int16_t>(hunt_[i]));
                p.writeByte(static_cast<std::uint8_t>(i + 1));
            }
            a.frames.push_back(frame(222, p));
            a.frames.push_back(view(2));
            a.log = "DevBoards: a new hunt set";
            break;
        }
        case 223: {
            // A reference, so clear() at the end empties the stored list. It has to come last,
            // since the frame, give() and the log line all read the list; a repeated claim then
            // reports 0 awards.
            auto& won = pending_[kind];
            native::NetPacket p;
            i8(p, static_cast<std::int8_t>(kind));
            i8(p, static_cast<std::int8_t>(won.size()));
            for (const auto& w : won) {
                p.writeByte(static_cast<std::uint8_t>(w.bind));
                p.writeInt(w.count);
                p.writeInt(w.id);
                p.writeByte(static_cast<std::uint8_t>(w.type));
            }
            give(won, roleId, items, a);
            a.frames.push_back(frame(223, p));
            a.frames.push_back(view(kind));
            a.log = fmt::format("DevBoards: {} awards claimed on board {}", won.size(), kind);
            won.clear();
            break;
        }
        default: break;
    }
    return a;
}

// ---- the dragon cave ----

native::Frame DevBoards::caveBoard() const {
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(cavePos_));
    p.writeByte(static_cast<std::uint8_t>(caveFree_));
    p.writeInt(0);
    // Set on the last cell, where 217 refuses to roll and 219 becomes possible.
    p.writeByte(cavePos_ >= kCaveCells ? 1 : 0);
    p.writeByte(static_cast<std::uint8_t>(resets_));
    p.writeInt(static_cast<std::int32_t>(log_.size()));
    for (const auto& w : log_) {
        p.writeByte(static_cast<std::uint8_t>(w.type));
        p.writeInt(w.id);
        p.writeInt(w.count);
        p.writeByte(static_cast<std::uint8_t>(w.bind));
    }
    return frame(216, p);
}

DevBoards::Answer DevBoards::cave(const native::Frame& request, std::int32_t roleId, DevItems& items) {
    Answer a;
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    const auto& row = caveRow();
    const auto cells = row.value("baoXiangConf", nlohmann::json::array());
    switch (request.subId) {
        case 216:
            a.frames.push_back(caveBoard());
            a.log = fmt::format("DevBoards: the cave board at cell {}", cavePos_);
            break;
        case 217: {
            const int kind = in.readByte();
            if (cavePos_ >= kCaveCells) {
                a.log = "DevBoards: a roll on the last cell, refused";
                break;
            }
            if (kind == 0 && caveFree_ <= 0) {
                a.log = "DevBoards: no free roll left, refused";
                break;
            }
            if (kind == 0) --caveFree_;
            // Paid before the die is drawn, so a roll refused for too few scrolls leaves the piece
            // and the random sequence as they were. The price comes from the table, or is 2 if the
            // row has none.
            if (kind == 1 && !items.pay(roleId, kScroll, row.value("purchaseItemCount", 2), false, a.frames)) {
                a.log = "DevBoards: too few scrolls, refused";
                break;
            }
            const int die = 1 + pick(6);
            const int from = cavePos_;
            // A roll past the end stops on the last cell: from 28 a 5 leads to 30, not 33.
            cavePos_ = std::min(kCaveCells, cavePos_ + die);
            walkEnd_ = cavePos_;
            native::NetPacket p;
            p.writeByte(static_cast<std::uint8_t>(die));
            p.writeInt(cavePos_);
            a.frames.push_back(frame(217, p));
            a.log = fmt::format("DevBoards: the die shows {}, from cell {} to {}", die, from, cavePos_);
            break;
        }
        case 218: {
            const int cell = in.readByte();
            const bool doubled = cell % 7 == 0;
            int chest = 1;
            // Cells count from 1 and the table from 0. A cell outside the table gives nothing and
            // is answered with chest type 1.
            if (cell >= 1 && static_cast<std::size_t>(cell) <= cells.size()) {
                const auto& c = cells[static_cast<std::size_t>(cell - 1)];
                chest = c.value("baoXiangType", 1);
                auto awards = awardsOf(c.value("awardItems", nlohmann::json::array()));
                // The grand chest's awards come with the result screen.
                if (cell != kCaveCells && !awards.empty()) {
                    // A copy, so doubling leaves the table's entry alone. Only the cell's first
                    // award is used; on cell 14 a count of 3 becomes 6, both in log_ and in the
                    // bag.
                    auto first = awards.front();
                    if (doubled) first.count *= 2;
                    log_.push_back(first);
                    give({first}, roleId, items, a);
                }
            }
            native::NetPacket p;
            p.writeByte(static_cast<std::uint8_t>(chest));
            p.writeByte(1);
            p.writeByte(doubled ? 1 : 0);
            a.frames.push_back(frame(218, p));
            // Sent only with the cell where the walk ended, after log_ has taken that cell's
            // award, so the board's list includes it.
            if (cell == walkEnd_) a.frames.push_back(caveBoard());
            a.log = fmt::format("DevBoards: cell {} opened{}", cell, doubled ? " (doubled)" : "");
            break;
        }
        case 219: {
            native::NetPacket p;
            // Needs both the last cell and a reset left. Otherwise the answer is 0 and the board
            // stays as it is. A reset moves the piece back to 0 but leaves the free rolls and log_
            // untouched.
            const bool ok = cavePos_ >= kCaveCells && resets_ > 0;
            if (ok) {
                --resets_;
                cavePos_ = 0;
                walkEnd_ = 0;
            }
            p.writeByte(ok ? 1 : 0);
            p.writeInt(0);
            a.frames.push_back(frame(219, p));
            if (ok) a.frames.push_back(caveBoard());
            a.log = ok ? "DevBoards: the cave board reset" : "DevBoards: a reset refused";
            break;
        }
        default: break;
    }
    return a;
}

}  // namespace devserver
