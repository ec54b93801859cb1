/*
 * Keeps one run at a time as a small state machine, beside counts for each dungeon that outlive
 * the run. Client messages come in through onRequest and typed commands through gm; both start a
 * run with enter. Cast results go through kills into kill, which moves the goals on and calls
 * result at the last one, while a failed or abandoned run calls result with 0. current_ is 0
 * outside, and ended_ stays true from the end of a run until the hero leaves or enters again, so a
 * finished run takes no more kills.
 */
#include "tools/devserver/DevStageDungeon.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevFeatures.h"
#include "tools/devserver/DevScene.h"

namespace devserver {

namespace {

native::NetPacket reader(const native::Frame& f) {
    return native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
}

// Guards the subscript index - 1 used on counts_ and kFubenIds. The parameter is 64 bits wide so
// that a typed number is checked before it is narrowed to int.
bool validIndex(std::int64_t index) {
    return index >= 1 && index <= DevStageDungeon::kDungeons;
}

// goal is the zero-based position in goalsOf and is sent one higher: the third kill for the second
// goal goes out as 2, 3.
native::Frame goalFrame(std::size_t goal, int kills) {
    native::NetPacket out;
    out.writeChar(static_cast<std::int8_t>(goal + 1));
    out.writeInt(kills);
    return native::Frame{0, 172, 202, out.data()};
}

}  // namespace

// Dungeon 1 takes 10 + 1 + 12 + 1 + 16 + 1 = 41 kills in six goals, the others 15 in three. kill
// subscripts the list with goal_, so it must not be empty.
std::vector<int> DevStageDungeon::goalsOf(int index) {
    if (index == 1) return {10, 1, 12, 1, 16, 1};
    return {8, 6, 1};
}

native::Frame DevStageDungeon::counts(int index, int subId) const {
    const Counts& c = counts_[static_cast<std::size_t>(index - 1)];
    native::NetPacket out;
    out.writeChar(static_cast<std::int8_t>(index));
    out.writeChar(static_cast<std::int8_t>(c.left));
    out.writeChar(static_cast<std::int8_t>(c.resets));
    out.writeChar(std::int8_t{0});
    out.writeChar(static_cast<std::int8_t>(c.sweep));
    return native::Frame{0, 172, static_cast<std::uint8_t>(subId), out.data()};
}

// Ends the current run. passTime is also the outcome: above 0 is a win and clears the sweep flag,
// 0 is a failure and leaves the flag alone. current_ must still be set, since it gives both the
// subscript and the index sent.
native::Frame DevStageDungeon::result(std::int64_t passTime) {
    ended_ = true;
    if (passTime > 0) counts_[static_cast<std::size_t>(current_ - 1)].sweep = 0;
    native::NetPacket out;
    out.writeShort(static_cast<std::int16_t>(current_));
    out.writeShort(1);
    out.writeInt(kills_);
    out.writeInt(static_cast<std::int32_t>(passTime));
    return native::Frame{0, 172, 128, out.data()};
}

// Expects a checked index and sets every field of the run anew, so nothing carries over from the
// run before. The counts are not touched: a caller that charges a challenge does so first.
DevStageDungeon::Answer DevStageDungeon::enter(int index, std::int64_t nowSeconds) {
    current_ = index;
    ended_ = false;
    goal_ = 0;
    goalKills_ = 0;
    kills_ = 0;
    startedAt_ = nowSeconds;
    native::NetPacket entered;
    entered.writeChar(static_cast<std::int8_t>(index));
    entered.writeShort(static_cast<std::int16_t>(kSeconds));
    const MapPoint at{kSpawnX, kSpawnY};
    const int fubenId = kFubenIds[static_cast<std::size_t>(index - 1)];
    return Answer{{sceneEntry(at, kSceneId, fubenId), native::Frame{0, 172, 127, entered.data()}, goalFrame(0, 0)},
                  fmt::format("advancement dungeon {} (dungeon {}) for {} s", index, fubenId, kSeconds), at};
}

std::vector<native::Frame> DevStageDungeon::kill(std::int64_t nowSeconds) {
    if (!inside() || ended_) return {};
    const auto goals = goalsOf(current_);
    ++kills_;
    ++goalKills_;
    std::vector<native::Frame> out{goalFrame(goal_, goalKills_)};
    // In dungeon 2 the eighth kill sends 1, 8 and moves goal_ on; the ninth sends 2, 1. Kill 15
    // sends 3, 1 and then the result in the same answer.
    if (goalKills_ >= goals[goal_]) {
        if (goal_ + 1 >= goals.size()) {
            // A win within the starting second would give 0, which result takes for a failure,
            // hence the floor of 1.
            out.push_back(result(std::max<std::int64_t>(1, nowSeconds - startedAt_)));
        } else {
            ++goal_;
            goalKills_ = 0;
        }
    }
    return out;
}

// An empty optional means the line is none of these commands. A known command with bad arguments
// still gets an Answer, with a log and no frames.
std::optional<DevStageDungeon::Answer> DevStageDungeon::gm(std::string_view line, std::int64_t nowSeconds) {
    std::istringstream in{std::string(line)};
    std::string command;
    in >> command;
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (command == "@jjfb") {
        const auto n = words.size() == 1 ? DevFeatures::number(words[0]) : std::nullopt;
        if (!n || !validIndex(*n)) return Answer{{}, "@jjfb takes a dungeon of 1 to 7", std::nullopt};
        auto answer = enter(static_cast<int>(*n), nowSeconds);
        answer.log = "@jjfb: " + answer.log;
        return answer;
    }
    if (command == "@jjwin" || command == "@jjfail") {
        if (!words.empty()) return Answer{{}, command + " takes no arguments", std::nullopt};
        if (!inside() || ended_) return Answer{{}, command + ": no advancement run is going on", std::nullopt};
        Answer answer{{}, command + ": the run ends", std::nullopt};
        if (command == "@jjfail") {
            answer.frames.push_back(result(0));
            return answer;
        }
        // Ends because each call to kill counts towards a goal and the last goal sets ended_. A
        // fresh run of dungeon 2 gives 15 goal frames and one result.
        while (!ended_) {
            for (auto& f : kill(nowSeconds)) answer.frames.push_back(std::move(f));
        }
        return answer;
    }
    if (command == "@jjcounts") {
        std::optional<std::int64_t> n, left, resets;
        if (words.size() == 3) {
            n = DevFeatures::number(words[0]);
            left = DevFeatures::number(words[1]);
            resets = DevFeatures::number(words[2]);
        }
        // With other than three words all three values stay empty and fail the check below, so a
        // short line never changes the counts.
        const auto inRange = [](const std::optional<std::int64_t>& v) { return v && *v >= 0 && *v <= kMaxCount; };
        if (!n || !validIndex(*n) || !inRange(left) || !inRange(resets)) {
            return Answer{{}, "@jjcounts takes a dungeon of 1 to 7, challenges and resets of 0 to 9", std::nullopt};
        }
        auto& c = counts_[static_cast<std::size_t>(*n - 1)];
        c.left = static_cast<int>(*left);
        c.resets = static_cast<int>(*resets);
        return Answer{{counts(static_cast<int>(*n), 125)},
                      fmt::format("@jjcounts: dungeon {} has {} challenges and {} resets", *n, c.left, c.resets),
                      std::nullopt};
    }
    return std::nullopt;
}

std::optional<DevStageDungeon::Answer> DevStageDungeon::onRequest(const native::Frame& request,
                                                                  std::int64_t nowSeconds) {
    if (request.systemId == 26 && request.subId == 33) {
        if (!inside()) return std::nullopt;
        Answer answer{{}, fmt::format("left advancement dungeon {} after {} kills", current_, kills_),
                      MapPoint{kSpawnX, kSpawnY}};
        // Has to come before current_ is cleared, because result reads it. A run that has already
        // ended has sent its result and gets no second one.
        if (!ended_) answer.frames.push_back(result(0));
        current_ = 0;
        answer.frames.push_back(sceneEntry(*answer.placeAt));
        return answer;
    }
    // Leaves only 125, 126 and 127 for the switch, so its default case is 127.
    if (request.systemId != 172 || request.subId < 125 || request.subId > 127) return std::nullopt;
    auto in = reader(request);
    const int index = in.readChar();
    if (!validIndex(index)) {
        return Answer{{}, fmt::format("(172, {}) for dungeon {}: no such dungeon", request.subId, index), std::nullopt};
    }
    auto& c = counts_[static_cast<std::size_t>(index - 1)];
    switch (request.subId) {
        case 125:
            return Answer{{counts(index, 125)},
                          fmt::format("(172, 125): dungeon {} has {} challenges, {} resets", index, c.left, c.resets),
                          std::nullopt};
        case 126: {
            in.readChar();  // the count: the client always asks for one
            // Both conditions must hold for a reset: with 1 challenge left, or with 0 left and 0
            // resets, the counts stay as they are.
            if (c.left > 0 || c.resets <= 0) {
                return Answer{{}, fmt::format("(172, 126) for dungeon {}: nothing to reset", index), std::nullopt};
            }
            c.left = kChallenges;
            --c.resets;
            return Answer{{counts(index, 126)}, fmt::format("(172, 126): dungeon {} reset", index), std::nullopt};
        }
        default: {
            if (c.left <= 0) {
                return Answer{{}, fmt::format("(172, 127) for dungeon {} with no challenge left", index), std::nullopt};
            }
            // Tested before the challenge is taken, so a refused entry costs nothing.
            if (inside()) return Answer{{}, "(172, 127) inside an advancement dungeon: nothing", std::nullopt};
            --c.left;
            // The challenge is already used here, and the counts sent show it. current_ stays 0,
            // so no run starts.
            if (c.sweep == 0) {
                return Answer{{counts(index, 125)}, fmt::format("(172, 127): dungeon {} completed at once", index),
                              std::nullopt};
            }
            return enter(index, nowSeconds);
        }
    }
}

std::vector<native::Frame> DevStageDungeon::kills(const std::vector<native::Frame>& castFrames,
                                                  std::int64_t nowSeconds) {
    std::vector<native::Frame> out;
    if (!inside()) return out;
    for (const auto& f : castFrames) {
        if (f.systemId != 0 || f.subId != 56) continue;
        // One cast can kill several monsters, each counted on its own. Once the last goal is met,
        // kill returns nothing for the rest.
        for (int k = DevDungeon::deadResults(f); k > 0; --k) {
            for (auto& m : kill(nowSeconds)) out.push_back(std::move(m));
        }
    }
    return out;
}

}  // namespace devserver
