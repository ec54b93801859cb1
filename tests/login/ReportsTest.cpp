// The usage reports and the platform role reports: sent on phones only,
// their query forms, the data values of the three counters, the role
// reports to the bridge and their JSON, and the device text.
#include <algorithm>

#include "gamecore/entity/player/PlayerAvatar.h"
#include "native/time/Clock.h"
#include "tests/login/LoginTest.h"
#include "tests/support/ScriptedSdk.h"

namespace logintest {
namespace {

// Drives LoginModel's reporting calls and compares what leaves the client: HTTP queries recorded
// by the loopback account service, and call strings recorded by a scripted SDK bridge. The fixture
// poses as an Android phone with three report keys, a report address and a fixed clock, so the
// expected strings can be written out whole. Each test calls the model, lets the HTTP queue drain,
// then reads the requests recorded since the test or its last restart began. The device text check
// at the end calls a static function and needs none of this setup.
constexpr const char* kLoadKey = "00112233445566778899aabbccddeeff";
constexpr const char* kActionsKey = "ffeeddccbbaa99887766554433221100";
constexpr const char* kPayKey = "0123456789abcdef0123456789abcdef";

// A data value as it travels: the form encoding of its bars.
std::string encoded(std::string data) {
    // Escapes the bar alone, so "0|0||7" becomes "0%7C0%7C%7C7". That is enough while the expected
    // data holds nothing else the form encoding would change; a value with a space or a Chinese
    // name would need more here.
    std::string out;
    for (char c : data) out += c == '|' ? std::string("%7C") : std::string(1, c);
    return out;
}

class Reports : public LoginTest {
protected:
    // restart() runs this override again, so each case of a table gets the phone platform, the
    // keys, a new bridge and the plain report address back. A test that changes one of them must
    // do so after restart().
    void SetUp() override {
        LoginTest::SetUp();
        useAppConfig(fmt::format(R"("report_key_load": "{}", "report_key_actions": "{}", "report_key_payclick": "{}")",
                                 kLoadKey, kActionsKey, kPayKey));
        engineHelper::setTargetPlatform(TargetPlatform::Android);
        testsupport::ScriptedSdk::install();
        service.route("GET", "/dc/log", Reply{200, "{}", "application/json"});
        // Set after useAppConfig, because that call reloads Config.
        Config::instance().bi_url = service.url("/dc/log");
    }
    static LoginModel& model() { return LoginModel::instance(); }
    // Waits for the queue first, since a report still in flight would be missing from the records.
    // The result accumulates: a second call returns the earlier reports too, which is why tests
    // look at back() for the newest one.
    std::vector<RecordedRequest> reports() {
        EXPECT_TRUE(settle());
        return requestsTo("/dc/log");
    }
    std::shared_ptr<PlayerAvatar> makeHero() {
        // The entity id given here differs from the id set next; role reports carry the latter,
        // 4242.
        auto hero = EntityManager::instance().create_player_avatar(0x100000000000123LL);
        hero->setID(4242);
        hero->setName("英雄");
        hero->setLevel(30);
        hero->setSex(1);
        return hero;
    }

