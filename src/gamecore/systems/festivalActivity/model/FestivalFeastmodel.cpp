/*
 * Loads the dungeon rows once and routes the server's row number to the feast page on show. The
 * number is not stored: `onFeast` passes it on or drops it, so a page that opens later has to send
 * its own request. The page then turns the number into rows through `dungeons`.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/festivalActivity/model/FestivalFeastmodel.h"

#include <map>

#include "config/TableFile.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/dailyactivity/model/DailyActivityModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"
#include "gamecore/systems/festivalActivity/view/EventPageHost.h"
#include "gamecore/systems/festivalActivity/view/FestivalBossPages.h"
#include "gamecore/systems/hefuAcivity/model/HeFuActivityModel.h"

namespace {


// Read on first use and unchanged afterwards, so references into it stay valid. An unreadable file
// leaves the map empty for the whole run.
const std::map<int, std::vector<FeastDungeon>>& table() {
    static const std::map<int, std::vector<FeastDungeon>> t = [] {
        std::map<int, std::vector<FeastDungeon>> t;
        const auto json = tablefile::readObject(FestivalFeastmodel::kFile, "FestivalFeastmodel:");
        if (!json) return t;
        for (const auto& [key, row] : json->items()) {
            const auto id = tablefile::parseKey(key);
            if (!id || !row.is_object()) continue;
            // Creates the row before "typeConf" is checked, so a row without it exists with no
            // dungeons. If two keys parse to the same id, their dungeons are joined in one list.
            auto& list = t[*id];
            const auto kinds = row.find("typeConf");
            if (kinds == row.end() || !kinds->is_array()) continue;
            for (const auto& k : *kinds) {
                if (!k.is_object()) continue;
                list.push_back({tablefile::text(k, "fbName").value_or(""), tablefile::text(k, "desc").value_or(""),
                                tablefile::int32(k, "maxAddTime").value_or(0), tablefile::int32(k, "iconId").value_or(0)});
            }
        }
        return t;
    }();
    return t;
}

}  // namespace

void FestivalFeastmodel::initfbFeastProtocol() {
    PacketDispatcher::register_protocol_callback(151, 116, [](const ProtocolArgs& a) {
        instance().onFeast(a.pack().readByte());
    });
    FestivalFbFeastLayer::registerPage();
}

void FestivalFeastmodel::requestfbFeastTwoData() const { PacketDispatcher::send_protocol(151, 116); }

void FestivalFeastmodel::onFeast(int index) const {
    // The first open container decides; a later one is not looked at.
    for (const char* name : {FestivalActivityModel::kWindowName, HeFuActivityModel::kWindowName,
                             DailyActivityModel::kWindowName, winnames::wonderfulActivity}) {
        auto* host = eventPageHost(name);
        if (!host) continue;
        // The cast gives null when the container shows some other page; the number is then
        // dropped.
        if (auto* page = dynamic_cast<FeastPageView*>(host->getCurrentLayer())) page->updatefbFeastTwo(index);
        return;
    }
}

const std::vector<FeastDungeon>& FestivalFeastmodel::dungeons(int index) {
    // Returned by reference for unknown rows, so it has to outlive the call; callers get an empty
    // list instead of an error.
    static const std::vector<FeastDungeon> none;
    const auto it = table().find(index);
    return it == table().end() ? none : it->second;
}
