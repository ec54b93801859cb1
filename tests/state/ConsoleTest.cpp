// The developer console of the debug build: where it listens, its commands,
// the GM command on the game connection, and what it refuses.
#include <gtest/gtest.h>

#ifndef NDEBUG

#include <string>
#include <vector>

#include "gamecore/model/GameModel.h"
#include "native/console/DevConsole.h"
#include "outside/yunyingtimemodel.h"
#include "tests/state/ConsoleClient.h"
#include "tests/state/StateTest.h"

namespace {

using statetest::Body;
using statetest::ConsoleClient;
using statetest::SentFrame;
using statetest::StateTest;

// Boots the application to the login state with a console configured, then talks to it over real
// TCP connections from the test thread. A test sends a line through ConsoleClient and waits for
// the answer while the pollers run, so console and client take turns on one thread. Effects on the
// game are read from the captured frames, the models and the current state. The console pointer
// can be null after start-up, which is why it is asserted before the port is used.
class Console : public StateTest {
protected:
    // Start-up with the console on a free port ("0") and the given host.
    native::DevConsole* start(const std::string& host = "") {
        useAppConfig(R"("dbg_port": "0")" + (host.empty() ? std::string() : R"(, "dbg_host": ")" + host + "\""));
        bootToLogin();
        return application::console();
    }
};

TEST_F(Console, ListensOnTheLoopbackAddressWhenNoHostIsGiven) {
    for (const char* host : {"", "127.0.0.1"}) {
        SCOPED_TRACE(host);
        resetAll();
        auto* console = start(host);
        ASSERT_NE(console, nullptr);
        ASSERT_TRUE(console->isListening());
        // Port "0" lets the system pick a free port, so port() has to report the one really bound;
        // the client could not connect to 0.
        ASSERT_NE(console->port(), 0);
        ConsoleClient client(console->port());
        client.send("help\n");
        // The help line and one line per command.
        const std::string help = client.answer(13);
        EXPECT_NE(help.find("help: "), std::string::npos) << help;
        EXPECT_NE(help.find("gm: gm command"), std::string::npos) << help;
        // The leading newline ties a match to the start of a line, as answer() joins lines with
        // newlines. Eleven names here plus help and gm make the 13 lines read above.
        for (const char* command : {"\nactivity: ", "\nwindows: ", "\nopen: ", "\nclose: ", "\nshot: ", "\nshown: ",
                                    "\nwidgets: ", "\ntap: ", "\ntype: ", "\nkey: ", "\ndrag: "}) {
            EXPECT_NE(help.find(command), std::string::npos) << help;
        }
    }
}

TEST_F(Console, WithoutAUsablePortOrHostThereIsNoConsole) {
    // In order: no port at all, a port above 65535, digits followed by letters, and a host that
    // does not parse.
    for (const char* config : {R"("dbg_host": "127.0.0.1")", R"("dbg_port": "70000")", R"("dbg_port": "12ab")",
                               R"("dbg_port": "0", "dbg_host": "not-an-address")"}) {
        SCOPED_TRACE(config);
        resetAll();
        useAppConfig(config);
        bootToLogin();
        EXPECT_EQ(application::console(), nullptr);
        EXPECT_EQ(stateId(), "loginState") << "start-up goes on";
    }
}

TEST_F(Console, TheGmCommandSendsAGmChatMessageOnChannelSeven) {
    auto* console = start();
    ASSERT_NE(console, nullptr);
    ConsoleClient client(console->port());
    client.send("gm @level 99\n");
    EXPECT_EQ(client.answer(), "sent");
    EXPECT_EQ(capture->sentOf(9, 1), (std::vector<SentFrame>{{9, 1, Body().u8(7).u8(0).str("@level 99")}}));

    // The carriage return must not count as an argument: the command sees an empty one, answers
    // with its usage and sends no second frame.
    client.send("gm\r\n");
    EXPECT_EQ(client.answer(), "usage: gm <command>");
    EXPECT_EQ(capture->sentOf(9, 1).size(), 1u);
}

