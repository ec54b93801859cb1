/*
 * Answers the client's requests for the small growth systems of the development world. handle()
 * picks a handler by system id; the handler reads the request, checks the state, has DevItems
 * charge the materials, changes the members and builds the reply frames with a log line. The state
 * is one set per DevGrowth object: the role id is only passed on to DevItems and never selects a
 * different progress. A result without a value means the request does not belong here, while an
 * answer with no frames means it was handled and nothing is sent. gm() shares the same members to
 * shorten waits and hand out materials.
 */
#include "tools/devserver/DevGrowth.h"

#include <fmt/format.h>

#include <algorithm>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevChat.h"
#include "tools/devserver/DevItems.h"

namespace devserver {

namespace {

constexpr int kWheelInterval = 900;
// wheelUsed_ is only ever raised, so the four claims hold for the lifetime of the object.
constexpr int kWheelClaims = 4;
// Read at the index of the current level, the entry is the floor needed for the next one. The
// level starts at 1, so floor 4 opens level 2, floor 8 level 3 and floor 10 level 4. The size of
// the array is also the top level.
constexpr std::array<int, 4> kWheelConds = {0, 4, 8, 10};
constexpr int kSheathLevels = 10;
constexpr int kJade = 46015;
constexpr int kFullJade = 46016;
// Stages count from 0, so stage 2 is the last one and no training is accepted there.
constexpr int kWebStages = 3;
constexpr int kWebStars = 8;
constexpr int kAnQiItem = 50038;
constexpr int kAnQiLevels = 40;
constexpr std::array<int, 3> kGains = {2, 3, 5};
constexpr int kLingBaoItem = 50045;
constexpr int kLingBaoStages = 10;
constexpr int kSpiritItem = 50047;
// Grades run from 0 to 5, so a star is full at kSpiritGrades - 1.
constexpr int kSpiritGrades = 6;
constexpr int kArrayItem = 50040;
constexpr int kArrayRows = 18;

// Frames built here carry series 0. Both ids are narrowed to one byte, so a new system or sub id
// has to stay below 256.
native::Frame frame(int sys, int sub, const native::NetPacket& p) {
    return native::Frame{0, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), p.data()};
}

// Each call makes a new reader over the request body. A handler that needs several fields must
// keep one reader and take them in wire order, as jade() and web() do.
native::NetPacket in(const native::Frame& f) {
    return native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
}

// The sheath's level rows as the client's table has them: two levels a stage.
int sheathStage(int lv) { return (lv + 1) / 2; }
// Odd levels are cultivated and even levels are broken through; need, item and count all follow
// from this split.
bool sheathBreakthrough(int lv) { return lv % 2 == 0; }
// With 50 blessing an attempt, level 1 needs 100 and takes two attempts, level 2 needs 60 and also
// takes two, and level 3 needs 140 and takes three.
int sheathNeed(int lv) { return sheathBreakthrough(lv) ? 60 : 100 + 20 * (lv - 1); }
int sheathItem(int lv) { return sheathBreakthrough(lv) ? 50031 : 50030; }
// Levels 1 and 2 cost one item an attempt; from there it is the stage, so level 3 costs 2 and
// level 9 costs 5.
int sheathCount(int lv) { return lv <= 2 ? 1 : sheathStage(lv); }

// The web lines' feature ids and their items.
int webItem(int line) {
    switch (line) {
        case 6: return 31000;
        case 7: return 33000;
        case 9: return 34000;
        case 8: return 32000;
        case 10: return 35000;
        case 11: return 36000;
        case 12: return 37000;
        // Zero doubles as the mark for an unknown line; web() tests it before it touches the map.
        default: return 0;
    }
}

// The integer division makes steps of ten levels: 5 exp for levels 1 to 9, 10 for 10 to 19, 15 for
// 20 to 29 and 20 for 30 to 39.
int anqiMaxExp(int level) { return 5 + (level / 10) * 5; }

}  // namespace

// The wheel starts gathering when the object is made, so the first claim is due one interval
// later.
DevGrowth::DevGrowth() : wheelSince_(Clock::now()) {
    // No code here switches a spirit on again, so a grade request for the third one answers with
    // result 0 and costs nothing.
    spirits_[2].active = false;
    // The pairs start zeroed, but hidden weapon levels begin at 1. The spirit treasures keep their
    // zero and start at stage 0.
    for (auto& [exp, level] : anqi_) level = 1;
}

