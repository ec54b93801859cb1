#include "tools/devserver/DevQuests.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "native/net/NetPacket.h"

namespace devserver {

namespace {

constexpr std::array<int, 3> kChain = {kQuestKillWolves, kQuestCollect, kQuestStoryDungeon};

native::Frame frame(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& out) {
    return native::Frame{0, sys, sub, out.data()};
}

}  // namespace

const DevQuests::Step* DevQuests::step(int taskId) {
    static const std::array<Step, 6> steps = {
        Step{kQuestKillWolves, Step::Kind::Kill, 10001, 3},
        Step{kQuestCollect, Step::Kind::Collect, kCollectableId, 2},
        Step{kQuestStoryDungeon, Step::Kind::Dungeon, kStoryDungeonId, 1},
        Step{kQuestTreasureDungeon, Step::Kind::Dungeon, kTreasureDungeonId, 1},
        Step{kQuestDaily, Step::Kind::Kill, 10001, 5},
        Step{kQuestDailyHerbs, Step::Kind::Collect, kCollectableId, 1},
    };
    for (const auto& s : steps) {
        if (s.taskId == taskId) return &s;
    }
    return nullptr;
}

std::optional<DevQuests::Answer> DevQuests::onRequest(const native::Frame& request) {
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    if (request.systemId == 6 && request.subId == 1) {
        return Answer{lists(), fmt::format("quest lists: {} accepted, {} on offer", accepted_.size(), canTake_.size())};
    }
    if (request.systemId == 6 && request.subId == 2) {
        // The branch quest window's hand-in.
        const int taskId = in.readWord();
        if (auto done = handIn(taskId)) return done;
        return Answer{{}, fmt::format("branch quest {} hand-in refused: not accepted or not done", taskId)};
    }
    if (request.systemId == 146 && request.subId == 1) {
        return Answer{{dailyRecord()}, fmt::format("daily ring record: ring {}", dailyRing_)};
    }
    if (request.systemId == 146 && request.subId == 6) return dailyHandIn(in.readWord());
    if (request.systemId == 26 && request.subId == 24) {
        const std::int64_t handle = in.readInt64();
        if (handle == 0) return Answer{{}, "collect stopped"};
        Answer answer;
        for (int state : {1, 2}) {
            native::NetPacket out;
            out.writeUint64(0);
            out.writeWord(0);
            out.writeWord(0);
            out.writeInt(state);
            out.writeInt(kCollectTime);
            out.writeWord(static_cast<std::uint16_t>(kCollectableId));
            answer.frames.push_back(frame(26, 24, out));
        }
        if (auto p = progressAll(Step::Kind::Collect, kCollectableId)) {
            answer.frames.insert(answer.frames.end(), p->frames.begin(), p->frames.end());
        }
        answer.log = fmt::format("collected from {}", handle);
        return answer;
    }
    if (request.systemId == 179 && request.subId == 28) {
        const int fbid = in.readWord();
        if (fbid != kStoryDungeonId) return Answer{{}, fmt::format("story dungeon {}: not in this world", fbid)};
        Answer answer = enteredDungeon(fbid).value_or(Answer{});
        answer.log = fmt::format("story dungeon {}: no dungeon map here, its wave counts as beaten", fbid);
        return answer;
    }
    return std::nullopt;
}

std::optional<DevQuests::Answer> DevQuests::accept(int taskId) {
    auto it = std::find(canTake_.begin(), canTake_.end(), taskId);
    if (it == canTake_.end()) return std::nullopt;
    canTake_.erase(it);
    accepted_[taskId] = 0;
    native::NetPacket out;
    out.writeWord(static_cast<std::uint16_t>(taskId));
    return Answer{{frame(6, 2, out)}, fmt::format("quest {} taken", taskId)};
}

std::optional<DevQuests::Answer> DevQuests::progress(int taskId, std::int32_t by) {
    auto it = accepted_.find(taskId);
    const Step* s = step(taskId);
    if (it == accepted_.end() || !s || it->second >= s->count) return std::nullopt;
    it->second += by;
    native::NetPacket out;
    out.writeWord(static_cast<std::uint16_t>(taskId));
    out.writeByte(0);
    out.writeInt(it->second);
    return Answer{{frame(6, 8, out)}, fmt::format("quest {}: {}/{}", taskId, it->second, s->count)};
}

std::optional<DevQuests::Answer> DevQuests::kill(std::int32_t monsterId) {
    return progressAll(Step::Kind::Kill, monsterId);
}

std::optional<DevQuests::Answer> DevQuests::progressAll(Step::Kind kind, std::int32_t target) {
    std::vector<int> counting;
    for (const auto& [id, value] : accepted_) {
        const Step* s = step(id);
        if (s && s->kind == kind && s->target == target) counting.push_back(id);
    }
    std::optional<Answer> out;
    for (int id : counting) {
        auto p = progress(id, 1);
        if (!p) continue;
        if (!out) {
            out = std::move(p);
            continue;
        }
        out->frames.insert(out->frames.end(), p->frames.begin(), p->frames.end());
        out->log += "; " + p->log;
    }
    return out;
}

std::vector<native::Frame> DevQuests::lists() const {
    native::NetPacket list;
    list.writeWord(static_cast<std::uint16_t>(accepted_.size()));
    for (const auto& [id, value] : accepted_) {
        list.writeWord(static_cast<std::uint16_t>(id));
        list.writeWord(1);
        list.writeInt(value);
    }
    native::NetPacket offer;
    offer.writeWord(static_cast<std::uint16_t>(canTake_.size()));
    for (int id : canTake_) offer.writeWord(static_cast<std::uint16_t>(id));
    native::NetPacket waiting;
    waiting.writeByte(0);
    return {frame(6, 1, list), frame(6, 5, offer), frame(6, 13, waiting)};
}

native::Frame DevQuests::dailyRecord() const {
    native::NetPacket out;
    out.writeInt(kDailyRings);
    out.writeInt(dailyRing_);
    out.writeInt(dailyQuest_);
    out.writeByte(0);
    out.writeByte(0);
    return frame(146, 1, out);
}

std::optional<DevQuests::Answer> DevQuests::gm(std::string_view line) {
    if (line != "@dailydone") return std::nullopt;
    if (dailyRing_ > kDailyRings) return Answer{{}, "@dailydone: every daily ring is done"};
    accepted_[dailyQuest_] = step(dailyQuest_)->count;
    return Answer{lists(), fmt::format("@dailydone: ring {}'s quest {} is done, to be handed in", dailyRing_, dailyQuest_)};
}

std::optional<DevQuests::Answer> DevQuests::dailyHandIn(int taskId) {
    auto it = accepted_.find(taskId);
    const Step* s = step(taskId);
    if (taskId != dailyQuest_ || it == accepted_.end() || !s || it->second < s->count) {
        return Answer{{}, fmt::format("daily hand-in of quest {} refused: not the ring's quest or not done", taskId)};
    }
    accepted_.erase(it);
    Answer answer;
    native::NetPacket done;
    done.writeWord(static_cast<std::uint16_t>(taskId));
    done.writeByte(0);
    answer.frames.push_back(frame(6, 3, done));
    ++dailyRing_;
    if (dailyRing_ <= kDailyRings) {
        dailyQuest_ = dailyQuest_ == kQuestDaily ? kQuestDailyHerbs : kQuestDaily;
        accepted_[dailyQuest_] = 0;
        native::NetPacket taken;
        taken.writeWord(static_cast<std::uint16_t>(dailyQuest_));
        answer.frames.push_back(frame(6, 2, taken));
    }
    answer.frames.push_back(dailyRecord());
    answer.log = dailyRing_ <= kDailyRings
                     ? fmt::format("daily quest {} handed in: ring {}, quest {}", taskId, dailyRing_, dailyQuest_)
                     : fmt::format("daily quest {} handed in: every ring done", taskId);
    return answer;
}

std::optional<DevQuests::Answer> DevQuests::levelReached(int level) {
    if (treasureOffered_ || level < kTreasureQuestLevel) return std::nullopt;
    treasureOffered_ = true;
    canTake_.push_back(kQuestTreasureDungeon);
    native::NetPacket offer;
    offer.writeWord(1);
    offer.writeWord(static_cast<std::uint16_t>(kQuestTreasureDungeon));
    return Answer{{frame(6, 9, offer)}, fmt::format("quest {} on offer at level {}", kQuestTreasureDungeon, level)};
}

std::optional<DevQuests::Answer> DevQuests::enteredDungeon(std::int32_t fbid) {
    for (const auto& [id, value] : accepted_) {
        const Step* s = step(id);
        if (s && s->kind == Step::Kind::Dungeon && s->target == fbid) return progress(id, 1);
    }
    return std::nullopt;
}

std::optional<DevQuests::Answer> DevQuests::handIn(int taskId) {
    auto it = accepted_.find(taskId);
    const Step* s = step(taskId);
    if (it == accepted_.end() || !s || it->second < s->count) return std::nullopt;
    accepted_.erase(it);
    Answer answer;
    native::NetPacket done;
    done.writeWord(static_cast<std::uint16_t>(taskId));
    done.writeByte(0);
    answer.frames.push_back(frame(6, 3, done));
    auto next = std::find(kChain.begin(), kChain.end(), taskId);
    if (next != kChain.end() && next + 1 != kChain.end()) {
        canTake_.push_back(*(next + 1));
        native::NetPacket offer;
        offer.writeWord(1);
        offer.writeWord(static_cast<std::uint16_t>(*(next + 1)));
        answer.frames.push_back(frame(6, 9, offer));
    }
    answer.log = fmt::format("quest {} handed in", taskId);
    return answer;
}

}  // namespace devserver
