/*
 * Runs the climb as a small state machine driven by requests, GM lines and the clock the caller
 * passes in. enterFloor() opens a floor and fixes the moment of its win, and tick() or a GM line
 * closes it through win(). The flags inside_ and fighting_ tell the phases apart: outside,
 * fighting a floor, or standing on a decided one. A known tower request that does not fit the
 * phase still returns an Answer, with a log line and no frames, while an empty optional leaves the
 * message to others.
 */
#include "tools/devserver/DevClimbTower.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevFeatures.h"

namespace devserver {

namespace {

struct Climber {
    std::string name;
    std::int32_t id;
    std::int32_t floors;
};

// The rivals of the ranking, best first.
const std::vector<Climber>& rivals() {
    // Has to stay sorted by falling floors, since ranking() finds the hero's place by the first
    // smaller entry. The first rival uses the same constants as data(), so both messages name the
    // same best rival.
    static const std::vector<Climber> list{{DevClimbTower::kRivalName, 9001, DevClimbTower::kRivalFloor},
                                           {"碧落", 9002, 5},
                                           {"玄霄", 9003, 4},
                                           {"紫萱", 9004, 2},
                                           {"景天", 9005, 1}};
    return list;
}

}  // namespace

native::Frame DevClimbTower::data(const std::string& heroName) const {
    // A tie leaves the rival in front: with 6 floors the hero is not yet the best, with 7 he is.
    const bool heroBest = reached_ > kRivalFloor;
    native::NetPacket out;
    out.writeShort(static_cast<std::int16_t>(reached_));
    out.writeShort(static_cast<std::int16_t>(swept_));
    out.writeByte(0);
    // The floor to sweep and the sweeps left fall to 0 together. With floor 5 reached they are 5
    // and 1 before the sweep, 0 and 0 after it.
    out.writeShort(static_cast<std::int16_t>(swept_ == 0 ? reached_ : 0));
    out.writeShort(static_cast<std::int16_t>(swept_ == 0 ? 1 : 0));
    out.writeInt(heroBest ? reached_ : kRivalFloor);
    out.writeString(heroBest && !heroName.empty() ? heroName : kRivalName);
    return native::Frame{0, 48, 5, out.data()};
}

native::Frame DevClimbTower::entered(std::int64_t nowMs) const {
    // Whole seconds, rounded down: 2500 ms after the start counts as 2, which leaves 58.
    const std::int64_t passed = (nowMs - startedAt_) / 1000;
    native::NetPacket out;
    out.writeShort(static_cast<std::int16_t>(floor_));
    // The floor of 0 comes before the cast, because a negative rest would turn into a huge
    // unsigned number.
    out.writeUInt(static_cast<std::uint32_t>(std::max<std::int64_t>(kFloorSeconds - passed, 0)));
    return native::Frame{0, 48, 6, out.data()};
}

native::Frame DevClimbTower::result(int flag, int floor) const {
    native::NetPacket out;
    out.writeChar(static_cast<std::int8_t>(flag));
    out.writeInt(floor);
    return native::Frame{0, 48, 9, out.data()};
}

native::Frame DevClimbTower::ranking(const std::string& heroName) const {
    // A copy, so that inserting the hero does not change the shared list for later calls.
    std::vector<Climber> list = rivals();
    if (reached_ > 0 && !heroName.empty()) {
        // Strictly smaller, so the hero stands behind a rival with the same floors: with 5 reached
        // he comes third, after the rival with 5 and before the one with 4. With 1 reached nobody
        // is smaller and he goes to the end.
        const auto at = std::find_if(list.begin(), list.end(), [&](const Climber& c) { return c.floors < reached_; });
        list.insert(at, Climber{heroName, 1, reached_});
    }
    native::NetPacket out;
    out.writeInt(static_cast<std::int32_t>(list.size()));
    for (const auto& c : list) {
        out.writeString(c.name);
        out.writeInt(c.id);
        out.writeInt(c.floors);
    }
    return native::Frame{0, 48, 12, out.data()};
}

// Used both for coming in from outside (placeHero true) and for going on to the next floor. The
// floor is only being tried here; reached_ does not move until win().
DevClimbTower::Answer DevClimbTower::enterFloor(int floor, std::int64_t nowMs, bool placeHero) {
    floor_ = floor;
    fighting_ = true;
    startedAt_ = nowMs;
    // Together with fighting_ this is the whole fight: tick() compares the clock with it.
    winAt_ = nowMs + kWinAfterMs;
    Answer answer;
    // Stays empty when the hero is already inside, so the answer names no new place for him.
    std::optional<MapPoint> at;
    if (placeHero) {
        inside_ = true;
        at = MapPoint{kSpawnX, kSpawnY};
        answer.frames.push_back(sceneEntry(*at, kSceneId, kClimbFuben));
    }
    answer.frames.push_back(entered(nowMs));
    answer.log = fmt::format("the tower's floor {} for {} s, won in {} ms", floor, kFloorSeconds, kWinAfterMs);
    answer.placeAt = at;
    return answer;
}

// Flag 1 alone raises reached_. On floor 4 with 3 reached, flag 1 makes it 4 and reports 4; flag 2
// also reports 4, the floor that was lost, but leaves 3 reached. Clearing fighting_ keeps tick()
// from deciding the same floor a second time.
std::vector<native::Frame> DevClimbTower::win(int flag) {
    fighting_ = false;
    // The maximum matters when "@climbfloor" has set a higher floor during the fight: winning
    // floor 4 with 8 reached keeps 8.
    if (flag == 1) reached_ = std::max(reached_, floor_);
    return {result(flag, flag == 2 ? floor_ : reached_)};
}

std::vector<native::Frame> DevClimbTower::tick(std::int64_t nowMs) {
    // The win comes from the clock alone. kFloorSeconds is shown to the player but does not end a
    // floor.
    if (!inside_ || !fighting_ || nowMs < winAt_) return {};
    return win(1);
}

std::optional<DevClimbTower::Answer> DevClimbTower::gm(std::string_view line, std::int64_t nowMs) {
    std::istringstream in{std::string(line)};
    std::string command, arg, extra;
    in >> command >> arg;
    // A third word makes "@climbfloor 5 x" an error instead of being ignored.
    const bool more = static_cast<bool>(in >> extra);
    if (command == "@climbfloor") {
        const auto n = DevFeatures::number(arg);
        if (!n || *n < 0 || *n > kTopFloor || more) {
            return Answer{{}, fmt::format("@climbfloor takes a floor of 0 to {}", kTopFloor), std::nullopt};
        }
        // A floor being fought goes on unchanged; only the progress and the sweep are set.
        reached_ = static_cast<int>(*n);
        swept_ = 0;
        return Answer{{data("")}, fmt::format("@climbfloor: floor {} reached, no sweep today", reached_),
                      std::nullopt};
    }
    const std::pair<const char*, int> outcomes[] = {{"@climbwin", 1}, {"@climblose", 2}, {"@climbagain", 0}};
    for (const auto& [name, flag] : outcomes) {
        if (command != name) continue;
        if (!arg.empty()) return Answer{{}, fmt::format("{} takes no arguments", name), std::nullopt};
        if (!inside_ || !fighting_) return Answer{{}, fmt::format("{}: no floor is being fought", name), std::nullopt};
        return Answer{win(flag), fmt::format("{}: floor {} ends with flag {}", name, floor_, flag), std::nullopt};
    }
    (void)nowMs;
    return std::nullopt;
}

std::optional<DevClimbTower::Answer> DevClimbTower::onRequest(const native::Frame& request, std::int64_t nowMs,
                                                             const std::string& heroName) {
    if (request.systemId == 26 && request.subId == 33) {
        if (!inside_) return std::nullopt;
        // Leaving in the middle of a floor drops it without a result, and tick() stays silent
        // afterwards. The progress and the sweep are kept.
        inside_ = false;
        fighting_ = false;
        const MapPoint at{kSpawnX, kSpawnY};
        return Answer{{sceneEntry(at)}, fmt::format("left the tower at floor {}", reached_), at};
    }
    // Answered inside and outside the tower alike. For (35, 2) the level is raised before it is
    // written, so the answer carries the new one.
    if (request.systemId == 35 && (request.subId == 1 || request.subId == 2)) {
        // The experience wheel, as far as the tower's pop-up leads to it.
        if (request.subId == 2) ++wheelLevel_;
        native::NetPacket out;
        out.writeWord(static_cast<std::uint16_t>(wheelLevel_));
        if (request.subId == 1) {
            out.writeInt(0);
            out.writeWord(static_cast<std::uint16_t>(reached_));
            out.writeByte(0);
        }
        return Answer{{native::Frame{0, 35, request.subId, out.data()}},
                      fmt::format("(35, {}): the wheel at level {}", request.subId, wheelLevel_), std::nullopt};
    }
    if (request.systemId != 48) return std::nullopt;
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    switch (request.subId) {
        case 5:
            return Answer{{data(heroName)}, fmt::format("(48, 5): floor {} reached, swept {}", reached_, swept_),
                          std::nullopt};
        case 6: {
            // Read ahead of the phase check, so a body too short throws even when the request
            // would be ignored.
            const int floor = in.readInt();
            if (inside_) return Answer{{}, "(48, 6) inside the tower: nothing", std::nullopt};
            // With 3 reached only floor 4 is let in. With 12 reached, 13 would be the next one but
            // lies past the top.
            if (floor != reached_ + 1 || floor > kTopFloor) {
                return Answer{{}, fmt::format("(48, 6) for floor {} with floor {} reached: refused", floor, reached_),
                              std::nullopt};
            }
            return enterFloor(floor, nowMs, true);
        }
        case 7: {
            if (!inside_ || fighting_) return Answer{{}, "(48, 7) with no won floor: nothing", std::nullopt};
            if (reached_ >= kTopFloor) return Answer{{}, "(48, 7) at the top floor: nothing", std::nullopt};
            // Counted from reached_, not from floor_: after a loss this is the same floor once
            // more.
            return enterFloor(reached_ + 1, nowMs, false);
        }
        case 18:
            if (!inside_) return Answer{{}, "(48, 18) outside the tower: nothing", std::nullopt};
            // A floor already decided has no time left to tell: its (48, 6) would mark the hero as
            // climbing again after a loss.
            if (!fighting_) return Answer{{}, fmt::format("(48, 18): floor {} is over, nothing", floor_), std::nullopt};
            // The seconds run on from the floor's start; asking does not restart them.
            return Answer{{entered(nowMs)}, fmt::format("(48, 18): floor {}", floor_), std::nullopt};
        case 12:
            return Answer{{ranking(heroName)}, "(48, 12): the ranking", std::nullopt};
        case 15: {
            // One sweep, until "@climbfloor" sets swept_ back to 0.
            if (reached_ <= 0 || swept_ > 0) {
                return Answer{{}, fmt::format("(48, 15) with floor {} and sweep {}: nothing", reached_, swept_),
                              std::nullopt};
            }
            // Set before data() is built, because data() reads it to report that no sweep is left.
            swept_ = reached_;
            return Answer{{result(4, swept_), data(heroName)}, fmt::format("(48, 15): swept to floor {}", swept_),
                          std::nullopt};
        }
        default:
            return std::nullopt;
    }
}

}  // namespace devserver
