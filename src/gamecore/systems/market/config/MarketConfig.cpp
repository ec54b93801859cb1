#include "gamecore/systems/market/config/MarketConfig.h"

#include <optional>

#include "common/Log.h"
#include "config/TableFile.h"

namespace {

struct Values {
    int stalls = 1;
    int sellLimit = 1;
};

std::optional<Values>& table() {
    static std::optional<Values> values;
    return values;
}

int atLeastOne(const nlohmann::json& doc, const char* key) {
    const auto v = tablefile::int32(doc, key);
    if (!v || *v < 1) {
        Log::logError("MarketConfig:", key, "is not a whole number of at least 1; 1 is taken");
        return 1;
    }
    return *v;
}

const Values& values() {
    auto& v = table();
    if (!v) {
        v.emplace();
        if (const auto doc = tablefile::readObject(MarketConfig::kPath, "MarketConfig:")) {
            v->stalls = atLeastOne(*doc, "person_stall_limit");
            v->sellLimit = atLeastOne(*doc, "sell_limit_count");
        }
    }
    return *v;
}

}  // namespace

int MarketConfig::person_stall_limit() { return values().stalls; }
int MarketConfig::sell_limit_count() { return values().sellLimit; }
void MarketConfig::reload() { table().reset(); }
