/*
 * Turns a client's operation at an NPC into a change of the quest book and the frames that report
 * it. onRequest reads the three fields, checks the operation and the quest id, lets DevQuests
 * decide, and puts the result message ahead of the frames the book returned. The book belongs to
 * the caller; the list of taken quests is the one thing kept between calls.
 */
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

std::optional<DevTalk::Answer> DevTalk::onRequest(const native::Frame& request, DevQuests& quests, int level,
                                                  const std::function<std::int32_t(std::int64_t)>& npcOf) {
    if (request.systemId != 0 || request.subId != 5) return std::nullopt;
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    const std::int64_t npc = in.readInt64();
    const int operation = in.readByte();
    const std::uint32_t questId = in.readUInt();
    // Quest id 65535 passes and 65536 is refused before the book is asked, which also keeps the
    // casts to int below from changing the value.
    bool ok = operation >= kTake && operation <= kTalkDone && questId <= std::numeric_limits<std::uint16_t>::max();
    Answer answer;
    std::string outcome;
    if (ok && operation == kTake) {
        if (auto book = quests.accept(static_cast<int>(questId))) {
            taken_.push_back(questId);
            answer.frames = std::move(book->frames);
            answer.changed = true;
        } else {
            ok = false;
            outcome = " (not on offer)";
        }
    } else if (ok && operation == kTalkDone) {
        const std::int32_t npcId = npcOf ? npcOf(npc) : 0;
        // When the book returns nothing here or for a hand-in, the flag stays 1 and changed stays
        // false.
        if (auto book = quests.talked(static_cast<int>(questId), npcId)) {
            answer.frames = std::move(book->frames);
            answer.changed = true;
            outcome = "; " + book->log;
        }
    } else if (ok && operation == kHandIn) {
        if (auto book = quests.handIn(static_cast<int>(questId), level)) {
            answer.frames = std::move(book->answer.frames);
            answer.awards = std::move(book->awards);
            answer.handedIn = static_cast<int>(questId);
            answer.changed = true;
            outcome = "; " + book->answer.log;
        }
    }
    native::NetPacket result;
    result.writeByte(ok ? 1 : 0);
    result.writeInt64(npc);
    result.writeByte(static_cast<std::uint8_t>(operation));
    result.writeUInt(questId);
    // The result is built last, since a failed take clears its flag, but goes in at the front so
    // that it precedes the quest frames.
    answer.frames.insert(answer.frames.begin(), unnumbered(0, 11, result));
    answer.log = fmt::format("NPC operation {} on quest {} at NPC {}: {}{}", operation, questId, npc,
                             ok ? "done" : "refused", outcome);
    return answer;
}

}  // namespace devserver
