// Utils: the reward list on the wire and merging rewards.
#include "common/utils/AwardEntry.h"
#include "common/utils/Utils.h"

#include "common/utils/AwardList.h"
#include "native/net/NetPacket.h"

AwardRecord awardentry::read(native::NetPacket& pack) {
    AwardRecord award;
    // The statements follow the order of the fields on the wire; swapping two of them would read
    // the wrong bytes into each.
    award.bind = pack.readByte();
    award.count = pack.readInt();
    award.id = pack.readInt();
    award.type = pack.readByte();
    return award;
}

std::vector<AwardRecord> Utils::readAward(native::NetPacket& pack) { return awardlist::read(pack); }

namespace awardlist {

std::vector<AwardRecord> read(native::NetPacket& pack, Count width) {
    std::size_t count = 0;
    // Only the width and sign of the leading count differ between the three cases; the entries
    // that follow share one layout.
    switch (width) {
        case Count::u8: count = pack.readCount<std::uint8_t>(kEntryBytes); break;
        case Count::i8: count = pack.readCount<std::int8_t>(kEntryBytes); break;
        case Count::i32: count = pack.readCount<std::int32_t>(kEntryBytes); break;
    }
    return readEntries(pack, count);
}

std::vector<AwardRecord> readEntries(native::NetPacket& pack, std::size_t n) {
    std::vector<AwardRecord> list;
    list.reserve(n);
    for (std::size_t i = 0; i < n; ++i) list.push_back(awardentry::read(pack));
    return list;
}

}  // namespace awardlist

// The result keeps the order of first appearance, and each merged award keeps every field but the
// count from its first occurrence. Id 5 with count 2, type 1 without an id with count 10, then id
// 5 with count 3 give two awards, with counts 5 and 10.
std::vector<AwardRecord> Utils::compressAward(const std::vector<AwardRecord>& list) {
    std::vector<AwardRecord> merged;
    // Where each id (for awards with an id) and each type (for awards
    // without) was first met in `merged`.
    std::map<std::int64_t, std::size_t> byId;
    std::map<std::int64_t, std::size_t> byType;
    for (const auto& award : list) {
        auto& seen = award.id != 0 ? byId : byType;
        const std::int64_t key = award.id != 0 ? award.id : award.type;
        // The position stored is the one the push_back below is about to fill, so nothing may be
        // added to `merged` in between. Positions stay valid when the vector reallocates; pointers
        // would not.
        auto [it, fresh] = seen.try_emplace(key, merged.size());
        if (fresh) {
            merged.push_back(award);
        } else {
            merged[it->second].count += award.count;
        }
    }
    return merged;
}
