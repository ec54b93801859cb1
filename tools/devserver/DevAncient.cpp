/*
 * Keeps one set of artifacts, soul stones and divine artifacts in memory and plays the server's
 * side of system 140 for them. A stone lies either in bag_ or in a hole of an artifact, and its
 * series number identifies it in requests and frames wherever it lies. handle changes this state
 * and collects the frames that tell the client in out, in the order the client should apply them;
 * swallow does the shared work of feeding stones to another. Star stones and pills are not kept
 * here but paid from and given to DevItems.
 */
#include "tools/devserver/DevAncient.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevChat.h"
#include "tools/devserver/DevItems.h"

namespace devserver {

namespace {

constexpr int kAncientSys = 140;
constexpr int kAncientStarItem = 50090;
constexpr int kAncientLingdan = 50091;
constexpr int kAncientXiandan = 50092;
constexpr int kAncientMaxStar = 21;
// Total experience at which each level starts, level 1 first: index 3 is 170, so level 4 starts at
// 170. The last entry is also the most a stone of ten levels can hold.
constexpr int kAncientNeed[] = {0, 30, 80, 170, 300, 480, 710, 990, 1320, 1690};

native::Frame ancientFrame(int sub, const native::NetPacket& p) {
    return native::Frame{0, static_cast<std::uint8_t>(kAncientSys), static_cast<std::uint8_t>(sub), p.data()};
}

// The stone kind's hole (0 to 7) and its artifact (0 common), as the client's table has them.
int holeOfKind(int id) {
    // Kinds 1 to 8 and 11 to 18 share the same eight holes, so 3 and 13 both go into hole 2. Kinds
    // 21 and 31 fall through to hole 0; so would 41, but the inlay turns it away before asking.
    if (id >= 1 && id <= 8) return id - 1;
    if (id >= 11 && id <= 18) return id - 11;
    if (id == 22 || id == 32) return 1;
    return 0;
}
int artifactOfKind(int id) { return id == 21 || id == 22 ? 1 : id == 31 || id == 32 ? 2 : 0; }
bool ancientKnownKind(int id) { return (id >= 1 && id <= 8) || (id >= 11 && id <= 18) || id == 21 || id == 22 || id == 31 || id == 32 || id == 41; }
// Kind 41 stays at level 1, whose threshold is 0, so the cap in swallow also keeps its experience
// at 0.
int ancientTopLevel(int id) { return id == 41 ? 1 : 10; }
// Takes the highest level whose threshold is reached: 100 experience lies between 80 and 170 and
// gives level 3.
int ancientLevelOf(int id, int exp) {
    int level = 1;
    for (int lv = 1; lv <= ancientTopLevel(id); ++lv) {
        if (exp >= kAncientNeed[lv - 1]) level = lv;
    }
    return level;
}
// What a stone gives when swallowed: its own experience and its kind's ancientWorth.
int ancientWorth(const DevAncient::Stone& s) { return s.exp + (s.id == 41 ? 250 : s.id >= 11 ? 30 : 10); }

// The one layout of a stone on the wire, shared by the artifact record, the bag list, the single
// added stone and the inlay reply; a change here changes all four.
void writeAncientStone(native::NetPacket& p, const DevAncient::Stone& s) {
    p.writeInt(s.series);
    p.writeShort(static_cast<std::int16_t>(s.id));
    p.writeInt(s.exp);
    p.writeShort(static_cast<std::int16_t>(s.level));
}

// Price of reaching the given star, not of leaving it: star 7 costs 1, star 8 costs 2, star 15
// costs 3.
int ancientStarNeed(int star) { return star <= 7 ? 1 : star <= 14 ? 2 : 3; }

}  // namespace

DevAncient::DevAncient() {
    auto& first = artifacts_[1];
    first.active = true;
    first.level = 90;
    first.holes[0] = newStone(1, 80);
    first.holes[2] = newStone(3, 300);
    // The bare index creates artifact 2 without activating it. It must exist, or a request for its
    // record would be answered as unknown.
    artifacts_[2];
    // Artifact 2 can be activated; the request to do so accepts only ids on this list.
    activeList_ = {2};
    // Levels follow from the experience: kind 1 with 30 starts at level 2, kind 21 with 480 at
    // level 6. The two stones of kind 2 are told apart by their series.
    for (const auto& [id, exp] : std::vector<std::pair<int, int>>{
             {1, 30}, {2, 0}, {2, 170}, {4, 80}, {12, 0}, {21, 480}, {22, 30}, {31, 0}, {41, 0}}) {
        bag_.push_back(newStone(id, exp));
    }
    // handle looks a divine artifact up at its id minus one, so their order here must match their
    // ids.
    divines_[0] = {1, 1, 0, 1};
    divines_[1] = {2, 0, 0, 0};
}

// Every stone is made here, which gives it a series of its own and a level that agrees with its
// experience.
DevAncient::Stone DevAncient::newStone(int id, int exp) {
    return Stone{nextSeries_++, id, exp, ancientLevelOf(id, exp)};
}

// Uses find because the method is const and must not create an artifact; an id not in the map is
// written as inactive, level 0 and without holes.
native::Frame DevAncient::record(int id) const {
    native::NetPacket p;
    const auto it = artifacts_.find(id);
    p.writeShort(static_cast<std::int16_t>(id));
    p.writeByte(it != artifacts_.end() && it->second.active ? 1 : 0);
    p.writeShort(static_cast<std::int16_t>(it != artifacts_.end() ? it->second.level : 0));
    p.writeByte(static_cast<std::uint8_t>(it != artifacts_.end() ? it->second.holes.size() : 0));
    if (it != artifacts_.end()) {
        for (const auto& [hole, stone] : it->second.holes) {
            p.writeChar(static_cast<std::int8_t>(hole));
            writeAncientStone(p, stone);
        }
    }
    return ancientFrame(1, p);
}

native::Frame DevAncient::bagFrame() const {
    native::NetPacket p;
    p.writeWord(static_cast<std::uint16_t>(bag_.size()));
    for (const auto& s : bag_) writeAncientStone(p, s);
    return ancientFrame(2, p);
}

native::Frame DevAncient::bagAdd(const Stone& s) const {
    native::NetPacket p;
    writeAncientStone(p, s);
    return ancientFrame(6, p);
}

native::Frame DevAncient::bagDelete(std::int32_t series) const {
    native::NetPacket p;
    p.writeInt(series);
    return ancientFrame(7, p);
}

native::Frame DevAncient::divineFrame() const {
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(divines_.size()));
    for (const auto& d : divines_) {
        p.writeByte(static_cast<std::uint8_t>(d.id));
        p.writeWord(static_cast<std::uint16_t>(d.lingdan));
        p.writeWord(static_cast<std::uint16_t>(d.xiandan));
        p.writeWord(static_cast<std::uint16_t>(d.stars));
    }
    return ancientFrame(12, p);
}