    // The first value comes back as createTime in the role JSON, the third as the closing 2.5 of
    // the load data. As a member it stays in force across restart().
    native::ScopedFakeClock clock{1700000000.0, 1000.0, 2.5};
};

TEST_F(Reports, OnADesktopNothingIsSentWhateverTheConfiguration) {
    for (TargetPlatform desktop : {TargetPlatform::Linux, TargetPlatform::Windows, TargetPlatform::macOS}) {
        SCOPED_TRACE(static_cast<int>(desktop));
        engineHelper::setTargetPlatform(desktop);
        // Without a hero the level-up, exit and enter-server reports stay silent even on a phone,
        // so their silence here would prove nothing about the platform.
        makeHero();
        model().saveOpenGameDot("dot_enter_loginwin");
        model().saveGameDot("dot_req_ser_list");
        model().savePlayerActionsDot("04", "03");
        model().savePayDot("6.00");
        model().YR_createroleDot(12, "新角色");
        model().YR_exitGameDot();
        model().YR_levelupDot();
        model().YR_enter_serverDot();
        model().YR_Load_ResourceDot();
        model().YR_Login_GameDot();
        model().YR_Select_ServerDot();
        // Removes the hero so that the next platform starts with one of its own.
        EntityManager::instance().fini(false);
    }
    // A whole account login reports its milestones on phones only.
    serveList(listReply(Json::array({server("1", 1)})));
    loginAndList();
    EXPECT_TRUE(reports().empty());
    EXPECT_TRUE(testsupport::ScriptedSdk::installedCalls().empty());
}

TEST_F(Reports, TheQueryIsTheOwnQueryThenCounterKeyAndData) {
    struct Case {
        std::string suffix;  // after the report path
        std::string own;     // the query's start
    };
    // The address's own query must arrive unchanged, with %20 not encoded a second time. With no
    // query or a bare "?", the report's part still starts with "&".
    for (const auto& c : std::vector<Case>{{"", ""}, {"?a=1&b=x%20y", "a=1&b=x%20y"}, {"?", ""}}) {
        SCOPED_TRACE(c.suffix);
        restart();
        Config::instance().bi_url = service.url("/dc/log") + c.suffix;
        model().saveOpenGameDot("dot_enter_loginwin");
        const auto sent = reports();
        ASSERT_EQ(sent.size(), 1u);
        // No channel data, server or user is set, so the first three fields are empty. The 1 is
        // the count when no doDotCount preference is stored, and 7 is the ditch_id from
        // useAppConfig.
        EXPECT_EQ(sent[0].query, c.own + "&counter=load&key=" + kLoadKey +
                                     "&data=" + encoded("|||enter_game|dot_enter_loginwin|1||||7|2.5"));
    }
}

TEST_F(Reports, LoadMilestonesCarryTheLoginDataOnlyWhenAsked) {
    model().setPfromid("p1");
    model().setPhoneId("ph9");
    model().setYRloginData("uid:42|comsdk_token:t");
    // Shows up as the 3 in the sixth field of every report below; the milestones do not raise it.
    native::Preferences::shared().setIntegerForKey("doDotCount", 3);
    serveList(listReply(Json::array({server("12", 1)}), "12"));
    openLoginWin();
    loginAndList();
    std::vector<std::string> data;
    for (const auto& r : reports()) {
        // rfind with position 0 is a prefix test: the address has no query of its own, so the
        // counter comes first.
        ASSERT_EQ(r.query.rfind(std::string("&counter=load&key=") + kLoadKey + "&data=", 0), 0u) << r.query;
        data.push_back(r.query.substr(r.query.find("&data=") + 6));
    }
    // Sorting makes the comparison independent of the order in which the requests arrive.
    std::sort(data.begin(), data.end());
    EXPECT_EQ(data, (std::vector<std::string>{encoded("p1|0|42|enter_game|dot_rec_ser_list|3||ph9||7|2.5"),
                                              encoded("p1|0|42|enter_game|dot_req_ser_list|3||ph9||7|2.5"),
                                              encoded("p1|12|42|enter_game|dot_select_server|3||ph9||7|2.5")}))
        << "the server id once one is chosen";

    // A server and a uid are known by now, yet this call leaves both fields empty, unlike the
    // login milestones above.
    model().saveOpenGameDot("dot_sdk_init");
    EXPECT_NE(reports().back().query.find(encoded("p1|||enter_game|dot_sdk_init|3||ph9||7|2.5")), std::string::npos)
        << "before login: no server and no user id";
    EXPECT_TRUE(testsupport::ScriptedSdk::installedCalls() == std::vector<std::string>{"YR_Select_Server"});
}

TEST_F(Reports, PlayerActionsAndPayClicks) {
    model().savePlayerActionsDot("04", "03");
    auto sent = reports();
    ASSERT_EQ(sent.size(), 1u);
    // The two arguments are joined into one field: "04" and "03" give 0403.
    EXPECT_EQ(sent[0].query, std::string("&counter=actions&key=") + kActionsKey + "&data=" + encoded("|0||0403|0"));

    struct Case {
        const char* name;
        std::optional<std::string> sdkData;
        std::optional<std::string> savedName;
        std::optional<std::string> pfromid;
        std::string data;
    };
    // The third field is the user. Once SDK data is set it decides alone: without a uid the field
    // is 0, even though a name is saved. An absent pfromid is sent as 0, whereas the action report
    // above starts with an empty field.
    const std::vector<Case> cases = {
        {"nothing known", std::nullopt, std::nullopt, std::nullopt, "0|0||7|6.00||"},
        {"the saved name", std::nullopt, "saved01", std::nullopt, "0|0|saved01|7|6.00||"},
        {"SDK data without a uid", "comsdk_time:1", "saved01", "p1", "p1|0|0|7|6.00||"},
        {"the SDK's uid", "uid:42", "saved01", "p1", "p1|0|42|7|6.00||"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        Config::instance().bi_url = service.url("/dc/log");
        if (c.sdkData) model().setYRloginData(*c.sdkData);
        if (c.savedName) native::Preferences::shared().setStringForKey("userName", *c.savedName);
        model().setPfromid(c.pfromid);
        model().savePayDot("6.00");
        sent = reports();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].query, std::string("&counter=payclick&key=") + kPayKey + "&data=" + encoded(c.data));
    }

