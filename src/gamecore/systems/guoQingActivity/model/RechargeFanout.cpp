/*
 * Reads a reply's awards with the count type its caller picks, and plays the award effect for a
 * raised flag.
 */
#include "gamecore/systems/guoQingActivity/model/RechargeFanout.h"

#include <cstdint>

#include "common/utils/AwardList.h"
#include "common/utils/Utils.h"
#include "gamecore/sound/AudioManager.h"
#include "gamecore/sound/SoundConfig.h"
#include "native/net/NetPacket.h"

namespace rechargefanout {

std::vector<AwardRecord> readAwards(native::NetPacket& pack, bool signedCount) {
    return awardlist::read(pack, signedCount ? awardlist::Count::i8 : awardlist::Count::u8);
}

void awardSound(bool& pending) {
    if (!pending) return;
    // The flag belongs to the caller; clearing it here makes a second call silent.
    pending = false;
    AudioManager::instance().playEffect(SoundConfig::getaward);
}

}  // namespace rechargefanout