// Sent once in the life of this object, behind the answer to whichever comes first, a record or a
// bag request.
void DevAncient::pushActiveList(std::vector<native::Frame>& out) {
    if (pushedList_) return;
    pushedList_ = true;
    native::NetPacket list;
    list.writeByte(static_cast<std::uint8_t>(activeList_.size()));
    for (const int id : activeList_) list.writeShort(static_cast<std::int16_t>(id));
    out.push_back(ancientFrame(10, list));
}

// Removes the listed stones from bag_, adds a delete frame for each to out and raises the target.
// The target must not be a reference into bag_, because erasing moves the elements. The returned
// Answer is always set but has no frames; the caller moves out into it once its own frames are
// added.
std::optional<DevAncient::Answer> DevAncient::swallow(Stone& target, const std::vector<std::int32_t>& series,
                                                      std::vector<native::Frame>& out) {
    int gained = 0;
    for (const auto s : series) {
        // A stone listed as its own food would otherwise be deleted while it grows.
        if (s == target.series) continue;
        const auto it = std::find_if(bag_.begin(), bag_.end(), [s](const Stone& b) { return b.series == s; });
        // A series that is not in the bag is passed over. That also covers one listed twice, since
        // the first time erased it.
        if (it == bag_.end()) continue;
        gained += ancientWorth(*it);
        out.push_back(bagDelete(s));
        bag_.erase(it);
    }
    // Experience stops at the threshold of the top level and the rest is lost: 1600 plus 200
    // becomes 1690, level 10. A kind 2 stone at 0 that swallows a kind 4 stone with 80 gains 90
    // and reaches level 3.
    target.exp = std::min(target.exp + gained, kAncientNeed[ancientTopLevel(target.id) - 1]);
    target.level = ancientLevelOf(target.id, target.exp);
    return Answer{{}, fmt::format("stone {} swallowed {} experience: level {}", target.series, gained, target.level)};
}

