// The registration of every feature model's handlers: the fixed order of the
// table, once per run, a failing row that does not stop the others, and the
// pairs each row takes.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/Log.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "gamecore/register/PacketRegister.h"
#include "gamecore/systems/bossbuff/model/bossbuffmodel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/fabaoMagic/model/fabaoMagicmodel.h"
#include "gamecore/systems/festivalActivity/model/FestivalLuckyModel.h"
#include "gamecore/systems/jingyanlun/model/jingyanlunmodel.h"
#include "native/net/NetPacket.h"
#include "native/system/SystemHelpers.h"
#include "tests/register/RegistrationTables.h"

namespace {

using Pair = std::pair<int, int>;

// Every pair that has a handler.
std::set<Pair> registeredPairs() {
    std::set<Pair> out;
    for (int sys = 0; sys < 256; ++sys) {
        for (int sub = 0; sub < 256; ++sub) {
            if (PacketDispatcher::hasHandler(sys, sub)) out.insert({sys, sub});
        }
    }
    return out;
}

class Registration : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override {
        reset();
        GameModel::instance().fini();
        Popup::destroyAll();
        NetManager::instance().reset();
    }
    static void reset() {
        PacketDispatcher::reset();
        PacketRegister::reset();
        Log::silencePrint();
    }
};

// Whether (4, 1) reaches the buff controller: an add for an entity out of
// view only loads the boss-shield sheet, which the display records.
bool buffAddReachesBuffCC() {
    bossbuffmodel::instance().fini();
    std::vector<std::uint8_t> header(8 + 4 * 4, 0);
    header[0] = 0x2a;  // handle 42, in no registry
    auto packet = native::NetPacket::incoming(9, 4, 1, header);
    PacketDispatcher::dispather(4, 1, ProtocolArgs({}, &packet));
    const bool reached = bossbuffmodel::instance().first();
    bossbuffmodel::instance().fini();
    return reached;
}

TEST_F(Registration, TheTableHoldsItsRowsInTheirFixedOrder) {
    const auto& rows = PacketRegister::rows();
    ASSERT_EQ(rows.size(), regtest::kRegistrationTable.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [model, method] = regtest::kRegistrationTable[i];
        EXPECT_EQ(rows[i].model, model) << "row " << i + 1;
        EXPECT_EQ(rows[i].method, method) << "row " << i + 1;
    }
}

TEST_F(Registration, EveryRowTakesExactlyItsPairsAndNoPairTwice) {
    PacketRegister::registerAllProtocol();
    std::set<Pair> expected;
    for (const auto& r : regtest::kRowPairs) {
        for (int sub : r.subs) {
            EXPECT_TRUE(expected.insert({r.sys, sub}).second)
                << "row " << r.row << " repeats (" << r.sys << ", " << sub << ")";
        }
    }
    EXPECT_EQ(expected.size(), 610u);
    const auto actual = registeredPairs();
    for (const auto& p : expected) {
        EXPECT_TRUE(actual.count(p)) << "no handler for (" << p.first << ", " << p.second << ")";
    }
    for (const auto& p : actual) {
        EXPECT_TRUE(expected.count(p)) << "unexpected handler for (" << p.first << ", " << p.second << ")";
    }
    for (int sub = 2; sub <= 8; ++sub) EXPECT_FALSE(PacketDispatcher::hasHandler(255, sub)) << sub;
}

TEST_F(Registration, TheOutsideModelsRegisterNothing) {
    ASSERT_EQ(regtest::kOutsideRows.size(), 57u);
    const auto& rows = PacketRegister::rows();
    for (int row : regtest::kOutsideRows) rows.at(static_cast<std::size_t>(row - 1)).call();
    EXPECT_TRUE(registeredPairs().empty());
}

TEST_F(Registration, ASecondCallRegistersNothingAndTheFirstHandlersStay) {
    PacketRegister::registerAllProtocol();
    ASSERT_TRUE(PacketRegister::hasRegistered());
    const auto before = registeredPairs();
    // The second wave has raised the counter that row 38 sets to 0: a second
    // run of the table would put it back.
    jingyanlunmodel::instance().enterBack = 3;
    PacketRegister::registerAllProtocol();
    EXPECT_EQ(jingyanlunmodel::instance().enterBack, 3);
    EXPECT_EQ(registeredPairs(), before);

    EXPECT_TRUE(buffAddReachesBuffCC());
}

TEST_F(Registration, AFailingRowIsLoggedAndTheRestRun) {
    static std::vector<int> ran;
    ran.clear();
    const std::vector<PacketRegister::Row> table = {
        {"First", "init", [] { ran.push_back(1); }},
        {"Broken", "registerProtocol",
         [] {
             ran.push_back(2);
             throw std::runtime_error("bad table");
         }},
        {"Strange", "init",
         [] {
             ran.push_back(3);
             throw 7;
         }},
        {"Last", "init", [] { ran.push_back(4); }},
    };
    native::ScopedLogCapture log;
    EXPECT_EQ(PacketRegister::runRows(table), 2);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4})) << "in the table's order";
    EXPECT_TRUE(log.contains("Broken registerProtocol failed: bad table")) << log.text();
    EXPECT_TRUE(log.contains("Strange init failed")) << log.text();
}

TEST_F(Registration, RegistrationSetsTheFlagsItsRowsName) {
    jingyanlunmodel::instance().enterBack = 5;
    fabaoMagicmodel::instance().setAction(false);
    FestivalLuckyModel::instance().setFirstLuckyData(false);
    PacketRegister::registerAllProtocol();
    EXPECT_EQ(jingyanlunmodel::instance().enterBack, 0);
    EXPECT_TRUE(fabaoMagicmodel::instance().getAction());
    EXPECT_TRUE(FestivalLuckyModel::instance().isFirstLuckyData());
}

// Received messages reach the handlers of the rows: the decoders read them and
// the handlers registered by the table run.
TEST_F(Registration, ReceivedMessagesReachTheirRowsHandlers) {
    loadAllProtocols();
    PacketRegister::registerAllProtocol();
    auto body = [](std::initializer_list<std::uint32_t> words) {
        std::vector<std::uint8_t> b;
        for (auto w : words) {
            for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(w >> (8 * i)));
        }
        return b;
    };
    // (26, 8): server time, a second value, the server-open day, a fourth.
    auto serverTime = native::NetPacket::incoming(1, 26, 8, body({86400, 0, 12, 0}));
    PacketDispatcher::do_game_logic(26, 8, serverTime);
    EXPECT_DOUBLE_EQ(GameModel::instance().getServerTimeStamp(), 86400.0);
    EXPECT_EQ(FuliModel::instance().getServerOpenDay(), std::optional<int>(12));

    // (0, 10): the heartbeat reply syncs the clock too.
    auto heartbeat = native::NetPacket::incoming(2, 0, 10, body({90000}));
    PacketDispatcher::do_game_logic(0, 10, heartbeat);
    EXPECT_DOUBLE_EQ(GameModel::instance().getServerTimeStamp(), 90000.0);

    // (0, 64): signed in elsewhere: the popup that leads back to the login screen.
    auto elsewhere = native::NetPacket::incoming(3, 0, 64, {});
    PacketDispatcher::do_game_logic(0, 64, elsewhere);
    EXPECT_NE(Popup::findByKey(NetManager::kPopupKey), nullptr);

    // (4, 1): the buff controller's handler.
    EXPECT_TRUE(buffAddReachesBuffCC());
}

}  // namespace
