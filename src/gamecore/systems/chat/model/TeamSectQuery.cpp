/*
 * Sends team-and-sect queries and routes each answer to the view that wanted it. The two methods
 * are tied together only by pending_, a first-in first-out queue: request() adds one entry per
 * packet sent, and onReply() removes one per reply it hands on. onReply() decodes the packet
 * first, then takes the oldest entry and switches on its asker.
 */
#include "gamecore/systems/chat/model/TeamSectQuery.h"

#include <memory>
#include <vector>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/friends/model/FriendViews.h"
#include "gamecore/systems/main/model/otherPlayermodel.h"
#include "native/net/NetPacket.h"

void TeamSectQuery::request(std::int64_t playerId, Asker asker) {
    pending_.push_back({playerId, asker});
    PacketDispatcher::send_protocol(26, 116, {playerId, 2, Value::list({kPropTeam, kPropSect})});
}

void TeamSectQuery::onReply(const ProtocolArgs& args) {
    native::NetPacket& in = args.pack();
    const bool online = in.readByte() == 1;
    const std::uint32_t count = in.readUInt();
    std::vector<std::int64_t> values;
    if (online) {
        // A count past the packet's end throws at the first missing entry (the dispatcher's banner).
        for (std::uint32_t i = 0; i < count; ++i) {
            // Cast to 32-bit signed before widening, so 0xFFFFFFFF arrives as -1 and not as
            // 4294967295.
            values.push_back(static_cast<std::int32_t>(in.readUInt()));
            in.readUInt();  // the kind: the entries come in the order asked
        }
    }
    while (values.size() < 2) values.push_back(otherPlayermodel::kOffline);
    // front() on an empty deque is undefined, and the queue can be empty here when fini() ran
    // between the question and its reply.
    if (pending_.empty()) {
        Log::logError("ChatModel.onOthersTeamId: a team-and-sect reply nobody asked for is dropped");
        return;
    }
    const Pending asked = pending_.front();
    pending_.pop_front();
    const Relation relation{asked.playerId, values[0], values[1]};
    auto& ui = UIManager::instance();
    switch (asked.asker) {
        case Asker::ChatWindow:
            // The window may have closed meanwhile: the cast of a null pointer is null, and the
            // answer is dropped though its queue entry is used up.
            if (auto chat = std::dynamic_pointer_cast<ChatWin>(ui.find_window(ChatWin::kWindowName))) {
                chat->onRelation({relation.playerId, relation.teamId, relation.sectId});
            }
            return;
        case Asker::FriendWindow:
            if (auto win = ui.find_window(FriendModel::kWindowName)) {
                if (auto v = std::dynamic_pointer_cast<FriendViews>(win)) v->initBtnView(relation.teamId, relation.sectId);
            }
            return;
        case Asker::OtherPlayer:
            otherPlayermodel::instance().showDataWin(relation.playerId, relation.teamId, relation.sectId);
            return;
    }
}