std::optional<DevGrowth::Answer> DevGrowth::handle(const native::Frame& request, std::int32_t roleId, DevItems& items) {
    switch (request.systemId) {
        case 35: return wheel(request);
        case 67: return sheath(request, roleId, items);
        // jade() does not look at the sub id itself, so the filter has to stay here.
        case 179: return request.subId == 30 ? jade(request, roleId, items) : std::nullopt;
        case 19: return request.subId >= 200 && request.subId <= 202 ? web(request, roleId, items) : std::nullopt;
        case 26: return system26(request, roleId, items);
        default: return std::nullopt;
    }
}

// The whole line must match exactly; an extra space or argument makes it no command of this class.
std::optional<DevGrowth::Answer> DevGrowth::gm(std::string_view line, std::int32_t roleId, DevItems& items) {
    if (line == "@growth wheel") {
        // gathered() adds the bonus before it caps the sum, so a full interval is there at once.
        // The count of used claims is untouched: after the fourth claim the command no longer
        // makes one possible.
        wheelBonus_ = kWheelInterval;
        return Answer{{wheelData()}, "the wheel's claim is due"};
    }
    if (line != "@growth items") return std::nullopt;
    std::vector<native::Frame> frames;
    for (const auto& [id, n] : std::vector<std::pair<int, int>>{{50030, 20}, {50031, 20}, {50032, 5}, {50033, 5},
                                                               {kAnQiItem, 50}, {kLingBaoItem, 50}, {kSpiritItem, 60},
                                                               {kArrayItem, 40}, {31000, 99}, {35000, 99}, {kJade, 1}}) {
        frames.push_back(items.give(roleId, id, n));
    }
    // A full jade: 2000000 stored of a 2000000 capacity.
    UserItem full;
    full.itemId = kJade;
    // The number does not fit 16 bits, so it is split: the low half 33920 goes into duration and
    // the high half 30 into duration_max, as 30 * 65536 + 33920 = 2000000.
    full.duration = static_cast<std::uint16_t>(2000000 % 65536);
    full.duration_max = static_cast<std::uint16_t>(2000000 / 65536);
    // The same number again in bytes, lowest first: 128 + 132 * 256 + 30 * 65536 = 2000000. A
    // different amount has to be changed in both places.
    full.void_bytes_tab[1] = 0x80;
    full.void_bytes_tab[2] = 0x84;
    full.void_bytes_tab[3] = 0x1E;
    frames.push_back(items.give(roleId, kFullJade, 1, 0, full));
    return Answer{std::move(frames), "growth materials given"};
}

// ---- the experience wheel ----

int DevGrowth::gathered() const {
    // The steady clock keeps a change of the system time from moving the wheel. The sum is capped
    // while it is still a wide integer, so the cast to int cannot overflow after a long run; 100 s
    // plus a bonus of 900 gives 900.
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - wheelSince_).count();
    return static_cast<int>(std::min<long long>(kWheelInterval, s + wheelBonus_));
}

native::Frame DevGrowth::wheelData() const {
    native::NetPacket p;
    p.writeWord(static_cast<std::uint16_t>(wheelLevel_));
    p.writeInt(gathered());
    p.writeWord(static_cast<std::uint16_t>(towerFloor_));
    p.writeByte(static_cast<std::uint8_t>(wheelUsed_));
    return frame(35, 1, p);
}

std::optional<DevGrowth::Answer> DevGrowth::wheel(const native::Frame& request) {
    switch (request.subId) {
        case 1: return Answer{{wheelData()}, fmt::format("the wheel at level {}, {} s", wheelLevel_, gathered())};
        case 2: {
            // The size test must come first because it guards the index: at level 4 there is no
            // entry to read. At level 1 with floor 3 the second test refuses, as entry 1 asks for
            // floor 4.
            if (wheelLevel_ >= static_cast<int>(kWheelConds.size()) ||
                towerFloor_ < kWheelConds[static_cast<std::size_t>(wheelLevel_)]) {
                return Answer{{}, "the wheel's next level is not unlocked"};
            }
            ++wheelLevel_;
            native::NetPacket p;
            p.writeWord(static_cast<std::uint16_t>(wheelLevel_));
            return Answer{{frame(35, 2, p)}, fmt::format("the wheel rose to level {}", wheelLevel_)};
        }
        case 4: {
            if (wheelUsed_ >= kWheelClaims || gathered() < kWheelInterval) return Answer{{}, "no wheel claim due"};
            ++wheelUsed_;
            // Clock and bonus have to be reset together. A bonus left at 900 would make the next
            // claim due immediately.
            wheelSince_ = Clock::now();
            wheelBonus_ = 0;
            native::NetPacket p;
            p.writeByte(static_cast<std::uint8_t>(wheelUsed_));
            p.writeInt(0);
            return Answer{{frame(35, 4, p)}, fmt::format("wheel claim {}", wheelUsed_)};
        }
        default: return std::nullopt;
    }
}

