/*
 * Plays the server's part for relations (system 25), rankings and looks (26) and the declaration
 * wall (175), with everything kept in memory. handle() sorts requests by system and sub, changes
 * the maps and lists, and returns frames with a log line; nullopt means the message is not its
 * own. gm() brings in what other players would cause, such as a friend request that (25, 5) can
 * then answer. A fight runs over several calls: capture or revenge opens it, (25, 25) starts its
 * clock, fightTick() reports the win, and (25, 27) or (26, 33) leaves the scene.
 */
#include "tools/devserver/DevFriends.h"

#include <fmt/format.h>

#include <sstream>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevGuild.h"

namespace devserver {

namespace {

native::Frame unnumbered(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

native::NetPacket reader(const native::Frame& f) {
    return native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
}

// One layout serves the whole list (25, 1) and the single entry (25, 7). Rows follow each other
// without a length, so each field has to be written even when it has no value, or the next row
// would be read from the wrong place.
void writeRelation(native::NetPacket& out, const DevFriends::Relation& r) {
    out.writeInt(r.id);
    out.writeInt(0);  // VIP
    out.writeUInt(r.friendly);
    out.writeInt(0);  // sect id
    out.writeWord(0);  // head title
    out.writeByte(1);  // icon
    out.writeByte(static_cast<std::uint8_t>(r.type));
    out.writeShort(static_cast<std::int16_t>(r.level));
    out.writeByte(1);  // profession
    out.writeByte(1);  // sex
    out.writeByte(static_cast<std::uint8_t>(r.online));
    out.writeByte(0);  // reserved
    // Derived from the level, so it needs no field of its own: level 42 gives 16200.
    out.writeInt(12000 + r.level * 100);
    out.writeString(r.name);
    out.writeString(r.type == 1 ? r.sect : "");
}

// Writes one row of the wanted board. The row count in front is the caller's job and must agree
// with the number of calls. The state uses the same numbers as the (25, 21) messages: 1 after
// publishing, 2 during a capture, 3 when caught.
void writeWanted(native::NetPacket& out, std::int32_t killId, const char* killer, std::int32_t publisher,
                 const char* victim, int state, std::int32_t escape) {
    out.writeInt(killId);
    out.writeString(killer);
    out.writeInt(45);
    out.writeString("血刀门");
    out.writeInt(publisher);
    out.writeString(victim);
    out.writeString("");
    out.writeInt(escape);
    out.writeChar(static_cast<std::int8_t>(state));
    out.writeChar(static_cast<std::int8_t>(1));
    out.writeShort(2);
}

// Indexed by id minus kRankedBase. There are 14 names: a smaller kRanked does not compile, and a
// larger one would leave null pointers at the end.
constexpr const char* kRankNames[DevFriends::kRanked] = {"剑心", "云岚", "青竹", "墨白", "流萤", "寒松", "听雪",
                                                         "飞鸿", "紫陌", "清风", "明月", "落霞", "孤鹜", "秋水"};

}  // namespace

// Works a ranked player out from the id alone, so a repeated question gets the same answer without
// stored state. Level and fight value both fall as the index rises: index 3 has level 87 and
// 138000. The ranking in handle() relies on this, as it does not sort. Ids outside the range give
// nullopt.
std::optional<DevFriends::RankedPlayer> DevFriends::rankedPlayer(std::int32_t id) {
    const int i = id - kRankedBase;
    if (i < 0 || i >= kRanked) return std::nullopt;
    // The ranked players belong to the world's sects, each with its sect's camp.
    const auto sects = DevGuild::startingSects();
    // The index wraps round the sects, so there may be more players than sects. The sect list must
    // not be empty, because the remainder would then divide by zero.
    const auto& sect = sects[static_cast<std::size_t>(i) % sects.size()];
    return RankedPlayer{id, kRankNames[i], sect.name, sect.camp, i % 7, 90 - i, 150000 - i * 4000};
}

DevFriends::DevFriends() {
    // The values are id, name, type, friendliness, online and level. Type 1 is a friend and type 3
    // a blacklisted role, as cases 4 and 6 below set them.
    for (const Relation& r : {Relation{880001, "苏清寒", 1, 0, 1, 42}, Relation{880002, "叶知秋", 1, 300, 0, 38},
                              Relation{880003, "林婉儿", 1, 1300, 0, 51}, Relation{880004, "血刀客", 2, 35, 0, 47},
                              Relation{880005, "扰人精", 3, 0, 0, 20}}) {
        relations_[r.id] = r;
    }
    // The friends who are also the sect's dev players stand at their levels there.
    for (const auto& m : DevGuild::devMembers()) {
        // Matched by name, not by id, so a name must be spelled the same in both places; a
        // relation without a match keeps the level given above.
        for (auto& [id, r] : relations_) {
            if (r.name == m.name) r.level = m.level;
        }
    }
    gifts_[880002] = 2;
    wall_ = {{880001, "苏清寒", 880003, "林婉儿", "愿你岁岁平安", 1},
             {880002, "叶知秋", 880001, "苏清寒", "初见便是心动", 2},
             {880003, "林婉儿", 880002, "叶知秋", "一起看遍山河", 2}};
}

// Serves the declaration wall. wall_ holds what everybody sees and mine_ what was declared to the
// hero; the hero's own declarations go into wall_ alone. The reads in each case have to follow the
// order of the fields in the body.
std::optional<DevFriends::Answer> DevFriends::wall(const native::Frame& f, std::int32_t heroId) {
    auto in = reader(f);
    switch (f.subId) {
        case 1: {
            const std::string text = in.readString();
            const int gift = in.readChar();
            const auto to = static_cast<std::int32_t>(in.readUInt());
            const std::string toName = in.readString();
            const int buy = in.readChar();
            // The wall keeps a gift of at least 1, so 0 is stored as 1, while the reply returns
            // the number as it was sent. The buy flag changes nothing but the log.
            wall_.push_back({heroId, "你", to, toName, text, gift < 1 ? 1 : gift});
            native::NetPacket out;
            out.writeByte(static_cast<std::uint8_t>(gift));
            return Answer{{unnumbered(175, 4, out)},
                          fmt::format("declaration to {} with gift {} (buy {}) accepted", toName, gift, buy)};
        }
        // mine_ is filled by "@confess", so before that command the answer is a list with count 0.
        case 2: {
            native::NetPacket out;
            out.writeChar(static_cast<std::int8_t>(mine_.size()));
            for (const auto& d : mine_) {
                out.writeByte(1);
                out.writeInt(d.from);
                out.writeString(d.fromName);
                out.writeString(d.text);
                out.writeByte(static_cast<std::uint8_t>(d.gift));
                out.writeByte(1);
                out.writeInt(1);
            }
            return Answer{{unnumbered(175, 2, out)}, fmt::format("{} declarations to the hero sent", mine_.size())};
        }
        case 3: {
            native::NetPacket out;
            // This count belongs to the two pairs of id and text that follow; adding a pair means
            // raising it, or the wall's own row count would be read from the wrong place.
            out.writeChar(static_cast<std::int8_t>(2));
            out.writeInt(42150);
            out.writeString("上墙置顶，999朵玫瑰飘落");
            out.writeInt(42151);
            out.writeString("甜蜜表白，好友度+20");
            out.writeShort(static_cast<std::int16_t>(wall_.size()));
            for (const auto& d : wall_) {
                out.writeInt(d.from);
                out.writeString(d.fromName);
                out.writeInt(d.to);
                out.writeString(d.toName);
                out.writeString(d.text);
                out.writeByte(static_cast<std::uint8_t>(d.gift));
                out.writeByte(1);
                out.writeInt(1);
            }
            return Answer{{unnumbered(175, 3, out)}, fmt::format("wall of {} declarations sent", wall_.size())};
        }
        default:
            return std::nullopt;
    }
}

native::Frame DevFriends::added(const Relation& r) const {
    native::NetPacket out;
    writeRelation(out, r);
    return unnumbered(25, 7, out);
}

std::optional<DevFriends::Answer> DevFriends::handle(const native::Frame& f, std::int32_t heroId, std::int64_t now) {
    // Kept for gm(), which gets no hero id but needs one to build the wanted board for "@friends".
    heroId_ = heroId;
    // Both subs build the same list first, so the place told by 99 matches the row shown by 98.
    // The list is made anew for each request and thus follows changes of rankedHero_.
    if (f.systemId == 26 && (f.subId == 98 || f.subId == 99)) {
        auto in = reader(f);
        const int type = in.readByte();
        // The ranked players and the hero, best first; the hero after the
        // players of its own value.
        struct Entry {
            std::int32_t id;
            std::string name;
            std::string sect;
            int icon;
            std::int64_t value;
            int camp;
            bool hero;
        };
        std::vector<Entry> entries;
        for (int i = 0; i < kRanked; ++i) {
            const auto p = *rankedPlayer(kRankedBase + i);
            // Type 2 ranks by level; any other type ranks by fight value.
            entries.push_back(Entry{p.id, p.name, p.sect, p.icon, type == 2 ? p.level : p.fightValue, p.camp, false});
        }
        if (rankedHero_) {
            const std::int64_t value = type == 2 ? rankedHero_->level : rankedHero_->fightValue;
            // Finds the first entry that is strictly lower, which keeps the list in falling order.
            // With levels 90, 89, 88, 87, a hero of level 88 goes in before 87 and takes place 4.
            // If nobody is lower, the hero goes to the end.
            auto at = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.value < value; });
            entries.insert(at, Entry{rankedHero_->roleId, rankedHero_->name, "", 0, value, 0, true});
        }
        const int total = static_cast<int>(entries.size());
        if (f.subId == 99) {
            // The hero's own place and value; not ranked: place 0.
            int place = 0;
            std::int64_t value = 0;
            for (int i = 0; i < total; ++i) {
                if (!entries[static_cast<std::size_t>(i)].hero) continue;
                place = i + 1;
                value = entries[static_cast<std::size_t>(i)].value;
            }
            native::NetPacket out;
            out.writeInt(place);
            out.writeInt(static_cast<std::int32_t>(value));
            return Answer{{unnumbered(26, 99, out)}, fmt::format("own rank {} of ranking {}", place, type)};
        }
        // Read after the branch for 99 has returned, since that answer does not use a page.
        int page = in.readWord();
        // Rounds up, so a partly filled page counts too. If kPerPage were 10, 15 entries would
        // make 2 pages, the second with 5 rows. A page outside the range is moved to the nearest
        // valid one before first is worked out, which keeps the index inside entries; the reply
        // names the page really sent.
        const int pages = (total + kPerPage - 1) / kPerPage;
        if (page < 1) page = 1;
        if (page > pages) page = pages;
        const int first = (page - 1) * kPerPage;
        const int count = std::min(kPerPage, total - first);
        native::NetPacket out;
        out.writeByte(static_cast<std::uint8_t>(type));
        out.writeWord(static_cast<std::uint16_t>(page));
        out.writeWord(static_cast<std::uint16_t>(pages));
        out.writeByte(static_cast<std::uint8_t>(count));
        for (int i = first; i < first + count; ++i) {
            const Entry& e = entries[static_cast<std::size_t>(i)];
            out.writeInt(e.id);
            // The place counts through the whole ranking and does not start again on each page.
            out.writeInt(i + 1);
            out.writeString(e.name);
            out.writeString(e.sect);
            out.writeInt(0);
            out.writeInt(e.icon);
            out.writeInt(static_cast<std::int32_t>(e.value));
            out.writeChar(static_cast<std::int8_t>(e.camp));
        }
        return Answer{{unnumbered(26, 98, out)}, fmt::format("ranking {} page {} of {}", type, page, pages)};
    }
    if (f.systemId == 26 && f.subId == 100) {
        auto in = reader(f);
        const int type = in.readByte();
        const std::int32_t id = in.readInt();
        native::NetPacket out;
        out.writeByte(static_cast<std::uint8_t>(type));
        // The look depends on whether the id is even: 880004 gives 1001 and 880003 gives 1002. The
        // id is not looked up, so ids outside the ranking get a look as well.
        out.writeInt(1001 + id % 2);
        out.writeInt(-1);
        out.writeInt(-1);
        return Answer{{unnumbered(26, 100, out)}, fmt::format("look of {}", id)};
    }
    if (f.systemId == 175 && f.subId >= 1 && f.subId <= 3) return wall(f, heroId);
    // Taken only during a fight. Otherwise the message drops through to the system check below and
    // comes back as nullopt, left for someone else to answer.
    if (f.systemId == 26 && f.subId == 33 && fight_) {
        fight_.reset();
        const MapPoint at{kSpawnX, kSpawnY};
        return Answer{{sceneEntry(at)}, "left the fight scene", at};
    }
    if (f.systemId != 25) return std::nullopt;
    auto in = reader(f);
    switch (f.subId) {
        case 1: {
            native::NetPacket out;
            out.writeInt(static_cast<std::int32_t>(relations_.size()));
            for (const auto& [id, r] : relations_) writeRelation(out, r);
            return Answer{{unnumbered(25, 1, out)}, fmt::format("{} relations sent", relations_.size())};
        }
        // Adds the friend at once, without asking the other side. An id of 0 means the role is
        // given by name: a known relation of that name lends its id, otherwise nextId_ supplies a
        // new one. The entry under the id is replaced as a whole, so friendliness starts at 0.
        case 4: {
            std::int32_t id = in.readInt();
            std::string name = in.readString();
            if (id == 0) {
                for (const auto& [rid, r] : relations_) {
                    if (r.name == name) id = rid;
                }
            }
            if (id == 0) id = nextId_++;
            Relation r{id, name.empty() ? fmt::format("玩家{}", id) : name, 1, 0, 1, 33};
            relations_[id] = r;
            return Answer{{added(r)}, fmt::format("{} added as a friend", r.name)};
        }
        case 5: {
            const std::int32_t id = in.readInt();
            const int ok = in.readWord();
            const auto request = requests_.find(id);
            if (request == requests_.end()) return Answer{{}, fmt::format("error: no request of {} to answer; refused", id)};
            // Copied before the erase, which destroys the stored request. The request is used up
            // by either answer, so a second reply to the same id ends in the error above.
            const Relation r = request->second;
            requests_.erase(request);
            if (ok != 1) return Answer{{}, fmt::format("request of {} ({}) refused", r.name, id)};
            relations_[id] = r;
            return Answer{{added(r)}, fmt::format("request of {} ({}) accepted", r.name, id)};
        }
        case 6: {
            const std::int32_t id = in.readInt();
            const std::string name = in.readString();
            Answer a;
            // relations_ holds one entry per id, so blacklisting a friend overwrites the
            // friendship. The deletion from list 1 is sent before the new entry, while the old
            // type can still be seen here.
            if (auto it = relations_.find(id); it != relations_.end() && it->second.type == 1) {
                native::NetPacket del;
                del.writeInt(id);
                del.writeInt(1);
                a.frames.push_back(unnumbered(25, 8, del));
            }
            Relation r{id, name, 3, 0, 0, 30};
            relations_[id] = r;
            a.frames.push_back(added(r));
            a.log = fmt::format("{} blacklisted", name);
            return a;
        }
        case 8: {
            const std::int32_t id = in.readInt();
            const std::int32_t type = in.readInt();
            // Erasing an unknown id does nothing, and the deletion is confirmed all the same. The
            // type is just echoed, as an id has one entry whatever its list.
            relations_.erase(id);
            native::NetPacket out;
            out.writeInt(id);
            out.writeInt(type);
            return Answer{{unnumbered(25, 8, out)}, fmt::format("relation {} of list {} deleted", id, type)};
        }
        case 15: {
            const std::int32_t id = in.readInt();
            const int count = in.readWord();
            auto it = relations_.find(id);
            if (it == relations_.end()) return Answer{{}, fmt::format("gift to {} who is no friend", id)};
            // Each gift is worth 10, and a count of 0 is taken as 1: three gifts add 30 to the
            // friendliness and 3 to the gift count. The role must be in relations_, but its type
            // is not checked.
            it->second.friendly += static_cast<std::uint32_t>(10 * std::max(count, 1));
            gifts_[id] += std::max(count, 1);
            native::NetPacket up;
            up.writeInt(id);
            up.writeInt(0);
            up.writeUInt(it->second.friendly);
            native::NetPacket counts;
            counts.writeUInt(static_cast<std::uint32_t>(gifts_.size()));
            for (const auto& [fid, n] : gifts_) {
                counts.writeInt(fid);
                counts.writeInt(n);
            }
            return Answer{{unnumbered(25, 3, up), unnumbered(25, 28, counts)},
                          fmt::format("gift to {}: friendliness {}", id, it->second.friendly)};
        }
        case 19: {
            native::NetPacket out;
            out.writeInt(2);
            // The first notice carries the hero as publisher and shows heroNoticeState_, which
            // case 16 sets to 1; the second one is fixed. The 2 written above has to equal the
            // number of rows.
            writeWanted(out, 880004, "血刀客", heroId, "你", heroNoticeState_, 3600);
            writeWanted(out, 880010, "夜枭", 880001, "苏清寒", 1, 1800);
            native::NetPacket captures;
            captures.writeWord(1);
            return Answer{{unnumbered(25, 19, out), unnumbered(25, 30, captures)},
                          "wanted board sent, 1 capture used"};
        }
        case 28: {
            native::NetPacket out;
            out.writeUInt(static_cast<std::uint32_t>(gifts_.size()));
            for (const auto& [fid, n] : gifts_) {
                out.writeInt(fid);
                out.writeInt(n);
            }
            return Answer{{unnumbered(25, 28, out)}, "gift counts sent"};
        }
        case 16: {
            const int kind = in.readByte();
            const std::int32_t kill = in.readInt();
            const std::int32_t publisher = in.readInt();
            // Remembered so that the next request for the board shows the hero's notice as
            // published. The kind of payment affects only the log.
            heroNoticeState_ = 1;
            native::NetPacket out;
            out.writeInt(kill);
            out.writeInt(publisher);
            out.writeChar(static_cast<std::int8_t>(1));
            out.writeInt(3600);
            return Answer{{unnumbered(25, 21, out)}, fmt::format("notice on {} published ({})", kill,
                                                                 kind == 1 ? "for ingots" : "free")};
        }
        // Reports state 2, under way, and opens the fight. When it is won, fightTick() sends the
        // same message with state 3, using the kill and publisher ids handed over here.
        case 17: {
            const std::int32_t kill = in.readInt();
            const std::int32_t publisher = in.readInt();
            native::NetPacket out;
            out.writeInt(kill);
            out.writeInt(publisher);
            out.writeChar(static_cast<std::int8_t>(2));
            out.writeInt(1800);
            return intoFight(true, kill, publisher,
                             Answer{{unnumbered(25, 21, out)}, fmt::format("capture of {} under way", kill), {}});
        }
        case 18: {
            const std::uint32_t enemy = in.readUInt();
            // Counted before the frame is written, so this reply already includes the new fight,
            // and a later (25, 29) gives the same number.
            ++revengeUsed_;
            native::NetPacket out;
            out.writeWord(static_cast<std::uint16_t>(revengeUsed_));
            out.writeInt(7200);
            return intoFight(false, static_cast<std::int32_t>(enemy), 0,
                             Answer{{unnumbered(25, 29, out)},
                                    fmt::format("revenge on {}: {} fights used", enemy, revengeUsed_), {}});
        }
        case 25: {
            if (!fight_) return Answer{{}, "(25, 25) outside the fight scene", {}};
            // The clock starts with this message and not on entering the scene, so time spent
            // before it does not count. A repeated message keeps the first start and cannot
            // prolong the fight.
            if (!fight_->startedAt) fight_->startedAt = now;
            return Answer{{}, fmt::format("the fight against {} begins", fight_->foe), {}};
        }
        case 27: {
            if (!fight_) return Answer{{}, "(25, 27) outside the fight scene", {}};
            // Leaving drops the fight whether it is over or not; left early, it brings no result
            // and no coins. A new capture or revenge can enter the scene again afterwards.
            fight_.reset();
            const MapPoint at{kSpawnX, kSpawnY};
            return Answer{{sceneEntry(at)}, "left the fight scene", at};
        }
        case 24: {
            const std::int32_t kill = in.readChar();
            const std::int32_t publisher = in.readInt();
            native::NetPacket out;
            out.writeInt(kill);
            out.writeInt(publisher);
            out.writeInt(1800);
            return Answer{{unnumbered(25, 24, out)}, fmt::format("notice {} of {} asked again", kill, publisher)};
        }
        case 31: {
            const std::int32_t id = in.readInt();
            const int kind = in.readByte();
            const std::int32_t item = in.readInt();
            auto it = relations_.find(id);
            if (it == relations_.end()) return Answer{{}, fmt::format("flower to {} who is no friend", id)};
            static const std::map<std::int32_t, std::uint32_t> worth = {
                {42128, 1}, {42129, 9}, {42130, 99}, {42131, 520}, {42147, 699}, {42148, 2699}, {42149, 5200}};
            // An item outside the table counts as 1. Item 42130 adds 99, and the tip below names
            // the same amount that was added to the friendliness.
            const auto w = worth.find(item);
            it->second.friendly += w == worth.end() ? 1 : w->second;
            native::NetPacket up;
            up.writeInt(id);
            up.writeInt(0);
            up.writeUInt(it->second.friendly);
            native::NetPacket tip;
            tip.writeByte(30);
            tip.writeInt(200030);
            tip.writeString("你");
            tip.writeString(it->second.name);
            tip.writeInt(static_cast<std::int32_t>(w == worth.end() ? 1 : w->second));
            return Answer{{unnumbered(25, 3, up), unnumbered(9, 2, tip)},
                          fmt::format("flower {} to {} ({}): friendliness {}", item, id, kind == 1 ? "bought" : "bag",
                                      it->second.friendly)};
        }
        case 29: {
            native::NetPacket out;
            out.writeWord(static_cast<std::uint16_t>(revengeUsed_));
            out.writeInt(7200);
            return Answer{{unnumbered(25, 29, out)}, "revenge counter sent"};
        }
        default:
            return std::nullopt;
    }
}

