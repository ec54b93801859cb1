/*
 * Keeps the state of one child, one curse seal and two trials, and turns client requests into
 * reply frames plus a log line. `handle` routes by system id to `child`, `seal`, `trial` or
 * `sealPill`; `gm` changes the same state from typed commands. The role id only picks the bag in
 * `DevItems`, so every role served by one object shares this state. Where items are spent or
 * returned, the bag frames go into the answer before the frame that reports the result. An empty
 * optional means the request was not taken here, while an answer without frames is a refusal that
 * is only logged.
 */
#include "tools/devserver/DevBringUp.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevChat.h"
#include "tools/devserver/DevItems.h"
#include "tools/devserver/DevTables.h"

namespace devserver {

namespace {

constexpr int kGrowItem = 38067;
constexpr int kLookItem = 65054;
constexpr int kSealItem = 38071;

// Both ids are narrowed to one byte, so they must stay within 0 to 255.
native::Frame childFrame(int sys, int sub, const native::NetPacket& p) {
    return native::Frame{0, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), p.data()};
}

// The template type of the children's pieces the development bag holds.
int childPieceType(int itemId) {
    // Two item ids can share a type, and the type is the key of the worn maps: 9000 and 9003 both
    // give 70, so putting one on replaces the other. 0 marks an item that is no piece, which
    // `wear` refuses.
    switch (itemId) {
        case 9000: case 9003: return 70;
        case 9001: case 9004: return 71;
        case 9002: return 72;
        case 9500: case 9503: return 177;
        case 9501: return 178;
        case 9502: return 179;
        default: return 0;
    }
}

// The blessing a grade needs, from the client's table; 50 when the table has none.
int childNeed(const char* file, const char* key, int grade) {
    const auto doc = readTable(file);
    if (doc.is_discarded() || !doc.contains("stages") || !doc["stages"].is_array()) return 50;
    const auto& rows = doc["stages"];
    // Grades count from 1 and rows from 0: grade 7 reads `rows[6]`. A grade outside the table gets
    // the same fallback as a missing file.
    if (grade < 1 || grade > static_cast<int>(rows.size())) return 50;
    const auto& row = rows[static_cast<std::size_t>(grade - 1)];
    return row.contains(key) && row[key].is_number_integer() ? row[key].get<int>() : 50;
}

// The seal's pill ids and a grade's use limit of one pill, from the client's stage table.
constexpr const char* kSealStageTableFile = "res/data/config/zhouyin/ZhouYinStageConf.json";

int sealPillId(bool lingdan) {
    const auto doc = readTable(kSealStageTableFile);
    const char* key = lingdan ? "lingDanItemId" : "xiandanItemId";
    // The fallback 0 matches no stack, because `sealPill` turns away item id 0 before it compares.
    // Without the table, no item counts as a pill.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains(key) || !doc[key].is_number_integer()) return 0;
    return doc[key].get<int>();
}

int sealPillLimit(bool lingdan, int grade) {
    const auto doc = readTable(kSealStageTableFile);
    // Unlike `childNeed`, a missing table or row gives 0 here, and then `sealPill` refuses every
    // use, since even a count of 1 passes a limit of 0.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("stages") || !doc["stages"].is_array()) return 0;
    const auto& rows = doc["stages"];
    if (grade < 1 || grade > static_cast<int>(rows.size())) return 0;
    const auto& row = rows[static_cast<std::size_t>(grade - 1)];
    const char* key = lingdan ? "LingDanUseTimeLimit" : "XianDanUseTimeLimit";
    return row.is_object() && row.contains(key) && row[key].is_number_integer() ? row[key].get<int>() : 0;
}

// The number of rows is the highest grade that can be reached: callers advance only while the
// grade is below it, so with 10 rows the last step is 9 to 10. With no table the result is 0 and
// no advance is possible.
int childTop(const char* file) {
    const auto doc = readTable(file);
    return doc.is_discarded() || !doc.contains("stages") ? 0 : static_cast<int>(doc["stages"].size());
}

// A count byte, then one item record per piece, in ascending order of template type because the
// map is sorted. Only series and item id are filled in; the other fields of the record come from a
// default `Stack`.
void writeWorn(native::NetPacket& p, const std::map<int, std::pair<std::int64_t, int>>& worn) {
    p.writeByte(static_cast<std::uint8_t>(worn.size()));
    for (const auto& [type, piece] : worn) {
        DevItems::Stack s;
        s.series = piece.first;
        s.itemId = piece.second;
        DevItems::recordOf(s).write_pack(p);
    }
}

// A null `name` marks an unused place in the table below, not a wave.
struct Wave {
    int count;
    const char* name;
};
// One row per trial, read at the trial's number minus 1. The second trial has four waves, so its
// row is padded to six with null names that `trial` skips.
constexpr Wave kTrialWaves[2][6] = {
    {{10, "玩性"}, {1, "淘气"}, {10, "玩性"}, {1, "顽皮"}, {10, "玩性"}, {1, "叛逆"}},
    {{15, "贪玩"}, {1, "捣蛋"}, {15, "贪玩"}, {1, "逆反"}, {0, nullptr}, {0, nullptr}},
};
// Indexed like the waves: trial 1 is 65, trial 2 is 66.
constexpr int kTrialFuben[2] = {65, 66};
// The trials' scenes (the dungeon table's), on the village's map.
constexpr int kTrialScene[2] = {712, 713};

}  // namespace

