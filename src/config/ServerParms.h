// The server parameters: initParms turns the parameter map that the update
// manager fetched into switches on the update manager, addresses in Config,
// the login notices of LoginModel, and the default chat thresholds that the
// login reply may raise later. Called once per start by the loading state,
// before GameConfig.
#pragma once

#include <optional>
#include <string>

class ServerParms {
public:
    static ServerParms& instance();

    // 1. serverDataUrl takes its default (the setting of Config).
    // 2. Without a parameter map, go to 7: the addresses of Config keep their
    //    start values; no switch and no LoginModel field is touched.
    // 3. The update-manager switches: each is set when its parameter is
    //    exactly "0" ("show_kefu", "open_recharge", "open_zhubo",
    //    "on_create") or exactly "1" ("show_notice", "show_1kgrade",
    //    "show_2kgrade", "show_5kgrade", "show_10kgrade"); never cleared.
    // 4. shenhe_server_id: the whole number in "shenhe_id", or nothing.
    // 5. LoginModel: noticeText = decoded "game_notice" when present;
    //    forbidEnterReason = nothing, or when "canEnter" is "false" the
    //    decoded "reason", or "null" without one.
    // 6. Config: anchor_channel_id = "anchor_channel_id" or "1002"; bi_url =
    //    decoded "dc_url" or empty; server_status_url = decoded
    //    "server_status_url" or empty; loginUrl = decoded "url" or the default
    //    login endpoint; serverList = loginUrl + "first". Here:
    //    serverDataUrl = decoded "get_server_list" or empty; show_kgrade,
    //    show_price, sdk_price and show_icon copied as they are.
    // 7. Always: is_gm 0, the chat levels 1, vip_level_by_chat 15, the VIP chat levels 1.
    static void initParms();

    // The paged server-data request's address.
    std::string serverDataUrl;
    // The recharge window's lists (comma-separated numbers) and icon number, as delivered.
    std::optional<std::string> show_kgrade;
    std::optional<std::string> show_price;
    std::optional<std::string> sdk_price;
    std::optional<std::string> show_icon;
    // Set from the login reply: a game-master account when not 0.
    int is_gm = 0;
    // Lowest hero level for private, world, team and sect chat.
    int chat_secret_level = 1;
    int chat_world_level = 1;
    int chat_team_level = 1;
    int chat_guild_level = 1;
    // From this VIP level on the VIP thresholds below apply instead.
    int vip_level_by_chat = 15;
    int vip_world_chat_level = 1;
    int vip_guild_chat_level = 1;
    int vip_team_chat_level = 1;
    int vip_chat_level = 1;

    // Back to the values of the start (nothing delivered yet).
    static void reset();

private:
    ServerParms();
};