// Adds the scene change to a reply that the caller has already filled, so the capture or revenge
// message goes out before it. During a fight the reply comes back unchanged and the first foe
// stays.
DevFriends::Answer DevFriends::intoFight(bool capture, std::int32_t foe, std::int32_t publisher, Answer answer) {
    if (fight_) return answer;
    // No start time yet and not over: fightTick() does nothing until (25, 25) has set the start.
    fight_ = Fight{capture, foe, publisher, std::nullopt, false};
    const MapPoint at{kSpawnX, kSpawnY};
    answer.frames.push_back(sceneEntry(at, kFightScene, kFightFuben));
    answer.placeAt = at;
    answer.log += "; into the fight scene";
    return answer;
}

// Meant to be called again and again with the same clock as handle(). It yields a result once,
// when at least kFightSeconds have passed since the start, and nullopt at other times.
std::optional<DevFriends::Answer> DevFriends::fightTick(std::int64_t now) {
    if (!fight_ || fight_->over || !fight_->startedAt || now - *fight_->startedAt < kFightSeconds) return std::nullopt;
    // Stops later ticks from paying out again. fight_ itself stays set, because the hero is still
    // in the scene and the leave messages are honoured only while it exists.
    fight_->over = true;
    Answer answer;
    // A capture also has to close its notice, so state 3 goes out ahead of the result; revenge has
    // no notice and sends the result alone.
    if (fight_->capture) {
        native::NetPacket caught;
        caught.writeInt(fight_->foe);
        caught.writeInt(fight_->publisher);
        caught.writeChar(static_cast<std::int8_t>(3));
        caught.writeInt(0);
        answer.frames.push_back(unnumbered(25, 21, caught));
    }
    native::NetPacket result;
    result.writeChar(static_cast<std::int8_t>(1));
    result.writeUInt(fight_->capture ? kCaptureCoins : kRevengeCoins);
    answer.frames.push_back(unnumbered(25, 26, result));
    answer.log = fmt::format("the fight against {} is won", fight_->foe);
    return answer;
}

