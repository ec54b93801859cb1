// The development world kept in its save file: a world on a data folder
// writes its accounts, roles and each role's state as they change, and a new
// world on the same folder (the server started again) has them all back: the
// role list, the hero's level and figures, its quest book, bag, money, mail
// and settings, and the reconnect key of its last entry; the sects and the
// transformation hall, which belong to the world, come back too. Names travel as
// values, never as statement text; a folder another world holds and a file
// that is no save file are refused with their names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <utility>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/devserver/DevWorldReaders.h"
#include "tests/devserver/DevWorldTestSupport.h"
#include "tests/native/TempDir.h"
#include "tools/devserver/DevQuests.h"
#include "tools/devserver/DevSaveFile.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;

class SaveFile : public ::testing::Test {
protected:
    // A world on the test's folder, on the test's clock.
    std::unique_ptr<devserver::DevWorld> open() {
        devserver::WorldOptions o;
        o.gamePort = 18701;
        o.clock = [this] { return clock; };
        o.dataDir = folder.path();
        return std::make_unique<devserver::DevWorld>(o);
    }
    Frames send(devserver::DevWorld& world, std::uint8_t sys, std::uint8_t sub, Bytes body = {}) {
        return world.onFrame(native::Frame{series++, sys, sub, std::move(body)}, connection);
    }
    // The road in to the role list on a new connection: the login server's
    // key, (1, 0), then (255, 1) and (255, 10).
    void logIn(devserver::DevWorld& world, const std::string& account) {
        const auto reply = nlohmann::json::parse(
            world.http("GET", devserver::kLoginServerPath, "account=" + account + "&serverid=2").body);
        ++connection;
        const Frames login = send(world, 1, 0, Body().str(account).str(reply.at("pw").get<std::string>()).i32(2));
        Reader r(login.at(0));
        ASSERT_EQ(r.u8(), 0);
        const std::int32_t accountId = r.i32();
        r.str();
        r.i32();
        r.str();
        const std::string gameKey = r.str();
        ++connection;
        ASSERT_EQ(Reader(send(world, 255, 1, Body().i32(accountId).str(gameKey)).at(0)).u8(), 0);
        send(world, 255, 10, Body().i32(2).i32(2));
    }
    RoleList roleList(devserver::DevWorld& world) { return readRoleList(send(world, 255, 4).at(0)); }
    static const native::Frame* find(const Frames& frames, int sys, int sub) {
        for (const auto& f : frames) {
            if (f.systemId == sys && f.subId == sub) return &f;
        }
        return nullptr;
    }

    nativetest::TempDir folder;
    std::int64_t clock = kNow;
    std::int32_t series = 1;
    std::size_t connection = 1;
};