// ---- the sword sheath ----

native::Frame DevGrowth::sheathAttrs() const {
    // Attributes grow with the levels above the first. Level 1 sends zeros; level 3 has k = 2 and
    // sends 600, 4000, 200 and 40, led by 30 * 2 * 10 = 600.
    const int k = sheathLevel_ - 1;
    const std::array<std::pair<int, int>, 4> attrs = {{{5, 300 * k}, {3, 2000 * k}, {7, 100 * k}, {9, 20 * k}}};
    native::NetPacket p;
    p.writeInt(30 * k * 10);
    p.writeByte(static_cast<std::uint8_t>(attrs.size()));
    for (const auto& [type, value] : attrs) {
        p.writeByte(static_cast<std::uint8_t>(type));
        p.writeInt(value);
    }
    return frame(67, 37, p);
}

std::optional<DevGrowth::Answer> DevGrowth::sheath(const native::Frame& request, std::int32_t roleId, DevItems& items) {
    switch (request.subId) {
        case 35: {
            std::vector<native::Frame> frames;
            // The info frame goes out once per object, ahead of the blessing frame in the same
            // answer; later requests get the blessing alone.
            if (!sheathSent_) {
                sheathSent_ = true;
                native::NetPacket info;
                info.writeInt(sheathLevel_);
                info.writeInt(sheathLook_);
                info.writeByte(0);
                frames.push_back(frame(67, 1, info));
            }
            native::NetPacket p;
            p.writeInt(0);
            p.writeInt(sheathBless_);
            p.writeInt(0);
            p.writeInt(0);
            p.writeByte(0);
            frames.push_back(frame(67, 35, p));
            return Answer{std::move(frames), fmt::format("the sheath at level {}, blessing {}", sheathLevel_, sheathBless_)};
        }
        case 37: return Answer{{sheathAttrs()}, "the sheath's attributes"};
        case 4: {
            const int look = in(request).readInt();
            // Looks are numbered from 1000, one for each stage. At level 5 the stage is 3, so 1000
            // to 1002 can be worn; other values get no reply frame and leave the look as it is.
            if (look < 1000 || look > 999 + sheathStage(sheathLevel_)) return Answer{{}, "the look is not reached"};
            sheathLook_ = look;
            native::NetPacket p;
            p.writeInt(look);
            return Answer{{frame(67, 4, p)}, fmt::format("the sheath wears {}", look)};
        }
        case 36: {
            const bool buy = in(request).readChar() == 1;
            std::vector<native::Frame> frames;
            // Result 0 is a paid attempt that did not fill the need, 1 a level gained and 2 an
            // attempt that did not take place. With 2 the level and the blessing stay as they
            // were.
            int result = 0;
            if (sheathLevel_ >= kSheathLevels) {
                result = 2;
            } else if (!items.pay(roleId, sheathItem(sheathLevel_), sheathCount(sheathLevel_), buy, frames)) {
                result = 2;
            } else {
                sheathBless_ += 50;
                // Blessing beyond the need is dropped: level 3 passes at 150 of 140 and level 4
                // starts from 0.
                if (sheathBless_ >= sheathNeed(sheathLevel_)) {
                    result = 1;
                    ++sheathLevel_;
                    // The level must be raised first, since the look comes from the new stage:
                    // going from 2 to 3 gives 1001. This replaces a look chosen earlier through
                    // (67, 4).
                    sheathLook_ = 999 + sheathStage(sheathLevel_);
                    sheathBless_ = 0;
                }
            }
            native::NetPacket p;
            p.writeChar(static_cast<std::int8_t>(result));
            p.writeInt(sheathBless_);
            p.writeInt(0);
            // The gain is reported as 50 for a paid attempt and 0 otherwise, so it has to stay in
            // step with the amount added above.
            p.writeInt(result == 2 ? 0 : 50);
            p.writeInt(0);
            p.writeByte(1);
            frames.push_back(frame(67, 36, p));
            return Answer{std::move(frames), fmt::format("sheath attempt {}: level {}, blessing {}", result,
                                                         sheathLevel_, sheathBless_)};
        }
        default: return std::nullopt;
    }
}

