#include "config/ServerParms.h"

#include <cstdint>
#include <string_view>

#include "common/utils/StringEx.h"
#include "config/Config.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "native/text/Percent.h"
#include "outside/UpdateManager.h"

namespace {

using Params = UpdateManager::ServerParams;

const std::string* find(const Params& params, const char* key) {
    auto it = params.find(key);
    return it == params.end() ? nullptr : &it->second;
}

bool is(const Params& params, const char* key, std::string_view text) {
    const std::string* v = find(params, key);
    return v != nullptr && *v == text;
}

std::optional<std::string> copied(const Params& params, const char* key) {
    const std::string* v = find(params, key);
    return v ? std::optional<std::string>(*v) : std::nullopt;
}

std::string decodedOr(const Params& params, const char* key, std::string fallback) {
    const std::string* v = find(params, key);
    return v ? native::percentDecode(*v) : std::move(fallback);
}

void setSwitches(const Params& params, UpdateManager& um) {
    struct Switch {
        const char* key;
        const char* text;
        bool UpdateManager::*field;
    };
    static constexpr Switch kSwitches[] = {
        {"show_kefu", "0", &UpdateManager::not_show_kefu},     {"open_recharge", "0", &UpdateManager::close_recharge},
        {"open_zhubo", "0", &UpdateManager::close_zhubo},      {"show_notice", "1", &UpdateManager::auto_show_notice},
        {"show_1kgrade", "1", &UpdateManager::show_1kgrade},   {"show_2kgrade", "1", &UpdateManager::show_2kgrade},
        {"show_5kgrade", "1", &UpdateManager::show_5kgrade},   {"show_10kgrade", "1", &UpdateManager::show_10kgrade},
        {"on_create", "0", &UpdateManager::close_create_role},
    };
    for (const auto& s : kSwitches) {
        if (is(params, s.key, s.text)) um.*(s.field) = true;
    }
}

}  // namespace

ServerParms::ServerParms() : serverDataUrl(Config::defaultServerDataUrl()) {}

ServerParms& ServerParms::instance() {
    static ServerParms parms;
    return parms;
}

void ServerParms::reset() {
    instance() = ServerParms();
}

void ServerParms::initParms() {
    ServerParms& self = instance();
    self.serverDataUrl = Config::defaultServerDataUrl();

    UpdateManager& um = UpdateManager::instance();
    if (um.server_parms) {
        const Params& params = *um.server_parms;
        setSwitches(params, um);

        const std::string* shenhe = find(params, "shenhe_id");
        um.shenhe_server_id = shenhe ? stringEX::wholeNumber(*shenhe) : std::nullopt;

        LoginModel& login = LoginModel::instance();
        if (const std::string* notice = find(params, "game_notice")) login.noticeText = native::percentDecode(*notice);
        login.forbidEnterReason.reset();
        if (is(params, "canEnter", "false")) login.forbidEnterReason = decodedOr(params, "reason", "null");

        Config& config = Config::instance();
        config.anchor_channel_id = copied(params, "anchor_channel_id").value_or("1002");
        config.bi_url = decodedOr(params, "dc_url", "");
        config.server_status_url = decodedOr(params, "server_status_url", "");
        const std::string* url = find(params, "url");
        config.loginUrl = url ? native::percentDecode(*url) : Config::defaultLoginUrl();
        config.serverList = config.loginUrl + "first";
        self.serverDataUrl = decodedOr(params, "get_server_list", "");
        self.show_kgrade = copied(params, "show_kgrade");
        self.show_price = copied(params, "show_price");
        self.sdk_price = copied(params, "sdk_price");
        self.show_icon = copied(params, "show_icon");
    }

    self.is_gm = 0;
    self.chat_secret_level = 1;
    self.chat_world_level = 1;
    self.chat_team_level = 1;
    self.chat_guild_level = 1;
    self.vip_level_by_chat = 15;
    self.vip_world_chat_level = 1;
    self.vip_guild_chat_level = 1;
    self.vip_team_chat_level = 1;
    self.vip_chat_level = 1;
}
