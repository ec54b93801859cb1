// The development server's world without sockets: the account service's
// replies, the login and role messages with their refusals, the entry into
// the world, the reconnect, the clock messages and unreadable messages.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "gamecore/struct/PlayerPropertyRows.h"
#include "tests/devserver/DevWorldTestSupport.h"

namespace devservertest {
namespace {

using devserver::kServerListPath;
using Ids = std::vector<std::pair<int, int>>;
using Json = nlohmann::json;

using AccountService = WorldTest;

// No login precedes this request, so the account service hears the account's name here for the
// first time. Fields that depend on an account's past, the last server and the servers with roles,
// must still be present and hold empty strings: `at` throws on an absent key, which would fail the
// test.
TEST_F(AccountService, ServerListOfANewAccount) {
    const Json reply = get(kServerListPath, "account=dev01&pw=123456&game_id=0&plat_id=0&ditch_id=0");
    EXPECT_EQ(reply.at("status"), 1);
    EXPECT_EQ(reply.at("account"), "dev01");
    EXPECT_EQ(reply.at("total_server_num"), 3);
    EXPECT_EQ(reply.at("last_server_id"), "");
    EXPECT_EQ(reply.at("dau_server_all"), "");
    EXPECT_EQ(reply.at("tuijian_server"), "2");
    EXPECT_EQ(reply.at("server_addr"), "127.0.0.1");
    EXPECT_EQ(reply.at("login_port"), 18701);
    EXPECT_FALSE(reply.contains("is_inner_account")) << "no internal accounts: blocked servers stay blocked";

    const Json& list = reply.at("server_list");
    ASSERT_EQ(list.size(), 3u);
    struct Expected {
        const char* id;
        int index;
        int state;
        const char* name;  // percent-encoded UTF-8
    };
    // Names are compared in their percent-encoded form, as the reply carries them; nothing here
    // decodes them. The states are the same numbers the server state request returns for these ids
    // further down.
    const Expected expected[] = {
        {"1", 1, 3, "%E5%BC%80%E5%8F%91%E4%B8%80%E6%9C%8D"},  // 开发一服, smooth
        {"2", 2, 5, "%E5%BC%80%E5%8F%91%E4%BA%8C%E6%9C%8D"},  // 开发二服, new
        {"3", 3, 4, "%E5%BC%80%E5%8F%91%E4%B8%89%E6%9C%8D"},  // 开发三服, under maintenance
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Json& e = list[i];
        EXPECT_EQ(e.at("server_id"), expected[i].id);
        EXPECT_EQ(e.at("merge_id"), expected[i].id);
        EXPECT_EQ(e.at("index"), expected[i].index);
        EXPECT_EQ(e.at("status"), expected[i].state);
        EXPECT_EQ(e.at("name"), expected[i].name);
        EXPECT_EQ(e.at("ip"), "127.0.0.1");
        EXPECT_EQ(e.at("port"), 18701);
        EXPECT_TRUE(e.at("onlinedate").is_string());
    }
}

// Having a role and having entered with it are recorded separately. The account enters the world
// on server 1 but only creates a role on server 2, so both ids are listed while the last server
// stays 1, even though the login to server 2 came later.
TEST_F(AccountService, ServerListNamesTheServersWithRolesAndTheLastOneEntered) {
    logIn("dev01", 1);
    const auto [id, result] = create("青云子");
    ASSERT_EQ(result, 0);
    // Entering is answered with a long run of frames, of which the result comes first, hence
    // `front()` and no comparison of the whole list.
    ASSERT_EQ(ids(send(255, 5, Body().i32(id).str("corvel"))).front(), (std::pair<int, int>{255, 5}));
    logIn("dev01", 2);
    ASSERT_EQ(create("白衣客").second, 0);

    const Json reply = get(kServerListPath, "account=dev01&pw=123456");
    EXPECT_EQ(reply.at("dau_server_all"), "1,2");
    EXPECT_EQ(reply.at("last_server_id"), "1");
    // Another account sees its own.
    EXPECT_EQ(get(kServerListPath, "account=dev02&pw=123456").at("dau_server_all"), "");
}

// Two kinds of refusal are told apart: 2 for an account or server id that is absent, malformed or
// not listed, and 3 for a listed server that is under maintenance.
TEST_F(AccountService, RefusedRequestsAnswerAStatusOtherThanOne) {
    const std::string longName(65, 'a');
    struct Case {
        const char* path;
        std::string query;
        int status;
    };
    const Case cases[] = {
        {kServerListPath, "pw=123456", 2},
        {kServerListPath, "account=&pw=123456", 2},
        {kServerListPath, "account=" + longName, 2},
        {kServerListPath, "account=%FF%FE", 2},  // not UTF-8
        {devserver::kLoginServerPath, "account=dev01&serverid=9", 2},
        {devserver::kLoginServerPath, "account=dev01&serverid=x", 2},
        {devserver::kLoginServerPath, "serverid=1", 2},
        {devserver::kLoginServerPath, "account=dev01&serverid=3", 3},  // under maintenance
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const Json reply = get(c.path, c.query);
        EXPECT_EQ(reply.at("status"), c.status);
        // A successful login request returns its key in the field `pw`, so a refusal must not have
        // that field at all.
        EXPECT_FALSE(reply.contains("pw"));
    }
}

// The account is sent with an encoded space and named with a plain one in the later `loginKey`
// call. Both mean the same account, so the differing keys show that a second request replaces the
// key and does not repeat it.
TEST_F(AccountService, LoginServerRequestIssuesANewKeyEachTime) {
    const Json reply =
        get(devserver::kLoginServerPath, "account=dev%2001&pw=123456&serverid=1&plat_id=0&ditch_id=0&game_num=0.00.00");
    EXPECT_EQ(reply.at("status"), 1);
    // Despite its name this field is not the password from the query but the newly issued key: 16
    // lowercase hexadecimal digits, which the login server then expects as the password.
    const std::string key = reply.at("pw");
    EXPECT_EQ(key.size(), 16u);
    EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(reply.at("is_gm"), 0);
    EXPECT_EQ(reply.at("vip_level_by_chat"), 15);
    for (const char* k : {"chat_level", "world_chat_level", "team_chat_level", "guild_chat_level",
                          "vip_world_chat_level", "vip_guild_chat_level", "vip_team_chat_level", "vip_chat_level"}) {
        EXPECT_EQ(reply.at(k), 1) << k;
    }
    EXPECT_NE(loginKey("dev 01", 1), key);
}

// Ordinals count from 1, and a page covers `length` ordinals from `beginIndex`, cut down to the
// servers that exist. Begin -5 with length 7 covers -5 to 1 and so yields only server 1; begin 3
// with length 10 covers 3 to 12 and yields only server 3. A page past the end, or of length 0, is
// an empty list with status 1 and not an error.
TEST_F(AccountService, ServerPagesByOrdinal) {
    struct Case {
        std::string query;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {"plat_id=0&ditch_id=0&account=dev01&beginIndex=1&length=10", {"1", "2", "3"}},
        {"beginIndex=2&length=1", {"2"}},
        {"beginIndex=3&length=10", {"3"}},
        {"beginIndex=11&length=10", {}},
        {"beginIndex=-5&length=7", {"1"}},
        {"beginIndex=1&length=0", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const Json reply = get(devserver::kServerPagePath, c.query);
        EXPECT_EQ(reply.at("status"), 1);
        std::vector<std::string> got;
        for (const auto& e : reply.at("server_list")) got.push_back(e.at("server_id"));
        EXPECT_EQ(got, c.ids);
    }
    // A page the request cannot name is an HTTP failure: the client asks again later.
    for (const char* bad : {"beginIndex=1", "beginIndex=a&length=10", "beginIndex=1&length=-1",
                            "beginIndex=1&length=101", "beginIndex=1&length=99999999999"}) {
        SCOPED_TRACE(bad);
        // The HTTP status is checked here, not the `status` field of a JSON reply. The cases cover
        // an absent length, a begin that is no number, a negative length, a length of 101 and one
        // too large for 32 bits. Length 0 is not among them, since it is a valid empty page.
        EXPECT_EQ(world.http("GET", devserver::kServerPagePath, bad).status, 400);
    }
}

// Here `status` is the state of the server and not the success code 1 of the other replies. Whole
// objects are compared, so an extra field fails too: a server under maintenance has no `canEnter`
// at all, not one set to false. An unknown id and a missing one both give 0.
TEST_F(AccountService, ServerStateByServerId) {
    EXPECT_EQ(get(devserver::kServerStatePath, "serverid=1&plat_id=0&ditch_id=0&account=dev01"),
              (Json{{"status", 3}, {"canEnter", true}}));
    EXPECT_EQ(get(devserver::kServerStatePath, "serverid=2"), (Json{{"status", 5}, {"canEnter", true}}));
    EXPECT_EQ(get(devserver::kServerStatePath, "serverid=3"), (Json{{"status", 4}}));
    EXPECT_EQ(get(devserver::kServerStatePath, "serverid=0"), (Json{{"status", 0}}));
    EXPECT_EQ(get(devserver::kServerStatePath, ""), (Json{{"status", 0}}));
}

// The server list path appears here with POST: it is served for GET only, and with another method
// it falls into the same accepted answer as an unknown path.
TEST_F(AccountService, OtherRequestsAreAcceptedAndNotRead) {
    for (const auto& [method, path] : std::vector<std::pair<std::string, std::string>>{
             {"GET", "/dot/load"}, {"POST", "/bi/actions"}, {"POST", kServerListPath}, {"GET", "/"}}) {
        SCOPED_TRACE(path);
        const auto answer = world.http(method, path, "data=a|b|c&key=0123456789abcdef");
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body, "{}");
    }
    EXPECT_NE(logText().find("POST /bi/actions (accepted, not read)"), std::string::npos) << logText();
}

// Three secrets pass through the world in this test: the password in a query, the login key issued
// for the account and the reconnect key sent on entry. The session runs through all these steps
// before the log is read, so that a leak at one of them would show.
TEST_F(AccountService, TheLogNamesPathsOnlyAndNeverAKey) {
    get(kServerListPath, "account=dev01&pw=Secret-Pw-1&game_id=0&plat_id=0&ditch_id=0");
    const std::string key = loginKey("dev01", 2);
    logIn("dev01", 2);
    const auto [id, result] = create("青云子");
    const Frames entered = send(255, 5, Body().i32(id).str("corvel"));
    // The reconnect key travels in the second frame of the entry, right after the result.
    const std::string reconnectKey = Reader(entered.at(1)).str();

    const std::string log = logText();
    // The line break in the searched text matters: it shows that the log line ends with the path
    // and that no query follows it.
    EXPECT_NE(log.find("GET /login/first\n"), std::string::npos) << log;
    EXPECT_NE(log.find("GET /login/\n"), std::string::npos) << log;
    // The lone question mark catches a logged query whatever its parameters are. It also means
    // that no log line written during this test may contain a question mark for another reason.
    for (const std::string& secret : {std::string("Secret-Pw-1"), std::string("pw="), std::string("account="), key,
                                      reconnectKey, std::string("?")}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in\n" << log;
    }
}

// ---- the login and game servers ------------------------------------------------

using LoginServers = WorldTest;

// The cases change one thing at a time. The last two use the valid key, so results 7 and 5 come
// from the server id and not from the key. The account without an issued key sends an empty
// password, which must not count as equal to a key that does not exist.
TEST_F(LoginServers, LoginServerRefusals) {
    const std::string key = loginKey("dev01", 1);
    get(kServerListPath, "account=dev02");  // known, but never asked for a login key
    struct Case {
        const char* what;
        std::string account;
        std::string password;
        int serverId;
        int result;
    };
    const Case cases[] = {
        {"unknown account", "nobody", key, 1, 2},  {"wrong key", "dev01", "123456", 1, 1},
        {"empty key", "dev01", "", 1, 1},          {"no key issued", "dev02", "", 1, 1},
        {"server not listed", "dev01", key, 9, 7}, {"server under maintenance", "dev01", key, 3, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh connection per case keeps the outcome of one refusal from influencing the next.
        newConnection();
        const Frames reply = send(1, 0, Body().str(c.account).str(c.password).i32(c.serverId));
        ASSERT_EQ(ids(reply), (Ids{{1, 0}}));
        Reader r(reply.at(0));
        EXPECT_EQ(r.u8(), c.result);
        EXPECT_TRUE(r.done()) << "a refusal carries the result only";
    }
    // The key stays good for the already-online retry.
    newConnection();
    EXPECT_EQ(Reader(send(1, 0, Body().str("dev01").str(key).i32(1)).at(0)).u8(), 0);
    // This repeats the login on the same connection: an accepted login neither uses up the key nor
    // blocks another one.
    EXPECT_EQ(Reader(send(1, 0, Body().str("dev01").str(key).i32(1)).at(0)).u8(), 0);
}

// The second login step sends the account id from the first step together with the key. Three
// mismatches are tried: a wrong key, an empty key and an id that belongs to no account.
TEST_F(LoginServers, GameServerChecksTheKeyOfTheLastLogin) {
    const std::int32_t accountId = logIn("dev01");
    // A wrong key, an unknown account id: refused; the connection gets no role list.
    for (const auto& [id, key] : std::vector<std::pair<std::int32_t, std::string>>{
             {accountId, "0000000000000000"}, {accountId, ""}, {accountId + 1000, "x"}}) {
        newConnection();
        const Frames reply = send(255, 1, Body().i32(id).str(key));
        ASSERT_EQ(ids(reply), (Ids{{255, 1}}));
        EXPECT_EQ(Reader(reply.at(0)).u8(), 1);
        // A server is chosen after the refusal to show that the choice does not stand in for a
        // login: the role list still reports -1, which differs from the 0 of a logged-in account
        // without roles.
        send(255, 10, Body().i32(2).i32(2));
        const RoleList list = roleList();
        EXPECT_EQ(list.count, -1);
    }
}

// The login belongs to the connection. On a new one the role list reports -1, and creating a role
// or entering the world is refused with 254, a code that stands for the missing login and not for
// a bad name or role id.
TEST_F(LoginServers, EveryNewConnectionStartsWithoutALogin) {
    logIn("dev01");
    EXPECT_EQ(roleList().count, 0);
    newConnection();
    EXPECT_EQ(roleList().count, -1);
    EXPECT_EQ(create("青云子"), (std::pair<std::int32_t, int>{0, 254}));
    EXPECT_EQ(Reader(send(255, 5, Body().i32(100001).str("corvel")).at(0)).u8(), 254);
}

// An unlisted choice gets no reply, so the client is not told; the log is the only trace. The
// server chosen at login stays in force, and the next role is created there.
TEST_F(LoginServers, AServerChoiceOfAnUnlistedServerIsIgnored) {
    logIn("dev01", 1);
    EXPECT_TRUE(send(255, 10, Body().i32(77).i32(77)).empty());
    ASSERT_EQ(create("青云子").second, 0);
    EXPECT_EQ(world.roles("dev01", 1).size(), 1u) << "the role went to the server chosen before";
    EXPECT_NE(logText().find("server 77"), std::string::npos);
}

// ---- roles ----------------------------------------------------------------------

using Roles = WorldTest;

TEST_F(Roles, RoleListOfANewAccountIsEmptyWithItsTrailingFields) {
    const std::int32_t accountId = logIn("dev01");
    const RoleList list = roleList();
    EXPECT_EQ(list.accountId, accountId);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.defaultRole, 0);
    EXPECT_EQ(list.leastJob, 1);
    EXPECT_EQ(list.camps, 0x0007);
}

TEST_F(Roles, CreatedRolesAreListedInOrderOnTheirServerOnly) {
    logIn("dev01", 2);
    // The numbers after the name are sex, job and camp. The second role uses 1, 2 and 3, which all
    // differ, so two fields swapped on the way into the list would be noticed.
    const auto first = create("青云子", 0, 1, 1);
    const auto second = create("月华仙", 1, 2, 3);
    ASSERT_EQ(first.second, 0);
    ASSERT_EQ(second.second, 0);
    EXPECT_GT(second.first, first.first);

    const RoleList list = roleList();
    // The count has to be asserted before the entries are read by index; with fewer roles the
    // lines below would read past the end.
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(list.roles[0].id, first.first);
    EXPECT_EQ(list.roles[0].name, "青云子");
    EXPECT_EQ(list.roles[0].icon, 1);
    EXPECT_EQ(list.roles[0].sex, 0);
    EXPECT_EQ(list.roles[0].level, 1);
    EXPECT_EQ(list.roles[0].job, 1);
    EXPECT_EQ(list.roles[0].camp, 1);
    EXPECT_EQ(list.roles[1].name, "月华仙");
    EXPECT_EQ(list.roles[1].sex, 1);
    EXPECT_EQ(list.roles[1].job, 2);
    EXPECT_EQ(list.roles[1].camp, 3);
    EXPECT_EQ(list.leastJob, 3) << "job 3 has no role yet";

    // Two more logins change one part at a time, first the server and then the account. Both lists
    // are empty, so a role is listed only for the pair of account and server it was made with.
    logIn("dev01", 1);
    EXPECT_EQ(roleList().count, 0);
    logIn("dev02", 2);
    EXPECT_EQ(roleList().count, 0);
}

// One attempt to create a role and the result code it must get. `what` describes the case in the
// test output and is not sent.
struct CreateCase {
    const char* what;
    std::string name;
    int sex, job, camp;
    int result;
};
// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// `CreateCase`. Without it a failing case would be printed as raw bytes.
void PrintTo(const CreateCase& c, std::ostream* os) {
    *os << c.what;
}

// `WithParamInterface` adds `GetParam` to a fixture that already is a GoogleTest fixture;
// `TestWithParam` would bring in a second `testing::Test` base.
class RoleCreation : public WorldTest, public ::testing::WithParamInterface<CreateCase> {};

// A first role is created before the case runs, which makes its name taken for the collision case
// and gives the later count a base: two roles after a success, still one after a refusal. A
// refusal also returns the role id 0.
TEST_P(RoleCreation, ResultCode) {
    logIn("dev01");
    ASSERT_EQ(create("青云子").second, 0);  // taken from now on
    const CreateCase& c = GetParam();
    const auto [id, result] = create(c.name, c.sex, c.job, c.camp);
    EXPECT_EQ(result, c.result);
    if (result == 0) {
        EXPECT_GT(id, 0);
        EXPECT_EQ(roleList().count, 2);
    } else {
        EXPECT_EQ(id, 0);
        EXPECT_EQ(roleList().count, 1) << "a refused creation makes no role";
    }
}

// Name length counts bytes of UTF-8, not characters: 2 to 19 are accepted. Six Chinese characters
// take 18 bytes and pass, seven take 21 and fail. The broken UTF-8 name is two bytes long, so it
// is refused for its encoding and not for its length. Codes: 244 for the name's form, 250 for a
// taken name, 248 for sex, 245 for job, 246 for camp. The sex, job and camp cases use a free,
// valid name so that no other check can answer first.
INSTANTIATE_TEST_SUITE_P(
    Names, RoleCreation,
    ::testing::Values(
        CreateCase{"two bytes", "ab", 0, 1, 1, 0}, CreateCase{"19 bytes", std::string(19, 'x'), 0, 1, 1, 0},
        CreateCase{"six Chinese characters", "一二三四五六", 1, 1, 1, 0}, CreateCase{"empty", "", 0, 1, 1, 244},
        CreateCase{"one byte", "a", 0, 1, 1, 244}, CreateCase{"20 bytes", std::string(20, 'x'), 0, 1, 1, 244},
        CreateCase{"seven Chinese characters", "一二三四五六七", 0, 1, 1, 244},
        CreateCase{"not UTF-8", "\xE4\xB8", 0, 1, 1, 244}, CreateCase{"a control character", "ab\ncd", 0, 1, 1, 244},
        CreateCase{"a backslash", "ab\\cd", 0, 1, 1, 244}, CreateCase{"taken", "青云子", 0, 1, 1, 250},
        CreateCase{"sex 2", "白衣客", 2, 1, 1, 248}, CreateCase{"sex -1", "白衣客", -1, 1, 1, 248},
        CreateCase{"job 0", "白衣客", 0, 0, 1, 245}, CreateCase{"job 4", "白衣客", 0, 4, 1, 245},
        CreateCase{"camp 0", "白衣客", 0, 1, 0, 246}, CreateCase{"camp 4", "白衣客", 0, 1, 4, 246}));

TEST_F(Roles, NamesAreUniqueAcrossAccountsAndServers) {
    logIn("dev01", 1);
    ASSERT_EQ(create("青云子").second, 0);
    logIn("dev02", 2);
    EXPECT_EQ(create("青云子").second, 250);
    // The same name with one more character is accepted, so whole names are compared and not their
    // beginnings.
    EXPECT_EQ(create("青云子2").second, 0);
}

// The limit counts the roles of an account on one server. The fourth name is refused with 251 and
// then accepted on the other server, which also shows that a refused creation does not reserve its
// name.
TEST_F(Roles, ThreeRolesPerServerAtMost) {
    logIn("dev01", 2);
    for (const char* name : {"甲一", "乙二", "丙三"}) ASSERT_EQ(create(name).second, 0) << name;
    EXPECT_EQ(create("丁四").second, 251);
    logIn("dev01", 1);
    EXPECT_EQ(create("丁四").second, 0);
}

TEST_F(Roles, DeletingFreesTheNameAndOnlyOwnRolesGo) {
    logIn("dev01");
    const std::int32_t id = create("青云子").first;
    logIn("dev02");
    Frames reply = send(255, 3, Body().i32(id));
    ASSERT_EQ(ids(reply), (Ids{{255, 3}}));
    Reader other(reply.at(0));
    EXPECT_EQ(other.i32(), id);
    // The result is a signed byte, read with `i8`; `u8` would turn -7 into 249.
    EXPECT_EQ(other.i8(), -7);
    // Code 250 proves that the refused deletion left the role in place: its name is still taken,
    // even for the account that tried to delete it.
    EXPECT_EQ(create("青云子").second, 250);

    logIn("dev01");
    Reader mine(send(255, 3, Body().i32(id)).at(0));
    EXPECT_EQ(mine.i32(), id);
    EXPECT_EQ(mine.i8(), 0);
    EXPECT_EQ(roleList().count, 0);
    EXPECT_EQ(create("青云子").second, 0);
}

TEST_F(Roles, RandomNamesAreFreeNamesUntilNoneIsLeft) {
    // Every free name of a sex is handed out once and taken by a new role
    // (three per account), until there is none.
    int created = 0;
    // `created` runs on across both sexes. The first sex ends at 64 roles, so the second starts
    // within the account that holds the 64th and continues with its second role; the next login
    // comes at 66.
    for (int sex : {0, 1}) {
        SCOPED_TRACE(sex);
        std::set<std::string> seen;
        for (;;) {
            // This bound ends the loop if the world never reports that its names have run out.
            ASSERT_LT(seen.size(), 200u) << "the names never ran out";
            // Every third role moves on to a new account, because a fourth on the same server
            // would be refused with 251 and stop the test early.
            if (created % 3 == 0) logIn("rnd" + std::to_string(created / 3), 1);
            const Frames reply = send(255, 6, Body().u8(static_cast<std::uint8_t>(sex)));
            ASSERT_EQ(ids(reply), (Ids{{255, 6}}));
            Reader r(reply.at(0));
            const int result = r.u8();
            EXPECT_EQ(r.u8(), sex);
            const std::string name = r.str();
            EXPECT_TRUE(r.done());
            // Running out is reported with 247, the sex echoed and an empty name; the name field
            // is still present and has to be read before the frame counts as done.
            if (result != 0) {
                EXPECT_EQ(result, 247);
                EXPECT_EQ(name, "");
                break;
            }
            EXPECT_TRUE(seen.insert(name).second) << name << " was handed out twice";
            // Creating the role is what takes the name out of the free ones, so it has to happen
            // before the next request.
            ASSERT_EQ(create(name, sex).second, 0) << name;
            ++created;
        }
        // Names are unique across the whole world, and the second sex still finds 64 free ones
        // after the first has used up its own. The two sets therefore do not overlap.
        EXPECT_EQ(seen.size(), 64u);
    }
    // The value 5 is no sex: the answer is 248, the code role creation gives for the same mistake,
    // with the value sent back unchanged.
    const Frames bad = send(255, 6, Body().u8(5));
    Reader r(bad.at(0));
    EXPECT_EQ(r.u8(), 248);
    EXPECT_EQ(r.u8(), 5);
}

// Jobs 1 and 3 have a role each, so the job answer names 2, the only one without. In both replies
// a result byte comes before the value.
TEST_F(Roles, JobAndCampRequests) {
    logIn("dev01");
    ASSERT_EQ(create("甲一", 0, 1).second, 0);
    ASSERT_EQ(create("乙二", 0, 3).second, 0);
    Reader job(send(255, 7).at(0));
    EXPECT_EQ(job.u8(), 0);
    EXPECT_EQ(job.u8(), 2);
    Reader camp(send(255, 8).at(0));
    EXPECT_EQ(camp.u8(), 0);
    EXPECT_EQ(camp.u8(), 1);
}

// ---- the world --------------------------------------------------------------------

using World = WorldTest;

TEST_F(World, EnteringSendsTheResultTheKeyTheSceneTheHeroAndTheTime) {
    logIn("dev01", 2);
    const std::int32_t id = create("青云子").first;
    const Frames frames = send(255, 5, Body().i32(id).str("corvel"));
    // The entry sends its frames in a fixed order. `withCreatures` adds the frames of the scene's
    // creatures to the opening four, and the remaining messages are appended after them. A message
    // added to the entry must be entered here at its exact place.
    Ids expected = withCreatures({{255, 5}, {0, 61}, {0, 13}, {0, 3}});
    // The hero's god-equipment lists, the treasures (open state, activation states, list, formation), the open
    // world level, the fashion news, the welfare hall's sign state, level bits and offline result, the activity
    // states and the daily dungeon counts, the god-equipment gift's bought flag, the VIP state, the server time, the
    // hero's buffs (after the time they are counted from) and the chat demonstration (a world line, a marquee tip,
    // a tip). A new role has done no deed whose title it would hear of.
    expected.insert(expected.end(), {{7, 48}, {7, 50}, {33, 9}, {33, 6}, {33, 1}, {33, 5}, {179, 32}, {163, 4},
                                     {150, 1}, {150, 4}, {26, 120}, {26, 36}, {26, 115}, {151, 86}, {80, 1}, {26, 8}, {4, 4},
                                     {9, 1}, {9, 2}, {9, 2}});
    // An assertion and not an expectation, because the rest of the test picks frames by position,
    // from the front and from the back.
    ASSERT_EQ(ids(frames), expected);

    Reader result(frames[0]);
    EXPECT_EQ(result.u8(), 0);
    EXPECT_TRUE(result.done());

    Reader key(frames[1]);
    EXPECT_EQ(key.str().size(), 16u);
    EXPECT_TRUE(key.done());

    Reader scene(frames[2]);
    EXPECT_EQ(scene.u16(), 0);  // a world scene
    EXPECT_EQ(scene.u16(), devserver::kSceneId);
    EXPECT_EQ(scene.i32(), devserver::kSpawnX);
    EXPECT_EQ(scene.i32(), devserver::kSpawnY);
    EXPECT_EQ(scene.i32(), 0);
    EXPECT_TRUE(scene.done());

    // The hero message starts with an 8-byte handle and a 2-byte length, which is why 10 is
    // subtracted from the body size below: a body of 110 bytes would state 100.
    Reader hero(frames[3]);
    const std::uint64_t handle = hero.u64();
    EXPECT_EQ(handle, devserver::DevWorld::heroHandle(id));
    // Above 2^53 a double can no longer represent every integer, so a handle of this size has to
    // be kept as a 64-bit integer to stay exact.
    EXPECT_GT(handle, std::uint64_t{1} << 53);
    // The data length counts what follows the handle and itself.
    EXPECT_EQ(hero.u16(), frames[3].body.size() - 10);
    // Every row of the hero table in its wire type, in order.
    std::map<std::string, std::uint64_t> rows;
    // Nothing separates the rows, so one row read in the wrong width shifts everything after it;
    // the name and the final `done` would then fail as well. Signed values pass through 32 bits
    // unsigned, so a negative one is stored without sign extension. Doubles are kept as their raw
    // 64 bits and are not converted to a number.
    for (const auto& row : playerprops::kHeroRows) {
        if (row.wire == "int") {
            rows[std::string(row.field)] = static_cast<std::uint32_t>(hero.i32());
        } else if (row.wire == "uint") {
            rows[std::string(row.field)] = hero.u32();
        } else if (row.wire == "double") {
            rows[std::string(row.field)] = hero.u64();
        } else {
            // A row of another wire type consumes no bytes here, so this failure names the cause
            // of the mismatches that follow it.
            ADD_FAILURE() << row.field << " has the wire type " << row.wire;
        }
    }
    EXPECT_EQ(rows.at("id"), static_cast<std::uint32_t>(id));
    EXPECT_EQ(rows.at("level"), 1u);
    EXPECT_EQ(rows.at("modelId"), static_cast<std::uint64_t>(devserver::kMaleBody));
    EXPECT_EQ(rows.at("weaponModelId"), static_cast<std::uint64_t>(devserver::kHeroWeapon));
    EXPECT_EQ(hero.str(), "青云子");
    EXPECT_EQ(hero.u32(), kNow - devserver::kServerTimeBase) << "created in this second";
    EXPECT_EQ(hero.i32(), devserver::kPlatformId);
    EXPECT_TRUE(hero.done());

    // Counting from the end skips the creature frames, whose number this test does not fix. The
    // last five are (26, 8), (4, 4), (9, 1), (9, 2) and (9, 2), so a message added at the end of
    // the entry shifts this index.
    Reader time(frames[frames.size() - 5]);  // the server time, before the buffs and the three chat lines
    EXPECT_EQ(time.u32(), kNow - devserver::kServerTimeBase);
    EXPECT_EQ(time.u32(), 0u);
    // Server 2, the new one, opened at 10:00 (UTC+8) two days before the
    // world started at 12:00: its third day.
    EXPECT_EQ(time.u32(), 3u);
    EXPECT_EQ(time.u32(), 0u);
    EXPECT_TRUE(time.done());

    // Server frames are numbered one by one.
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i].series, frames[i - 1].series + 1);
}