// Two default trials. The number must not exceed the rows of `kTrialWaves`, `kTrialFuben` and
// `kTrialScene`, because `trial` checks a request's index against `trials_.size()` alone before it
// reads those arrays.
DevBringUp::DevBringUp() : trials_(2) {}

native::Frame DevBringUp::childData() const {
    native::NetPacket p;
    p.writeInt(adopt_);
    p.writeInt(grade_);
    p.writeInt(look_);
    writeWorn(p, worn_);
    return childFrame(188, 1, p);
}

// The child's blessing, with no look skill.
native::Frame DevBringUp::blessingData() const {
    native::NetPacket p;
    p.writeInt(bless_);
    p.writeInt(0);
    p.writeByte(0);
    return childFrame(188, 61, p);
}

native::Frame DevBringUp::sealData() const {
    native::NetPacket p;
    p.writeInt(sealGrade_);
    // The grade divided by 5, rounded up: grades 1 to 5 give 1 and 6 to 10 give 2, so the starting
    // grade 7 sends (7 + 4) / 5 = 2.
    p.writeInt((sealGrade_ + 4) / 5);
    writeWorn(p, sealWorn_);
    return childFrame(190, 1, p);
}

native::Frame DevBringUp::trialList() const {
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(trials_.size()));
    for (std::size_t i = 0; i < trials_.size(); ++i) {
        // Trials are numbered from 1 on the wire, and requests send the same number back.
        p.writeByte(static_cast<std::uint8_t>(i + 1));
        p.writeByte(static_cast<std::uint8_t>(trials_[i].cishu));
        p.writeByte(static_cast<std::uint8_t>(trials_[i].star));
        p.writeByte(static_cast<std::uint8_t>(trials_[i].resets));
    }
    return childFrame(20, 84, p);
}

std::optional<DevBringUp::Answer> DevBringUp::handle(const native::Frame& f, std::int32_t roleId, DevItems& items,
                                                     std::uint32_t now) {
    if (f.systemId == 188) return child(f, roleId, items);
    if (f.systemId == 190) return seal(f, roleId, items);
    if (f.systemId == 20 && f.subId >= 84 && f.subId <= 87) return trial(f, now);
    // Taken only while the hero is inside a trial; otherwise the request falls through and is left
    // unanswered here.
    if (f.systemId == 26 && f.subId == 33 && inside_ != 0) {
        const int left = inside_;
        inside_ = 0;
        // Leaving before a win ends the run, so `@child win` finds nothing to finish. After a win
        // `running_` is already 0.
        if (running_ == left) running_ = 0;
        const MapPoint home{kSpawnX, kSpawnY};
        return Answer{{sceneEntry(home)}, fmt::format("left child trial {}", left), home};
    }
    // Item uses of all kinds arrive here. `sealPill` returns nothing for a stack that is not one
    // of the two pills, so an ordinary use is not claimed.
    if (f.systemId == 8 && f.subId == 7) return sealPill(f, roleId, items);
    return std::nullopt;
}

