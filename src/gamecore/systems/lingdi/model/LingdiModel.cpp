#include "gamecore/systems/lingdi/model/LingdiModel.h"

#include "common/Log.h"
#include "config/TableFile.h"

std::optional<int> LingdiModel::getFbId() {
    if (!tableRead_) {
        tableRead_ = true;
        const auto table = tablefile::readObject(kConfFile, "LingdiModel:");
        if (table) fbId_ = tablefile::int32(*table, "fbid");
        if (table && !fbId_) Log::logError("LingdiModel:", kConfFile, "has no fbid");
    }
    return fbId_;
}