// ---- the experience jade ----

std::optional<DevGrowth::Answer> DevGrowth::jade(const native::Frame& request, std::int32_t roleId, DevItems& items) {
    auto p = in(request);
    const auto series = static_cast<std::int64_t>(p.readUint64());
    const int rate = p.readChar();
    std::vector<native::Frame> frames;
    // The rate is tested before the bag is touched, so a rate other than 1, 4 or 8 never uses up
    // an item.
    auto taken = rate == 1 || rate == 4 || rate == 8 ? items.takeFromStack(roleId, series, 1) : std::nullopt;
    if (taken) frames.push_back(*taken);
    native::NetPacket r;
    // The result goes out in both cases; on success the frame from the bag comes before it.
    r.writeChar(static_cast<std::int8_t>(taken ? 1 : 0));
    frames.push_back(frame(179, 30, r));
    return Answer{std::move(frames), fmt::format("jade {} at rate {}: {}", series, rate, taken ? "claimed" : "refused")};
}

// ---- the divine web ----

native::Frame DevGrowth::webState(int line) const {
    const auto it = web_.find(line);
    // find() keeps this method const and adds no entry. A line never trained is sent as stage 0,
    // star 0, progress 0.
    const Web w = it == web_.end() ? Web{} : it->second;
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(line));
    p.writeByte(static_cast<std::uint8_t>(w.stage));
    p.writeByte(static_cast<std::uint8_t>(w.star));
    p.writeByte(static_cast<std::uint8_t>(w.progress));
    return frame(19, 200, p);
}

std::optional<DevGrowth::Answer> DevGrowth::web(const native::Frame& request, std::int32_t roleId, DevItems& items) {
    auto p = in(request);
    const int line = p.readByte();
    // Must stay ahead of the web_[line] accesses below, which would otherwise create an entry for
    // any byte the client sends.
    if (webItem(line) == 0) return Answer{{}, fmt::format("no web line {}", line)};
    if (request.subId == 200) {
        std::vector<native::Frame> frames{webState(line)};
        const Web& w = web_[line];
        // These are the same prices the train below charges, 10 for a breakthrough and 5 for a
        // star-up; changing one side alone would make the red push wrong.
        const int need = w.star >= kWebStars ? 10 : 5;
        if (w.stage < kWebStages - 1 && items.bagOf(roleId).size() > 0) {
            int owned = 0;
            // The item may lie in several stacks, so their counts are added up: stacks of 3 and 2
            // are enough for a star-up.
            for (const auto& s : items.bagOf(roleId)) owned += s.itemId == webItem(line) ? s.count : 0;
            if (owned >= need) {
                native::NetPacket red;
                red.writeByte(static_cast<std::uint8_t>(line));
                red.writeByte(1);
                frames.push_back(frame(19, 202, red));
            }
        }
        return Answer{std::move(frames), fmt::format("web line {} sent", line)};
    }
    if (request.subId != 201) return std::nullopt;
    const int kind = p.readByte();
    const bool buy = p.readByte() == 1;
    Web& w = web_[line];
    std::vector<native::Frame> frames;
    const bool breakthrough = w.star >= kWebStars;
    // Nothing trains at the last stage; a star-up waits for the breakthrough
    // at the top star and a breakthrough for it.
    std::optional<std::int32_t> refused;
    // Payment is the last test in the chain, so a step at the last stage or of the wrong kind
    // costs nothing. Kind 2 asks for a breakthrough: at star 3 it is refused as too early, and at
    // star 8 every other kind is.
    if (w.stage >= kWebStages - 1) {
        refused = DevChat::kTopTip;
    } else if ((kind == 2) != breakthrough) {
        refused = DevChat::kNotYetTip;
    } else if (!items.pay(roleId, webItem(line), breakthrough ? 10 : 5, buy, frames)) {
        refused = DevChat::kShortTip;
    }
    if (refused) {
        return Answer{{DevChat::refusal(*refused), frame(19, 201, native::NetPacket())},
                      fmt::format("web line {}: train refused", line)};
    }
    if (breakthrough) {
        ++w.stage;
        w.star = 0;
        w.progress = 0;
    } else {
        // Two trains make a star, so the eight stars of a stage take 16 trains and 80 items, and
        // the breakthrough 10 more.
        w.progress += 50;
        if (w.progress >= 100) {
            ++w.star;
            w.progress = 0;
        }
    }
    frames.push_back(webState(line));
    return Answer{std::move(frames), fmt::format("web line {} at stage {} star {} progress {}", line, w.stage, w.star,
                                                 w.progress)};
}

