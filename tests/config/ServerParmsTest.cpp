/*
 * Fills UpdateManager::server_parms with text parameters, runs ServerParms::initParms() and checks
 * what arrives in Config, ServerParms, LoginModel and UpdateManager. These are shared singletons,
 * so rows looped within one test see what the row before left behind, and tests plant old values
 * to tell a field that was reset from one that was left alone. Parameters and app config have to
 * be in place before initParms() runs. Having no parameters at all and having parameters that lack
 * a key are separate situations with different defaults.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/Config.h"
#include "config/ServerParms.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "outside/UpdateManager.h"
#include "tests/config/ConfigFixture.h"

namespace {

using configtest::ConfigFixture;
using configtest::kDevLogin;
using configtest::kDevServerData;
using Params = UpdateManager::ServerParams;

class ServerParmsTest : public ConfigFixture {
protected:
    // Replaces the whole set instead of merging, so keys of an earlier row can't linger.
    void withParams(Params params) { UpdateManager::instance().server_parms = std::move(params); }

    // Raises the chat thresholds as a login reply would.
    static void raiseThresholds() {
        // The numbers differ from their defaults (1 against 0, 40 and 20 against 1, 3 against 15),
        // so a threshold that initParms() skipped fails expectDefaultThresholds().
        auto& p = ServerParms::instance();
        p.is_gm = 1;
        p.chat_secret_level = p.chat_world_level = p.chat_team_level = p.chat_guild_level = 40;
        p.vip_level_by_chat = 3;
        p.vip_world_chat_level = p.vip_guild_chat_level = p.vip_team_chat_level = p.vip_chat_level = 20;
    }
    static void expectDefaultThresholds() {
        const auto& p = ServerParms::instance();
        EXPECT_EQ(p.is_gm, 0);
        // A new threshold belongs both here and in raiseThresholds(); listed here alone, it could
        // pass merely because nothing had changed it.
        for (int level : {p.chat_secret_level, p.chat_world_level, p.chat_team_level, p.chat_guild_level,
                          p.vip_world_chat_level, p.vip_guild_chat_level, p.vip_team_chat_level, p.vip_chat_level}) {
            EXPECT_EQ(level, 1);
        }
        EXPECT_EQ(p.vip_level_by_chat, 15);
    }
    static void expectNoSwitch() {
        const auto& um = UpdateManager::instance();
        for (bool s : {um.not_show_kefu, um.close_recharge, um.close_zhubo, um.auto_show_notice, um.show_1kgrade,
                       um.show_2kgrade, um.show_5kgrade, um.show_10kgrade, um.close_create_role}) {
            EXPECT_FALSE(s);
        }
        // Empty is required, not zero: zero would count as an id.
        EXPECT_FALSE(um.shenhe_server_id.has_value());
    }
};

TEST_F(ServerParmsTest, WithoutParametersOnlyTheDefaultsAreSet) {
    struct Case {
        std::string appConfig;
        std::string loginUrl;
    };
    // The first row's server_list replaces the built-in address; the empty object falls back to
    // kDevLogin.
    const std::vector<Case> cases = {
        {R"({"server_list": "http://list.example/login/"})", "http://list.example/login/"},
        {R"({})", kDevLogin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.appConfig);
        useAppConfig(c.appConfig);
        // Without parameters both texts must survive. Once parameters exist, a leftover reason is
        // cleared, as ForbidEnterReasonFollowsCanEnter checks.
        LoginModel::instance().noticeText = "kept";
        LoginModel::instance().forbidEnterReason = "kept";
        raiseThresholds();
        ServerParms::initParms();
        const Config& config = Config::instance();
        EXPECT_EQ(config.loginUrl, c.loginUrl);
        // The suffix is joined without a separator, so the base has to end in a slash: /login/
        // becomes /login/first.
        EXPECT_EQ(config.serverList, c.loginUrl + "first");
        EXPECT_FALSE(config.anchor_channel_id.has_value());
        EXPECT_FALSE(config.bi_url.has_value());
        EXPECT_FALSE(config.server_status_url.has_value());
        EXPECT_EQ(ServerParms::instance().serverDataUrl, kDevServerData);
        EXPECT_EQ(LoginModel::instance().noticeText, "kept");
        EXPECT_EQ(LoginModel::instance().forbidEnterReason, "kept");
        expectDefaultThresholds();
        expectNoSwitch();
    }
}

TEST_F(ServerParmsTest, ParametersWithoutUrlUseTheDefaultLoginEndpoint) {
    // One unrelated key is enough to leave the path without parameters.
    withParams({{"show_icon", "3"}});
    ServerParms::initParms();
    const Config& config = Config::instance();
    EXPECT_EQ(config.loginUrl, kDevLogin);
    EXPECT_EQ(config.serverList, std::string(kDevLogin) + "first");
    // Missing keys now yield values, a fixed channel and two empty strings, where the run without
    // parameters leaves all three unset.
    EXPECT_EQ(config.anchor_channel_id, "1002");
    EXPECT_EQ(config.bi_url, "");
    EXPECT_EQ(config.server_status_url, "");
    EXPECT_EQ(ServerParms::instance().serverDataUrl, "") << "parameters without get_server_list";
    EXPECT_EQ(ServerParms::instance().show_icon, "3");
    EXPECT_FALSE(ServerParms::instance().show_price.has_value());
    EXPECT_FALSE(LoginModel::instance().noticeText.has_value());
    expectDefaultThresholds();
    expectNoSwitch();
}

// Percent escapes are resolved in the addresses and the notice, but the price and grade lists stay
// raw: show_price keeps 6%2C30 and does not become 6,30.
TEST_F(ServerParmsTest, AddressesAndNoticesAreDecodedListsCopiedAsTheyAre) {
    withParams({
        {"url", "http%3A%2F%2Flogin.example%3A8080%2Flogin%2F"},
        {"dc_url", "http%3A%2F%2Fbi.example%2Fdot"},
        {"server_status_url", "http%3A%2F%2Fstate.example%2F"},
        {"get_server_list", "http%3A%2F%2Fdata.example%2Flist%3Fa%3D1"},
        {"game_notice", "http%3A%2F%2Fnotice.example%2Fn.html"},
        {"anchor_channel_id", "2001"},
        {"show_kgrade", "6,30,98"},
        {"show_price", "6%2C30"},
        {"sdk_price", "1,2"},
    });
    // Planted so that the last check proves the reset also happens when parameters exist.
    raiseThresholds();
    ServerParms::initParms();
    const Config& config = Config::instance();
    EXPECT_EQ(config.loginUrl, "http://login.example:8080/login/");
    EXPECT_EQ(config.serverList, "http://login.example:8080/login/first");
    EXPECT_EQ(config.bi_url, "http://bi.example/dot");
    EXPECT_EQ(config.server_status_url, "http://state.example/");
    EXPECT_EQ(config.anchor_channel_id, "2001");
    const auto& p = ServerParms::instance();
    EXPECT_EQ(p.serverDataUrl, "http://data.example/list?a=1");
    EXPECT_EQ(p.show_kgrade, "6,30,98");
    EXPECT_EQ(p.show_price, "6%2C30");
    EXPECT_EQ(p.sdk_price, "1,2");
    EXPECT_EQ(LoginModel::instance().noticeText, "http://notice.example/n.html");
    expectDefaultThresholds();
}

TEST_F(ServerParmsTest, ForbidEnterReasonFollowsCanEnter) {
    struct Case {
        std::string name;
        Params params;
        std::optional<std::string> reason;
    };
    // Only the exact text "false" forbids entry. If no reason comes with it, the stored text is
    // the word "null", not an empty optional.
    const std::vector<Case> cases = {
        {"false without reason", {{"canEnter", "false"}}, "null"},
        {"false with reason",
         {{"canEnter", "false"}, {"reason", "%E6%9C%8D%E5%8A%A1%E5%99%A8%E7%BB%B4%E6%8A%A4"}},
         "服务器维护"},
        {"true", {{"canEnter", "true"}, {"reason", "x"}}, std::nullopt},
        {"absent", {{"reason", "x"}}, std::nullopt},
        {"FALSE is not false", {{"canEnter", "FALSE"}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A stale reason gives the nullopt rows their meaning: they pass only if initParms()
        // clears it.
        LoginModel::instance().forbidEnterReason = "from before";
        withParams(c.params);
        ServerParms::initParms();
        EXPECT_EQ(LoginModel::instance().forbidEnterReason, c.reason);
    }
}

TEST_F(ServerParmsTest, SwitchesAreSetOnlyByTheirExactTextAndNeverCleared) {
    struct Case {
        const char* key;
        const char* value;
        // A member pointer lets each row name the flag it affects, so one loop serves them all.
        bool UpdateManager::*field;
        bool set;
    };
    // The keys open_recharge, show_kefu, open_zhubo and on_create work inverted: "0" sets their
    // flag, while the others need "1". The text is compared, not parsed as a number, so "00", " 0"
    // and "01" set nothing.
    const std::vector<Case> cases = {
        {"open_recharge", "0", &UpdateManager::close_recharge, true},
        {"open_recharge", "1", &UpdateManager::close_recharge, false},
        {"open_recharge", "00", &UpdateManager::close_recharge, false},
        {"open_recharge", " 0", &UpdateManager::close_recharge, false},
        {"show_kefu", "0", &UpdateManager::not_show_kefu, true},
        {"open_zhubo", "0", &UpdateManager::close_zhubo, true},
        {"on_create", "0", &UpdateManager::close_create_role, true},
        {"on_create", "false", &UpdateManager::close_create_role, false},
        {"show_notice", "1", &UpdateManager::auto_show_notice, true},
        {"show_notice", "01", &UpdateManager::auto_show_notice, false},
        {"show_1kgrade", "1", &UpdateManager::show_1kgrade, true},
        {"show_2kgrade", "1", &UpdateManager::show_2kgrade, true},
        {"show_5kgrade", "1", &UpdateManager::show_5kgrade, true},
        {"show_10kgrade", "1", &UpdateManager::show_10kgrade, true},
        {"show_10kgrade", "true", &UpdateManager::show_10kgrade, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        // Needed for each row because initParms() never clears a switch: the flag set by
        // open_recharge=0 would otherwise still be true in the row for open_recharge=1.
        UpdateManager::instance().reset();
        withParams({{c.key, c.value}});
        ServerParms::initParms();
        EXPECT_EQ(UpdateManager::instance().*(c.field), c.set);
        // A later start with the opposite value never clears a switch.
        withParams({{c.key, std::string(c.value) == "0" ? "1" : "0"}});
        ServerParms::initParms();
        // Rows that expect false are left out, since the second value may rightly set their flag:
        // after open_recharge=1 comes "0", which closes it.
        if (c.set) {
            EXPECT_TRUE(UpdateManager::instance().*(c.field));
        }
    }
}

TEST_F(ServerParmsTest, ReviewServerIdIsAWholeNumberOrNothing) {
    struct Case {
        std::optional<std::string> value;
        std::optional<std::int64_t> id;
    };
    // Outer spaces and a sign are accepted, but the whole text must be one integer, so "12abc"
    // gives nothing instead of 12. The twenty-digit row exceeds the 64-bit maximum of about
    // 9.22e18 and gives nothing either, with no clamping.
    const std::vector<Case> cases = {
        {"12", 12},
        {" 7 ", 7},
        {"+5", 5},
        {"-3", -3},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1.5", std::nullopt},
        {"", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.value_or("(absent)"));
        UpdateManager::instance().shenhe_server_id = 1;  // overwritten whenever parameters exist
        // The unrelated key keeps the set filled in the absent row, so that row tests a missing
        // shenhe_id and not missing parameters.
        Params params{{"other", "x"}};
        if (c.value) params["shenhe_id"] = *c.value;
        withParams(params);
        ServerParms::initParms();
        EXPECT_EQ(UpdateManager::instance().shenhe_server_id, c.id);
    }
}

}  // namespace