// A world whose new roles were never away.
class FreshWorld : public WorldTest {
protected:
    // The plain fixture gives even a new role an offline result, as the entry test above expects
    // with (26, 120). Passing false turns that off, so that only time passed on the clock can
    // produce one.
    FreshWorld() : WorldTest(false) {}
    static bool hasOfflineResult(const Frames& frames) {
        const Ids all = ids(frames);
        return std::find(all.begin(), all.end(), std::pair<int, int>{26, 120}) != all.end();
    }
};

TEST_F(FreshWorld, OnlyARoleBackFromRealOfflineTimeGetsAnOfflineResult) {
    logIn("dev01", 2);
    const std::int32_t id = create("青云子").first;
    EXPECT_FALSE(hasOfflineResult(send(255, 5, Body().i32(id).str("corvel")))) << "a new role was never away";
    send(0, 2, Body().u32(1));  // a heartbeat: the last message, at the clock
    clock += 20;
    logIn("dev01", 2);
    EXPECT_FALSE(hasOfflineResult(send(255, 5, Body().i32(id).str("corvel")))) << "20 s away";
    // The entry after 20 seconds starts the count anew. The time reported below is therefore 7200
    // seconds and not the 7220 since the heartbeat.
    clock += 2 * 3600;
    logIn("dev01", 2);
    const Frames back = send(255, 5, Body().i32(id).str("corvel"));
    // This must be an assertion: the search below would otherwise return `end()`, which is then
    // dereferenced.
    ASSERT_TRUE(hasOfflineResult(back)) << "two hours away";
    const auto result = std::find_if(back.begin(), back.end(),
                                     [](const native::Frame& f) { return f.systemId == 26 && f.subId == 120; });
    Reader r(*result);
    r.i32();
    EXPECT_EQ(r.i32(), 1) << "the level before";
    EXPECT_EQ(r.i32(), 1) << "the level after";
    EXPECT_EQ(r.i32(), 2 * 3600) << "the hang-up time spent";
}

