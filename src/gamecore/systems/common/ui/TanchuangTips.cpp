#include "gamecore/systems/common/ui/TanchuangTips.h"

#include <map>

namespace {

// Title id -> its tip on screen. Nothing opens a tip yet.
std::map<int, bool>& titleTips() {
    static std::map<int, bool> tips;
    return tips;
}

}  // namespace

void tanchuangTips::destroy() {
    titleTips().clear();
}

std::size_t tanchuangTips::titleTipCount() {
    return titleTips().size();
}