TEST_F(SaveFile, ASecondWorldOnTheFolderHasEveryRoleAndItsStateBack) {
    std::int32_t roleId = 0;
    std::string reconnectKey;
    std::int64_t money = 0;
    {
        auto world = open();
        logIn(*world, "keeper01");
        const Frames created = send(*world, 255, 2, Body().str("青云子").i8(0).i8(1).i8(1).i8(1).str("corvel"));
        roleId = Reader(created.at(0)).i32();
        const Frames entry = send(*world, 255, 5, Body().i32(roleId).str("corvel"));
        reconnectKey = Reader(*find(entry, 0, 61)).str();
        // Play to keep: a level, a quest taken, a setting, a mail read, a stack sold, ingots.
        send(*world, 9, 1, Body().u8(7).u8(0).str("@level 7"));
        ASSERT_EQ(Reader(send(*world, 0, 5, Body().i64(2000001).u8(1).u32(1)).at(0)).u8(), 1);
        send(*world, 129, 2, Body().i32(2).i32(3).i32(4).i32(9).i32(1).bytes());
        send(*world, 41, 1);
        send(*world, 41, 6, Body().i64(7000000001).bytes());
        send(*world, 8, 2);
        std::int64_t sold = 0;
        for (const auto& s : world->items().bagOf(roleId)) {
            if (s.itemId == 42004) sold = s.series;
        }
        ASSERT_NE(sold, 0);
        ASSERT_FALSE(send(*world, 8, 36, Body().i64(sold).u16(1).bytes()).empty());
        send(*world, 9, 1, Body().u8(7).u8(0).str("@addmoney 3 777"));
        money = world->heroMoney(roleId);
    }
    // The server starts again on the same folder, a day later.
    clock += 86400;
    auto world = open();
    // The reconnect of the client that was in the world lands.
    const Frames back = send(*world, 255, 9, Body().i32(roleId).str(reconnectKey));
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(Reader(back.at(0)).i8(), 0) << "the reconnect key of the last entry";
    EXPECT_EQ(back.at(1).subId, 13) << "the scene entry follows";
    EXPECT_EQ(world->heroMoney(roleId), money);

    // A new sign-in lists the role at its level and enters it as it was.
    logIn(*world, "keeper01");
    const RoleList list = roleList(*world);
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.roles[0].name, "青云子");
    EXPECT_EQ(list.roles[0].level, 7);
    const Frames entry = send(*world, 255, 5, Body().i32(roleId).str("corvel"));
    const auto hero = readHeroMessage(*find(entry, 0, 3));
    EXPECT_EQ(hero.at("level"), 7);
    EXPECT_TRUE(hero.at("systemOpenL") & 1 << 21) << "the features of its level";
    const auto lists = send(*world, 6, 1);
    Reader accepted(lists.at(0));
    ASSERT_EQ(accepted.u16(), 1) << "the quest under way";
    EXPECT_EQ(accepted.u16(), devserver::kQuestKillWolves);
    const Frames settings = send(*world, 129, 1);
    Reader keys(settings.at(0));
    EXPECT_EQ(keys.i32(), 2);
    EXPECT_EQ(keys.i32(), 3);
    EXPECT_EQ(keys.i32(), 4);
    int stones = 0;
    for (const auto& s : world->items().bagOf(roleId)) stones += s.itemId == 42004 ? s.count : 0;
    EXPECT_EQ(stones, 9) << "the bag as it was sold from";
    const Frames mail = send(*world, 41, 1);
    Reader mails(mail.at(0));
    ASSERT_EQ(mails.u8(), 3);
    mails.u64();
    mails.u8();
    EXPECT_EQ(mails.u8(), 1) << "the welcome mail stays read";
    mails.u8();
    mails.i32();
    EXPECT_EQ(mails.u32(), static_cast<std::uint32_t>(kNow - devserver::kServerTimeBase))
        << "sent at the role's creation, not at the restart";
    bool ingots = false;
    for (const auto& f : entry) {
        if (f.systemId != 0 || f.subId != 7) continue;
        for (const auto& [field, value] : readPropertyList(f)) ingots = ingots || (field == "noBindYuanBao" && value == 888 + 777);
    }
    EXPECT_TRUE(ingots) << "the ingots the role had";
}

