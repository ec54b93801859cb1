#include "tools/devserver/DevTitles.h"

#include <fmt/format.h>

#include "gamecore/systems/headtitle/config/HeadTitleConfig.h"
#include "native/net/NetPacket.h"

namespace devserver {

namespace {

native::Frame out(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

}  // namespace

DevTitles::DevTitles() {
    titles_ = {{1, {0, 1}}, {10, {0, 0}}, {18, {kWeek, 1}}};
}

std::optional<DevTitles::Answer> DevTitles::handle(const native::Frame& request, const Hero& hero) {
    if (request.systemId == 26 && request.subId == 105) return upgrade(hero);
    if (request.systemId != 43 || request.subId < 1 || request.subId > 3) return std::nullopt;
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    switch (request.subId) {
        case 1:
            return Answer{{list()}, fmt::format("{} titles sent", titles_.size())};
        case 2:
            return wear(in);
        default:
            return activate(in);
    }
}

native::Frame DevTitles::list() const {
    native::NetPacket p;
    p.writeWord(static_cast<std::uint16_t>(current_));
    p.writeWord(static_cast<std::uint16_t>(special_));
    p.writeWord(static_cast<std::uint16_t>(titles_.size()));
    for (const auto& [id, t] : titles_) {
        p.writeWord(static_cast<std::uint16_t>(id));
        p.writeInt(t.leftTime);
        p.writeByte(static_cast<std::uint8_t>(t.state));
    }
    return out(43, 1, p);
}

DevTitles::Answer DevTitles::wear(native::NetPacket& in) {
    const int id = in.readWord();
    const int special = in.readChar();
    if (id != 0) {
        auto it = titles_.find(id);
        if (it == titles_.end() || it->second.state != 1) {
            return Answer{{}, fmt::format("wearing title {} refused: not activated", id)};
        }
    }
    (special != 0 ? special_ : current_) = id;
    return Answer{{list()}, id == 0 ? std::string("title taken off") : fmt::format("title {} worn", id)};
}

DevTitles::Answer DevTitles::activate(native::NetPacket& in) {
    const int id = in.readWord();
    auto it = titles_.find(id);
    if (it == titles_.end() || it->second.state != 0) {
        return Answer{{}, fmt::format("activating title {} refused: not waiting", id)};
    }
    it->second.state = 1;
    return Answer{{list()}, fmt::format("title {} activated", id)};
}

std::vector<native::Frame> DevTitles::entryFrames() {
    if (announced_) return {};
    announced_ = true;
    titles_[kNewsTitle] = Title{0, 0};
    native::NetPacket p;
    p.writeByte(1);
    p.writeWord(static_cast<std::uint16_t>(kNewsTitle));
    return {out(43, 2, p)};
}

int DevTitles::headTitleOf(std::int32_t roleId) const {
    const auto it = headTitles_.find(roleId);
    return it == headTitles_.end() ? 0 : it->second;
}

DevTitles::Answer DevTitles::upgrade(const Hero& hero) {
    const int next = headTitleOf(hero.roleId) + 1;
    if (next > HeadTitleConfig::getTotalLevel()) {
        return Answer{{}, fmt::format("head title of role {} refused: at the top", hero.roleId)};
    }
    headTitles_[hero.roleId] = next;
    native::NetPacket p;
    p.writeInt64(static_cast<std::int64_t>(hero.handle));
    p.writeShort(static_cast<std::int16_t>(next));
    return Answer{{out(26, 105, p)}, fmt::format("head title of role {}: {}", hero.roleId, next)};
}

}  // namespace devserver