TEST_F(Console, TheActivityCommandPutsAnActivityIntoTheClientsSchedule) {
    auto* console = start();
    ASSERT_NE(console, nullptr);
    ConsoleClient client(console->port());
    client.send("activity 27 600 2\n");
    EXPECT_EQ(client.answer(), "activity 27 on for 600 s");
    const auto record = yunyingtimemodel::instance().getYunyingById(27);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->conf, 2);
    ASSERT_TRUE(record->endTime);
    // The end time is server time plus the 600 s given; one second of tolerance covers the time
    // spent polling for the answer.
    EXPECT_NEAR(*record->endTime - GameModel::instance().getServerTimeStamp(), 600.0, 1.0);
    // No arguments, no duration, an id that is no number, and a negative duration. Zero is not
    // among them: it is valid and ends the activity.
    for (const char* bad : {"activity\n", "activity 27\n", "activity x 5\n", "activity 27 -1\n"}) {
        client.send(bad);
        EXPECT_EQ(client.answer(), "usage: activity <id> <seconds> [row] [index]") << bad;
    }
    client.send("activity 27 0\n");
    EXPECT_EQ(client.answer(), "activity 27 ended");
    EXPECT_FALSE(yunyingtimemodel::instance().getYunyingById(27));
    EXPECT_TRUE(capture->sent().empty()) << "nothing goes to the server";
}

TEST_F(Console, RunIsNotACommandAndRunsNothing) {
    auto* console = start();
    ASSERT_NE(console, nullptr);
    ConsoleClient client(console->port());
    client.send("run os.exit()\n");
    EXPECT_EQ(client.answer(), "unknown command: run");
    client.send("help\n");
    const std::string help = client.answer(7);
    EXPECT_EQ(help.find("run"), std::string::npos) << help;
    EXPECT_TRUE(capture->sent().empty());
    EXPECT_EQ(stateId(), "loginState");
}

TEST_F(Console, AnOverlongLineClosesThatConnectionOnly) {
    auto* console = start();
    ASSERT_NE(console, nullptr);
    ConsoleClient flooder(console->port());
    ConsoleClient other(console->port());
    // No newline is sent, so the console has to act on the length alone, 100 bytes past its limit.
    flooder.send(std::string(native::DevConsole::kMaxLineBytes + 100, 'x'));
    EXPECT_TRUE(flooder.closedByPeer());
    other.send("gm @hp 1\n");
    EXPECT_EQ(other.answer(), "sent");
}

TEST_F(Console, ADeferredAnswerGoesOnceToTheClientThatAskedWhileItIsThere) {
    auto* console = start();
    ASSERT_NE(console, nullptr);
    // The handler stores its Reply here, so the test decides when, and in which condition of the
    // connection, it is called.
    std::vector<native::DevConsole::Reply> replies;
    console->addDeferredCommand("later", "answers later",
                                [&](const std::string&, native::DevConsole::Reply reply) { replies.push_back(reply); });
    ConsoleClient asker(console->port());
    ConsoleClient other(console->port());
    asker.send("later\n");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return replies.size() == 1; }));
    EXPECT_EQ(asker.arrived(), "") << "nothing until the reply";
    replies[0]("done");
    // Called before anything is read, so a second answer would show up in the arrived() check
    // after "done" is taken.
    replies[0]("again");
    EXPECT_EQ(asker.answer(), "done");
    EXPECT_EQ(asker.arrived(), "") << "a reply answers once";
    EXPECT_EQ(other.arrived(), "") << "only the client that asked";

    // The client goes before the answer: it goes nowhere.
    asker.send("later\n");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return replies.size() == 2; }));
    asker.disconnect();
    // The count drops from 2 to 1 when the console has noticed the disconnect; before that, the
    // reply would still find a connection.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return console->connectionCount() == 1; }));
    replies[1]("too late");

    // The console goes before the answer: nothing is touched.
    other.send("later\n");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return replies.size() == 3; }));
    application::stop();
    EXPECT_EQ(application::console(), nullptr);
    // This Reply outlives the console it came from, so calling it must not reach into the console.
    replies[2]("after the console");
    EXPECT_TRUE(other.closedByPeer());
}

}  // namespace

#endif  // NDEBUG
