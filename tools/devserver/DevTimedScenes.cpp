#include "tools/devserver/DevTimedScenes.h"

#include <fmt/format.h>

#include <cstdlib>
#include <sstream>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevCreatures.h"

namespace devserver {

namespace {

native::NetPacket reader(const native::Frame& f) {
    return native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
}

native::Frame frame(int sys, int sub, const native::NetPacket& out) {
    return native::Frame{0, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), out.data()};
}

MapPoint tile(int x, int y) { return {x * kTilePixels + kTilePixels / 2.0, y * kTilePixels + kTilePixels / 2.0}; }

int bossTime(int boss) { return boss == 3 ? 0 : 600 * boss; }
int bossMonster(int floor, int boss) { return 2199 + (floor - 1) * DevTimedScenes::kBossesPerFloor + boss; }

// A legendary item record of the chat item format: the item, quality 4 and `stars` legend stars.
std::string itemTip(int itemId, int stars) {
    return fmt::format("{{c=ffffff}}[##{},4,0,0,0,1,0,0,0,0,0,0,{},0@@]", itemId, stars);
}

// The board of eight players the melee ranks.
const std::array<const char*, 8> kMelee{"云游子", "青衫客", "踏雪", "北冥", "孤鸿", "落霞", "听雨", "南山"};

}  // namespace

// ---- forbidden ground ----

native::Frame DevTimedScenes::floorList(int floor) const {
    native::NetPacket out;
    out.writeByte(kBossesPerFloor);
    for (int b = 1; b <= kBossesPerFloor; ++b) {
        out.writeByte(1);
        out.writeInt(bossTime(b) + floor * 7);
        out.writeInt(floor == 1 ? 0 : 50 * floor);
        out.writeInt(floor == 1 ? 0 : 100 * floor);
    }
    return frame(20, 67, out);
}

native::Frame DevTimedScenes::fightList(int floor) const {
    native::NetPacket out;
    out.writeByte(kBossesPerFloor);
    out.writeByte(static_cast<std::uint8_t>(floor));
    for (int b = 1; b <= kBossesPerFloor; ++b) {
        out.writeByte(1);
        out.writeInt(b == boss_ ? (killed_ ? 5400 : 0) : bossTime(b) + 3600 * (b == 5));
        out.writeInt(bossMonster(floor, b));
    }
    return frame(20, 69, out);
}

native::Frame DevTimedScenes::owner(int hp, const std::string& name, std::uint64_t handle) const {
    native::NetPacket out;
    out.writeByte(static_cast<std::uint8_t>(hp));
    out.writeString(name);
    out.writeUint64(handle);
    out.writeUint64(kBossHandle);
    out.writeByte(static_cast<std::uint8_t>((floor_ - 1) * kBossesPerFloor + boss_));
    out.writeInt(bossMonster(floor_, boss_));
    return frame(20, 70, out);
}

// ---- bagua, sealed beast, hunt ----

native::Frame DevTimedScenes::baguaTasks() const {
    static constexpr std::array<int, 4> kProgress{20, 39, 10, 0};
    native::NetPacket out;
    out.writeByte(4);
    for (int i = 0; i < 4; ++i) {
        out.writeByte(static_cast<std::uint8_t>(i + 1));
        out.writeShort(static_cast<std::int16_t>(kProgress[static_cast<std::size_t>(i)]));
        out.writeByte(static_cast<std::uint8_t>(baguaClaimed_[static_cast<std::size_t>(i)]));
    }
    return frame(26, 122, out);
}

native::Frame DevTimedScenes::fyysFlags() const {
    native::NetPacket out;
    out.writeInt(260);
    out.writeByte(static_cast<std::uint8_t>(fyysFlags_.size()));
    for (int f : fyysFlags_) out.writeByte(static_cast<std::uint8_t>(f));
    return frame(10, 124, out);
}

native::Frame DevTimedScenes::fyysPlayers(bool final) const {
    native::NetPacket out;
    out.writeInt(12);
    for (int i = 0; i < 12; ++i) {
        out.writeInt(5000 - i * 320);
        out.writeString(fmt::format("{}{}", kMelee[static_cast<std::size_t>(i % 8)], i + 1));
    }
    out.writeInt(4);
    out.writeInt(3720);
    out.writeString("你");
    out.writeByte(final ? 1 : 0);
    return frame(10, final ? 118 : 115, out);
}