native::Frame DevBringUp::pillCount(bool lingdan) const {
    native::NetPacket p;
    p.writeInt(lingdan ? lingdanUsed_ : xiandanUsed_);
    return childFrame(190, lingdan ? 40 : 41, p);
}

std::optional<DevBringUp::Answer> DevBringUp::sealPill(const native::Frame& f, std::int32_t roleId, DevItems& items) {
    auto in = native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
    // The body needs 8 bytes of series and 2 of count; a shorter one is dropped before anything is
    // read.
    if (in.remaining() < 10) return std::nullopt;
    const std::int64_t series = in.readInt64();
    const int count = in.readWord();
    const auto& bag = items.bagOf(roleId);
    const auto it = std::find_if(bag.begin(), bag.end(), [&](const DevItems::Stack& s) { return s.series == series; });
    if (it == bag.end() || it->itemId == 0) return std::nullopt;
    // Copied now, because the use further down changes the bag and `it` may no longer be valid
    // after that.
    const int itemId = it->itemId;
    const bool lingdan = itemId == sealPillId(true);
    if (!lingdan && itemId != sealPillId(false)) return std::nullopt;
    // A reference to the member, so the addition below is already in the total that `pillCount`
    // sends.
    int& used = lingdan ? lingdanUsed_ : xiandanUsed_;
    const int limit = sealPillLimit(lingdan, sealGrade_);
    // The limit applies to the running total, which is not reset when the grade rises. With a
    // limit of 10 and 8 used, a count of 2 passes and a count of 3 is refused, since 8 + 3 = 11.
    if (count < 1 || used + count > limit) {
        native::NetPacket fail;
        fail.writeWord(static_cast<std::uint16_t>(itemId));
        fail.writeByte(0);
        return Answer{{childFrame(8, 10, fail)}, fmt::format("error: {} {} of item {} would pass the limit {} of seal grade {}",
                                                            used, count, itemId, limit, sealGrade_)};
    }
    // The original request goes on to the bag unchanged. The pills are counted only when the bag
    // has answered, so a use it does not take leaves the total alone.
    auto use = items.handle(f, roleId);
    if (!use) return std::nullopt;
    used += count;
    Answer answer{std::move(use->frames), use->log};
    answer.frames.push_back(pillCount(lingdan));
    answer.log += fmt::format("; the seal's {} used {} of {}", lingdan ? "lingdan" : "xiandan", used, limit);
    return answer;
}

std::optional<DevBringUp::Answer> DevBringUp::wear(int sys, int sub, std::int64_t series,
                                                   std::map<int, std::pair<std::int64_t, int>>& worn,
                                                   std::int32_t roleId, DevItems& items) {
    Answer a;
    native::NetPacket p;
    // 33 is the child's put-on and 18 the seal's; any other sub id takes the piece off. The
    // callers pass just the two of their own system.
    if (sub == (sys == 188 ? 33 : 18)) {
        const auto& bag = items.bagOf(roleId);
        const auto it = std::find_if(bag.begin(), bag.end(), [&](const DevItems::Stack& s) { return s.series == series; });
        if (it == bag.end() || childPieceType(it->itemId) == 0) return Answer{{}, fmt::format("({},{}) no piece {}", sys, sub, series)};
        // Type and item id are read before the bag changes, because `give` and `takeFromStack` may
        // invalidate `it`.
        const int type = childPieceType(it->itemId);
        const int itemId = it->itemId;
        // One piece per type: a piece already worn there goes back into the bag first, by item id
        // and not by its old series.
        if (auto old = worn.find(type); old != worn.end()) a.frames.push_back(items.give(roleId, old->second.second, 1));
        if (auto taken = items.takeFromStack(roleId, series, 1)) a.frames.push_back(*taken);
        // The series from the bag is kept, because a take-off request names the piece by it.
        worn[type] = {series, itemId};
        a.log = fmt::format("({},{}) put on {}", sys, sub, itemId);
    } else {
        auto it = std::find_if(worn.begin(), worn.end(), [&](const auto& e) { return e.second.first == series; });
        if (it == worn.end()) return Answer{{}, fmt::format("({},{}) nothing worn of {}", sys, sub, series)};
        // The item id has to be read before the erase, which ends the life of `it`.
        a.frames.push_back(items.give(roleId, it->second.second, 1));
        worn.erase(it);
        a.log = fmt::format("({},{}) taken off", sys, sub);
    }
    p.writeUint64(static_cast<std::uint64_t>(series));
    a.frames.push_back(childFrame(sys, sub, p));
    return a;
}