// ---- hidden weapon, spirit treasures, holy spirits, the array ----

native::Frame DevGrowth::anqiList() const {
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(anqi_.size()));
    for (std::size_t i = 0; i < anqi_.size(); ++i) {
        p.writeByte(static_cast<std::uint8_t>(i + 1));
        p.writeInt(anqi_[i].first);
        p.writeShort(static_cast<std::int16_t>(anqi_[i].second));
    }
    return frame(26, 142, p);
}

// The pairs here hold stage first and exp second, the reverse of anqi_. Ids are the index plus
// 101, which (26, 145) turns back into an index.
native::Frame DevGrowth::lingbaoList() const {
    native::NetPacket p;
    p.writeShort(static_cast<std::int16_t>(lingbao_.size()));
    for (std::size_t i = 0; i < lingbao_.size(); ++i) {
        p.writeShort(static_cast<std::int16_t>(101 + i));
        p.writeShort(static_cast<std::int16_t>(lingbao_[i].first));
        p.writeInt(lingbao_[i].second);
    }
    return frame(26, 144, p);
}

// Spirits and stars are numbered from 1 on the wire and from 0 in the arrays; both counts are
// written ahead of their entries.
native::Frame DevGrowth::spiritList() const {
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(spirits_.size()));
    for (std::size_t i = 0; i < spirits_.size(); ++i) {
        const auto& s = spirits_[i];
        p.writeByte(static_cast<std::uint8_t>(i + 1));
        p.writeByte(s.active ? 1 : 0);
        p.writeByte(static_cast<std::uint8_t>(s.starPos));
        p.writeByte(static_cast<std::uint8_t>(s.grades.size()));
        for (std::size_t k = 0; k < s.grades.size(); ++k) {
            p.writeByte(static_cast<std::uint8_t>(k + 1));
            p.writeByte(static_cast<std::uint8_t>(s.grades[k]));
        }
    }
    return frame(26, 149, p);
}

