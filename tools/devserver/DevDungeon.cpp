#include "tools/devserver/DevDungeon.h"

#include <fmt/format.h>

#include <sstream>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevCombat.h"
#include "tools/devserver/DevFeatures.h"

namespace devserver {

namespace {

native::NetPacket reader(const native::Frame& f) {
    return native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
}

// How many of the results of a cast (0, 56) left their target dead.
int deadResults(const native::Frame& f) {
    auto in = reader(f);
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
                if (in.readWord() & kResultDead) ++dead;
                in.readUInt();
                in.readUInt();
            }
        }
    }
    return dead;
}

}  // namespace

native::Frame DevDungeon::progress(std::int64_t nowSeconds) const {
    native::NetPacket out;
    out.writeByte(static_cast<std::uint8_t>(wave_));
    out.writeShort(static_cast<std::int16_t>(totalKills_));
    out.writeInt(static_cast<std::int32_t>(exp_));
    out.writeShort(static_cast<std::int16_t>(waveKills_));
    out.writeInt(static_cast<std::int32_t>(endsAt_ - nowSeconds));
    return native::Frame{0, 20, 12, out.data()};
}

native::Frame DevDungeon::kill(std::int64_t nowSeconds) {
    const bool waveDone = waveKills_ >= kWaves[static_cast<std::size_t>(wave_ - 1)];
    if (waveDone && wave_ < static_cast<int>(kWaves.size())) {
        ++wave_;
        waveKills_ = 0;
    }
    ++waveKills_;
    ++totalKills_;
    exp_ += kExpPerKill;
    return progress(nowSeconds);
}

std::optional<DevDungeon::Answer> DevDungeon::gm(std::string_view line, std::int64_t nowSeconds) {
    std::istringstream in{std::string(line)};
    std::string command, count, extra;
    in >> command >> count;
    const bool more = static_cast<bool>(in >> extra);
    if (command == "@expfb") {
        if (!count.empty()) return Answer{{}, "@expfb takes no arguments", std::nullopt};
        inside_ = true;
        wave_ = 1;
        waveKills_ = totalKills_ = 0;
        exp_ = 0;
        endsAt_ = nowSeconds + kSeconds;
        const MapPoint at{kSpawnX, kSpawnY};
        return Answer{{sceneEntry(at, kSceneId, kExpFuben), progress(nowSeconds)},
                      fmt::format("@expfb: the experience dungeon for {} s", kSeconds), at};
    }
    if (command == "@expkill") {
        const auto n = count.empty() ? std::optional<std::int64_t>(1) : DevFeatures::number(count);
        if (!n || *n < 1 || *n > kMaxGmKills || more) {
            return Answer{{}, fmt::format("@expkill takes a count of 1 to {}", kMaxGmKills), std::nullopt};
        }
        if (!inside_) return Answer{{}, "@expkill: the hero is not in the experience dungeon", std::nullopt};
        Answer answer{{}, fmt::format("@expkill: {} kills", *n), std::nullopt};
        for (std::int64_t k = 0; k < *n; ++k) answer.frames.push_back(kill(nowSeconds));
        return answer;
    }
    return std::nullopt;
}

std::optional<DevDungeon::Answer> DevDungeon::onRequest(const native::Frame& request) {
    if (request.systemId != 26 || request.subId != 33) return std::nullopt;
    if (!inside_) return Answer{{}, "(26, 33) outside the dungeon: nothing to leave", std::nullopt};
    inside_ = false;
    const MapPoint at{kSpawnX, kSpawnY};
    return Answer{{sceneEntry(at)}, fmt::format("left the experience dungeon after {} kills", totalKills_), at};
}

std::vector<native::Frame> DevDungeon::kills(const std::vector<native::Frame>& castFrames, std::int64_t nowSeconds) {
    std::vector<native::Frame> out;
    if (!inside_) return out;
    for (const auto& f : castFrames) {
        if (f.systemId != 0 || f.subId != 56) continue;
        for (int k = deadResults(f); k > 0; --k) out.push_back(kill(nowSeconds));
    }
    return out;
}

}  // namespace devserver