    // Without a report address a player action is dropped; so is a report
    // whose key setting is not 32 hexadecimal digits (logged, never its value).
    restart();
    Config::instance().bi_url = "";
    model().savePlayerActionsDot("01", "00");
    model().saveOpenGameDot("dot_start_load");
    // Replaces the whole configuration, so the other two report keys are gone from here on.
    useAppConfig(R"("report_key_load": "NOT-A-KEY")");
    engineHelper::setTargetPlatform(TargetPlatform::iPhone);
    Config::instance().bi_url = service.url("/dc/log");
    model().saveOpenGameDot("dot_start_load");
    // Covers both halves, as no restart lies between them: the calls without an address and the
    // one with the malformed key.
    EXPECT_TRUE(reports().empty());
    EXPECT_TRUE(log->contains("report_key_load"));
    EXPECT_FALSE(log->contains("NOT-A-KEY"));
}

TEST_F(Reports, RoleReportsGoToTheBridgeInTheirArgumentOrder) {
    model().YR_levelupDot();
    model().YR_exitGameDot();
    model().YR_enter_serverDot();
    EXPECT_TRUE(testsupport::ScriptedSdk::installedCalls().empty()) << "no hero yet";

    // Works without a hero, unlike the three calls above: id and name come from the arguments,
    // level 1 and VIP 0 are filled in.
    model().YR_createroleDot(12, "新角色");
    EXPECT_EQ(testsupport::ScriptedSdk::installedCalls().back(), "YR_createrole(,12,7,0,1,新角色,)")
        << "the landed server id is still empty";
    const auto create = Json::parse(model().roleReportJson("YR_createrole", 12, "新角色").value());
    EXPECT_FALSE(create.contains("server_id")) << "an empty number is left out";
    EXPECT_EQ(create.at("func_name"), "YR_createrole");
    EXPECT_EQ(create.at("role_id"), 12);
    EXPECT_EQ(create.at("role_lv"), 1);
    EXPECT_EQ(create.at("role_vip"), 0);
    EXPECT_EQ(create.at("ditch_id"), 7);
    EXPECT_EQ(create.at("createTime"), 1700000000);
    EXPECT_EQ(create.at("role_job"), "枪客");
    EXPECT_EQ(create.at("role_sex"), "男");
    // An empty text stays in the JSON, while an empty number such as server_id is dropped.
    EXPECT_EQ(create.at("partyRoleName"), "");

    // Landing on server 12 supplies the server id and name that were empty above. The login also
    // calls the bridge, so the checks below look at the last call instead of the whole list.
    reachRoleList(roleList(0));
    makeHero();
    model().YR_levelupDot();
    EXPECT_EQ(testsupport::ScriptedSdk::installedCalls().back(), "YR_levelup(12,4242,7,0,30,英雄,一服)");
    // With no id and an empty name passed, both are taken from the hero.
    const auto levelup = Json::parse(model().roleReportJson("YR_levelup", std::nullopt, "").value());
    EXPECT_EQ(levelup.at("server_id"), 12);
    EXPECT_EQ(levelup.at("server_name"), "一服");
    EXPECT_EQ(levelup.at("role_id"), 4242);
    EXPECT_EQ(levelup.at("role_lv"), 30);
    EXPECT_EQ(levelup.at("role_name"), "英雄");
    EXPECT_EQ(levelup.at("role_sex"), "女");
    EXPECT_EQ(levelup.at("role_job"), "剑士");
    EXPECT_EQ(levelup.at("partyRoleId"), 1);
    EXPECT_EQ(levelup.at("partyRoleName"), "成员");

    model().YR_Load_ResourceDot();
    model().YR_Login_GameDot();
    const auto& calls = testsupport::ScriptedSdk::installedCalls();
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
              (std::vector<std::string>{"YR_Load_Resource", "YR_Login_Game"}));
}

TEST(DeviceText, LabelsBecomeMarksAndFlagsDigits) {
    struct Case {
        std::optional<std::string> info;
        std::string text;
    };
    // Each label turns into "#", line breaks and tabs vanish, and true and false become 1 and 0.
    // So the three lines of the last case collapse to "#3.0#1#0". Absent and empty input both give
    // an empty text.
    const std::vector<Case> cases = {
        {std::nullopt, ""},
        {"", ""},
        {"gl.vendor: ACME\n", "#ACME"},
        {"gl.version: 3.0\r\ngl.supports_NPOT: true\n\tgl.supports_S3TC: false\n", "#3.0#1#0"},
    };
    for (const auto& c : cases) EXPECT_EQ(LoginModel::getPhoneInfo(c.info), c.text) << c.info.value_or("(none)");
}

}  // namespace
}  // namespace logintest