std::optional<DevAncient::Answer> DevAncient::handle(const native::Frame& request, std::int32_t roleId,
                                                     DevItems& items) {
    if (request.systemId != kAncientSys) return std::nullopt;
    auto p = native::NetPacket::incoming(0, request.systemId, request.subId, request.body);
    std::vector<native::Frame> out;
    switch (request.subId) {
        case 1: {
            const int id = p.readWord();
            if (!artifacts_.count(id)) return Answer{{}, fmt::format("artifact {} unknown", id)};
            out.push_back(record(id));
            pushActiveList(out);
            return Answer{std::move(out), fmt::format("artifact {} sent", id)};
        }
        case 2: {
            out.push_back(bagFrame());
            pushActiveList(out);
            return Answer{std::move(out), "the soul-stone bag sent"};
        }
        case 3: {
            const int id = p.readWord();
            const auto it = std::find(activeList_.begin(), activeList_.end(), id);
            if (it == activeList_.end()) return Answer{{}, fmt::format("artifact {} cannot be activated", id)};
            // Taken off the list so that a second request for the same artifact is refused and
            // cannot set its level back to 1.
            activeList_.erase(it);
            artifacts_[id].active = true;
            artifacts_[id].level = 1;
            native::NetPacket a;
            a.writeWord(static_cast<std::uint16_t>(id));
            return Answer{{ancientFrame(3, a)}, fmt::format("artifact {} activated", id)};
        }
        case 4: {
            const int id = p.readWord();
            const std::int32_t series = p.readInt();
            auto art = artifacts_.find(id);
            const auto it = std::find_if(bag_.begin(), bag_.end(), [series](const Stone& s) { return s.series == series; });
            if (art == artifacts_.end() || !art->second.active || it == bag_.end()) {
                return Answer{{}, fmt::format("inlay of {} into artifact {} refused", series, id)};
            }
            // A copy, because the bag is changed below before the stone is put into the hole.
            const Stone stone = *it;
            // Kinds 21 and 22 go only into artifact 1, 31 and 32 only into artifact 2, the common
            // ones into either; 41 serves only as food for other stones.
            if (stone.id == 41 || (artifactOfKind(stone.id) != 0 && artifactOfKind(stone.id) != id)) {
                return Answer{{}, fmt::format("stone {} does not fit artifact {}", series, id)};
            }
            const int hole = holeOfKind(stone.id);
            // A hole holds one stone, so the old one goes back to the bag first. The client then
            // gets 5 and 6 for the old stone before 7 and 4 for the new one.
            if (auto old = art->second.holes.find(hole); old != art->second.holes.end()) {
                native::NetPacket r;
                r.writeWord(static_cast<std::uint16_t>(id));
                r.writeByte(static_cast<std::uint8_t>(hole));
                out.push_back(ancientFrame(5, r));
                bag_.insert(bag_.begin(), old->second);
                out.push_back(bagAdd(old->second));
                art->second.holes.erase(old);
            }
            // Searched again by series because the insert above may have made the earlier iterator
            // invalid.
            bag_.erase(std::find_if(bag_.begin(), bag_.end(), [series](const Stone& s) { return s.series == series; }));
            out.push_back(bagDelete(series));
            art->second.holes[hole] = stone;
            // Three levels for each level of the stone: a level 2 stone takes a freshly activated
            // artifact from 1 to 7.
            art->second.level += stone.level * 3;
            native::NetPacket in;
            in.writeWord(static_cast<std::uint16_t>(id));
            in.writeByte(static_cast<std::uint8_t>(hole));
            in.writeShort(static_cast<std::int16_t>(art->second.level));
            writeAncientStone(in, stone);
            out.push_back(ancientFrame(4, in));
            return Answer{std::move(out), fmt::format("stone {} inlaid into artifact {} hole {}", series, id, hole)};
        }
        case 5: {
            const int id = p.readWord();
            const int hole = p.readByte();
            auto art = artifacts_.find(id);
            if (art == artifacts_.end() || !art->second.holes.count(hole)) {
                return Answer{{}, fmt::format("artifact {} has no stone in hole {}", id, hole)};
            }
            // Copied before the erase, since the level, the bag and the frames below still need
            // it.
            const Stone stone = art->second.holes[hole];
            art->second.holes.erase(hole);
            // Never below 1. Taking the level 3 stone out of hole 0 of the starting artifact
            // lowers it from 90 to 81.
            art->second.level = std::max(1, art->second.level - stone.level * 3);
            native::NetPacket r;
            r.writeWord(static_cast<std::uint16_t>(id));
            r.writeByte(static_cast<std::uint8_t>(hole));
            out.push_back(ancientFrame(5, r));
            bag_.insert(bag_.begin(), stone);
            out.push_back(bagAdd(stone));
            return Answer{std::move(out), fmt::format("stone {} taken out of artifact {}", stone.series, id)};
        }
        case 8: {
            const std::int32_t series = p.readInt();
            const auto n = p.readCount<std::uint16_t>(4);
            std::vector<std::int32_t> list;
            for (std::size_t i = 0; i < n; ++i) list.push_back(p.readInt());
            const auto it = std::find_if(bag_.begin(), bag_.end(), [series](const Stone& s) { return s.series == series; });
            if (it == bag_.end()) return Answer{{}, fmt::format("stone {} is not in the bag", series)};
            const std::int32_t target = it->series;
            // swallow erases from bag_, which would shift a target lying there, so it works on a
            // copy.
            Stone copy = *it;
            auto answer = swallow(copy, list, out);
            // The target is still in the bag, as swallow skips it, but perhaps at another place;
            // it is found again by series and overwritten with the grown copy.
            for (auto& s : bag_) {
                if (s.series == target) s = copy;
            }
            // The delete frames do not tell the target's new experience, so the whole bag follows
            // them.
            out.push_back(bagFrame());
            answer->frames = std::move(out);
            return answer;
        }
        case 11: {
            const int id = p.readShort();
            const int hole = p.readByte();
            const auto n = p.readCount<std::uint16_t>(4);
            std::vector<std::int32_t> list;
            for (std::size_t i = 0; i < n; ++i) list.push_back(p.readInt());
            auto art = artifacts_.find(id);
            if (art == artifacts_.end() || !art->second.holes.count(hole)) {
                return Answer{{}, fmt::format("artifact {} has no stone in hole {}", id, hole)};
            }
            // Here the stone can be passed directly: it lies in a hole, and swallow erases only
            // from the bag.
            auto answer = swallow(art->second.holes[hole], list, out);
            // The record carries the grown stone in its hole, the bag frame what is left after the
            // meal.
            out.push_back(record(id));
            out.push_back(bagFrame());
            answer->frames = std::move(out);
            return answer;
        }
        case 12: return Answer{{divineFrame()}, "the divine artifacts sent"};
        case 13: {
            const int id = p.readByte();
            if (id < 1 || id > 2) return Answer{{}, fmt::format("divine artifact {} unknown", id)};
            auto& d = divines_[static_cast<std::size_t>(id - 1)];
            if (d.stars >= kAncientMaxStar) {
                return Answer{{DevChat::refusal(DevChat::kTopTip)}, "the divine artifact is at its top star"};
            }
            // Payment comes before the star is raised, so a failed one leaves the artifact
            // unchanged. The price is that of the next star: going from 7 to 8 costs 2.
            if (!items.pay(roleId, kAncientStarItem, ancientStarNeed(d.stars + 1), false, out)) {
                return Answer{{DevChat::refusal(DevChat::kShortTip)}, "too few star stones"};
            }
            ++d.stars;
            native::NetPacket r;
            r.writeByte(static_cast<std::uint8_t>(id));
            r.writeWord(static_cast<std::uint16_t>(d.stars));
            out.push_back(ancientFrame(13, r));
            return Answer{std::move(out), fmt::format("divine artifact {} at star {}", id, d.stars)};
        }
        case 14: {
            const int id = p.readByte();
            const int kind = p.readByte();
            if (id < 1 || id > 2 || (kind != 1 && kind != 2)) return Answer{{}, "pill use refused"};
            // Kind 1 takes item 50092 and kind 2 item 50091, the reverse of the items' numbering.
            // The count raised below must be chosen by the same rule.
            if (!items.pay(roleId, kind == 1 ? kAncientXiandan : kAncientLingdan, 1, false, out)) {
                return Answer{{DevChat::refusal(DevChat::kShortTip)}, "no pill"};
            }
            auto& d = divines_[static_cast<std::size_t>(id - 1)];
            // A reference, so the increment lands in the artifact itself; the reply carries the
            // new total, not the step.
            int& count = kind == 1 ? d.xiandan : d.lingdan;
            ++count;
            native::NetPacket r;
            r.writeByte(static_cast<std::uint8_t>(id));
            r.writeByte(static_cast<std::uint8_t>(kind));
            r.writeWord(static_cast<std::uint16_t>(count));
            out.push_back(ancientFrame(14, r));
            return Answer{std::move(out), fmt::format("divine artifact {} pill {} used: {}", id, kind, count)};
        }
        default: return std::nullopt;
    }
}