native::Frame DevTimedScenes::huntCounts() const {
    native::NetPacket out;
    out.writeByte(static_cast<std::uint8_t>(huntUsed_.size()));
    for (int n : huntUsed_) out.writeByte(static_cast<std::uint8_t>(n));
    return frame(138, 11, out);
}

DevTimedScenes::Answer DevTimedScenes::enterBagua() {
    inside_ = true;
    const MapPoint at = tile(30, 24);
    native::NetPacket times;
    times.writeInt(900);
    times.writeInt(65);
    return Answer{{sceneEntry(at, kBaguaScene, kBaguaFuben), frame(26, 123, times), baguaTasks()},
                  "the hero enters the bagua realm", at};
}

DevTimedScenes::Answer DevTimedScenes::enterMelee() {
    inside_ = true;
    const MapPoint at = tile(30, 24);
    native::NetPacket left;
    left.writeInt(1200);
    left.writeInt(0);
    native::NetPacket own;
    own.writeShort(6);
    own.writeInt(120);
    own.writeChar(static_cast<std::int8_t>(3));
    native::NetPacket top;
    top.writeChar(static_cast<std::int8_t>(5));
    for (int i = 0; i < 5; ++i) {
        top.writeString(kMelee[static_cast<std::size_t>(i)]);
        top.writeShort(static_cast<std::int16_t>(i + 1));
        top.writeInt(480 - i * 60);
        top.writeChar(static_cast<std::int8_t>(3 - i % 3));
        top.writeShort(static_cast<std::int16_t>(8 - i));
    }
    return Answer{{sceneEntry(at, kMeleeScene, kMeleeFuben), frame(138, 38, left), frame(138, 34, own),
                   frame(138, 35, top)},
                  "the hero enters the melee", at};
}

DevTimedScenes::Answer DevTimedScenes::enterFyys(bool cityLord) {
    inside_ = true;
    const MapPoint at = tile(30, 24);
    native::NetPacket sects;
    sects.writeInt(3);
    const std::array<const char*, 3> names{"凌霄阁", "天机宗", "万剑门"};
    for (int i = 0; i < 3; ++i) {
        sects.writeInt(26800 - i * 5100);
        sects.writeString(names[static_cast<std::size_t>(i)]);
    }
    sects.writeInt(2);
    sects.writeInt(21700);
    sects.writeString("天机宗");
    return Answer{{sceneEntry(at, cityLord ? kCzzScene : kFyysScene, cityLord ? kCzzFuben : kFyysFuben),
                   frame(10, 116, sects), fyysFlags(), fyysPlayers(false)},
                  cityLord ? "the hero enters the city-lord war" : "the hero enters the sealed beast", at};
}

DevTimedScenes::Answer DevTimedScenes::enterHunt(bool withExperience) {
    inside_ = true;
    const MapPoint at = tile(30, 24);
    Answer answer{{sceneEntry(at, kHuntScene, kHuntFuben)}, "the hero enters the all-server hunt", at};
    // A GM entry answers the experience the client's own entry asks for (138, 14).
    if (withExperience) answer.frames.push_back(experience());
    return answer;
}

native::Frame DevTimedScenes::experience() const {
    native::NetPacket out;
    out.writeUInt(35600);
    return frame(138, 12, out);
}

// ---- requests ----