// Code 249 covers three cases: a role of another account, an id that no role has, and the
// account's own role while logged in to a different server.
TEST_F(World, EnteringWithARoleOfAnotherAccountOrServerIsRefused) {
    logIn("dev01", 2);
    const std::int32_t id = create("青云子").first;
    logIn("dev02", 2);
    // The first attempt checks that the refusal is a single frame, with no key, scene or hero
    // after it. The second repeats the request to read the code, so a refusal does not end the
    // login.
    EXPECT_EQ(ids(send(255, 5, Body().i32(id).str("corvel"))), (Ids{{255, 5}}));
    EXPECT_EQ(Reader(send(255, 5, Body().i32(id).str("corvel")).at(0)).u8(), 249);
    EXPECT_EQ(Reader(send(255, 5, Body().i32(999).str("corvel")).at(0)).u8(), 249);
    logIn("dev01", 1);
    EXPECT_EQ(Reader(send(255, 5, Body().i32(id).str("corvel")).at(0)).u8(), 249);
}

// The world reads the fixture's clock when it answers, so moving it after the login is enough.
// Times are sent as seconds counted from `kServerTimeBase`.
TEST_F(World, HeartbeatAndServerTimeFollowTheClock) {
    logIn("dev01", 1);
    clock = kNow + 3600;
    const Frames beat = send(0, 2, Body().u32(12345));
    ASSERT_EQ(ids(beat), (Ids{{0, 10}}));
    Reader r(beat[0]);
    EXPECT_EQ(r.u32(), kNow + 3600 - devserver::kServerTimeBase);
    // The number the client sent with its heartbeat is not echoed; the reply ends after the time.
    EXPECT_TRUE(r.done());

    const Frames time = send(0, 8);
    ASSERT_EQ(ids(time), (Ids{{26, 8}}));
    Reader t(time[0]);
    // The third value is the open day, where the opening day itself is day 1: the 548 expected
    // below means 547 calendar days after the opening.
    EXPECT_EQ(t.u32(), kNow + 3600 - devserver::kServerTimeBase);
    t.u32();
    // Server 1 opened 2024-01-01 10:00 at UTC+8.
    EXPECT_EQ(t.u32(), 548u);
}

