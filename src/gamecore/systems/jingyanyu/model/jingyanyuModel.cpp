/*
 * Reads the jade's table once, derives a full jade's capacity from it, and exchanges the claim
 * request and its answer with the server. The claim window sends through sendGetinData, and the
 * answer handler passes the result back to whichever claim window is open then. The handler must
 * be registered by init_jingyanyuJadeModel before an answer can reach the window.
 */
#include "gamecore/systems/jingyanyu/model/jingyanyuModel.h"

#include "config/TableFile.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/jingyanyu/view/jingyanJade.h"
#include "native/net/NetPacket.h"

namespace {

jingyanyuModel::Row loadJade() {
    jingyanyuModel::Row row;
    auto list = tablefile::readList(jingyanyuModel::kFile, "jingyanyuModel:");
    if (!list || list->empty() || !(*list)[0].is_object()) return row;
    const auto& r = (*list)[0];
    row.itemid = tablefile::int32(r, "itemid").value_or(0);
    row.maxExpParamA = tablefile::number(r, "maxExpParamA").value_or(0);
    row.maxExpParamB = tablefile::number(r, "maxExpParamB").value_or(0);
    if (auto it = r.find("expConf"); it != r.end() && it->is_array()) {
        // An entry that is not an object is dropped, so the ones after it move up a place; the
        // claim window picks its options by that place.
        for (const auto& o : *it) {
            if (o.is_object()) {
                row.expConf.push_back({tablefile::int32(o, "rate").value_or(0), tablefile::int32(o, "consumeMoney").value_or(0)});
            }
        }
    }
    return row;
}

}  // namespace

const jingyanyuModel::Row& jingyanyuModel::firstRow() {
    // Loaded on the first call and kept, so an empty row from a missing table stays as well.
    static const Row row = loadJade();
    return row;
}

std::int64_t jingyanyuModel::fullExperience() {
    const Row& row = firstRow();
    // The sum is taken in floating point and only then cut to a whole number: 1000.5 + 1000.5
    // gives 2001.
    return row.itemid == ItemModel::kJadeItem ? static_cast<std::int64_t>(row.maxExpParamA + row.maxExpParamB)
                                              : 2000000;
}

void jingyanyuModel::init_jingyanyuJadeModel() {
    PacketDispatcher::register_protocol_callback(179, 30, [](const ProtocolArgs& a) {
        const int result = a.pack().readChar();
        // The handler reads only a result from the packet, so the option comes from the value the
        // window stored before sending. With the window closed the answer has no effect.
        if (auto* win = jingyan_Jade::find()) win->ButtonState(jingyan_Jade::getLingquNum(), result);
    });
}

void jingyanyuModel::sendGetinData(std::int64_t series, int rate) {
    PacketDispatcher::send_protocol(179, 30, {static_cast<std::uint64_t>(series), rate});
}