// The sects outlive a restart as the roles do: a sect founded before it is
// still in the list with its declaration, and its founder still leads it.
TEST_F(SaveFile, ASectFoundedBeforeARestartIsStillListedAndLedByItsFounder) {
    const auto sectList = [&](devserver::DevWorld& world) {
        std::map<std::string, std::string> sects;  // name -> declaration
        Reader r(*find(send(world, 10, 3, Body().i16(1).i16(10).bytes()), 10, 3));
        r.u16();
        r.u16();
        const int count = r.u16();
        for (int k = 0; k < count; ++k) {
            const std::string name = r.str();
            r.i32();
            r.i8();
            r.u16();
            r.u16();
            r.str();
            sects[name] = r.str();
            r.i8();
            r.u8();
            r.i32();
            r.i8();
        }
        return sects;
    };
    const auto ownSect = [&](devserver::DevWorld& world) {
        Reader r(*find(send(world, 10, 1), 10, 1));
        r.i32();
        const std::string name = r.str();
        return std::pair{name, r.str()};
    };
    std::int32_t roleId = 0;
    {
        auto world = open();
        logIn(*world, "founder01");
        roleId = Reader(send(*world, 255, 2, Body().str("问道人").i8(0).i8(1).i8(1).i8(1).str("corvel")).at(0)).i32();
        send(*world, 255, 5, Body().i32(roleId).str("corvel"));
        send(*world, 9, 1, Body().u8(7).u8(0).str("@level 60"));
        const Frames founded =
            send(*world, 10, 4, Body().i16(0).i8(1).i8(0).str("长明宗").str("灯火长明").i8(1).bytes());
        ASSERT_NE(find(founded, 10, 4), nullptr);
        ASSERT_EQ(sectList(*world).count("长明宗"), 1u);
    }
    auto world = open();
    logIn(*world, "founder01");
    send(*world, 255, 5, Body().i32(roleId).str("corvel"));
    const auto sects = sectList(*world);
    ASSERT_EQ(sects.count("长明宗"), 1u) << "the founded sect is listed after the restart";
    EXPECT_EQ(sects.at("长明宗"), "灯火长明");
    EXPECT_EQ(sects.size(), 4u) << "beside the three of a new world";
    EXPECT_EQ(ownSect(*world), (std::pair<std::string, std::string>{"长明宗", "问道人"})) << "its founder leads it";
    // Founding again is refused: the founder is still in the sect.
    const Frames again = send(*world, 10, 4, Body().i16(0).i8(1).i8(0).str("另一宗").str("").i8(1).bytes());
    EXPECT_EQ(find(again, 10, 4), nullptr);
}

// The client that stayed through a restart reconnects to a world that has
// no count of its hero's online time and never gave it its buff: the online
// time the welfare hall shows is counted from the reconnect, as an entry's
// (540 s on), never from the clock's zero; and the buff the client kept
// from the world before ends at once, since nothing else would end it.
TEST_F(SaveFile, AfterARestartTheOnlineTimeIsTheHerosAndItsOldBuffEnds) {
    std::int32_t roleId = 0;
    std::string reconnectKey;
    {
        auto world = open();
        logIn(*world, "online01");
        roleId = Reader(send(*world, 255, 2, Body().str("守时人").i8(0).i8(1).i8(1).i8(1).str("corvel")).at(0)).i32();
        reconnectKey = Reader(*find(send(*world, 255, 5, Body().i32(roleId).str("corvel")), 0, 61)).str();
    }
    clock += 300;
    auto world = open();
    const Frames back = send(*world, 255, 9, Body().i32(roleId).str(reconnectKey));
    ASSERT_EQ(Reader(back.at(0)).i8(), 0);
    const native::Frame* ended = find(back, 4, 2);
    ASSERT_NE(ended, nullptr) << "the kept buff ends";
    Reader buff(*ended);
    EXPECT_EQ(buff.u64(), devserver::DevWorld::heroHandle(roleId));
    EXPECT_EQ(buff.i32(), devserver::kHeroBuffId);
    clock += 60;
    const Frames online = send(*world, 150, 2);
    ASSERT_NE(find(online, 150, 2), nullptr);
    EXPECT_EQ(Reader(*find(online, 150, 2)).i32(), 540 + 60) << "a minute since the reconnect";
}

// The transformation hall as (11, 1) lists it.
struct OwnedHall {
    int inUse = 0;
    std::map<int, std::pair<int, std::map<int, int>>> rows;  // id -> star, position -> star
    bool operator==(const OwnedHall&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const OwnedHall& o) {
        out << "in use " << o.inUse << ";";
        for (const auto& [id, row] : o.rows) {
            out << " " << id << " at star " << row.first << " (";
            for (const auto& [pos, star] : row.second) out << " position " << pos << " star " << star;
            out << " )";
        }
        return out;
    }
};

