/*
 * Answers the client's treasure requests (system 33) from a small in-memory state: one record per
 * treasure and a formation of slots holding treasure indices. A request is decoded, checked
 * against that state, applied, and answered with frames built from the state after the change, so
 * the frame builders must run last. The state is not keyed by role: the role id only selects whose
 * bag pays or receives material. Refusals return an answer with a log line and no frames.
 */
#include "tools/devserver/DevFabao.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevItems.h"

namespace devserver {

namespace {

constexpr std::uint8_t kFabaoSys = 33;
// Added to the index to form the id of an awakened treasure: treasure 3 goes from 0 to 3 to 103.
// Ids travel as a signed byte, so an index above 27 would no longer fit.
constexpr int kFabaoAwakened = 100;

// The star count is an exclusive bound, the stage an inclusive one. Treasure 1 runs through stars
// 0 to 4 in stages 1 to 3; treasure 2 has stars 0 and 1 only, but goes up to stage 12.
int fabaoStars(int index) { return index == 2 ? 2 : 5; }
int fabaoStages(int index) { return index == 2 ? 12 : 3; }

native::Frame fabaoFrame(int sub, const native::NetPacket& p) {
    return native::Frame{0, kFabaoSys, static_cast<std::uint8_t>(sub), p.data()};
}

}  // namespace

DevFabao::DevFabao() {
    // A hero on the way: two treasures trained, one that may be activated.
    treasures_[0] = {1, 3, 1, 1};
    treasures_[1] = {2, 1, 9, 1};
    treasures_[2] = {0, 0, 1, 1};
    // A 0 marks an empty slot, which works because treasure indices start at 1. The first slot is
    // the battle place.
    formation_ = {1, 0, 0};
}

native::Frame DevFabao::record(int index) const {
    const auto& t = treasures_[static_cast<std::size_t>(index - 1)];
    native::NetPacket p;
    p.writeShort(static_cast<std::int16_t>(index));
    p.writeChar(static_cast<std::int8_t>(t.id));
    p.writeByte(static_cast<std::uint8_t>(t.star));
    p.writeByte(static_cast<std::uint8_t>(t.stage));
    return fabaoFrame(4, p);
}

native::Frame DevFabao::list() const {
    native::NetPacket p;
    // The count is a short here but a byte in the states frame; the fields of each entry must stay
    // in step with the single record.
    p.writeShort(kTreasures);
    for (int i = 1; i <= kTreasures; ++i) {
        const auto& t = treasures_[static_cast<std::size_t>(i - 1)];
        p.writeShort(static_cast<std::int16_t>(i));
        p.writeChar(static_cast<std::int8_t>(t.id));
        p.writeByte(static_cast<std::uint8_t>(t.star));
        p.writeByte(static_cast<std::uint8_t>(t.stage));
    }
    return fabaoFrame(1, p);
}

native::Frame DevFabao::states() const {
    native::NetPacket p;
    p.writeByte(kTreasures);
    for (int i = 1; i <= kTreasures; ++i) {
        const auto& t = treasures_[static_cast<std::size_t>(i - 1)];
        // The four flags per treasure are activated, awakened, may be activated, may be awakened.
        // Id 2 gives 1, 0, 0, 1; id 102 gives 1, 1, 0, 0.
        const bool low = t.id != 0;
        const bool high = t.id > kFabaoAwakened;
        p.writeShort(static_cast<std::int16_t>(i));
        p.writeChar(static_cast<std::int8_t>(low ? 1 : 0));
        p.writeChar(static_cast<std::int8_t>(high ? 1 : 0));
        p.writeChar(static_cast<std::int8_t>(!low && t.canActiveLow ? 1 : 0));
        p.writeChar(static_cast<std::int8_t>(low && !high ? 1 : 0));
    }
    return fabaoFrame(6, p);
}

native::Frame DevFabao::fazhen() const {
    native::NetPacket p;
    p.writeChar(static_cast<std::int8_t>(kSlots));
    for (int index : formation_) p.writeShort(static_cast<std::int16_t>(index));
    return fabaoFrame(5, p);
}

std::vector<native::Frame> DevFabao::entryFrames() const {
    native::NetPacket open;
    open.writeByte(1);
    // The opening frame has to stay first, since the list request drops the first element and
    // sends the rest.
    return {fabaoFrame(9, open), states(), list(), fazhen()};
}

std::optional<DevFabao::Answer> DevFabao::handle(const native::Frame& request, std::int32_t roleId, DevItems& items) {
    if (request.systemId != kFabaoSys) return std::nullopt;
    const int sub = request.subId;
    if (sub < 1 || sub > 7 || sub == 6) return std::nullopt;
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    if (sub == 1) {
        in.readChar();
        auto frames = entryFrames();
        frames.erase(frames.begin());
        return Answer{std::move(frames), "the treasures sent"};
    }
    const int index = in.readShort();
    // Only star and breakthrough requests carry this extra byte; reading it for the others would
    // run past their fields.
    const int flag = (sub == 3 || sub == 5) ? in.readByte() : 0;
    if (index < 1 || index > kTreasures) return Answer{{}, fmt::format("treasure request {} for index {} refused", sub, index)};
    auto& t = treasures_[static_cast<std::size_t>(index - 1)];
    switch (sub) {
        case 2: {
            if (t.id > kFabaoAwakened) return Answer{{}, fmt::format("treasure {} is awakened already", index)};
            t.id = t.id == 0 ? index : kFabaoAwakened + index;
            native::NetPacket result;
            result.writeInt(t.id);
            return Answer{{record(index), states(), fabaoFrame(7, result)},
                          fmt::format("treasure {} activated as {}", index, t.id)};
        }
        case 3:
        case 5: {
            if (t.id == 0) return Answer{{}, fmt::format("treasure {} is not activated", index)};
            // At star 4 of treasure 1 the star request is refused and only a breakthrough goes on,
            // to the next stage at star 0. At stage 3, star 4, both are refused, which ends the
            // growth.
            const bool lastStar = t.star + 1 >= fabaoStars(index);
            if (sub == 3 && lastStar) return Answer{{}, fmt::format("treasure {} needs a breakthrough", index)};
            if (sub == 5 && (!lastStar || t.stage >= fabaoStages(index))) {
                return Answer{{}, fmt::format("treasure {} has no breakthrough now", index)};
            }
            std::vector<native::Frame> frames;
            // Payment comes before the change and uses the stage as it stands, so a failed payment
            // leaves the treasure untouched and its frames are dropped.
            if (!items.pay(roleId, kMaterial, t.stage, flag == 1, frames)) {
                return Answer{{}, fmt::format("treasure {}: too little material", index)};
            }
            if (sub == 3) {
                ++t.star;
            } else {
                ++t.stage;
                t.star = 0;
            }
            frames.push_back(record(index));
            return Answer{std::move(frames), fmt::format("treasure {} at stage {} star {}", index, t.stage, t.star)};
        }
        case 7: {
            // The same request joins and leaves. Leaving clears the slot without moving the
            // others, and the next treasure to join takes the first gap.
            auto at = std::find(formation_.begin(), formation_.end(), index);
            if (at != formation_.end()) {
                *at = 0;
                return Answer{{fazhen()}, fmt::format("treasure {} left the formation", index)};
            }
            if (t.id == 0) return Answer{{}, fmt::format("treasure {} is not activated", index)};
            auto empty = std::find(formation_.begin(), formation_.end(), 0);
            if (empty == formation_.end()) return Answer{{}, "the formation is full"};
            *empty = index;
            return Answer{{fazhen()}, fmt::format("treasure {} joined the formation", index)};
        }
        // Only request 4 gets here. The chosen treasure trades places with the first slot, so 1,
        // 3, 0 becomes 3, 1, 0 for treasure 3; choosing the one already there changes nothing but
        // is still answered.
        default: {
            auto at = std::find(formation_.begin(), formation_.end(), index);
            if (at == formation_.end()) return Answer{{}, fmt::format("treasure {} is not in the formation", index)};
            std::swap(*at, formation_[0]);
            native::NetPacket battle;
            battle.writeShort(static_cast<std::int16_t>(index));
            return Answer{{fazhen(), fabaoFrame(3, battle)}, fmt::format("treasure {} is the battle treasure", index)};
        }
    }
}

std::optional<DevFabao::Answer> DevFabao::gm(std::string_view line, std::int32_t roleId, DevItems& items) {
    std::istringstream in{std::string(line)};
    std::string command, what;
    int count = 0;
    in >> command >> what;
    if (command != "@fabao") return std::nullopt;
    // The treasure waves take their own words (kill, wave, end) first; any
    // other word is answered here with both features' forms.
    if (what != "material") return Answer{{}, "usage: @fabao material <n> | kill [n] | wave <w> | end [flag]"};
    if (!(in >> count) || count < 1 || count > 999) return Answer{{}, "@fabao material needs a count 1..999"};
    return Answer{{items.give(roleId, kMaterial, count)}, fmt::format("@fabao: {} of item {} given", count, kMaterial)};
}

}  // namespace devserver