std::optional<DevBringUp::Answer> DevBringUp::child(const native::Frame& f, std::int32_t roleId, DevItems& items) {
    auto in = native::NetPacket::incoming(0, f.systemId, f.subId, f.body);
    native::NetPacket p;
    static constexpr const char* kBless = kChildBlessTableFile;
    switch (f.subId) {
        case 1: {
            Answer a{{childData(), sealData()}, "(188,1) child data"};
            // A client that entered anew learns the seal's pill counts again.
            if (lingdanUsed_ > 0 || xiandanUsed_ > 0) {
                a.frames.push_back(pillCount(true));
                a.frames.push_back(pillCount(false));
            }
            return a;
        }
        case 2:
            // Any value other than 1 is stored and echoed as 0.
            goFight_ = in.readInt() == 1 ? 1 : 0;
            p.writeInt(goFight_);
            return Answer{{childFrame(188, 2, p)}, "(188,2) go-fight"};
        case 31:
            look_ = in.readInt();
            p.writeInt(look_);
            return Answer{{childFrame(188, 31, p)}, "(188,31) look"};
        case 33:
        case 34: return wear(188, f.subId, static_cast<std::int64_t>(in.readUint64()), worn_, roleId, items);
        case 61: return Answer{{blessingData()}, "(188,61) blessing"};
        case 62: {
            const bool buy = in.readChar() == 1;
            Answer a;
            int state = 2;
            int added = 0;
            // The payment stands last in the condition so that no item is spent without a child or
            // at the top grade. Whatever `pay` adds to `a.frames` goes out ahead of the (188,62)
            // reply.
            if (adopt_ != 0 && grade_ < childTop(kBless) && items.pay(roleId, kGrowItem, 1, buy, a.frames)) {
                state = 1;
                added = 10;
                bless_ += added;
                // Blessing beyond the need is dropped. With a need of 50, the fifth advance
                // reaches 50, the bar returns to 0 and the grade rises by one; with a need of 45
                // the same advance loses the 5 over. The reply is written afterwards, so it
                // carries the emptied bar and the new grade.
                if (bless_ >= childNeed(kBless, "needBless", grade_)) {
                    bless_ = 0;
                    ++grade_;
                }
            }
            p.writeChar(static_cast<std::int8_t>(state));
            p.writeInt(bless_);
            p.writeInt(added);
            p.writeInt(grade_);
            a.frames.push_back(childFrame(188, 62, p));
            a.log = fmt::format("(188,62) state {} grade {}", state, grade_);
            return a;
        }
        case 69:
            p.writeByte(static_cast<std::uint8_t>(looks_.size()));
            for (const auto& [id, left] : looks_) {
                p.writeInt(id);
                p.writeInt(left);
            }
            return Answer{{childFrame(188, 69, p)}, "(188,69) looks"};
        case 70: {
            const int id = in.readInt();
            Answer a;
            // Checked before the payment, so an unknown look costs no token.
            if (id != 1001) return Answer{{}, "(188,70) refused: no such look"};
            // The buy flag is false: a missing token is not bought. On failure only the tip is
            // sent and `a` is discarded.
            if (!items.pay(roleId, kLookItem, 1, false, a.frames)) {
                return Answer{{DevChat::refusal(DevChat::kShortTip)}, "(188,70) refused: no token"};
            }
            looks_[id] = 0;
            p.writeInt(id);
            p.writeInt(0);
            a.frames.push_back(childFrame(188, 70, p));
            a.log = fmt::format("(188,70) look {} activated", id);
            return a;
        }
        case 71: {
            const int sex = in.readInt();
            // `adopt_` doubles as the sign that a child exists, with 0 for none, so adoption works
            // once and only with 1 or 2.
            if (adopt_ != 0 || (sex != 1 && sex != 2)) return Answer{{}, "(188,71) refused"};
            adopt_ = sex;
            grade_ = 1;
            // The page asked for the blessing when it opened, while there was
            // no child and so no grade to draw it by; the new child's blessing
            // follows its data, so the bar reads against the first grade.
            return Answer{{childData(), blessingData()}, fmt::format("(188,71) adopted {}", sex)};
        }
        default: return std::nullopt;  // the skill cast (188,25) is the world's
    }
}