native::Frame DevFriends::relationsFrame() const {
    native::NetPacket out;
    out.writeInt(static_cast<std::int32_t>(relations_.size()));
    for (const auto& [id, r] : relations_) writeRelation(out, r);
    return unnumbered(25, 1, out);
}

// Splits the line at white space and uses the first two words, so a name cannot contain a space.
// Each command has a default name, and an unknown command returns nullopt.
std::optional<DevFriends::Answer> DevFriends::gm(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::string command, name;
    in >> command >> name;
    if (command == "@friends") {
        // Reuses the board answer of handle() so that both stay alike. Passing heroId_ back in
        // leaves the remembered hero unchanged.
        auto board = handle(native::Frame{0, 25, 19, {}}, heroId_);
        std::vector<native::Frame> frames{relationsFrame()};
        if (board) frames.insert(frames.end(), board->frames.begin(), board->frames.end());
        return Answer{std::move(frames), fmt::format("@friends: {} relations and the board pushed", relations_.size())};
    }
    if (command == "@killed") {
        if (name.empty()) name = "血刀客";
        native::NetPacket out;
        out.writeString(name);
        // The id is fixed, so another name on the command line still goes out with the id of 血刀客.
        out.writeUInt(880004);
        return Answer{{unnumbered(25, 20, out)}, fmt::format("@killed: the hero was killed by {}", name)};
    }
    if (command == "@confess") {
        if (name.empty()) name = "林婉儿";
        // Stores the declaration and sends an empty notice; the text itself goes out when (175, 2)
        // asks for it.
        mine_.push_back({880003, name, 0, "", "心悦君兮君不知", 2});
        return Answer{{unnumbered(175, 1, native::NetPacket{})}, fmt::format("@confess: {} confessed to the hero", name)};
    }
    if (command != "@friendreq") return std::nullopt;
    if (name.empty()) name = "求友者";
    const Relation r{nextId_++, name, 1, 0, 1, 36, "天音阁"};
    // Waits here until (25, 5) answers, and enters relations_ only if accepted. The id comes from
    // the same counter as new friends in case 4, so the two do not take each other's numbers.
    requests_[r.id] = r;
    const std::int32_t id = r.id;
    native::NetPacket out;
    out.writeInt(id);
    out.writeInt(1);
    out.writeInt(r.level);
    out.writeInt(0);
    out.writeByte(1);
    out.writeByte(1);
    out.writeString(r.name);
    out.writeString(r.sect);
    return Answer{{unnumbered(25, 5, out)}, fmt::format("@friendreq: a request from {} ({})", name, id)};
}

}  // namespace devserver
