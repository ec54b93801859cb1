/*
 * Plays the server side of several boss events with canned or lightly tracked data, turning
 * request frames and typed test commands into reply frames plus a log text. Requests go through
 * handle, which offers them to festival and beast before its own system 138; commands go through
 * gm. The two paths meet in the member state: a damage command moves a box from 0 to 1, a claim
 * request moves it from 1 to 2, and the state builders report whatever is stored. An empty
 * optional means the input is not handled here, while an Answer without frames means it was
 * handled and only logged.
 */
#include "tools/devserver/DevWorldBoss.h"

#include <sstream>

#include <fmt/format.h>

#include "native/net/NetPacket.h"

namespace devserver {

namespace {

constexpr std::uint8_t kSys = 138;
// Tier i belongs to box i, and the loops in gm index these arrays by box number, so each needs as
// many entries as its box array. Values run from the lowest tier to the highest.
constexpr int kTiers[] = {300000, 800000, 1500000};
constexpr int kFestTiers[] = {500000, 1500000, 3000000};
// Both senders of (152, 106), the reply in festival and the @festbossstate command, use this one
// handle, so they describe the same boss.
constexpr std::uint64_t kFestBossHandle = 880001;

native::Frame out(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

}  // namespace

native::Frame DevWorldBoss::states() const {
    native::NetPacket p;
    // A count byte precedes the states, so with only the first box claimable the body is 3, 1, 0,
    // 0.
    p.writeByte(static_cast<std::uint8_t>(boxes_.size()));
    for (int s : boxes_) p.writeByte(static_cast<std::uint8_t>(s));
    return out(kSys, 2, p);
}

native::Frame DevWorldBoss::festivalStates() const {
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(festBoxes_.size()));
    for (int s : festBoxes_) p.writeByte(static_cast<std::uint8_t>(s));
    return out(152, 102, p);
}

native::Frame DevWorldBoss::beastData() const {
    native::NetPacket p;
    p.writeByte(1);
    p.writeInt(1);
    p.writeInt(3);
    p.writeChar(static_cast<std::int8_t>(1));
    p.writeByte(1);
    p.writeInt(5);
    p.writeInt(39203);
    p.writeByte(0);
    // Of the fields in this body only the two contribution totals change at run time; the others
    // are constants. The order of the writes is the message layout.
    p.writeInt(serverExp_);
    p.writeInt(1);
    p.writeInt(myExp_);
    return out(191, 70, p);
}

std::optional<DevWorldBoss::Answer> DevWorldBoss::festival(const native::Frame& request) {
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    if (request.systemId == 152) {
        switch (request.subId) {
            case 106: {
                // The state is read from festBoss_, so a value set earlier by @festbossstate is
                // what a later request sees.
                native::NetPacket p;
                p.writeByte(1);
                p.writeUint64(kFestBossHandle);
                p.writeByte(static_cast<std::uint8_t>(festBoss_));
                return Answer{{out(152, 106, p)}, fmt::format("festival boss state {}", festBoss_)};
            }
            case 102: return Answer{{festivalStates()}, "festival award states"};
            case 104: {
                in.readByte();
                return Answer{{}, fmt::format("festival red bag {} caught", in.readByte())};
            }
            case 105: {
                // The tier is the second byte of the body; the first is read only to step past it.
                in.readByte();
                const int tier = in.readByte();
                // The range test must come before the lookup: tier 0 would turn into a huge index
                // after the cast. Only state 1 moves to 2, so a repeated claim changes nothing.
                if (tier >= 1 && tier <= 3 && festBoxes_[static_cast<std::size_t>(tier - 1)] == 1) {
                    festBoxes_[static_cast<std::size_t>(tier - 1)] = 2;
                }
                // No frame goes back for a claim; the new state is visible the next time
                // festivalStates is sent.
                return Answer{{}, fmt::format("festival award {} claimed", tier)};
            }
            default: return std::nullopt;
        }
    }
    if (request.systemId != 151) return std::nullopt;
    if (request.subId == 116) {
        native::NetPacket p;
        p.writeByte(1);
        return Answer{{out(151, 116, p)}, "dungeon feast row 1"};
    }
    if (request.subId == 240) {
        native::NetPacket p;
        p.writeByte(3);
        const int progress[3][2] = {{1, 1}, {0, 1}, {2, 2}};
        // Each row is a task number from 1 and its two progress bytes, so the second row goes out
        // as 2, 0, 1.
        for (int i = 0; i < 3; ++i) {
            p.writeInt(i + 1);
            p.writeByte(static_cast<std::uint8_t>(progress[i][0]));
            p.writeByte(static_cast<std::uint8_t>(progress[i][1]));
        }
        p.writeByte(0);
        p.writeByte(0);
        return Answer{{out(151, 240, p)}, "head-icon progress"};
    }
    if (request.subId == 241) return Answer{{}, "head icon claim (the tasks are not all done)"};
    return std::nullopt;
}

std::optional<DevWorldBoss::Answer> DevWorldBoss::beast(const native::Frame& request) {
    if (request.systemId != 191) return std::nullopt;
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    switch (request.subId) {
        case 70: return Answer{{beastData()}, "new-year beast data"};
        case 72: {
            native::NetPacket p;
            const char* names[] = {"青云子", "白露", "寒川"};
            p.writeByte(3);
            // The rows come out already ranked: 52000, 46000 and 40000 in the first number, 30, 22
            // and 14 in the second, with the i % 2 byte running 0, 1, 0.
            for (int i = 0; i < 3; ++i) {
                p.writeByte(static_cast<std::uint8_t>(i + 1));
                p.writeByte(static_cast<std::uint8_t>(i));
                p.writeByte(static_cast<std::uint8_t>(i % 2));
                p.writeString(names[i]);
                p.writeInt(52000 - i * 6000);
                p.writeInt(30 - i * 8);
            }
            return Answer{{out(191, 72, p)}, "new-year beast ranking"};
        }
        case 73: {
            // Reading before the totals change matters: a body too short throws here and leaves
            // both untouched. The item number is only logged, so any item adds the same 10; the
            // first use turns 60 and 0 into 70 and 10.
            const int item = in.readByte();
            serverExp_ += 10;
            myExp_ += 10;
            return Answer{{beastData()}, fmt::format("new-year beast item {} used", item)};
        }
        default: return std::nullopt;
    }
}

std::optional<DevWorldBoss::Answer> DevWorldBoss::handle(const native::Frame& request) {
    // The three groups use separate system ids (151 and 152, 191, 138), so a request that festival
    // or beast declines for an unknown sub id also fails the check below and ends as unhandled.
    if (auto a = festival(request)) return a;
    if (auto a = beast(request)) return a;
    if (request.systemId != kSys) return std::nullopt;
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    switch (request.subId) {
        case 2: return Answer{{states()}, "treasure boss box states"};
        case 5: {
            in.readByte();
            const int tier = in.readByte();
            // The tier is checked first because it becomes an index. Boxes still at 0 and boxes
            // already claimed are both refused here, without a states frame.
            if (tier < 1 || tier > 3 || boxes_[static_cast<std::size_t>(tier - 1)] != 1) {
                return Answer{{}, fmt::format("treasure box {} is not claimable", tier)};
            }
            boxes_[static_cast<std::size_t>(tier - 1)] = 2;
            return Answer{{states()}, fmt::format("treasure box {} claimed", tier)};
        }
        case 4: {
            in.readByte();
            const int bag = in.readByte();
            native::NetPacket p;
            p.writeInt(bag);
            // The reply to sub id 4 travels as sub id 5, which in the incoming direction is the
            // box claim.
            return Answer{{out(kSys, 5, p)}, fmt::format("boss red bag {} caught", bag)};
        }
        case 21: {
            const int activity = in.readByte();
            const int bag = in.readByte();
            native::NetPacket p;
            p.writeChar(static_cast<std::int8_t>(activity));
            p.writeChar(static_cast<std::int8_t>(bag));
            p.writeChar(static_cast<std::int8_t>(0));
            return Answer{{out(kSys, 22, p)}, fmt::format("blessing bag {} caught", bag)};
        }
        default: return std::nullopt;
    }
}

std::optional<DevWorldBoss::Answer> DevWorldBoss::gm(std::string_view line, const HeroInfo& hero) {
    std::istringstream words{std::string(line)};
    std::string cmd;
    // Extraction skips leading blanks and stops at the next one, leaving the arguments in the
    // stream. A blank line leaves cmd empty and falls through to the final nullopt.
    words >> cmd;
    if (cmd == "@festboss") {
        int damage = 0;
        // Text that is no number, or one too large for int, fails the extraction and gives the
        // usage line before any box changes.
        if (!(words >> damage) || damage < 0) return Answer{{}, "usage: @festboss <damage>"};
        for (std::size_t i = 0; i < festBoxes_.size(); ++i) {
            // Only boxes at 0 open, so claimed ones stay claimed and a lower damage later closes
            // nothing. Damage 1500000 opens the first two boxes, since reaching a tier exactly
            // counts.
            if (festBoxes_[i] == 0 && damage >= kFestTiers[i]) festBoxes_[i] = 1;
        }
        native::NetPacket p;
        p.writeInt(damage);
        return Answer{{out(152, 103, p), festivalStates()}, fmt::format("festival damage {}", damage)};
    }
    if (cmd == "@festbag") {
        int index = 1;
        // With no argument the index stays 1, but a word that is not a number stores 0. The cast
        // below keeps only the low eight bits, so 300 is sent as 44.
        words >> index;
        native::NetPacket p;
        p.writeChar(static_cast<std::int8_t>(index));
        return Answer{{out(152, 101, p)}, fmt::format("festival red bag {}", index)};
    }
    if (cmd == "@festbossstate") {
        int state = 1;
        if (!(words >> state) || state < 0 || state > 2) return Answer{{}, "usage: @festbossstate <0|1|2>"};
        festBoss_ = state;
        native::NetPacket p;
        p.writeByte(1);
        p.writeUint64(kFestBossHandle);
        p.writeByte(static_cast<std::uint8_t>(state));
        return Answer{{out(152, 106, p)}, fmt::format("festival boss state {}", state)};
    }
    if (cmd == "@moonrabbit") return Answer{{out(151, 92, native::NetPacket{})}, "moon-rabbit collection notice"};
    if (cmd == "@beastfight") {
        // Three rows of role id, rank, name and damage. The hero's fixed 9999 lies between 123450
        // and 8000, which keeps the list in falling order with the hero at rank 2.
        native::NetPacket p;
        p.writeByte(3);
        p.writeInt(90011);
        p.writeByte(1);
        p.writeString("青云子");
        p.writeInt(123450);
        p.writeInt(hero.roleId);
        p.writeByte(2);
        p.writeString(hero.name);
        p.writeInt(9999);
        p.writeInt(90012);
        p.writeByte(3);
        p.writeString("白露");
        p.writeInt(8000);
        return Answer{{out(191, 71, p)}, "new-year beast damage list"};
    }
    if (cmd == "@treasure") {
        int damage = 0;
        if (!(words >> damage) || damage < 0) return Answer{{}, "usage: @treasure <damage>"};
        // The given damage replaces the former value rather than adding to it: two commands of
        // 200000 do not reach the 300000 tier.
        damage_ = damage;
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            if (boxes_[i] == 0 && damage_ >= kTiers[i]) boxes_[i] = 1;
        }
        native::NetPacket p;
        p.writeInt(damage_);
        return Answer{{out(kSys, 3, p), states()}, fmt::format("treasure damage {}", damage_)};
    }
    if (cmd == "@bossbag") {
        int index = 1;
        words >> index;
        native::NetPacket p;
        p.writeChar(static_cast<std::int8_t>(index));
        return Answer{{out(kSys, 1, p)}, fmt::format("boss red bag {}", index)};
    }
    if (cmd == "@treasureend") {
        native::NetPacket p;
        p.writeChar(static_cast<std::int8_t>(10));
        return Answer{{out(kSys, 6, p)}, "treasure end countdown"};
    }
    if (cmd == "@blessing") {
        native::NetPacket p;
        p.writeByte(9);
        p.writeByte(3);
        // Each bag is a pair of its index and the byte 1; the 3 written above must match the
        // number of pairs.
        for (int i = 1; i <= 3; ++i) {
            p.writeByte(static_cast<std::uint8_t>(i));
            p.writeByte(1);
        }
        return Answer{{out(kSys, 21, p)}, "three blessing bags"};
    }
    if (cmd == "@skycity") {
        int floor = 1;
        if (!(words >> floor) || floor < 1 || floor > 5) return Answer{{}, "usage: @skycity <floor 1..5>"};
        native::NetPacket p;
        p.writeByte(static_cast<std::uint8_t>(floor));
        // The time left is sent in seconds, 1200 for the 20 minutes.
        p.writeInt(20 * 60);
        p.writeByte(3);
        p.writeByte(1);
        return Answer{{out(183, 129, p)}, fmt::format("sky city floor {}", floor)};
    }
    return std::nullopt;
}

}  // namespace devserver