// The open day is the server's calendar day: the newest server, opened at
// 10:00 (UTC+8) two days before the world started, is on its third day all
// that day, its first hour before 10:00 included, and on its fourth from
// the next midnight.
TEST_F(World, TheOpenDayTurnsAtTheServersMidnight) {
    logIn("dev01", 2);
    // The clock is set to an absolute time, so the calls do not build on one another and may go
    // backwards. The open day is the third value of the reply, after two that are read past.
    const auto openDayAt = [this](std::int64_t at) {
        clock = at;
        const Frames time = send(0, 8);
        EXPECT_EQ(ids(time), (Ids{{26, 8}}));
        Reader t(time.at(0));
        t.u32();
        t.u32();
        return t.u32();
    };
    // kNow is 12:00 at UTC+8.
    EXPECT_EQ(openDayAt(kNow - 11 * 3600), 3u) << "01:00, before the opening hour";
    EXPECT_EQ(openDayAt(kNow), 3u) << "12:00";
    EXPECT_EQ(openDayAt(kNow + 11 * 3600 + 59 * 60), 3u) << "23:59";
    // At this moment 2 days and 14.5 hours have passed since the opening. Counting periods of 24
    // hours would still give the third day; counting calendar days at UTC+8 gives the fourth.
    EXPECT_EQ(openDayAt(kNow + 12 * 3600 + 30 * 60), 4u) << "00:30 the next day";
}

