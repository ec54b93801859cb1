#include "tools/devserver/DevTalk.h"

#include <fmt/format.h>

#include <limits>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevQuests.h"

namespace devserver {

namespace {

constexpr int kTake = 1;
constexpr int kHandIn = 2;
constexpr int kTalkDone = 3;

native::Frame unnumbered(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

}  // namespace

std::optional<DevTalk::Answer> DevTalk::onRequest(const native::Frame& request, DevQuests& quests) {
    if (request.systemId != 0 || request.subId != 5) return std::nullopt;
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    const std::int64_t npc = in.readInt64();
    const int operation = in.readByte();
    const std::uint32_t questId = in.readUInt();
    const bool ok = operation >= kTake && operation <= kTalkDone &&
                    questId <= std::numeric_limits<std::uint16_t>::max();
    native::NetPacket result;
    result.writeByte(ok ? 1 : 0);
    result.writeInt64(npc);
    result.writeByte(static_cast<std::uint8_t>(operation));
    result.writeUInt(questId);
    Answer answer{{unnumbered(0, 11, result)},
                  fmt::format("NPC operation {} on quest {} at NPC {}: {}", operation, questId, npc,
                              ok ? "done" : "refused"),
                  std::nullopt};
    if (ok && operation == kTake) {
        taken_.push_back(questId);
        if (auto book = quests.accept(static_cast<int>(questId))) {
            answer.frames.insert(answer.frames.end(), book->frames.begin(), book->frames.end());
        } else {
            native::NetPacket accepted;
            accepted.writeWord(static_cast<std::uint16_t>(questId));
            answer.frames.push_back(unnumbered(6, 2, accepted));
        }
    } else if (ok && operation == kHandIn) {
        if (auto book = quests.handIn(static_cast<int>(questId))) {
            answer.frames.insert(answer.frames.end(), book->frames.begin(), book->frames.end());
            answer.log += "; " + book->log;
            answer.handedIn = static_cast<int>(questId);
        }
    }
    return answer;
}

}  // namespace devserver