std::optional<DevBringUp::Answer> DevBringUp::seal(const native::Frame& f, std::int32_t roleId, DevItems& items) {
    auto in = native::NetPacket::incoming(0, f.systemId, f.subId, f.body);
    native::NetPacket p;
    static constexpr const char* kBless = kSealBlessTableFile;
    // Taken from the grade before the request is handled, which is right for (190,35) because that
    // case does not change it.
    const int clearTime = sealGrade_ >= 11 ? 30 : 0;
    switch (f.subId) {
        case 1: return Answer{{sealData()}, "(190,1) seal data"};
        case 18:
        case 19: return wear(190, f.subId, static_cast<std::int64_t>(in.readUint64()), sealWorn_, roleId, items);
        case 35:
            p.writeInt(clearTime);
            p.writeInt(sealBless_);
            p.writeInt(0);
            p.writeInt(0);
            p.writeByte(0);
            return Answer{{childFrame(190, 35, p)}, "(190,35) blessing"};
        case 36: {
            const bool buy = in.readChar() == 1;
            Answer a;
            // 2 stands unless the payment goes through, then 0, then 1 if this advance also fills
            // the bar.
            int state = 2;
            if (sealGrade_ < childTop(kBless) && items.pay(roleId, kSealItem, 1, buy, a.frames)) {
                state = 0;
                sealBless_ += 10;
                if (sealBless_ >= childNeed(kBless, "needBless", sealGrade_)) {
                    sealBless_ = 0;
                    ++sealGrade_;
                    state = 1;
                    // Sent after the bar is emptied and the grade raised, and ahead of (190,36),
                    // so the client has the new seal data when the result arrives.
                    a.frames.push_back(sealData());
                }
            }
            p.writeChar(static_cast<std::int8_t>(state));
            p.writeInt(sealBless_);
            // Worked out again instead of using `clearTime`, because the advance may have raised
            // the grade: going from 10 to 11 must send 30, while `clearTime` still holds 0.
            p.writeInt(sealGrade_ >= 11 ? 30 : 0);
            p.writeInt(10);
            p.writeInt(0);
            p.writeInt(0);
            p.writeInt(0);
            a.frames.push_back(childFrame(190, 36, p));
            a.log = fmt::format("(190,36) state {} grade {}", state, sealGrade_);
            return a;
        }
        default: return std::nullopt;
    }
}

