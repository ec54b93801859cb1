/*
 * Keeps the hero's fashions in one list and answers a request by looking up its id there, checking
 * the entry's flags and changing the entry. Activation comes first: wear() and upStar() both
 * refuse a fashion that is not activated or has expired. Activation answers with the whole list,
 * the other two with a small frame of their own. The state lives in the object alone, so a new
 * object starts again with the same four fashions.
 */
#include "tools/devserver/DevFashion.h"

#include <fmt/format.h>

#include "gamecore/systems/clothes/config/ClothesConfig.h"
#include "native/net/NetPacket.h"

namespace devserver {

namespace {

constexpr std::uint8_t kSys = 163;
constexpr std::int32_t kOneDay = 86400;

native::Frame out(std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, kSys, sub, body.data()};
}

}  // namespace

DevFashion::DevFashion() {
    worn_ = 1;
    owned_ = {{1, 0, false, true, 0}, {5, 0, false, true, 1}, {4, 0, false, false, 0}, {6, kOneDay, false, true, 0}};
}

std::vector<native::Frame> DevFashion::entryFrames() {
    std::vector<int> news;
    for (auto& o : owned_) {
        // An activated fashion is passed over without being marked. The mark stays on the entry,
        // so a later call, at a new connection for instance, does not tell it again.
        if (o.activated || o.expired || o.announced) continue;
        o.announced = true;
        news.push_back(o.id);
    }
    if (news.empty()) return {};
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(news.size()));
    for (int id : news) p.writeWord(static_cast<std::uint16_t>(id));
    return {out(4, p)};
}

native::Frame DevFashion::list() const {
    native::NetPacket p;
    p.writeWord(static_cast<std::uint16_t>(worn_));
    p.writeWord(static_cast<std::uint16_t>(owned_.size()));
    for (const auto& o : owned_) {
        p.writeWord(static_cast<std::uint16_t>(o.id));
        p.writeInt(o.secondsLeft);
        p.writeByte(o.expired ? 1 : 0);
        p.writeByte(o.activated ? 1 : 0);
        p.writeByte(static_cast<std::uint8_t>(o.star));
    }
    return out(1, p);
}

// The pointer leads into owned_, so it must not be kept across a change of the vector's size.
DevFashion::Owned* DevFashion::find(int id) {
    for (auto& o : owned_) {
        if (o.id == id) return &o;
    }
    return nullptr;
}

std::optional<DevFashion::Answer> DevFashion::handle(const native::Frame& request) {
    if (request.systemId != kSys) return std::nullopt;
    if (request.subId == 1) return Answer{{list()}, fmt::format("fashion list: {} owned", owned_.size())};
    if (request.subId != 2 && request.subId != 3 && request.subId != 5) return std::nullopt;
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    const int id = in.readWord();
    if (request.subId == 2) return wear(id);
    if (request.subId == 3) return activate(id);
    return upStar(id);
}

DevFashion::Answer DevFashion::wear(int id) {
    const Owned* o = find(id);
    const bool ok = o && o->activated && !o->expired;
    if (ok) worn_ = id;
    native::NetPacket p;
    p.writeByte(ok ? 1 : 0);
    p.writeWord(static_cast<std::uint16_t>(id));
    // A refusal is answered too, with result 0 and the requested id, and worn_ keeps its old
    // value.
    return Answer{{out(2, p)}, ok ? fmt::format("fashion {} worn", id) : fmt::format("fashion {} cannot be worn", id)};
}

DevFashion::Answer DevFashion::activate(int id) {
    Owned* o = find(id);
    if (!o || o->activated) return Answer{{}, fmt::format("error: fashion {} has nothing to activate; refused", id)};
    o->activated = true;
    return Answer{{list()}, fmt::format("fashion {} activated", id)};
}

DevFashion::Answer DevFashion::upStar(int id) {
    Owned* o = find(id);
    const auto* stars = ClothesConfig::getClothesStarsConfById(id);
    // The table's row count is the top star: with five rows a fashion at star 4 may rise to 5, and
    // at 5 it is refused. The null check has to come before size() is read, as the lookup yields a
    // pointer.
    if (!o || !o->activated || o->expired || !stars || o->star >= static_cast<int>(stars->size())) {
        return Answer{{}, fmt::format("error: fashion {} cannot rise a star; refused", id)};
    }
    ++o->star;
    native::NetPacket p;
    p.writeShort(static_cast<std::int16_t>(static_cast<std::uint16_t>(id)));
    p.writeByte(static_cast<std::uint8_t>(o->star));
    return Answer{{out(5, p)}, fmt::format("fashion {} at star {}", id, o->star)};
}

}  // namespace devserver
