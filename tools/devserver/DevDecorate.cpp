/*
 * Answers the decoration, star and renaming requests of system 26 from a state kept per role.
 * Heads, bubbles and head frames follow the same rules, so one routine serves them, steered by a
 * Kind row that names the flag map, the message numbers and the hero property. The other messages
 * go through the switch in handle. A refusal is an Answer without frames, while nullopt means the
 * message is not handled here.
 */
#include "tools/devserver/DevDecorate.h"

#include <fmt/format.h>

#include "gamecore/struct/PlayerPropertyRows.h"
#include "gamecore/systems/decorate_up_star/model/DecorateUpStarModel.h"
#include "native/net/NetPacket.h"
#include "tools/devserver/DevScene.h"

namespace devserver {

namespace {

constexpr std::uint8_t kSys = 26;
// Has to match what the loop in resolve reads for each entry.
constexpr std::size_t kResolveEntryBytes = 10;  // uint64 series, uint16 count

native::Frame unnumbered(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

native::NetPacket reading(const native::Frame& f) {
    return native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
}

native::Frame flagList(std::uint8_t sub, const std::map<int, int>& flags) {
    native::NetPacket out;
    out.writeWord(static_cast<std::uint16_t>(flags.size()));
    for (const auto& [id, flag] : flags) {
        out.writeInt(id);
        out.writeInt(flag);
    }
    return unnumbered(kSys, sub, out);
}

// The hero property list (0, 7) with one property.
native::Frame heroProperty(std::string_view field, int value) {
    // The row number counts from 1, while both the index sent and the table index count from 0.
    // The field must be a name found in kHeroRows, as the result is used as an index unchecked.
    const int row = playerprops::rowOf(playerprops::kHeroRows, field);
    native::NetPacket out;
    out.writeByte(1);
    out.writeByte(static_cast<std::uint8_t>(row - 1));
    writeProperty(out, playerprops::kHeroRows[row - 1].wire, value);
    return unnumbered(0, 7, out);
}

}  // namespace

std::optional<DevDecorate::Answer> DevDecorate::handle(const native::Frame& request, std::int32_t roleId,
                                                       std::int64_t now) {
    if (request.systemId != kSys) return std::nullopt;
    // The numbers stand in the order list, activate, wear, which is not their numeric order: for
    // bubbles wear is 137 and lies between list 136 and activate 138.
    static const Kind heads{&Role::heads, 129, 130, 128, "iconId", true};
    static const Kind bubbles{&Role::bubbles, 136, 138, 137, "bubbleId", false};
    static const Kind frames{&Role::frames, 139, 141, 140, "iconFrameId", false};
    // The first request of a role creates its state with the starting flags from the header.
    Role& role = roles_[roleId];
    for (const Kind* kind : {&heads, &bubbles, &frames}) {
        if (request.subId == kind->list || request.subId == kind->activate || request.subId == kind->wear) {
            return decoration(*kind, request, role);
        }
    }
    switch (request.subId) {
        case 146: return starUp(request, role, false);
        case 147: return starUp(request, role, true);
        case 148: return resolve(request);
        case 131: {
            auto in = reading(request);
            const std::string name = in.readString();
            // The name itself goes only into the log. A rename at 1000 sets 605800, so a question
            // at 1800 is answered with 604000.
            role.renameFreeAt = now + kRenameCooldownSeconds;
            return Answer{{}, fmt::format("role {} renamed to {}", roleId, name)};
        }
        case 132: {
            native::NetPacket out;
            // The difference is negative once the cooldown is over, or huge and negative for a
            // role that never renamed, so it is raised to 0 in 64 bits before it is narrowed.
            out.writeInt(static_cast<std::int32_t>(std::max<std::int64_t>(role.renameFreeAt - now, 0)));
            return Answer{{unnumbered(kSys, 132, out)}, "rename cooldown"};
        }
        default: return std::nullopt;
    }
}

DevDecorate::Answer DevDecorate::decoration(const Kind& kind, const native::Frame& request, Role& role) {
    auto& flags = role.*kind.flags;
    if (request.subId == kind.list) return Answer{{flagList(kind.list, flags)}, fmt::format("{} list", kind.property)};
    auto in = reading(request);
    const int id = in.readInt();
    const auto it = flags.find(id);
    // An id not in the map counts as locked, so both wearing and activating it are refused without
    // adding an entry.
    const int flag = it == flags.end() ? 0 : it->second;
    if (request.subId == kind.wear) {
        if (flag != 1) return Answer{{}, fmt::format("error: {} {} is not activated; refused", kind.property, id)};
        // What is worn is not stored in the role; it exists only in the property frame sent here.
        return Answer{{heroProperty(kind.property, id)}, fmt::format("{} worn: {}", kind.property, id)};
    }
    if (flag != 2) return Answer{{}, fmt::format("error: {} {} cannot be activated; refused", kind.property, id)};
    // The iterator is valid here, because flag 2 can only have come from an entry that was found.
    it->second = 1;
    if (kind.answerActivationWithList) return Answer{{flagList(kind.list, flags)}, fmt::format("{} {} activated", kind.property, id)};
    native::NetPacket out;
    out.writeInt(id);
    out.writeInt(1);
    return Answer{{unnumbered(kSys, kind.activate, out)}, fmt::format("{} {} activated", kind.property, id)};
}

// Serves both the query and the star-up: the two read the same type byte and get the same body
// back, and only raise lets the progress move.
DevDecorate::Answer DevDecorate::starUp(const native::Frame& request, Role& role, bool raise) {
    auto in = reading(request);
    const int type = in.readByte();
    if (type < 1 || type > 3) return Answer{{}, fmt::format("error: decoration type {} refused", type)};
    Star& s = role.stars[static_cast<std::size_t>(type - 1)];
    const int top = DecorateUpStarModel::maxStar(type);
    if (raise && s.star < top) {
        const auto* next = DecorateUpStarModel::getStarConf(type, s.star + 1);
        // The progress grows only if the next star has a row, since the null test comes first.
        // With a need of 3, the third request raises the star and starts again from 0.
        if (next && ++s.progress >= next->maxProgressVal) {
            ++s.star;
            s.progress = 0;
        }
    }
    native::NetPacket out;
    out.writeByte(static_cast<std::uint8_t>(type));
    out.writeByte(static_cast<std::uint8_t>(s.star));
    out.writeInt(s.progress);
    return Answer{{unnumbered(kSys, request.subId, out)},
                  fmt::format("decoration {} at star {} progress {}", type, s.star, s.progress)};
}

// The entries are read and dropped; only their number reaches the log, and the empty reply is
// built after the last one has been read.
DevDecorate::Answer DevDecorate::resolve(const native::Frame& request) {
    auto in = reading(request);
    const std::size_t count = in.readCount<std::uint8_t>(kResolveEntryBytes);
    for (std::size_t i = 0; i < count; ++i) {
        in.readUint64();
        in.readWord();
    }
    return Answer{{unnumbered(kSys, 148, native::NetPacket())}, fmt::format("{} stacks resolved", count)};
}

}  // namespace devserver