class Reconnect : public WorldTest {
protected:
    // Prepares a role that has entered the world and then lost its connection. The key is taken
    // from the second entry frame, and the new connection has no login until the tests present
    // that key.
    void SetUp() override {
        logIn("dev01", 2);
        roleId = create("青云子").first;
        const Frames frames = send(255, 5, Body().i32(roleId).str("corvel"));
        key = Reader(frames.at(1)).str();
        newConnection();
    }
    std::int32_t roleId = 0;
    std::string key;
};

TEST_F(Reconnect, WithTheHeroIdAndTheKeyTheSessionComesBack) {
    const Frames frames = send(255, 9, Body().i32(roleId).str(key));
    // A successful reconnect sends its result, the scene and the creatures again, but not the hero
    // message (0, 3) or the lists that follow it on a normal entry.
    ASSERT_EQ(ids(frames), withCreatures({{0, 62}, {0, 13}})) << "the scene entry clears the client's creatures";
    Reader result(frames[0]);
    EXPECT_EQ(result.i8(), 0);
    EXPECT_TRUE(result.done());
    Reader scene(frames[1]);
    scene.u16();
    EXPECT_EQ(scene.u16(), devserver::kSceneId);
    // The session is logged in again on the new connection.
    EXPECT_EQ(roleList().count, 1);
}

