/*
 * Spreads one fetched parameter map over the update manager, the login's notices, Config and the
 * ServerParms singleton. initParms reaches the first two through the ServerParamsTargets port and
 * writes the others directly. The small helpers decide what an absent key means: no value, or a
 * fallback. Addresses and notices are percent-decoded, the show_ and price texts stay as
 * delivered.
 */
#include "config/ServerParms.h"

#include <cstdint>
#include <string_view>

#include "config/Config.h"
#include "config/ServerParamsTargets.h"
#include "native/text/Percent.h"

namespace {

using Params = ServerParamsTargets::Params;

// The pointer refers into the map, so it holds only while that entry lives.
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

}  // namespace

ServerParms::ServerParms() : serverDataUrl(Config::defaultServerDataUrl()) {}

ServerParms& ServerParms::instance() {
    static ServerParms parms;
    return parms;
}

// Assigns over the one object, so references already taken from instance() stay valid and see the
// start values.
void ServerParms::reset() {
    instance() = ServerParms();
}

void ServerParms::initParms() {
    ServerParms& self = instance();
    self.serverDataUrl = Config::defaultServerDataUrl();

    auto* targets = ServerParamsTargets::port.get();
    // No port target and no fetched map are treated alike: the whole block is skipped.
    if (const Params* fetched = targets ? targets->fetched() : nullptr) {
        const Params& params = *fetched;
        targets->applyUpdateSwitches(params);

        const std::string* notice = find(params, "game_notice");
        std::optional<std::string> forbidden;
        // Exact match: an absent "canEnter" or "False" leaves the entry open, and "reason" is then
        // ignored.
        if (is(params, "canEnter", "false")) forbidden = decodedOr(params, "reason", "null");
        targets->setLoginNotices(notice ? std::optional<std::string>(native::percentDecode(*notice)) : std::nullopt,
                                 std::move(forbidden));

        Config& config = Config::instance();
        config.anchor_channel_id = copied(params, "anchor_channel_id").value_or("1002");
        config.bi_url = decodedOr(params, "dc_url", "");
        config.server_status_url = decodedOr(params, "server_status_url", "");
        const std::string* url = find(params, "url");
        config.loginUrl = url ? native::percentDecode(*url) : Config::defaultLoginUrl();
        // Nothing is put between the parts: a "url" of "a%2F" decodes to "a/" and gives "a/first".
        config.serverList = config.loginUrl + "first";
        // With a map but without this key, the default set above is replaced by an empty address.
        self.serverDataUrl = decodedOr(params, "get_server_list", "");
        self.show_kgrade = copied(params, "show_kgrade");
        self.show_price = copied(params, "show_price");
        self.sdk_price = copied(params, "sdk_price");
        self.show_icon = copied(params, "show_icon");
    }

    // Runs with or without a map, so a later call also overwrites values the login reply has set.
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