std::optional<DevTimedScenes::Answer> DevTimedScenes::onRequest(const native::Frame& f, const Hero& hero) {
    auto in = reader(f);
    // The dungeon HUD's exit, as "@sceneout".
    if (f.systemId == 26 && f.subId == 33 && inside_) {
        inside_ = false;
        floor_ = 0;
        const MapPoint at{kSpawnX, kSpawnY};
        return Answer{{sceneEntry(at)}, "(26, 33): back to the village", at};
    }
    if (f.systemId == 20 && f.subId == 71) {
        native::NetPacket out;
        out.writeInt(kFloors * kBossesPerFloor);
        for (int floor = 1; floor <= kFloors; ++floor) {
            for (int b = 1; b <= kBossesPerFloor; ++b) {
                out.writeByte(static_cast<std::uint8_t>(floor));
                out.writeByte(static_cast<std::uint8_t>(b));
                out.writeByte(1);
                out.writeInt(bossTime(b));
                out.writeInt(bossMonster(floor, b));
            }
        }
        return Answer{{frame(20, 71, out)}, "(20, 71): every floor's bosses", std::nullopt};
    }
    if (f.systemId == 20 && f.subId == 67) {
        const int floor = in.readByte();
        if (floor < 1 || floor > kFloors) return Answer{{}, fmt::format("(20, 67) floor {}: none", floor), std::nullopt};
        return Answer{{floorList(floor)}, fmt::format("(20, 67): floor {}", floor), std::nullopt};
    }
    if (f.systemId == 20 && f.subId == 68) {
        const int floor = in.readByte();
        const int boss = in.readByte();
        const int kind = in.readByte();
        if (floor < 1 || floor > kFloors || boss < 1 || boss > kBossesPerFloor) {
            return Answer{{}, "(20, 68) refused: no such boss", std::nullopt};
        }
        floor_ = floor;
        boss_ = boss;
        killed_ = false;
        inside_ = true;
        static constexpr std::array<std::pair<int, int>, 5> kPlaces{{{20, 14}, {12, 30}, {30, 20}, {44, 30}, {52, 14}}};
        const auto [bx, by] = kPlaces[static_cast<std::size_t>(boss - 1)];
        Creature monster;
        monster.handle = kBossHandle;
        monster.id = bossMonster(floor, boss);
        monster.type = 1;
        monster.name = "禁地首领";
        monster.level = 80;
        monster.model = 1004;
        monster.tileX = bx;
        monster.tileY = by;
        monster.hp = monster.maxHp = 500000;
        const MapPoint at = tile(bx, by + 3);
        return Answer{{sceneEntry(at, kGroundScene, kGroundFuben), creatureAppearance(monster), fightList(floor),
                       owner(100, "云游子", kOwnerHandle)},
                      fmt::format("(20, 68): the hero enters floor {} at boss {} ({})", floor, boss,
                                  kind == 1 ? "paying" : "by VIP right"),
                      at};
    }
    if (f.systemId == 26 && f.subId == 127) {
        struct Line {
            std::string tip, role, monster;
            int item, scene, time;
        };
        const std::vector<Line> lines{
            {itemTip(1001, 5), "云游子", "赤炎魔君", 1001, 704, 600000000},
            {"", "青衫客{c=ff0000}", "玄冰妖皇", 38001, 1001, 600000300},
            {itemTip(1002, 3), "踏雪", "裂地狂狮", 1002, 704, 600000600},
            {itemTip(1003, 4), "北冥", "幽冥鬼母", 1003, 705, 600000900},
            {itemTip(1004, 2), "孤鸿", "九首蛇王", 1004, 706, 600001200},
        };
        native::NetPacket out;
        out.writeShort(static_cast<std::int16_t>(lines.size()));
        for (const auto& l : lines) {
            out.writeString(l.tip);
            out.writeString(l.role);
            out.writeString(l.monster);
            out.writeInt(l.item);
            out.writeInt(l.scene);
            out.writeInt(1);
            out.writeInt(l.time);
        }
        return Answer{{frame(26, 127, out)}, "(26, 127): the drop log", std::nullopt};
    }
    if (f.systemId == 174 && f.subId == 213) {
        const int id = in.readInt();
        if (id == 15) return enterBagua();
        if (id == 11) return enterMelee();
        if (id == 3 || id == 5) return enterFyys(id == 5);
        if (id == 12) return enterHunt();
        return std::nullopt;
    }
    if (f.systemId == 26 && f.subId == 124) {
        const int index = in.readByte();
        if (index == 1) baguaClaimed_[0] = 1;
        return Answer{{baguaTasks()}, fmt::format("(26, 124): task {} claimed", index), std::nullopt};
    }
    if (f.systemId == 138 && f.subId == 33) {
        native::NetPacket out;
        out.writeShort(static_cast<std::int16_t>(kMelee.size()));
        for (std::size_t i = 0; i < kMelee.size(); ++i) {
            out.writeString(kMelee[i]);
            out.writeShort(static_cast<std::int16_t>(i + 1));
            out.writeInt(480 - static_cast<int>(i) * 50);
            out.writeInt(9 - static_cast<int>(i));
            out.writeChar(static_cast<std::int8_t>(3 - static_cast<int>(i) % 4));
        }
        return Answer{{frame(138, 33, out)}, "(138, 33): the melee ranking", std::nullopt};
    }
    if (f.systemId == 10 && (f.subId == 119 || f.subId == 121)) {
        return Answer{{fyysPlayers(false)}, "(10, 119): the player ranking", std::nullopt};
    }
    if (f.systemId == 10 && f.subId == 124) {
        const int grade = in.readChar();
        if (grade >= 1 && grade <= static_cast<int>(fyysFlags_.size()) && fyysFlags_[static_cast<std::size_t>(grade - 1)] == 1) {
            fyysFlags_[static_cast<std::size_t>(grade - 1)] = 2;
        }
        return Answer{{fyysFlags()}, fmt::format("(10, 124): grade {}", grade), std::nullopt};
    }
    if (f.systemId == 138 && f.subId == 14) {
        return Answer{{experience()}, "(138, 14): the hunt experience", std::nullopt};
    }
    if (f.systemId == 138 && f.subId == 12) {
        return Answer{{huntCounts()}, "(138, 12): the exchange counts", std::nullopt};
    }
    if (f.systemId == 138 && f.subId == 11) {
        const int row = in.readByte();
        if (row >= 1 && row <= 3 && huntUsed_[static_cast<std::size_t>(row - 1)] < 10) {
            ++huntUsed_[static_cast<std::size_t>(row - 1)];
        }
        return Answer{{huntCounts()}, fmt::format("(138, 11): row {} exchanged", row), std::nullopt};
    }
    (void)hero;
    return std::nullopt;
}