TEST_F(Reconnect, RefusedWithAWrongKeyOrHero) {
    // A second hero enters the world as well, so that one case below can pair an existing hero
    // with a key that is valid but belongs to someone else. The new connection afterwards drops
    // the login of that second account, which would otherwise spoil the check for -1.
    const std::int32_t otherId = [&] {
        logIn("dev02", 2);
        const std::int32_t id = create("月华仙").first;
        send(255, 5, Body().i32(id).str("corvel"));
        newConnection();
        return id;
    }();
    struct Case {
        const char* what;
        std::int32_t id;
        std::string key;
    };
    const Case cases[] = {
        {"wrong key", roleId, "0123456789abcdef"},
        {"empty key", roleId, ""},
        {"another hero's id", otherId, key},
        {"no hero", 0, key},
    };
    // The attempts share one connection: a refusal is a single frame with result 1, and the
    // connection still answers the next try.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Frames frames = send(255, 9, Body().i32(c.id).str(c.key));
        ASSERT_EQ(ids(frames), (Ids{{0, 62}}));
        EXPECT_EQ(Reader(frames[0]).i8(), 1);
        EXPECT_EQ(roleList().count, -1) << "no login on this connection";
    }
}

// Each entry issues its own reconnect key. After the second entry the key from `SetUp` is refused,
// although the hero id is right and the role still exists.
TEST_F(Reconnect, ANewEntryReplacesTheKey) {
    logIn("dev01", 2);
    send(255, 5, Body().i32(roleId).str("corvel"));
    newConnection();
    EXPECT_EQ(Reader(send(255, 9, Body().i32(roleId).str(key)).at(0)).i8(), 1);
}