std::optional<DevAncient::Answer> DevAncient::gm(std::string_view line, std::int32_t roleId, DevItems& items) {
    std::istringstream in{std::string(line)};
    std::string command, what;
    in >> command >> what;
    if (command != "@ancient") return std::nullopt;
    if (what == "items") {
        // Thirty star stones raise a divine artifact from star 0 to star 17: seven stars at 1,
        // seven at 2 and three at 3.
        return Answer{{items.give(roleId, kAncientStarItem, 30), items.give(roleId, kAncientLingdan, 5), items.give(roleId, kAncientXiandan, 5)},
                      "@ancient: star stones and pills given"};
    }
    if (what == "stone") {
        int id = 0;
        in >> id;
        // A missing or unreadable number leaves id at 0, which is no known kind, so it is refused
        // here as well.
        if (!ancientKnownKind(id)) return Answer{{}, fmt::format("@ancient stone: {} is no stone kind", id)};
        const auto stone = newStone(id, 0);
        // New stones go to the front, as do those that come back from a hole.
        bag_.insert(bag_.begin(), stone);
        return Answer{{bagAdd(stone)}, fmt::format("@ancient: stone {} put into the bag", id)};
    }
    return Answer{{}, "@ancient items | @ancient stone <id>"};
}

}  // namespace devserver