std::optional<DevGrowth::Answer> DevGrowth::system26(const native::Frame& request, std::int32_t roleId,
                                                     DevItems& items) {
    std::vector<native::Frame> frames;
    switch (request.subId) {
        case 142: return Answer{{anqiList()}, "the hidden weapon sent"};
        case 143: {
            native::NetPacket p;
            // Without the item the turn does not advance, so the next paid train still goes to the
            // position that was due.
            if (!items.pay(roleId, kAnQiItem, 1, false, frames)) {
                p.writeByte(0);
                frames.push_back(DevChat::refusal(DevChat::kShortTip));
                frames.push_back(frame(26, 143, p));
                return Answer{std::move(frames), "hidden weapon: no training item"};
            }
            const std::size_t pos = static_cast<std::size_t>(anqiTurn_ % 6);
            // Three gains over six positions give each position a fixed one: positions 1 and 4 get
            // 2, positions 2 and 5 get 3, positions 3 and 6 get 5.
            const int gain = kGains[static_cast<std::size_t>(anqiTurn_ % 3)];
            ++anqiTurn_;
            auto& [exp, level] = anqi_[pos];
            exp += gain;
            // Exp left over is carried to the next level: position 1 gains 2 a train and holds 6
            // after its third, which buys level 2 for 5 and leaves 1.
            while (level < kAnQiLevels && exp >= anqiMaxExp(level)) {
                exp -= anqiMaxExp(level);
                ++level;
            }
            p.writeByte(1);
            p.writeByte(static_cast<std::uint8_t>(pos + 1));
            p.writeInt(exp);
            p.writeShort(static_cast<std::int16_t>(level));
            p.writeInt(gain);
            frames.push_back(frame(26, 143, p));
            return Answer{std::move(frames), fmt::format("hidden weapon position {} +{}", pos + 1, gain)};
        }
        case 144: return Answer{{lingbaoList()}, "the spirit treasures sent"};
        case 145: {
            const int id = in(request).readShort();
            if (id < 101 || id > 110) return Answer{{}, fmt::format("no spirit treasure {}", id)};
            auto& [stage, exp] = lingbao_[static_cast<std::size_t>(id - 101)];
            // Tested before payment, so a treasure at its last stage uses up no item.
            if (stage >= kLingBaoStages) {
                return Answer{{DevChat::refusal(DevChat::kTopTip)}, "spirit treasure: at the last stage"};
            }
            if (!items.pay(roleId, kLingBaoItem, 1, false, frames)) {
                return Answer{{DevChat::refusal(DevChat::kShortTip)}, "spirit treasure: no training item"};
            }
            exp += 10;
            // Three trains fill a stage, so a treasure goes from stage 0 to stage 10 in 30 trains.
            if (exp >= 30) {
                ++stage;
                exp = 0;
            }
            native::NetPacket p;
            p.writeShort(static_cast<std::int16_t>(id));
            p.writeShort(static_cast<std::int16_t>(stage));
            p.writeInt(exp);
            frames.push_back(frame(26, 145, p));
            return Answer{std::move(frames), fmt::format("spirit treasure {} at stage {} exp {}", id, stage, exp)};
        }
        case 149: return Answer{{spiritList()}, "the holy spirits sent"};
        case 150: {
            const int index = in(request).readByte();
            native::NetPacket p;
            p.writeByte(static_cast<std::uint8_t>(index));
            if (index < 1 || index > static_cast<int>(spirits_.size())) {
                // Four zero bytes stand in for result, star, grade and star position, which keeps
                // this reply as long as the normal one.
                for (int i = 0; i < 4; ++i) p.writeByte(0);
                frames.push_back(frame(26, 150, p));
                return Answer{std::move(frames), "no such holy spirit"};
            }
            auto& s = spirits_[static_cast<std::size_t>(index - 1)];
            const std::size_t star = static_cast<std::size_t>(s.starPos - 1);
            int& grade = s.grades[star];
            // The order matters: pay() runs only for an active spirit whose star is not full. The
            // price is the grade being reached, so a star costs 1 + 2 + 3 + 4 + 5 = 15 items.
            const bool ok = s.active && grade < kSpiritGrades - 1 &&
                            items.pay(roleId, kSpiritItem, grade + 1, false, frames);
            if (ok) {
                ++grade;
                // Training moves to the next star at grade 5 and stays on the seventh. The reply
                // names the star just trained and the one now in training, so the fifth grade of
                // star 1 sends star 1, grade 5, position 2.
                if (grade >= kSpiritGrades - 1 && s.starPos < 7) ++s.starPos;
            }
            p.writeByte(ok ? 1 : 0);
            p.writeByte(static_cast<std::uint8_t>(star + 1));
            p.writeByte(static_cast<std::uint8_t>(grade));
            p.writeByte(static_cast<std::uint8_t>(s.starPos));
            frames.push_back(frame(26, 150, p));
            return Answer{std::move(frames), fmt::format("holy spirit {} star {} grade {}", index, star + 1, grade)};
        }
        case 151:
        case 152: {
            if (request.subId == 152) {
                // The price depends on the star about to be lit: the first five cost 1 each, stars
                // 6 to 11 cost 2, 12 to 17 cost 3 and the eighteenth costs 4, 39 in all.
                const int need = (arrayStars_ + 1) / 6 + 1;
                if (arrayStars_ >= kArrayRows) {
                    return Answer{{DevChat::refusal(DevChat::kTopTip)}, "the array: every star lit"};
                }
                if (!items.pay(roleId, kArrayItem, need, false, frames)) {
                    return Answer{{DevChat::refusal(DevChat::kShortTip)}, "the array: too few items"};
                }
                ++arrayStars_;
            }
            native::NetPacket p;
            p.writeWord(static_cast<std::uint16_t>(arrayStars_));
            // Both requests share this reply, and the sub id is echoed so that each gets its own
            // number back.
            frames.push_back(frame(26, request.subId, p));
            return Answer{std::move(frames), fmt::format("the array at {} stars", arrayStars_)};
        }
        default: return std::nullopt;
    }
}

}  // namespace devserver