// ---- what cannot be read ----------------------------------------------------------

TEST_F(World, AMessageThatCannotBeReadIsLoggedAndAnsweredWithNothing) {
    // The key is requested before the broken messages so that the login at the end can use it on
    // the same connection, proving that they damaged neither the key nor the connection.
    const std::string key = loginKey("dev01", 1);
    newConnection();
    struct Case {
        std::uint8_t sys, sub;
        Bytes body;
    };
    const Case cases[] = {
        {1, 0, Body().str("dev01").str(key)},  // no server id
        {1, 0, Body().u16(40).str("x")},       // string longer than the body
        {255, 1, Body().u8(1)},
        {255, 2, Body().str("青云子").i8(0)},
        {255, 9, Body().i32(1)},
        {255, 10, Body().i32(1)},
    };
    for (const auto& c : cases) {
        // The casts are needed because a `std::uint8_t` is streamed as a character; `fmt` below
        // prints it as a number without one.
        SCOPED_TRACE(testing::Message() << int(c.sys) << "," << int(c.sub));
        EXPECT_TRUE(send(c.sys, c.sub, c.body).empty());
        EXPECT_NE(logText().find(fmt::format("error: ({}, {}) from the client cannot be read", c.sys, c.sub)),
                  std::string::npos)
            << logText();
    }
    // The same connection goes on.
    EXPECT_EQ(Reader(send(1, 0, Body().str("dev01").str(key).i32(1)).at(0)).u8(), 0);
}

// The login comes first so that the silence cannot be put down to a missing one. Unlike a message
// that cannot be read, these have a readable body and a pair of numbers that the world does not
// answer.
TEST_F(World, MessagesItDoesNotServeGetNoAnswer) {
    logIn("dev01");
    for (const auto& [sys, sub] : Ids{{6, 7}, {150, 5}, {0, 64}, {255, 255}, {8, 100}}) {
        EXPECT_TRUE(send(static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), Body().u32(7)).empty());
    }
}

}  // namespace
}  // namespace devservertest
