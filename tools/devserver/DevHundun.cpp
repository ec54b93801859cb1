/*
 * Answers system 26, sub ids 153 to 156, from two maps kept in memory: the star of each owned card
 * and the card in each socket. handle() filters by id first, then reads the body, changes the maps
 * and builds the reply. Socketing depends on ownership, so a card must be in stars_ before a 156
 * request can place it.
 */
#include "tools/devserver/DevHundun.h"

#include <fmt/format.h>

#include "native/net/NetPacket.h"

namespace devserver {

namespace {

// At this star a further 154 request changes nothing but is still answered with the card's current
// star.
constexpr int kTopStar = 17;

native::Frame out(int sub, const native::NetPacket& body) {
    return native::Frame{0, 26, static_cast<std::uint8_t>(sub), body.data()};
}

}  // namespace

DevHundun::DevHundun() {
    stars_ = {{1, 5}, {2, 0}, {5, 2}};
    // The gear of a new role carries no card: the sockets start empty.
}

// The range test leaves just 153 to 156, which is why the default branch below can treat its
// request as 156.
std::optional<DevHundun::Answer> DevHundun::handle(const native::Frame& request) {
    if (request.systemId != 26 || request.subId < 153 || request.subId > 156) return std::nullopt;
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    native::NetPacket p;
    switch (request.subId) {
        case 153:
            p.writeShort(static_cast<std::int16_t>(stars_.size()));
            for (const auto& [id, star] : stars_) {
                p.writeShort(static_cast<std::int16_t>(id));
                p.writeShort(static_cast<std::int16_t>(star));
            }
            return Answer{{out(153, p)}, fmt::format("{} owned chaos cards sent", stars_.size())};
        // With the starting cards, a request for card 5 raises it from star 2 to 3, and one for
        // card 9 adds it at star 0.
        case 154: {
            const int id = in.readShort();
            if (id <= 0) return Answer{{}, fmt::format("star-up of card {} refused", id)};
            auto it = stars_.find(id);
            if (it == stars_.end()) {
                stars_[id] = 0;
            } else if (it->second < kTopStar) {
                ++it->second;
            }
            p.writeShort(static_cast<std::int16_t>(id));
            p.writeShort(static_cast<std::int16_t>(stars_[id]));
            return Answer{{out(154, p)}, fmt::format("chaos card {} at star {}", id, stars_[id])};
        }
        case 155: {
            p.writeByte(static_cast<std::uint8_t>(sockets_.size()));
            for (const auto& [part, sockets] : sockets_) {
                p.writeByte(static_cast<std::uint8_t>(part));
                p.writeByte(static_cast<std::uint8_t>(sockets.size()));
                for (const auto& [socket, id] : sockets) {
                    p.writeShort(static_cast<std::int16_t>(id));
                    p.writeByte(static_cast<std::uint8_t>(socket));
                }
            }
            return Answer{{out(155, p)}, "chaos-card sockets sent"};
        }
        default: {
            const int part = in.readByte();
            const int id = in.readShort();
            const int socket = in.readByte();
            // The test comes before sockets_ is indexed, because indexing creates the entry and a
            // refused part would then show up in the 155 answer.
            if (part > 9 || socket < 1 || socket > 6 || stars_.count(id) == 0) {
                return Answer{{}, fmt::format("card {} into socket {} of part {} refused", id, socket, part)};
            }
            sockets_[part][socket] = id;
            p.writeByte(static_cast<std::uint8_t>(part));
            p.writeShort(static_cast<std::int16_t>(id));
            p.writeByte(static_cast<std::uint8_t>(socket));
            return Answer{{out(156, p)}, fmt::format("card {} into socket {} of part {}", id, socket, part)};
        }
    }
}

}  // namespace devserver
