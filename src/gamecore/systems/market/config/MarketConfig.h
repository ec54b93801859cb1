// The market settings marketConf (res/data/config/market/marketConf.json):
// the stalls a player may hold at one time and the count cap with which the
// listing dialog starts. Both are whole numbers of at least 1; a missing or
// smaller value is logged and read as 1. Loaded on first use.
// Game thread only.
#pragma once

class MarketConfig {
public:
    MarketConfig() = delete;

    static constexpr const char* kPath = "res/data/config/market/marketConf.json";

    static int person_stall_limit();
    static int sell_limit_count();
    // Forgets the table: the next use reads it again.
    static void reload();
};
