/*
 * Serves two market limits from one lazily filled table. Every getter goes through values(), so
 * the first one called triggers the load, and callers receive plain ints rather than references
 * into the table.
 */
#include "gamecore/systems/market/config/MarketConfig.h"

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

struct Values {
    int stalls = 1;
    int sellLimit = 1;
};

int atLeastOne(const nlohmann::json& doc, const char* key) {
    const auto v = tablefile::int32(doc, key);
    if (!v || *v < 1) {
        Log::logError("MarketConfig:", key, "is not a whole number of at least 1; 1 is taken");
        return 1;
    }
    return *v;
}

void fill(Values& v, const nlohmann::json& doc) {
    v.stalls = atLeastOne(doc, "person_stall_limit");
    v.sellLimit = atLeastOne(doc, "sell_limit_count");
}

LazyTable<Values>& table() {
    // Built on the first call, so nothing here depends on the order in which static objects of
    // different source files are initialised.
    static auto t = LazyTable<Values>::object(MarketConfig::kPath, "MarketConfig:", fill);
    return t;
}

const Values& values() {
    return table().get();
}

}  // namespace

int MarketConfig::person_stall_limit() { return values().stalls; }
int MarketConfig::sell_limit_count() { return values().sellLimit; }
void MarketConfig::reload() { table().reset(); }
