/*
 * Keeps each role's titles, worn slots, kill count and head-title level in memory, and turns
 * requests, hero events and the GM line into state changes plus frames. Titles gained by level,
 * kills or the GM line all enter through one step in state 0; activation moves them to state 1,
 * and only then can they be worn. Refusals return a log line without frames.
 */
#include "tools/devserver/DevTitles.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "gamecore/systems/headtitle/config/HeadTitleConfig.h"
#include "native/net/NetPacket.h"
#include "tools/devserver/DevFeatures.h"
#include "tools/devserver/DevTables.h"

namespace devserver {

namespace {

native::Frame out(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

}  // namespace

// Fills the collection on first use, whichever call comes first. The reference stays valid when
// other roles are added, as std::map does not move its nodes.
DevTitles::Collection& DevTitles::collectionOf(std::int32_t roleId) {
    auto [it, fresh] = roles_.try_emplace(roleId);
    // A newcomer's gift: the seven-day title, activated. A ranking's prize
    // or a deed's title comes only with its place or its deed.
    if (fresh) it->second.titles = {{kNewcomerTitle, {kWeek, 1}}};
    return it->second;
}

std::optional<DevTitles::Answer> DevTitles::handle(const native::Frame& request, const Hero& hero) {
    // Answered before the packet is opened: nothing in the body is read.
    if (request.systemId == 26 && request.subId == 105) return upgrade(hero);
    if (request.systemId != 43 || request.subId < 1 || request.subId > 3) return std::nullopt;
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    Collection& c = collectionOf(hero.roleId);
    switch (request.subId) {
        case 1:
            return Answer{{list(c)}, fmt::format("{} titles sent", c.titles.size())};
        case 2:
            return wear(c, in);
        default:
            return activate(c, in);
    }
}

native::Frame DevTitles::list(const Collection& c) {
    native::NetPacket p;
    p.writeWord(static_cast<std::uint16_t>(c.current));
    p.writeWord(static_cast<std::uint16_t>(c.special));
    p.writeWord(static_cast<std::uint16_t>(c.titles.size()));
    // Rows go out in ascending id order, the map's, and must match the count written before them.
    for (const auto& [id, t] : c.titles) {
        p.writeWord(static_cast<std::uint16_t>(id));
        p.writeInt(t.leftTime);
        p.writeByte(static_cast<std::uint8_t>(t.state));
    }
    return out(43, 1, p);
}

DevTitles::Answer DevTitles::wear(Collection& c, native::NetPacket& in) {
    const int id = in.readWord();
    const int special = in.readChar();
    // Id 0 skips the ownership check because it empties the slot. A title in state 0 is refused
    // like one not owned, and the slot keeps its value.
    if (id != 0) {
        auto it = c.titles.find(id);
        if (it == c.titles.end() || it->second.state != 1) {
            return Answer{{}, fmt::format("wearing title {} refused: not activated", id)};
        }
    }
    (special != 0 ? c.special : c.current) = id;
    return Answer{{list(c)}, id == 0 ? std::string("title taken off") : fmt::format("title {} worn", id)};
}

DevTitles::Answer DevTitles::activate(Collection& c, native::NetPacket& in) {
    const int id = in.readWord();
    auto it = c.titles.find(id);
    if (it == c.titles.end() || it->second.state != 0) {
        return Answer{{}, fmt::format("activating title {} refused: not waiting", id)};
    }
    it->second.state = 1;
    return Answer{{list(c)}, fmt::format("title {} activated", id)};
}

std::vector<native::Frame> DevTitles::gain(Collection& c, int id) {
    // try_emplace leaves an existing title untouched, so a repeat neither resets its state nor
    // announces it again. The GM line reads the empty result as already owned.
    if (!c.titles.try_emplace(id, Title{0, 0}).second) return {};
    native::NetPacket p;
    p.writeByte(1);
    p.writeWord(static_cast<std::uint16_t>(id));
    return {out(43, 2, p)};
}

// Can be called repeatedly: level 29 gives nothing, 30 or 45 gains the title the first time, and
// later calls return no frames.
std::vector<native::Frame> DevTitles::levelReached(std::int32_t roleId, int level) {
    if (level < kLevelTitleLevel) return {};
    return gain(collectionOf(roleId), kLevelTitle);
}

std::vector<native::Frame> DevTitles::killed(std::int32_t roleId, std::int32_t monsterId) {
    if (monsterId != kSlayerMonster) return {};
    Collection& c = collectionOf(roleId);
    // The 99th kill only counts; the 100th reaches the gain. Later ones reach it too and return
    // nothing, as the title is then owned.
    if (++c.slayerKills < kSlayerKills) return {};
    return gain(c, kSlayerTitle);
}

std::optional<DevTitles::Answer> DevTitles::gm(std::string_view line, std::int32_t roleId) {
    std::istringstream in{std::string(line)};
    std::string command, idText, extra;
    in >> command >> idText;
    if (command != "@title") return std::nullopt;
    const auto id = DevFeatures::number(idText);
    bool listed = false;
    // A further word after the id leaves listed false, so the line gets the usage answer.
    if (id && !(in >> extra)) {
        const auto table = readTable(kTitleTableFile);
        // A table that is not an array counts as empty, so no id is listed.
        for (const auto& row : table.is_array() ? table : nlohmann::json::array()) {
            listed = listed || (row.is_object() && row.value("id", -1) == *id);
        }
    }
    if (!listed) return Answer{{}, "usage: @title <id of a row of the title table>"};
    auto news = gain(collectionOf(roleId), static_cast<int>(*id));
    if (news.empty()) return Answer{{}, fmt::format("@title: the hero owns title {} already; refused", *id)};
    return Answer{std::move(news), fmt::format("@title: title {} gained", *id)};
}

int DevTitles::headTitleOf(std::int32_t roleId) const {
    const auto it = headTitles_.find(roleId);
    return it == headTitles_.end() ? 0 : it->second;
}

DevTitles::Answer DevTitles::upgrade(const Hero& hero) {
    // A role without an entry stands at 0, so its first upgrade gives level 1. The level is stored
    // only after the top check.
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
