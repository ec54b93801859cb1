/*
 * Runs the experience dungeon as a state machine. enter() resets the run and spawns the first
 * wave; after that kills() turns the dead targets of cast frames into kill() calls, and the GM
 * commands reach the same kill() through gmKill(). kill() alone advances waves and experience, and
 * it ends the run through result() after the last wave. Leaving early also ends it through
 * result(), with another reason. The experience of a completed run stays in base_ until a claim
 * empties it. Times are passed in, so every call must use the same clock.
 */
#include "tools/devserver/DevDungeon.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevCombat.h"
#include "tools/devserver/DevCreatures.h"
#include "tools/devserver/DevFeatures.h"
#include "tools/devserver/DevTables.h"

namespace devserver {

namespace {

native::NetPacket reader(const native::Frame& f) {
    return native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
}

// How many of the results of a cast (0, 56) left their target dead.
int deadResults(const native::Frame& f) {
    auto in = reader(f);
    // Fields that are not needed are still read, since each read moves the position on to the next
    // one. Skipping one would misplace the counts that drive the loops below.
    in.readInt64();  // attacker
    in.readWord();
    in.readWord();
    in.readWord();  // skill
    in.readByte();  // level
    in.readWord();
    in.readWord();
    in.readByte();  // range index
    const int actions = in.readByte();
    int dead = 0;
    for (int a = 0; a < actions; ++a) {
        const int targets = in.readByte();
        for (int t = 0; t < targets; ++t) {
            in.readInt64();
            in.readWord();
            in.readWord();
            const int results = in.readByte();
            for (int r = 0; r < results; ++r) {
                in.readUInt();  // hp after
                in.readUInt();  // lost
                // The flags are a bit set, so the death bit is tested by mask and other bits do
                // not matter. Two targets with one result each, one of them flagged, give 1.
                if (in.readWord() & kResultDead) ++dead;
                in.readUInt();
                in.readUInt();
            }
        }
    }
    return dead;
}

// The wave monsters by the dungeon table's lists (mode 0 to 4): the client's
// monster table's rows (res/data/config/monster/MonsterConf50.json).
constexpr std::array<WaveMonster, 4> kModeZeroMonsters{{
    {5001, "林间妖狼", 50, 1001},
    {5002, "狼群头领", 52, 1002},
    {5003, "噬月狼王", 54, 1002},
    {5004, "妖狼林主", 56, 1003},
}};
constexpr int kLastListedMode = 4;
constexpr int kModeIdStep = 10;
constexpr int kModeLevelStep = 20;

}  // namespace

// Tells two cases apart: nullopt means there is no base experience to claim, while 0 means a claim
// without a price, which is also the result when the table, its row or the price is missing or
// malformed.
std::optional<std::int64_t> DevDungeon::claimPrice(int kind) const {
    if (base_ <= 0) return std::nullopt;
    const nlohmann::json table = readTable(kExpDungeonTableFile);
    const nlohmann::json* row = table.is_array() && !table.empty() ? &table[0] : nullptr;
    const auto prices = row && row->is_object() ? row->find("GetExtraExpNeedYB") : nlohmann::json::const_iterator{};
    // Rejects a missing row before the iterators are compared, because the default-constructed one
    // above belongs to no container.
    if (!row || !row->is_object() || prices == row->end() || !prices->is_array()) return 0;
    // Prices lie in pairs per mode, with kind 2 second: mode 0 uses entries 0 and 1, and mode 2
    // with kind 2 uses entry 5. A negative mode counts as 0.
    const std::size_t at = static_cast<std::size_t>(2 * std::max(mode_, 0) + (kind == 2 ? 1 : 0));
    if (at >= prices->size() || !(*prices)[at].is_number_integer()) return 0;
    return std::max<std::int64_t>((*prices)[at].get<std::int64_t>(), 0);
}

WaveMonster DevDungeon::waveMonster(int mode, int wave) {
    // The mode can come straight from the client's byte, so it is held to the listed range; mode 9
    // gets the monsters of mode 4.
    const int listed = std::clamp(mode, 0, kLastListedMode);
    // Waves 5, 10 and 15 bring the lists' second, third and fourth monster.
    const std::size_t kind = wave % 5 == 0 ? static_cast<std::size_t>(wave / 5) : 0;
    // Waves that are not multiples of 5 take the first monster, and the cap keeps wave 20 and
    // above on the fourth. Mode 2 at wave 10 starts from 5003 at level 54 and becomes 5023 at
    // level 94.
    WaveMonster row = kModeZeroMonsters[std::min<std::size_t>(kind, kModeZeroMonsters.size() - 1)];
    row.id += kModeIdStep * listed;
    row.level = static_cast<std::uint16_t>(row.level + kModeLevelStep * listed);
    return row;
}

// Waves count from 1 and kWaves from 0. Without creatures_ nothing is spawned, yet the run still
// works because kill() keeps its own counts.
std::vector<native::Frame> DevDungeon::spawn(int wave) {
    if (!creatures_) return {};
    return creatures_->spawnWave(waveMonster(mode_, wave), kWaves[static_cast<std::size_t>(wave - 1)]);
}

int DevDungeon::deadResults(const native::Frame& castFrame) {
    // The namespace must be spelled out: inside the class the plain name finds this method, which
    // would then call itself.
    return devserver::deadResults(castFrame);
}

native::Frame DevDungeon::progress(std::int64_t nowSeconds) const {
    native::NetPacket out;
    out.writeByte(static_cast<std::uint8_t>(wave_));
    out.writeShort(static_cast<std::int16_t>(totalKills_));
    out.writeInt(static_cast<std::int32_t>(exp_));
    out.writeShort(static_cast<std::int16_t>(waveKills_));
    out.writeInt(static_cast<std::int32_t>(endsAt_ - nowSeconds));
    return native::Frame{0, 20, 12, out.data()};
}

native::Frame DevDungeon::result(int reason, std::int64_t nowSeconds) {
    ended_ = true;
    // Only a completed run leaves experience to claim; reason 3, sent on leaving early, keeps the
    // base_ of an earlier run.
    if (reason == 2) base_ = exp_;
    native::NetPacket out;
    out.writeByte(static_cast<std::uint8_t>(reason));
    out.writeInt(static_cast<std::int32_t>(exp_));
    out.writeInt(0);
    out.writeByte(static_cast<std::uint8_t>(wave_));
    out.writeInt(static_cast<std::int32_t>(nowSeconds - startedAt_));
    out.writeByte(static_cast<std::uint8_t>(mode_));
    return native::Frame{0, 20, 13, out.data()};
}

native::Frame DevDungeon::data() const {
    native::NetPacket out;
    out.writeByte(static_cast<std::uint8_t>(left_));
    out.writeUInt(static_cast<std::uint32_t>(base_));
    return native::Frame{0, 20, 10, out.data()};
}

native::Frame DevDungeon::leftCount() const {
    native::NetPacket out;
    out.writeByte(static_cast<std::uint8_t>(left_));
    out.writeByte(0);
    return native::Frame{0, 20, 15, out.data()};
}

std::vector<native::Frame> DevDungeon::kill(std::int64_t nowSeconds) {
    if (ended_) return {};
    // The wave number moves on with the first kill after a beaten wave, not with the kill that
    // beats it, so progress() can report the full count. If a wave had 10 monsters, the tenth kill
    // would report 10 of that wave and the eleventh 1 of the next.
    const bool waveDone = waveKills_ >= kWaves[static_cast<std::size_t>(wave_ - 1)];
    if (waveDone && wave_ < static_cast<int>(kWaves.size())) {
        ++wave_;
        waveKills_ = 0;
    }
    ++waveKills_;
    ++totalKills_;
    exp_ += kExpPerKill;
    std::vector<native::Frame> out{progress(nowSeconds)};
    // Read after the possible step to a new wave, so it refers to the wave this kill belongs to.
    const bool last = wave_ == static_cast<int>(kWaves.size());
    if (last && waveKills_ >= kWaves.back()) {
        out.push_back(result(2, nowSeconds));
    } else if (!last && waveKills_ >= kWaves[static_cast<std::size_t>(wave_ - 1)]) {
        // The wave is beaten: the next one comes at once.
        for (auto& f : spawn(wave_ + 1)) out.push_back(std::move(f));
    }
    return out;
}

// The creature's frames come before the progress they cause. The kill is counted even when there
// are no creatures to remove.
std::vector<native::Frame> DevDungeon::gmKill(std::int64_t nowSeconds) {
    if (ended_) return {};
    std::vector<native::Frame> out;
    if (creatures_) out = creatures_->killOneOfTheWave();
    for (auto& f : kill(nowSeconds)) out.push_back(std::move(f));
    return out;
}

DevDungeon::Answer DevDungeon::enter(int mode, std::int64_t nowSeconds) {
    inside_ = true;
    ended_ = false;
    // Must be set before spawn(), which chooses the monsters by mode_.
    mode_ = mode;
    wave_ = 1;
    waveKills_ = totalKills_ = 0;
    exp_ = 0;
    startedAt_ = nowSeconds;
    endsAt_ = nowSeconds + kSeconds;
    const MapPoint at{kSpawnX, kSpawnY};
    // The first wave: the scene entry's creatures (the world sends them
    // after the entry, which clears the scene on the client).
    spawn(1);
    return Answer{{sceneEntry(at, kExpSceneId, kExpFuben), progress(nowSeconds)},
                  fmt::format("the experience dungeon in mode {} for {} s", mode, kSeconds), at};
}

std::optional<DevDungeon::Answer> DevDungeon::gm(std::string_view line, std::int64_t nowSeconds) {
    std::istringstream in{std::string(line)};
    std::string command, count, extra;
    in >> command >> count;
    // Notes a third word, so that "@expkill 5 x" is refused instead of running with 5.
    const bool more = static_cast<bool>(in >> extra);
    if (command == "@expfb") {
        if (!count.empty()) return Answer{{}, "@expfb takes no arguments", std::nullopt};
        auto answer = enter(0, nowSeconds);
        answer.log = "@expfb: " + answer.log;
        return answer;
    }
    if (command == "@expwin") {
        if (!count.empty()) return Answer{{}, "@expwin takes no arguments", std::nullopt};
        if (!inside_ || ended_) return Answer{{}, "@expwin: no experience run is going on", std::nullopt};
        Answer answer{{}, "@expwin: every monster killed", std::nullopt};
        // Ends because each gmKill() counts one kill whether or not a creature died, until the
        // last wave's count calls result() and sets ended_.
        while (!ended_) {
            for (auto& f : gmKill(nowSeconds)) answer.frames.push_back(std::move(f));
        }
        return answer;
    }
    if (command == "@expentries") {
        const auto n = DevFeatures::number(count);
        if (!n || *n < 0 || *n > kEntriesPerDay || more) {
            return Answer{{}, fmt::format("@expentries takes a count of 0 to {}", kEntriesPerDay), std::nullopt};
        }
        left_ = static_cast<int>(*n);
        return Answer{{leftCount()}, fmt::format("@expentries: {} left", left_), std::nullopt};
    }
    if (command == "@expkill") {
        const auto n = count.empty() ? std::optional<std::int64_t>(1) : DevFeatures::number(count);
        if (!n || *n < 1 || *n > kMaxGmKills || more) {
            return Answer{{}, fmt::format("@expkill takes a count of 1 to {}", kMaxGmKills), std::nullopt};
        }
        if (!inside_) return Answer{{}, "@expkill: the hero is not in the experience dungeon", std::nullopt};
        Answer answer{{}, fmt::format("@expkill: {} kills", *n), std::nullopt};
        // Once the run has ended, the remaining rounds add no frames, though the log still names
        // the number asked for.
        for (std::int64_t k = 0; k < *n; ++k) {
            for (auto& f : gmKill(nowSeconds)) answer.frames.push_back(std::move(f));
        }
        return answer;
    }
    return std::nullopt;
}

std::optional<DevDungeon::Answer> DevDungeon::onRequest(const native::Frame& request, std::int64_t nowSeconds) {
    if (request.systemId == 20) {
        auto in = reader(request);
        switch (request.subId) {
            case 10:
                return Answer{{data()}, fmt::format("(20, 10): {} entries left, base {}", left_, base_), std::nullopt};
            case 15:
                return Answer{{leftCount()}, fmt::format("(20, 15): {} entries left", left_), std::nullopt};
            case 11: {
                const int mode = in.readByte();
                if (left_ <= 0) return Answer{{}, "(20, 11) with no entry left: nothing", std::nullopt};
                // An entry is spent only by this request; "@expfb" calls enter() directly and
                // costs none.
                --left_;
                return enter(mode, nowSeconds);
            }
            case 44: {
                const int kind = in.readByte();
                const int from = in.readByte();
                if (base_ <= 0) return Answer{{}, "(20, 44) with no base experience: nothing", std::nullopt};
                // Kind 2 doubles the base and any other kind halves it, rounding down: a base of
                // 101 grants 202 or 50.
                const std::int64_t granted = kind == 2 ? base_ * 2 : base_ / 2;
                // Emptied with the grant, so a repeated claim meets the check above and gets
                // nothing.
                base_ = 0;
                granted_ = granted;
                return Answer{{native::Frame{0, 20, 44, {}}},
                              fmt::format("(20, 44): kind {} from {} grants {} experience", kind, from, granted),
                              std::nullopt};
            }
            default:
                return std::nullopt;
        }
    }
    if (request.systemId != 26 || request.subId != 33) return std::nullopt;
    if (!inside_) return Answer{{}, "(26, 33) outside the dungeon: nothing to leave", std::nullopt};
    Answer answer{{}, fmt::format("left the experience dungeon after {} kills", totalKills_), MapPoint{kSpawnX, kSpawnY}};
    // A finished run has already sent its result, so it gets no second one. The result goes out
    // ahead of the scene entry that takes the hero away.
    if (!ended_) answer.frames.push_back(result(3, nowSeconds));
    inside_ = false;
    answer.frames.push_back(sceneEntry(*answer.placeAt));
    return answer;
}

std::vector<native::Frame> DevDungeon::kills(const std::vector<native::Frame>& castFrames, std::int64_t nowSeconds) {
    std::vector<native::Frame> out;
    if (!inside_) return out;
    for (const auto& f : castFrames) {
        // Other frames have a different layout, so they must not reach deadResults().
        if (f.systemId != 0 || f.subId != 56) continue;
        // Each death is its own kill() call, so one cast can finish a wave and start counting the
        // next.
        for (int k = deadResults(f); k > 0; --k) {
            for (auto& m : kill(nowSeconds)) out.push_back(std::move(m));
        }
    }
    return out;
}

}  // namespace devserver