std::optional<DevBringUp::Answer> DevBringUp::trial(const native::Frame& f, std::uint32_t now) {
    auto in = native::NetPacket::incoming(0, f.systemId, f.subId, f.body);
    if (f.subId == 84) return Answer{{trialList()}, "(20,84) trial list"};
    const int index = in.readByte();
    // Guards every use of `index - 1` below, in `trials_` as well as in the constant tables.
    if (index < 1 || index > static_cast<int>(trials_.size())) return Answer{{}, "child trial: no such trial"};
    auto& t = trials_[static_cast<std::size_t>(index - 1)];
    if (f.subId == 85) {
        // Sweeping needs three stars, which `@child win` sets, and one challenge left.
        if (t.cishu < 1 || t.star < 3) return Answer{{}, "(20,85) refused"};
        --t.cishu;
        return Answer{{trialList()}, "(20,85) swept"};
    }
    if (f.subId == 86) {
        // A reset is taken only when the challenges are used up. A fresh trial thus allows 2
        // entries, one reset and 2 more; resets are not refilled.
        if (t.resets < 1 || t.cishu > 0) return Answer{{}, "(20,86) refused"};
        --t.resets;
        t.cishu = 2;
        return Answer{{trialList()}, "(20,86) reset"};
    }
    if (f.subId != 87 || t.cishu < 1 || inside_ != 0) return Answer{{}, fmt::format("(20,{}) refused", f.subId)};
    --t.cishu;
    // Two separate marks: `running_` ends with the win, `inside_` only when the hero leaves. A new
    // entry is refused until `inside_` is 0 again.
    running_ = index;
    inside_ = index;
    waves_.clear();
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(kTrialFuben[index - 1]));
    // The padding is filtered out first because the wave count is written ahead of the waves: 6
    // for trial 1, 4 for trial 2.
    std::vector<Wave> waves;
    for (const auto& w : kTrialWaves[index - 1]) {
        if (w.name) waves.push_back(w);
    }
    p.writeByte(static_cast<std::uint8_t>(waves.size()));
    for (std::size_t i = 0; i < waves.size(); ++i) {
        // The first wave is already beaten when the run is shown.
        const int done = i == 0 ? waves[i].count : 0;
        // Full counts are kept for `@child win`, which reports each wave as complete.
        waves_.push_back(waves[i].count);
        p.writeInt(done);
        p.writeInt(waves[i].count);
        p.writeString(waves[i].name);
    }
    p.writeInt(static_cast<std::int32_t>(now));
    // Into the dungeon first: the run's window opens in the trial's scene.
    const MapPoint at{kSpawnX, kSpawnY};
    // The list already shows the used challenge. `at` is also returned as the hero's new place, so
    // the caller's position agrees with the scene sent.
    return Answer{{trialList(), sceneEntry(at, kTrialScene[index - 1], kTrialFuben[index - 1]), childFrame(20, 88, p)},
                  fmt::format("(20,87) into child trial {}", index), at};
}

std::optional<DevBringUp::Answer> DevBringUp::gm(std::string_view line, std::int32_t roleId, DevItems& items) {
    std::istringstream in{std::string(line)};
    std::string command, what;
    in >> command >> what;
    // Other commands are left unanswered here; a bare `@child` leaves `what` empty and ends at the
    // usage line.
    if (command != "@child") return std::nullopt;
    if (what == "items") {
        Answer a;
        for (const auto& [id, n] : std::vector<std::pair<int, int>>{{kGrowItem, 30}, {kSealItem, 30}, {38072, 5},
                                                                    {38073, 5}, {kLookItem, 1}, {9003, 1}, {9004, 1},
                                                                    {9503, 1}, {9000, 1}, {9500, 1}}) {
            a.frames.push_back(items.give(roleId, id, n));
        }
        a.log = "@child items";
        return a;
    }
    if (what == "grade") {
        int g = 0;
        // There is no upper bound: a grade above the blessing table is accepted, and (188,62) then
        // answers state 2 because the grade is not below `childTop`. The blessing stays as it was.
        if (!(in >> g) || g < 1 || adopt_ == 0) return Answer{{}, "@child grade needs an adopted child and a grade"};
        grade_ = g;
        return Answer{{childData()}, fmt::format("@child grade {}", g)};
    }
    if (what == "win") {
        if (running_ == 0) return Answer{{}, "@child win: no trial runs"};
        Answer a;
        // Every wave is reported with its full count, including the first, which was already shown
        // as beaten at entry.
        for (std::size_t i = 0; i < waves_.size(); ++i) {
            native::NetPacket p;
            p.writeByte(static_cast<std::uint8_t>(i + 1));
            p.writeInt(waves_[i]);
            a.frames.push_back(childFrame(20, 89, p));
        }
        native::NetPacket r;
        r.writeByte(static_cast<std::uint8_t>(running_));
        r.writeByte(1);
        r.writeByte(3);
        a.frames.push_back(childFrame(20, 90, r));
        // Stored before `running_` is cleared, since it gives the index. The trial list is not
        // sent here, so the stars reach the client with the next list.
        trials_[static_cast<std::size_t>(running_ - 1)].star = 3;
        // A second `@child win` is now refused, while `inside_` stays set so that (26,33) still
        // leads out.
        running_ = 0;
        a.log = "@child win";
        return a;
    }
    return Answer{{}, "@child items | grade <n> | win"};
}

}  // namespace devserver
