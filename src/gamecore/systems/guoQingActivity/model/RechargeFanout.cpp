#include "gamecore/systems/guoQingActivity/model/RechargeFanout.h"

#include <cstdint>

#include "gamecore/sound/AudioManager.h"
#include "gamecore/sound/SoundConfig.h"
#include "native/net/NetPacket.h"

namespace rechargefanout {

namespace {
constexpr std::size_t kAwardBytes = 1 + 4 + 4 + 1;
}

std::vector<AwardRecord> readAwards(native::NetPacket& pack, bool signedCount) {
    const std::size_t n =
        signedCount ? pack.readCount<std::int8_t>(kAwardBytes) : pack.readCount<std::uint8_t>(kAwardBytes);
    std::vector<AwardRecord> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        AwardRecord a;
        a.bind = pack.readByte();
        a.count = pack.readInt();
        a.id = pack.readInt();
        a.type = pack.readByte();
        out.push_back(a);
    }
    return out;
}

void awardSound(bool& pending) {
    if (!pending) return;
    pending = false;
    AudioManager::instance().playEffect(SoundConfig::getaward);
}

}  // namespace rechargefanout