// The transformation hall outlives a restart as the roles do: a transformation
// activated, taken into use and raised at a position before it is still owned
// at its star after it, beside the bag that paid for it, and its next star
// costs the next star's tokens, not a first activation's.
TEST_F(SaveFile, ATransformationActivatedBeforeARestartIsStillOwnedAtItsStar) {
    const auto hall = [&](devserver::DevWorld& world) {
        Reader r(*find(send(world, 11, 1), 11, 1));
        OwnedHall out;
        out.inUse = r.u8();
        const int count = r.u8();
        for (int k = 0; k < count; ++k) {
            const int id = r.u8();
            auto& row = out.rows[id];
            row.first = r.u8();
            const int positions = r.u8();
            for (int j = 0; j < positions; ++j) {
                const int pos = r.u8();
                row.second[pos] = r.u8();
            }
        }
        return out;
    };
    const auto tokens = [](devserver::DevWorld& world, std::int32_t role) {
        int n = 0;
        for (const auto& s : world.items().bagOf(role)) n += s.itemId == 50220 ? s.count : 0;
        return n;
    };
    const OwnedHall raised{1, {{1, {1, {{2, 1}}}}}};
    std::int32_t roleId = 0;
    {
        auto world = open();
        logIn(*world, "changer01");
        roleId = Reader(send(*world, 255, 2, Body().str("化形客").i8(0).i8(1).i8(1).i8(1).str("corvel")).at(0)).i32();
        send(*world, 255, 5, Body().i32(roleId).str("corvel"));
        send(*world, 9, 1, Body().u8(7).u8(0).str("@soul items"));
        ASSERT_EQ(tokens(*world, roleId), 20);
        ASSERT_NE(find(send(*world, 11, 2, Body().u8(1).u8(0).bytes()), 11, 2), nullptr);
        send(*world, 11, 3, Body().u8(1).bytes());
        send(*world, 11, 4, Body().u8(1).u8(2).u8(0).bytes());
        ASSERT_EQ(hall(*world), raised);
    }
    clock += 3600;
    auto world = open();
    logIn(*world, "changer01");
    send(*world, 255, 5, Body().i32(roleId).str("corvel"));
    EXPECT_EQ(hall(*world), raised) << "owned, in use and raised at position 2 as before the restart";
    EXPECT_EQ(tokens(*world, roleId), 19) << "the bag that paid for the activation";
    const Frames next = send(*world, 11, 2, Body().u8(1).u8(0).bytes());
    ASSERT_NE(find(next, 11, 2), nullptr);
    Reader r(*find(next, 11, 2));
    EXPECT_EQ(r.u8(), 1) << "the second star taken";
    EXPECT_EQ(r.u8(), 1);
    EXPECT_EQ(r.u8(), 2) << "star 2, not a first activation again";
    EXPECT_EQ(tokens(*world, roleId), 17) << "the second star's two tokens";
}

// A name that looks like a statement is kept as the name it is.
TEST_F(SaveFile, ANameIsKeptAsAValueNeverAsStatementText) {
    const std::string name = "O'Q\");--";
    {
        auto world = open();
        logIn(*world, "a'; DROP TABLE roles;--");
        ASSERT_EQ(Reader(send(*world, 255, 2, Body().str(name).i8(0).i8(1).i8(1).i8(1).str("corvel")).at(0)).i32() > 0,
                  true);
    }
    auto world = open();
    logIn(*world, "a'; DROP TABLE roles;--");
    const RoleList list = roleList(*world);
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.roles[0].name, name);
}

TEST_F(SaveFile, AFolderAnotherWorldHoldsAndAFileThatIsNoSaveFileAreRefused) {
    {
        auto first = open();
        try {
            open();
            ADD_FAILURE() << "a second world on the same folder";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("another development server"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(folder.path().string()), std::string::npos) << e.what();
        }
    }
    EXPECT_NO_THROW(open()) << "free again once the first is gone";
    const auto file = folder.path() / devserver::kSaveFileName;
    std::filesystem::remove(file);
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
    std::ofstream(file) << "not a database, only some words that fill a page of a file well past its header";
    try {
        open();
        ADD_FAILURE() << "a file that is no save file";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace devservertest
