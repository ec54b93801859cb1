#include "gamecore/systems/common/ui/TanchuangTips.h"

#include <map>

namespace {

// Title id -> its tip on screen. Nothing opens a tip yet.
std::map<int, bool>& titleTips() {
    static std::map<int, bool> tips;
    return tips;
}

}  // namespace

void TanchuangTips::destroy() {
    titleTips().clear();
}

std::size_t TanchuangTips::titleTipCount() {
    return titleTips().size();
}