std::optional<DevTimedScenes::Answer> DevTimedScenes::gm(std::string_view line, const Hero& hero) {
    std::istringstream in{std::string(line)};
    std::string command, arg;
    in >> command >> arg;
    if (command == "@bagua") {
        if (arg == "boss") {
            int seconds = 0;
            in >> seconds;
            native::NetPacket out;
            out.writeInt(seconds);
            return Answer{{frame(26, 125, out)}, fmt::format("@bagua boss {}", seconds), std::nullopt};
        }
        return enterBagua();
    }
    if (command == "@melee") {
        if (arg == "end") {
            native::NetPacket out;
            out.writeShort(static_cast<std::int16_t>(kMelee.size()));
            for (std::size_t i = 0; i < kMelee.size(); ++i) {
                out.writeString(kMelee[i]);
                // Out of order on purpose: the table is numbered by its rows.
                out.writeShort(static_cast<std::int16_t>(kMelee.size() - i));
                out.writeInt(480 - static_cast<int>(i) * 50);
                out.writeInt(12 - static_cast<int>(i));
                out.writeChar(static_cast<std::int8_t>(static_cast<int>(i) % 3));
                out.writeShort(static_cast<std::int16_t>(6 - static_cast<int>(i) % 5));
            }
            return Answer{{frame(138, 36, out)}, "@melee end: the final table", std::nullopt};
        }
        return enterMelee();
    }
    if (command == "@fyys") {
        if (arg == "end") return Answer{{fyysPlayers(true)}, "@fyys end: the final ranking", std::nullopt};
        return enterFyys(arg == "czz");
    }
    if (command == "@hunt") return enterHunt(true);
    if (command == "@sljd" && inside_ && floor_ > 0) {
        if (arg == "kill") {
            native::NetPacket out;
            out.writeUint64(kBossHandle);
            killed_ = true;
            return Answer{{frame(0, 5, out), fightList(floor_)}, "@sljd kill: the boss dies", std::nullopt};
        }
        if (arg == "me") return Answer{{owner(64, hero.name, hero.handle)}, "@sljd me: the hero owns the boss", std::nullopt};
        int hp = 87;
        if (arg == "owner") {
            if (!(in >> hp)) hp = 87;
        } else if (!arg.empty()) {
            hp = std::atoi(arg.c_str());
        }
        return Answer{{owner(hp, "云游子", kOwnerHandle)}, fmt::format("@sljd: the owner at {}%", hp), std::nullopt};
    }
    if (command == "@sceneout" && inside_) {
        inside_ = false;
        floor_ = 0;
        const MapPoint at{kSpawnX, kSpawnY};
        return Answer{{sceneEntry(at)}, "@sceneout: back to the village", at};
    }
    return std::nullopt;
}

}  // namespace devserver
