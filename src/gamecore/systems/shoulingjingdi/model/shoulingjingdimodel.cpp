#include "gamecore/systems/shoulingjingdi/model/shoulingjingdimodel.h"

#include "common/Log.h"
#include "config/TableFile.h"

std::optional<int> shoulingjingdimodel::getFubenId() {
    if (!tableRead_) {
        tableRead_ = true;
        const auto rows = tablefile::readList(kConfFile, "shoulingjingdimodel:");
        if (rows && !rows->empty()) fubenId_ = tablefile::int32(rows->front(), "fbid");
        if (rows && !fubenId_) Log::logError("shoulingjingdimodel: the first row of", kConfFile, "has no fbid");
    }
    return fubenId_;
}
